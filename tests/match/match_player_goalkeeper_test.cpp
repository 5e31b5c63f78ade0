#include "match/match_player.h"

#include "player_move_fixture.h"

#include <set>
#include <string>

namespace {

class MatchPlayerGoalkeeper : public PLAYER_MOVE_FIXTURE
{
protected:
    // The keeper on his line facing an opponent on the ball straight in front of him,
    // own_y from the keeper's goal, with a defender deep between them when covered; the
    // keeper's earlier decision forgotten.
    void face_man_on_ball(MATCH_PLAYER &k, MATCH_PLAYER &q, MATCH_PLAYER &back, int32_t own_y, bool covered)
    {
        k.place_at(375, pitch_y(k, 5), k.attacks_up ? 0 : 180);
        q.place_at(375, pitch_y(k, own_y), k.attacks_up ? 180 : 0);
        q.has_ball = 1;
        q.ball_distance = 0;
        q.nearest_opponent = nullptr;
        q.assigned_marker_target = nullptr;
        match->ball_player = &q;
        match->last_ball_player = &q;
        match->teams[1 - up]->ball_order_list[0] = &q;
        match->teams[1 - up]->ball_order_count = 1;
        back.place_at(300, pitch_y(k, 100), 0);
        match->teams[up]->deepest_player = covered ? &back : nullptr;
        put_ball(375, pitch_y(k, own_y), 0);
        k.current = k.decision = DECISION();
        k.ball_player_valid = 0;
    }
};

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

// An opponent on the ball in front of the keeper's goal, the keeper on the line between
// them, his rushing out at its least: 500 out the man is too far to come out against and
// the keeper takes his place; 150 out with a defender still between him and the goal the
// keeper narrows the angle at a sprint, only his small share of the way out (he stands a
// few units off his line); clean through, nobody between, he meets the man now, at least
// 65 off his line, at cruise.
TEST_F(MatchPlayerGoalkeeper, HowFarHeComesOutDependsOnTheManBeingThrough)
{
    MATCH_PLAYER &k = keeper();
    MATCH_PLAYER &q = player(1 - up, 9);
    MATCH_PLAYER &back = player(up, 2);
    k.match_rushing_out = 1;
    const int32_t sprint = k.get_sprinting_speed();
    const int32_t cruise = (sprint + k.get_running_speed()) / 2;
    const struct
    {
        int32_t q_own_y;
        bool cover;
        int32_t action, speed, least_off_line, most_off_line;
    } cases[] = {{500, true, ME_MOVE_TO_TACTIC_POS, -1, -1, -1},
                 {150, true, ME_GK_NARROW_THE_ANGLE, sprint, 0, 12},
                 {150, false, ME_GK_NARROW_THE_ANGLE, cruise, 64, 66}};
    for (const auto &c : cases) {
        for (int32_t trial = 0; trial < 6; ++trial) {
            face_man_on_ball(k, q, back, c.q_own_y, c.cover);
            // Positioning and anticipation both draw something.
            ASSERT_TRUE(draws_until([&](RANDOM &r) {
                const bool placed = r.get_number(k.match_positioning + 10) != 0;
                return r.get_number(k.match_anticipation + 2) != 0 && placed;
            }));
            k.decide_goalkeeper();
            const std::string at = std::to_string(c.q_own_y) + (c.cover ? " covered" : " through");
            EXPECT_EQ(k.decision.action, c.action) << at;
            if (c.speed < 0)
                continue;
            EXPECT_EQ(k.decision.speed, c.speed) << at;
            const int32_t off_line = k.attacks_up ? k.decision.y : 1099 - k.decision.y;
            EXPECT_GE(off_line, c.least_off_line) << at;
            EXPECT_LE(off_line, c.most_off_line) << at;
            EXPECT_EQ(k.decision.x, 375) << at;
            match->random.get_number(2);
        }
    }
}

// Narrowing on a man on the ball, the keeper measures his way out from his distance to the
// ball as his decisions read it, not from the ball's centre: that reading 20 further, a
// keeper who comes out all the way (rushing out 20) stands 18 further off his line, nine
// tenths of it.
TEST_F(MatchPlayerGoalkeeper, TheWayOutAgainstTheManOnTheBallRunsFromHisReadingOfTheBall)
{
    MATCH_PLAYER &k = keeper();
    MATCH_PLAYER &q = player(1 - up, 9);
    MATCH_PLAYER &back = player(up, 2);
    k.match_rushing_out = 20;
    int32_t off_line[2] = {};
    const int32_t readings[2] = {125, 145};
    for (int32_t i = 0; i < 2; ++i) {
        face_man_on_ball(k, q, back, 150, true);
        k.ball_distance = readings[i];
        ASSERT_TRUE(draws_until([&](RANDOM &r) {
            const bool placed = r.get_number(k.match_positioning + 10) != 0;
            return r.get_number(k.match_anticipation + 2) != 0 && placed;
        }));
        k.decide_goalkeeper();
        ASSERT_EQ(k.decision.action, ME_GK_NARROW_THE_ANGLE) << readings[i];
        EXPECT_EQ(k.decision.x, 375) << readings[i];
        off_line[i] = k.attacks_up ? k.decision.y : 1099 - k.decision.y;
    }
    EXPECT_EQ(off_line[1] - off_line[0], 18);
}

// A ball lofted at his goal for an opponent through on goal who stands nearer where it is
// aimed than the keeper: not the keeper's ball to reach first, so he comes instead for
// the man, meeting the flight on its line before him, whenever he reads it quickly
// (his anticipation drawing something, four times in five).
TEST_F(MatchPlayerGoalkeeper, AManNearerTheBallsAimIsMetAsHeMeetsIt)
{
    MATCH_PLAYER &k = keeper();
    MATCH_PLAYER &receiver = player(1 - up, 9);
    k.match_anticipation = 3;
    k.match_decisions = 1000;
    const int32_t trials = 40;
    int32_t came = 0;
    for (int32_t trial = 0; trial < trials; ++trial) {
        lay_flight(match->now - 2, 82, 375, pitch_y(k, 560), 0, k.attacks_up ? -5 : 5);
        ball().margin = MATCH_BALL::no_margin;
        put_ball(375, pitch_y(k, 550), 5);
        receiver.place_at(375, pitch_y(k, 170), k.attacks_up ? 180 : 0);
        receiver.through_on_goal = 1;
        match->set_intended_receiver(&receiver, match->now + 80);
        k.place_at(375, pitch_y(k, 5), k.attacks_up ? 0 : 180);
        k.current = k.decision = DECISION();
        k.ball_player_valid = 0;
        k.next_decision_tick = 0;
        // His anticipation draws something, so he weighs reaching the aim first.
        ASSERT_TRUE(draws_until([&](RANDOM &r) {
            r.get_number(k.match_positioning + 10);
            return r.get_number(k.match_anticipation + 2) != 0;
        }));
        k.decide_goalkeeper();
        if (k.decision.action == ME_MOVE_TO_INTERCEPT_BALL || k.decision.action == ME_MOVE_TO_INTERCEPT_HIGH_BALL) {
            ++came;
            const int32_t out = k.attacks_up ? k.decision.y : 1099 - k.decision.y;
            EXPECT_GT(out, 5);
            EXPECT_EQ(k.decision.x, 375);
            EXPECT_LT(k.decision.tick, match->now + 80) << "before the man it is for";
        }
        match->random.get_number(2);
    }
    EXPECT_GT(came, trials / 2);
    EXPECT_LT(came, trials);
}

// The same ball for the same man just after it was struck, before he has looked: no
// reception is planned yet. While he is to look this tick the keeper holds for a tick, as
// he was, to see when and where the man means to meet it; a man who has looked since, or
// who does not look now, is weighed as he stands and the keeper still comes at times.
TEST_F(MatchPlayerGoalkeeper, TheManAPassIsForIsWaitedOnUntilHeHasLookedAtIt)
{
    MATCH_PLAYER &k = keeper();
    MATCH_PLAYER &receiver = player(1 - up, 9);
    k.match_anticipation = 3;
    k.match_decisions = 1000;
    const int32_t struck = match->now - 2;
    const struct
    {
        int32_t looked_at;
        bool looks_now;
        bool held;
    } cases[] = {{struck, true, true}, {struck - 5, true, true}, {struck + 1, true, false}, {struck, false, false}};
    for (const auto &c : cases) {
        const int32_t trials = 40;
        int32_t came = 0, waited = 0;
        for (int32_t trial = 0; trial < trials; ++trial) {
            lay_flight(struck, 82, 375, pitch_y(k, 560), 0, k.attacks_up ? -5 : 5);
            ball().margin = MATCH_BALL::no_margin;
            put_ball(375, pitch_y(k, 550), 5);
            receiver.place_at(375, pitch_y(k, 170), k.attacks_up ? 180 : 0);
            receiver.through_on_goal = 1;
            receiver.decision.decided_at_tick = c.looked_at;
            match->set_intended_receiver(&receiver, -1);
            match->phase_players[0] = c.looks_now ? &receiver : &k;
            match->phase_players[1] = &k;
            match->phase_player_count = 2;
            k.place_at(375, pitch_y(k, 5), k.attacks_up ? 0 : 180);
            k.current = k.decision = DECISION();
            k.ball_player_valid = 0;
            k.next_decision_tick = 0;
            k.may_decide_early = 0;
            ASSERT_TRUE(draws_until([&](RANDOM &r) {
                r.get_number(k.match_positioning + 10);
                return r.get_number(k.match_anticipation + 2) != 0;
            }));
            k.decide_goalkeeper();
            const int32_t code = k.decision.action;
            if (code == ME_MOVE_TO_INTERCEPT_BALL || code == ME_MOVE_TO_INTERCEPT_HIGH_BALL)
                ++came;
            if (code == ME_NO_ACTION && k.next_decision_tick == match->now + 1 && k.may_decide_early == 1)
                ++waited;
            match->random.get_number(2);
        }
        if (c.held) {
            EXPECT_EQ(came, 0) << c.looked_at;
            EXPECT_GT(waited, trials / 2) << c.looked_at;
        } else {
            EXPECT_GT(came, 0) << c.looked_at << " " << c.looks_now;
            EXPECT_EQ(waited, 0) << c.looked_at << " " << c.looks_now;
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

// A ball lofted straight at his goal for an opponent to run onto, aimed 145 from the
// keeper and nearer him than the man it is for: the keeper comes out to meet it. With one
// outfield team-mate about the meeting point the crowd counts him twice, and the keeper
// comes only when a draw below 8 is 0.
TEST_F(MatchPlayerGoalkeeper, AMateAboutTheMeetingPointKeepsTheKeeperInMostly)
{
    MATCH_PLAYER &k = keeper();
    MATCH_PLAYER &receiver = player(1 - up, 9);
    MATCH_PLAYER &mate = player(up, 4);
    // Alert enough to come, too little to come for any other ball in flight just struck;
    // his reading of the flight is quick unless his anticipation draws nothing.
    k.match_anticipation = 3;
    k.match_decisions = 1000;
    const int32_t trials = 240;
    int32_t came[2] = {};
    int32_t meet_x = 0, meet_y = 0;
    for (const bool crowded : {false, true}) {
        if (crowded)
            mate.place_at(meet_x + 60, meet_y, 0);
        for (int32_t trial = 0; trial < trials; ++trial) {
            lay_flight(match->now - 2, 82, 375, pitch_y(k, 560), 0, k.attacks_up ? -5 : 5);
            ball().margin = MATCH_BALL::no_margin;
            put_ball(375, pitch_y(k, 550), 5);
            receiver.place_at(520, pitch_y(k, 280), k.attacks_up ? 180 : 0);
            match->set_intended_receiver(&receiver, match->now + 80);
            k.place_at(375, pitch_y(k, 5), k.attacks_up ? 0 : 180);
            k.current = k.decision = DECISION();
            k.ball_player_valid = 0;
            k.next_decision_tick = 0;
            k.decide_goalkeeper();
            const int32_t code = k.decision.action;
            if (code == ME_MOVE_TO_INTERCEPT_BALL || code == ME_MOVE_TO_INTERCEPT_HIGH_BALL) {
                ++came[crowded ? 1 : 0];
                meet_x = k.decision.x;
                meet_y = k.decision.y;
            }
            match->random.get_number(2);
        }
        if (!crowded) {
            ASSERT_GT(came[0], 0);
            ASSERT_GT(get_distance(meet_x, meet_y, 40, 550), 200) << "the halfway line is far from it";
        }
    }
    // Alone he comes whenever his anticipation lets him both come and read the flight
    // quickly (four in five each, so about two in three); crowded, about an eighth as often.
    EXPECT_GT(came[0], trials * 1 / 2);
    EXPECT_LT(came[0], trials * 3 / 4);
    EXPECT_GT(came[1], 0);
    EXPECT_LT(came[1], came[0] / 4);
    EXPECT_GT(came[1], came[0] / 20);
}

} // namespace
