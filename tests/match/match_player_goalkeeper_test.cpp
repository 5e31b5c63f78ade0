#include "match/match_player.h"

#include "match_world.h"
#include "report_capture.h"

#include "match/match.h"
#include "match/match_ball.h"
#include "match/match_geometry.h"
#include "match/match_manager.h"
#include "match/match_team.h"
#include "match/tactics.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

namespace {

// Two sides in the second half with the ball in play and nobody on it, the outfield
// players out of the way on halfway, the keeper of the side playing up on his goal line.
class MatchPlayerGoalkeeper : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        world = std::make_unique<MATCH_WORLD>();
        grounds[0] = world->add_ground(world->cities[0], 251);
        grounds[1] = world->add_ground(world->cities[1], 252);
        sides[0] = world->add_club_side(world->nations[0], grounds[0], 16);
        sides[1] = world->add_club_side(world->nations[1], grounds[1], 16);
    }

    static void TearDownTestSuite() { world.reset(); }

    void SetUp() override
    {
        match = std::make_unique<MATCH>();
        match->setup_from_fixture(MATCH_WORLD::make_fixture(nullptr, sides[0], sides[1], grounds[0]),
                                  RANDOM_SEED(4, 6), false, true);
        ASSERT_TRUE(match->is_usable());
        for (MATCH_TEAM *side : match->teams)
            side->prepare_kick_off(match.get());
        match->prepare_kick_off(0, false);
        match->state_flags = 0x220290;
        match->restart_kind = restart_kinds::open_play;
        match->restart_distance_flags = 0;
        match->started = 1;
        match->now = match->clock = 3200;
        match->ball_player = nullptr;
        match->expected_receiver = nullptr;
        match->expected_reception_tick = -1;
        match->clear_interceptor();
        match->last_passer = match->last_ball_player = nullptr;
        MATCH_BALL &b = ball();
        b.plot_start_tick = b.plot_end_tick = b.first_landing_tick = match->now - 50;
        b.out_of_play_tick = -1;
        b.margin = MATCH_BALL::no_margin;
        up = match->teams[0]->squad[0]->attacks_up ? 0 : 1;
        for (int32_t side = 0; side < 2; ++side) {
            for (int32_t i = 0; i < 11; ++i) {
                MATCH_PLAYER &p = player(side, i);
                p.place_at(40 + 60 * i, 550, 0);
                p.ball_distance = 1000;
                p.speed = 0;
                p.has_ball = 0;
                p.ball_player = nullptr;
                p.ball_player_valid = 0;
                p.tactical_position_valid = 0;
                p.pressure = 0;
                p.pressure_valid = 1;
                p.decision = p.current = DECISION();
                p.next_decision_tick = 0;
                p.recent_exertion = 0;
            }
            *match->teams[side]->manager->get_tactics() = TACTICS(3);
            match->teams[side]->manager->get_tactics()->update_positions();
            match->teams[side]->counter_attacking = 0;
            match->teams[side]->ball_order_count = 0;
        }
        ASSERT_TRUE(keeper().is_goalkeeper());
        keeper().place_at(375, pitch_y(keeper(), 5), keeper().attacks_up ? 0 : 180);
        clear_captured_reports();
    }

    MATCH_PLAYER &player(int32_t side, int32_t entry) { return *match->teams[side]->squad[entry]; }
    MATCH_PLAYER &keeper() { return player(up, 0); }
    MATCH_BALL &ball() { return *match->balls[0]; }
    // A y given in the player's own frame (his goal line at 0), on the pitch.
    static int32_t pitch_y(const MATCH_PLAYER &p, int32_t own) { return p.attacks_up ? own : 1099 - own; }
    void put_ball(int32_t at_x, int32_t at_y, int32_t height)
    {
        match->ball_x = at_x;
        match->ball_y = at_y;
        match->ball_z = height;
        keeper().ball_distance = get_distance(keeper().x, keeper().y, at_x, at_y);
    }
    // A ball flying straight from a point, a step a tick, low, from the tick on.
    void lay_flight(int32_t from_tick, int32_t ticks, int32_t from_x, int32_t from_y, int32_t step_x, int32_t step_y)
    {
        MATCH_BALL &b = ball();
        b.plot_start_tick = from_tick;
        b.plot_end_tick = b.first_landing_tick = from_tick + ticks;
        for (int32_t n = 0; n <= ticks; ++n)
            b.entries[n] = BALL_POS{from_x + step_x * n, from_y + step_y * n, 5, 100};
        b.rest_x = b.target_x = from_x + step_x * ticks;
        b.rest_y = b.target_y = from_y + step_y * ticks;
        b.kick_direction = get_direction(from_x, from_y, b.rest_x, b.rest_y);
    }
    // Moves the match's generator on until the draws about to come fit.
    bool draws_until(const std::function<bool(RANDOM &)> &fits)
    {
        for (int32_t i = 0; i < 20000; ++i) {
            RANDOM ahead = match->random;
            if (fits(ahead))
                return true;
            match->random.get_number(2);
        }
        return false;
    }

    static std::unique_ptr<MATCH_WORLD> world;
    static STADIUM *grounds[2];
    static TEAM *sides[2];
    std::unique_ptr<MATCH> match;
    int32_t up = 0;
};

std::unique_ptr<MATCH_WORLD> MatchPlayerGoalkeeper::world;
STADIUM *MatchPlayerGoalkeeper::grounds[2] = {};
TEAM *MatchPlayerGoalkeeper::sides[2] = {};

// A punch meant for a ball going wide stands while its block was decided more than 8
// ticks ahead; from 8 on, he decides afresh.
TEST_F(MatchPlayerGoalkeeper, APunchIsKeptOnlyWhileItsBlockLiesAhead)
{
    MATCH_PLAYER &k = keeper();
    put_ball(375, pitch_y(k, 600), 0);
    for (const int32_t ahead : {9, 8, 2}) {
        k.current = DECISION();
        k.current.action = ME_PUNCH_BALL;
        k.current.decided_at_tick = match->now + ahead;
        k.decision = k.current;
        k.ball_player_valid = 0;
        k.decide_goalkeeper();
        if (ahead > 8)
            EXPECT_EQ(k.decision.action, 0) << ahead;
        else
            EXPECT_NE(k.decision.action, 0) << ahead;
    }
}

// Facing a penalty struck the wrong way, a keeper whose reflex roll is beaten by the
// taker's draw dives anywhere within 40 of the middle of his goal, at a sprint.
TEST_F(MatchPlayerGoalkeeper, AWrongWayPenaltyWithAPoorReflexRollDivesNearTheMiddle)
{
    MATCH_PLAYER &k = keeper();
    MATCH_PLAYER &taker = player(1 - up, 9);
    taker.match_penalty_taking = 20;
    k.match_reflexes = 1;
    match->shooter = &taker;
    match->shot.kind = ME_SHOT_TYPE_PENALTY_WRONG_WAY;
    std::set<int32_t> dives;
    for (int32_t trial = 0; trial < 12; ++trial) {
        const int32_t spot = pitch_y(k, 120);
        taker.place_at(375, spot + (k.attacks_up ? 15 : -15), 0);
        lay_flight(match->now - 1, 12, 300, spot, 0, k.attacks_up ? -10 : 10);
        ball().margin = 0;
        put_ball(300, spot, 5);
        k.current = DECISION();
        k.current.action = ME_MOVE_TO_MAKE_SAVE;
        k.decision = k.current;
        k.ball_player_valid = 0;
        k.next_decision_tick = 0;
        ASSERT_TRUE(draws_until([&](RANDOM &r) {
            r.get_number(k.match_positioning + 10);
            r.get_number(k.match_anticipation + 2);
            r.get_number(k.match_decisions + 5);
            const int32_t reflexes = r.get_number(k.match_reflexes + 2);
            return reflexes < r.get_number(taker.match_penalty_taking);
        }));
        k.decide_goalkeeper();
        EXPECT_EQ(k.decision.action, ME_MOVE_TO_SAVE_PENALTY);
        EXPECT_EQ(k.decision.speed, k.get_sprinting_speed());
        EXPECT_GE(k.decision.x, 375 - 40);
        EXPECT_LT(k.decision.x, 375 + 40);
        dives.insert(k.decision.x);
        match->random.get_number(2);
    }
    EXPECT_GT(dives.size(), 2u);
}

// A ball dying in his third with nobody of theirs within 250 of it is collected where it
// ends, a step short, at the end of its plot; one ending further out, or an opponent 250
// from the ball, and he stays.
TEST_F(MatchPlayerGoalkeeper, ADyingBallInHisThirdIsCollectedAtTheEndOfItsPlot)
{
    MATCH_PLAYER &k = keeper();
    MATCH_PLAYER &opponent = player(1 - up, 9);
    const struct
    {
        int32_t end_own_y;
        int32_t opponent_distance;
        bool collected;
    } cases[] = {{250, 251, true}, {250, 250, false}, {320, 400, false}};
    for (const auto &c : cases) {
        const int32_t step = k.attacks_up ? -20 : 20;
        const int32_t end_y = pitch_y(k, c.end_own_y);
        const int32_t ticks = 20;
        lay_flight(match->now - 10, ticks, 375, end_y - step * ticks, 0, step);
        put_ball(375, end_y - step * 10, 5);
        opponent.ball_distance = c.opponent_distance;
        match->teams[1 - up]->ball_order_list[0] = &opponent;
        match->teams[1 - up]->ball_order_count = 1;
        k.decision = k.current = DECISION();
        k.ball_player_valid = 0;
        k.decide_goalkeeper();
        if (c.collected) {
            EXPECT_EQ(k.decision.action, ME_MOVE_TO_INTERCEPT_BALL);
            EXPECT_EQ(k.decision.tick, ball().plot_end_tick);
            EXPECT_EQ(k.decision.x, 375);
            EXPECT_EQ(k.decision.y, end_y - (k.attacks_up ? 15 : -15));
            EXPECT_EQ(k.decision.move_flags, 16);
        } else {
            EXPECT_NE(k.decision.action, ME_MOVE_TO_INTERCEPT_BALL) << c.end_own_y << " " << c.opponent_distance;
        }
    }
}

// Already narrowing the angle on an opponent on the ball near his goal, the keeper closes
// on the ball itself once the man is 19 or less from goal; from 20 he narrows the angle,
// at cruise both ways.
TEST_F(MatchPlayerGoalkeeper, AnOpponentOnTheBallRightAtGoalIsMetNotNarrowed)
{
    MATCH_PLAYER &k = keeper();
    MATCH_PLAYER &q = player(1 - up, 9);
    for (const int32_t q_goal : {19, 20}) {
        k.place_at(385, pitch_y(k, 70), k.attacks_up ? 180 : 0);
        q.place_at(375, pitch_y(k, q_goal), k.attacks_up ? 180 : 0);
        q.has_ball = 1;
        q.ball_distance = 0;
        match->ball_player = &q;
        put_ball(375, pitch_y(k, q_goal), 0);
        k.current = DECISION();
        k.current.action = ME_GK_NARROW_THE_ANGLE;
        k.current.move_flags = 5120;
        k.decision = k.current;
        k.ball_player_valid = 0;
        k.decide_goalkeeper();
        const int32_t cruise = (k.get_sprinting_speed() + k.get_running_speed()) / 2;
        EXPECT_EQ(k.decision.speed, cruise) << q_goal;
        EXPECT_EQ(k.decision.move_flags, 5120) << q_goal;
        if (q_goal <= 19) {
            EXPECT_EQ(k.decision.action, ME_MOVE_TO_BALL);
            EXPECT_EQ(k.decision.x, match->ball_x);
            EXPECT_EQ(k.decision.y, match->ball_y);
        } else {
            EXPECT_EQ(k.decision.action, ME_GK_NARROW_THE_ANGLE);
        }
    }
}

// The turn a keeper reads a run on is the same for identity numbers near 2^31 as for
// those numbers taken modulo 20.
TEST(MatchPlayerGoalkeeperReading, LargeIdentityNumbersReadAsTheirRemainders)
{
    const struct
    {
        int32_t now, first, second;
    } cases[] = {{3200, 2147483647, 2147483646}, {57, 2147483600, 2147483599}, {0, 2147483647, 0}};
    for (const auto &c : cases)
        EXPECT_EQ(MATCH_PLAYER::get_reading_turn(c.now, c.first, c.second),
                  MATCH_PLAYER::get_reading_turn(c.now, c.first % 20, c.second % 20))
            << c.first << " " << c.second;
}

} // namespace
