#include "calendar_dates.h"
#include "tools/headless/division_places.h"
#include "tools/headless/headless_game.h"
#include "tools/headless/season_report.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_records.h"
#include "competitions/cup_stage.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "database/clubs/team.h"
#include "rules/swi_leagues.h"
#include "season_support.h"
#include "tiny_world.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

// A played competition recorded a winner for the season just ended.
void expect_winner(int32_t id)
{
    ACTUAL_COMP *comp = running(id);
    ASSERT_NE(comp, nullptr) << id;
    const COMP_HISTORY *history = comp->get_history();
    ASSERT_NE(history, nullptr) << id;
    EXPECT_NE(history->teams[COMP_HISTORY::winner], nullptr) << id;
}

// The cup's 52 different entrants: the level below, the second division, then the top
// division, as many of each as the season holds.
void expect_cup_entrants(uint16_t season, int32_t from_below, int32_t second, int32_t top)
{
    ACTUAL_COMP *cup = running(swi_ids::cup);
    ASSERT_NE(cup, nullptr);
    EXPECT_EQ(cup->get_season_year(), season);
    auto *stage = cup->get_stage_list_count() > 0 ? dynamic_cast<CUP_STAGE *>(cup->get_stage(0)) : nullptr;
    ASSERT_NE(stage, nullptr) << season;
    ASSERT_EQ(stage->get_entry_count(), 52) << season;
    std::set<TEAM *> distinct;
    for (int32_t i = 0; i < 52; ++i) {
        TEAM *team = stage->get_entry(i)->team;
        ASSERT_NE(team, nullptr) << season << " " << i;
        distinct.insert(team);
        const int32_t expected = i < from_below            ? swi_ids::regional_pool
                                 : i < from_below + second ? swi_ids::second_division
                                                           : swi_ids::top_division;
        EXPECT_EQ(league_of(team), expected) << season << " " << i;
    }
    EXPECT_EQ(distinct.size(), 52u) << season;
    EXPECT_EQ(from_below + second + top, 52) << season;
}

std::vector<TEAM *> rows_of(const LEAGUE_STAGE *table, int32_t first, int32_t last)
{
    std::vector<TEAM *> teams;
    for (int32_t i = first; table && i <= last && i < table->get_team_count(); ++i)
        teams.push_back(table->get_row(i)->team);
    return teams;
}

class SwitzerlandSeason : public SEASON_FIXTURE
{
};

} // namespace

// Switzerland alone, played to the second roll with goals drawn by reputation: the season
// 2002's qualifying leagues and rounds, then a season of one league each, every roll
// checked against the divisions' places and a season report written at each.
TEST_F(SwitzerlandSeason, TheQualifyingSeasonAndAnOrdinaryOnePlayToTheirRolls)
{
    ASSERT_TRUE(world.written);
    HEADLESS_GAME driver(world.program.string(), HEADLESS_GAME::default_start_ticks,
                         STAND_IN_MATCH_DAY::reputation_wins);
    const std::string folder = (world.root / "reports").string();
    SEASON_REPORT report(folder);
    DIVISION_WATCH watch;
    driver.set_season_report(&report);
    driver.set_division_watch(&watch);
    ASSERT_TRUE(start_alone(driver, swi_ids::nation, "SUI", 1)) << driver.get_failure();
    ACTUAL_COMP *top = running(swi_ids::top_division);
    ACTUAL_COMP *second = running(swi_ids::second_division);
    ASSERT_NE(top, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(top->get_stage_count(), 3);
    EXPECT_EQ(second->get_stage_count(), 2);
    for (const int32_t id : {swi_ids::top_division, swi_ids::second_division}) {
        ASSERT_NE(table_of(id), nullptr) << id;
        EXPECT_EQ(table_of(id)->get_team_count(), 12) << id;
    }

    // Once both qualifying leagues have ended in December, the rounds stand: the top eight
    // on half their points, the last four beside the second division's first four, and
    // the second division's last eight.
    ASSERT_TRUE(driver.continue_days(days_until(day(1, 1, 2003)))) << driver.get_failure();
    expect_cup_entrants(2002, 28, 12, 12);
    ASSERT_EQ(top->get_stage_list_count(), 3);
    ASSERT_EQ(second->get_stage_list_count(), 2);
    const LEAGUE_STAGE *top_table = table_of(swi_ids::top_division);
    const LEAGUE_STAGE *second_table = table_of(swi_ids::second_division);
    LEAGUE_STAGE *championship = table_of(swi_ids::top_division, 1);
    LEAGUE_STAGE *promotion = table_of(swi_ids::top_division, 2);
    LEAGUE_STAGE *relegation = table_of(swi_ids::second_division, 1);
    ASSERT_NE(championship, nullptr);
    ASSERT_NE(promotion, nullptr);
    ASSERT_NE(relegation, nullptr);
    ASSERT_EQ(championship->get_team_count(), 8);
    for (int32_t i = 0; i < 8; ++i) {
        const LEAGUE_TEAM *row = championship->find_table_row(top_table->get_row(i)->team);
        ASSERT_NE(row, nullptr) << i;
        EXPECT_EQ(row->overall.points, top_table->get_row(i)->overall.points / 2) << i;
    }
    std::vector<TEAM *> mixed = rows_of(top_table, 8, 11);
    for (TEAM *team : rows_of(second_table, 0, 3))
        mixed.push_back(team);
    std::vector<TEAM *> in_round = rows_of(promotion, 0, 7);
    EXPECT_EQ(std::set<TEAM *>(in_round.begin(), in_round.end()), std::set<TEAM *>(mixed.begin(), mixed.end()));
    std::vector<TEAM *> bottom_eight = rows_of(second_table, 4, 11);
    std::vector<TEAM *> in_relegation = rows_of(relegation, 0, 7);
    EXPECT_EQ(std::set<TEAM *>(in_relegation.begin(), in_relegation.end()),
              std::set<TEAM *>(bottom_eight.begin(), bottom_eight.end()));

    // Just before the roll the championship round and the cup have ended with their
    // winners; the top division of 2003 will be the championship round's eight and the
    // promotion and relegation round's top two.
    ASSERT_TRUE(driver.continue_days(days_until(day(18, 6, 2003)))) << driver.get_failure();
    for (const int32_t id : {swi_ids::top_division, swi_ids::cup})
        expect_winner(id);
    std::vector<TEAM *> next_top = rows_of(championship, 0, 7);
    for (TEAM *team : rows_of(promotion, 0, 1))
        next_top.push_back(team);

    // The season of 2003: one league of 10 and one of 16, the cup 26 from below.
    ASSERT_TRUE(driver.continue_days(days_until(day(1, 9, 2003)))) << driver.get_failure();
    EXPECT_EQ(top->get_stage_count(), 1);
    EXPECT_EQ(second->get_stage_count(), 1);
    ASSERT_NE(table_of(swi_ids::top_division), nullptr);
    ASSERT_NE(table_of(swi_ids::second_division), nullptr);
    EXPECT_EQ(table_of(swi_ids::top_division)->get_team_count(), 10);
    EXPECT_EQ(table_of(swi_ids::second_division)->get_team_count(), 16);
    const std::vector<TEAM *> now_top = teams_of(swi_ids::top_division);
    EXPECT_EQ(std::set<TEAM *>(now_top.begin(), now_top.end()), std::set<TEAM *>(next_top.begin(), next_top.end()));
    expect_cup_entrants(2003, 26, 16, 10);

    ASSERT_TRUE(driver.continue_days(days_until(day(18, 6, 2004)))) << driver.get_failure();
    for (const int32_t id : {swi_ids::top_division, swi_ids::second_division, swi_ids::cup})
        expect_winner(id);
    ASSERT_TRUE(driver.continue_days(days_until(day(1, 7, 2004)))) << driver.get_failure();
    EXPECT_EQ(top->get_season_year(), 2004);
    EXPECT_EQ(watch.get_checked(), 2);
    for (const std::string &failure : watch.get_failures())
        ADD_FAILURE() << failure;
    EXPECT_EQ(report.get_failure(), "");
    std::set<std::string> written;
    for (const std::string &file : report.get_written())
        written.insert(std::filesystem::path(file).filename().string());
    for (const char *name : {"SUI_2002-03.txt", "SUI_2003-04.txt"}) {
        EXPECT_EQ(written.count(name), 1u) << name;
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(folder) / name)) << name;
    }
}
