/*
 * Checks how a side in a match books goals, logs them, gathers momentum, reacts to decisions and
 * earns its team rating. The fixture builds one world for the whole suite and a fresh match for
 * each test, and tests with case tables build another match per case so that nothing carries over.
 * Tests write the match's state directly, call one method on a side, then compare the side, its
 * statistics and the shared result. Where chance is involved, a copy of the generator is taken
 * before the call and advanced by the expected draws, so its next number must equal the real
 * generator's.
 */
#include "match/match_team.h"

#include "match_world.h"

#include "match/match.h"
#include "match/match_ball.h"
#include "match/match_event_handler.h"
#include "match/match_official.h"
#include "match/match_player.h"
#include "match/match_stats.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The world is static and outlives each match: a test's match goes with its fixture object, before
// the suite's teardown frees the grounds and sides that match was set up from.
class MatchTeamScore : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        world = std::make_unique<MATCH_WORLD>();
        grounds[0] = world->add_ground(world->cities[0], 201);
        grounds[1] = world->add_ground(world->cities[1], 202);
        sides[0] = world->add_club_side(world->nations[0], grounds[0], 14);
        sides[1] = world->add_club_side(world->nations[1], grounds[1], 14);
    }

    static void TearDownTestSuite() { world.reset(); }

    void SetUp() override { set_up(255, 255); }

    // The two arguments are goals carried from a first leg, and 255 on both means there was none.
    // Calling this again replaces the match, so pointers and references into the old one dangle.
    // The ASSERT inside leaves only this function, not the test that called it.
    void set_up(uint8_t home_carried, uint8_t away_carried)
    {
        FIXTURE fixture = MATCH_WORLD::make_fixture(nullptr, sides[0], sides[1], grounds[0]);
        fixture.home_carried = home_carried;
        fixture.away_carried = away_carried;
        match = std::make_unique<MATCH>();
        match->setup_from_fixture(fixture, RANDOM_SEED(7, 8), false, true);
        ASSERT_TRUE(match->is_usable());
        // Preparation has to come before any test body: it links each side to its statistics and
        // fills the squad, both of which the tests dereference.
        for (MATCH_TEAM *side : match->teams)
            side->prepare_kick_off(match.get());
        // Set after the preparation so that these values are the ones the tests start from. The
        // momentum cases count back from tick 30000.
        match->state_flags = 0x220290;
        match->now = 30000;
    }

    MATCH_TEAM &home() { return *match->teams[0]; }
    MATCH_TEAM &away() { return *match->teams[1]; }

    static std::unique_ptr<MATCH_WORLD> world;
    static STADIUM *grounds[2];
    static TEAM *sides[2];
    std::unique_ptr<MATCH> match;
};

std::unique_ptr<MATCH_WORLD> MatchTeamScore::world;
STADIUM *MatchTeamScore::grounds[2] = {};
TEAM *MatchTeamScore::sides[2] = {};

// A goal moves the result's goals always, its goals after extra time only in extra time
// and its tie total only in a second leg; taking it back moves the same counts.
TEST_F(MatchTeamScore, GoalsAreBookedAndTakenBackInScoreStatisticsAndResult)
{
    const struct
    {
        bool second_leg;
        uint32_t state;
        // Expected change in goals after extra time. Only the two rows with state 0x2202a0 have a
        // step here, whether or not the match is a second leg.
        int32_t extra_time_step;
        int32_t tie_step;
    } cases[] = {
        {false, 0x220290, 0, 0},
        {false, 0x2202a0, 1, 0},
        {true, 0x220290, 0, 1},
        {true, 0x2202a0, 1, 1},
    };
    for (const auto &c : cases) {
        // In a second leg the away side brings one goal, so its tie total goes from 1 to 2 and
        // back. Otherwise the total must stay at 255 both times, as a marker and not a count.
        set_up(c.second_leg ? 2 : 255, c.second_leg ? 1 : 255);
        match->state_flags = c.state;
        RESULT &result = match->stats->result;
        // The away counts start from 1 so that a step up and a step down both show. The home goals
        // are left at -1 and must still be -1 after the away goal.
        result.away.goals = 1;
        result.away.extra_time_goals = 1;
        away().goals = 1;
        const auto label = testing::Message() << c.second_leg << " 0x" << std::hex << c.state;

        away().add_goal();
        EXPECT_EQ(away().goals, 2) << label;
        // The statistics were not raised beforehand, so they read 1 here while the side's own
        // goals read 2.
        EXPECT_EQ(away().team_stats->goals_for, 1) << label;
        EXPECT_EQ(home().team_stats->goals_against, 1) << label;
        EXPECT_EQ(result.away.goals, 2) << label;
        EXPECT_EQ(result.away.extra_time_goals, 1 + c.extra_time_step) << label;
        EXPECT_EQ(result.away_carried, c.second_leg ? 1 + c.tie_step : 255) << label;
        EXPECT_EQ(result.home.goals, -1) << label;

        away().remove_goal();
        EXPECT_EQ(away().goals, 1) << label;
        EXPECT_EQ(away().team_stats->goals_for, 0) << label;
        EXPECT_EQ(home().team_stats->goals_against, 0) << label;
        EXPECT_EQ(result.away.goals, 1) << label;
        EXPECT_EQ(result.away.extra_time_goals, 1) << label;
        EXPECT_EQ(result.away_carried, c.second_leg ? 1 : 255) << label;
    }
}

TEST_F(MatchTeamScore, TheGoalLogHoldsTwentyGoalsAndCountsMore)
{
    match->state_flags = 0x220290;
    for (int32_t n = 1; n <= 21; ++n) {
        home().add_goal();
        // Minutes advance once per 320 ticks: n = 1 gives tick 14721 and minute 47, n = 20 gives
        // 20801 and minute 66.
        home().log_goal(14401 + 320 * n, 100 + n, static_cast<uint8_t>(n % 3));
    }
    EXPECT_EQ(home().goals, 21);
    EXPECT_EQ(home().team_stats->goals_for, 21);
    // The twenty-first goal must leave the log as it was. Had it replaced the first entry, that
    // would read minute 67 and scorer 121 instead of 47 and 101.
    for (int32_t n = 1; n <= MATCH_TEAM::goal_log_size; ++n) {
        EXPECT_EQ(home().goal_log[n - 1].minute, 46 + n) << n;
        EXPECT_EQ(home().goal_log[n - 1].scorer, 100 + n) << n;
        EXPECT_EQ(home().goal_log[n - 1].kind, n % 3) << n;
    }
}

TEST_F(MatchTeamScore, MomentumMovesTheSideAndEverySquadPlayer)
{
    home().add_momentum(300);
    home().add_momentum(-120);
    EXPECT_EQ(home().rating_total, 180);
    // Momentum adds up, 300 - 120 = 180, and the loop runs over the whole squad, substitutes
    // included.
    for (int32_t i = 0; i < home().squad_size; ++i)
        EXPECT_EQ(home().squad[i]->rating_tally, 180) << i;
    EXPECT_EQ(away().rating_total, 0);
    home().clear_momentum();
    EXPECT_EQ(home().rating_total, 0);
    EXPECT_EQ(home().squad[3]->rating_tally, 0);
}

// The comment is drawn from the event handler's generator: nothing is drawn while
// events are off or within 960 ticks of the last comment.
TEST_F(MatchTeamScore, MomentumCommentsComeAtMostOnceIn960Ticks)
{
    const struct
    {
        bool events;
        // The gap is measured from tick 30000: 30000 - 960 is still too soon, 30000 - 961 is the
        // first tick that lets a comment through.
        int32_t last_comment;
        bool pressure;
        int32_t pressure_count;
        int32_t momentum;
        int32_t ball_y;
        // Numbers the call should take from the generator. A pressure comment ends it after one,
        // while the other rows that get past the gap take two, with or without a comment.
        int32_t draws;
        bool comments;
    } cases[] = {
        {false, -1, true, 0, 100000000, 1000, 0, false},
        {true, 30000 - 960, true, 0, 100000000, 1000, 0, false},
        // Pressure whose count every divisor divides, in the attacking third.
        {true, 30000 - 961, true, 0, 0, 1000, 1, true},
        {true, 30000 - 961, true, 0, 0, 700, 2, false},
        // A side whose momentum is at most 700 never gets the momentum form.
        {true, 30000 - 961, false, 0, 700, 1000, 2, false},
        {true, 30000 - 961, false, 0, 100000000, 1000, 2, true},
        {true, 30000 - 961, false, 0, 100000000, 799, 2, false},
    };
    for (const auto &c : cases) {
        SetUp();
        match->events_on = c.events ? 1 : 0;
        match->last_momentum_comment_tick = c.last_comment;
        // The home side defends y = 0 and attacks the far goal line.
        match->attacking_high_team = &home();
        match->balls[0]->place(375, c.ball_y, 0);
        home().pressure_count = c.pressure_count;
        home().rating_total = c.momentum;
        RANDOM copy = match->get_event_handler()->random;
        home().comment_on_momentum(c.pressure);
        // Only the number of draws matters here, so the bound of 2 is arbitrary.
        for (int32_t i = 0; i < c.draws; ++i)
            copy.get_number(2);
        const auto label = testing::Message() << c.events << " " << c.last_comment << " " << c.pressure << " "
                                              << c.momentum << " " << c.ball_y;
        // The wide range makes it very unlikely that two generators out of step would agree by
        // chance.
        EXPECT_EQ(copy.get_number(1 << 30), match->get_event_handler()->random.get_number(1 << 30)) << label;
        // The tick is stamped only when a comment is made, so a failed attempt does not start a
        // new wait.
        EXPECT_EQ(match->last_momentum_comment_tick, c.comments ? 30000 : c.last_comment) << label;
    }
}

// Only the players on the pitch are asked; the offender and a last toucher near the
// ball react without a draw, anyone else after two pairs of draws at most.
TEST_F(MatchTeamScore, ReactionsToADecisionDrawOnlyForPlayersNotNamed)
{
    const struct
    {
        // Distance from the ball at which the last toucher stops counting as near: 199 still
        // reacts outright, 200 has to draw for it.
        int32_t toucher_distance;
        bool draws;
    } cases[] = {{199, false}, {200, true}};
    for (const auto &c : cases) {
        SetUp();
        // Benching the rest leaves two men to be asked, so the draws to account for are theirs
        // alone.
        for (int32_t i = 2; i < home().squad_size; ++i)
            home().squad[i]->pitch_status = pitch_statuses::on_bench;
        MATCH_PLAYER *offender = home().squad[0];
        MATCH_PLAYER *toucher = home().squad[1];
        toucher->x = toucher->y = 100;
        toucher->ball_distance = c.toucher_distance;
        // Toucher and referee stand 300 apart on both axes, which is 424 in a straight line, the
        // bound of the first draw expected below.
        match->referee->x = match->referee->y = 400;
        match->last_toucher = toucher;
        // A calm player's reaction draws twice: his aggression, then the dissent check
        // that alone can pass at his temper.
        for (MATCH_PLAYER *player : {offender, toucher}) {
            player->work_rate_bias = 45;
            player->match_aggression = 5;
        }
        const auto reaction_draws = [](RANDOM &generator) {
            generator.get_number(15);
            generator.get_number(65);
        };
        RANDOM copy = match->random;
        home().react_to_decision(offender);
        // The offender is squad entry 0 and is asked first, so his draws must be taken from the
        // copy before the toucher's.
        reaction_draws(copy);
        if (!c.draws) {
            reaction_draws(copy);
        } else if (copy.get_number(424) < copy.get_number(500)) {
            if (copy.get_number(c.toucher_distance) < copy.get_number(500))
                reaction_draws(copy);
        }
        EXPECT_EQ(copy.get_number(1 << 30), match->random.get_number(1 << 30)) << c.toucher_distance;
    }
}

TEST_F(MatchTeamScore, TeamRatingWeighsTheMatchRatingByCompetitionAndReputation)
{
    const struct
    {
        bool competition;
        int32_t kind;
        int16_t value;
        // Matters for kind 2: with value 10, stage 45 gives 214 and stage 5 only 25.
        int32_t stage;
        // The first two rows differ only in this flag, and the rating goes from 8 to 80.
        bool national;
        int16_t reputation;
        int32_t match_rating;
        // The match rating is set against ten times this figure: 6990 against 6800 is 190 above.
        // At zero or below no rating is given.
        int32_t figure;
        bool no_rivalry;
        int16_t rating;
    } cases[] = {
        // A club side in a friendly: b = 5, c = 152.
        {false, 0, 0, 0, false, 0, 6990, 680, false, 8},
        {false, 0, 0, 0, true, 0, 6990, 680, false, 80},
        {true, 3, 12, 0, false, 0, 6990, 680, false, 1},
        {true, 1, 3, 0, false, 0, 6990, 680, false, 74},
        {true, 2, 10, 45, false, 0, 6990, 680, false, 214},
        {true, 2, 10, 5, false, 0, 6990, 680, false, 25},
        {true, 2, 8, 18, false, 0, 6990, 680, false, 146},
        // Stages 17, 18 and 20 weigh by a competition value beyond 20 too...
        {true, 2, 25, 18, false, 9000, 6990, 680, false, 9161},
        // ...which leaves no divisor for a side below 9,000: no rating then.
        {true, 2, 25, 18, false, 8000, 6990, 680, false, 0},
        // 1,000 below 10 x F: d = -1,000.
        {false, 0, 0, 0, false, 5000, 5800, 680, false, 4997},
        {true, 4, 30, 0, false, 15000, 0, 680, false, 7500},
        // Brought into 1 .. 10,000.
        {true, 3, 0, 0, true, 19000, 9000, 680, false, 10000},
        {false, 0, 0, 0, false, 0, 0, 680, false, 1},
        // No rivalry, or no competition figure: the rating stays cleared.
        {false, 0, 0, 0, false, 5000, 6990, 680, true, 0},
        {false, 0, 0, 0, false, 5000, 6990, 0, false, 0},
        {false, 0, 0, 0, false, 5000, 6990, -5, false, 0},
    };
    for (const auto &c : cases) {
        SetUp();
        match->competition = c.competition ? world->league : nullptr;
        match->competition_kind = c.kind;
        match->competition_value = c.value;
        match->fixture_value = c.stage;
        match->competition_figure = c.figure;
        match->no_rivalry_fixture = c.no_rivalry ? 1 : 0;
        home().national_side = c.national ? 1 : 0;
        home().reputation = c.reputation;
        // Cleared so that 0 afterwards means no rating was given, since a rating that is given is
        // at least 1.
        home().team_stats->team_rating = 0;
        home().update_team_rating(c.match_rating);
        EXPECT_EQ(home().team_stats->team_rating, c.rating)
            << c.kind << " " << c.value << " " << c.stage << " " << c.reputation << " " << c.match_rating;
    }
}

} // namespace
