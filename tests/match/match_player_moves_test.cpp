#include "match/match_player.h"

#include "match_world.h"
#include "report_capture.h"

#include "match/match.h"
#include "match/match_ball.h"
#include "match/match_event_handler.h"
#include "match/match_geometry.h"
#include "match/match_official.h"
#include "match/match_stats.h"
#include "match/match_team.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Keeps the ids raised, and logs them as the match's own handler does, so that the
// "not raised lately" tests see them.
class KEPT_EVENTS : public MATCH_EVENT_HANDLER
{
public:
    bool raise_event(int32_t event_id, uint8_t person, uint8_t side, uint8_t other_person, uint8_t other_side,
                     int32_t number, uint8_t report_form) override
    {
        ids.push_back(event_id);
        values.push_back(number);
        return MATCH_EVENT_HANDLER::raise_event(event_id, person, side, other_person, other_side, number, report_form);
    }
    bool has(int32_t id) const { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
    std::vector<int32_t> ids;
    std::vector<int32_t> values;
};

// Open play in the second half with events on; the man on the ball stands where a case
// puts him, in his own frame (his goal line at y 0), everybody else parked by the
// touchlines far from him.
class MatchPlayerMoves : public testing::Test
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

    void SetUp() override { set_up(RANDOM_SEED(4, 11)); }

    // The same match with its draws moved on by the round, so that each round rolls
    // differently.
    void set_up_round(int32_t round)
    {
        set_up(RANDOM_SEED(4, 11));
        for (int32_t i = 0; i < round; ++i)
            match->random.get_number(1000);
    }

    void set_up(RANDOM_SEED seed)
    {
        match = std::make_unique<MATCH>();
        match->setup_from_fixture(MATCH_WORLD::make_fixture(nullptr, sides[0], sides[1], grounds[0]), seed, false,
                                  true);
        ASSERT_TRUE(match->is_usable());
        for (MATCH_TEAM *side : match->teams)
            side->prepare_kick_off(match.get());
        match->prepare_kick_off(0, false);
        auto list = std::make_unique<KEPT_EVENTS>();
        events = list.get();
        list->setup(match.get());
        match->replace_event_handler(std::move(list));
        match->events_on = 1;
        match->state_flags = 0x220290;
        match->restart_kind = restart_kinds::open_play;
        match->started = 1;
        match->now = match->clock = 3200;
        up = match->teams[0]->squad[0]->attacks_up ? 0 : 1;
        for (int32_t side = 0; side < 2; ++side)
            for (int32_t i = 0; i < 11; ++i) {
                MATCH_PLAYER &q = player(side, i);
                q.place_at(side == 0 ? 10 + 20 * i : 739 - 20 * i, 20 + 90 * i, 0);
                q.decision = DECISION();
                q.current = DECISION();
                q.ball_distance = 1000;
            }
        for (int32_t side = 0; side < 2; ++side)
            for (int32_t i = 0; i < 11 && !match->goalkeepers[side]; ++i)
                if (player(side, i).is_goalkeeper())
                    match->goalkeepers[side] = &player(side, i);
        ASSERT_NE(match->goalkeepers[0], nullptr);
        ASSERT_NE(match->goalkeepers[1], nullptr);
        for (MATCH_TEAM *side : match->teams)
            side->defensive_line_y = side->squad[0]->attacks_up ? 200 : 899;
        clear_captured_reports();
    }

    MATCH_PLAYER &player(int32_t side, int32_t entry) { return *match->teams[side]->squad[entry]; }
    MATCH_BALL &ball() { return *match->balls[0]; }
    static int32_t at_x(const MATCH_PLAYER &p, int32_t own_x) { return p.attacks_up ? own_x : 749 - own_x; }
    static int32_t at_y(const MATCH_PLAYER &p, int32_t own_y) { return p.attacks_up ? own_y : 1099 - own_y; }
    static int16_t facing(const MATCH_PLAYER &p, int32_t own_facing)
    {
        return static_cast<int16_t>(p.attacks_up ? own_facing : (own_facing + 180) % 360);
    }

    // The man on the ball of the side attacking up, at the point in his frame with the
    // decision to carry out, the ball at his feet.
    MATCH_PLAYER &on_ball(int32_t own_x, int32_t own_y, int32_t own_facing, int32_t code)
    {
        MATCH_PLAYER &p = player(up, 9);
        p.place_at(at_x(p, own_x), at_y(p, own_y), facing(p, own_facing));
        p.has_ball = 1;
        p.possession_score = 0;
        p.pressure = 0;
        p.pressure_valid = 1;
        match->ball_player = match->last_ball_player = &p;
        ball().set_coords_to_ball_player(0, nullptr);
        match->ball_x = p.x;
        match->ball_y = p.y;
        match->ball_z = 0;
        p.decision = DECISION();
        p.current = DECISION();
        p.current.action = ME_NO_ACTION;
        p.decision.action = code;
        p.decision.x = p.x;
        p.decision.y = p.y;
        p.decision.speed = p.get_dribble_speed();
        p.decision.move_flags = 16;
        return p;
    }

    static std::unique_ptr<MATCH_WORLD> world;
    static STADIUM *grounds[2];
    static TEAM *sides[2];
    std::unique_ptr<MATCH> match;
    KEPT_EVENTS *events = nullptr;
    int32_t up = 0;
};

std::unique_ptr<MATCH_WORLD> MatchPlayerMoves::world;
STADIUM *MatchPlayerMoves::grounds[2] = {};
TEAM *MatchPlayerMoves::sides[2] = {};

// Running at speed on a moving ball: with the control at -400 or better he never loses
// it whatever the draws; far below it he does, and then nothing is committed: what he is
// doing is still his earlier action, and the ball runs on with him its receiver.
TEST_F(MatchPlayerMoves, ARunLosesControlOnlyBelowMinusFourHundredAndThenCommitsNothing)
{
    for (const int32_t code : {ME_RUN_WITH_BALL, ME_CONTINUE_RUN_WITH_BALL}) {
        int32_t losses_at_limit = 0;
        int32_t losses_far_below = 0;
        for (int32_t round = 0; round < 40; ++round) {
            for (const int32_t detail : {-400, -5000}) {
                set_up_round(round);
                MATCH_PLAYER &p = on_ball(375, 500, 0, code);
                p.speed = 150;
                match->ball_pace = 150;
                p.decision.detail = detail;
                p.decision.y = at_y(p, 600);
                p.current.action = ME_HOLD_UP_BALL;
                p.action();
                const bool lost = p.decision.action == ME_MISCONTROL_BALL_WHILE_RUNNING;
                if (!lost) {
                    if (p.current.action == ME_HOLD_UP_BALL)
                        continue; // strained: hurt and nothing else to see
                    EXPECT_EQ(p.current.action, code);
                    EXPECT_EQ(p.possession_score, detail);
                    continue;
                }
                (detail == -400 ? losses_at_limit : losses_far_below) += 1;
                EXPECT_EQ(p.current.action, ME_HOLD_UP_BALL) << "a loss commits nothing";
                EXPECT_EQ(p.has_ball, 0);
                EXPECT_EQ(match->ball_player, nullptr);
                EXPECT_EQ(match->expected_receiver, &p);
                EXPECT_EQ(match->last_ball_player, &p);
                EXPECT_EQ(p.next_decision_tick, match->now + 3);
                EXPECT_EQ(p.may_decide_early, 0);
            }
        }
        EXPECT_EQ(losses_at_limit, 0) << code;
        EXPECT_GT(losses_far_below, 30) << code;
    }
}

// A ball knocked on along the ground is plotted at height 0 all the way; one already in
// the air is not held down. The player follows it as its receiver and decides again by
// the third tick at the latest.
TEST_F(MatchPlayerMoves, ABallPlayedAheadOnTheGroundStaysOnTheGround)
{
    for (const int32_t height : {0, 12}) {
        MATCH_PLAYER &p = on_ball(375, 500, 0, ME_PLAY_BALL_AHEAD_AND_RUN_ONTO);
        match->ball_z = height;
        p.decision.y = at_y(p, 560);
        p.decision.speed = p.get_sprinting_speed();
        p.action();
        const MATCH_BALL &b = ball();
        ASSERT_GT(b.plot_end_tick, match->now);
        int32_t highest = 0;
        for (int32_t tick = b.plot_start_tick; tick <= b.plot_end_tick; ++tick)
            highest = std::max(highest, b.get_entry(tick - b.plot_start_tick).height);
        if (height == 0)
            EXPECT_EQ(highest, 0);
        else
            EXPECT_GT(highest, 0);
        EXPECT_EQ(b.kick_tag, ME_PLAY_BALL_AHEAD_AND_RUN_ONTO);
        EXPECT_EQ(p.current.action, ME_PLAY_BALL_AHEAD_AND_RUN_ONTO);
        EXPECT_EQ(p.possession_score, 0);
        EXPECT_EQ(p.has_ball, 0);
        EXPECT_EQ(match->expected_receiver, &p);
        EXPECT_LE(p.next_decision_tick, match->now + 3);
    }
}

// Facing the touchline from 12 inside it, his turn on the spot carries the ball within 5
// of the line: the turn is planned again the long way round, exactly as a plain plan with
// that flag would be. In midfield the same turn keeps its first plan.
TEST_F(MatchPlayerMoves, ATurnThatTakesTheBallToALineGoesTheLongWayRound)
{
    for (const int32_t own_x : {12, 375}) {
        MATCH_PLAYER &p = on_ball(own_x, 500, 270, ME_TURN_ON_BALL);
        p.decision.speed = -1;
        p.decision.move_flags = 128;
        p.match_injury_proneness = 1;
        const int32_t at = p.x;
        const int16_t faced = p.direction;
        p.action();
        ASSERT_EQ(p.current.action, ME_TURN_ON_BALL);
        const int32_t end_tick = p.plot_end_tick;
        const int16_t end_facing = p.end_facing;
        int32_t mid_x = 0, mid_y = 0, sx = 0, ex = 0;
        uint8_t code = 0;
        int16_t mid_facing = 0;
        p.get_plot_state(mid_x, mid_y, code, mid_facing, sx, ex, match->now + 2);

        for (const int32_t flags : {128, 128 | run_flags::long_way_round}) {
            p.place_at(at, p.y, faced);
            p.move_to(p.x, p.y, -1, flags);
            int32_t x2 = 0, y2 = 0;
            int16_t facing2 = 0;
            p.get_plot_state(x2, y2, code, facing2, sx, ex, match->now + 2);
            const bool same = p.plot_end_tick == end_tick && p.end_facing == end_facing && facing2 == mid_facing;
            const bool long_way = (flags & run_flags::long_way_round) != 0;
            EXPECT_EQ(same, long_way == (own_x == 12)) << own_x << " " << flags;
        }
        EXPECT_TRUE(events->has(8008));
    }
}

// Going round the keeper: the keeper's event (in his area: 8021; out of it: 8536) and
// the tick he was beaten, even while the referee holds an incident; the dribble and its
// rating only without one.
TEST_F(MatchPlayerMoves, RoundingTheKeeperAlwaysRaisesTheKeeperEvent)
{
    for (const bool incident : {false, true}) {
        for (const int32_t keeper_own_y : {1000, 800}) {
            set_up(RANDOM_SEED(4, 11));
            MATCH_PLAYER &p = on_ball(375, 780, 0, ME_ATTEMPT_TO_ROUND_KEEPER);
            MATCH_PLAYER &keeper = *p.get_opposing_keeper();
            keeper.place_at(at_x(keeper, 375), at_y(p, keeper_own_y), 0);
            p.decision.x = at_x(p, 330);
            p.decision.y = at_y(p, 840);
            p.decision.opponent_index = static_cast<int8_t>(keeper.team_list_index);
            p.decision.speed = p.get_dribble_speed();
            if (incident)
                match->referee->set_incident(&p, p.x, p.y, ME_TRIP_OPPONENT, ME_TRIP_OPPONENT, nullptr, 1, 0, 0);
            ASSERT_NE(p.match_stats, nullptr);
            const int32_t dribbles = p.match_stats->runs_past_opponent;
            const int32_t rating = p.rating_points;
            p.action();
            ASSERT_EQ(p.current.action, ME_ATTEMPT_TO_ROUND_KEEPER);
            EXPECT_TRUE(events->has(keeper_own_y == 1000 ? 8021 : 8536)) << incident;
            EXPECT_EQ(match->keeper_beaten_tick, match->now);
            EXPECT_EQ(match->expected_receiver, &p);
            EXPECT_EQ(p.next_decision_tick, match->now + 3);
            EXPECT_EQ(p.match_stats->runs_past_opponent, dribbles + (incident ? 0 : 1));
            if (incident)
                EXPECT_EQ(p.rating_points, rating);
            else
                EXPECT_GT(p.rating_points, rating);
        }
    }
}

// A burst on the knock-on: with b not positive (confidence 30) the pace test always
// passes, so in open space facing the way he plays the ball goes 100 to 149 ahead.
TEST_F(MatchPlayerMoves, WithNoRoomLeftInTheBurstRollTheKnockOnAlwaysBursts)
{
    for (int32_t round = 0; round < 20; ++round) {
        set_up_round(round);
        MATCH_PLAYER &p = on_ball(375, 450, 0, ME_PLAY_BALL_AHEAD_AND_RUN_ONTO);
        p.confidence = 30;
        p.decision.y = at_y(p, 510);
        p.decision.speed = p.get_sprinting_speed();
        p.match_injury_proneness = 1;
        const int32_t from_x = p.x;
        const int32_t from_y = p.y;
        p.action();
        if (p.current.action != ME_PLAY_BALL_AHEAD_AND_RUN_ONTO)
            continue;
        const int32_t length = get_distance(from_x, from_y, p.decision.x, p.decision.y);
        EXPECT_GE(length, 98) << round;
        EXPECT_LE(length, 151) << round;
    }
}

// The beating credit: a run past the keeper is 8021 wherever he stands, a knock-on past
// him out of his area 8536; either way the keeper is beaten now, the dribble counted and
// rated, and the running commentary says nothing more.
TEST_F(MatchPlayerMoves, AManBeatenIsCreditedAndTheKeeperEventGoesByTheMove)
{
    for (const int32_t code : {ME_RUN_WITH_BALL, ME_PLAY_BALL_AHEAD_AND_RUN_ONTO}) {
        set_up(RANDOM_SEED(5, 3));
        MATCH_PLAYER &p = on_ball(375, 700, 0, code);
        MATCH_PLAYER &keeper = *p.get_opposing_keeper();
        keeper.place_at(at_x(keeper, 375), at_y(p, 760), 0);
        p.decision.x = at_x(p, 300);
        p.decision.y = at_y(p, 760);
        p.decision.opponent_index = static_cast<int8_t>(keeper.team_list_index);
        p.decision.detail = 500;
        p.match_injury_proneness = 1;
        ASSERT_NE(p.match_stats, nullptr);
        const int32_t dribbles = p.match_stats->runs_past_opponent;
        p.action();
        ASSERT_EQ(p.current.action, code);
        EXPECT_EQ(events->ids.size(), 1u);
        EXPECT_TRUE(events->has(code == ME_RUN_WITH_BALL ? 8021 : 8536)) << code;
        EXPECT_EQ(match->keeper_beaten_tick, match->now);
        EXPECT_EQ(p.match_stats->runs_past_opponent, dribbles + 1);
        if (code == ME_PLAY_BALL_AHEAD_AND_RUN_ONTO) {
            EXPECT_EQ(p.last_action.code, 10);
            EXPECT_EQ(p.last_action.other, keeper.team_list_index);
        }
    }
}

// The running and hold-up commentary: the first line that holds, each of the quiet ones
// once in its window.
TEST_F(MatchPlayerMoves, TheCommentaryTakesTheFirstLineThatHolds)
{
    const struct
    {
        int32_t code;
        int32_t own_x, own_y, to_x, to_y;
        uint16_t position_flags;
        int32_t event;
    } cases[] = {
        {ME_RUN_WITH_BALL, 120, 700, 300, 760, 0x40, 8014},       // in from the wing
        {ME_RUN_WITH_BALL, 375, 500, 375, 700, 0x10, 8017},       // over halfway
        {ME_RUN_WITH_BALL, 375, 700, 375, 640, 0x10, 8020},       // back towards his goal
        {ME_CONTINUE_RUN_WITH_BALL, 375, 600, 375, 620, 0x10, 8012},
        {ME_PLAY_BALL_AHEAD_AND_RUN_ONTO, 375, 600, 375, 620, 0x10, 8011},
        {ME_RUN_WITH_BALL, 375, 600, 375, 620, 0x10 | 0x200, 8542}, // a central midfielder
        {ME_HOLD_UP_BALL, 375, 850, 375, 850, 0x40, 8545},
        {ME_HOLD_UP_BALL, 375, 600, 375, 600, 0x40, 8000},
    };
    for (const auto &c : cases) {
        set_up(RANDOM_SEED(6, 1));
        MATCH_PLAYER &p = on_ball(c.own_x, c.own_y, 0, c.code);
        p.position_flags = c.position_flags;
        p.alt_position_flags = 0;
        p.decision.x = at_x(p, c.to_x);
        p.decision.y = at_y(p, c.to_y);
        p.decision.detail = 500;
        p.match_injury_proneness = 1;
        p.action();
        ASSERT_EQ(p.current.action, c.code) << c.event;
        ASSERT_EQ(events->ids.size(), 1u) << c.event;
        EXPECT_EQ(events->ids[0], c.event);
        if (c.event == 8545) {
            EXPECT_EQ(events->values[0], (p.get_distance_to_attacked_goal() + 25) / 50 * 5);
        }
    }

    // A hold-up line is not said twice within 160 ticks: the second time falls through.
    set_up(RANDOM_SEED(6, 1));
    MATCH_PLAYER &p = on_ball(375, 850, 0, ME_HOLD_UP_BALL);
    p.position_flags = 0x40;
    p.alt_position_flags = 0;
    p.action();
    match->now += 100;
    p.decision.action = ME_HOLD_UP_BALL;
    p.action();
    match->now += 61;
    p.decision.action = ME_HOLD_UP_BALL;
    p.action();
    EXPECT_EQ(events->ids, (std::vector<int32_t>{8545, 8000, 8545}));
}

// A strain while running with the ball, or a twist as he turns: he loses the ball first,
// running on ahead of him, then he is hurt, and what he did is committed with his control
// gone.
TEST_F(MatchPlayerMoves, AStrainOrATwistOnTheBallLosesItFirst)
{
    for (const int32_t code : {ME_RUN_WITH_BALL, ME_PLAY_BALL_AHEAD_AND_RUN_ONTO, ME_TURN_ON_BALL}) {
        set_up(RANDOM_SEED(4, 11));
        MATCH_PLAYER &p = on_ball(375, 500, 0, code);
        match->weather_strain_risk = 2000000;
        p.possession_score = 300;
        p.decision.y = at_y(p, 560);
        p.decision.speed = code == ME_PLAY_BALL_AHEAD_AND_RUN_ONTO ? p.get_sprinting_speed() : p.get_dribble_speed();
        p.action();
        EXPECT_EQ(p.has_ball, 0) << code;
        EXPECT_EQ(match->ball_player, nullptr) << code;
        EXPECT_EQ(ball().kick_tag, ME_MISCONTROL_BALL_WHILE_RUNNING) << code;
        // The ball he loses is his to chase, unless he lies hurt: then nobody waits for him.
        const bool down = p.pitch_status == pitch_statuses::injured_on_pitch;
        EXPECT_EQ(match->expected_receiver, down ? nullptr : &p) << code;
        EXPECT_EQ(p.current.action, ME_MISCONTROL_BALL_WHILE_RUNNING) << code;
        EXPECT_EQ(p.possession_score, 0) << code;
        EXPECT_GE(p.injury_severity, 0) << code;
    }
}

// The keeper dropping the ball to kick it: he keeps it, marked dropped, and decides again
// next tick.
TEST_F(MatchPlayerMoves, AKeeperDroppingTheBallKeepsIt)
{
    MATCH_PLAYER &p = on_ball(375, 100, 0, ME_GK_DROP_BALL_FOR_DISTRIBUTION);
    p.decision.detail = 321;
    p.action();
    EXPECT_EQ(p.current.action, ME_GK_DROP_BALL_FOR_DISTRIBUTION);
    EXPECT_EQ(p.dropped_ball, 1);
    EXPECT_EQ(p.possession_score, 321);
    EXPECT_EQ(p.has_ball, 1);
    EXPECT_EQ(p.next_decision_tick, match->now + 1);
    EXPECT_EQ(p.may_decide_early, 1);
}

} // namespace
