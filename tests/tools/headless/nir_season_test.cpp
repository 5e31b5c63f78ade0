#include "calendar_dates.h"
#include "division_places.h"
#include "tools/headless/headless_game.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_records.h"
#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/group_stage.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/stage_fate_action.h"
#include "database/clubs/team_container.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "platform/dynlib.h"
#include "season_support.h"
#include "tiny_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace {

constexpr int32_t premier_id = 130023;
constexpr int32_t first_id = 130024;
constexpr int32_t pool_id = 130025;
constexpr int32_t cup_ids[] = {130026, 130027, 414225, 130028};

// The first teams of a division.
std::set<TEAM *> club_set(int32_t id)
{
    const std::vector<TEAM *> teams = teams_of(id);
    return {teams.begin(), teams.end()};
}

int32_t count_from(const std::set<TEAM *> &teams, const std::set<TEAM *> &source)
{
    return static_cast<int32_t>(
        std::count_if(teams.begin(), teams.end(), [&](TEAM *team) { return source.count(team) != 0; }));
}

// The league finished its season by itself, with no roll or test asking, and recorded its
// table's first two as that year's champion and runner-up.
void expect_recorded_champion(int32_t id, int16_t year)
{
    ACTUAL_COMP *comp = running(id);
    ASSERT_NE(comp, nullptr) << id;
    EXPECT_EQ(comp->is_complete_flag(), 1) << id;
    const LEAGUE_STAGE *table = table_of(id);
    ASSERT_NE(table, nullptr) << id;
    ASSERT_GE(table->get_team_count(), 2) << id;
    const COMP_HISTORY *history = comp->get_history();
    ASSERT_NE(history, nullptr) << id;
    EXPECT_EQ(history->year, year) << id;
    EXPECT_EQ(history->teams[COMP_HISTORY::winner], table->get_row(0)->team) << id;
    EXPECT_EQ(history->teams[COMP_HISTORY::runner_up], table->get_row(1)->team) << id;
}

class NorthernIrelandSeason : public SEASON_FIXTURE
{
};

} // namespace

TEST_F(NorthernIrelandSeason, TwoSeasonsGrowTheLeaguesOnceAndPlayEveryPlayOff)
{
    ASSERT_TRUE(world.written);
    HEADLESS_GAME driver(world.program.string());
    ASSERT_TRUE(start_alone(driver, 785, "NIR", 1)) << driver.get_failure();

    ASSERT_NE(table_of(premier_id), nullptr) << driver.describe();
    ASSERT_NE(table_of(first_id), nullptr) << driver.describe();
    EXPECT_EQ(table_of(premier_id)->get_team_count(), 12);
    EXPECT_EQ(table_of(first_id)->get_team_count(), 8);
    const std::set<TEAM *> premier_2002 = club_set(premier_id);
    const std::set<TEAM *> first_2002 = club_set(first_id);
    ASSERT_EQ(premier_2002.size(), 12u);
    ASSERT_EQ(first_2002.size(), 8u);
    std::set<TEAM *> leagues_2002 = premier_2002;
    leagues_2002.insert(first_2002.begin(), first_2002.end());

    // By June the full table, its sixes and the play-off are done, and so are the cups.
    ASSERT_TRUE(driver.continue_days(days_until(day(1, 6, 2003)))) << driver.get_failure();
    ACTUAL_COMP *premier = running(premier_id);
    ASSERT_NE(premier, nullptr);
    RULE_GROUP *group = premier->get_rule_group();
    ASSERT_NE(group, nullptr);
    DIVISION_ROLL growing_roll;
    ASSERT_TRUE(growing_roll.take_before("NIR", group));
    ASSERT_EQ(premier->get_stage_list_count(), 4) << driver.describe();
    EXPECT_NE(dynamic_cast<CUP_STAGE *>(premier->get_stage(3)), nullptr);
    EXPECT_EQ(premier->get_stage(3)->get_state(false), 2);
    EXPECT_EQ(running(first_id)->get_stage_list_count(), 2);
    // The first division's table ended before the play-off it takes part in was made; its
    // season completed once that play-off was added.
    for (const int32_t id : {premier_id, first_id})
        expect_recorded_champion(id, 2003);
    for (const int32_t id : {premier_id, first_id})
        EXPECT_TRUE(running(id)->is_complete(true, false, -1, true)) << id;
    for (const int32_t id : cup_ids)
        EXPECT_EQ(running(id)->is_complete_flag(), 1) << id;
    // The Antrim Shield found its sixteen listed clubs in the world, and the national cup
    // its semi-finals' ground.
    ARRAY<TEAM *, int16_t> shield;
    running(130028)->get_stage(0)->get_teams(shield);
    EXPECT_EQ(shield.get_count(), 16);
    EXPECT_NE(get_database()->get_table(table_ids::stadiums)->find_by_id(1300842), nullptr);
    // The League Cup's groups of five took their listed clubs, and the quarter-finals
    // paired the groups' qualifiers first with fifth, second with sixth and so on.
    ACTUAL_COMP *league_cup = running(130027);
    ASSERT_EQ(league_cup->get_stage_list_count(), 2);
    auto *groups = dynamic_cast<GROUP_STAGE *>(league_cup->get_stage(0));
    ASSERT_NE(groups, nullptr);
    ASSERT_EQ(groups->get_group_count(), 4);
    for (int32_t g = 0; g < 4; ++g)
        EXPECT_EQ(groups->get_group(g)->get_team_count(), 5) << g;
    const struct
    {
        int32_t club;
        int32_t group;
    } fixed[] = {{1272, 3}, {1284, 3}, {1273, 2}, {1283, 2}, {1281, 1}, {116331, 1}, {130032, 1}};
    for (const auto &f : fixed) {
        const TEAM *team = nullptr;
        for (TEAM *t : leagues_2002)
            if (t->get_club()->get_unique_id() == f.club)
                team = t;
        ASSERT_NE(team, nullptr) << f.club;
        EXPECT_EQ(groups->find_team_group(team), groups->get_group(f.group)) << f.club;
    }
    ARRAY<TEAM *, int16_t> qualified;
    groups->get_teams_for_next_stage(NEXT_STAGE_INFO(17), qualified, 255);
    ARRAY<TEAM *, int16_t> quarter_finalists;
    league_cup->get_stage(1)->get_teams(quarter_finalists);
    ASSERT_EQ(qualified.get_count(), 8);
    ASSERT_EQ(quarter_finalists.get_count(), 8);
    const int32_t order[] = {0, 4, 1, 5, 2, 6, 3, 7};
    for (int32_t i = 0; i < 8; ++i)
        EXPECT_EQ(quarter_finalists.get(i), qualified.get(order[i])) << i;

    // On 20 June the leagues grow to 16 and 10: four clubs and the play-off's winner go up,
    // and the six clubs put first come from below.
    ASSERT_TRUE(driver.continue_days(days_until(day(21, 6, 2003)))) << driver.get_failure();
    ASSERT_NE(table_of(premier_id), nullptr);
    ASSERT_NE(table_of(first_id), nullptr);
    EXPECT_EQ(running(premier_id)->get_season_year(), 2003);
    EXPECT_EQ(table_of(premier_id)->get_team_count(), 16);
    EXPECT_EQ(table_of(first_id)->get_team_count(), 10);
    const std::set<TEAM *> premier_2003 = club_set(premier_id);
    const std::set<TEAM *> first_2003 = club_set(first_id);
    ASSERT_EQ(premier_2003.size(), 16u);
    ASSERT_EQ(first_2003.size(), 10u);
    EXPECT_EQ(count_from(premier_2003, leagues_2002), 16);
    EXPECT_GE(count_from(premier_2003, premier_2002), 11);
    std::set<int32_t> risen;
    for (TEAM *team : first_2003)
        if (!leagues_2002.count(team))
            risen.insert(team->get_club()->get_unique_id());
    EXPECT_EQ(risen, (std::set<int32_t>{130159, 130171, 130173, 130174, 130175, 130176}));
    growing_roll.check_after("NIR", group);
    const std::set<TEAM *> pool_2003 = club_set(pool_id);

    // 2003: the premier division's last round comes before its play-off, and both
    // play-offs are played.
    ASSERT_TRUE(driver.continue_days(days_until(day(1, 6, 2004)))) << driver.get_failure();
    premier = running(premier_id);
    ACTUAL_COMP *first = running(first_id);
    ASSERT_EQ(premier->get_stage_list_count(), 2) << driver.describe();
    // Its own play-off, then the premier division's.
    ASSERT_EQ(first->get_stage_list_count(), 3) << driver.describe();
    EXPECT_FALSE(first->get_stage(1)->is_virtual());
    EXPECT_TRUE(first->get_stage(2)->is_virtual());
    for (const int32_t id : {premier_id, first_id})
        expect_recorded_champion(id, 2004);
    for (ACTUAL_COMP *comp : {premier, first}) {
        EXPECT_EQ(comp->get_stage(1)->get_state(false), 2);
        EXPECT_TRUE(comp->is_complete(true, false, -1, true)) << comp->get_unique_id();
    }
    for (const int32_t id : cup_ids)
        EXPECT_TRUE(running(id)->is_complete(true, false, -1, true)) << id;
    // The national cup's 68: its division below, short of clubs since six went up, was
    // made up from the pool.
    ARRAY<TEAM *, int16_t> cup_teams;
    running(130026)->get_stage(0)->get_teams(cup_teams);
    std::set<TEAM *> in_cup;
    for (int32_t i = 0; i < cup_teams.get_count(); ++i)
        in_cup.insert(cup_teams.get(i));
    EXPECT_EQ(in_cup.size(), 68u);
    // The Ulster Cup's groups hold the first division and ten clubs from below; its
    // two-legged final is played.
    ACTUAL_COMP *ulster = running(414225);
    ASSERT_EQ(ulster->get_stage_list_count(), 2);
    ARRAY<TEAM *, int16_t> ulster_teams;
    ulster->get_stage(0)->get_teams(ulster_teams);
    ASSERT_EQ(ulster_teams.get_count(), 20);
    std::set<TEAM *> in_ulster;
    for (int32_t i = 0; i < ulster_teams.get_count(); ++i)
        in_ulster.insert(ulster_teams.get(i));
    EXPECT_EQ(count_from(in_ulster, first_2003), 10);
    EXPECT_EQ(count_from(in_ulster, pool_2003), 10);
    auto *knock_out = dynamic_cast<CUP_SETTINGS *>(ulster->get_stage(1)->get_settings());
    ASSERT_NE(knock_out, nullptr);
    ASSERT_EQ(knock_out->get_rounds().get_count(), 3);
    EXPECT_EQ(knock_out->get_rounds().get(2)->legs, 2);
    // By the days they were played on, which the national sides' tournaments' days can move
    // from the ones the stages were laid out with.
    std::vector<QV_SHORT_DATE> league_days;
    std::vector<QV_SHORT_DATE> playoff_days;
    for (const FIXTURE &fixture : fixtures_of(premier, day(1, 7, 2003), day(1, 6, 2004)))
        (fixture.stage_index == 0 ? league_days : playoff_days).push_back(QV_SHORT_DATE(fixture.date));
    const auto earlier = [](const QV_SHORT_DATE &a, const QV_SHORT_DATE &b) { return a.is_before(b); };
    ASSERT_FALSE(league_days.empty() || playoff_days.empty());
    const QV_SHORT_DATE league_end = *std::max_element(league_days.begin(), league_days.end(), earlier);
    const QV_SHORT_DATE playoff_start = *std::min_element(playoff_days.begin(), playoff_days.end(), earlier);
    EXPECT_GT(playoff_start.get_days_since(league_end), 0);
    DIVISION_ROLL second_roll;
    ASSERT_TRUE(second_roll.take_before("NIR", group));

    // 2004 starts at 16 and 10 with a club from below.
    ASSERT_TRUE(driver.continue_days(days_until(day(21, 6, 2004)))) << driver.get_failure();
    ASSERT_NE(table_of(premier_id), nullptr);
    ASSERT_NE(table_of(first_id), nullptr);
    EXPECT_EQ(running(premier_id)->get_season_year(), 2004);
    EXPECT_EQ(table_of(premier_id)->get_team_count(), 16);
    EXPECT_EQ(table_of(first_id)->get_team_count(), 10);
    EXPECT_EQ(club_set(premier_id).size(), 16u);
    EXPECT_EQ(club_set(first_id).size(), 10u);
    EXPECT_GE(count_from(club_set(premier_id), first_2003), 1);
    EXPECT_GE(count_from(club_set(first_id), pool_2003), 1);
    second_roll.check_after("NIR", group);
}
