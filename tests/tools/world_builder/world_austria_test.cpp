/*
 * Builds one whole world from a fixed seed and checks Austria in it. A single pass over the teams
 * table sorts the nation's first teams by division, and the later steps work from that map: first
 * the sizes of the divisions, then last season's places. The recorded winners come from the
 * competitions' histories and are matched against the same places.
 */
#include "tools/world_builder/world_builder.h"

#include "competitions/comp.h"
#include "competitions/comp_records.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

TEST(WorldBuilderAustria, HoldsTheDivisionsCupsLastPlacesAndLastWinnersItsRulesName)
{
    DATABASE database;
    WORLD_BUILDER::OPTIONS options;
    options.preset = WORLD_BUILDER::PRESET::world;
    options.seed = 3;
    options.size = 0;
    // A failed build ends the test here, so nothing below reads a half-filled database.
    ASSERT_TRUE(WORLD_BUILDER(options).build(database));

    // Each league's first teams of Austria.
    std::map<int32_t, std::vector<const TEAM *>> leagues;
    const DATABASE_TABLE *teams = database.get_table(table_ids::teams);
    for (int32_t i = 0; i < teams->get_count(); ++i) {
        const auto *team = dynamic_cast<const TEAM *>(teams->get_record(i));
        // Division and nation are tested before their ids are read, so a team without either is
        // passed over. Reserve and other sides are left out, as they would swell the counts.
        if (team && team->get_kind() == TEAM_BASE::first_team && team->get_division() && team->get_nation() &&
            team->get_nation()->get_unique_id() == 755)
            leagues[team->get_division()->get_unique_id()].push_back(team);
    }
    EXPECT_EQ(leagues[136543].size(), 10u);
    EXPECT_EQ(leagues[136544].size(), 10u);
    // The cup takes forty of the regional level.
    EXPECT_GE(leagues[136546].size(), 45u);

    const DATABASE_TABLE *comps = database.get_table(table_ids::competitions);
    for (const int32_t id : {136545, 136547}) {
        const auto *comp = dynamic_cast<const COMP *>(comps->find_by_id(id));
        ASSERT_NE(comp, nullptr) << id;
        ASSERT_NE(comp->get_nation(), nullptr) << id;
        EXPECT_EQ(comp->get_nation()->get_unique_id(), 755) << id;
    }
    for (const int32_t id : {7, 8, 9, 17, 18, 20, 21})
        EXPECT_NE(database.get_table(table_ids::stage_names)->find_by_id(id), nullptr) << id;

    // Last season every club finished in its own league, the better known the higher.
    for (const int32_t id : {136543, 136544, 136546}) {
        // One slot more than there are clubs, so that a place serves as its own index: ten clubs
        // give slots 0 to 10, and slot 0 stays unused.
        std::vector<int32_t> places(leagues[id].size() + 1, 0);
        for (const TEAM *team : leagues[id]) {
            ASSERT_EQ(team->get_last_division(), team->get_division()) << id;
            const uint8_t place = team->get_last_position();
            // These two bounds must stop the test before the place is used as an index below.
            ASSERT_GE(place, 1) << id;
            ASSERT_LE(place, leagues[id].size()) << id;
            ++places[place];
            for (const TEAM *other : leagues[id]) {
                // Only a strictly better known club must stand higher, so two of equal reputation
                // may finish in either order. For a club placed third, each better known one has
                // to be first or second.
                if (other->get_reputation() > team->get_reputation()) {
                    EXPECT_LT(other->get_last_position(), place) << id;
                }
            }
        }
        // With every place in range, a count of one each means no place was shared or left out.
        for (size_t p = 1; p < places.size(); ++p)
            EXPECT_EQ(places[p], 1) << id << " place " << p;
    }

    // The champion won ahead of the second, who won the cup.
    const auto recorded = [&](int32_t id, int32_t place) -> const TEAM * {
        // Null stands for a missing competition, a missing history and an empty place alike, so
        // the caller needs one check only.
        const auto *comp = dynamic_cast<const COMP *>(comps->find_by_id(id));
        const COMP_HISTORY *history = comp ? comp->get_history() : nullptr;
        return history ? dynamic_cast<const TEAM *>(history->teams[place]) : nullptr;
    };
    const TEAM *champion = recorded(136543, COMP_HISTORY::winner);
    const TEAM *holder = recorded(136547, COMP_HISTORY::winner);
    ASSERT_NE(champion, nullptr);
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(champion->get_last_position(), 1);
    EXPECT_EQ(holder->get_last_position(), 2);
    // The same two clubs fill both finals in reverse: the league's second won the cup, and the
    // champion lost it.
    EXPECT_EQ(recorded(136543, COMP_HISTORY::runner_up), holder);
    EXPECT_EQ(recorded(136547, COMP_HISTORY::runner_up), champion);
}
