// A continental seeding's working list as a saved rule-group record ends with it: a 16-bit
// count, then per record a team reference, a nation reference, two reputations and a
// place. Each input starts from the same small world with two club teams and a national
// side.
//
// Beyond not crashing: every record a load keeps names a club's team of the world, and
// what was kept saves and loads back to the same list.
#include "fuzz_support.h"
#include "fuzz_world.h"

#include "competitions/continental_cup_seeding.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"

#include <string>

namespace {

class LIST_SEEDING : public CONTINENTAL_CUP_SEEDING
{
public:
    LIST_SEEDING() : CONTINENTAL_CUP_SEEDING(-1) {}
    int32_t get_comp_count() const override { return 0; }
    ACTUAL_COMP *get_comp(int32_t index) const override { return nullptr; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string folder = fuzz::prepare();
    static DATABASE database;
    if (size > 64 * 1024)
        return 0;
    fuzz::build_small_world(database, true);
    DATABASE_TABLE *teams = database.get_table(table_ids::teams);
    for (int32_t i = 0; i < 2; ++i) {
        auto *club = dynamic_cast<CLUB *>(database.get_table(table_ids::clubs)->get_record(i));
        auto *team = new TEAM(TEAM_BASE::first_team, club, 1);
        team->set_unique_id(100 + i);
        teams->add_record(team);
    }
    auto *nation = dynamic_cast<NATION *>(database.get_table(table_ids::nations)->get_record(0));
    auto *side = new TEAM_BASE(TEAM_BASE::first_team, nation, 1);
    side->set_unique_id(200);
    teams->add_record(side);

    LIST_SEEDING seeding;
    fuzz::BYTES_STREAM stream(data, size);
    const bool loaded = seeding.load(stream);
    const ARRAY<TEAM_LAST_POSITION *, int16_t> &list = seeding.get_last_positions();
    for (int32_t i = 0; i < list.get_count(); ++i) {
        const TEAM *team = list.get(i)->team;
        fuzz::check(team && team != side && teams->get_record(team->get_index()) == team,
                    "a kept record names a club's team of the world");
    }
    if (loaded) {
        fuzz::BYTES_STREAM saved;
        fuzz::check(seeding.save(saved), "a loaded list saves");
        saved.seek(0);
        LIST_SEEDING again;
        fuzz::check(again.load(saved), "a saved list loads");
        fuzz::check(again.get_last_positions().get_count() == list.get_count(), "the same number of records");
        for (int32_t i = 0; i < list.get_count(); ++i) {
            const TEAM_LAST_POSITION *a = list.get(i);
            const TEAM_LAST_POSITION *b = again.get_last_positions().get(i);
            fuzz::check(a->team == b->team && a->nation == b->nation && a->reputation == b->reputation &&
                            a->previous_league_reputation == b->previous_league_reputation &&
                            a->previous_position == b->previous_position,
                        "the same records");
        }
    }
    return 0;
}
