#include "match/match_player.h"

#include "match_world.h"
#include "report_capture.h"

#include "match/match.h"
#include "match/match_ball.h"
#include "match/match_geometry.h"
#include "match/match_team.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

// Open play in the second half, events off; the man on the ball stands where a case puts
// him, in his own frame (his goal line at y 0), everybody else parked by the touchlines
// and the opposing keeper on his line.
class MatchPlayerStrike : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        world = std::make_unique<MATCH_WORLD>();
        grounds[0] = world->add_ground(world->cities[0], 261);
        grounds[1] = world->add_ground(world->cities[1], 262);
        sides[0] = world->add_club_side(world->nations[0], grounds[0], 16);
        sides[1] = world->add_club_side(world->nations[1], grounds[1], 16);
    }

    static void TearDownTestSuite() { world.reset(); }

    void SetUp() override { set_up(0); }

    void set_up(int32_t round)
    {
        match = std::make_unique<MATCH>();
        match->setup_from_fixture(MATCH_WORLD::make_fixture(nullptr, sides[0], sides[1], grounds[0]),
                                  RANDOM_SEED(5, 9), false, true);
        ASSERT_TRUE(match->is_usable());
        for (MATCH_TEAM *side : match->teams)
            side->prepare_kick_off(match.get());
        match->prepare_kick_off(0, false);
        match->state_flags = 0x220290;
        match->restart_kind = restart_kinds::open_play;
        match->started = 1;
        match->now = match->clock = 3200;
        match->restart_ready_tick = 3000;
        up = match->teams[0]->squad[0]->attacks_up ? 0 : 1;
        for (int32_t side = 0; side < 2; ++side) {
            for (int32_t i = 0; i < 11; ++i) {
                MATCH_PLAYER &q = player(side, i);
                q.place_at(side == 0 ? 10 + 20 * i : 739 - 20 * i, 300 + 50 * i, 0);
                q.decision = DECISION();
                q.current = DECISION();
                q.ball_distance = 1000;
                if (q.is_goalkeeper() && !match->goalkeepers[side])
                    match->goalkeepers[side] = &q;
            }
            match->teams[side]->defensive_line_y = player(side, 0).attacks_up ? 100 : 999;
            match->teams[side]->counter_attacking = 0;
            match->teams[side]->deepest_player = nullptr;
        }
        MATCH_PLAYER &keeper = *match->goalkeepers[1 - up];
        keeper.place_at(375, keeper.get_defended_goal_line() == 0 ? 5 : 1094, 0);
        for (int32_t i = 0; i < round; ++i)
            match->random.get_number(1000);
        clear_captured_reports();
    }

    MATCH_PLAYER &player(int32_t side, int32_t entry) { return *match->teams[side]->squad[entry]; }
    static int32_t at_x(const MATCH_PLAYER &p, int32_t own_x) { return p.attacks_up ? own_x : 749 - own_x; }
    static int32_t at_y(const MATCH_PLAYER &p, int32_t own_y) { return p.attacks_up ? own_y : 1099 - own_y; }
    static int16_t facing(const MATCH_PLAYER &p, int32_t own_facing)
    {
        return static_cast<int16_t>(p.attacks_up ? own_facing : (own_facing + 180) % 360);
    }
    // A direction seen in the player's own frame.
    static int32_t own_direction(const MATCH_PLAYER &p, int32_t d)
    {
        return p.attacks_up ? d : (d + 180) % 360;
    }

    // The striker of the side attacking up at the point in his frame, with the ball at
    // his feet, under no pressure and nobody near.
    MATCH_PLAYER &on_ball(MATCH_PLAYER &p, int32_t own_x, int32_t own_y, int32_t own_facing)
    {
        p.place_at(at_x(p, own_x), at_y(p, own_y), facing(p, own_facing));
        p.has_ball = 1;
        p.on_ball_flags = 1;
        p.possession_score = 0;
        p.possession_tick = match->now - 10;
        p.pressure = 0;
        p.pressure_valid = 1;
        p.opponents_closing = 0;
        p.opponents_near = 0;
        p.nearest_opponent = nullptr;
        p.next_decision_tick = match->now;
        match->ball_player = &p;
        match->balls[0]->set_coords_to_ball_player(0, nullptr);
        match->ball_x = p.x;
        match->ball_y = p.y;
        match->ball_z = 0;
        return p;
    }
    MATCH_PLAYER &on_ball(int32_t own_x, int32_t own_y, int32_t own_facing)
    {
        return on_ball(player(up, 9), own_x, own_y, own_facing);
    }
    // The opponents' ten outfield men on a ring around the point, from the first direction
    // on in equal steps, in the frame of the side attacking up; their order to the ball
    // (the keeper last) and their distances from it where the ball is at the point.
    void ring_opponents(int32_t own_x, int32_t own_y, int32_t radius, int32_t from, int32_t step)
    {
        MATCH_TEAM &them = *match->teams[1 - up];
        int32_t placed = 0;
        for (int32_t i = 0; i < 11; ++i) {
            MATCH_PLAYER &q = player(1 - up, i);
            if (&q == match->goalkeepers[1 - up])
                continue;
            const auto d = static_cast<int16_t>(((from + step * placed) % 360 + 360) % 360);
            const MATCH_PLAYER &me = player(up, 0);
            q.place_at(at_x(me, own_x + direction_offset_x(d, radius)),
                       at_y(me, own_y + direction_offset_y(d, radius)),
                       static_cast<int16_t>((d + 180) % 360));
            q.ball_distance = radius;
            them.ball_order_list[placed] = &q;
            ++placed;
        }
        them.ball_order_list[placed] = match->goalkeepers[1 - up];
    }
    // The direction from the player to the match's kick, in his own frame.
    int32_t kick_direction(const MATCH_PLAYER &p) const
    {
        return own_direction(p, p.get_direction_to(match->kick.target_x, match->kick.target_y));
    }

    static std::unique_ptr<MATCH_WORLD> world;
    static STADIUM *grounds[2];
    static TEAM *sides[2];
    std::unique_ptr<MATCH> match;
    int32_t up = 0;
};

std::unique_ptr<MATCH_WORLD> MatchPlayerStrike::world;
STADIUM *MatchPlayerStrike::grounds[2] = {};
TEAM *MatchPlayerStrike::sides[2] = {};

// A penalty is the harder the worse its taker: 6,480 over twenty times his penalty taking,
// never over less than 20.
TEST_F(MatchPlayerStrike, APenaltysDifficultyFollowsItsTakersPenaltyTaking)
{
    const struct
    {
        int32_t taking;
        int32_t difficulty;
    } cases[] = {{0, 324}, {1, 324}, {2, 162}, {15, 21}, {20, 16}};
    for (const auto &c : cases)
        EXPECT_EQ(MATCH_PLAYER::get_penalty_difficulty(c.taking), c.difficulty) << c.taking;
}

// Facing away from the goal: from beyond 179 the shot is dropped, from nearer he turns to
// face it first.
TEST_F(MatchPlayerStrike, APlayerFacingAwayDropsTheShotFromFarAndTurnsFromNear)
{
    const struct
    {
        int32_t own_y;
        bool turns;
    } cases[] = {{1099 - 250, false}, {1099 - 150, true}};
    for (const auto &c : cases) {
        set_up(0);
        MATCH_PLAYER &p = on_ball(375, c.own_y, 180);
        p.match_long_shots = 30;
        ON_BALL_VALUES v;
        v.goal_distance = p.get_distance_to_attacked_goal();
        EXPECT_EQ(p.weigh_shot(v), c.turns) << c.own_y;
        if (c.turns) {
            EXPECT_EQ(p.decision.action, ME_TURN_ON_BALL);
            EXPECT_EQ(p.decision.move_flags, 128);
            EXPECT_EQ(p.decision.x, p.x);
        } else {
            EXPECT_EQ(v.shot_considered, 0);
            EXPECT_NE(p.decision.action, ME_TURN_ON_BALL);
        }
    }
}

// With no accuracy 210 from goal and no pressure, both terms of the divisor come to 0: the
// shot is weighed over 1 (under the sanitizer a zero divisor stops the run).
TEST_F(MatchPlayerStrike, NoAccuracyAtTwoHundredAndTenDividesByOne)
{
    MATCH_PLAYER &p = on_ball(375, 1099 - 210, 0);
    p.match_finishing = 0;
    p.match_long_shots = 0;
    p.possession_score = 0;
    ON_BALL_VALUES v;
    v.goal_distance = 210;
    v.keeper_beaten = 1;
    EXPECT_FALSE(p.weigh_shot(v));
    ASSERT_EQ(v.shot_considered, 1);
    EXPECT_EQ(v.shot_accuracy, 0);
    EXPECT_EQ(v.shot_length, 210);
    // 210 x 42 over 1, plus 50 for his control and up to 20 either way, then a quarter
    // with the keeper beaten.
    EXPECT_GE(v.difficulty, (8820 + 50 - 20) / 4);
    EXPECT_LE(v.difficulty, (8820 + 50 + 20) / 4);
    EXPECT_GE(v.shot_score, 5000);
}

// Pressure never makes a shot easier: from afar and hard pressed both terms of the
// divisor fall below 0, and the shot is still weighed over 1, not over a negative number
// that would make it the easiest of all and worth many times any other choice.
TEST_F(MatchPlayerStrike, AHardPressedShotFromAfarIsNoEasierThanAFreeOne)
{
    const struct
    {
        int32_t gd;
        int32_t pv;
    } cases[] = {{210, 0}, {210, 60}, {210, 146}, {210, 400}, {300, 30}, {300, 150}};
    for (const auto &c : cases) {
        set_up(0);
        MATCH_PLAYER &p = on_ball(375, 1099 - c.gd, 0);
        p.match_finishing = 0;
        p.match_long_shots = 0;
        ON_BALL_VALUES v;
        v.goal_distance = c.gd;
        v.pressure_value = c.pv;
        v.keeper_beaten = 1;
        EXPECT_FALSE(p.weigh_shot(v));
        ASSERT_EQ(v.shot_considered, 1) << c.gd << " " << c.pv;
        ASSERT_EQ(v.shot_accuracy, 0);
        ASSERT_EQ(v.shot_length, c.gd);
        // L x L / 5 over 1, plus 50 for his control and up to 20 either way, then a
        // quarter with the keeper beaten.
        const int32_t base = c.gd * (c.gd / 5) + 50;
        EXPECT_GE(v.difficulty, (base - 20) / 4) << c.gd << " " << c.pv;
        EXPECT_LE(v.difficulty, (base + 20) / 4) << c.gd << " " << c.pv;
        EXPECT_LE(v.shot_score, 10000) << c.gd << " " << c.pv;
    }
}

// A shot aimed off his weaker foot loses 40 - 2 x weaker foot of accuracy and, from data
// version 104, some of its speed.
TEST_F(MatchPlayerStrike, AShotOffTheWeakerFootLosesAccuracyAndSpeed)
{
    const auto shoot = [&](int32_t own_facing, uint16_t version, ON_BALL_VALUES &v) {
        set_up(0);
        match->data_version = version;
        MATCH_PLAYER &p = on_ball(300, 1099 - 40, own_facing);
        p.match_left_foot = 5;
        p.match_right_foot = 20;
        p.match_weaker_foot = 5;
        p.match_technique = 10;
        match->shot.kind = ME_SHOT_TYPE_DEFAULT;
        v.goal_distance = p.get_distance_to_attacked_goal();
        v.shot_accuracy = 40;
        p.decide_shot(v);
        return match->shot.speed;
    };
    ON_BALL_VALUES strong;
    shoot(70, MATCH::data_version_now, strong);
    EXPECT_EQ(match->shot.kind, ME_SHOT_TYPE_MAKE_SURE);
    EXPECT_EQ(match->shot.weak_side, 0);
    // Raised by 10 with no pressure on him.
    EXPECT_EQ(strong.shot_accuracy, 50);

    ON_BALL_VALUES old_weak;
    const int32_t old_speed = shoot(-60, 103, old_weak);
    ON_BALL_VALUES weak;
    const int32_t speed = shoot(-60, MATCH::data_version_now, weak);
    EXPECT_EQ(match->shot.kind, ME_SHOT_TYPE_MAKE_SURE);
    EXPECT_EQ(weak.shot_accuracy, 50 - (40 - 2 * 5));
    EXPECT_EQ(old_weak.shot_accuracy, weak.shot_accuracy);
    EXPECT_LT(speed, old_speed);
    EXPECT_GE(speed, old_speed * (5 / 4 + 5) / 10);
}

// However wild the shot, its direction stays within 25 degrees of the goal's centre: the
// step along it, which the height's jitter does not move sideways, keeps within the arc.
TEST_F(MatchPlayerStrike, TheAimNeverLeavesTwentyFiveDegreesOfTheGoal)
{
    int32_t widest = 0;
    for (int32_t round = 0; round < 200; ++round) {
        set_up(round);
        MATCH_PLAYER &p = on_ball(375, 1099 - 500, 0);
        p.match_technique = 0;
        p.match_long_shots = 0;
        p.possession_score = -2000;
        match->shot.kind = ME_SHOT_TYPE_DEFAULT;
        ON_BALL_VALUES v;
        v.goal_distance = 500;
        v.pressure_value = 80;
        p.decide_shot(v);
        ASSERT_EQ(match->shot.kind, ME_SHOT_TYPE_DEFAULT);
        const int32_t side = std::abs(match->shot.aim_x - p.x);
        EXPECT_LE(side, std::abs(direction_offset_x(25, match->shot.distance)) + 1) << round;
        widest = std::max(widest, side);
    }
    // Some shots went to the limit.
    EXPECT_GE(widest, std::abs(direction_offset_x(24, 500)));
}

// The decision on the ball in front of goal ends in a shot: the shot record is his and the
// decision strikes it.
TEST_F(MatchPlayerStrike, AStrikerInFrontOfGoalShoots)
{
    int32_t shots = 0;
    for (int32_t round = 0; round < 20; ++round) {
        set_up(round);
        MATCH_PLAYER &p = on_ball(375, 1099 - 120, 0);
        p.match_finishing = 18;
        p.possession_score = 300;
        p.decide_on_ball(0);
        if (p.decision.action < ME_SHOT_TYPE_DEFAULT || p.decision.action > ME_SHOT_TYPE_CURLED_EFFORT)
            continue;
        ++shots;
        EXPECT_EQ(p.decision.action, match->shot.kind);
        EXPECT_EQ(match->shot.player, &p);
        EXPECT_EQ(p.decision.x, match->shot.aim_x);
        EXPECT_EQ(p.decision.move_flags, 16);
        EXPECT_EQ(match->shot.direction, p.get_direction_to(match->shot.aim_x, match->shot.aim_y));
        EXPECT_LE(std::abs(match->shot.curl), 12);
        EXPECT_GE(match->shot.height, 0);
        EXPECT_LE(match->shot.height, 50);
    }
    EXPECT_GT(shots, 10);
}

// A clearance by a man who reads the game sweeps an arc: 120 out of his area, at least 150
// in it and 180 in his goal area. Facing his own goal, the arc's first edge is the way
// furthest upfield, and the ball goes there.
TEST_F(MatchPlayerStrike, AClearanceSweepsWiderNearerItsGoal)
{
    const struct
    {
        const char *where;
        int32_t own_y;
        int32_t lowest;
        int32_t highest;
    } cases[] = {{"goal area", 30, 89, 91}, {"penalty area", 120, 104, 106}, {"outside", 350, 116, 121}};
    for (const auto &c : cases) {
        set_up(0);
        ring_opponents(375, 1000, 50, 0, 36);
        MATCH_PLAYER &p = on_ball(player(up, 2), 375, c.own_y, 180);
        p.match_decisions = 1000;
        p.match_passing = 1000;
        p.match_technique = 0;
        p.match_weaker_foot = 20;
        p.possession_score = 250;
        p.decide_clearance(true);
        ASSERT_EQ(match->kick.action, ME_CLEARANCE) << c.where;
        EXPECT_GE(kick_direction(p), c.lowest) << c.where;
        EXPECT_LE(kick_direction(p), c.highest) << c.where;
        EXPECT_EQ(p.decision.action, ME_CLEARANCE);
        EXPECT_EQ(p.decision.x, match->kick.target_x);
        EXPECT_EQ(p.decision.move_flags, 16);
        EXPECT_EQ(p.decision.detail, 350);
        EXPECT_GE(match->kick.distance, 300 - 5) << c.where;
        EXPECT_LE(match->kick.distance, 550 + 5) << c.where;
    }
}

// With the opponents waiting wherever the sweep could send the ball, the clearance goes
// the way he faces.
TEST_F(MatchPlayerStrike, AClearanceWithNoSafeWayGoesAlongHisFacing)
{
    for (int32_t round = 0; round < 8; ++round) {
        set_up(round);
        MATCH_PLAYER &p = on_ball(player(up, 2), 375, 450, 20);
        p.match_decisions = 1000;
        p.match_passing = 1000;
        p.match_creativity = 1000;
        p.match_technique = 0;
        p.match_weaker_foot = 20;
        p.possession_score = 1000;
        ring_opponents(375, 450, 50, 20 - 65, 14);
        p.decide_clearance(true);
        ASSERT_EQ(match->kick.action, ME_CLEARANCE);
        EXPECT_NEAR(kick_direction(p), 20, 1) << round;
    }
}

// A header is aimed once without a decisions roll; with a roll of 5 it is aimed again up
// to five more times while the opponents could cut it out, and once when they could not.
TEST_F(MatchPlayerStrike, AHeadedClearanceIsAimedAgainWhileItCanBeCutOut)
{
    const struct
    {
        bool ring;
        int32_t roll;
        int32_t tries;
    } cases[] = {{true, 0, 1}, {true, 5, 6}, {false, 5, 1}};
    for (const auto &c : cases) {
        for (int32_t round = 0; round < 4; ++round) {
            set_up(round);
            MATCH_PLAYER &p = on_ball(player(up, 2), 375, 300, 180);
            p.heading_contact = 1;
            match->ball_z = 20;
            if (c.ring)
                ring_opponents(375, 300, 90, 0, 36);
            EXPECT_EQ(p.aim_headed_clearance(c.roll), c.tries) << c.ring << " " << c.roll << " " << round;
            EXPECT_EQ(match->kick.action, ME_HEADED_CLEARANCE);
        }
    }
}

// A keeper within his holding time with a weak pass in mind rolls the ball out instead,
// unless the number below 10 x decisions roll + 100 is 0; a pass worth 3,000, a header or
// a keeper past his time strikes the kick.
TEST_F(MatchPlayerStrike, AKeeperWithAWeakPassRollsTheBallOut)
{
    // A round whose next draw below 100 is 0.
    int32_t zero_round = -1;
    for (int32_t round = 0; round < 5000 && zero_round < 0; ++round) {
        set_up(round);
        RANDOM copy = match->random;
        if (copy.get_number(100) == 0)
            zero_round = round;
    }
    ASSERT_GE(zero_round, 0);
    const struct
    {
        int32_t pass;
        bool holding;
        bool header;
        int32_t round;
        bool rolls_out;
    } cases[] = {{2999, true, false, 0, true},   {3000, true, false, 0, false},
                 {2999, false, false, 0, false}, {2999, true, true, 0, false},
                 {0, true, false, 3, true},      {2999, true, false, zero_round, false}};
    for (const auto &c : cases) {
        set_up(c.round);
        MATCH_PLAYER &k = on_ball(*match->goalkeepers[up], 375, 40, 0);
        k.ball_in_hands = 1;
        k.heading_contact = c.header;
        match->kick = KICK_DECISION();
        match->kick.action = ME_NORMAL_PASS;
        match->kick.target_x = 375;
        match->kick.target_y = 340;
        match->kick.distance = 300;
        match->kick.speed = 400;
        ON_BALL_VALUES v;
        v.keeper_holding = c.holding;
        k.play_chosen_kick(v, c.pass);
        if (c.rolls_out) {
            EXPECT_EQ(k.decision.action, ME_GK_USE_SIX_SECONDS) << c.pass << " " << c.round;
            EXPECT_EQ(k.decision.x, 375);
            EXPECT_EQ(k.decision.tick, match->restart_ready_tick + 48);
            EXPECT_EQ(k.decision.move_flags, 2);
            EXPECT_EQ(k.decision.detail, 200);
        } else {
            EXPECT_EQ(k.decision.action, ME_NORMAL_PASS) << c.pass << " " << c.round;
            EXPECT_EQ(k.decision.move_flags, 16);
        }
    }
}

// The spread of a 300 pass has a floor by his passing: 0 with Passing 20, which leaves an
// accurate header where it was aimed, and 4 with Passing 1.
TEST_F(MatchPlayerStrike, APassersPassingSetsTheFloorOfHisSpread)
{
    const struct
    {
        int32_t passing;
        int32_t widest;
    } cases[] = {{20, 1}, {1, 4}};
    for (const auto &c : cases) {
        int32_t widest = 0;
        for (int32_t round = 0; round < 40; ++round) {
            set_up(round);
            MATCH_PLAYER &p = on_ball(375, 300, 0);
            p.heading_contact = 1;
            p.match_heading = 400;
            p.match_passing = c.passing;
            p.possession_score = 500;
            match->kick = KICK_DECISION();
            match->kick.action = ME_HEADER_PASS;
            match->kick.target_x = 375;
            match->kick.target_y = 600;
            match->kick.distance = 300;
            match->kick.speed = 400;
            match->kick.arrival_height = 20;
            ON_BALL_VALUES v;
            v.goal_distance = 800;
            p.play_chosen_kick(v, 2000);
            ASSERT_EQ(p.decision.action, ME_HEADER_PASS);
            const int32_t off =
                own_direction(p, p.get_direction_to(match->kick.target_x, match->kick.target_y));
            widest = std::max(widest, std::abs(off > 180 ? off - 360 : off));
            EXPECT_LE(std::abs(match->kick.arrival_height - 20), c.widest / 2 + 1) << c.passing;
        }
        if (c.passing == 1) {
            EXPECT_GE(widest, 2);
        }
        EXPECT_LE(widest, c.widest) << c.passing;
    }
}

// With nothing better a throw-in taker throws down the line, 10 x Throw Ins + 50 towards
// the near post, and a goal-kick taker kicks to halfway within 200 of the centre.
TEST_F(MatchPlayerStrike, RestartTakersFallBackOnTheirOwnKicks)
{
    MATCH_PLAYER &t = on_ball(player(up, 3), 2, 500, 0);
    t.on_ball_flags = 0x100;
    t.match_throw_ins = 12;
    match->restart_ready_tick = match->now - 500;
    ON_BALL_VALUES v;
    t.take_on_ball_fall_back(v);
    EXPECT_EQ(t.decision.action, ME_THROW_DOWN_LINE);
    EXPECT_NEAR(get_distance(t.x, t.y, match->kick.target_x, match->kick.target_y), 10 * 12 + 50, 5);
    EXPECT_NEAR(own_direction(t, t.get_direction_to(match->kick.target_x, match->kick.target_y)),
                own_direction(t, t.get_direction_to(t.get_near_post_x(), t.get_attacked_goal_line())), 1);
    EXPECT_EQ(match->kick.speed, 200);
    EXPECT_EQ(match->kick.receiver, nullptr);

    set_up(0);
    MATCH_PLAYER &k = on_ball(*match->goalkeepers[up], 375, 60, 0);
    k.on_ball_flags = 0x400;
    match->restart_ready_tick = match->now - 500;
    ON_BALL_VALUES w;
    k.take_on_ball_fall_back(w);
    EXPECT_EQ(k.decision.action, ME_GOAL_KICK);
    EXPECT_EQ(match->kick.target_y, 550);
    EXPECT_LT(std::abs(match->kick.target_x - 375), 200);
    EXPECT_GE(match->kick.speed, 250);
    EXPECT_LT(match->kick.speed, 400);
    EXPECT_EQ(k.decision.x, match->kick.target_x);
    EXPECT_EQ(k.decision.detail, k.possession_score + 100);
}

// A keeper whose holding time is up finds a pass to a team-mate and strikes it: the
// decision carries the kick's code to its target, as the kick record keeps it.
TEST_F(MatchPlayerStrike, AKeeperPastHisTimePlaysThePassHeFinds)
{
    int32_t kicks = 0;
    for (int32_t round = 0; round < 10; ++round) {
        set_up(round);
        MATCH_PLAYER &k = on_ball(*match->goalkeepers[up], 375, 40, 0);
        k.ball_in_hands = 1;
        match->restart_ready_tick = match->now - 48;
        k.decide_on_ball(0);
        if (!match->kick.receiver)
            continue;
        ++kicks;
        EXPECT_EQ(k.decision.action, match->kick.action) << round;
        EXPECT_EQ(k.decision.x, match->kick.target_x) << round;
        EXPECT_EQ(k.decision.y, match->kick.target_y) << round;
        EXPECT_EQ(k.decision.move_flags, 16);
        EXPECT_EQ(k.decision.detail, k.possession_score + 100);
        EXPECT_GE(match->kick.arrival_height, 0);
        EXPECT_LE(match->kick.arrival_height, 50);
    }
    EXPECT_GT(kicks, 5);
}

} // namespace
