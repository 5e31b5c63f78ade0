/*
 * Plays Poland's and Greece's competitions headless through two seasons each and checks division
 * sizes, cup entrants, play-off sides, winners and written reports. Each run attaches a report and
 * a division watch to the driver, starts one nation alone, then moves from one fixed date to the
 * next and reads the game state through lookups by competition id. The stops are ordered in time:
 * winners and play-offs are read before a roll, new sizes and entrants after it. The checks on the
 * watch and the reports come last because they need both rolls behind them. The two Polish tests
 * share one routine and differ in depth, which decides whether the second division is played.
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
#include "rules/gre_cups.h"
#include "rules/gre_leagues.h"
#include "rules/pol_leagues.h"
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
    // A fatal assertion leaves this helper alone, so the calling test still goes on to its next
    // check.
    ASSERT_NE(comp, nullptr) << id;
    const COMP_HISTORY *history = comp->get_history();
    ASSERT_NE(history, nullptr) << id;
    EXPECT_NE(history->teams[COMP_HISTORY::winner], nullptr) << id;
}

// Gives null when the competition is not running, has no stage at this index yet, or has a stage
// there of another kind. Callers assert on the result before using it.
CUP_STAGE *cup_stage_of(int32_t id, int8_t index)
{
    ACTUAL_COMP *comp = running(id);
    return comp && comp->get_stage_list_count() > index ? dynamic_cast<CUP_STAGE *>(comp->get_stage(index))
                                                        : nullptr;
}

// The cup's entrants: the sides from below, the second division, then the top division;
// 48 while the second division holds 18. Not played, it keeps the two clubs more it took
// when the top division shrank, and the cup takes them all.
void expect_polish_cup_entrants(uint16_t season, int32_t from_below)
{
    CUP_STAGE *stage = cup_stage_of(pol_ids::cup, 0);
    ASSERT_NE(stage, nullptr) << season;
    EXPECT_EQ(running(pol_ids::cup)->get_season_year(), season);
    // Both sizes are read live, so this must run before the clubs move again. With both divisions
    // played the sum stays level as the top division shrinks: 14 + 18 + 16 in 2002 and 16 + 18 +
    // 14 in 2003, each 48.
    const auto count = static_cast<int32_t>(from_below + teams_of(pol_ids::second_division).size() +
                                            teams_of(pol_ids::top_division).size());
    if (running(pol_ids::second_division)->is_active(true)) {
        EXPECT_EQ(count, 48) << season;
    }
    // Fatal, because the loop below reads entries up to this count and a shorter stage would be
    // read past its end.
    ASSERT_EQ(stage->get_entry_count(), count) << season;
    // A club entered twice would pass every check in the loop; it shows only as a set smaller than
    // the count.
    std::set<TEAM *> distinct;
    const auto second_count = static_cast<int32_t>(teams_of(pol_ids::second_division).size());
    for (int32_t i = 0; i < count; ++i) {
        TEAM *team = stage->get_entry(i)->team;
        ASSERT_NE(team, nullptr) << season << " " << i;
        distinct.insert(team);
        // Entries lie in three bands by index. With 14 from below and 18 in the second division, 0
        // to 13 come from the regional pool, 14 to 31 from the second division and 32 to 47 from
        // the top one.
        const int32_t expected = i < from_below                  ? pol_ids::regional_pool
                                 : i < from_below + second_count ? pol_ids::second_division
                                                                 : pol_ids::top_division;
        EXPECT_EQ(league_of(team), expected) << season << " " << i;
    }
    EXPECT_EQ(static_cast<int32_t>(distinct.size()), count) << season;
}

// The report of each season and no failure of the division check at either roll.
void expect_checked_and_reported(const DIVISION_WATCH &watch, const SEASON_REPORT &report,
                                 const std::string &folder, const char *code)
{
    EXPECT_EQ(watch.get_checked(), 2);
    for (const std::string &failure : watch.get_failures())
        ADD_FAILURE() << failure;
    EXPECT_EQ(report.get_failure(), "");
    // Only file names are kept, so the form of the folder path does not matter. A set also folds
    // repeats together: a count of 1 means written at least once.
    std::set<std::string> written;
    for (const std::string &file : report.get_written())
        written.insert(std::filesystem::path(file).filename().string());
    // The code goes in front, giving for example POL_2002-03.txt. Each name must be both listed by
    // the report and present on disk.
    for (const std::string season : {"_2002-03.txt", "_2003-04.txt"}) {
        const std::string name = code + season;
        EXPECT_EQ(written.count(name), 1u) << name;
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(folder) / name)) << name;
    }
}

class PolandGreeceSeason : public SEASON_FIXTURE
{
protected:
    // Poland alone, played to the second roll with goals drawn by reputation: every roll
    // checked against the divisions' places, a season report written at each.
    void play_poland(int32_t depth)
    {
        ASSERT_TRUE(world.written);
        HEADLESS_GAME driver(world.program.string(), HEADLESS_GAME::default_start_ticks,
                             STAND_IN_MATCH_DAY::reputation_wins);
        const std::string folder = (world.root / "reports").string();
        SEASON_REPORT report(folder);
        DIVISION_WATCH watch;
        // Attached before the first day is played, so the first roll is seen as well; the final
        // check counts on two.
        driver.set_season_report(&report);
        driver.set_division_watch(&watch);
        ASSERT_TRUE(start_alone(driver, pol_ids::nation, "POL", depth)) << driver.get_failure();
        // These two pointers are kept across the rolls and read again at the end, while tables and
        // stages are looked up afresh at each stop.
        ACTUAL_COMP *top = running(pol_ids::top_division);
        ACTUAL_COMP *second = running(pol_ids::second_division);
        ASSERT_NE(top, nullptr);
        ASSERT_NE(second, nullptr);
        // The second division exists at either depth; only its being active depends on it.
        EXPECT_EQ(second->is_active(true), depth >= 1);
        ASSERT_NE(table_of(pol_ids::top_division), nullptr);
        EXPECT_EQ(table_of(pol_ids::top_division)->get_team_count(), 16);
        if (depth >= 1) {
            ASSERT_NE(table_of(pol_ids::second_division), nullptr);
            EXPECT_EQ(table_of(pol_ids::second_division)->get_team_count(), 18);
        }
        ASSERT_TRUE(driver.continue_days(days_until(day(1, 9, 2002)))) << driver.get_failure();
        expect_polish_cup_entrants(2002, 14);

        // Before the roll the play-off has been played once, by the league that ended last.
        ASSERT_TRUE(driver.continue_days(days_until(day(28, 6, 2003)))) << driver.get_failure();
        ASSERT_EQ(top->get_stage_list_count(), 2);
        CUP_STAGE *playoff = cup_stage_of(pol_ids::top_division, 1);
        ASSERT_NE(playoff, nullptr);
        ASSERT_EQ(playoff->get_entry_count(), 4);
        // The top division's two are entries 2 and 3 with both divisions played, 0 and 2 with
        // stand-ins from the second division.
        for (int32_t i = 0; i < 4; ++i) {
            const bool from_top = depth >= 1 ? i >= 2 : i % 2 == 0;
            // A club without a row in the top division's table came from below. This holds only
            // before the roll, while the table is still that of the season in which the play-off
            // was played.
            const LEAGUE_TEAM *row =
                table_of(pol_ids::top_division)->find_table_row(playoff->get_entry(i)->team);
            EXPECT_EQ(row != nullptr, from_top) << i;
        }
        // Left unplayed, the second division has no stages at all, and so no winner is asked of it
        // below.
        EXPECT_EQ(second->get_stage_list_count(), depth >= 1 ? 2 : 0);
        expect_winner(pol_ids::top_division);
        expect_winner(pol_ids::cup);
        if (depth >= 1)
            expect_winner(pol_ids::second_division);

        // The season of 2003: a top division of 14, the second still 18, 16 from below in the cup.
        ASSERT_TRUE(driver.continue_days(days_until(day(1, 9, 2003)))) << driver.get_failure();
        ASSERT_NE(table_of(pol_ids::top_division), nullptr);
        EXPECT_EQ(table_of(pol_ids::top_division)->get_team_count(), 14);
        if (depth >= 1) {
            ASSERT_NE(table_of(pol_ids::second_division), nullptr);
            EXPECT_EQ(table_of(pol_ids::second_division)->get_team_count(), 18);
        }
        expect_polish_cup_entrants(2003, 16);
        // This stop lies past the second roll, which the season year of 2004 confirms; the 2003-04
        // report is expected only from here on.
        ASSERT_TRUE(driver.continue_days(days_until(day(1, 7, 2004)))) << driver.get_failure();
        EXPECT_EQ(top->get_season_year(), 2004);
        expect_checked_and_reported(watch, report, folder, "POL");
    }
};

} // namespace

TEST_F(PolandGreeceSeason, PolandsTwoDivisionsPlayTwoSeasonsAndShrinkAsTheirTablesSay)
{
    play_poland(1);
}

// At depth 0 the size, stage and winner checks of the second division are skipped, and the cup's
// total is not held to 48.
TEST_F(PolandGreeceSeason, PolandsTopDivisionPlaysTwoSeasonsWithStandInsFromBelow)
{
    play_poland(0);
}

TEST_F(PolandGreeceSeason, GreecesDivisionsAndLateCupPlayTwoSeasons)
{
    ASSERT_TRUE(world.written);
    HEADLESS_GAME driver(world.program.string(), HEADLESS_GAME::default_start_ticks,
                         STAND_IN_MATCH_DAY::reputation_wins);
    const std::string folder = (world.root / "reports").string();
    SEASON_REPORT report(folder);
    DIVISION_WATCH watch;
    driver.set_season_report(&report);
    driver.set_division_watch(&watch);
    ASSERT_TRUE(start_alone(driver, gre_ids::nation, "GRE", 1)) << driver.get_failure();
    for (const int32_t id : {gre_ids::top_division, gre_ids::second_division}) {
        ASSERT_NE(table_of(id), nullptr) << id;
        EXPECT_EQ(table_of(id)->get_team_count(), 16) << id;
    }
    ACTUAL_COMP *cup = running(gre_ids::cup);
    ASSERT_NE(cup, nullptr);

    // Just before the roll both divisions have finished, their play-offs moving nobody.
    ASSERT_TRUE(driver.continue_days(days_until(day(18, 6, 2003)))) << driver.get_failure();
    for (const int32_t id : {gre_ids::top_division, gre_ids::second_division})
        expect_winner(id);
    EXPECT_EQ(running(gre_ids::second_division)->get_stage_list_count(), 1);

    // The cup waits for its day, 25 July 2003, then takes 52.
    ASSERT_TRUE(driver.continue_days(days_until(day(24, 7, 2003)))) << driver.get_failure();
    // The cup has already moved to the new season but has no stage yet. Such an empty cup must not
    // count as complete.
    EXPECT_EQ(cup->get_season_year(), 2003);
    EXPECT_EQ(cup->get_stage_list_count(), 0);
    EXPECT_FALSE(cup->is_complete(true, false, -1, false));
    ASSERT_TRUE(driver.continue_days(days_until(day(1, 9, 2003)))) << driver.get_failure();
    // Looked up only now, since at the July stop the list was empty and this would have given
    // null.
    CUP_STAGE *stage = cup_stage_of(gre_ids::cup, 0);
    ASSERT_NE(stage, nullptr);
    ASSERT_EQ(stage->get_entry_count(), 52);

    // Stops short of the second roll, so that the winner is read while the 2003 cup is still the
    // latest one played.
    ASSERT_TRUE(driver.continue_days(days_until(day(18, 6, 2004)))) << driver.get_failure();
    expect_winner(gre_ids::cup);
    ASSERT_TRUE(driver.continue_days(days_until(day(1, 7, 2004)))) << driver.get_failure();
    EXPECT_EQ(running(gre_ids::top_division)->get_season_year(), 2004);
    expect_checked_and_reported(watch, report, folder, "GRE");
}
