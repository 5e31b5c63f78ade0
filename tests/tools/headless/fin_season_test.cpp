#include "calendar_dates.h"
#include "tools/headless/division_places.h"
#include "tools/headless/headless_game.h"
#include "tools/headless/season_report.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_records.h"
#include "competitions/cup_stage.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "rules/fin_leagues.h"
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

// The cup lists the first division's 14, the top division's 14 and 100 of the division
// below.
void expect_cup_list(uint16_t season)
{
    ACTUAL_COMP *cup = running(fin_ids::cup);
    ASSERT_NE(cup, nullptr);
    EXPECT_EQ(cup->get_season_year(), season);
    auto *stage = cup->get_stage_list_count() > 0 ? dynamic_cast<CUP_STAGE *>(cup->get_stage(0)) : nullptr;
    ASSERT_NE(stage, nullptr) << season;
    ASSERT_EQ(stage->get_entry_count(), 128) << season;
    for (int32_t i = 0; i < 128; ++i)
        EXPECT_EQ(league_of(stage->get_entry(i)->team),
                  i < 14 ? fin_ids::first_division : i < 28 ? fin_ids::top_division : fin_ids::lower_pool)
            << season << " " << i;
}

class FinlandSeason : public SEASON_FIXTURE
{
};

} // namespace

// Finland alone at its usual depth through the seasons 2003 and 2004: the two divisions,
// the top-flight play-off built by the later of them, the first division's own play-off
// against the unplayed second level's clubs, the cup of 128, and each roll checked against
// the divisions' places.
TEST_F(FinlandSeason, TwoDivisionsAndTheirPlayOffsPlayTwoSeasons)
{
    ASSERT_TRUE(world.written);
    HEADLESS_GAME driver(world.program.string(), HEADLESS_GAME::default_start_ticks,
                         STAND_IN_MATCH_DAY::reputation_wins);
    const std::string folder = (world.root / "reports").string();
    SEASON_REPORT report(folder);
    DIVISION_WATCH watch;
    driver.set_season_report(&report);
    driver.set_division_watch(&watch);
    // Made within the pre-season of 2003, which starts on 16 December 2002.
    const QV_SHORT_DATE start = day(20, 11, 2002);
    ASSERT_TRUE(start_alone(driver, fin_ids::nation, "FIN", 1, &start)) << driver.get_failure();
    EXPECT_FALSE(running(fin_ids::second_level)->is_active(true));
    for (const int32_t id : {fin_ids::top_division, fin_ids::first_division, fin_ids::cup})
        EXPECT_TRUE(running(id)->is_active(true)) << id;

    ASSERT_TRUE(driver.continue_days(days_until(day(20, 5, 2003)))) << driver.get_failure();
    EXPECT_EQ(running(fin_ids::top_division)->get_season_year(), 2003);
    EXPECT_EQ(table_of(fin_ids::top_division)->get_team_count(), 14);
    EXPECT_EQ(table_of(fin_ids::first_division)->get_team_count(), 14);
    expect_cup_list(2003);

    // Both play-offs are there once both leagues have ended.
    ASSERT_TRUE(driver.continue_days(days_until(day(20, 11, 2003)))) << driver.get_failure();
    ACTUAL_COMP *top = running(fin_ids::top_division);
    ACTUAL_COMP *first = running(fin_ids::first_division);
    ASSERT_EQ(top->get_stage_list_count(), 2);
    auto *playoff = dynamic_cast<CUP_STAGE *>(top->get_stage(1));
    ASSERT_NE(playoff, nullptr);
    ASSERT_EQ(playoff->get_entry_count(), 2);
    EXPECT_EQ(league_of(playoff->get_entry(0)->team), fin_ids::first_division);
    EXPECT_EQ(league_of(playoff->get_entry(1)->team), fin_ids::top_division);
    ASSERT_EQ(first->get_stage_list_count(), 3);
    auto *own = dynamic_cast<CUP_STAGE *>(first->get_stage(1));
    ASSERT_NE(own, nullptr);
    EXPECT_FALSE(own->is_virtual());
    EXPECT_EQ(own->get_entry_count(), 4);
    expect_winner(fin_ids::top_division);
    expect_winner(fin_ids::cup);

    ASSERT_TRUE(driver.continue_days(days_until(day(20, 5, 2004)))) << driver.get_failure();
    EXPECT_EQ(running(fin_ids::top_division)->get_season_year(), 2004);
    EXPECT_EQ(teams_of(fin_ids::top_division).size(), 14u);
    EXPECT_EQ(teams_of(fin_ids::first_division).size(), 14u);
    expect_cup_list(2004);

    ASSERT_TRUE(driver.continue_days(days_until(day(1, 2, 2005)))) << driver.get_failure();
    EXPECT_EQ(running(fin_ids::top_division)->get_season_year(), 2005);
    // The roll into 2003 falls in the new game's first weeks; those into 2004 and 2005
    // follow the seasons played.
    EXPECT_EQ(watch.get_checked(), 3);
    for (const std::string &failure : watch.get_failures())
        ADD_FAILURE() << failure;
    EXPECT_EQ(report.get_failure(), "");
    for (const std::string name : {"FIN_2003.txt", "FIN_2004.txt"})
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(folder) / name)) << name;
}
