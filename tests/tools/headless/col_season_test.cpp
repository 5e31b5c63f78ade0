#include "calendar_dates.h"
#include "tools/headless/division_places.h"
#include "tools/headless/headless_game.h"
#include "tools/headless/season_report.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_records.h"
#include "competitions/cup_stage.h"
#include "competitions/group_stage.h"
#include "competitions/league_stage.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "rules/col_leagues.h"
#include "season_support.h"
#include "tiny_world.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Every side whose league is the competition, first teams or not.
std::vector<TEAM *> sides_of(int32_t id)
{
    std::vector<TEAM *> sides;
    const DATABASE_TABLE *table = get_database()->get_table(table_ids::teams);
    for (int32_t i = 0; i < table->get_count(); ++i) {
        auto *team = dynamic_cast<TEAM *>(table->get_record(i));
        if (team && team->get_division() && team->get_division()->get_unique_id() == id)
            sides.push_back(team);
    }
    return sides;
}

int32_t count_continental_places()
{
    int32_t placed = 0;
    for (TEAM *team : sides_of(col_ids::first_division))
        if (team->get_continental_place() &&
            team->get_continental_place()->get_unique_id() == col_ids::continental_cup)
            ++placed;
    return placed;
}

// The champions the first division's history holds for the year: one for each half.
int32_t champions_of(int16_t year)
{
    ACTUAL_COMP *first = running(col_ids::first_division);
    const std::unique_ptr<COMP_HISTORY_LIST> history(first ? first->get_history_list() : nullptr);
    int32_t champions = 0;
    for (int32_t i = 0; history && i < history->get_count(); ++i) {
        const COMP_HISTORY *season = history->get(i);
        if (season && season->year == year && season->teams[COMP_HISTORY::winner])
            ++champions;
    }
    return champions;
}

class ColombiaSeason : public SEASON_FIXTURE
{
};

} // namespace

// Colombia alone from the summer of 2002, whose calendar year is its first season, through
// 2003 and 2004: each year's first division records a champion at the end of each half,
// each placed in the continent's cup, the year's table fills the places left and sends its
// last club down, the second division's three phases end with the promotion round, and
// each roll, after the year's last legs, is checked against the divisions' places.
TEST_F(ColombiaSeason, TwoSplitYearsEachWithTwoChampions)
{
    ASSERT_TRUE(world.written);
    HEADLESS_GAME driver(world.program.string(), HEADLESS_GAME::default_start_ticks,
                         STAND_IN_MATCH_DAY::reputation_wins);
    const std::string folder = (world.root / "reports").string();
    SEASON_REPORT report(folder);
    DIVISION_WATCH watch;
    driver.set_season_report(&report);
    driver.set_division_watch(&watch);
    const QV_SHORT_DATE start = day(1, 6, 2002);
    ASSERT_TRUE(start_alone(driver, col_ids::nation, "COL", 1, &start)) << driver.get_failure();
    for (const int32_t id : {col_ids::first_division, col_ids::second_division}) {
        ASSERT_NE(running(id), nullptr) << id;
        EXPECT_TRUE(running(id)->is_active(true)) << id;
    }
    // The world gives two first-division clubs a side in the second division.
    int32_t other_sides = 0;
    for (const TEAM *side : sides_of(col_ids::second_division))
        other_sides += side->get_kind() != TEAM_BASE::first_team ? 1 : 0;
    EXPECT_EQ(other_sides, 2);
    EXPECT_EQ(sides_of(col_ids::second_division).size(), 27u);
    // The continent's club competition the places are given in.
    const auto *continental = dynamic_cast<const COMP *>(
        get_database()->get_table(table_ids::competitions)->find_by_id(col_ids::continental_cup));
    ASSERT_NE(continental, nullptr);
    ASSERT_NE(continental->get_continent(), nullptr);
    EXPECT_EQ(continental->get_continent()->get_unique_id(), 6);

    // The first half's final is over by August: its winner is the year's first champion.
    ASSERT_TRUE(driver.continue_days(days_until(day(1, 8, 2003)))) << driver.get_failure();
    ACTUAL_COMP *first = running(col_ids::first_division);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->get_season_year(), 2003);
    ASSERT_NE(first->get_stage(3), nullptr);
    EXPECT_TRUE(first->get_stage(3)->is_finished());
    EXPECT_EQ(champions_of(2003), 1);
    EXPECT_GE(count_continental_places(), 1);

    // The second half's final in December gives the second champion and the year's places.
    ASSERT_TRUE(driver.continue_days(days_until(day(29, 12, 2003)))) << driver.get_failure();
    first = running(col_ids::first_division);
    ASSERT_NE(first->get_stage(7), nullptr);
    EXPECT_TRUE(first->get_stage(7)->is_finished());
    EXPECT_EQ(champions_of(2003), 2);
    EXPECT_GE(count_continental_places(), 3);
    ACTUAL_COMP *second = running(col_ids::second_division);
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(second->get_stage_list_count(), 5);
    EXPECT_TRUE(second->get_stage(4)->is_finished());

    ASSERT_TRUE(driver.continue_days(days_until(day(1, 8, 2004)))) << driver.get_failure();
    EXPECT_EQ(running(col_ids::first_division)->get_season_year(), 2004);
    EXPECT_EQ(sides_of(col_ids::first_division).size(), 18u);
    EXPECT_EQ(sides_of(col_ids::second_division).size(), 27u);
    EXPECT_EQ(champions_of(2004), 1);

    ASSERT_TRUE(driver.continue_days(days_until(day(1, 2, 2005)))) << driver.get_failure();
    EXPECT_EQ(running(col_ids::first_division)->get_season_year(), 2005);
    EXPECT_EQ(champions_of(2004), 2);
    EXPECT_EQ(watch.get_checked(), 3);
    for (const std::string &failure : watch.get_failures())
        ADD_FAILURE() << failure;
    EXPECT_EQ(report.get_failure(), "");
    for (const std::string name : {"COL_2002.txt", "COL_2003.txt", "COL_2004.txt"})
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(folder) / name)) << name;
}

// The new game's own date falls before the calendar year 2003, the first season played:
// two years, each rolled after its last legs, with their reports.
TEST_F(ColombiaSeason, FromTheDefaultDateTwoYearsAndTheirReports)
{
    ASSERT_TRUE(world.written);
    HEADLESS_GAME driver(world.program.string(), HEADLESS_GAME::default_start_ticks,
                         STAND_IN_MATCH_DAY::reputation_wins);
    const std::string folder = (world.root / "reports").string();
    SEASON_REPORT report(folder);
    DIVISION_WATCH watch;
    driver.set_season_report(&report);
    driver.set_division_watch(&watch);
    ASSERT_TRUE(start_alone(driver, col_ids::nation, "COL", -1)) << driver.get_failure();
    EXPECT_LT(QV_SHORT_DATE(get_database()->get_current_date()).get_value(), day(1, 2, 2003).get_value());
    ASSERT_TRUE(driver.continue_days(days_until(day(5, 8, 2004)))) << driver.get_failure();
    EXPECT_EQ(champions_of(2003), 2);
    EXPECT_EQ(watch.get_checked(), 1);
    ASSERT_TRUE(driver.continue_days(days_until(day(1, 2, 2005)))) << driver.get_failure();
    EXPECT_EQ(champions_of(2004), 2);
    EXPECT_EQ(watch.get_checked(), 2);
    for (const std::string &failure : watch.get_failures())
        ADD_FAILURE() << failure;
    EXPECT_EQ(report.get_failure(), "");
    std::set<std::string> names;
    // The national sides' editions of the same years have reports of their own.
    for (const std::string &file : report.get_written())
        if (const std::string name = std::filesystem::path(file).filename().string();
            name.rfind("INTER_", 0) != 0 && name.rfind("WC_", 0) != 0)
            names.insert(name);
    EXPECT_EQ(names, (std::set<std::string>{"COL_2003.txt", "COL_2004.txt"}));
}
