/*
 * Checks how STAND_IN_MATCH_DAY gives a match its score and then a winner where the match rules
 * ask for one. The reputation tests call the scoring rule directly with a seed and look at
 * repeatability and at totals over thousands of matches. The tie tests go through settle instead,
 * once with scores fed in from a table and once with the reputation rule itself. The table's
 * scores reach the match day through file-level variables, which have to be set before each
 * settle. Where the headless program is built in, a last test runs it as a command and reads its
 * output.
 */
#include "calendar_dates.h"
#include "temp_folder.h"
#include "tools/headless/stand_in_match_day.h"

#include "competitions/fixture.h"
#include "database/clubs/team.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

// Two clubs with fixed ids, so that only reputation, date, leg and seed differ between matches.
// Fixtures and results point at these teams, so a SIDES must outlive the results made from it.
struct SIDES
{
    SIDES(int16_t home_reputation, int16_t away_reputation)
    {
        home.set_unique_id(101);
        home.set_reputation(home_reputation);
        away.set_unique_id(102);
        away.set_reputation(away_reputation);
    }
    TEAM home;
    TEAM away;
};

// Builds an unplayed result for a match days_on days after 1 September 2001. The round number
// stays the same, leaving date, leg and sides as what varies.
RESULT fixture_between(TEAM &home, TEAM &away, int32_t days_on, bool second_leg = false)
{
    FIXTURE fixture;
    fixture.home_team = &home;
    fixture.away_team = &away;
    fixture.date = at(day(1, 9, 2001).add_days(static_cast<int16_t>(days_on)), 1500);
    fixture.round_number = 3;
    // Carried goals are what make this a second leg; 0-0 does so without giving either side a lead
    // on aggregate.
    if (second_leg) {
        fixture.home_carried = 0;
        fixture.away_carried = 0;
    }
    RESULT result;
    result.init_from_fixture(fixture);
    return result;
}

// Takes the result by value, so the goals are written to a copy and the caller's result stays
// unplayed.
std::pair<int, int> score(RESULT result, uint32_t seed)
{
    STAND_IN_MATCH_DAY::score_by_reputation(result, seed);
    return {result.home.goals, result.away.goals};
}

} // namespace

// Compares whole lists of 60 scores, not single ones: two different fixtures may well share a
// score such as 1-0, but a changed leg, seed or date has to alter at least one of the 60.
TEST(ReputationRule, TheSameFactsGiveTheSameScoreAndAnotherLegDateOrSeedAnother)
{
    SIDES sides(5000, 5000);
    std::vector<std::pair<int, int>> first, again, second_legs, other_seed, next_days;
    for (int32_t d = 0; d < 60; ++d) {
        first.push_back(score(fixture_between(sides.home, sides.away, d), 777));
        again.push_back(score(fixture_between(sides.home, sides.away, d), 777));
        second_legs.push_back(score(fixture_between(sides.home, sides.away, d, true), 777));
        other_seed.push_back(score(fixture_between(sides.home, sides.away, d), 778));
        // This is the first list moved on by one day, so it equals that list only if the date has
        // no effect on the scores.
        next_days.push_back(score(fixture_between(sides.home, sides.away, d + 1), 777));
    }
    EXPECT_EQ(first, again);
    EXPECT_NE(first, second_legs);
    EXPECT_NE(first, other_seed);
    EXPECT_NE(first, next_days);
    // Not one score over and over: the draws move from one fixture to the next.
    std::vector<std::pair<int, int>> distinct = first;
    // std::unique drops only neighbouring duplicates, so the scores are sorted first.
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    EXPECT_GE(distinct.size(), 6u);
}

// The limits are loose bounds on totals, but the seeds and dates are fixed, so a given scoring
// rule gives the same counts on each run.
TEST(ReputationRule, TheStrongerSideWinsClearlyMoreOftenAndScoresStayInFootballsRange)
{
    SIDES sides(7000, 5000);
    int stronger_wins = 0;
    int weaker_wins = 0;
    int over_six = 0;
    int most = 0;
    int total_goals = 0;
    const int matches = 4000;
    for (int32_t n = 0; n < matches; ++n) {
        // The stronger side at home in half the matches.
        const bool stronger_home = n % 2 == 0;
        TEAM &home = stronger_home ? sides.home : sides.away;
        TEAM &away = stronger_home ? sides.away : sides.home;
        // Halving n plays each date twice with the sides swapped: n = 0 and n = 1 are both day 0,
        // first with the stronger side at home, then away. Home advantage therefore falls equally
        // to both.
        const auto [h, a] = score(fixture_between(home, away, n / 2), 4242);
        const int stronger = stronger_home ? h : a;
        const int weaker = stronger_home ? a : h;
        stronger_wins += stronger > weaker ? 1 : 0;
        weaker_wins += weaker > stronger ? 1 : 0;
        // Counts sides, not matches, so a 7-7 adds two. The limit below is 80 out of 8000 side
        // scores.
        over_six += (h > 6 ? 1 : 0) + (a > 6 ? 1 : 0);
        most = std::max({most, h, a});
        total_goals += h + a;
        ASSERT_GE(h, 0);
        ASSERT_GE(a, 0);
    }
    EXPECT_GT(stronger_wins, 2 * weaker_wins) << stronger_wins << " to " << weaker_wins;
    // 4000 / 20 asks for more than 200 wins by the weaker side, so a rule that simply lets the
    // higher reputation win would fail here.
    EXPECT_GT(weaker_wins, matches / 20) << "the weaker side still wins now and then";
    EXPECT_LT(over_six, matches * 2 / 100) << "more than six goals is rare";
    EXPECT_LE(most, 20);
    const double per_match = static_cast<double>(total_goals) / matches;
    EXPECT_GT(per_match, 2.0);
    EXPECT_LT(per_match, 3.5);

    // Between equals the home side has the better of it.
    SIDES equals(5000, 5000);
    int home_wins = 0;
    int away_wins = 0;
    for (int32_t n = 0; n < matches; ++n) {
        // Here n itself is the day, up to 3999, which still fits the 16-bit day count in
        // fixture_between.
        const auto [h, a] = score(fixture_between(equals.home, equals.away, n), 99);
        home_wins += h > a ? 1 : 0;
        away_wins += a > h ? 1 : 0;
    }
    EXPECT_GT(home_wins, away_wins);
}

namespace {

// The score of normal time and of the further play, set by each case.
int8_t normal_home = 0;
int8_t normal_away = 0;
// The match day's callbacks are plain functions that are not told which case is running, so the
// case's values wait here and in the two goals above.
TIE_PLAY set_play;

void set_score(RESULT &result)
{
    result.home.goals = normal_home;
    result.away.goals = normal_away;
}

// Ignores the match and the flag and hands back the case's play as it stands. Which parts of it
// count is left to settle, and that is what the table checks.
void given_play(const RESULT &, bool, TIE_PLAY &play)
{
    play = set_play;
}

// One tie: the facts that go into the fixture, the goals fed to the callbacks, and the outcome and
// goals expected back. The goals in play are those of the further play alone, while the expected
// extra-time goals include normal time: 1-1 followed by 1-0 in extra time is expected as 2-1.
struct TIE_CASE
{
    const char *name;
    uint16_t match_rules;
    uint8_t tie_rule;
    // The first leg's goals of this match's home and away side; -1 for none.
    int8_t home_first_leg;
    // Set together with the home side's value, since only that one is tested for -1.
    int8_t away_first_leg;
    // The lower level is the higher seed: with 2 against 1 the away side goes through. Cases not
    // decided by seeding leave both at 0, except where noted by their own levels.
    uint8_t home_level;
    uint8_t away_level;
    int8_t home_goals;
    int8_t away_goals;
    TIE_PLAY play;
    uint8_t home_outcome;
    uint8_t away_outcome;
    // After extra time and in the shoot-out; -1 where not played.
    int8_t home_extra_time;
    int8_t away_extra_time;
    int8_t home_shootout;
    int8_t away_shootout;
};

using namespace outcomes;

// In a second leg the home side's first-leg goals were scored away. For "away goals after ninety",
// 1-2 and then 1-0 make 2-2 on aggregate, and the home side goes through with one away goal to
// none. "Seeding before extra time" supplies two extra-time goals but expects -1, proving that the
// seeding ended the tie before they were used.
const TIE_CASE tie_cases[] = {
    // Second legs under extra time, penalties and away goals after ninety minutes and after
    // extra time.
    {"aggregate", 15, 0, 0, 2, 0, 0, 1, 0, {}, lost, won_on_aggregate, -1, -1, -1, -1},
    {"away goals after ninety", 15, 0, 1, 2, 0, 0, 1, 0, {}, won_on_away_goals, lost, -1, -1, -1, -1},
    {"extra time on aggregate", 15, 0, 1, 1, 0, 0, 1, 1, {1, 0, 0, 0}, won_on_aggregate, lost, 2, 1, -1, -1},
    {"away goals after extra time",
     11,
     0,
     0,
     0,
     0,
     0,
     0,
     0,
     {1, 1, 0, 0},
     lost,
     won_on_away_goals,
     1,
     1,
     -1,
     -1},
    {"penalties after a second leg",
     15,
     0,
     1,
     1,
     0,
     0,
     1,
     1,
     {0, 0, 2, 4},
     lost,
     won_on_penalties,
     1,
     1,
     2,
     4},
    // Single matches.
    {"extra time", 1, 0, -1, -1, 0, 0, 1, 1, {0, 1, 0, 0}, lost, won_after_extra_time, 1, 2, -1, -1},
    {"golden goal", 0x21, 0, -1, -1, 0, 0, 2, 2, {1, 1, 0, 0}, won_on_golden_goal, lost, 3, 2, -1, -1},
    {"golden goal, no goal, penalties",
     0x23,
     0,
     -1,
     -1,
     0,
     0,
     0,
     0,
     {0, 0, 5, 3},
     won_on_penalties,
     lost,
     0,
     0,
     5,
     3},
    {"penalties", 3, 0, -1, -1, 0, 0, 0, 0, {0, 0, 3, 4}, lost, won_on_penalties, 0, 0, 3, 4},
    {"shoot-out without extra time",
     0x10,
     0,
     -1,
     -1,
     0,
     0,
     1,
     1,
     {0, 0, 5, 4},
     won_on_shootouts,
     lost,
     -1,
     -1,
     5,
     4},
    {"higher seed", 0x40, 0, -1, -1, 2, 1, 0, 0, {}, lost, won_as_higher_seed, -1, -1, -1, -1},
    {"seeding before extra time",
     0x101,
     0,
     1,
     1,
     1,
     3,
     1,
     1,
     {2, 0, 0, 0},
     won_as_higher_seed,
     lost,
     -1,
     -1,
     -1,
     -1},
    {"a win in normal time", 3, 0, -1, -1, 0, 0, 3, 1, {}, won, lost, -1, -1, -1, -1},
    // A round with one replay: its first match (no rules) may end drawn; the replay, which
    // the cup also lets end drawn, has extra time and penalties and so a winner.
    {"drawn first match of a replay round", 0, 0x4, -1, -1, 0, 0, 1, 1, {}, drawn, drawn, -1, -1, -1, -1},
    {"the replay", 3, 0x4, -1, -1, 0, 0, 2, 2, {0, 0, 4, 2}, won_on_penalties, lost, 2, 2, 4, 2},
    {"a first leg", 0, 0, -1, -1, 0, 0, 0, 0, {}, drawn, drawn, -1, -1, -1, -1},
    // A second leg the home side wins while the aggregate stays level is a level tie.
    {"second leg level on aggregate, no rules", 0, 0, 0, 1, 0, 0, 1, 0, {}, drawn, drawn, -1, -1, -1, -1},
};

} // namespace

// Runs the table through one match day. The checks are EXPECTs under a trace with the case's name,
// so one failing case is named and the rest still run.
TEST(StandInTies, EachLevelTieEndsAsItsMatchRulesSay)
{
    SIDES sides(5000, 5000);
    // One object serves the whole table because set_score and given_play read the variables when
    // called, not when the match day is made.
    const STAND_IN_MATCH_DAY match_day(set_score, given_play);
    for (const TIE_CASE &c : tie_cases) {
        SCOPED_TRACE(c.name);
        FIXTURE fixture;
        fixture.home_team = &sides.home;
        fixture.away_team = &sides.away;
        fixture.match_rules = c.match_rules;
        fixture.tie_rule = c.tie_rule;
        fixture.home_level = c.home_level;
        fixture.away_level = c.away_level;
        // The cast would turn -1 into 255 goals, so the carried goals are left untouched unless
        // there was a first leg.
        if (c.home_first_leg >= 0) {
            fixture.home_carried = static_cast<uint8_t>(c.home_first_leg);
            fixture.away_carried = static_cast<uint8_t>(c.away_first_leg);
        }
        RESULT result;
        result.init_from_fixture(fixture);
        // These three must be set before settle, which calls back for them; otherwise the case
        // would be played with the previous case's goals.
        normal_home = c.home_goals;
        normal_away = c.away_goals;
        set_play = c.play;
        match_day.settle(result);
        EXPECT_EQ(result.home.outcome, c.home_outcome);
        EXPECT_EQ(result.away.outcome, c.away_outcome);
        // The normal-time goals must survive further play: extra time and the shoot-out are kept
        // in fields of their own.
        EXPECT_EQ(result.home.goals, c.home_goals);
        EXPECT_EQ(result.away.goals, c.away_goals);
        EXPECT_EQ(result.home.extra_time_goals, c.home_extra_time);
        EXPECT_EQ(result.away.extra_time_goals, c.away_extra_time);
        EXPECT_EQ(result.home.shootout_goals, c.home_shootout);
        EXPECT_EQ(result.away.shootout_goals, c.away_shootout);
        if (c.home_first_leg >= 0) {
            // The aggregate counts extra time's goals where it was played.
            const int8_t home_now = c.home_extra_time >= 0 ? c.home_extra_time : c.home_goals;
            const int8_t away_now = c.away_extra_time >= 0 ? c.away_extra_time : c.away_goals;
            // For "extra time on aggregate", 1-1 and then 2-1 after extra time give 3-2. Shoot-out
            // goals are left out: "penalties after a second leg" stays 2-2.
            EXPECT_EQ(result.home.aggregate_goals, c.home_first_leg + home_now);
            EXPECT_EQ(result.away.aggregate_goals, c.away_first_leg + away_now);
        }
        TEAM_BASE *winner = nullptr;
        TEAM_BASE *loser = nullptr;
        uint8_t outcome = undecided;
        result.get_winner(winner, loser, outcome);
        // No winner is expected exactly where the outcome is drawn, even if one side won the match
        // itself: 0-1 and then 1-0 is level, so get_winner must leave the winner null.
        EXPECT_EQ(winner == nullptr, c.home_outcome == drawn);
    }
}

// Settles 300 dates under each of four rule sets, 1200 ties in all, with scores and further play
// drawn instead of given.
TEST(StandInTies, TiesByReputationAlwaysFindAWinnerWhereTheRulesAskForOne)
{
    SIDES sides(6000, 5500);
    const STAND_IN_MATCH_DAY match_day(STAND_IN_MATCH_DAY::reputation_wins);
    int extra_time_goals = 0;
    int shootouts = 0;
    for (const uint16_t rules : {3, 0x23, 15, 0x12}) {
        for (int32_t d = 0; d < 300; ++d) {
            // Only rule set 15 is played as a second leg, with 0-0 carried into it, so its
            // aggregate equals the match score.
            RESULT result = fixture_between(sides.home, sides.away, d, rules == 15);
            // Set on the result because fixture_between takes no rules; it has to happen before
            // settle reads them.
            result.match_rules = rules;
            match_day.settle(result);
            ASSERT_NE(result.home.outcome, drawn) << rules << " " << d;
            // Exactly one side may have lost; both or neither would make the two tests equal.
            ASSERT_NE(result.home.outcome == lost, result.away.outcome == lost);
            // Extra-time goals include normal time, so that is subtracted: 1-1 becoming 2-1 adds 3
            // - 2 = 1. The -1 of an unplayed extra time must not enter the sum.
            if (result.home.extra_time_goals >= 0)
                extra_time_goals += result.home.extra_time_goals + result.away.extra_time_goals -
                                    result.home.goals - result.away.goals;
            if (rules == 0x23 && result.home.extra_time_goals >= 0) {
                // A golden goal ends extra time: at most one goal in it.
                ASSERT_LE(result.home.extra_time_goals + result.away.extra_time_goals - result.home.goals -
                              result.away.goals,
                          1);
            }
            if (result.home.shootout_goals >= 0) {
                ++shootouts;
                ASSERT_NE(result.home.shootout_goals, result.away.shootout_goals);
                ASSERT_LE(std::max(result.home.shootout_goals, result.away.shootout_goals), 36);
            }
        }
    }
    // The checks on extra time and shoot-outs sit behind conditions, so without these two totals
    // the test would pass even if no tie ever got that far.
    EXPECT_GT(extra_time_goals, 0);
    EXPECT_GT(shootouts, 0);
}

#ifdef BW4_HEADLESS_PROGRAM
namespace {

// The command's output (both streams) and its exit status.
std::pair<std::string, int> run_command(const std::string &arguments)
{
    // The shell splits this string, so a caller has to quote an argument that may hold spaces.
    // Joining the error stream lets the tests find failure messages in the same text.
    const std::string command = std::string(BW4_HEADLESS_PROGRAM) + " " + arguments + " 2>&1";
    std::FILE *pipe = popen(command.c_str(), "r");
    if (!pipe)
        return {"", -1};
    std::string output;
    char buffer[512];
    // Reads to the end before closing, so the command can finish writing; a line longer than the
    // buffer arrives in pieces and is joined again.
    while (std::fgets(buffer, sizeof(buffer), pipe))
        output += buffer;
    // pclose gives the wait status, not the bare exit code, so compare it only with zero.
    return {output, pclose(pipe)};
}

} // namespace

// Each run asks to load "missing" from a fresh temporary folder and is expected to fail, so the
// status alone says nothing about the rule's name; the text does.
TEST(HeadlessCommand, TakesTheReputationAndQuickRulesAndSaysHowManyFixturesItSettled)
{
    TEMP_FOLDER folder;
    ASSERT_FALSE(folder.path.empty());
    const std::string program = "-program '" + (folder.path / "program").string() + "'";
    // A run that fails still says what it settled.
    const auto [output, status] = run_command(program + " -rule reputation -settled -load missing");
    EXPECT_NE(status, 0);
    EXPECT_EQ(output.find("no result rule"), std::string::npos) << output;
    EXPECT_NE(output.find("settled 0 fixtures"), std::string::npos) << output;

    const auto [quick, quick_status] = run_command(program + " -rule quick -settled -load missing");
    EXPECT_NE(quick_status, 0);
    EXPECT_EQ(quick.find("no result rule"), std::string::npos) << quick;
    EXPECT_NE(quick.find("settled 0 fixtures"), std::string::npos) << quick;

    // Here the name itself is refused, and the message must repeat it in quotes.
    const auto [refused, refused_status] = run_command(program + " -rule strongest -load missing");
    EXPECT_NE(refused_status, 0);
    EXPECT_NE(refused.find("no result rule \"strongest\""), std::string::npos) << refused;

    // The division check says how many rolls it checked, none here.
    const auto [checked, checked_status] = run_command(program + " -divisions -load missing");
    EXPECT_NE(checked_status, 0);
    EXPECT_NE(checked.find("divisions: 0 rolls checked"), std::string::npos) << checked;
}
#endif
