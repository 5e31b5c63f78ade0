#include "calendar_dates.h"
#include "division_places.h"
#include "tools/headless/headless_game.h"

#include "competitions/actual_comp.h"
#include "competitions/league_stage.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "competitions/transfer_rules.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "platform/dynlib.h"
#include "rules/ire_rule_group.h"
#include "season_support.h"
#include "tiny_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

class IrelandSeason : public SEASON_FIXTURE
{
};

constexpr int32_t premier = 129372;
constexpr int32_t first = 129373;

void expect_league_sizes(const char *when)
{
    for (const auto &[id, size] : {std::pair{premier, 10}, std::pair{first, 12}}) {
        EXPECT_EQ(static_cast<int32_t>(teams_of(id).size()), size) << id << " " << when;
        LEAGUE_STAGE *table = table_of(id);
        ASSERT_NE(table, nullptr) << id << " " << when;
        EXPECT_EQ(table->get_team_count(), size) << id << " " << when;
    }
}

} // namespace

TEST_F(IrelandSeason, TheSummerSeasonTurnsIntoCalendarYears)
{
    ASSERT_TRUE(world.written);
    HEADLESS_GAME driver(world.program.string());
    const QV_SHORT_DATE start = day(9, 6, 2002);
    ASSERT_TRUE(start_alone(driver, 789, "IRL", 1, &start)) << driver.get_failure();
    expect_league_sizes("at the start");

    // The 2002 leagues, their play-off and the five cups of the season are over before
    // the turn of the season.
    ASSERT_TRUE(driver.continue_days(days_until(day(27, 2, 2003)))) << driver.get_failure();
    ASSERT_NE(running(premier), nullptr);
    EXPECT_EQ(running(premier)->get_stage_list_count(), 2) << driver.describe();
    for (const int32_t id : {premier, first, 129375, 561426, 130905, 558118, 558119})
        EXPECT_EQ(running(id)->is_complete_flag(), 1) << id << driver.describe();
    const std::vector<TEAM *> premier_2002 = teams_of(premier);
    RULE_GROUP *group = running(premier)->get_rule_group();
    ASSERT_NE(group, nullptr);
    DIVISION_ROLL summer_roll;
    ASSERT_TRUE(summer_roll.take_before("IRL", group));

    // On the last day of February the group rolls into its first calendar season, its
    // clubs moved as the summer season's tables said.
    ASSERT_TRUE(driver.continue_days(days_until(day(1, 3, 2003)))) << driver.get_failure();
    EXPECT_EQ(group->get_season_year(), 2003);
    RULE_GROUP_SETTINGS *settings = group->get_settings();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->season_start_day, day(2, 1, 2003).get_day_of_year());
    IRE_TRANSFER_RULES expected;
    expected.setup_for_year(2003);
    ASSERT_NE(settings->get_transfer_rules(), nullptr);
    ASSERT_EQ(settings->get_transfer_rules()->get_window_count(), 2);
    EXPECT_EQ(settings->get_transfer_rules()->get_window(1)->start_day, expected.get_window(1)->start_day);
    expect_league_sizes("in March 2003");
    summer_roll.check_after("IRL", group);
    // One club of the Premier Division went down and one came up.
    int32_t stayed = 0;
    for (TEAM *team : premier_2002)
        stayed += team->get_division() && team->get_division()->get_unique_id() == premier;
    EXPECT_GE(stayed, 8);
    EXPECT_LE(stayed, 9);
    EXPECT_EQ(running(premier)->get_season_year(), 2003);
    // The super cup, set up after its day, is played on the first Sunday a week on.
    ACTUAL_COMP *super_cup = running(130905);
    EXPECT_EQ(super_cup->get_season_year(), 2003);
    EXPECT_EQ(super_cup->get_stage_list_count(), 1) << driver.describe();
    EXPECT_EQ(super_cup->is_complete_flag(), 0);
    ASSERT_TRUE(driver.continue_days(days_until(day(10, 3, 2003)))) << driver.get_failure();
    EXPECT_EQ(super_cup->is_complete_flag(), 1) << driver.describe();

    // The calendar season, League Cup and super cup included, completes within the year
    // and the next begins on 2 January.
    ASSERT_TRUE(driver.continue_days(days_until(day(1, 1, 2004)))) << driver.get_failure();
    for (const int32_t id : {premier, first, 129375, 129374, 130905, 558118, 558119})
        EXPECT_EQ(running(id)->is_complete_flag(), 1) << id << driver.describe();
    EXPECT_EQ(running(129374)->get_stage_list_count(), 2);
    EXPECT_EQ(running(561426)->get_stage_list_count(), 0);
    DIVISION_ROLL calendar_roll;
    ASSERT_TRUE(calendar_roll.take_before("IRL", group));
    ASSERT_TRUE(driver.continue_days(days_until(day(3, 1, 2004)))) << driver.get_failure();
    EXPECT_EQ(group->get_season_year(), 2004);
    expect_league_sizes("in January 2004");
    calendar_roll.check_after("IRL", group);
}
