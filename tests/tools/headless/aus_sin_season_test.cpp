#include "calendar_dates.h"
#include "tools/headless/division_places.h"
#include "tools/headless/headless_game.h"
#include "tools/headless/season_report.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_manager.h"
#include "competitions/comp_records.h"
#include "competitions/cup_stage.h"
#include "competitions/fixture.h"
#include "competitions/group_stage.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/stage_fate_action.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "rules/aus_leagues.h"
#include "rules/sin_comps.h"
#include "season_support.h"
#include "tiny_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// The seasons (by their record's year) whose record names a winner, from the world's first.
std::set<int32_t> decided_seasons(int32_t id)
{
    std::set<int32_t> years;
    ACTUAL_COMP *comp = running(id);
    const std::unique_ptr<COMP_HISTORY_LIST> history(comp ? comp->get_history_list() : nullptr);
    for (int32_t i = 0; history && i < history->get_count(); ++i) {
        const COMP_HISTORY *season = history->get(i);
        if (season && season->year >= 2002 && season->teams[COMP_HISTORY::winner])
            years.insert(season->year);
    }
    return years;
}

std::set<std::string> report_names(const SEASON_REPORT &report)
{
    std::set<std::string> names;
    // The national sides' editions of the same years have reports of their own.
    for (const std::string &file : report.get_written())
        if (const std::string name = std::filesystem::path(file).filename().string();
            name.rfind("INTER_", 0) != 0 && name.rfind("WC_", 0) != 0)
            names.insert(name);
    return names;
}

std::vector<TEAM *> rows_of(const LEAGUE_STAGE &table)
{
    std::vector<TEAM *> teams;
    for (int32_t i = 0; i < table.get_team_count(); ++i)
        teams.push_back(table.get_row(i)->team);
    return teams;
}

std::vector<TEAM *> entries_of(CUP_STAGE &stage)
{
    std::vector<TEAM *> teams;
    for (int32_t i = 0; i < stage.get_entry_count(); ++i)
        teams.push_back(stage.get_entry(i)->team);
    return teams;
}

class AustraliaSeason : public SEASON_FIXTURE
{
};

// Singapore's nation takes its id from the world, so it is found by its code.
class SingaporeSeason : public SEASON_FIXTURE
{
protected:
    bool start(HEADLESS_GAME &driver)
    {
        if (!world.written || !driver.load_world())
            return false;
        const DATABASE_TABLE *nations = get_database()->get_table(table_ids::nations);
        for (int32_t i = 0; i < nations->get_count(); ++i) {
            auto *nation = dynamic_cast<NATION *>(nations->get_record(i));
            if (nation && std::strcmp(nation->three_letter_code.get_text(), "SIN") == 0) {
                nation->set_playable(true);
                return driver.create_from_world({{"SIN", true, -1}}, nullptr);
            }
        }
        return false;
    }
};

} // namespace

// Australia alone from the new game's date through two seasons: the regular season's top
// six start the finals series, its first two on six and three points; the finals series'
// two best meet in the grand final, drawn as soon as it exists, whose winner is champions
// of the regular season's table; the sharing club's home match against one side is played
// at the shared ground and against another at its own; nobody moves at either roll.
TEST_F(AustraliaSeason, TwoSeasonsWithFinalsSeriesAndGrandFinals)
{
    ASSERT_TRUE(world.written);
    HEADLESS_GAME driver(world.program.string(), HEADLESS_GAME::default_start_ticks,
                         STAND_IN_MATCH_DAY::reputation_wins);
    const std::string folder = (world.root / "reports").string();
    SEASON_REPORT report(folder);
    DIVISION_WATCH watch;
    driver.set_season_report(&report);
    driver.set_division_watch(&watch);
    ASSERT_TRUE(start_alone(driver, aus_ids::nation, "AUS", -1)) << driver.get_failure();
    ACTUAL_COMP *league = running(aus_ids::league);
    ASSERT_NE(league, nullptr);
    EXPECT_EQ(league->get_season_year(), 2002);
    EXPECT_EQ(teams_of(aus_ids::league).size(), 13u);

    // The regular season is over, the finals series not yet begun.
    ASSERT_TRUE(driver.continue_days(days_until(day(19, 3, 2003)))) << driver.get_failure();
    ASSERT_EQ(league->get_stage_list_count(), 2);
    EXPECT_EQ(league->get_discipline_rules_index(), 1);
    LEAGUE_STAGE *regular = table_of(aus_ids::league, 0);
    LEAGUE_STAGE *finals = table_of(aus_ids::league, 1);
    ASSERT_NE(regular, nullptr);
    ASSERT_NE(finals, nullptr);
    ASSERT_TRUE(regular->is_finished());
    const std::vector<TEAM *> regular_order = rows_of(*regular);
    ASSERT_EQ(regular_order.size(), 13u);
    EXPECT_EQ(finals->get_team_count(), 6);
    for (size_t i = 0; i < regular_order.size(); ++i) {
        const LEAGUE_TEAM *row = finals->find_table_row(regular_order[i]);
        EXPECT_EQ(row != nullptr, i < 6) << i;
        if (!row)
            continue;
        EXPECT_EQ(row->overall.played, 0) << i;
        EXPECT_EQ(row->overall.points, i == 0 ? 6 : i == 1 ? 3 : 0) << i;
    }
    // The shared ground by the opponent.
    int32_t shared = 0;
    const std::vector<FIXTURE> regular_season = fixtures_of(league, day(1, 9, 2002), day(19, 3, 2003));
    EXPECT_EQ(regular_season.size(), 156u);
    for (const FIXTURE &fixture : regular_season) {
        const FIXTURE *result = &fixture;
        if (!result->home_team || result->home_team->get_unique_id() != aus_ids::sharing_club_side ||
            !result->away_team)
            continue;
        const int32_t away = result->away_team->get_unique_id();
        ASSERT_NE(result->venue, nullptr) << away;
        if (away == 122999) {
            EXPECT_EQ(result->venue->get_unique_id(), aus_ids::shared_ground);
            ++shared;
        } else if (away == 122994) {
            EXPECT_NE(result->venue->get_unique_id(), aus_ids::shared_ground);
            EXPECT_EQ(result->venue, dynamic_cast<const TEAM *>(result->home_team)->get_stadium());
            ++shared;
        }
    }
    EXPECT_EQ(shared, 2);

    // The finals series over, the grand final of its two best, the better at home.
    ASSERT_TRUE(driver.continue_days(days_until(day(2, 6, 2003)))) << driver.get_failure();
    ASSERT_EQ(league->get_stage_list_count(), 3);
    ASSERT_TRUE(finals->is_finished());
    auto *grand_final = dynamic_cast<CUP_STAGE *>(league->get_stage(2));
    ASSERT_NE(grand_final, nullptr);
    EXPECT_TRUE(grand_final->is_finished());
    const std::vector<TEAM *> finals_order = rows_of(*finals);
    EXPECT_EQ(entries_of(*grand_final), std::vector<TEAM *>(finals_order.begin(), finals_order.begin() + 2));
    const std::vector<FIXTURE> final_day = fixtures_of(league, day(1, 6, 2003), day(1, 6, 2003));
    ASSERT_EQ(final_day.size(), 1u);
    EXPECT_EQ(final_day[0].home_team, finals_order[0]);
    // One of the two is champions of the regular season's table, which marks no other.
    std::vector<TEAM *> champions;
    for (TEAM *team : regular_order)
        if (const LEAGUE_TEAM *row = regular->find_table_row(team); row && (row->flags & row_flags::champion))
            champions.push_back(team);
    ASSERT_EQ(champions.size(), 1u);
    EXPECT_TRUE(champions[0] == finals_order[0] || champions[0] == finals_order[1]);

    ASSERT_TRUE(driver.continue_days(days_until(day(1, 8, 2004)))) << driver.get_failure();
    EXPECT_EQ(decided_seasons(aus_ids::league), (std::set<int32_t>{2003, 2004}));
    EXPECT_EQ(teams_of(aus_ids::league).size(), 13u);
    EXPECT_EQ(watch.get_checked(), 2);
    for (const std::string &failure : watch.get_failures())
        ADD_FAILURE() << failure;
    EXPECT_EQ(report.get_failure(), "");
    EXPECT_EQ(report_names(report), (std::set<std::string>{"AUS_2002-03.txt", "AUS_2003-04.txt"}));
}

// Singapore alone from the new game's date through the calendar years 2003 and 2004: the
// league's 33 rounds between early February and early October on its four weekdays; the
// cup's groups of the twelve, then the knock-out of their qualifiers in the fixed order,
// made once the groups are over, with the match for third place and the final on the same
// Saturday; both decided each year, and nobody moves at either roll.
TEST_F(SingaporeSeason, TwoCalendarYearsWithTheCup)
{
    ASSERT_TRUE(world.written);
    HEADLESS_GAME driver(world.program.string(), HEADLESS_GAME::default_start_ticks,
                         STAND_IN_MATCH_DAY::reputation_wins);
    const std::string folder = (world.root / "reports").string();
    SEASON_REPORT report(folder);
    DIVISION_WATCH watch;
    driver.set_season_report(&report);
    driver.set_division_watch(&watch);
    ASSERT_TRUE(start(driver)) << driver.get_failure();
    ACTUAL_COMP *league = running(sin_ids::league);
    auto *cup = dynamic_cast<SIN_CUP *>(running(sin_ids::cup));
    ASSERT_NE(league, nullptr);
    ASSERT_NE(cup, nullptr);
    EXPECT_EQ(league->get_season_year(), 2003);
    EXPECT_EQ(cup->get_season_year(), 2003);
    EXPECT_EQ(teams_of(sin_ids::league).size(), 12u);

    // The groups are over and the knock-out made of their qualifiers in the fixed order.
    ASSERT_TRUE(driver.continue_days(days_until(day(26, 6, 2003)))) << driver.get_failure();
    ASSERT_EQ(cup->get_stage_list_count(), 2);
    auto *groups = dynamic_cast<GROUP_STAGE *>(cup->get_stage(0));
    auto *knock_out = dynamic_cast<CUP_STAGE *>(cup->get_stage(1));
    ASSERT_NE(groups, nullptr);
    ASSERT_NE(knock_out, nullptr);
    ASSERT_TRUE(groups->is_finished());
    std::set<TEAM *> in_groups;
    for (int32_t g = 0; g < groups->get_group_count(); ++g) {
        ASSERT_EQ(groups->get_group(g)->get_team_count(), 3) << g;
        for (TEAM *team : rows_of(*groups->get_group(g)))
            in_groups.insert(team);
    }
    EXPECT_EQ(in_groups.size(), 12u);
    ARRAY<TEAM *, int16_t> qualifiers;
    groups->get_teams_for_next_stage(NEXT_STAGE_INFO(sin_ids::quarter_finals), qualifiers, 255);
    ASSERT_EQ(qualifiers.get_count(), 8);
    ARRAY<TEAM *, int16_t> ordered;
    SIN_CUP::order_knock_out(qualifiers, ordered);
    std::vector<TEAM *> expected;
    for (int32_t i = 0; i < ordered.get_count(); ++i)
        expected.push_back(ordered.get(i));
    EXPECT_EQ(entries_of(*knock_out), expected);

    // The cup decided: the match for third place and the final on Saturday 11 October.
    ASSERT_TRUE(driver.continue_days(days_until(day(20, 10, 2003)))) << driver.get_failure();
    EXPECT_TRUE(knock_out->is_finished());
    std::vector<std::vector<int64_t>> cup_days;
    for (const FIXTURE &fixture : fixtures_of(cup, day(1, 7, 2003), day(31, 10, 2003)))
        cup_days.push_back({QV_SHORT_DATE(fixture.date).get_value(), fixture.date.get_time_code()});
    EXPECT_EQ(cup_days.size(), 8u);
    const std::vector<std::vector<int64_t>> last_saturday = {{day(11, 10, 2003).get_value(), 1700},
                                                             {day(11, 10, 2003).get_value(), 1930}};
    std::vector<std::vector<int64_t>> on_the_day;
    for (const auto &entry : cup_days)
        if (entry[0] == day(11, 10, 2003).get_value())
            on_the_day.push_back(entry);
    std::sort(on_the_day.begin(), on_the_day.end());
    EXPECT_EQ(on_the_day, last_saturday);
    // The league's 198 matches, three meetings of twelve, on its four weekdays.
    int32_t league_matches = 0;
    for (const FIXTURE &fixture : fixtures_of(league, day(1, 1, 2003), day(31, 12, 2003))) {
        const QV_SHORT_DATE date(fixture.date);
        EXPECT_GE(date.get_value(), day(29, 1, 2003).get_value()) << date.get_value();
        EXPECT_LE(date.get_value(), day(4, 10, 2003).get_value()) << date.get_value();
        const int32_t weekday = date.get_day_of_week();
        EXPECT_TRUE(weekday >= 4 && weekday <= 7) << date.get_value() << " " << weekday;
        ++league_matches;
    }
    EXPECT_EQ(league_matches, 198);

    ASSERT_TRUE(driver.continue_days(days_until(day(10, 1, 2005)))) << driver.get_failure();
    for (const int32_t id : {sin_ids::league, sin_ids::cup})
        EXPECT_EQ(decided_seasons(id), (std::set<int32_t>{2003, 2004})) << id;
    EXPECT_EQ(teams_of(sin_ids::league).size(), 12u);
    EXPECT_EQ(watch.get_checked(), 2);
    for (const std::string &failure : watch.get_failures())
        ADD_FAILURE() << failure;
    EXPECT_EQ(report.get_failure(), "");
    EXPECT_EQ(report_names(report), (std::set<std::string>{"SIN_2003.txt", "SIN_2004.txt"}));
}
