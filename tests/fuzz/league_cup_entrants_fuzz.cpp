// The League Cup's count of late entrants, the one byte it keeps after its fixed data in a
// damaged or hostile competition file. Each input starts from a cup built afresh.
//
// Beyond not crashing: a refused count leaves the cup as it was, a kept one is within the
// cap, and what loaded saves back to the byte it came from.
#include "fuzz_support.h"

#include "rules/eng_cups.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string folder = fuzz::prepare();
    if (size > 16)
        return 0;
    ENG_LEAGUE_CUP cup;
    fuzz::BYTES_STREAM stream(data, size);
    const bool loaded = cup.load_parent_link(stream);
    fuzz::check(cup.get_late_entrants() <= ENG_LEAGUE_CUP::max_late_entrants, "the count is within the cap");
    fuzz::check(loaded || cup.get_late_entrants() == 0, "a refused count changes nothing");
    if (loaded) {
        fuzz::BYTES_STREAM saved;
        fuzz::check(cup.save_parent_link(saved), "a loaded count saves");
        fuzz::check(saved.bytes.size() == 1 && saved.bytes[0] == data[0], "the same byte");
    }
    return 0;
}
