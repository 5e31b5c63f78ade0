/*
 * Drives the match's period transitions directly and checks the state word, clock, result codes
 * and random draws each one leaves behind. The tests share one world of grounds and club sides,
 * while set_up builds a new match from a fixture whenever a case needs one. A case then writes the
 * state word, goals and clock by hand, as the playing loop would have left them, and calls a
 * single transition or the abandonment check. Generators are compared through copies, so a draw
 * too many or too few fails a test even when the result is right. Later tests cover quick
 * simulation, abandoned matches, and who has the ball and the kick-off after a break.
 */
#include "match/match.h"

#include "match_world.h"

#include "match/match_player.h"
#include "match/match_stadium.h"
#include "match/match_stats.h"
#include "match/match_team.h"
#include "report_capture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Half states in play: the state words the loop runs between the transitions.
constexpr uint32_t first_half_play = 0x220250;
// The word that follows half time is 0x220291, the same but for bit 0, which is set during the
// break. Tests write this constant over it to stand for play having restarted.
constexpr uint32_t second_half_play = 0x220290;

// Draws a copy of the generator must make to stand where the match's does now.
void expect_draws(RANDOM before, RANDOM after, std::initializer_list<int32_t> ranges, const char *what)
{
    // Both generators come in by value, so stepping them here leaves the match's own generator and
    // the caller's copy where they were. The order of the ranges is the order in which the draws
    // are expected.
    for (const int32_t range : ranges)
        before.get_number(range);
    // Generator states are compared through their next number. The wide range makes it very
    // unlikely that two different positions agree by chance, which a small range would often
    // allow.
    EXPECT_EQ(before.get_number(1 << 30), after.get_number(1 << 30)) << what;
}

class MatchPeriods : public testing::Test
{
protected:
    // Runs once for the whole suite, so tests must treat the world as shared and keep their
    // changes to the match. The grounds and sides are plain pointers to what the world hands out,
    // and are for use only while it exists.
    static void SetUpTestSuite()
    {
        world = std::make_unique<MATCH_WORLD>();
        grounds[0] = world->add_ground(world->cities[0], 181);
        grounds[1] = world->add_ground(world->cities[1], 182);
        sides[0] = world->add_club_side(world->nations[0], grounds[0], 16);
        sides[1] = world->add_club_side(world->nations[1], grounds[1], 16);
    }

    // Each test's match is a member of its fixture object and is destroyed with it, so no match
    // outlives the world it was built from.
    static void TearDownTestSuite() { world.reset(); }

    // Reports are captured globally. Without this, one test's reports would be counted in the
    // next.
    void SetUp() override { clear_captured_reports(); }

    // A match played in full from a fixture with the rules and first-leg scores (255 none).
    void set_up(int32_t rules, uint8_t home_carried = 255, uint8_t away_carried = 255, uint8_t home_value = 0,
                uint8_t away_value = 0)
    {
        // The home side plays at its own ground, grounds[0]. The next lines overwrite only the
        // fields these tests vary.
        FIXTURE fixture = MATCH_WORLD::make_fixture(nullptr, sides[0], sides[1], grounds[0]);
        fixture.match_rules = static_cast<uint16_t>(rules);
        fixture.home_carried = home_carried;
        fixture.away_carried = away_carried;
        fixture.home_level = home_value;
        fixture.away_level = away_value;
        match = std::make_unique<MATCH>();
        // The seed is fixed, so each match built here starts from the same generator state and a
        // failing case can be repeated exactly.
        match->setup_from_fixture(fixture, RANDOM_SEED(3, 4), false, true);
        ASSERT_TRUE(match->is_usable());
        // The transitions are called without the rest of the match running, so each team is tied
        // to its half of the match statistics by hand.
        match->teams[0]->team_stats = &match->stats->sides[0];
        match->teams[1]->team_stats = &match->stats->sides[1];
        // A round, non-zero tick. End ticks are expected as 20000 plus a length, which shows that
        // they are counted from the current tick and not from the match clock.
        match->now = 20000;
    }

    // Sets the running totals only. No scorer, goal log entry or incident is made, so whatever a
    // test later finds there came from the call it checks.
    void score(int32_t home, int32_t away)
    {
        match->teams[0]->goals = static_cast<int8_t>(home);
        match->teams[1]->goals = static_cast<int8_t>(away);
    }

    // Reads the result code the transition stored. In these tests 10 marks the loser, 9 a level
    // result and 0 a match not yet decided; the winner's code tells how it won.
    uint8_t code(int32_t side) const
    {
        return side == 0 ? match->stats->result.home.outcome : match->stats->result.away.outcome;
    }

    static std::unique_ptr<MATCH_WORLD> world;
    static STADIUM *grounds[2];
    static TEAM *sides[2];
    std::unique_ptr<MATCH> match;
};

std::unique_ptr<MATCH_WORLD> MatchPeriods::world;
STADIUM *MatchPeriods::grounds[2] = {};
TEAM *MatchPeriods::sides[2] = {};

// The end of normal time with the scores, first legs and rules given: result codes,
// or what comes next.
TEST_F(MatchPeriods, EndOfNormalTimeDecidesByTotalsAwayGoalsAndSideValues)
{
    const struct
    {
        int32_t home;
        int32_t away;
        // Goals the home side brings from the first leg, which it played away. With 2-1 carried
        // and 0-1 now, the totals are 2-2, and its 2 away goals beat the visitors' 1.
        uint8_t home_first_leg;
        uint8_t away_first_leg;
        // Bits can be combined. In this table 0x1 leads a level match to extra time, 0x20 beside
        // it makes that golden-goal time, and 0x2 or 0x10 alone leads to state 0x40000.
        int32_t rules;
        uint8_t home_value;
        uint8_t away_value;
        // Winner's codes here: 1 for a single match, 7 on two-leg totals, 5 on away goals and 8 on
        // side values.
        uint8_t home_code;
        uint8_t away_code;
        uint32_t state;
    } cases[] = {
        {2, 1, 255, 255, 0, 0, 0, 1, 10, 0x4220200},
        {0, 3, 255, 255, 0x1, 0, 0, 10, 1, 0x4220200},
        {1, 1, 255, 255, 0, 0, 0, 9, 9, 0x4220200},
        // Second legs: the first leg counts; away goals decide a level tie under 0x4.
        {1, 1, 0, 0, 0x4, 0, 0, 10, 5, 0x4220200},
        {0, 1, 2, 1, 0x4, 0, 0, 5, 10, 0x4220200},
        {2, 1, 1, 0, 0x4, 0, 0, 7, 10, 0x4220200},
        {2, 0, 0, 1, 0, 0, 0, 7, 10, 0x4220200},
        {0, 0, 1, 2, 0, 0, 0, 10, 7, 0x4220200},
        {1, 1, 0, 0, 0, 0, 0, 9, 9, 0x4220200},
        // Fixture side values: the smaller goes through; equal values give it to the away side.
        {1, 1, 255, 255, 0x100, 3, 3, 10, 8, 0x4220200},
        {1, 1, 255, 255, 0x100, 2, 5, 8, 10, 0x4220200},
        {1, 1, 255, 255, 0x40 | 0x1, 7, 2, 10, 8, 0x4220200},
        // 0x40 with equal values leaves it to the other rules.
        {1, 1, 255, 255, 0x40 | 0x1, 4, 4, 0, 0, 0x220261},
        {1, 1, 255, 255, 0x1 | 0x20, 0, 0, 0, 0, 0x1220261},
        {1, 1, 255, 255, 0x2, 0, 0, 0, 0, 0x40000},
        {1, 1, 255, 255, 0x10, 0, 0, 0, 0, 0x40000},
    };
    for (const auto &c : cases) {
        // A new match for each row, so no result code or period goal is left over from the row
        // before.
        set_up(c.rules, c.home_first_leg, c.away_first_leg, c.home_value, c.away_value);
        match->state_flags = second_half_play;
        score(c.home, c.away);
        match->end_normal_time();
        // The uint8_t values are cast to int because a stream would print them as characters. The
        // switch to hex comes last, so the scores stay decimal.
        const auto label = testing::Message()
                           << c.home << "-" << c.away << " first leg " << int(c.home_first_leg) << "-"
                           << int(c.away_first_leg) << " rules 0x" << std::hex << c.rules;
        EXPECT_EQ(code(0), c.home_code) << label;
        EXPECT_EQ(code(1), c.away_code) << label;
        EXPECT_EQ(match->state_flags, c.state) << label;
        // Index 1 is the slot for the end of normal time. It is filled whether the match is over
        // or goes on.
        EXPECT_EQ(match->teams[0]->period_goals[1], c.home) << label;
    }
}

// A level single match with extra time and a shoot-out: every state word, clock and
// draw on the way, and the shoot-out's result.
TEST_F(MatchPeriods, LevelMatchPlaysTwoHalvesOfExtraTimeThenAShootOut)
{
    // Extra time first, then a shoot-out if the sides are still level.
    set_up(0x1 | 0x10);
    // The sides change ends at each break.
    match->attacking_high_team = match->teams[0];
    // Takes the team that was attacking the high end before the call. The pointer has to be read
    // before each transition, since the transition itself swaps it.
    const auto expect_ends_changed = [&](MATCH_TEAM *was_high, const char *when) {
        ASSERT_NE(was_high, nullptr) << when;
        EXPECT_EQ(match->attacking_high_team, was_high->other_side) << when;
    };
    MATCH_TEAM *high = match->attacking_high_team;
    match->state_flags = first_half_play;
    // A minute is 320 ticks, so 45 minutes end at 45 * 320 = 14400.
    match->clock = 14400;
    score(1, 0);
    RANDOM before = match->random;
    match->end_first_half();
    expect_ends_changed(high, "half time");
    // Entering the half-time break costs exactly one draw, from a range of 320.
    expect_draws(before, match->random, {320}, "half time");
    EXPECT_EQ(match->state_flags, 0x220291u);
    EXPECT_EQ(match->clock, 14401);
    // Break and half together: 15 minutes of break are 4800 ticks and 45 of play are 14400, which
    // makes 19200, plus 1. The break alone ends at 4801.
    EXPECT_EQ(match->period_end_tick, 20000 + 19201);
    EXPECT_EQ(match->break_end_tick, 20000 + 4801);
    // This is the minute at which the half just finished ended, not the end of the half to come.
    EXPECT_EQ(match->period_end_minute, 45);
    EXPECT_EQ(match->stats->result.home.half_time_goals, 1);
    EXPECT_EQ(match->teams[0]->period_goals[0], 1);
    EXPECT_EQ(match->get_period_number(), 2);

    // Skips the break: play is resumed by hand, and the clock below is moved to 90 * 320 = 28800.
    match->state_flags = second_half_play;
    match->clock = 28800;
    score(1, 1);
    before = match->random;
    high = match->attacking_high_team;
    match->end_normal_time();
    expect_draws(before, match->random, {106}, "extra time");
    expect_ends_changed(high, "extra time");
    EXPECT_EQ(match->state_flags, 0x220261u);
    EXPECT_EQ(match->clock, 28801);
    // A break of 5 minutes (1600 ticks) and a half of 15 (4800) make 6400, plus 1.
    EXPECT_EQ(match->period_end_tick, 20000 + 6401);
    EXPECT_EQ(match->break_end_tick, 20000 + 1601);
    // The away side's goal from normal time is already in the extra-time figure as extra time
    // begins.
    EXPECT_EQ(match->stats->result.away.extra_time_goals, 1);
    EXPECT_EQ(match->get_minute(match->clock), 91);
    EXPECT_EQ(match->get_period_number(), 3);

    match->state_flags = 0x220260;
    // Fifteen minutes on from the start of extra time: 28801 + 4800 = 33601, which is also 105 *
    // 320 + 1.
    match->clock = 28801 + 15 * 320;
    before = match->random;
    high = match->attacking_high_team;
    match->end_extra_time_first_half();
    expect_draws(before, match->random, {106}, "extra-time half time");
    expect_ends_changed(high, "extra-time half time");
    EXPECT_EQ(match->state_flags, 0x2202a1u);
    EXPECT_EQ(match->clock, 33601);
    // This break lasts only one minute: 320 ticks and 4800 of play make 5120, plus 1.
    EXPECT_EQ(match->period_end_tick, 20000 + 5121);
    EXPECT_EQ(match->period_end_minute, 105);
    EXPECT_EQ(match->get_period_number(), 4);

    match->state_flags = 0x2202a0;
    match->clock = 33601 + 15 * 320;
    before = match->random;
    match->end_extra_time();
    // An empty list means the generator must not have moved at all. Unlike the breaks before it,
    // going to the shoot-out draws nothing.
    expect_draws(before, match->random, {}, "end of extra time");
    EXPECT_EQ(match->state_flags, 0x40001u);
    EXPECT_EQ(match->stats->result.home.shootout_goals, 0);
    EXPECT_EQ(match->stats->result.away.shootout_goals, 0);
    EXPECT_EQ(code(0), 0);
    EXPECT_EQ(match->get_period_number(), 5);

    // The kicks are not played here. The shoot-out goals are written directly, so only the
    // decision drawn from them is tested.
    match->stats->result.home.shootout_goals = 3;
    match->stats->result.away.shootout_goals = 4;
    before = match->random;
    match->end_shoot_out();
    expect_draws(before, match->random, {}, "end of the shoot-out");
    EXPECT_EQ(match->state_flags, 0x6200200u);
    EXPECT_EQ(code(0), 10);
    // Code 3 is a win on the shoot-out. The 1-1 score plays no part in it.
    EXPECT_EQ(code(1), 3);
}

TEST_F(MatchPeriods, ExtraTimeEndsOnTotalsAwayGoalsOrAwardsNothingWithoutRules)
{
    const struct
    {
        int32_t home;
        int32_t away;
        uint8_t home_first_leg;
        uint8_t away_first_leg;
        int32_t rules;
        // A win within extra time has code 2, where normal time gives 1. Two-leg totals, away
        // goals and side values keep the codes 7, 5 and 8.
        uint8_t home_code;
        uint8_t away_code;
        uint32_t state;
    } cases[] = {
        {2, 1, 255, 255, 0x1, 2, 10, 0x4220200},
        {2, 2, 1, 1, 0x1 | 0x8, 10, 5, 0x4220200},
        // 0x4 alone does not count away goals after extra time.
        {2, 2, 1, 1, 0x1 | 0x4 | 0x2, 0, 0, 0x40001},
        {3, 1, 0, 1, 0x1, 7, 10, 0x4220200},
        {1, 1, 255, 255, 0x1 | 0x100, 10, 8, 0x4220200},
        {1, 1, 255, 255, 0x1, 9, 9, 0x4220200},
    };
    for (const auto &c : cases) {
        // The side values are left at their default of 0. They are therefore equal, and the row
        // with rule 0x100 goes to the away side.
        set_up(c.rules, c.home_first_leg, c.away_first_leg);
        match->state_flags = 0x2202a0;
        score(c.home, c.away);
        match->end_extra_time();
        const auto label = testing::Message()
                           << c.home << "-" << c.away << " rules 0x" << std::hex << c.rules;
        EXPECT_EQ(code(0), c.home_code) << label;
        EXPECT_EQ(code(1), c.away_code) << label;
        EXPECT_EQ(match->state_flags, c.state) << label;
        // Index 3 is the slot for the end of extra time.
        EXPECT_EQ(match->teams[1]->period_goals[3], c.away) << label;
    }
}

TEST_F(MatchPeriods, ShortExtraTimeClampsItsMinutesAndHalvesAtMinute95)
{
    // Adding 0x80 to extra time shortens its halves from 15 minutes to 5.
    set_up(0x1 | 0x80);
    match->state_flags = second_half_play;
    score(0, 0);
    match->end_normal_time();
    // Five minutes of break and five of play are 3200 ticks, plus 1.
    EXPECT_EQ(match->period_end_tick, 20000 + 3201);

    match->state_flags = 0x220260;
    // Seven minutes into a half of five. Unclamped, 31041 / 320 + 1 would give minute 98, but the
    // half stops at 95.
    match->clock = 28801 + 7 * 320;
    EXPECT_EQ(match->get_minute(match->clock), 95);
    EXPECT_EQ(match->get_minute(28801), 91);
    EXPECT_EQ(match->get_minutes_remaining(), 15);
    match->end_extra_time_first_half();
    EXPECT_EQ(match->period_end_minute, 95);
    // The clock is set back to the start of the second half, 95 * 320 + 1 = 30401, so ticks played
    // beyond the five minutes do not count.
    EXPECT_EQ(match->clock, 30401);
    // One minute of break and five of play are 1920 ticks, plus 1.
    EXPECT_EQ(match->period_end_tick, 20000 + 1921);

    match->state_flags = 0x2202a0;
    // Tick 31000 lies in minute 31000 / 320 + 1 = 97. A clock of 0 is raised to 96, the half's
    // first minute, and 60000 is cut to 100, its last.
    const struct
    {
        int32_t clock;
        int32_t minute;
    } second_half[] = {{30401, 96}, {0, 96}, {31000, 97}, {60000, 100}};
    for (const auto &c : second_half)
        EXPECT_EQ(match->get_minute(c.clock), c.minute) << c.clock;
}

TEST_F(MatchPeriods, MinutesClampToThePeriodAndStandStillOnceTheMatchIsOver)
{
    set_up(0);
    const struct
    {
        uint32_t state;
        // The minute is clock / 320 + 1, kept within the period. Tick 319 is still minute 1 and
        // 320 is minute 2, while 20000 would be 63 but stays at 45 in the first half.
        int32_t clock;
        int32_t minute;
    } cases[] = {
        {first_half_play, 0, 1},
        {first_half_play, 319, 1},
        {first_half_play, 320, 2},
        {first_half_play, 20000, 45},
        {second_half_play, 14401, 46},
        {second_half_play, 0, 46},
        {second_half_play, 40000, 90},
        {0x220260, 28801, 91},
        {0x220260, 40000, 105},
        {0x2202a0, 33601, 106},
        {0x2202a0, 50000, 120},
        {0x4220200, 20000, 77},
        {0x220208, 0, 77},
    };
    // A value that neither clock in the finished rows would give, so a result of 77 can only come
    // from this field.
    match->period_end_minute = 77;
    for (const auto &c : cases) {
        match->state_flags = c.state;
        EXPECT_EQ(match->get_minute(c.clock), c.minute) << std::hex << c.state << std::dec << " " << c.clock;
    }
    // The quick simulation counts its own minutes.
    match->quick_simulation = 1;
    match->state_flags = second_half_play;
    match->quick_minute = 70;
    match->quick_period_end_minute = 90;
    // The clock passed in is ignored here: 0 would otherwise give minute 46. The time remaining is
    // 90 - 70 = 20.
    EXPECT_EQ(match->get_minute(0), 70);
    EXPECT_EQ(match->get_minutes_remaining(), 20);
}

TEST_F(MatchPeriods, GoldenGoalEndsTheMatchForTheSideThatLeads)
{
    const struct
    {
        int32_t home;
        int32_t away;
        bool second_half;
        uint8_t home_code;
        uint8_t away_code;
    } cases[] = {
        {1, 2, false, 10, 6},
        {3, 2, true, 6, 10},
        // Level totals after a goal taken back: the away side is given it.
        {2, 2, false, 10, 6},
    };
    for (const auto &c : cases) {
        set_up(0x1 | 0x20);
        // The golden-goal words are the ordinary extra-time words with 0x1000000 added.
        match->state_flags = c.second_half ? 0x12202a0 : 0x1220260;
        match->golden_goal_scored = 1;
        score(c.home, c.away);
        RANDOM before = match->random;
        if (c.second_half)
            match->end_extra_time();
        else
            match->end_extra_time_first_half();
        // A golden goal in the first half ends the match there and then, so the draw of 106 for
        // the interval must not happen.
        expect_draws(before, match->random, {}, "golden goal");
        EXPECT_EQ(match->state_flags, 0x4220200u) << c.home << "-" << c.away;
        EXPECT_EQ(code(0), c.home_code) << c.home << "-" << c.away;
        EXPECT_EQ(code(1), c.away_code) << c.home << "-" << c.away;
        // The final slot is filled even when the goal falls in the first half of extra time.
        EXPECT_EQ(match->teams[0]->period_goals[3], c.home);
    }
    // Without a goal the golden-goal extra time goes on into its second half.
    set_up(0x1 | 0x20);
    // The golden-goal bit has to survive the interval, or a goal in the second half would no
    // longer end the match.
    match->state_flags = 0x1220260;
    match->end_extra_time_first_half();
    EXPECT_EQ(match->state_flags, 0x12202a1u);
}

TEST_F(MatchPeriods, QuickSimulationMovesItsMinutesAndEndsWithoutDraws)
{
    set_up(0x1 | 0x2);
    match->quick_simulation = 1;
    match->state_flags = first_half_play;
    match->quick_minute = 45;
    score(1, 1);
    // Taken once and compared only after four transitions, so a draw in any one of them is caught.
    RANDOM before = match->random;
    match->end_first_half();
    EXPECT_EQ(match->state_flags, 0x220291u);
    EXPECT_EQ(match->quick_period_end_minute, 90);
    EXPECT_EQ(match->teams[1]->period_goals[0], 1);
    match->quick_minute = 90;
    // Called straight from the break word 0x220291. The quick path moves by its own minutes, and
    // the test does not restore a playing state in between.
    match->end_normal_time();
    EXPECT_EQ(match->state_flags, 0x220261u);
    EXPECT_EQ(match->quick_period_end_minute, 105);
    match->end_extra_time_first_half();
    EXPECT_EQ(match->quick_period_end_minute, 120);
    match->end_extra_time();
    EXPECT_EQ(match->state_flags, 0x40001u);
    expect_draws(before, match->random, {}, "quick periods");

    // The quick shoot-out's winner gets an incident of kind 16 with both sides' goals.
    match->stats->result.home.shootout_goals = 5;
    match->stats->result.away.shootout_goals = 4;
    match->end_shoot_out();
    EXPECT_EQ(match->state_flags, 0x2200208u);
    EXPECT_EQ(code(0), 3);
    EXPECT_EQ(code(1), 10);
    // Stops the test before the first incident is read if none was recorded.
    ASSERT_EQ(match->stats->incident_count, 1);
    const MATCH_INCIDENT &won = match->stats->incidents[0];
    EXPECT_EQ(won.kind, 16);
    EXPECT_EQ(won.side, 0);
    EXPECT_EQ(won.value_1, 5);
    EXPECT_EQ(won.value_2, 4);

    set_up(0);
    match->quick_simulation = 1;
    match->state_flags = second_half_play;
    score(2, 0);
    match->end_normal_time();
    // A quick match ends in 0x220208, where a match played in full ends in 0x4220200.
    EXPECT_EQ(match->state_flags, 0x220208u);
    EXPECT_EQ(code(0), 1);
}

// Six players left: the other side is given goals until it leads, once warned.
TEST_F(MatchPeriods, ASideReducedToSixLosesTheMatch)
{
    const struct
    {
        int32_t short_side;
        uint32_t state;
        int32_t home;
        int32_t away;
        // The value returned names the short side: 1 for home, 2 for away.
        uint8_t reason;
        int32_t draws_320;
        // Goals are added only until the other side leads. At 2-0 with the home side short, the
        // visitors go from 0 to 3; at 3-1 with the away side short, nothing is added.
        int32_t home_after;
        int32_t away_after;
    } cases[] = {
        {0, second_half_play, 2, 0, 1, 0, 2, 3},
        {1, second_half_play, 0, 0, 2, 0, 1, 0},
        {1, second_half_play, 3, 1, 2, 0, 3, 1},
        // From the first half, half time comes first.
        {0, first_half_play, 0, 1, 1, 1, 0, 1},
    };
    for (const auto &c : cases) {
        set_up(0);
        // The report is expected exactly once per row, so those of the row before must go.
        clear_captured_reports();
        match->state_flags = c.state;
        score(c.home, c.away);
        match->teams[c.short_side]->players_on_pitch = 6;
        RANDOM before = match->random;
        EXPECT_EQ(match->abandon_match(), c.reason);
        if (c.draws_320)
            expect_draws(before, match->random, {320}, "awarded in the first half");
        else
            expect_draws(before, match->random, {}, "awarded");
        EXPECT_EQ(count_captured_reports("MATCH::abandon_match() - Match abandoned!!"), 1);
        EXPECT_EQ(match->teams[0]->goals, c.home_after);
        EXPECT_EQ(match->teams[1]->goals, c.away_after);
        // Bit 0x4 sets an abandoned match apart from one that ran its course, 0x4220200.
        EXPECT_EQ(match->state_flags, 0x4220204u);
        EXPECT_EQ(code(c.short_side), 10);
        EXPECT_EQ(code(1 - c.short_side), 1);
        ASSERT_EQ(match->stats->incident_count, 1);
        EXPECT_EQ(match->stats->incidents[0].kind, 33);
        // The incident is credited to the side that is given the match, not to the one left short.
        EXPECT_EQ(match->stats->incidents[0].side, 1 - c.short_side);
        const MATCH_TEAM &awarded = *match->teams[1 - c.short_side];
        // Walks only the goals that were added, from the old total to the new one. If the side
        // already led, the loop does not run.
        for (int32_t goal = c.short_side == 0 ? c.away : c.home; goal < awarded.goals; ++goal) {
            EXPECT_EQ(awarded.goal_log[goal].scorer, -1000000);
            EXPECT_EQ(awarded.goal_log[goal].kind, 0);
        }
    }

    // In a second leg level on total, away goals favour the awarded side: no goal needed.
    set_up(0x4, 1, 0);
    match->state_flags = second_half_play;
    score(1, 2);
    match->teams[0]->players_on_pitch = 5;
    EXPECT_EQ(match->abandon_match(), 1);
    EXPECT_EQ(match->teams[1]->goals, 2);
    EXPECT_EQ(code(1), 5);
}

// One draw per tick; after a 0 the weather reasons end the match at once, otherwise a
// second draw of 1000 decides.
TEST_F(MatchPeriods, AbandonmentDrawsOncePerTickAndASecondTimeOnlyWithoutWeather)
{
    set_up(0);
    match->state_flags = second_half_play;
    constexpr int32_t draw = MATCH::abandonment_draw;
    RANDOM before = match->random;
    int32_t quiet_ticks = 0;
    for (; quiet_ticks < 500; ++quiet_ticks) {
        // Looks ahead on a copy, so the loop stops before the tick that would draw 0 and the
        // match's generator stays just in front of it.
        RANDOM probe = match->random;
        if (probe.get_number(draw) == 0)
            break;
        EXPECT_EQ(match->abandon_match(), 0);
    }
    RANDOM skipped = before;
    for (int32_t i = 0; i < quiet_ticks; ++i)
        skipped.get_number(draw);
    expect_draws(skipped, match->random, {}, "one draw per quiet tick");

    // Step a copy of the generator on to a tick whose first draw is 0.
    RANDOM walker = match->random;
    int32_t steps = 0;
    // Counts the draws before the first 0. The limit keeps the search finite, and the check after
    // it tells a 0 that was found from a search that ran out.
    while (steps < 50 * draw && walker.get_number(draw) != 0)
        ++steps;
    ASSERT_LT(steps, 50 * draw);
    // The walker has already used up the 0, so a new copy is moved forward by the counted steps
    // and stops just before it.
    RANDOM at_zero = match->random;
    for (int32_t i = 0; i < steps; ++i)
        at_zero.get_number(draw);

    // Heavy snow does not fall on a pitch under a roof: that ground plays on as in dry
    // weather.
    const struct
    {
        uint16_t conditions;
        uint8_t weather_kind;
        uint8_t roof;
        uint8_t reason;
        // When both weather reasons apply, as in the second row, incident 31 is recorded and not
        // 32.
        uint8_t incident;
    } cases[] = {{8, 0, 0, 3, 32}, {8 | 16, 9, 0, 3, 31}, {0, 9, 0, 3, 31}, {0, 5, 0, 0, 0}, {0, 9, 1, 0, 0}};
    for (const auto &c : cases) {
        set_up(0);
        // Replaces the seeded generator, so the first draw of the check is sure to be 0.
        match->random = at_zero;
        match->state_flags = second_half_play;
        match->stadium->conditions = c.conditions;
        match->stadium->roof = c.roof;
        match->weather[1] = c.weather_kind;
        score(1, 1);
        RANDOM thousand = at_zero;
        thousand.get_number(draw);
        // Works out the second draw in advance on a copy. The rows without a weather reason must
        // then return 4 or 0 to match it.
        const bool ends_here = thousand.get_number(1000) == 0;
        const uint8_t reason = match->abandon_match();
        const auto label = testing::Message() << c.conditions << " " << int(c.weather_kind) << " " << int(c.roof);
        if (c.reason == 3) {
            EXPECT_EQ(reason, 3) << label;
            expect_draws(at_zero, match->random, {draw}, "weather");
            EXPECT_EQ(match->state_flags, 0x4220204u) << label;
            // The score stands at 1-1 and no goals are awarded, so both an ordinary draw and this
            // ending give code 9.
            EXPECT_EQ(code(0), 9) << label;
            ASSERT_EQ(match->stats->incident_count, 1) << label;
            EXPECT_EQ(match->stats->incidents[0].kind, c.incident) << label;
            EXPECT_EQ(match->stats->incidents[0].side, 0) << label;
        } else {
            expect_draws(at_zero, match->random, {draw, 1000}, "no weather");
            EXPECT_EQ(reason, ends_here ? 4 : 0) << label;
        }
        EXPECT_EQ(count_captured_reports("Match abandoned"), 0);
    }
}

// After the final whistle the players walk off in timed play, yet neither the weather's
// draw nor a side left short ends the match a second time: its result stands.
TEST_F(MatchPeriods, AMatchWhoseFinalWhistleHasGoneIsNotAbandoned)
{
    constexpr uint32_t walking_off = 0x4220200;
    constexpr int32_t draw = MATCH::abandonment_draw;
    set_up(0);
    // A generator whose next draw of the check would be 0.
    RANDOM at_zero = match->random;
    // Each number is tried on a copy that is kept only if it is not 0, so at_zero ends up just
    // before the 0.
    for (int32_t steps = 0; steps < 50 * draw; ++steps) {
        RANDOM next = at_zero;
        if (next.get_number(draw) == 0)
            break;
        at_zero = next;
    }
    RANDOM probe = at_zero;
    ASSERT_EQ(probe.get_number(draw), 0);
    // With -1 neither side is short, which tests the weather alone. The other two values add a
    // side of six players.
    for (const int32_t short_side : {-1, 0, 1}) {
        set_up(0);
        clear_captured_reports();
        match->random = at_zero;
        match->state_flags = walking_off;
        match->stadium->conditions = 8;
        score(2, 1);
        if (short_side >= 0)
            match->teams[short_side]->players_on_pitch = 6;
        EXPECT_EQ(match->abandon_match(), 0) << short_side;
        // The check has to give up before its first draw, not merely ignore the outcome.
        expect_draws(at_zero, match->random, {}, "after the whistle");
        EXPECT_EQ(match->state_flags, walking_off) << short_side;
        EXPECT_EQ(match->teams[0]->goals, 2) << short_side;
        EXPECT_EQ(match->teams[1]->goals, 1) << short_side;
        EXPECT_EQ(match->stats->incident_count, 0) << short_side;
        EXPECT_EQ(count_captured_reports("Match abandoned"), 0) << short_side;
    }
}

// The man on the ball when a period ends no longer has it once play stops: left holding
// it he would go on playing it, from wherever he stands, in the period that follows.
TEST_F(MatchPeriods, TheManOnTheBallAtTheWhistleNoLongerHasIt)
{
    struct CASE
    {
        uint32_t state;
        int32_t clock;
        // A pointer to the transition under test, so the same checks run for each kind of break.
        void (MATCH::*end)();
        uint32_t after;
        const char *what;
    };
    const CASE cases[] = {
        {first_half_play, 14400, &MATCH::end_first_half, 0x220291u, "half time"},
        {second_half_play, 28800, &MATCH::end_normal_time, 0x220261u, "the end of normal time, level"},
        {0x220260, 28801 + 15 * 320, &MATCH::end_extra_time_first_half, 0x2202a1u, "extra-time half time"},
    };
    for (const CASE &c : cases) {
        // Extra time must be allowed, or the level 1-1 at the end of normal time would finish the
        // match instead of leading to a break.
        set_up(0x1);
        score(1, 1);
        MATCH_PLAYER *holder = match->teams[1]->players[9];
        ASSERT_NE(holder, nullptr);
        // Possession is held in two places, the match's pointer and the player's own flag. Both
        // are set here, and both must be cleared together.
        match->ball_player = holder;
        holder->has_ball = 1;
        match->state_flags = c.state;
        match->clock = c.clock;
        (match.get()->*c.end)();
        EXPECT_EQ(match->state_flags, c.after) << c.what;
        EXPECT_EQ(match->ball_player, nullptr) << c.what;
        EXPECT_EQ(holder->has_ball, 0) << c.what;
        for (MATCH_TEAM *side : match->teams) {
            for (MATCH_PLAYER *player : side->players) {
                // A place in the squad array may be empty.
                if (player) {
                    EXPECT_EQ(player->has_ball, 0) << c.what;
                }
            }
        }
    }
    // set_up does not clear the reports, so this covers all three transitions.
    EXPECT_TRUE(get_captured_reports().empty());
}

// Every period after the first kicks off as the restart of the side that did not kick
// off the match, whichever side was taking a restart when the last one ended.
TEST_F(MatchPeriods, EachLaterPeriodKicksOffAsTheRestartOfTheOtherSide)
{
    struct CASE
    {
        uint32_t state;
        int32_t clock;
        void (MATCH::*end)();
        const char *what;
    };
    const CASE cases[] = {
        {first_half_play, 14400, &MATCH::end_first_half, "half time"},
        {second_half_play, 28800, &MATCH::end_normal_time, "the end of normal time, level"},
        {0x220260, 28801 + 15 * 320, &MATCH::end_extra_time_first_half, "extra-time half time"},
    };
    for (const CASE &c : cases) {
        // Both sides take a turn at kicking off first, so a rule that simply favoured the home or
        // the away side would fail.
        for (const int32_t first : {0, 1}) {
            set_up(0x1);
            score(1, 1);
            MATCH_TEAM *kicked_off = match->teams[first];
            MATCH_TEAM *other = match->teams[1 - first];
            // The side that opened the match is remembered apart from the side of the current
            // kick-off, and both start out the same here.
            match->first_kick_off_side = match->kick_off_side = kicked_off;
            // The first side had a corner when the period ended.
            match->restart_side = match->possession_side = match->last_restart_side = kicked_off;
            match->restart_kind = 1;
            match->state_flags = c.state;
            match->clock = c.clock;
            (match.get()->*c.end)();
            EXPECT_EQ(match->kick_off_side, other) << c.what << " " << first;
            EXPECT_EQ(match->restart_side, other) << c.what << " " << first;
            // The corner's side must be gone from this field too, or the new period would still
            // carry the restart that was pending when the last one ended.
            EXPECT_EQ(match->last_restart_side, other) << c.what << " " << first;
        }
    }
}

} // namespace
