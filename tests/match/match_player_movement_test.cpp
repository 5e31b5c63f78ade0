#include "match/match_player.h"

#include "player_move_fixture.h"

#include <set>

namespace {

using MatchPlayerMovement = PLAYER_MOVE_FIXTURE;

// A man already running to his place, decided 10 ticks ago, keeps that run when his new
// place is less than 20 from where it ends: no new move, the current block as it was, and
// he decides again at the earlier of 16 ticks and his arrival. 20 away and well off his
// line of running, or a faster run asked, he sets off afresh and commits.
TEST_F(MatchPlayerMovement, ARunToMuchTheSamePlaceIsKept)
{
    MATCH_PLAYER &p = player(up, 6);
    const struct
    {
        int32_t moved_x, extra_speed;
        bool kept;
    } cases[] = {{19, 0, true}, {0, 10, true}, {0, 11, false}};
    for (const auto &c : cases) {
        p.place_at(300, 500, 0);
        p.own_side_in_possession = 1;
        p.match_off_the_ball = 1000;
        const int32_t run = p.get_running_speed();
        p.move_to(300, 700, run, 64);
        const int32_t end_tick = p.plot_end_tick;
        p.current = DECISION();
        p.current.action = ME_MOVE_TO_TACTIC_POS;
        p.current.x = 300;
        p.current.y = 700;
        p.current.speed = run;
        p.current.decided_at_tick = match->now - 10;
        p.decision = p.current;
        p.decision.x = 300 + c.moved_x;
        p.decision.speed = run + c.extra_speed;
        p.action();
        if (c.kept) {
            EXPECT_EQ(p.current.x, 300) << c.moved_x;
            EXPECT_EQ(p.current.decided_at_tick, match->now - 10);
            EXPECT_EQ(p.plot_end_tick, end_tick);
            EXPECT_EQ(p.next_decision_tick, std::min(match->now + 16, end_tick));
        } else {
            EXPECT_EQ(p.current.speed, run + c.extra_speed);
            EXPECT_EQ(p.current.decided_at_tick, match->now);
        }
    }
}

// The interception slot goes to the man who meets the ball earlier; a man meeting it later
// takes it only when the ball is for the man he marks and not the holder's, or when he is
// nearer the point, not later than the holder and not before he can be there.
TEST_F(MatchPlayerMovement, TheEarlierMeetingTakesTheInterceptionSlot)
{
    MATCH_PLAYER &p = player(up, 6);
    MATCH_PLAYER &holder = player(up, 7);
    MATCH_PLAYER &receiver = player(1 - up, 6);
    const struct
    {
        int32_t tick;
        bool marks_receiver;
        int32_t holder_y;
        bool takes;
    } cases[] = {{-1, false, 465, true}, {1, false, 400, false}, {1, true, 400, true},
                 {0, false, 400, true},  {0, false, 465, false}};
    for (const auto &c : cases) {
        p.place_at(300, 500, 0);
        holder.place_at(300, c.holder_y, 0);
        match->interceptor = &holder;
        match->interceptor_tick = match->now + 10;
        match->expected_receiver = &receiver;
        p.marking_target = c.marks_receiver ? &receiver : nullptr;
        p.decision = p.current = DECISION();
        p.decision.action = ME_CONTINUE_MOVE_TO_INTERCEPT_BALL;
        p.decision.x = 300;
        p.decision.y = 470;
        p.decision.tick = match->now + 10 + c.tick;
        p.action();
        EXPECT_EQ(match->interceptor == &p, c.takes) << c.tick << " " << c.marks_receiver << " " << c.holder_y;
        EXPECT_EQ(match->interceptor_tick, c.takes ? p.decision.tick : match->now + 10);
    }
}

// A keeper going to meet a ball at a point in his own area claims it in full and runs
// turning to the ball (0x400); at a point outside it he runs as decided and claims nothing.
TEST_F(MatchPlayerMovement, AKeeperInterceptingABallHeMayHandleTurnsToIt)
{
    MATCH_PLAYER &k = keeper();
    put_ball(600, pitch_y(k, 300), 40);
    match->ball_pace = 0;
    for (const int32_t own_y : {60, 250}) {
        const int32_t to_y = pitch_y(k, own_y);
        const auto run_from_line = [&](int32_t flags) {
            k.place_at(375, pitch_y(k, 5), k.attacks_up ? 0 : 180);
            k.move_to(375, to_y, k.get_sprinting_speed(), flags);
            return k.end_facing;
        };
        const int16_t turning = run_from_line(16 | 0x400);
        const int16_t plain = run_from_line(16);
        ASSERT_NE(turning, plain);
        match->clear_claim();
        match->clear_interceptor();
        k.place_at(375, pitch_y(k, 5), k.attacks_up ? 0 : 180);
        k.decision = k.current = DECISION();
        k.decision.action = ME_MOVE_TO_INTERCEPT_BALL;
        k.decision.x = 375;
        k.decision.y = to_y;
        k.decision.speed = k.get_sprinting_speed();
        k.decision.move_flags = 16;
        k.decision.tick = match->now + 30;
        k.action();
        const bool handles = own_y == 60;
        EXPECT_EQ(k.end_facing, handles ? turning : plain) << own_y;
        EXPECT_EQ(match->claiming_keeper == &k, handles);
        EXPECT_EQ(match->claim_tick, handles ? match->now + 30 : -1);
        EXPECT_EQ(match->interceptor, &k);
    }
}

// A defending restart role decides again 8 ticks on plus a draw below half the interval:
// exactly 8 with no interval, 8 to 8 + interval / 2 - 1 with one; an attacking role after
// the interval.
TEST_F(MatchPlayerMovement, RestartRolesDecideAgainByTheInterval)
{
    MATCH_PLAYER &p = player(up, 6);
    for (const int32_t interval : {0, 1, 12}) {
        match->set_piece_interval = interval;
        std::set<int32_t> delays;
        for (int32_t trial = 0; trial < 40; ++trial) {
            p.place_at(300, 500, 0);
            p.decision = p.current = DECISION();
            p.decision.action = ME_DEF_CORNER_MARK_MAN;
            p.decision.x = 330;
            p.decision.y = 520;
            p.decision.speed = p.get_running_speed();
            p.action();
            EXPECT_EQ(p.current.action, ME_DEF_CORNER_MARK_MAN);
            delays.insert(p.next_decision_tick - match->now);
        }
        EXPECT_EQ(*delays.begin(), 8) << interval;
        EXPECT_EQ(*delays.rbegin(), 8 + std::max(interval / 2 - 1, 0)) << interval;
        p.decision.action = 1100;
        p.action();
        EXPECT_EQ(p.next_decision_tick, match->now + interval);
    }
    EXPECT_TRUE(get_captured_reports().empty());
}

// Leaving the ball for his keeper or letting it run out, a running man stops where he is
// at once; the ball is marked as left to run out only for the second.
TEST_F(MatchPlayerMovement, LeavingTheBallStopsHimAtOnce)
{
    MATCH_PLAYER &p = player(up, 6);
    for (const int32_t code : {ME_LEAVE_BALL_FOR_KEEPER, ME_LET_BALL_RUN_OUT}) {
        match->ball_left_to_run_out = 0;
        p.place_at(300, 500, 0);
        p.move_to(300, 800, p.get_sprinting_speed(), 16);
        ASSERT_GT(p.plot_end_tick, match->now + 10);
        p.decision = p.current = DECISION();
        p.decision.action = code;
        p.action();
        EXPECT_EQ(p.plot_end_tick, match->now) << code;
        EXPECT_EQ(p.end_x, 300);
        EXPECT_EQ(p.end_y, 500);
        EXPECT_EQ(p.current.action, code);
        EXPECT_EQ(match->ball_left_to_run_out, code == ME_LET_BALL_RUN_OUT ? 1 : 0);
    }
}

// A keeper's move to save a flight that leaves play decides again the tick before it goes;
// one that stays in play has no leaving tick, -1, and he decides again at once (-2). The
// move claims the ball in full.
TEST_F(MatchPlayerMovement, AMoveToSaveDecidesAgainAsTheBallLeavesPlay)
{
    MATCH_PLAYER &k = keeper();
    put_ball(375, pitch_y(k, 200), 0);
    for (const int32_t leave : {-1, 5, 40}) {
        ball().out_of_play_tick = leave < 0 ? -1 : match->now + leave;
        k.place_at(375, pitch_y(k, 5), 0);
        k.decision = k.current = DECISION();
        k.decision.action = ME_MOVE_TO_MAKE_SAVE;
        k.decision.x = 390;
        k.decision.y = pitch_y(k, 8);
        k.decision.speed = k.get_sprinting_speed();
        k.decision.move_flags = 4;
        k.decision.tick = match->now + 6;
        k.action();
        const int32_t expected =
            leave < 0 ? -2 : std::min({match->now + 16, k.plot_end_tick, match->now + leave - 1});
        EXPECT_EQ(k.next_decision_tick, expected) << leave;
        EXPECT_EQ(match->claiming_keeper, &k);
        EXPECT_EQ(match->claim_tick, match->now + 6);
        EXPECT_EQ(match->claim_start_tick, match->now);
    }
}

} // namespace
