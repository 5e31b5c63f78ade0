/*
 * Plays Austria headless through two seasons, with the second division active or not, and checks
 * its league, cups, roll and reports at fixed dates. Both tests go through play_two_seasons, which
 * starts the game and advances it date by date, so each group of checks reads the state left by
 * the advance before it. The free helpers look a competition up afresh by id, which lets them be
 * called again after a roll.
 */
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
#include "rules/aut_leagues.h"
#include "season_support.h"
#include "tiny_world.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

// The cup's entrants of the season: 60 different clubs, the last four the top division's
// best four of last season, the champion last.
void expect_cup_entrants(uint16_t season)
{
    ACTUAL_COMP *cup = running(aut_ids::cup);
    // A failed ASSERT returns from this helper alone: the caller carries on, though the test is
    // already marked failed. It also needs the function to return void.
    ASSERT_NE(cup, nullptr);
    EXPECT_EQ(cup->get_season_year(), season);
    // With no stages yet, or a first stage that is no cup, this is null and the next ASSERT stops
    // before it is dereferenced.
    auto *stage = cup->get_stage_list_count() > 0 ? dynamic_cast<CUP_STAGE *>(cup->get_stage(0)) : nullptr;
    ASSERT_NE(stage, nullptr) << season;
    ASSERT_EQ(stage->get_entry_count(), 60) << season;
    std::set<TEAM *> distinct;
    for (int32_t i = 0; i < 60; ++i)
        distinct.insert(stage->get_entry(i)->team);
    // An empty entry would count as one more member: 59 clubs and a null would also make 60.
    distinct.erase(nullptr);
    EXPECT_EQ(distinct.size(), 60u) << season;
    for (int32_t place = 1; place <= 4; ++place) {
        // Counts back from the end: place 1 reads entry 59, place 4 entry 56.
        const TEAM *team = stage->get_entry(60 - place)->team;
        ASSERT_NE(team, nullptr) << season << " " << place;
        EXPECT_EQ(id_of(team->get_last_division()), aut_ids::top_division) << season << " " << place;
        EXPECT_EQ(team->get_last_position(), place) << season << " " << place;
    }
}

// A played competition recorded a winner for the season just ended.
void expect_winner(int32_t id)
{
    ACTUAL_COMP *comp = running(id);
    ASSERT_NE(comp, nullptr) << id;
    const COMP_HISTORY *history = comp->get_history();
    ASSERT_NE(history, nullptr) << id;
    EXPECT_NE(history->teams[COMP_HISTORY::winner], nullptr) << id;
}

class AustriaSeason : public SEASON_FIXTURE
{
protected:
    // Austria alone, played to the second roll with goals drawn by reputation: every roll
    // checked against the divisions' places, a season report written at each.
    void play_two_seasons(int32_t depth)
    {
        ASSERT_TRUE(world.written);
        HEADLESS_GAME driver(world.program.string(), HEADLESS_GAME::default_start_ticks,
                             STAND_IN_MATCH_DAY::reputation_wins);
        const std::string folder = (world.root / "reports").string();
        // The driver gets the addresses of both, so they must stay in scope through every advance
        // below; their results are read after the last one.
        SEASON_REPORT report(folder);
        DIVISION_WATCH watch;
        driver.set_season_report(&report);
        driver.set_division_watch(&watch);
        ASSERT_TRUE(start_alone(driver, aut_ids::nation, "AUT", depth)) << driver.get_failure();
        ACTUAL_COMP *second = running(aut_ids::second_division);
        ASSERT_NE(second, nullptr);
        // The second division is expected to exist at either depth; at depth 0 it is merely
        // inactive, so its table and winner are checked only from depth 1.
        EXPECT_EQ(second->is_active(true), depth >= 1);
        ASSERT_NE(table_of(aut_ids::top_division), nullptr);
        EXPECT_EQ(table_of(aut_ids::top_division)->get_team_count(), 10);
        if (depth >= 1) {
            ASSERT_NE(table_of(aut_ids::second_division), nullptr);
            EXPECT_EQ(table_of(aut_ids::second_division)->get_team_count(), 10);
        }
        // The super cup opens the season between last season's champion and cup winner.
        ASSERT_TRUE(driver.continue_days(days_until(day(1, 9, 2002)))) << driver.get_failure();
        ACTUAL_COMP *super_cup = running(aut_ids::super_cup);
        ASSERT_NE(super_cup, nullptr);
        ASSERT_EQ(super_cup->get_stage_list_count(), 1);
        EXPECT_EQ(super_cup->is_complete_flag(), 1);
        expect_cup_entrants(2002);

        // Just before the roll every league and the cup have finished with a winner.
        ASSERT_TRUE(driver.continue_days(days_until(day(18, 6, 2003)))) << driver.get_failure();
        for (const int32_t id : {aut_ids::top_division, aut_ids::cup})
            expect_winner(id);
        if (depth >= 1) {
            expect_winner(aut_ids::second_division);
            const COMP_HISTORY *history = second->get_history();
            ASSERT_NE(history, nullptr);
            ASSERT_NE(table_of(aut_ids::second_division), nullptr);
            // The recorded winner must be the club in the first row of the table.
            EXPECT_EQ(history->teams[COMP_HISTORY::winner], table_of(aut_ids::second_division)->get_row(0)->team);
        }

        ASSERT_TRUE(driver.continue_days(days_until(day(1, 9, 2003)))) << driver.get_failure();
        // The pointer taken in the first season is read again, so the roll has to move the same
        // object on to 2003.
        EXPECT_EQ(super_cup->get_season_year(), 2003);
        EXPECT_EQ(super_cup->is_complete_flag(), 1);
        expect_cup_entrants(2003);
        ASSERT_TRUE(driver.continue_days(days_until(day(1, 7, 2004)))) << driver.get_failure();
        // The league already standing at 2004 shows the second roll is past, hence two checked
        // rolls and two reports.
        EXPECT_EQ(running(aut_ids::top_division)->get_season_year(), 2004);

        EXPECT_EQ(watch.get_checked(), 2);
        for (const std::string &failure : watch.get_failures())
            ADD_FAILURE() << failure;
        EXPECT_EQ(report.get_failure(), "");
        std::set<std::string> written;
        for (const std::string &file : report.get_written())
            written.insert(std::filesystem::path(file).filename().string());
        // Only these two names are looked for, both listed and on disk, so further reports would
        // not fail the test.
        for (const char *name : {"AUT_2002-03.txt", "AUT_2003-04.txt"}) {
            EXPECT_EQ(written.count(name), 1u) << name;
            EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(folder) / name)) << name;
        }
    }
};

} // namespace

TEST_F(AustriaSeason, BothDivisionsPlayTwoSeasonsAndRollAsTheirTablesSay)
{
    play_two_seasons(1);
}

TEST_F(AustriaSeason, TheTopDivisionAloneAndTheCupsPlayTwoSeasons)
{
    play_two_seasons(0);
}
