/*
 * Checks the parts of the seeded world that belong to Australia and to Singapore. Each test turns
 * a three-letter code into the nation's id, has the fixture sort that nation's teams by league,
 * and then compares the league sizes, the ground, the cup and last season's history with fixed
 * ids. Teams are compared by address, so a club named in the history must be the very record that
 * stands in the league.
 */
#include "seed_world.h"

#include "competitions/comp_records.h"
#include "database/clubs/reference_records.h"

#include <cstring>
#include <set>

namespace {

class WorldBuilderAustraliaSingapore : public SeedWorld
{
protected:
    static int32_t nation_of(const char *code)
    {
        // The table is searched from the start and the first nation with exactly this code wins;
        // strcmp tells upper from lower case, so "aus" would find nothing.
        const DATABASE_TABLE *nations = database->get_table(table_ids::nations);
        for (int32_t i = 0; i < nations->get_count(); ++i) {
            const auto *nation = dynamic_cast<const NATION *>(nations->get_record(i));
            if (nation && std::strcmp(nation->three_letter_code.get_text(), code) == 0)
                return nation->get_unique_id();
        }
        // No match gives -1, which the callers' check for an id above 0 turns into a stop before
        // any league is looked up.
        return -1;
    }

    static const TEAM *team(int32_t id)
    {
        // Null both for an id the table lacks and for a record that is no TEAM, so callers assert
        // on it before they follow the pointer.
        return dynamic_cast<const TEAM *>(database->get_table(table_ids::teams)->find_by_id(id));
    }
};

} // namespace

// Australia's league of 13 holds the club and the sides its shared grounds name, the
// club's first team under the club's id, and the ground it shares stands in the nation;
// last season's champion is the best-known club.
TEST_F(WorldBuilderAustraliaSingapore, AustraliasLeagueSharedGroundAndLastSeason)
{
    const int32_t australia = nation_of("AUS");
    ASSERT_GT(australia, 0);
    auto leagues = leagues_of(australia);
    // Indexing adds an empty list when the league is absent, so a missing league shows as a size
    // of 0 against 13.
    const std::vector<const TEAM *> &league = leagues[129985];
    EXPECT_EQ(league.size(), 13u);
    const std::set<const TEAM *> members(league.begin(), league.end());
    for (const int32_t id : {426430, 122999, 122994}) {
        ASSERT_NE(team(id), nullptr) << id;
        EXPECT_EQ(members.count(team(id)), 1u) << id;
    }
    ASSERT_NE(team(426430)->get_club(), nullptr);
    EXPECT_EQ(team(426430)->get_club()->get_unique_id(), 426430);
    const auto *ground =
        dynamic_cast<const STADIUM *>(database->get_table(table_ids::stadiums)->find_by_id(425030));
    ASSERT_NE(ground, nullptr);
    ASSERT_NE(ground->get_city(), nullptr);
    ASSERT_NE(ground->get_city()->get_nation(), nullptr);
    EXPECT_EQ(ground->get_city()->get_nation()->get_unique_id(), australia);
    // The shared ground must be in the world, yet the club's own stadium has to be another one.
    EXPECT_NE(team(426430)->get_stadium(), ground);

    expect_last_places(leagues);
    ASSERT_NE(comp(129985)->get_history(), nullptr);
    EXPECT_EQ(comp(129985)->get_history()->teams[COMP_HISTORY::winner], team(426430));
    for (const int32_t id : {41, 146})
        EXPECT_NE(database->get_table(table_ids::stage_names)->find_by_id(id), nullptr) << id;
}

// Singapore's league of 12 over a level of five or more, and its cup with last season's
// holders, neither of them the champion's runner-up twice.
TEST_F(WorldBuilderAustraliaSingapore, SingaporesLeagueCupAndLastSeason)
{
    const int32_t singapore = nation_of("SIN");
    ASSERT_GT(singapore, 0);
    auto leagues = leagues_of(singapore);
    EXPECT_EQ(leagues[5395850].size(), 12u);
    EXPECT_GE(leagues[5395852].size(), 5u);
    ASSERT_NE(comp(5395851), nullptr);
    ASSERT_NE(comp(5395851)->get_nation(), nullptr);
    EXPECT_EQ(comp(5395851)->get_nation()->get_unique_id(), singapore);
    expect_last_places(leagues);
    const std::set<const TEAM *> league(leagues[5395850].begin(), leagues[5395850].end());
    for (const int32_t id : {5395850, 5395851}) {
        const COMP_HISTORY *history = comp(id)->get_history();
        ASSERT_NE(history, nullptr) << id;
        // All four places, winner and runner-up of league and cup, must go to members of the top
        // league; a side from the level below counts 0 here.
        for (const int32_t place : {COMP_HISTORY::winner, COMP_HISTORY::runner_up})
            EXPECT_EQ(league.count(dynamic_cast<const TEAM *>(history->teams[place])), 1u)
                << id << " " << place;
    }
    // League and cup must have gone to different clubs.
    EXPECT_NE(comp(5395851)->get_history()->teams[COMP_HISTORY::winner],
              comp(5395850)->get_history()->teams[COMP_HISTORY::winner]);
    for (const int32_t id : {17, 18, 19, 20, 73})
        EXPECT_NE(database->get_table(table_ids::stage_names)->find_by_id(id), nullptr) << id;
}
