#include "calendar_dates.h"
#include "division_places.h"
#include "tools/headless/headless_game.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_records.h"
#include "competitions/group_stage.h"
#include "competitions/league_stage.h"
#include "competitions/parent_comp.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "platform/dynlib.h"
#include "report_capture.h"
#include "season_support.h"
#include "tiny_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace {

constexpr int32_t national_cup = 1301412;
constexpr int32_t third_level_cup = 1301413;

// The teams of the national cup's group stage, each once.
std::set<TEAM *> national_cup_groups()
{
    ACTUAL_COMP *cup = running(national_cup);
    auto *groups =
        cup && cup->get_stage_list_count() > 0 ? dynamic_cast<GROUP_STAGE *>(cup->get_stage(0)) : nullptr;
    ARRAY<TEAM *, int16_t> teams;
    if (groups)
        groups->get_teams(teams);
    std::set<TEAM *> found;
    for (int32_t i = 0; i < teams.get_count(); ++i)
        found.insert(teams.get(i));
    return found;
}

// Last season's third-level cup finalists, as its history holds them now.
std::vector<TEAM *> third_level_finalists()
{
    ACTUAL_COMP *cup = running(third_level_cup);
    const COMP_HISTORY *history = cup ? cup->get_history() : nullptr;
    if (!history)
        return {};
    return {dynamic_cast<TEAM *>(history->teams[COMP_HISTORY::winner]),
            dynamic_cast<TEAM *>(history->teams[COMP_HISTORY::runner_up])};
}

class ItalySeason : public SEASON_FIXTURE
{
protected:
    ItalySeason() : SEASON_FIXTURE(11) {}

    bool start(int32_t depth) { return start_alone(driver, 776, "ITA", depth); }

    HEADLESS_GAME driver{world.program.string()};
};

} // namespace

TEST_F(ItalySeason, AtDepthOneTheTopTwoDivisionsTheSuperCupsAndBothCupsCompleteAndTheClubsMove)
{
    ASSERT_TRUE(start(1)) << driver.get_failure();
    ASSERT_NE(table_of(32), nullptr);
    ASSERT_NE(table_of(33), nullptr);
    EXPECT_EQ(table_of(32)->get_team_count(), 18) << driver.describe();
    EXPECT_EQ(table_of(33)->get_team_count(), 20);
    EXPECT_EQ(running(145429)->get_start_day(), ACTUAL_COMP::switched_off);
    EXPECT_EQ(running(145430)->get_start_day(), ACTUAL_COMP::switched_off);
    const std::vector<TEAM *> top = teams_of(32);
    const std::vector<TEAM *> second = teams_of(33);
    ASSERT_EQ(top.size(), 18u);
    ASSERT_EQ(second.size(), 20u);
    // The world holds last season's third-level cup final, whose two clubs the national
    // cup's groups take.
    std::vector<TEAM *> finalists = third_level_finalists();
    ASSERT_EQ(finalists.size(), 2u);
    ASSERT_TRUE(finalists[0] && finalists[1]);

    ASSERT_TRUE(driver.continue_days(days_until(day(29, 6, 2003)))) << driver.get_failure();
    for (const int32_t id : {32, 33, 1301412, 1301413, 1301414, 130906}) {
        ACTUAL_COMP *comp = running(id);
        ASSERT_NE(comp, nullptr) << id;
        EXPECT_EQ(comp->is_complete_flag(), 1) << id << driver.describe();
    }
    // Both cups went through their groups into the knock-out.
    EXPECT_EQ(running(1301412)->get_stage_list_count(), 2);
    EXPECT_EQ(running(1301413)->get_stage_list_count(), 2);
    // The national cup's eight groups of four were filled from its own entrants, the
    // third-level cup's finalists among them, with none taken from the pool.
    std::set<TEAM *> groups = national_cup_groups();
    EXPECT_EQ(groups.size(), 32u);
    for (TEAM *team : finalists)
        EXPECT_EQ(groups.count(team), 1u);
    EXPECT_EQ(count_captured_reports("entrants found"), 0);

    ASSERT_TRUE(driver.continue_days(days_until(day(1, 7, 2003)))) << driver.get_failure();
    ASSERT_NE(table_of(32), nullptr);
    ASSERT_NE(table_of(33), nullptr);
    EXPECT_EQ(table_of(32)->get_team_count(), 18);
    EXPECT_EQ(table_of(33)->get_team_count(), 20);
    EXPECT_EQ(running(32)->get_season_year(), 2003);
    // Higher ids win every match: the four lowest went down, the four highest came up.
    for (int32_t n = 0; n < 4; ++n) {
        EXPECT_EQ(league_of(top[n]), 33) << n;
        EXPECT_EQ(league_of(second[second.size() - 1 - n]), 32) << n;
        EXPECT_NE(league_of(second[n]), 33) << n;
    }
    EXPECT_EQ(league_of(top[4]), 32);

    // The second season's groups are full too, from the finalists the first season's
    // third-level cup recorded (or their stand-ins).
    ASSERT_EQ(third_level_finalists().size(), 2u);
    ASSERT_TRUE(driver.continue_days(days_until(day(25, 7, 2003)))) << driver.get_failure();
    EXPECT_EQ(running(national_cup)->get_season_year(), 2003);
    EXPECT_EQ(national_cup_groups().size(), 32u);
    EXPECT_EQ(count_captured_reports("entrants found"), 0);
}

TEST_F(ItalySeason, AtDepthThreeTheRegionalDivisionsPlayTheirPlayOffsAndPlayOutsAndExchangeClubs)
{
    ASSERT_TRUE(start(3)) << driver.get_failure();
    const int32_t divisions[] = {34, 35, 36, 37, 38};
    std::map<int32_t, std::vector<TEAM *>> before;
    for (const int32_t id : divisions) {
        ASSERT_NE(table_of(id), nullptr) << id;
        EXPECT_EQ(table_of(id)->get_team_count(), 18) << id;
        before[id] = teams_of(id);
    }
    const std::vector<TEAM *> pool = teams_of(1301432);

    ASSERT_TRUE(driver.continue_days(days_until(day(29, 6, 2003)))) << driver.get_failure();
    for (const int32_t id : divisions) {
        ACTUAL_COMP *comp = running(id);
        ASSERT_NE(comp, nullptr) << id;
        EXPECT_EQ(comp->get_stage_list_count(), 3) << id;
        EXPECT_EQ(comp->is_complete_flag(), 1) << id << driver.describe();
    }
    for (const int32_t id : {32, 33, 1301412, 1301413, 1301414, 130906})
        EXPECT_EQ(running(id)->is_complete_flag(), 1) << id;
    RULE_GROUP *group = running(32)->get_rule_group();
    DIVISION_ROLL roll;
    ASSERT_TRUE(roll.take_before("ITA", group));

    ASSERT_TRUE(driver.continue_days(days_until(day(1, 7, 2003)))) << driver.get_failure();
    roll.check_after("ITA", group);
    int32_t third_level = 0;
    int32_t fourth_level = 0;
    for (const int32_t id : divisions) {
        ASSERT_NE(table_of(id), nullptr) << id;
        EXPECT_EQ(table_of(id)->get_team_count(), 18) << id;
        (id <= 35 ? third_level : fourth_level) += static_cast<int32_t>(teams_of(id).size());
    }
    EXPECT_EQ(third_level, 36);
    EXPECT_EQ(fourth_level, 54);
    // Each fourth-level division's champion went up and its three lowest down (the last,
    // and the two play-out losers: higher ids win).
    for (const int32_t id : {36, 37, 38}) {
        const std::vector<TEAM *> &teams = before[id];
        EXPECT_EQ(league_of(teams.back()) == 34 || league_of(teams.back()) == 35, true) << id;
        for (int32_t n = 0; n < 3; ++n)
            EXPECT_EQ(league_of(teams[n]), 1301432) << id << " " << n;
    }
    int32_t risen = 0;
    for (const TEAM *team : pool)
        risen += league_of(team) >= 36 && league_of(team) <= 38;
    EXPECT_EQ(risen, 9);
}
