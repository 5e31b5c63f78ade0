#include "calendar_dates.h"
#include "tools/headless/division_places.h"
#include "tools/headless/headless_game.h"
#include "tools/headless/season_report.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_records.h"
#include "competitions/cup_stage.h"
#include "competitions/league_stage.h"
#include "database/clubs/team.h"
#include "rules/rus_leagues.h"
#include "season_support.h"
#include "tiny_world.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

void expect_winner(int32_t id)
{
    ACTUAL_COMP *comp = running(id);
    ASSERT_NE(comp, nullptr) << id;
    const COMP_HISTORY *history = comp->get_history();
    ASSERT_NE(history, nullptr) << id;
    EXPECT_NE(history->teams[COMP_HISTORY::winner], nullptr) << id;
}

// The cup lists the regional picks, then the first division's clubs by their division,
// then the top division's.
void expect_cup_list(uint16_t season)
{
    ACTUAL_COMP *cup = running(rus_ids::cup);
    ASSERT_NE(cup, nullptr);
    EXPECT_EQ(cup->get_season_year(), season);
    auto *stage = cup->get_stage_list_count() > 0 ? dynamic_cast<CUP_STAGE *>(cup->get_stage(0)) : nullptr;
    ASSERT_NE(stage, nullptr) << season;
    ASSERT_EQ(stage->get_entry_count(), 58) << season;
    for (int32_t i = 20; i < 58; ++i)
        EXPECT_EQ(league_of(stage->get_entry(i)->team),
                  i < 42 ? rus_ids::first_division : rus_ids::top_division)
            << season << " " << i;
}

class RussiaSeason : public SEASON_FIXTURE
{
};

} // namespace

// Russia alone at its usual depth through the calendar years 2003 and 2004: only the top
// division and the cup run, the top division sends two into the switched-off first
// division and is refilled, and each roll is checked against the divisions' places.
TEST_F(RussiaSeason, TheTopDivisionPlaysTwoCalendarYears)
{
    ASSERT_TRUE(world.written);
    HEADLESS_GAME driver(world.program.string(), HEADLESS_GAME::default_start_ticks,
                         STAND_IN_MATCH_DAY::reputation_wins);
    const std::string folder = (world.root / "reports").string();
    SEASON_REPORT report(folder);
    DIVISION_WATCH watch;
    driver.set_season_report(&report);
    driver.set_division_watch(&watch);
    const QV_SHORT_DATE start = day(10, 12, 2002);
    ASSERT_TRUE(start_alone(driver, rus_ids::nation, "RUS", 0, &start)) << driver.get_failure();
    for (const int32_t id : {rus_ids::first_division, rus_ids::second_level}) {
        ASSERT_NE(running(id), nullptr) << id;
        EXPECT_FALSE(running(id)->is_active(true)) << id;
    }
    for (const int32_t id : {rus_ids::top_division, rus_ids::cup}) {
        ASSERT_NE(running(id), nullptr) << id;
        EXPECT_TRUE(running(id)->is_active(true)) << id;
    }
    // The cup of June 2002 to May 2003 is under way.
    expect_cup_list(2002);

    ASSERT_TRUE(driver.continue_days(days_until(day(1, 5, 2003)))) << driver.get_failure();
    ASSERT_NE(table_of(rus_ids::top_division), nullptr);
    EXPECT_EQ(table_of(rus_ids::top_division)->get_team_count(), 16);
    EXPECT_EQ(running(rus_ids::top_division)->get_season_year(), 2003);

    ASSERT_TRUE(driver.continue_days(days_until(day(1, 1, 2004)))) << driver.get_failure();
    expect_winner(rus_ids::top_division);
    ASSERT_TRUE(driver.continue_days(days_until(day(1, 4, 2004)))) << driver.get_failure();
    EXPECT_EQ(running(rus_ids::top_division)->get_season_year(), 2004);
    EXPECT_EQ(teams_of(rus_ids::top_division).size(), 16u);
    // The roll of January 2004 made the cup of the season's year, June 2004 to May 2005.
    expect_cup_list(2004);

    ASSERT_TRUE(driver.continue_days(days_until(day(1, 2, 2005)))) << driver.get_failure();
    EXPECT_EQ(running(rus_ids::top_division)->get_season_year(), 2005);
    EXPECT_EQ(watch.get_checked(), 2);
    for (const std::string &failure : watch.get_failures())
        ADD_FAILURE() << failure;
    EXPECT_EQ(report.get_failure(), "");
    for (const std::string name : {"RUS_2003.txt", "RUS_2004.txt"})
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(folder) / name)) << name;
}
