/*
 * Plays a season of Dutch and then Belgian football without a screen and checks the competitions
 * on both sides of the yearly roll. Each test starts one nation alone, moves a single game forward
 * to chosen dates and looks competitions up by id at each stop. The stops must stay in date order,
 * and finished play-offs are read before the roll, because afterwards the same ids stand for the
 * 2003 season.
 */
#include "calendar_dates.h"
#include "division_places.h"
#include "tools/headless/headless_game.h"

#include "competitions/actual_comp.h"
#include "competitions/league_stage.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "platform/dynlib.h"
#include "season_support.h"
#include "tiny_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Reads the size from the competition's first stage. The result is -1 when the competition is not
// running or that stage is no league table, so a missing table fails a size check instead of
// crashing.
int32_t table_count(int32_t id)
{
    ACTUAL_COMP *comp = running(id);
    auto *table = comp ? dynamic_cast<LEAGUE_STAGE *>(comp->get_stage(0)) : nullptr;
    return table ? table->get_team_count() : -1;
}

// Adds nothing to the shared fixture, which supplies the world; it gives these tests their own
// suite name.
class LowCountriesSeason : public SEASON_FIXTURE
{
};

} // namespace

TEST_F(LowCountriesSeason, TheNetherlandsPlayTheirPlayOffGroupsAndCupAndKeepEighteenAndEighteen)
{
    HEADLESS_GAME driver(world.program.string());
    ASSERT_TRUE(start_alone(driver, 784, "NED", 1)) << driver.get_failure();
    EXPECT_EQ(table_count(29), 18);
    EXPECT_EQ(table_count(30), 18);

    ASSERT_TRUE(driver.continue_days(days_until(day(1, 7, 2003)))) << driver.get_failure();
    ASSERT_NE(running(29), nullptr);
    EXPECT_EQ(running(29)->get_stage_list_count(), 2);
    EXPECT_EQ(running(29)->is_complete_flag(), 1);
    EXPECT_EQ(running(30)->is_complete_flag(), 1);
    ASSERT_NE(running(1301411), nullptr);
    EXPECT_EQ(running(1301411)->get_stage_list_count(), 2);
    EXPECT_EQ(running(1301411)->is_complete_flag(), 1);

    // The completed flags had to be read at the previous stop: by this one the competition is
    // expected to carry the new season's year.
    ASSERT_TRUE(driver.continue_days(days_until(day(9, 7, 2003)))) << driver.get_failure();
    EXPECT_EQ(running(29)->get_season_year(), 2003);
    EXPECT_EQ(table_count(29), 18);
    EXPECT_EQ(table_count(30), 18);
}

TEST_F(LowCountriesSeason, BelgiumPlaysItsPeriodTablesAndPlayOffsOnceAndRollsWithTheMovedClubs)
{
    HEADLESS_GAME driver(world.program.string());
    ASSERT_TRUE(start_alone(driver, 758, "BEL", 2)) << driver.get_failure();
    EXPECT_EQ(table_count(1), 18);
    EXPECT_EQ(table_count(2), 18);
    // Only the sum is fixed, so 16 and 16 or 15 and 17 both pass. One missing table would count as
    // -1 and break the total.
    EXPECT_EQ(table_count(3) + table_count(4), 32);
    const std::vector<TEAM *> first = teams_of(1);
    const std::vector<TEAM *> second = teams_of(2);
    // These sizes must hold before going on, since the checks after the roll index up to
    // second[17].
    ASSERT_EQ(first.size(), 18u);
    ASSERT_EQ(second.size(), 18u);

    // Last season's champion meets the cup holder in the super cup on 3 August.
    ASSERT_TRUE(driver.continue_days(days_until(day(5, 8, 2002)))) << driver.get_failure();
    ACTUAL_COMP *super_cup = running(1301403);
    ASSERT_NE(super_cup, nullptr);
    ASSERT_EQ(super_cup->get_stage_list_count(), 1);
    ARRAY<TEAM *, int16_t> finalists;
    EXPECT_EQ(super_cup->get_stage(0)->get_teams(finalists), 2);
    EXPECT_EQ(super_cup->get_stage(0)->get_state(false), 2);

    ASSERT_TRUE(driver.continue_days(days_until(day(15, 6, 2003)))) << driver.get_failure();
    ASSERT_NE(running(2), nullptr);
    EXPECT_EQ(running(2)->get_stage_list_count(), 4);
    ASSERT_NE(running(8154824), nullptr);
    EXPECT_EQ(running(8154824)->get_stage_list_count(), 1);
    ASSERT_NE(running(1301404), nullptr);
    EXPECT_EQ(running(1301404)->is_complete_flag(), 1);

    // The relegation play-off has ended by then, and so has the second division's play-off
    // cup, the last of its stages.
    EXPECT_EQ(running(8154824)->is_complete_flag(), 1);
    EXPECT_EQ(running(1)->is_complete_flag(), 1);
    EXPECT_EQ(running(2)->get_stage(3)->get_state(false), 2);
    EXPECT_EQ(running(2)->is_complete_flag(), 1);
    // The roll moves the clubs as the three levels' tables and play-offs sent them.
    RULE_GROUP *group = running(1)->get_rule_group();
    DIVISION_ROLL roll;
    // Must be taken while the old season's tables still stand; check_after compares against it
    // once the roll is over.
    ASSERT_TRUE(roll.take_before("BEL", group));

    // After the roll Belgium holds 18, 18 and 32 with the moved clubs.
    ASSERT_TRUE(driver.continue_days(days_until(day(8, 7, 2003)))) << driver.get_failure();
    roll.check_after("BEL", group);
    EXPECT_EQ(running(1)->get_season_year(), 2003);
    EXPECT_EQ(running(2)->get_season_year(), 2003);
    EXPECT_EQ(table_count(1), 18);
    EXPECT_EQ(table_count(2), 18);
    EXPECT_EQ(table_count(3) + table_count(4), 32);
    // The club lists must agree with the stage tables counted above.
    EXPECT_EQ(teams_of(1).size(), 18u);
    EXPECT_EQ(teams_of(2).size(), 18u);
    EXPECT_EQ(teams_of(3).size() + teams_of(4).size(), 32u);
    // The higher id wins every match: the first division's two lowest go down, the second
    // division's champion and play-off league winner go up.
    EXPECT_EQ(league_of(first[0]), 2);
    EXPECT_EQ(league_of(first[1]), 2);
    EXPECT_EQ(league_of(first[2]), 1);
    EXPECT_EQ(league_of(second[17]), 1);
    EXPECT_EQ(league_of(second[16]), 1);
    // The third highest id marks the edge of promotion and stays where it was.
    EXPECT_EQ(league_of(second[15]), 2);
    // The two lowest may land in either table of the third level, so both ids are accepted.
    for (size_t n = 0; n < 2; ++n) {
        const int32_t down = league_of(second[n]);
        EXPECT_TRUE(down == 3 || down == 4) << n << " " << down;
    }
}

