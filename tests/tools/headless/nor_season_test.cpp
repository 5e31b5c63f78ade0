#include "calendar_dates.h"
#include "tools/headless/division_places.h"
#include "tools/headless/headless_game.h"
#include "tools/headless/season_report.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_records.h"
#include "competitions/cup_stage.h"
#include "competitions/league_stage.h"
#include "rules/nor_leagues.h"
#include "season_support.h"
#include "tiny_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

void expect_winner(int32_t id)
{
    ACTUAL_COMP *comp = running(id);
    ASSERT_NE(comp, nullptr) << id;
    const COMP_HISTORY *history = comp->get_history();
    ASSERT_NE(history, nullptr) << id;
    EXPECT_NE(history->teams[COMP_HISTORY::winner], nullptr) << id;
}

// The cup lists twenty clubs at most of each league in turn, the top division's, the first
// division's and each region's, then the division below's up to 128.
void expect_cup_list(uint16_t season)
{
    ACTUAL_COMP *cup = running(nor_ids::cup);
    ASSERT_NE(cup, nullptr);
    EXPECT_EQ(cup->get_season_year(), season);
    auto *stage = cup->get_stage_list_count() > 0 ? dynamic_cast<CUP_STAGE *>(cup->get_stage(0)) : nullptr;
    ASSERT_NE(stage, nullptr) << season;
    ASSERT_EQ(stage->get_entry_count(), 128) << season;
    std::vector<std::pair<int32_t, int32_t>> expected;
    int32_t end = 0;
    for (const int32_t id : {nor_ids::top_division, nor_ids::first_division, nor_ids::second_divisions[0],
                             nor_ids::second_divisions[1], nor_ids::second_divisions[2],
                             nor_ids::second_divisions[3]}) {
        end += std::min<int32_t>(20, static_cast<int32_t>(teams_of(id).size()));
        expected.emplace_back(id, end);
    }
    expected.emplace_back(nor_ids::lower_pool, 128);
    size_t d = 0;
    for (int32_t i = 0; i < 128; ++i) {
        while (i >= expected[d].second)
            ++d;
        EXPECT_EQ(league_of(stage->get_entry(i)->team), expected[d].first) << season << " " << i;
    }
}

class NorwaySeason : public SEASON_FIXTURE
{
protected:
    // Norway alone at the depth through the calendar seasons 2003 and 2004, each roll
    // checked against the divisions' places.
    void play_two_years(int32_t depth)
    {
        ASSERT_TRUE(world.written);
        HEADLESS_GAME driver(world.program.string(), HEADLESS_GAME::default_start_ticks,
                             STAND_IN_MATCH_DAY::reputation_wins);
        const std::string folder = (world.root / "reports").string();
        SEASON_REPORT report(folder);
        DIVISION_WATCH watch;
        driver.set_season_report(&report);
        driver.set_division_watch(&watch);
        // Within the pre-season of 2003, 53 days before 20 January.
        const QV_SHORT_DATE start = day(1, 12, 2002);
        ASSERT_TRUE(start_alone(driver, nor_ids::nation, "NOR", depth, &start)) << driver.get_failure();
        EXPECT_EQ(running(nor_ids::second_level)->is_active(true), depth >= 2);
        for (const int32_t id : {nor_ids::top_division, nor_ids::first_division, nor_ids::cup})
            EXPECT_TRUE(running(id)->is_active(true)) << id;

        ASSERT_TRUE(driver.continue_days(days_until(day(1, 6, 2003)))) << driver.get_failure();
        EXPECT_EQ(running(nor_ids::top_division)->get_season_year(), 2003);
        EXPECT_EQ(table_of(nor_ids::top_division)->get_team_count(), 14);
        EXPECT_EQ(table_of(nor_ids::first_division)->get_team_count(), 16);
        for (const int32_t id : nor_ids::second_divisions) {
            if (depth >= 2) {
                EXPECT_EQ(table_of(id)->get_team_count(), 14) << id;
            }
        }
        expect_cup_list(2003);

        // The play-off is built once both leagues have ended; the cup's final has been
        // played at the end of October, after its window.
        ASSERT_TRUE(driver.continue_days(days_until(day(20, 11, 2003)))) << driver.get_failure();
        ACTUAL_COMP *top = running(nor_ids::top_division);
        ASSERT_EQ(top->get_stage_list_count(), 2);
        auto *playoff = dynamic_cast<CUP_STAGE *>(top->get_stage(1));
        ASSERT_NE(playoff, nullptr);
        ASSERT_EQ(playoff->get_entry_count(), 2);
        EXPECT_EQ(league_of(playoff->get_entry(0)->team), nor_ids::first_division);
        EXPECT_EQ(league_of(playoff->get_entry(1)->team), nor_ids::top_division);
        expect_winner(nor_ids::top_division);
        expect_winner(nor_ids::cup);

        ASSERT_TRUE(driver.continue_days(days_until(day(1, 6, 2004)))) << driver.get_failure();
        EXPECT_EQ(running(nor_ids::top_division)->get_season_year(), 2004);
        EXPECT_EQ(teams_of(nor_ids::top_division).size(), 14u);
        EXPECT_EQ(teams_of(nor_ids::first_division).size(), 16u);
        // With the regions not played the first division's refill takes their best-known
        // clubs; played, each region is back to 14.
        for (const int32_t id : nor_ids::second_divisions) {
            if (depth >= 2) {
                EXPECT_EQ(teams_of(id).size(), 14u) << id;
            }
        }
        expect_cup_list(2004);

        ASSERT_TRUE(driver.continue_days(days_until(day(1, 2, 2005)))) << driver.get_failure();
        EXPECT_EQ(running(nor_ids::top_division)->get_season_year(), 2005);
        EXPECT_GE(watch.get_checked(), 2);
        for (const std::string &failure : watch.get_failures())
            ADD_FAILURE() << failure;
        EXPECT_EQ(report.get_failure(), "");
        // Each season is played within its calendar year and named by it, though the
        // calendar carries the last day of 2003's into January 2004.
        std::set<std::string> written;
        for (const std::string &file : report.get_written()) {
            const std::string name = std::filesystem::path(file).filename().string();
            if (name.rfind("NOR_", 0) == 0)
                written.insert(name);
            EXPECT_TRUE(std::filesystem::exists(file)) << file;
        }
        EXPECT_EQ(written, (std::set<std::string>{"NOR_2003.txt", "NOR_2004.txt"}));
    }
};

} // namespace

// At the usual depth the top two divisions, their play-off and the cup run; the regions
// hold their clubs for the cup and the relegated.
TEST_F(NorwaySeason, TopTwoDivisionsPlayTwoCalendarYears)
{
    play_two_years(1);
}

// At the depth of the second level its four regions play too.
TEST_F(NorwaySeason, RegionsPlayTwoCalendarYears)
{
    play_two_years(2);
}
