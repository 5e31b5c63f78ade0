/*
 * Plays a generated world with Sweden alone from December 2002 to February 2005 and checks its
 * leagues, play-offs and cup on the way. One fixture method holds the whole run, and the two tests
 * differ only in the depth they pass to it. The same driver is carried forward through four dates
 * in rising order, so each group of checks rests on the days played before it. The helpers look
 * competitions up by id in the running game and need it started first. The division watch and the
 * season report collect results during play and are read at the end.
 */
#include "calendar_dates.h"
#include "tools/headless/division_places.h"
#include "tools/headless/headless_game.h"
#include "tools/headless/season_report.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_records.h"
#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/league_stage.h"
#include "rules/swe_leagues.h"
#include "season_support.h"
#include "tiny_world.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// A failed ASSERT leaves only this helper: the test is marked failed, but the caller goes on to
// its next check.
void expect_winner(int32_t id)
{
    ACTUAL_COMP *comp = running(id);
    ASSERT_NE(comp, nullptr) << id;
    const COMP_HISTORY *history = comp->get_history();
    ASSERT_NE(history, nullptr) << id;
    EXPECT_NE(history->teams[COMP_HISTORY::winner], nullptr) << id;
}

// The cup draws 68 clubs of the second level's regions, then the top division's 14 and the
// first division's 16.
void expect_cup_list(uint16_t season)
{
    ACTUAL_COMP *cup = running(swe_ids::cup);
    ASSERT_NE(cup, nullptr);
    EXPECT_EQ(cup->get_season_year(), season);
    auto *stage = cup->get_stage_list_count() > 0 ? dynamic_cast<CUP_STAGE *>(cup->get_stage(0)) : nullptr;
    ASSERT_NE(stage, nullptr) << season;
    ASSERT_EQ(stage->get_entry_count(), 98) << season;
    // Order matters as well as number: entries 68 to 81 must be the top division's 14 and 82 to 97
    // the first division's 16. The 68 before them are covered only by the total of 98.
    for (int32_t i = 68; i < 98; ++i)
        EXPECT_EQ(league_of(stage->get_entry(i)->team), i < 82 ? swe_ids::top_division : swe_ids::first_division)
            << season << " " << i;
    // The quarter-finals are drawn the day after the third round, before the fourth is
    // played; the final on the Saturday nearest 11 November.
    const CUP_SETTINGS *settings = stage->get_cup_settings();
    ASSERT_NE(settings, nullptr);
    ASSERT_EQ(settings->get_rounds().get_count(), 7);
    // Rounds are indexed from zero, so of the seven the third is 2, the quarter-finals 4 and the
    // final 6.
    const CUP_ROUND *third = settings->get_round(2);
    const CUP_ROUND *fourth = settings->get_round(3);
    const CUP_ROUND *quarter = settings->get_round(4);
    const CUP_ROUND *final = settings->get_round(6);
    EXPECT_EQ(QV_SHORT_DATE(quarter->draw_date).get_value(), QV_SHORT_DATE(third->match_date).add_days(1).get_value());
    EXPECT_LT(quarter->draw_date.get_value(), fourth->match_date.get_value());
    // This constructor counts months from zero, making 10 November, while day() counts them from
    // one. In 2003 the 11th is a Tuesday, so the final falls on Saturday the 8th.
    EXPECT_EQ(QV_SHORT_DATE(final->match_date).get_value(), QV_SHORT_DATE(11, 10, season, 7).get_value());
    EXPECT_EQ(std::vector<int>({final->winner_prize, final->loser_prize}), (std::vector<int>{450000, 150000}));
}

class SwedenSeason : public SEASON_FIXTURE
{
protected:
    // Sweden alone at the depth through the calendar years 2003 and 2004, each roll
    // checked against the divisions' places.
    void play_two_years(int32_t depth)
    {
        ASSERT_TRUE(world.written);
        HEADLESS_GAME driver(world.program.string(), HEADLESS_GAME::default_start_ticks,
                             STAND_IN_MATCH_DAY::reputation_wins);
        const std::string folder = (world.root / "reports").string();
        SEASON_REPORT report(folder);
        DIVISION_WATCH watch;
        // The driver is given the addresses of these two locals, so they have to last through
        // every continue_days call below.
        driver.set_season_report(&report);
        driver.set_division_watch(&watch);
        const QV_SHORT_DATE start = day(10, 12, 2002);
        ASSERT_TRUE(start_alone(driver, swe_ids::nation, "SWE", depth, &start)) << driver.get_failure();
        // Depth 1 leaves the second level inactive and depth 2 turns it on; the first division is
        // active at both and the third level at neither.
        EXPECT_EQ(running(swe_ids::second_level)->is_active(true), depth >= 2);
        EXPECT_FALSE(running(swe_ids::third_level)->is_active(true));
        EXPECT_TRUE(running(swe_ids::first_division)->is_active(true));

        ASSERT_TRUE(driver.continue_days(days_until(day(1, 5, 2003)))) << driver.get_failure();
        EXPECT_EQ(running(swe_ids::top_division)->get_season_year(), 2003);
        EXPECT_EQ(table_of(swe_ids::top_division)->get_team_count(), 14);
        EXPECT_EQ(table_of(swe_ids::first_division)->get_team_count(), 16);
        expect_cup_list(2003);

        // The play-offs are built once both leagues have ended.
        ASSERT_TRUE(driver.continue_days(days_until(day(20, 11, 2003)))) << driver.get_failure();
        ACTUAL_COMP *top = running(swe_ids::top_division);
        // The second stage joins the list only when the play-off is built, so the count is checked
        // before stage 1 is fetched.
        ASSERT_EQ(top->get_stage_list_count(), 2);
        auto *playoff = dynamic_cast<CUP_STAGE *>(top->get_stage(1));
        ASSERT_NE(playoff, nullptr);
        ASSERT_EQ(playoff->get_entry_count(), 2);
        // The top division's club comes first and its challenger second. Each still belongs to its
        // old division here, as the roll has not yet come.
        EXPECT_EQ(league_of(playoff->get_entry(0)->team), swe_ids::top_division);
        EXPECT_EQ(league_of(playoff->get_entry(1)->team), swe_ids::first_division);
        if (depth >= 2) {
            ACTUAL_COMP *second = running(swe_ids::second_level);
            ASSERT_EQ(second->get_stage_list_count(), 2);
            // Both of this competition's listed stages are cup stages, unlike the top division's,
            // where the play-off stands second.
            EXPECT_EQ(dynamic_cast<CUP_STAGE *>(second->get_stage(0))->get_entry_count(), 6);
            EXPECT_EQ(dynamic_cast<CUP_STAGE *>(second->get_stage(1))->get_entry_count(), 18);
        }
        // The Saturday nearest 11 November is never later than the 14th, so by the 20th the cup
        // final is past and its winner can be asked for.
        expect_winner(swe_ids::top_division);
        expect_winner(swe_ids::cup);

        ASSERT_TRUE(driver.continue_days(days_until(day(1, 5, 2004)))) << driver.get_failure();
        EXPECT_EQ(running(swe_ids::top_division)->get_season_year(), 2004);
        // The sizes must hold after the roll: clubs that move between the divisions have to be
        // exchanged in equal numbers.
        EXPECT_EQ(teams_of(swe_ids::top_division).size(), 14u);
        EXPECT_EQ(teams_of(swe_ids::first_division).size(), 16u);
        expect_cup_list(2004);

        ASSERT_TRUE(driver.continue_days(days_until(day(1, 2, 2005)))) << driver.get_failure();
        EXPECT_EQ(running(swe_ids::top_division)->get_season_year(), 2005);
        // The season year has gone from 2003 to 2004 to 2005, which makes two rolls for the watch
        // to have checked.
        EXPECT_EQ(watch.get_checked(), 2);
        for (const std::string &failure : watch.get_failures())
            ADD_FAILURE() << failure;
        EXPECT_EQ(report.get_failure(), "");
        // A season within one calendar year is named by that year alone, without the second year
        // that a season such as 2002-03 carries.
        for (const std::string name : {"SWE_2003.txt", "SWE_2004.txt"})
            EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(folder) / name)) << name;
    }
};

} // namespace

// At the usual depth the top two divisions, their play-off and the cup run.
TEST_F(SwedenSeason, TopTwoDivisionsPlayTwoCalendarYears)
{
    play_two_years(1);
}

// At the depth of the second level its six regions play too, with their two play-offs
// against the unplayed third level's best-known clubs.
TEST_F(SwedenSeason, RegionsPlayTwoCalendarYears)
{
    play_two_years(2);
}
