// The continental championships' qualifying fields in a damaged or hostile competition
// file: the first byte picks the competition (Africa's places taken, Europe's host count),
// the rest is what its load reads. Europe refuses a host count above two.
//
// Beyond not crashing: what loaded saves, and loads again to the same bytes.
#include "fuzz_support.h"
#include "fuzz_world.h"

#include "rules/inter_qualifiers.h"

#include <memory>

namespace {

std::unique_ptr<ACTUAL_COMP> make_qualifying(uint8_t pick)
{
    if (pick % 2 == 0)
        return std::make_unique<INTER_AFRICA_NATIONS_QUAL>();
    return std::make_unique<INTER_EURO_CHAMP_QUAL>();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string folder = fuzz::prepare();
    static DATABASE database;
    if (size < 1 || size > 4096)
        return 0;
    fuzz::build_small_world(database, true);
    std::unique_ptr<ACTUAL_COMP> qualifying = make_qualifying(data[0]);
    fuzz::BYTES_STREAM stream(data + 1, size - 1);
    if (!qualifying->load_extra(stream))
        return 0;
    if (auto *europe = dynamic_cast<INTER_EURO_CHAMP_QUAL *>(qualifying.get()))
        fuzz::check(europe->get_host_count() <= 2, "at most two hosts");
    fuzz::BYTES_STREAM saved;
    fuzz::check(qualifying->save_extra(saved), "loaded fields save");
    saved.seek(0);
    std::unique_ptr<ACTUAL_COMP> again = make_qualifying(data[0]);
    fuzz::check(again->load_extra(saved), "saved fields load");
    fuzz::BYTES_STREAM twice;
    fuzz::check(again->save_extra(twice) && twice.bytes == saved.bytes, "the same fields");
    return 0;
}
