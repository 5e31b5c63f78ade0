/*
 * Builds a world from a fixed seed and groups the first teams of nation 798 by division in one
 * pass over the team table. The sizes of the divisions and last season's places are checked on
 * that grouping, the cup and the stage names by id. The recorded winners come last and are tied
 * back to the places, so the competitions' histories and the teams' own last positions have to
 * agree.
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

TEST(WorldBuilderSwitzerland, HoldsTheDivisionsTheLevelBelowTheCupLastPlacesAndLastWinners)
{
    DATABASE database;
    WORLD_BUILDER::OPTIONS options;
    options.preset = WORLD_BUILDER::PRESET::world;
    options.seed = 3;
    options.size = 0;
    ASSERT_TRUE(WORLD_BUILDER(options).build(database));

    // Each league's first teams of Switzerland.
    std::map<int32_t, std::vector<const TEAM *>> leagues;
    const DATABASE_TABLE *teams = database.get_table(table_ids::teams);
    for (int32_t i = 0; i < teams->get_count(); ++i) {
        const auto *team = dynamic_cast<const TEAM *>(teams->get_record(i));
        // The null checks stand before the nation's id is read, and the division is known to exist
        // when its id becomes the key.
        if (team && team->get_kind() == TEAM_BASE::first_team && team->get_division() && team->get_nation() &&
            team->get_nation()->get_unique_id() == 798)
            leagues[team->get_division()->get_unique_id()].push_back(team);
    }
    EXPECT_EQ(leagues[137889].size(), 12u);
    EXPECT_EQ(leagues[137890].size(), 12u);
    // The cup takes 28 of the level below in the first season, and the second division two
    // more clubs from it in the next.
    EXPECT_GE(leagues[137891].size(), 28u);

    const DATABASE_TABLE *comps = database.get_table(table_ids::competitions);
    const auto *cup = dynamic_cast<const COMP *>(comps->find_by_id(137892));
    ASSERT_NE(cup, nullptr);
    ASSERT_NE(cup->get_nation(), nullptr);
    EXPECT_EQ(cup->get_nation()->get_unique_id(), 798);
    for (const int32_t id : {9, 10, 11, 17, 18, 20, 108, 111})
        EXPECT_NE(database.get_table(table_ids::stage_names)->find_by_id(id), nullptr) << id;

    // Last season every club finished in its own league, the better known the higher.
    for (const int32_t id : {137889, 137890, 137891}) {
        // One slot more than there are clubs lets a place index its own counter; slot 0 stays
        // unused.
        std::vector<int32_t> places(leagues[id].size() + 1, 0);
        for (const TEAM *team : leagues[id]) {
            ASSERT_EQ(team->get_last_division(), team->get_division()) << id;
            const uint8_t place = team->get_last_position();
            // Both bounds are asserted before the place is used as an index into the counters.
            ASSERT_GE(place, 1) << id;
            ASSERT_LE(place, leagues[id].size()) << id;
            ++places[place];
            for (const TEAM *other : leagues[id]) {
                // Only a strictly higher reputation forces an order. With reputations 50, 40 and
                // 40, the first must be placed 1, while the other two may take 2 and 3 either way
                // round.
                if (other->get_reputation() > team->get_reputation()) {
                    EXPECT_LT(other->get_last_position(), place) << id;
                }
            }
        }
        // With each place counted exactly once, the places run from 1 to the number of clubs with
        // no gap or tie.
        for (size_t p = 1; p < places.size(); ++p)
            EXPECT_EQ(places[p], 1) << id << " place " << p;
    }

    // The champion won ahead of the second, who won the cup.
    const auto recorded = [&](int32_t id, int32_t place) -> const TEAM * {
        // A missing competition, a missing history and an entry that is no TEAM all come back as
        // null.
        const auto *comp = dynamic_cast<const COMP *>(comps->find_by_id(id));
        const COMP_HISTORY *history = comp ? comp->get_history() : nullptr;
        return history ? dynamic_cast<const TEAM *>(history->teams[place]) : nullptr;
    };
    const TEAM *champion = recorded(137889, COMP_HISTORY::winner);
    const TEAM *holder = recorded(137892, COMP_HISTORY::winner);
    ASSERT_NE(champion, nullptr);
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(champion->get_last_position(), 1);
    EXPECT_EQ(holder->get_last_position(), 2);
    // The same two clubs fill both finals' places, crossed over: the league's second is the cup's
    // winner.
    EXPECT_EQ(recorded(137889, COMP_HISTORY::runner_up), holder);
    EXPECT_EQ(recorded(137892, COMP_HISTORY::runner_up), champion);
}
