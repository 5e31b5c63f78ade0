/*
 * Builds a world from fixed options and checks that it holds the records Irish competitions are
 * looked up by. One test does everything on a database of its own, first finding competitions,
 * stage names and stadiums by id, then following clubs to their first teams and leagues. A sweep
 * over the teams table then counts league sizes, and the cup's history is followed to its winner's
 * league.
 */
#include "tools/world_builder/world_builder.h"

#include "competitions/comp.h"
#include "competitions/comp_records.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"

#include <gtest/gtest.h>

#include <map>

TEST(WorldBuilderIreland, HoldsWhatIrelandsRulesName)
{
    WORLD_BUILDER::OPTIONS options;
    options.preset = WORLD_BUILDER::PRESET::world;
    options.seed = 3;
    options.size = 0;
    DATABASE database;
    // Everything below reads this database, so a failed build ends the test here.
    ASSERT_TRUE(WORLD_BUILDER(options).build(database));

    const DATABASE_TABLE *comps = database.get_table(table_ids::competitions);
    for (const int32_t id : {129372, 129373, 129374, 129375, 129377, 129386, 129387, 129388, 130905, 558118, 558119,
                             561426}) {
        const auto *comp = dynamic_cast<const COMP *>(comps->find_by_id(id));
        ASSERT_NE(comp, nullptr) << id;
        ASSERT_NE(comp->get_nation(), nullptr) << id;
        EXPECT_EQ(comp->get_nation()->get_unique_id(), 789) << id;
        EXPECT_GT(comp->get_reputation_level(), 0) << id;
    }
    for (const int32_t id : {6, 7, 17, 18, 20, 21, 28, 73, 76, 83, 112, 115})
        EXPECT_NE(database.get_table(table_ids::stage_names)->find_by_id(id), nullptr) << id;
    for (const int32_t id : {1300907, 1300913})
        EXPECT_NE(database.get_table(table_ids::stadiums)->find_by_id(id), nullptr) << id;

    // Each named club plays in the league its rules look for it in.
    const struct
    {
        int32_t league;
        std::vector<int32_t> clubs;
    } named[] = {{129372, {588, 590, 591, 596, 597, 599, 1300916, 1300920, 1300922, 5100326}},
                 {129373, {587, 589, 592, 593, 595, 598, 114809, 120533, 129380, 559492, 560759, 1300918}}};
    for (const auto &row : named)
        for (const int32_t id : row.clubs) {
            const auto *club = dynamic_cast<const CLUB *>(database.get_table(table_ids::clubs)->find_by_id(id));
            ASSERT_NE(club, nullptr) << id;
            // The league is held by the first team, so the check goes from club to first team to
            // division.
            const auto *team = dynamic_cast<const TEAM *>(club->get_first_team());
            ASSERT_NE(team, nullptr) << id;
            ASSERT_NE(team->get_division(), nullptr) << id;
            EXPECT_EQ(team->get_division()->get_unique_id(), row.league) << id;
            // The named clubs must have stayed where they were: one that came up or down last
            // season fails here.
            EXPECT_EQ(team->get_last_division(), team->get_division()) << id;
        }

    // The leagues below hold what the cups take from them.
    std::map<int32_t, int32_t> counts;
    const DATABASE_TABLE *teams = database.get_table(table_ids::teams);
    for (int32_t i = 0; i < teams->get_count(); ++i) {
        const auto *team = dynamic_cast<const TEAM *>(teams->get_record(i));
        // Only first teams with a division count, so sides of other kinds cannot fill a league up
        // to its least size.
        if (team && team->get_division() && team->get_kind() == TEAM_BASE::first_team)
            ++counts[team->get_division()->get_unique_id()];
    }
    // These are lower bounds: 21 teams in 129377 pass and 19 fail.
    const std::map<int32_t, int32_t> least = {{129372, 10}, {129373, 12}, {129377, 20},
                                              {129387, 10}, {129386, 6},  {129388, 16}};
    for (const auto &[id, size] : least)
        EXPECT_GE(counts[id], size) << id;

    // Last season's Senior Cup winner plays in the Premier Division.
    const auto *cup = dynamic_cast<const COMP *>(comps->find_by_id(129375));
    // The cup needs no null check of its own: 129375 is among the ids asserted at the top, and a
    // missing one would have ended the test there.
    ASSERT_NE(cup->get_history(), nullptr);
    const auto *winner = dynamic_cast<const TEAM *>(cup->get_history()->teams[COMP_HISTORY::winner]);
    ASSERT_NE(winner, nullptr);
    ASSERT_NE(winner->get_division(), nullptr);
    EXPECT_EQ(winner->get_division()->get_unique_id(), 129372);
}
