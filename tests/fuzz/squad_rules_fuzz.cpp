// A squad rule list as a saved rule set or a message carries it (a count, each rule's
// kind, direction and limit, the options), and a draft record as the transfer market
// keeps it.
//
// Beyond not crashing: what loads saves to the bytes it was read from.
#include "fuzz_support.h"

#include "competitions/squad_selection_rules.h"
#include "competitions/transfer_rules.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    SQUAD_SELECTION_RULES rules;
    fuzz::BYTES_STREAM bytes(data, size);
    if (rules.load(bytes)) {
        fuzz::check(rules.get_count() <= 127, "a list holds at most 127 rules");
        fuzz::BYTES_STREAM out;
        fuzz::check(rules.save(out), "the list saves");
        fuzz::check(out.bytes.size() == size_t(bytes.tell()) &&
                        std::memcmp(out.bytes.data(), data, out.bytes.size()) == 0,
                    "the list saves to the bytes it was read from");
    }

    TRANSFER_DRAFT_RULE draft;
    fuzz::BYTES_STREAM draft_bytes(data, size);
    if (draft.unpack(draft_bytes)) {
        fuzz::BYTES_STREAM out;
        fuzz::check(draft.pack(out), "the draft packs");
        fuzz::check(out.bytes.size() == size_t(draft_bytes.tell()) &&
                        std::memcmp(out.bytes.data(), data, out.bytes.size()) == 0,
                    "the draft packs to the bytes it was read from");
    }
    return 0;
}
