// The European club seeding's record inside the European group's saved record: two dates,
// the nations with their places, coefficient and points, the places held back, the three
// competitions, then the working list. Each input starts from the same small world with a
// running competition and a club team.
//
// Beyond not crashing: every nation entry and held place a load keeps names a nation of
// the world, every held place a running competition, and what loaded whole saves and
// loads back to the same bytes.
#include "fuzz_support.h"
#include "fuzz_world.h"

#include "competitions/actual_comp.h"
#include "competitions/eur_seeding.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"

namespace {

class FUZZ_COMP : public ACTUAL_COMP
{
public:
    FUZZ_COMP() : ACTUAL_COMP(european_comp_ids::uefa_cup, comp_types::other_cup, 0) {}
    void create_first_stages(bool start) override {}
};

bool names_nation(const DATABASE_TABLE *nations, const NATION *nation)
{
    return nation && nations->get_record(nation->get_index()) == nation;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string folder = fuzz::prepare();
    static DATABASE database;
    if (size > 64 * 1024)
        return 0;
    fuzz::build_small_world(database, true);
    database.get_table(table_ids::competitions)->add_record(new FUZZ_COMP);
    auto *club = dynamic_cast<CLUB *>(database.get_table(table_ids::clubs)->get_record(0));
    database.get_table(table_ids::teams)->add_record(new TEAM(TEAM_BASE::first_team, club, 1));
    const DATABASE_TABLE *nations = database.get_table(table_ids::nations);

    EUR_SEEDING seeding;
    fuzz::BYTES_STREAM stream(data, size);
    const bool loaded = seeding.load(stream);
    for (int32_t i = 0; i < seeding.get_nations().get_count(); ++i)
        fuzz::check(names_nation(nations, seeding.get_nations().get(i)->nation), "a kept entry names a nation");
    for (int32_t i = 0; i < seeding.get_pending_places().get_count(); ++i) {
        const FUTURE_EURO_TEAM *place = seeding.get_pending_places().get(i);
        fuzz::check(names_nation(nations, place->nation) && place->comp, "a kept place names a nation and a cup");
    }
    if (loaded) {
        fuzz::BYTES_STREAM saved;
        fuzz::check(seeding.save(saved), "a loaded record saves");
        saved.seek(0);
        EUR_SEEDING again;
        fuzz::check(again.load(saved), "a saved record loads");
        fuzz::BYTES_STREAM twice;
        fuzz::check(again.save(twice) && twice.bytes == saved.bytes, "the same record");
    }
    return 0;
}
