/*
 * Plays one season of the French league system alone, and of the German one at two depths, then
 * checks that promotion and relegation keep each played division at its proper size. The tests
 * share one pattern: start the game, copy the clubs of each division before a day is played,
 * advance until the competitions are complete, advance past the roll into 2003, and look up where
 * the copied clubs now belong. The copies are needed because the roll changes the divisions
 * themselves. Expected moves are read from positions in the copies, whose front holds the clubs
 * that finish last and whose back holds the winners.
 */
#include "calendar_dates.h"
#include "division_places.h"
#include "tools/headless/headless_game.h"

#include "competitions/actual_comp.h"
#include "competitions/fixture_rules.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_manager.h"
#include "competitions/rule_group_settings.h"
#include "competitions/squad_selection_rules.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "platform/dynlib.h"
#include "season_support.h"
#include "tiny_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

// The n-th best of a table whose higher ids win every match.
TEAM *top(const std::vector<TEAM *> &teams, size_t n)
{
    // Counts from the back, so n must be below the size or the unsigned index wraps around. With
    // 20 clubs, n = 0 reads index 19, the champion, and n = 3 reads index 16, the fourth.
    return teams[teams.size() - 1 - n];
}

// Best-known first.
std::vector<TEAM *> by_reputation(std::vector<TEAM *> teams)
{
    // A stable sort leaves clubs of equal reputation in the order they came in, so a tie at the
    // promotion cut is settled the same way on each run. The vector is taken by value, so the
    // caller's order is untouched.
    std::stable_sort(teams.begin(), teams.end(),
                     [](const TEAM *a, const TEAM *b) { return a->get_reputation() > b->get_reputation(); });
    return teams;
}

// Finds a rule group by its exact code. The comparison is case-sensitive, and the result is null
// when there is no manager or no group matches.
RULE_GROUP *group_of(const char *code)
{
    const RULE_GROUP_MANAGER *manager = get_rule_group_manager();
    for (int32_t i = 0; manager && i < manager->get_group_count(); ++i)
        if (RULE_GROUP *group = manager->get_group(i); group && std::strcmp(group->get_code().get_text(), code) == 0)
            return group;
    return nullptr;
}

// The home-grown minimums (under 24, under 21) of a fixture rule set; -1 where missing.
std::pair<int32_t, int32_t> home_grown_minimums(const char *code, int32_t set)
{
    std::pair<int32_t, int32_t> found{-1, -1};
    // Each step of the lookup passes a null on to the next, so a missing group, settings, rule set
    // or list skips the loop and leaves both values at -1. A failed comparison then shows a
    // missing rule instead of crashing the test.
    RULE_GROUP *group = group_of(code);
    const RULE_GROUP_SETTINGS *settings = group ? group->get_settings() : nullptr;
    const FIXTURE_RULES *rules = settings ? settings->get_fixture_rules(set) : nullptr;
    const SQUAD_SELECTION_RULES *list = rules ? rules->get_rule_list() : nullptr;
    // The whole list is walked without an early exit, so if a kind occurs twice the later rule's
    // limit counts.
    for (int32_t i = 0; list && i < list->get_count(); ++i) {
        const SQUAD_SELECTION_RULE *rule = list->get_rule(i);
        if (rule->kind == 19)
            found.first = rule->limit;
        else if (rule->kind == 20)
            found.second = rule->limit;
    }
    return found;
}

// The two fixtures derived from this one add nothing to the set-up. They give the French and
// German tests their own suite names.
class SeasonWorld : public SEASON_FIXTURE
{
};

class FranceSeason : public SeasonWorld
{
};

class GermanySeason : public SeasonWorld
{
};

} // namespace

TEST_F(FranceSeason, TheThreeLeaguesAndThreeCupsCompleteAndTheMovesKeepTwentyEach)
{
    HEADLESS_GAME driver(world.program.string());
    ASSERT_TRUE(start_alone(driver, 769, "FRA", -1)) << driver.get_failure();

    const int32_t leagues[] = {16, 17, 18};
    std::map<int32_t, std::vector<TEAM *>> before;
    for (const int32_t id : leagues) {
        LEAGUE_STAGE *table = table_of(id);
        ASSERT_NE(table, nullptr) << id << driver.describe();
        EXPECT_EQ(table->get_team_count(), 20) << id;
        before[id] = teams_of(id);
        ASSERT_EQ(before[id].size(), 20u) << id;
    }
    // Ordered before the season is played, so the expected climbers are those best known at the
    // start, whatever happens to reputations later. At least five clubs are needed: four to go up
    // and a fifth to show where the cut falls.
    const std::vector<TEAM *> below = by_reputation(teams_of(145438));
    ASSERT_GE(below.size(), 5u);

    // By the first of June every league and cup of the season has finished.
    ASSERT_TRUE(driver.continue_days(days_until(day(1, 6, 2003)))) << driver.get_failure();
    // Completion has to be read while the season is still 2002, because the roll puts the same
    // competitions into their next season.
    for (const int32_t id : {16, 17, 18, 1301407, 1301408, 109288}) {
        ACTUAL_COMP *comp = running(id);
        ASSERT_NE(comp, nullptr) << id;
        EXPECT_EQ(comp->get_season_year(), 2002) << id;
        EXPECT_EQ(comp->is_complete_flag(), 1) << id << driver.describe();
    }

    // After the season's start the three leagues hold twenty each with the moved clubs.
    ASSERT_TRUE(driver.continue_days(days_until(day(21, 6, 2003)))) << driver.get_failure();
    for (const int32_t id : leagues) {
        LEAGUE_STAGE *table = table_of(id);
        ASSERT_NE(table, nullptr) << id;
        EXPECT_EQ(running(id)->get_season_year(), 2003) << id;
        EXPECT_EQ(table->get_team_count(), 20) << id;
        EXPECT_EQ(teams_of(id).size(), 20u) << id;
    }
    const std::vector<TEAM *> &first = before[16];
    const std::vector<TEAM *> &second = before[17];
    const std::vector<TEAM *> &national = before[18];
    // Three clubs change places across each of the two upper boundaries. The third league balances
    // as 20 - 3 up - 4 down + 3 from above + 4 from below = 20.
    for (size_t n = 0; n < 3; ++n) {
        EXPECT_EQ(league_of(first[n]), 17) << n;
        EXPECT_EQ(league_of(top(second, n)), 16) << n;
        EXPECT_EQ(league_of(second[n]), 18) << n;
        EXPECT_EQ(league_of(top(national, n)), 17) << n;
    }
    // The first club beyond each cut must stay where it was, which catches a roll that moves one
    // too many. Index 3 from the front of twenty is seventeenth place.
    EXPECT_EQ(league_of(first[3]), 16);
    EXPECT_EQ(league_of(top(second, 3)), 17);
    EXPECT_EQ(league_of(top(national, 3)), 18);
    for (size_t n = 0; n < 4; ++n) {
        EXPECT_EQ(league_of(national[n]), 145438) << n;
        // The division below sends up its four best-known clubs.
        EXPECT_EQ(league_of(below[n]), 18) << n;
    }
    EXPECT_EQ(league_of(national[4]), 18);
    EXPECT_EQ(league_of(below[4]), 145438);
}

TEST_F(GermanySeason, AtItsOwnDepthTheTwoDivisionsAndTheCupsCompleteAndKeepEighteenEach)
{
    // Held in an optional so that the first game can be destroyed before the second one is built.
    // The reference to it must not be used after the reset.
    std::optional<HEADLESS_GAME> played;
    HEADLESS_GAME &driver = played.emplace(world.program.string());
    ASSERT_TRUE(start_alone(driver, 771, "GER", 1)) << driver.get_failure();
    std::map<int32_t, std::vector<TEAM *>> before;
    for (const int32_t id : {22, 23}) {
        ASSERT_NE(table_of(id), nullptr) << id << driver.describe();
        EXPECT_EQ(table_of(id)->get_team_count(), 18) << id;
        before[id] = teams_of(id);
    }
    // The regional level is not played at the offered depth.
    EXPECT_EQ(running(146957)->get_start_day(), ACTUAL_COMP::switched_off);
    // The opening values differ from the 6 and 2 expected after the roll, so the later checks
    // cannot pass on minimums that never changed.
    EXPECT_EQ(home_grown_minimums("ger", 1), std::make_pair(4, 1));

    ASSERT_TRUE(driver.continue_days(days_until(day(1, 6, 2003)))) << driver.get_failure();
    for (const int32_t id : {22, 23, 1301410, 109135}) {
        ACTUAL_COMP *comp = running(id);
        ASSERT_NE(comp, nullptr) << id;
        EXPECT_EQ(comp->is_complete_flag(), 1) << id << driver.describe();
    }

    ASSERT_TRUE(driver.continue_days(days_until(day(21, 6, 2003)))) << driver.get_failure();
    for (const int32_t id : {22, 23}) {
        EXPECT_EQ(running(id)->get_season_year(), 2003) << id;
        ASSERT_NE(table_of(id), nullptr) << id;
        EXPECT_EQ(table_of(id)->get_team_count(), 18) << id;
        EXPECT_EQ(teams_of(id).size(), 18u) << id;
    }
    const std::vector<TEAM *> &first = before[22];
    const std::vector<TEAM *> &second = before[23];
    // The second division loses three clubs upwards and four downwards and gains three relegated
    // ones, so four more must come from the unplayed level to make 18 again.
    for (size_t n = 0; n < 3; ++n) {
        EXPECT_EQ(league_of(first[n]), 23) << n;
        EXPECT_EQ(league_of(top(second, n)), 22) << n;
    }
    // The regional level is not played: its record takes the four relegated clubs.
    for (size_t n = 0; n < 4; ++n)
        EXPECT_EQ(league_of(second[n]), 146957) << n;
    EXPECT_EQ(league_of(second[4]), 23);

    // The season's minimums follow the season, and a saved game loads them as they are.
    EXPECT_EQ(home_grown_minimums("ger", 1), std::make_pair(6, 2));
    EXPECT_EQ(home_grown_minimums("ger", 3), std::make_pair(6, 2));
    ASSERT_TRUE(driver.save("rolled")) << driver.get_failure();
    played.reset();
    HEADLESS_GAME again(world.program.string());
    ASSERT_TRUE(again.load("rolled")) << again.get_failure();
    EXPECT_EQ(home_grown_minimums("ger", 1), std::make_pair(6, 2));
    EXPECT_EQ(home_grown_minimums("ger", 3), std::make_pair(6, 2));
}

TEST_F(GermanySeason, AtDepthTwoTheRegionalDivisionsComeToEighteenEachWithThePool)
{
    HEADLESS_GAME driver(world.program.string());
    ASSERT_TRUE(start_alone(driver, 771, "GER", 2)) << driver.get_failure();
    // The uneven sizes explain the uneven relegation: 17 - 2 up - 3 down and 19 - 2 up - 5 down
    // both leave 12. Four clubs from the second division and eight from the pool then fill the
    // twelve free places, six in each.
    const struct
    {
        int32_t id;
        int32_t teams;
        size_t down;
    } regional[] = {{26, 17, 3}, {27, 19, 5}};
    std::map<int32_t, std::vector<TEAM *>> before;
    for (const auto &division : regional) {
        LEAGUE_STAGE *table = table_of(division.id);
        ASSERT_NE(table, nullptr) << division.id << driver.describe();
        EXPECT_EQ(table->get_team_count(), division.teams) << division.id;
        before[division.id] = teams_of(division.id);
        ASSERT_EQ(static_cast<int32_t>(before[division.id].size()), division.teams);
    }
    const std::vector<TEAM *> second = teams_of(23);
    const std::vector<TEAM *> pool = teams_of(1301432);
    ASSERT_GE(pool.size(), 16u);

    // Up to the roll, what the finished tables send where.
    ASSERT_TRUE(driver.continue_days(days_until(day(1, 6, 2003)))) << driver.get_failure();
    RULE_GROUP *group = running(22)->get_rule_group();
    DIVISION_ROLL roll;
    // Advances a single day at a time so that the last call before the year changes sees the
    // tables as they stand right before the roll. The date condition ends the loop even if the
    // roll never comes.
    while (running(22)->get_season_year() == 2002 && days_until(day(21, 6, 2003)) > 0) {
        roll.take_before("GER", group);
        ASSERT_TRUE(driver.continue_days(1)) << driver.get_failure();
    }
    ASSERT_TRUE(driver.continue_days(days_until(day(21, 6, 2003)))) << driver.get_failure();
    roll.check_after("GER", group);
    for (const int32_t id : {22, 23, 26, 27}) {
        ASSERT_NE(table_of(id), nullptr) << id << driver.describe();
        EXPECT_EQ(table_of(id)->get_team_count(), 18) << id;
        EXPECT_EQ(teams_of(id).size(), 18u) << id;
    }
    // Two up from each regional division, its last down to the pool, and eight of the pool
    // up in their places.
    for (const auto &division : regional) {
        const std::vector<TEAM *> &clubs = before[division.id];
        for (size_t n = 0; n < 2; ++n)
            EXPECT_EQ(league_of(top(clubs, n)), 23) << division.id << " " << n;
        for (size_t n = 0; n < division.down; ++n)
            EXPECT_EQ(league_of(clubs[n]), 1301432) << division.id << " " << n;
        // Only staying out of the pool is checked for the next club up the table.
        EXPECT_NE(league_of(clubs[division.down]), 1301432) << division.id;
    }
    // Counts pool clubs found in either regional division, since how the eight are shared between
    // the two is left open. Each comparison adds one or zero.
    int32_t risen = 0;
    for (const TEAM *team : pool)
        risen += league_of(team) == 26 || league_of(team) == 27;
    EXPECT_EQ(risen, 8);
    // The four relegated clubs may land in either regional division, so both ids are accepted.
    for (size_t n = 0; n < 4; ++n) {
        const int32_t down = league_of(second[n]);
        EXPECT_TRUE(down == 26 || down == 27) << n << " " << down;
    }
}
