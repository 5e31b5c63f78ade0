#include "calendar_dates.h"
#include "division_places.h"
#include "tools/headless/headless_game.h"

#include "competitions/actual_comp.h"
#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "platform/dynlib.h"
#include "rules/wal_cups.h"
#include "season_support.h"
#include "tiny_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// A cup stage's entrants in entry order, and those that left with the place code.
std::vector<TEAM *> cup_entrants(int32_t id, int8_t stage_index, uint8_t place, std::vector<TEAM *> &placed)
{
    std::vector<TEAM *> teams;
    placed.clear();
    ACTUAL_COMP *comp = running(id);
    auto *stage = comp ? dynamic_cast<CUP_STAGE *>(comp->get_stage(stage_index)) : nullptr;
    for (int32_t i = 0; stage && i < stage->get_entry_count(); ++i) {
        const CUP_TEAM_ENTRY *entry = stage->get_entry(i);
        teams.push_back(entry->team);
        if (entry->final_place == place)
            placed.push_back(entry->team);
    }
    return teams;
}

TEAM *highest_id(const std::vector<TEAM *> &teams)
{
    TEAM *best = nullptr;
    for (TEAM *team : teams)
        if (team && (!best || team->get_unique_id() > best->get_unique_id()))
            best = team;
    return best;
}

// Each group alone in the foreground of a small generated world; the stand-in results
// let the higher id win every match.
class ScotlandWalesSeason : public SEASON_FIXTURE
{
protected:
    ScotlandWalesSeason() : SEASON_FIXTURE(11) {}
};

} // namespace

TEST_F(ScotlandWalesSeason, ScotlandSplitsItsPremierLeaguePlaysItsCupsAndMovesItsClubsOnTheTwentiethOfJune)
{
    ASSERT_TRUE(world.written);
    HEADLESS_GAME driver(world.program.string());
    ASSERT_TRUE(start_alone(driver, 793, "SCO", 3)) << driver.get_failure();

    const int32_t leagues[] = {45, 46, 47, 48};
    const int32_t sizes[] = {12, 10, 10, 10};
    std::map<int32_t, std::vector<TEAM *>> before;
    for (int32_t i = 0; i < 4; ++i) {
        ASSERT_NE(table_of(leagues[i]), nullptr) << leagues[i];
        EXPECT_EQ(table_of(leagues[i])->get_team_count(), sizes[i]) << leagues[i] << driver.describe();
        before[leagues[i]] = teams_of(leagues[i]);
        ASSERT_EQ(static_cast<int32_t>(before[leagues[i]].size()), sizes[i]);
    }
    ACTUAL_COMP *premier = running(45);
    EXPECT_EQ(premier->get_stage_count(), 3);
    EXPECT_EQ(premier->get_stage_list_count(), 1);

    // The full league's 33 rounds end on 12 April; the halves join it.
    ASSERT_TRUE(driver.continue_days(days_until(day(14, 4, 2003)))) << driver.get_failure();
    ASSERT_EQ(premier->get_stage_list_count(), 3);
    EXPECT_EQ(premier->get_stage_count(), 1);
    for (int8_t half = 1; half <= 2; ++half) {
        ASSERT_NE(table_of(45, half), nullptr) << int{half};
        EXPECT_EQ(table_of(45, half)->get_team_count(), 6) << int{half};
    }
    // The top six by id make the top half.
    const std::vector<TEAM *> &prm = before[45];
    for (int32_t n = 0; n < 12; ++n)
        EXPECT_NE(table_of(45, n >= 6 ? 1 : 2)->find_table_row(prm[n]), nullptr) << n;

    // Every league and cup is over before the roll.
    ASSERT_TRUE(driver.continue_days(days_until(day(19, 6, 2003)))) << driver.get_failure();
    for (const int32_t id : leagues)
        EXPECT_EQ(running(id)->is_complete_flag(), 1) << id;
    // 38 matches each, counted in the full table, in order of id from the highest.
    LEAGUE_STAGE *full = table_of(45);
    for (int32_t i = 0; i < 12; ++i)
        EXPECT_EQ(full->get_row(i)->overall.played, 38) << i;
    for (int32_t i = 0; i < 12; ++i)
        EXPECT_EQ(full->get_row(i)->team, prm[static_cast<size_t>(11 - i)]) << i;
    // The bottom half's winner of five has more points than the top half's last, yet stays
    // seventh.
    EXPECT_GT(full->get_row(6)->overall.points, full->get_row(5)->overall.points);
    const struct
    {
        int32_t id;
        size_t entrants;
    } cups[] = {{1301430, 50}, {1301431, 42}, {120798, 30}};
    for (const auto &cup : cups) {
        ASSERT_NE(running(cup.id), nullptr) << cup.id;
        EXPECT_EQ(running(cup.id)->is_complete_flag(), 1) << cup.id;
        std::vector<TEAM *> winners;
        const std::vector<TEAM *> entrants = cup_entrants(cup.id, 0, 0, winners);
        EXPECT_EQ(entrants.size(), cup.entrants) << cup.id;
        ASSERT_EQ(winners.size(), 1u) << cup.id;
        EXPECT_EQ(winners.front(), highest_id(entrants)) << cup.id;
    }
    // The rounds dated by the round-date templates took their dates from them.
    const struct
    {
        int32_t cup;
        int32_t round;
        int32_t month;
        uint16_t year;
    } templated[] = {{1301430, 1, 0, 2003}, {1301430, 2, 0, 2003}, {1301431, 0, 8, 2002},
                     {1301431, 1, 8, 2002}, {1301431, 2, 9, 2002}, {120798, 0, 7, 2002}, {120798, 1, 7, 2002}};
    for (const auto &row : templated) {
        auto *settings = dynamic_cast<CUP_SETTINGS *>(running(row.cup)->get_stage(0)->get_settings());
        ASSERT_NE(settings, nullptr) << row.cup;
        const CUP_ROUND *round = settings->get_round(row.round);
        ASSERT_NE(round, nullptr) << row.cup << " " << row.round;
        const QV_SHORT_DATE date(round->match_date);
        EXPECT_EQ(date.get_month(), row.month) << row.cup << " " << row.round;
        EXPECT_EQ(date.get_year(), row.year) << row.cup << " " << row.round;
    }

    RULE_GROUP *group = running(45)->get_rule_group();
    DIVISION_ROLL roll;
    ASSERT_TRUE(roll.take_before("SCO", group));

    // On 20 June the moves take effect: one between the top two, two elsewhere, as the
    // split table and the others sent them.
    ASSERT_TRUE(driver.continue_days(days_until(day(21, 6, 2003)))) << driver.get_failure();
    roll.check_after("SCO", group);
    for (int32_t i = 0; i < 4; ++i) {
        ASSERT_NE(table_of(leagues[i]), nullptr) << leagues[i];
        EXPECT_EQ(running(leagues[i])->get_season_year(), 2003) << leagues[i];
        EXPECT_EQ(table_of(leagues[i])->get_team_count(), sizes[i]) << leagues[i];
        EXPECT_EQ(static_cast<int32_t>(teams_of(leagues[i]).size()), sizes[i]) << leagues[i];
    }
    const auto top = [](const std::vector<TEAM *> &teams, size_t n) { return teams[teams.size() - 1 - n]; };
    EXPECT_EQ(league_of(prm[0]), 46);
    EXPECT_EQ(league_of(prm[1]), 45);
    EXPECT_EQ(league_of(top(before[46], 0)), 45);
    EXPECT_EQ(league_of(top(before[46], 1)), 46);
    for (size_t n = 0; n < 2; ++n) {
        EXPECT_EQ(league_of(before[46][n]), 47) << n;
        EXPECT_EQ(league_of(top(before[47], n)), 46) << n;
        EXPECT_EQ(league_of(before[47][n]), 48) << n;
        EXPECT_EQ(league_of(top(before[48], n)), 47) << n;
    }
    EXPECT_EQ(league_of(before[48][0]), 48);
}

TEST_F(ScotlandWalesSeason, WalesPlaysItsLeagueAndCupsAndReentersTheWelshCupsSemiFinalLosers)
{
    ASSERT_TRUE(world.written);
    HEADLESS_GAME driver(world.program.string());
    ASSERT_TRUE(start_alone(driver, 801, "WAL", 0)) << driver.get_failure();

    ASSERT_NE(table_of(130672), nullptr);
    EXPECT_EQ(table_of(130672)->get_team_count(), 18) << driver.describe();
    const std::vector<TEAM *> league = teams_of(130672);
    ASSERT_EQ(league.size(), 18u);
    std::vector<TEAM *> lower = teams_of(130673);
    ASSERT_GE(lower.size(), 50u);

    ASSERT_TRUE(driver.continue_days(days_until(day(19, 6, 2003)))) << driver.get_failure();
    EXPECT_EQ(running(130672)->is_complete_flag(), 1);
    EXPECT_EQ(table_of(130672)->get_row(0)->team, league.back());
    const struct
    {
        int32_t id;
        int8_t stage;
        size_t entrants;
    } cups[] = {{130674, 0, 60}, {130671, 1, 8}, {130675, 0, 18}};
    for (const auto &cup : cups) {
        ASSERT_NE(running(cup.id), nullptr) << cup.id;
        EXPECT_EQ(running(cup.id)->is_complete_flag(), 1) << cup.id;
        std::vector<TEAM *> winners;
        const std::vector<TEAM *> entrants = cup_entrants(cup.id, cup.stage, 0, winners);
        EXPECT_EQ(entrants.size(), cup.entrants) << cup.id;
        ASSERT_EQ(winners.size(), 1u) << cup.id;
        EXPECT_EQ(winners.front(), highest_id(entrants)) << cup.id;
    }
    EXPECT_EQ(running(130671)->get_stage_list_count(), 2);
    // The Premier Cup's knock-out holds eight distinct clubs. A game keeps only its own
    // nations' teams, so the invited places of the team table may name sides that are no
    // club's first team: those are passed over.
    std::vector<TEAM *> unused;
    const std::vector<TEAM *> knock_out = cup_entrants(130671, 1, 0, unused);
    EXPECT_EQ(std::set<TEAM *>(knock_out.begin(), knock_out.end()).size(), 8u);
    for (const int32_t index : {625, 724, 741}) {
        auto *invited = dynamic_cast<TEAM *>(get_database()->get_team_by_network_index(index));
        const bool club = invited && invited->get_club() && invited->get_kind() == TEAM_BASE::first_team;
        EXPECT_EQ(std::count(knock_out.begin(), knock_out.end(), invited), club ? 1 : 0) << index;
    }
    std::vector<TEAM *> semi_final_losers;
    cup_entrants(130674, 0, 2, semi_final_losers);
    ASSERT_EQ(semi_final_losers.size(), 2u);

    // On 20 June the two lowest go down and the league below's two best known come up.
    ASSERT_TRUE(driver.continue_days(days_until(day(21, 6, 2003)))) << driver.get_failure();
    ASSERT_NE(table_of(130672), nullptr);
    EXPECT_EQ(table_of(130672)->get_team_count(), 18);
    EXPECT_EQ(teams_of(130672).size(), 18u);
    EXPECT_EQ(league_of(league[0]), 130673);
    EXPECT_EQ(league_of(league[1]), 130673);
    EXPECT_EQ(league_of(league[2]), 130672);
    std::stable_sort(lower.begin(), lower.end(),
                     [](const TEAM *a, const TEAM *b) { return a->get_reputation() > b->get_reputation(); });
    EXPECT_EQ(league_of(lower[0]), 130672);
    EXPECT_EQ(league_of(lower[1]), 130672);
    EXPECT_EQ(league_of(lower[2]), 130673);

    // The new Welsh Cup, set up on 24 July, ends with last season's semi-final losers, each once.
    ASSERT_TRUE(driver.continue_days(days_until(day(26, 7, 2003)))) << driver.get_failure();
    std::vector<TEAM *> none;
    const std::vector<TEAM *> entrants = cup_entrants(130674, 0, 0, none);
    ASSERT_EQ(entrants.size(), 60u);
    for (TEAM *loser : semi_final_losers) {
        EXPECT_EQ(std::count(entrants.begin(), entrants.end(), loser), 1);
        EXPECT_NE(std::find(entrants.end() - 2, entrants.end(), loser), entrants.end());
    }
    auto *cup = dynamic_cast<WAL_CUP *>(running(130674));
    ASSERT_NE(cup, nullptr);
    EXPECT_EQ(cup->get_semi_final_losers().get_count(), 0);
}
