#include "calendar_dates.h"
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
#include "tiny_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

ACTUAL_COMP *running(int32_t id)
{
    const DATABASE_TABLE *comps = get_database()->get_table(table_ids::competitions);
    return comps ? dynamic_cast<ACTUAL_COMP *>(comps->find_by_id(id)) : nullptr;
}

LEAGUE_STAGE *table_of(int32_t id)
{
    ACTUAL_COMP *comp = running(id);
    return comp ? dynamic_cast<LEAGUE_STAGE *>(comp->get_stage(0)) : nullptr;
}

std::vector<TEAM *> teams_of(int32_t id)
{
    std::vector<TEAM *> teams;
    const DATABASE_TABLE *table = get_database()->get_table(table_ids::teams);
    for (int32_t i = 0; i < table->get_count(); ++i) {
        auto *team = dynamic_cast<TEAM *>(table->get_record(i));
        if (team && team->get_kind() == TEAM_BASE::first_team && team->get_division() &&
            team->get_division()->get_unique_id() == id)
            teams.push_back(team);
    }
    return teams;
}

int32_t days_until(const QV_SHORT_DATE &date)
{
    return date.get_days_since(get_database()->get_current_date());
}

class IrelandSeason : public testing::Test
{
protected:
    void TearDown() override { DYNLIB::release_registrations(); }

    static WORLD_BUILDER::OPTIONS world_options()
    {
        WORLD_BUILDER::OPTIONS options;
        options.preset = WORLD_BUILDER::PRESET::world;
        options.seed = 7;
        options.size = 0;
        return options;
    }

    GENERATED_WORLD world{world_options()};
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
    ASSERT_TRUE(driver.load_world()) << driver.get_failure();
    auto *ireland = dynamic_cast<NATION *>(get_database()->get_table(table_ids::nations)->find_by_id(789));
    ASSERT_NE(ireland, nullptr);
    ireland->set_playable(true);
    const QV_SHORT_DATE start = day(9, 6, 2002);
    ASSERT_TRUE(driver.create_from_world({{"IRL", true, 1}}, &start)) << driver.get_failure();
    expect_league_sizes("at the start");

    // The 2002 leagues, their play-off and the five cups of the season are over before
    // the turn of the season.
    ASSERT_TRUE(driver.continue_days(days_until(day(27, 2, 2003)))) << driver.get_failure();
    ASSERT_NE(running(premier), nullptr);
    EXPECT_EQ(running(premier)->get_stage_list_count(), 2) << driver.describe();
    for (const int32_t id : {premier, first, 129375, 561426, 130905, 558118, 558119})
        EXPECT_EQ(running(id)->is_complete_flag(), 1) << id << driver.describe();
    const std::vector<TEAM *> premier_2002 = teams_of(premier);

    // On the last day of February the group rolls into its first calendar season.
    ASSERT_TRUE(driver.continue_days(days_until(day(1, 3, 2003)))) << driver.get_failure();
    RULE_GROUP *group = running(premier)->get_rule_group();
    ASSERT_NE(group, nullptr);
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
    ASSERT_TRUE(driver.continue_days(days_until(day(3, 1, 2004)))) << driver.get_failure();
    EXPECT_EQ(group->get_season_year(), 2004);
    expect_league_sizes("in January 2004");
}
