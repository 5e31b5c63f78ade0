/*
 * Runs Denmark alone across two season rolls and checks division sizes, winners, the cup's entry
 * list and the written reports. expect_cup_list walks the cup's first stage once and tests three
 * things together: membership of the three divisions, no club twice, and the east to west order.
 * Dates drive the test: the first season's winners are read the day before the roll, division
 * sizes and cup lists on 1 September, when the new season stands. The watch and the report collect
 * over the whole run and are judged last.
 */
#include "calendar_dates.h"
#include "tools/headless/division_places.h"
#include "tools/headless/headless_game.h"
#include "tools/headless/season_report.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_records.h"
#include "competitions/cup_stage.h"
#include "competitions/league_stage.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "rules/dan_leagues.h"
#include "season_support.h"
#include "tiny_world.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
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

// The cup lists the 44 league clubs and no other, east first, the ground without a city
// last.
void expect_cup_list(uint16_t season)
{
    ACTUAL_COMP *cup = running(dan_ids::cup);
    ASSERT_NE(cup, nullptr);
    EXPECT_EQ(cup->get_season_year(), season);
    auto *stage = cup->get_stage_list_count() > 0 ? dynamic_cast<CUP_STAGE *>(cup->get_stage(0)) : nullptr;
    ASSERT_NE(stage, nullptr) << season;
    // 12 + 16 + 16, the sizes of the three divisions.
    ASSERT_EQ(stage->get_entry_count(), 44) << season;
    std::set<TEAM *> distinct;
    // Starts very high, so the first club with a city has nothing to fail against.
    float last_x = 1e9f;
    bool city_less_seen = false;
    for (int32_t i = 0; i < 44; ++i) {
        TEAM *team = stage->get_entry(i)->team;
        distinct.insert(team);
        const int32_t league = league_of(team);
        EXPECT_TRUE(league == dan_ids::top_division || league == dan_ids::first_division ||
                    league == dan_ids::second_division)
            << season << " " << i;
        // No stadium and a stadium without a city are treated alike.
        const CITY *city = team->get_stadium() ? team->get_stadium()->get_city() : nullptr;
        if (!city) {
            city_less_seen = true;
            continue;
        }
        // Once a club without a city has come up, no club with one may follow.
        EXPECT_FALSE(city_less_seen) << season << " " << i;
        // Equal positions pass, as two clubs can share a city. With x of 12, 10, 10 the list
        // holds; 10 then 12 fails on the second club.
        EXPECT_LE(city->location_x, last_x) << season << " " << i;
        last_x = city->location_x;
    }
    // With all 44 entries from the three divisions and 44 clubs in those, no repeat means no club
    // is left out.
    EXPECT_EQ(distinct.size(), 44u);
}

class DenmarkSeason : public SEASON_FIXTURE
{
};

} // namespace

// Denmark alone through the seasons 2002-03 and 2003-04: the three divisions, the top one
// meeting three times, the winter break, the cup of 44 whose two-legged final ends before
// the roll, and each roll checked against the divisions' places.
TEST_F(DenmarkSeason, ThreeDivisionsAndTheCupPlayTwoSeasons)
{
    ASSERT_TRUE(world.written);
    HEADLESS_GAME driver(world.program.string(), HEADLESS_GAME::default_start_ticks,
                         STAND_IN_MATCH_DAY::reputation_wins);
    const std::string folder = (world.root / "reports").string();
    SEASON_REPORT report(folder);
    DIVISION_WATCH watch;
    driver.set_season_report(&report);
    driver.set_division_watch(&watch);
    ASSERT_TRUE(start_alone(driver, dan_ids::nation, "DEN", 2)) << driver.get_failure();
    // At this depth all three divisions are played, so none may be a switched-off level.
    for (const int32_t id : {dan_ids::top_division, dan_ids::first_division, dan_ids::second_division, dan_ids::cup})
        EXPECT_TRUE(running(id)->is_active(true)) << id;

    ASSERT_TRUE(driver.continue_days(days_until(day(1, 9, 2002)))) << driver.get_failure();
    EXPECT_EQ(running(dan_ids::top_division)->get_season_year(), 2002);
    EXPECT_EQ(table_of(dan_ids::top_division)->get_team_count(), 12);
    EXPECT_EQ(table_of(dan_ids::first_division)->get_team_count(), 16);
    EXPECT_EQ(table_of(dan_ids::second_division)->get_team_count(), 16);
    expect_cup_list(2002);

    // The cup's final legs from 31 May are played before the roll of 20 June.
    ASSERT_TRUE(driver.continue_days(days_until(day(19, 6, 2003)))) << driver.get_failure();
    expect_winner(dan_ids::top_division);
    expect_winner(dan_ids::cup);

    ASSERT_TRUE(driver.continue_days(days_until(day(1, 9, 2003)))) << driver.get_failure();
    EXPECT_EQ(running(dan_ids::top_division)->get_season_year(), 2003);
    EXPECT_EQ(teams_of(dan_ids::top_division).size(), 12u);
    EXPECT_EQ(teams_of(dan_ids::first_division).size(), 16u);
    EXPECT_EQ(teams_of(dan_ids::second_division).size(), 16u);
    expect_cup_list(2003);

    ASSERT_TRUE(driver.continue_days(days_until(day(1, 7, 2004)))) << driver.get_failure();
    EXPECT_EQ(running(dan_ids::top_division)->get_season_year(), 2004);
    // The count goes with the list below: without two checked rolls, an empty list would prove
    // nothing.
    EXPECT_EQ(watch.get_checked(), 2);
    for (const std::string &failure : watch.get_failures())
        ADD_FAILURE() << failure;
    EXPECT_EQ(report.get_failure(), "");
    // A season's report is named by its first year and the last two digits of the next.
    for (const std::string name : {"DEN_2002-03.txt", "DEN_2003-04.txt"})
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(folder) / name)) << name;
}
