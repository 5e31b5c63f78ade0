#include "match/match_player.h"

#include "match_world.h"
#include "report_capture.h"

#include "match/match.h"
#include "match/match_ball.h"
#include "match/match_geometry.h"
#include "match/match_team.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Open play in the second half, events off; the man on the ball stands where a case puts
// him, in his own frame (his goal line at y 0), everybody else parked by the touchlines.
class MatchPlayerOnBall : public testing::Test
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

    // The same match each time, its draws moved on by the round.
    void set_up(int32_t round)
    {
        match = std::make_unique<MATCH>();
        match->setup_from_fixture(MATCH_WORLD::make_fixture(nullptr, sides[0], sides[1], grounds[0]),
                                  RANDOM_SEED(3, 8), false, true);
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
        }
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

    // The player of the side attacking up at the point in his frame, with the ball at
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
    MATCH_PLAYER &keeper_holding_ball()
    {
        MATCH_PLAYER &k = *match->goalkeepers[up];
        on_ball(k, 375, 40, 0);
        k.ball_in_hands = 1;
        match->restart_ready_tick = match->now - 10;
        return k;
    }

    static std::unique_ptr<MATCH_WORLD> world;
    static STADIUM *grounds[2];
    static TEAM *sides[2];
    std::unique_ptr<MATCH> match;
    int32_t up = 0;
};

std::unique_ptr<MATCH_WORLD> MatchPlayerOnBall::world;
STADIUM *MatchPlayerOnBall::grounds[2] = {};
TEAM *MatchPlayerOnBall::sides[2] = {};

// The rolls every call draws first, in their order, the unused heading roll among them,
// then the keeper's distance off his line, and the two technique draws of his control.
TEST_F(MatchPlayerOnBall, ThePreparationDrawsItsRollsInOrder)
{
    MATCH_PLAYER &p = on_ball(375, 500, 0);
    p.pace = 7;
    p.match_decisions = 9;
    p.match_technique = 17;
    p.match_heading = 20;
    p.match_dribbling = 25;
    p.match_anticipation = 30;
    p.match_creativity = 35;
    p.match_flair = 10;
    p.possession_score = 300;
    RANDOM copy = match->random;
    ON_BALL_VALUES v;
    ASSERT_TRUE(p.prepare_on_ball_decision(v));

    const struct
    {
        const char *roll;
        int32_t bound;
        const int32_t *drawn;
    } order[] = {
        {"pace", 7, &v.pace_roll},
        {"decisions", 9 + 5, &v.decisions_roll},
        {"technique", 17 + 2, &v.technique_roll},
        {"heading", 20 + 2, nullptr},
        {"dribbling", 25 + 2, &v.dribble_roll},
        {"anticipation", 30 + 2, &v.anticipation_roll},
        {"creativity", 35 + 2, &v.creativity_roll},
        {"off his line", 60 - 30, nullptr},
    };
    for (const auto &roll : order) {
        const int32_t expected = copy.get_number(roll.bound);
        // Through on goal, his dribble roll is raised to at least 12 afterwards.
        const int32_t boosted = roll.drawn == &v.dribble_roll && p.through_on_goal ? std::max(expected, 12) : expected;
        if (roll.drawn) {
            EXPECT_EQ(*roll.drawn, boosted) << roll.roll;
        }
    }
    const int32_t t1 = copy.get_number(17 + 2);
    const int32_t t2 = copy.get_number(17 + 2);
    EXPECT_EQ(p.possession_score, t1 * t2 + 150);
    EXPECT_EQ(p.previous_possession_tick, match->now);
    EXPECT_EQ(p.decision.mark_index, -1);
}

// A free-kick taker whose time has not come waits, and nothing else of his decision or
// his control changes.
TEST_F(MatchPlayerOnBall, AFreeKickTakerWhoseTimeHasNotComeWaits)
{
    MATCH_PLAYER &p = on_ball(375, 600, 0);
    p.on_ball_flags = 0x80;
    p.next_decision_tick = match->now + 10;
    p.possession_score = 77;
    p.decision.x = 11;
    p.decision.y = 22;
    p.decision.speed = 33;
    p.decision.detail = 44;
    p.decision.move_flags = 55;
    p.decide_on_ball(0);
    EXPECT_EQ(p.decision.action, ME_WAIT_TO_FIND_SET_PIECE_ACTION);
    EXPECT_EQ(p.decision.x, 11);
    EXPECT_EQ(p.decision.y, 22);
    EXPECT_EQ(p.decision.speed, 33);
    EXPECT_EQ(p.decision.detail, 44);
    EXPECT_EQ(p.decision.move_flags, 55);
    EXPECT_EQ(p.possession_score, 77);
    EXPECT_EQ(p.on_ball_flags, 0x80);
}

// Facing off the pitch at a touchline: within 9 of it he faces out; within 5 the ball
// must also be moved on (0x1000). Facing the other way he does not face out.
TEST_F(MatchPlayerOnBall, FacingOffThePitchAtALine)
{
    const struct
    {
        int32_t ball_x;
        int16_t facing;
        bool out;
        bool move_on;
    } cases[] = {{3, 270, true, true}, {7, 270, true, false}, {3, 90, false, false}, {745, 90, true, true},
                 {741, 90, true, false}};
    for (const auto &c : cases) {
        set_up(0);
        MATCH_PLAYER &p = on_ball(375, 500, 0);
        p.place_at(c.ball_x, p.y, c.facing);
        match->ball_x = c.ball_x;
        p.match_technique = 100;
        ON_BALL_VALUES v;
        ASSERT_TRUE(p.prepare_on_ball_decision(v));
        EXPECT_EQ(v.facing_out, c.out ? 1 : 0) << c.ball_x << " " << c.facing;
        EXPECT_EQ((p.on_ball_flags & 0x1000) != 0, c.move_on) << c.ball_x << " " << c.facing;
    }
}

// A keeper's time to hold the ball runs from the tick he gathers it in open play: under
// pressure he rolls it out at once, free to move again 48 ticks after the gather. Taking
// a restart or gathering it at his feet starts no such time, nor does an outfield player.
TEST_F(MatchPlayerOnBall, AKeeperWhoGathersTheBallHoldsItFromThatTick)
{
    MATCH_PLAYER &keeper = *match->goalkeepers[up];
    const struct { bool keeper; int32_t flags; bool in_area; bool starts; } cases[] = {
        {true, 1, true, true},
        {true, 0x400, true, false},
        {true, 1, false, false},
        {false, 1, true, false},
    };
    for (const auto &c : cases) {
        MATCH_PLAYER &p = c.keeper ? keeper : player(up, 4);
        on_ball(p, 375, c.in_area ? 40 : 400, 0);
        match->restart_ready_tick = -1;
        p.take_possession(1000, c.flags);
        EXPECT_EQ(match->restart_ready_tick, c.starts ? match->now : -1) << c.keeper << " " << c.flags;
    }

    on_ball(keeper, 375, 40, 0);
    match->restart_ready_tick = -1;
    keeper.take_possession(1000, 1);
    ASSERT_EQ(keeper.ball_in_hands, 1);
    keeper.pressure = 30;
    keeper.pressure_valid = 1;
    keeper.decide_on_ball(0);
    EXPECT_EQ(keeper.decision.action, ME_GK_USE_SIX_SECONDS);
    EXPECT_EQ(keeper.decision.tick, match->now + 48);
}

// A keeper holding the ball under pressure 30 always lets it go at once, rolling it out to
// 60 from his own line in the middle, with his six seconds counted from the restart.
TEST_F(MatchPlayerOnBall, AKeeperUnderPressureReleasesTheBallAtOnce)
{
    for (int32_t round = 0; round < 10; ++round) {
        set_up(round);
        MATCH_PLAYER &k = keeper_holding_ball();
        k.pressure = 30;
        k.decide_on_ball(0);
        EXPECT_EQ(k.decision.action, ME_GK_USE_SIX_SECONDS) << round;
        EXPECT_EQ(k.decision.x, k.centre_x);
        EXPECT_EQ(k.decision.y, at_y(k, 60));
        EXPECT_EQ(k.decision.detail, 200);
        EXPECT_EQ(k.decision.move_flags, 2);
        EXPECT_EQ(k.decision.tick, match->restart_ready_tick + 48);
        EXPECT_EQ(k.decision.speed, k.get_walking_speed());
    }
}

// Team-mates near a keeper holding the ball count twice: with two within 120 the count is
// 4, which every number below 5 but 4 beats; with one it is 2. Past that he still lets it
// go two times in three (nobody near him to hurry him). Each round's draws are read ahead
// from a copy of the generator.
TEST_F(MatchPlayerOnBall, TeamMatesNearAKeeperCountTwice)
{
    for (const int32_t near : {1, 2}) {
        for (int32_t round = 0; round < 30; ++round) {
            set_up(round);
            MATCH_PLAYER &k = keeper_holding_ball();
            for (int32_t i = 1; i <= near; ++i)
                player(up, i).place_at(k.x + 40 * i - 60, at_y(k, 90), 0);
            ON_BALL_VALUES v;
            ASSERT_TRUE(k.prepare_on_ball_decision(v));
            RANDOM copy = match->random;
            copy.get_number(2);  // the shot's kind
            copy.get_number(20); // against the pressure, which is none
            const int32_t r = copy.get_number(5);
            const bool let_go = r < 2 * near || copy.get_number(3) != 0;
            const bool decided = k.take_early_on_ball_outcome(v);
            EXPECT_EQ(decided && k.decision.action == ME_GK_USE_SIX_SECONDS, let_go) << near << " " << r;
            if (let_go) {
                EXPECT_EQ(k.decision.y, at_y(k, 150)) << "nobody hurries him";
            }
        }
    }
}

// In a shoot-out the shot is worth 100000 and the run nothing, for a kick that carries
// the penalty flag (as every shoot-out kick does) as much as for one that does not, so the
// taker never runs with the ball. Outside a shoot-out a penalty only has no pass.
TEST_F(MatchPlayerOnBall, InAShootOutTheShotIsWorthAHundredThousand)
{
    for (const bool shoot_out : {true, false}) {
        for (const int32_t flags : {1, 0x200}) {
            if (!shoot_out && flags == 1)
                continue;
            set_up(0);
            if (shoot_out)
                match->state_flags &= ~match_states::timed_play;
            MATCH_PLAYER &p = on_ball(375, 800, 0);
            p.on_ball_flags = flags;
            ON_BALL_VALUES v;
            ASSERT_TRUE(p.prepare_on_ball_decision(v));
            ASSERT_FALSE(p.take_early_on_ball_outcome(v));
            ASSERT_FALSE(p.weigh_on_ball_options(v));
            if (shoot_out) {
                EXPECT_EQ(v.shot_score, 100000) << flags;
                EXPECT_EQ(v.run_score, 0) << flags;
            } else {
                EXPECT_LT(v.shot_score, 100000);
            }
            EXPECT_EQ(v.pass_score, 0) << shoot_out << " " << flags;
            EXPECT_EQ(v.receiver, nullptr);
        }
    }
}

// A keeper with the ball in his hands whose holding time is up and nothing better to do
// drops it to kick, not to hold it up, and no longer has it in his hands.
TEST_F(MatchPlayerOnBall, AKeeperWithNothingBetterDropsTheBallToKick)
{
    MATCH_PLAYER &k = keeper_holding_ball();
    match->restart_ready_tick = match->now - 48;
    // Every team-mate beyond his reach upfield.
    for (int32_t i = 0; i < 11; ++i) {
        MATCH_PLAYER &q = player(up, i);
        if (&q != &k)
            q.place_at(at_x(q, 30 + 60 * i), at_y(q, 900), q.direction);
    }
    k.decide_on_ball(0);
    EXPECT_EQ(k.decision.action, ME_GK_DROP_BALL_FOR_DISTRIBUTION);
    EXPECT_EQ(k.ball_in_hands, 0);
    EXPECT_EQ(k.decision.speed, -1);
    EXPECT_EQ(k.decision.move_flags, 16);
}

// Through on goal with the keeper 60 away and square in front: he tries to go round him,
// 60 away 50 degrees to one side, unless that point lies within 20 of the goal line.
TEST_F(MatchPlayerOnBall, AWayRoundTheKeeperOnTheGoalLineIsDropped)
{
    for (const int32_t own_y : {950, 1045}) {
        set_up(0);
        MATCH_PLAYER &p = on_ball(375, own_y, 0);
        MATCH_PLAYER &keeper = *p.get_opposing_keeper();
        keeper.place_at(at_x(p, 375), at_y(p, 1090), 0);
        p.through_on_goal = p.through_on_goal_raw = 1;
        p.confidence = 200;
        p.match_technique = 100;
        p.pace = 100;
        ON_BALL_VALUES v;
        v.keeper_distance = 60;
        v.run_score = 700;
        p.weigh_rounding_the_keeper(v);
        if (own_y == 950) {
            EXPECT_EQ(v.run_score, 20000);
            EXPECT_EQ(v.round_keeper, 1);
            EXPECT_NEAR(get_distance(p.x, p.y, v.run_x, v.run_y), 60, 2);
        } else {
            EXPECT_EQ(v.run_score, 0);
            EXPECT_EQ(v.round_keeper, 0);
        }
    }
}

} // namespace

namespace {

// An open-play stretch from one seed, the man on the ball deciding with runs, turns and
// hold-ups only: every man on the pitch follows his plot, the man with the ball decides
// when he is due and carries his decision out, and a ball he played ahead is his again
// once it has come to rest. Each tick's decision codes of every player are kept.
std::vector<int32_t> play_stretch(MATCH &match, int32_t ticks)
{
    std::vector<int32_t> codes;
    MATCH_BALL &ball = *match.balls[0];
    for (int32_t n = 0; n < ticks; ++n) {
        ++match.now;
        for (MATCH_TEAM *side : match.teams)
            for (int32_t i = 0; i < 11; ++i) {
                MATCH_PLAYER &q = *side->squad[i];
                q.move_step();
                q.pressure_valid = 0;
            }
        ball.get_position_now(match.ball_x, match.ball_y, match.ball_z, match.ball_pace);
        MATCH_PLAYER *runner = match.expected_receiver;
        if (!match.ball_player && runner && match.now >= ball.plot_end_tick) {
            runner->is_intended_receiver = 0;
            match.expected_receiver = nullptr;
            runner->has_ball = 1;
            runner->possession_tick = match.now;
            match.ball_player = match.last_ball_player = runner;
            ball.set_coords_to_ball_player(0, nullptr);
        }
        if (MATCH_PLAYER *p = match.ball_player;
            p && (p->next_decision_tick <= match.now || p->may_decide_early)) {
            p->think();
            p->action();
        }
        for (MATCH_TEAM *side : match.teams)
            for (int32_t i = 0; i < 11; ++i)
                codes.push_back(side->squad[i]->decision.action);
    }
    return codes;
}

} // namespace

TEST_F(MatchPlayerOnBall, AnOpenPlayStretchReplaysItsDecisionsFromTheSeed)
{
    std::vector<int32_t> runs[2];
    for (auto &codes : runs) {
        set_up(0);
        on_ball(375, 300, 0);
        codes = play_stretch(*match, 300);
    }
    EXPECT_EQ(runs[0], runs[1]);
    const auto seen = [&](int32_t code) { return std::count(runs[0].begin(), runs[0].end(), code); };
    EXPECT_GT(seen(ME_PLAY_BALL_AHEAD_AND_RUN_ONTO), 0);
    int32_t shots = 0;
    for (int32_t kind = ME_SHOT_TYPE_DEFAULT; kind <= ME_SHOT_TYPE_CURLED_EFFORT; ++kind)
        shots += static_cast<int32_t>(seen(kind));
    EXPECT_GT(seen(ME_TURN_ON_BALL) + seen(ME_HOLD_UP_BALL) + shots, 0);
}

namespace {

// A man lying hurt ahead of the man on the ball: his sportsmanship and the hurt man's
// plight decide whether the ball goes out, kicked hard and low to the nearer touchline.
// An opposing keeper down for three minutes sees it put out nearly every time; a knock
// to a midfielder when the man on the ball is through on goal never, nor does anybody
// kick it out with nobody down.
TEST_F(MatchPlayerOnBall, TheBallIsPutOutForAManLyingHurt)
{
    struct CASE
    {
        bool keeper;
        int32_t severity;
        int32_t lies_for;
        bool through;
        bool down;
        int32_t at_least;
        int32_t at_most;
    };
    const CASE cases[] = {
        {true, 4, 960, false, true, 16, 20},
        {false, 0, 20, true, true, 0, 0},
        {false, 0, 20, false, false, 0, 0},
    };
    for (const CASE &c : cases) {
        int32_t put_out = 0;
        for (int32_t round = 0; round < 20; ++round) {
            set_up(round);
            MATCH_PLAYER &p = on_ball(300, 700, 0);
            p.led_person_byte_17 = 10;
            p.through_on_goal = c.through ? 1 : 0;
            MATCH_PLAYER &hurt = c.keeper ? *match->goalkeepers[1 - up] : player(1 - up, 6);
            hurt.place_at(at_x(p, 300), at_y(p, 900), 0);
            hurt.injury_severity = c.severity;
            hurt.pitch_status = pitch_statuses::injured_on_pitch;
            hurt.next_decision_tick = match->now + c.lies_for;
            match->waiting_player = c.down ? &hurt : nullptr;
            p.decide_on_ball(0);
            if (p.decision.action != ME_PUT_BALL_OUT_FOR_INJURY)
                continue;
            ++put_out;
            EXPECT_EQ(p.decision.detail, 1000);
            EXPECT_EQ(match->kick.action, ME_PUT_BALL_OUT_FOR_INJURY);
            EXPECT_EQ(match->kick.target_x, p.x > p.centre_x ? p.pitch_max_x : 0);
            EXPECT_EQ(match->kick.target_y, p.y);
            EXPECT_EQ(match->kick.speed, 300);
            EXPECT_EQ(match->kick.lift, 5);
            EXPECT_LT(match->kick.arrival_height, 20);
            EXPECT_EQ(match->kick.receiver, nullptr);
        }
        EXPECT_GE(put_out, c.at_least) << c.keeper << " " << c.through << " " << c.down;
        EXPECT_LE(put_out, c.at_most) << c.keeper << " " << c.through << " " << c.down;
    }
}

} // namespace
