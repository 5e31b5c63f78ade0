#include "calendar_dates.h"
#include "tools/headless/division_places.h"
#include "tools/headless/headless_game.h"
#include "tools/headless/season_report.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_records.h"
#include "competitions/cup_stage.h"
#include "competitions/group_stage.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "rules/chn_leagues.h"
#include "rules/ind_leagues.h"
#include "season_support.h"
#include "tiny_world.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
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

std::vector<TEAM *> stage_teams(STAGE *stage)
{
    ARRAY<TEAM *, int16_t> list;
    if (stage)
        stage->get_teams(list);
    std::vector<TEAM *> teams;
    for (int32_t i = 0; i < list.get_count(); ++i)
        teams.push_back(list.get(i));
    return teams;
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

class IndiaSeason : public SEASON_FIXTURE
{
};

class ChinaSeason : public SEASON_FIXTURE
{
};

} // namespace

// India alone from its new game's date through two seasons: each season's league sends
// two down and takes two from the second level, the Durand Cup plays its three stages in
// February, the Federation Cup its sixteen in the August after (every season's, though the
// next season has begun) and the super cup its match in December, each recording its
// winner; each roll is checked against the league's places.
TEST_F(IndiaSeason, TwoSeasonsWithTheirCups)
{
    ASSERT_TRUE(world.written);
    HEADLESS_GAME driver(world.program.string(), HEADLESS_GAME::default_start_ticks,
                         STAND_IN_MATCH_DAY::reputation_wins);
    const std::string folder = (world.root / "reports").string();
    SEASON_REPORT report(folder);
    DIVISION_WATCH watch;
    driver.set_season_report(&report);
    driver.set_division_watch(&watch);
    ASSERT_TRUE(start_alone(driver, ind_ids::nation, "IND", -1)) << driver.get_failure();
    ASSERT_NE(running(ind_ids::league), nullptr);
    EXPECT_TRUE(running(ind_ids::league)->is_active(true));
    EXPECT_EQ(teams_of(ind_ids::league).size(), 12u);

    // The Durand Cup, its groups played in the league's February break: the two clubs up
    // from the second level and four of it, then their two winners with the ten others.
    ASSERT_TRUE(driver.continue_days(days_until(day(20, 2, 2003)))) << driver.get_failure();
    ACTUAL_COMP *durand = running(ind_ids::durand_cup);
    ASSERT_NE(durand, nullptr);
    ASSERT_EQ(durand->get_stage_list_count(), 3);
    const std::vector<TEAM *> qualifying = stage_teams(durand->get_stage(0));
    ASSERT_EQ(qualifying.size(), 6u);
    int32_t new_to_league = 0;
    for (const TEAM *team : qualifying)
        if (team->get_last_division() &&
            team->get_last_division()->get_unique_id() == ind_ids::second_level &&
            league_of(team) == ind_ids::league)
            ++new_to_league;
    EXPECT_EQ(new_to_league, 2);
    EXPECT_EQ(stage_teams(durand->get_stage(1)).size(), 12u);
    EXPECT_TRUE(durand->get_stage(2)->is_finished());
    EXPECT_EQ(decided_seasons(ind_ids::durand_cup).size(), 1u);
    EXPECT_EQ(decided_seasons(ind_ids::super_cup).size(), 1u);
    // The season before the game's first played its Federation Cup in the game's first
    // August.
    EXPECT_EQ(decided_seasons(ind_ids::fed_cup).size(), 1u);

    // The first season's Federation Cup, in the August after its roll: the league's twelve
    // and four of the second level.
    ASSERT_TRUE(driver.continue_days(days_until(day(10, 9, 2003)))) << driver.get_failure();
    EXPECT_EQ(watch.get_checked(), 1);
    ACTUAL_COMP *fed_cup = running(ind_ids::fed_cup);
    ASSERT_NE(fed_cup, nullptr);
    auto *fed_stage = dynamic_cast<CUP_STAGE *>(fed_cup->get_stage(0));
    ASSERT_NE(fed_stage, nullptr);
    EXPECT_EQ(fed_stage->get_entry_count(), 16);
    EXPECT_TRUE(fed_stage->is_finished());
    EXPECT_EQ(decided_seasons(ind_ids::fed_cup).size(), 2u);

    ASSERT_TRUE(driver.continue_days(days_until(day(10, 9, 2004)))) << driver.get_failure();
    EXPECT_EQ(watch.get_checked(), 2);
    for (const int32_t id : {ind_ids::league, ind_ids::durand_cup, ind_ids::super_cup})
        EXPECT_EQ(decided_seasons(id).size(), 2u) << id;
    // Every season's Federation Cup is played, each in the August after its season.
    EXPECT_EQ(decided_seasons(ind_ids::fed_cup).size(), 3u);
    EXPECT_EQ(teams_of(ind_ids::league).size(), 12u);
    for (const std::string &failure : watch.get_failures())
        ADD_FAILURE() << failure;
    EXPECT_EQ(report.get_failure(), "");
    EXPECT_EQ(report_names(report), (std::set<std::string>{"IND_2002-03.txt", "IND_2003-04.txt"}));
}

// China alone through the calendar seasons 2003 and 2004: both levels record a champion,
// two change places between them and two go down from the second, which is refilled from
// the third; the cup plays its groups and its two-legged knock-out, the super cup its two
// legs in March, each recording its winner.
TEST_F(ChinaSeason, TwoCalendarSeasonsWithTheirCups)
{
    ASSERT_TRUE(world.written);
    HEADLESS_GAME driver(world.program.string(), HEADLESS_GAME::default_start_ticks,
                         STAND_IN_MATCH_DAY::reputation_wins);
    const std::string folder = (world.root / "reports").string();
    SEASON_REPORT report(folder);
    DIVISION_WATCH watch;
    driver.set_season_report(&report);
    driver.set_division_watch(&watch);
    ASSERT_TRUE(start_alone(driver, chn_ids::nation, "CHN", -1)) << driver.get_failure();
    for (const int32_t id : {chn_ids::first_a, chn_ids::first_b}) {
        ASSERT_NE(running(id), nullptr) << id;
        EXPECT_TRUE(running(id)->is_active(true)) << id;
    }

    // The cup's eight groups of four send sixteen on to the knock-out.
    ASSERT_TRUE(driver.continue_days(days_until(day(1, 4, 2003)))) << driver.get_failure();
    ACTUAL_COMP *cup = running(chn_ids::cup);
    ASSERT_NE(cup, nullptr);
    EXPECT_EQ(cup->get_season_year(), 2003);
    ASSERT_EQ(cup->get_stage_list_count(), 2);
    auto *groups = dynamic_cast<GROUP_STAGE *>(cup->get_stage(0));
    ASSERT_NE(groups, nullptr);
    EXPECT_EQ(groups->get_group_count(), 8);
    EXPECT_EQ(stage_teams(groups).size(), 32u);
    EXPECT_EQ(dynamic_cast<CUP_STAGE *>(cup->get_stage(1))->get_entry_count(), 16);
    EXPECT_EQ(decided_seasons(chn_ids::super_cup).count(2003), 1u);

    ASSERT_TRUE(driver.continue_days(days_until(day(10, 1, 2005)))) << driver.get_failure();
    EXPECT_EQ(watch.get_checked(), 2);
    for (const int32_t id : {chn_ids::first_a, chn_ids::first_b, chn_ids::cup, chn_ids::super_cup})
        EXPECT_EQ(decided_seasons(id), (std::set<int32_t>{2003, 2004})) << id;
    EXPECT_EQ(teams_of(chn_ids::first_a).size(), 15u);
    EXPECT_EQ(teams_of(chn_ids::first_b).size(), 14u);
    for (const std::string &failure : watch.get_failures())
        ADD_FAILURE() << failure;
    EXPECT_EQ(report.get_failure(), "");
    EXPECT_EQ(report_names(report), (std::set<std::string>{"CHN_2003.txt", "CHN_2004.txt"}));
}
