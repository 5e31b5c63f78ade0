// The World Cup zones' own fields in a damaged or hostile competition file: the first byte
// picks the zone (Africa's host count and bye list, North and Central America's two host
// counts and two lists, Europe's host count and its reference that is always none, or a
// one-byte host count), the rest is what its load reads. Each input starts from the same
// small world with two club sides.
//
// Beyond not crashing: what loaded saves, and loads again to the same bytes.
#include "fuzz_support.h"
#include "fuzz_world.h"

#include "database/clubs/team.h"
#include "rules/wc_zones.h"

#include <memory>

namespace {

std::unique_ptr<ACTUAL_COMP> make_zone(uint8_t pick)
{
    switch (pick % 4) {
    case 0:
        return std::make_unique<WC_AFRICA>();
    case 1:
        return std::make_unique<WC_CONCACAF>();
    case 2:
        return std::make_unique<WC_EUROPE>();
    default:
        return std::make_unique<WC_ASIA>();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string folder = fuzz::prepare();
    static DATABASE database;
    if (size < 1 || size > 4096)
        return 0;
    fuzz::build_small_world(database, true);
    DATABASE_TABLE *clubs = database.get_table(table_ids::clubs);
    for (int32_t i = 0; i < 2; ++i) {
        auto *club = dynamic_cast<CLUB *>(clubs->get_record(i));
        auto *team = new TEAM(TEAM_BASE::first_team, club, 1);
        team->set_unique_id(100 + i);
        database.get_table(table_ids::teams)->add_record(team);
        club->get_teams().add(team);
    }
    std::unique_ptr<ACTUAL_COMP> zone = make_zone(data[0]);
    fuzz::BYTES_STREAM stream(data + 1, size - 1);
    if (!zone->load_extra(stream))
        return 0;
    fuzz::BYTES_STREAM saved;
    fuzz::check(zone->save_extra(saved), "loaded fields save");
    saved.seek(0);
    std::unique_ptr<ACTUAL_COMP> again = make_zone(data[0]);
    fuzz::check(again->load_extra(saved), "saved fields load");
    fuzz::BYTES_STREAM twice;
    fuzz::check(again->save_extra(twice) && twice.bytes == saved.bytes, "the same fields");
    return 0;
}
