/*
 * Plays Croatia by itself in a generated world across two season rolls and checks the competitions
 * on the way. One test moves a single HEADLESS_GAME forward in date steps, and after each step
 * looks competitions up again by id. The season report and the division watch are attached before
 * the game starts, gather their findings while the days are played, and are read at the very end.
 * The steps build on one another, so a date moved in one changes what the next one finds.
 */
#include "calendar_dates.h"
#include "tools/headless/division_places.h"
#include "tools/headless/headless_game.h"
#include "tools/headless/season_report.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_records.h"
#include "competitions/cup_stage.h"
#include "competitions/league_stage.h"
#include "rules/cro_leagues.h"
#include "season_support.h"
#include "tiny_world.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// An ASSERT here leaves just this helper: the test is marked failed, yet the caller goes on to its
// next check.
void expect_winner(int32_t id)
{
    ACTUAL_COMP *comp = running(id);
    ASSERT_NE(comp, nullptr) << id;
    const COMP_HISTORY *history = comp->get_history();
    ASSERT_NE(history, nullptr) << id;
    EXPECT_NE(history->teams[COMP_HISTORY::winner], nullptr) << id;
}

// The first division and each regional division hold their twelve.
void expect_tables(uint16_t season)
{
    for (const int32_t id : {cro_ids::first_division, cro_ids::second_divisions[0], cro_ids::second_divisions[1]}) {
        ASSERT_NE(table_of(id), nullptr) << season << " " << id;
        // Table and membership are counted apart, as a club could sit in the division without a
        // row in its table.
        EXPECT_EQ(table_of(id)->get_team_count(), 12) << season << " " << id;
        EXPECT_EQ(teams_of(id).size(), 12u) << season << " " << id;
    }
}

class CroatiaSeason : public SEASON_FIXTURE
{
};

} // namespace

// Croatia alone, at the depth that plays its regions, to its second roll: each split
// league's groups after 22 rounds, the play-off of the regional champions and the first
// division's eleventh once all three have ended, the cup and the super cup, and every
// roll checked against the divisions' places.
TEST_F(CroatiaSeason, SplitLeaguesPlayOffAndCupsPlayTwoSeasons)
{
    ASSERT_TRUE(world.written);
    HEADLESS_GAME driver(world.program.string(), HEADLESS_GAME::default_start_ticks,
                         STAND_IN_MATCH_DAY::reputation_wins);
    const std::string folder = (world.root / "reports").string();
    SEASON_REPORT report(folder);
    DIVISION_WATCH watch;
    // The driver gets addresses, so both objects have to stay alive until the last day is played.
    driver.set_season_report(&report);
    driver.set_division_watch(&watch);
    ASSERT_TRUE(start_alone(driver, cro_ids::nation, "CRO", 1)) << driver.get_failure();
    ASSERT_NE(running(cro_ids::third_level), nullptr);
    EXPECT_FALSE(running(cro_ids::third_level)->is_active(true));
    EXPECT_TRUE(running(cro_ids::second_level)->is_active(true));
    expect_tables(2002);

    // In April each league plays its two groups of six.
    ASSERT_TRUE(driver.continue_days(days_until(day(15, 4, 2003)))) << driver.get_failure();
    for (const int32_t id : {cro_ids::first_division, cro_ids::second_divisions[0], cro_ids::second_divisions[1]}) {
        ASSERT_GE(running(id)->get_stage_list_count(), 3) << id;
        for (int8_t group = 1; group <= 2; ++group) {
            // An int8_t streams as a character, hence the int() in the messages.
            ASSERT_NE(table_of(id, group), nullptr) << id << " " << int(group);
            EXPECT_EQ(table_of(id, group)->get_team_count(), 6) << id << " " << int(group);
        }
    }

    ASSERT_TRUE(driver.continue_days(days_until(day(4, 7, 2003)))) << driver.get_failure();
    ACTUAL_COMP *first = running(cro_ids::first_division);
    ASSERT_EQ(first->get_stage_list_count(), 4);
    auto *playoff = dynamic_cast<CUP_STAGE *>(first->get_stage(cro_ids::playoff_stage));
    ASSERT_NE(playoff, nullptr);
    ASSERT_EQ(playoff->get_entry_count(), 3);
    // Entries keep a fixed order: the two regional champions at 0 and 1, the first division's club
    // at 2. The test compares divisions, not clubs, so it doesn't matter which club won.
    EXPECT_EQ(league_of(playoff->get_entry(0)->team), cro_ids::second_divisions[0]);
    EXPECT_EQ(league_of(playoff->get_entry(1)->team), cro_ids::second_divisions[1]);
    EXPECT_EQ(league_of(playoff->get_entry(2)->team), cro_ids::first_division);
    expect_winner(cro_ids::first_division);
    expect_winner(cro_ids::cup);

    ASSERT_TRUE(driver.continue_days(days_until(day(15, 9, 2003)))) << driver.get_failure();
    expect_tables(2003);

    ASSERT_TRUE(driver.continue_days(days_until(day(21, 7, 2004)))) << driver.get_failure();
    EXPECT_EQ(running(cro_ids::first_division)->get_season_year(), 2004);
    // Without this count an empty failure list would also pass when no roll had been checked at
    // all.
    EXPECT_EQ(watch.get_checked(), 2);
    for (const std::string &failure : watch.get_failures())
        ADD_FAILURE() << failure;
    EXPECT_EQ(report.get_failure(), "");
    for (const std::string name : {"CRO_2002-03.txt", "CRO_2003-04.txt"})
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(folder) / name)) << name;
}
