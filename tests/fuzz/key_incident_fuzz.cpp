// Key incidents as a match update or a match report carries them over the wire, one after
// another to the end of the input.
//
// Beyond not crashing: an incident read holds no more entries than its count byte can
// name, and what it writes reads again to the same bytes.
#include "fuzz_support.h"

#include "match/match_key_incident.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    fuzz::BYTES_STREAM input(data, size);
    // Every incident read takes at least its fixed fields, so the input bounds the walk.
    while (!input.at_end()) {
        const int32_t before = input.tell();
        MATCH_KEY_INCIDENT incident;
        if (!incident.read(input))
            return 0;
        fuzz::check(input.tell() > before, "a read incident takes bytes");
        fuzz::check(incident.events.get_count() <= MATCH_KEY_INCIDENT::entry_limit,
                    "an incident holds no more entries than its count names");
        fuzz::BYTES_STREAM written;
        fuzz::check(incident.write(written), "a read incident writes");
        fuzz::BYTES_STREAM reread(written.bytes.data(), written.bytes.size());
        MATCH_KEY_INCIDENT again;
        fuzz::check(again.read(reread), "what was written reads");
        fuzz::BYTES_STREAM rewritten;
        fuzz::check(again.write(rewritten) && rewritten.bytes == written.bytes, "a read and a write keep the bytes");
    }
    return 0;
}
