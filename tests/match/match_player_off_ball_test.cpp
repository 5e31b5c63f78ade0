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

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Two sides in the second half with the ball in play and nobody on it, everybody standing
// out of the way level with halfway, no restart distance to keep and the ball at rest.
class MatchPlayerOffBall : public testing::Test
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
        match->restart_side = nullptr;
        match->restart_distance_flags = 0;
        match->started = 1;
        match->now = match->clock = 3200;
        match->ball_player = nullptr;
        match->expected_receiver = nullptr;
        match->expected_reception_tick = -1;
        match->interceptor = nullptr;
        match->interceptor_tick = -1;
        MATCH_BALL &b = ball();
        b.plot_start_tick = b.plot_end_tick = b.first_landing_tick = match->now - 50;
        b.received_tick = b.plot_end_tick;
        b.out_of_play_tick = -1;
        up = match->teams[0]->squad[0]->attacks_up ? 0 : 1;
        for (int32_t side = 0; side < 2; ++side) {
            for (int32_t i = 0; i < 11; ++i) {
                MATCH_PLAYER &p = player(side, i);
                p.place_at(40 + 60 * i, 550, 0);
                p.ball_distance = 1000;
                p.goal_side = 0;
                p.speed = 0;
                p.ball_player = nullptr;
                p.ball_player_valid = 0;
                p.tactical_position_valid = 0;
                p.marking_target = p.assigned_marker_target = nullptr;
                p.pressure = 0;
                p.pressure_valid = 1;
                p.decision = p.current = DECISION();
                p.work_rate_bias = 0;
                p.recent_exertion = 0;
            }
            *manager(side).get_tactics() = TACTICS(3);
            manager(side).get_tactics()->update_positions();
            match->teams[side]->counter_attacking = 0;
        }
        clear_captured_reports();
    }

    MATCH_PLAYER &player(int32_t side, int32_t entry) { return *match->teams[side]->squad[entry]; }
    MATCH_MANAGER &manager(int32_t side) { return *match->teams[side]->manager; }
    MATCH_BALL &ball() { return *match->balls[0]; }
    // A y given in the player's own frame (his goal line at 0), on the pitch.
    static int32_t pitch_y(const MATCH_PLAYER &p, int32_t own) { return p.attacks_up ? own : 1099 - own; }
    static int32_t own_y(const MATCH_PLAYER &p, int32_t at) { return p.attacks_up ? at : 1099 - at; }

    // Moves the match's generator on, a draw at a time, until the draws about to come
    // fit; false when none of the next many do.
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
    // The four values every off-ball decision draws first; the effort roll with no
    // temper (work_rate_bias 0).
    static void start_rolls(RANDOM &r, const MATCH_PLAYER &p, int32_t &decisions, int32_t &positioning,
                            int32_t &anticipation, int32_t &effort)
    {
        decisions = r.get_number(p.match_decisions + 5);
        positioning = r.get_number(p.match_positioning + 10);
        anticipation = r.get_number(p.match_anticipation + 2);
        r.get_number(0);
        r.get_number(200);
        effort = r.get_number(p.match_work_rate + 2);
    }
    static bool effort_is(RANDOM &r, const MATCH_PLAYER &p, int32_t wanted)
    {
        int32_t d = 0, q = 0, a = 0, e = 0;
        start_rolls(r, p, d, q, a, e);
        return e == wanted;
    }

    static std::unique_ptr<MATCH_WORLD> world;
    static STADIUM *grounds[2];
    static TEAM *sides[2];
    std::unique_ptr<MATCH> match;
    int32_t up = 0;
};

std::unique_ptr<MATCH_WORLD> MatchPlayerOffBall::world;
STADIUM *MatchPlayerOffBall::grounds[2] = {};
TEAM *MatchPlayerOffBall::sides[2] = {};

// ---- The frame ----

// A man standing still 301 from the ball while a team-mate has it in midfield makes no
// effort on a zero effort roll, or is too tired when the draw below his fatigue of 1,200
// less 800 beats 300 times his effort roll of 1; a man on the move never is, and a man
// marking the receiver in his own half keeps at it.
TEST_F(MatchPlayerOffBall, AManStandingStillFarFromTheBallMayMakeNoEffort)
{
    for (int32_t side = 0; side < 2; ++side) {
        SetUp();
        MATCH_PLAYER &p = player(side, 6);
        MATCH_PLAYER &mate = player(side, 7);
        p.position_flags = 0x210;
        p.place_at(375, pitch_y(p, 250), 0);
        mate.place_at(375, 550, 0);
        mate.has_ball = 1;
        match->ball_player = &mate;
        match->ball_x = 375;
        match->ball_y = 550;
        p.own_side_in_possession = 1;
        p.ball_distance = 301;
        p.recent_exertion = 1200;

        const struct
        {
            int32_t effort;
            int32_t fatigue_draw;  // -1: not above 1100, 1: above
            int32_t speed;
            bool marks_receiver;
            int32_t code;
        } cases[] = {
            {0, 0, 0, false, ME_CANT_BE_ARSED}, {1, 1, 0, false, ME_TOO_TIRED}, {1, -1, 0, false, 0},
            {0, 0, 40, false, 0},               {1, 1, 40, false, 0},           {0, 0, 0, true, 0},
        };
        for (const auto &c : cases) {
            p.speed = c.speed;
            p.marking_target = c.marks_receiver ? &player(1 - side, 9) : nullptr;
            match->expected_receiver = c.marks_receiver ? &player(1 - side, 9) : nullptr;
            p.ball_player_valid = 0;
            ASSERT_TRUE(draws_until([&](RANDOM &r) {
                if (!effort_is(r, p, c.effort))
                    return false;
                if (c.fatigue_draw == 0)
                    return true;
                const int32_t f = r.get_number(1200);
                return c.fatigue_draw > 0 ? f > 1100 : f <= 1100;
            }));
            p.decision = DECISION();
            p.decide_off_ball();
            if (c.code) {
                EXPECT_EQ(p.decision.action, c.code) << side << " " << c.effort;
                EXPECT_EQ(p.decision.x, -1);
                EXPECT_EQ(p.decision.y, -1);
            } else {
                EXPECT_NE(p.decision.action, ME_CANT_BE_ARSED) << side << " " << c.effort << " " << c.speed;
                EXPECT_NE(p.decision.action, ME_TOO_TIRED) << side << " " << c.effort << " " << c.speed;
                EXPECT_NE(p.decision.action, 0) << "something is decided";
            }
        }
    }
}

// An opponent's ball running out of play: under no pressure and with a mentality of 10 or
// more a man 49 from it never lets it run, one 50 from it always does. The own keeper on
// his way to the ball 45 from it has it left to him by a man 90 from it, not 100.
TEST_F(MatchPlayerOffBall, TheBallIsLetRunOutOrLeftForTheKeeper)
{
    MATCH_PLAYER &p = player(up, 4);
    MATCH_PLAYER &their_first = player(1 - up, 8);
    p.position_flags = 0x104;
    p.instructions = 0x100000;
    ASSERT_EQ(p.get_mentality_level(), 10);
    MATCH_BALL &b = ball();
    b.plot_start_tick = match->now - 5;
    b.plot_end_tick = match->now + 30;
    b.out_of_play_tick = match->now + 30;
    b.margin = MATCH_BALL::no_margin;
    match->last_ball_player = &their_first;
    match->teams[1 - up]->ball_order_list[0] = &their_first;
    match->teams[1 - up]->ball_order_count = 1;
    their_first.ball_distance = 200;
    for (const int32_t distance : {49, 50}) {
        int32_t let_go = 0;
        for (int32_t round = 0; round < 60; ++round) {
            p.ball_distance = distance;
            p.decision = DECISION();
            p.tactical_position_valid = p.ball_player_valid = 0;
            p.decide_off_ball();
            let_go += p.decision.action == ME_LET_BALL_RUN_OUT;
        }
        EXPECT_EQ(let_go, distance == 49 ? 0 : 60) << distance;
    }
    // A receiver who will get there in time keeps him from letting it go.
    match->expected_receiver = &player(up, 9);
    match->expected_reception_tick = match->now + 10;
    player(up, 9).plot_end_tick = match->now + 10;
    p.decision = DECISION();
    p.decide_off_ball();
    EXPECT_NE(p.decision.action, ME_LET_BALL_RUN_OUT);
    match->expected_receiver = nullptr;
    match->expected_reception_tick = -1;

    b.out_of_play_tick = -1;
    MATCH_PLAYER &keeper = player(up, 0);
    match->goalkeepers[up] = &keeper;
    keeper.current.action = ME_MOVE_TO_INTERCEPT_BALL;
    keeper.plot_end_tick = match->now + 6;
    keeper.current.tick = match->now + 5;
    keeper.ball_distance = 45;
    for (const int32_t distance : {90, 100}) {
        p.ball_distance = distance;
        p.decision = DECISION();
        p.decide_off_ball();
        EXPECT_EQ(p.decision.action == ME_LEAVE_BALL_FOR_KEEPER, distance == 90) << distance;
    }
}

// An opposing free kick ten yards off: a man 60 from the spot with nowhere to go yet is
// sent 100 on beyond where he stands, along the line from the spot, at a jog; a spot by a
// touch line or a corner sends him no further than the pitch's edge. Five yards moves a
// chosen point 50 on, and out of the areas puts a point in the area 200 off its line.
TEST_F(MatchPlayerOffBall, RestartDistancesAreKeptOnThePitch)
{
    MATCH_PLAYER &p = player(up, 6);
    MATCH_PLAYER &taker = player(1 - up, 7);
    const struct
    {
        int32_t flags;
        int32_t spot_x, spot_y;
        int32_t px, py;
        int32_t decision_x, decision_y;
    } cases[] = {
        {1, 375, 600, 375, 660, -1, -1}, {1, 300, 500, 340, 545, -1, -1}, {1, 20, 400, 10, 450, -1, -1},
        {1, 5, 5, 30, 30, -1, -1},       {1, 740, 1090, 700, 1060, -1, -1}, {4, 375, 600, 300, 300, 375, 630},
        {2, 375, 600, 300, 300, 375, 1050},
    };
    for (const auto &c : cases) {
        match->restart_distance_flags = c.flags;
        match->restart_x = c.spot_x;
        match->restart_y = c.spot_y;
        p.place_at(c.px, c.py, 0);
        p.ball_player = &taker;
        p.ball_player_valid = 1;
        p.decision = DECISION();
        p.decision.x = c.decision_x;
        p.decision.y = c.decision_y;
        p.keep_restart_distance();
        const int32_t dx = p.decision.x;
        const int32_t dy = p.decision.y;
        EXPECT_GE(dx, 0);
        EXPECT_LE(dx, 749);
        EXPECT_GE(dy, 0);
        EXPECT_LE(dy, 1099);
        if (c.flags == 1) {
            EXPECT_EQ(p.decision.action, ME_MOVE_TO_TACTIC_POS) << c.px;
            EXPECT_EQ(p.decision.move_flags, 16);
            EXPECT_EQ(p.decision.speed, p.get_walking_speed());
            const int32_t from_spot = get_distance(c.spot_x, c.spot_y, c.px, c.py);
            const bool clamped = dx == 0 || dx == 749 || dy == 0 || dy == 1099;
            if (!clamped) {
                EXPECT_NEAR(get_distance(c.spot_x, c.spot_y, dx, dy), from_spot + 100, 2) << c.px;
                EXPECT_LE(get_angle_difference(get_direction(c.spot_x, c.spot_y, c.px, c.py),
                                               get_direction(c.spot_x, c.spot_y, dx, dy)),
                          2)
                    << c.px;
            }
        } else if (c.flags == 4) {
            EXPECT_NEAR(get_distance(c.decision_x, c.decision_y, dx, dy), 50, 2);
        } else {
            const int32_t line = p.get_attacked_goal_line();
            const bool in_area = std::abs(line - c.decision_y) < 180;
            EXPECT_EQ(dx, c.decision_x);
            EXPECT_EQ(dy, in_area ? std::abs(line - 200) : c.decision_y);
        }
    }
    // Corner spots: the far points are pinned to the edge, never beyond it.
    match->restart_distance_flags = 1;
    match->restart_x = 5;
    match->restart_y = 5;
    p.place_at(2, 60, 0);
    p.decision = DECISION();
    p.keep_restart_distance();
    EXPECT_EQ(p.decision.x, 0);
}

// ---- Support and shape ----

// While the keeper holds the ball his side's midfielder 150 from his point jogs there
// with the flags for a man who offers himself, a central attacker with the plain ones.
TEST_F(MatchPlayerOffBall, WhileTheKeeperHoldsTheBallTheSideTakesUpItsShape)
{
    MATCH_PLAYER &keeper = player(up, 0);
    match->goalkeepers[up] = &keeper;
    keeper.place_at(375, pitch_y(keeper, 60), 0);
    keeper.has_ball = 1;
    keeper.ball_in_hands = 1;
    match->ball_player = &keeper;
    match->possession_side = match->teams[up];
    match->ball_x = keeper.x;
    match->ball_y = keeper.y;
    const struct
    {
        int32_t entry;
        uint16_t flags;
        int32_t move_flags;
    } cases[] = {{6, 0x210, 64}, {9, 0x240, 4}};
    for (const auto &c : cases) {
        MATCH_PLAYER &p = player(up, c.entry);
        p.position_flags = c.flags;
        p.own_side_in_possession = 1;
        p.ball_distance = 500;
        // Find the point from where he stands, then stand 150 short of it and decide again
        // from the same draws.
        const RANDOM before = match->random;
        p.decide_off_ball();
        ASSERT_EQ(p.decision.action, ME_MOVE_TO_TACTIC_POS) << c.entry;
        const int32_t tx = p.decision.x, ty = p.decision.y;
        p.place_at(tx, pitch_y(p, own_y(p, ty) - 150), 0);
        match->random = before;
        p.tactical_position_valid = p.ball_player_valid = 0;
        p.decide_off_ball();
        EXPECT_EQ(p.decision.action, ME_MOVE_TO_TACTIC_POS) << c.entry;
        EXPECT_EQ(p.decision.x, tx) << c.entry;
        EXPECT_EQ(p.decision.y, ty) << c.entry;
        EXPECT_EQ(p.decision.move_flags, c.move_flags) << c.entry;
        EXPECT_EQ(p.decision.speed, p.get_walking_speed()) << c.entry;
    }
}

// An attacker 30 beyond the opposing line while his side has the ball deep in its own
// half comes back to 40 short of it at a cruise when his effort roll is not 0.
TEST_F(MatchPlayerOffBall, AnAttackerOffsideInOpenPlayComesBackOnside)
{
    MATCH_PLAYER &p = player(up, 9);
    MATCH_PLAYER &mate = player(up, 5);
    MATCH_PLAYER &last = player(1 - up, 3);
    p.position_flags = 0x240;
    const int32_t line = pitch_y(p, 800);
    last.place_at(375, line, 0);
    match->teams[1 - up]->deepest_player = &last;
    match->teams[1 - up]->defensive_line_y = line;
    p.place_at(300, pitch_y(p, 830), 0);
    mate.place_at(375, pitch_y(p, 300), 0);
    mate.has_ball = 1;
    match->ball_player = &mate;
    match->ball_x = mate.x;
    match->ball_y = mate.y;
    p.own_side_in_possession = 1;
    p.ball_distance = 530;
    ASSERT_EQ(p.get_offside_margin(p.team, p.y), 30);
    ASSERT_TRUE(draws_until([&](RANDOM &r) {
        int32_t d = 0, q = 0, a = 0, e = 0;
        start_rolls(r, p, d, q, a, e);
        return e != 0 && r.get_number(p.match_off_the_ball + 2) != 0;
    }));
    p.decide_off_ball();
    EXPECT_EQ(p.decision.action, ME_MOVE_ONSIDE);
    EXPECT_EQ(p.decision.x, 300);
    EXPECT_EQ(p.decision.y, pitch_y(p, 760));
    EXPECT_EQ(p.decision.speed, p.get_fast_running_speed());
    EXPECT_EQ(p.decision.move_flags, 2);
}

// A defender whose side has just cleared the ball upfield takes up his tactical position
// no nearer than 100 short of halfway while the ball is in the air; the same draws
// without the clearance take him further up.
TEST_F(MatchPlayerOffBall, ADefenderHoldsBackWhileAClearanceIsInTheAir)
{
    MATCH_PLAYER &p = player(up, 3);
    p.position_flags = 0x104;
    p.match_anticipation = 1;
    p.goal_side = 1;
    p.place_at(300, pitch_y(p, 420), 0);
    p.ball_distance = 400;
    p.own_side_in_possession = 0;
    match->possession_side = nullptr;
    MATCH_BALL &b = ball();
    b.plot_start_tick = match->now;
    b.plot_end_tick = match->now + 40;
    b.first_landing_tick = match->now + 40;
    for (int32_t i = 0; i < MATCH_BALL::entry_count; ++i) {
        b.entries[i].x = 375;
        b.entries[i].y = pitch_y(p, 950);
        b.entries[i].height = 60;
    }
    match->ball_x = 375;
    match->ball_y = pitch_y(p, 900);
    ASSERT_TRUE(draws_until([&](RANDOM &r) {
        int32_t d = 0, q = 0, a = 0, e = 0;
        start_rolls(r, p, d, q, a, e);
        return q != 0;
    }));
    const RANDOM before = match->random;
    int32_t ys[2] = {};
    for (const int32_t code : {107, 0}) {
        match->random = before;
        match->last_kick_code = code;
        p.tactical_position_valid = p.ball_player_valid = 0;
        p.decision = DECISION();
        p.decide_off_ball();
        ASSERT_EQ(p.decision.action, ME_MOVE_TO_TACTIC_POS) << code;
        ys[code ? 0 : 1] = own_y(p, p.decision.y);
    }
    EXPECT_LE(ys[0], 550 - 100);
    EXPECT_GT(ys[1], ys[0]) << "the hold has work to do";
}

// Two defenders standing 40 and 120 from the ball as it comes down in their final third,
// both level with their area, step out to at least 180 from their goal line.
TEST_F(MatchPlayerOffBall, DefendersPushUpOutOfTheirArea)
{
    MATCH_BALL &b = ball();
    b.plot_start_tick = match->now - 20;
    b.plot_end_tick = match->now + 30;
    b.kick_direction = match->teams[up]->squad[0]->attacks_up ? 0 : 180;
    MATCH_PLAYER &ref = player(up, 2);
    b.target_x = 375;
    b.target_y = pitch_y(ref, 420);
    match->ball_x = 375;
    match->ball_y = pitch_y(ref, 250);
    for (const int32_t entry : {2, 3}) {
        MATCH_PLAYER &p = player(up, entry);
        p.position_flags = 0x104;
        p.place_at(375, pitch_y(p, entry == 2 ? 210 : 130), 0);
        p.ball_distance = entry == 2 ? 40 : 120;
        ASSERT_TRUE(draws_until([&](RANDOM &r) {
            int32_t d = 0, q = 0, a = 0, e = 0;
            start_rolls(r, p, d, q, a, e);
            return d != 0 || q != 0;
        }));
        p.decide_off_ball();
        EXPECT_EQ(p.decision.action, ME_PUSH_UP) << entry;
        EXPECT_GE(own_y(p, p.decision.y), 180) << entry;
        EXPECT_EQ(p.decision.speed, p.get_sprinting_speed()) << entry;
        EXPECT_EQ(p.decision.move_flags, 16) << entry;
    }
}

// A point the space search finds is stamped taken, so a team-mate searching later in the
// tick passes the cell over.
TEST_F(MatchPlayerOffBall, ASpaceRunStampsItsCellForTeamMates)
{
    MATCH_PLAYER &p = player(up, 6);
    MATCH_PLAYER &mate = player(up, 5);
    p.position_flags = 0x210;
    p.place_at(375, pitch_y(p, 470), 0);
    mate.place_at(375, pitch_y(p, 380), 0);
    mate.direction = mate.get_direction_to(p.x, p.y);
    p.direction = p.get_direction_to(mate.x, mate.y);
    mate.has_ball = 1;
    match->ball_player = &mate;
    match->possession_side = match->teams[up];
    match->ball_x = mate.x;
    match->ball_y = mate.y;
    p.ball_distance = 90;
    p.ball_order = 2;
    p.match_off_the_ball = p.match_teamwork = 15;
    const auto cell_of = [&](int32_t at_x, int32_t at_y) {
        return match->get_zone(std::clamp(at_x / match->zone_size_x, 0, MATCH::zone_columns - 1),
                               std::clamp(at_y / match->zone_size_y, 0, MATCH::zone_rows - 1));
    };
    int32_t rounds = 0;
    for (; rounds < 500; ++rounds) {
        p.own_side_in_possession = 1;
        p.decision = DECISION();
        p.tactical_position_valid = 0;
        p.decide_off_ball();
        if (p.decision.action == ME_MOVE_INTO_SPACE)
            break;
    }
    ASSERT_EQ(p.decision.action, ME_MOVE_INTO_SPACE) << rounds;
    const MATCH_ZONE *taken = cell_of(p.decision.x, p.decision.y);
    EXPECT_EQ(taken->last_used_tick, match->now);
    int32_t again_x = 0, again_y = 0;
    if (mate.find_space(again_x, again_y, nullptr, 512, -1, -1)) {
        EXPECT_NE(cell_of(again_x, again_y), taken);
    }
    MATCH_PLAYER &other = player(up, 7);
    other.place_at(p.x, p.y, p.direction);
    if (other.find_space(again_x, again_y, nullptr, 512, -1, -1)) {
        EXPECT_NE(cell_of(again_x, again_y), taken);
    }
}

// ---- Zonal marking and cover ----

// The open-play search keeps the man it gave for 4 ticks, for 8 after a lapse of
// anticipation, without looking again.
TEST_F(MatchPlayerOffBall, TheOpenPlaySearchKeepsItsManForAFewTicks)
{
    MATCH_PLAYER &p = player(up, 3);
    MATCH_PLAYER &kept = player(1 - up, 9);
    const struct
    {
        int32_t ago;
        bool lapse;
        bool kept;
    } cases[] = {{3, false, true}, {4, false, false}, {7, true, true}, {8, true, false}};
    for (const auto &c : cases) {
        p.marking_target = &kept;
        p.mark_search_tick = match->now - c.ago;
        ASSERT_TRUE(draws_until([&](RANDOM &r) { return (r.get_number(p.match_anticipation + 2) == 0) == c.lapse; }));
        MATCH_PLAYER *found = p.find_man_to_mark(0);
        if (c.kept) {
            EXPECT_EQ(found, &kept) << c.ago;
            EXPECT_EQ(p.mark_search_tick, match->now - c.ago) << "no search";
        } else {
            EXPECT_EQ(p.mark_search_tick, match->now) << c.ago;
        }
    }
}

// From where he stands at a set piece: the man he is told to mark is taken at 300 but
// never at 301; a first man who scores above 200 is dropped unless he is the ball player
// through on goal.
TEST_F(MatchPlayerOffBall, TheSearchLooksNoFurtherThan300AndDropsPoorFirstMen)
{
    MATCH_PLAYER &p = player(up, 3);
    p.position_flags = 0x104;
    p.place_at(375, pitch_y(p, 400), 0);
    match->ball_x = 375;
    match->ball_y = pitch_y(p, 900);
    MATCH_PLAYER &h = player(1 - up, 9);
    for (int32_t i = 1; i < 11; ++i)
        player(1 - up, i).place_at(40 + 60 * i, pitch_y(p, 1000), 0);
    // h faces along the line from him to p, so his foot point is 15 nearer.
    const auto stand_off = [&](int32_t c) {
        h.place_at(375, p.y + (p.attacks_up ? c + 15 : -c - 15), p.attacks_up ? 180 : 0);
        ASSERT_EQ(h.get_distance_to(p.x, p.y, true), c);
    };
    h.pressure = 30;
    p.assigned_marker_target = &h;
    for (const int32_t c : {300, 301}) {
        stand_off(c);
        EXPECT_EQ(p.find_man_to_mark(1) == &h, c == 300) << c;
    }
    p.assigned_marker_target = nullptr;

    // The receiver he marks 280 off scores 130; on the ball with nobody goal-side of him
    // he scores 230, kept only when he is through on goal.
    stand_off(280);
    h.is_intended_receiver = 1;
    p.marking_target = &h;
    EXPECT_EQ(p.find_man_to_mark(1), &h);
    p.ball_player = &h;
    p.ball_player_valid = 1;
    p.goal_side = 0;
    h.through_on_goal = 0;
    EXPECT_EQ(p.find_man_to_mark(1), nullptr);
    h.through_on_goal = 1;
    EXPECT_EQ(p.find_man_to_mark(1), &h);
}

// A defender who waits more than a tick for his next decision 200 off his line is
// recorded as out of position; one who may decide next tick is not.
TEST_F(MatchPlayerOffBall, ADefenderWaitingFarOffHisLineIsOutOfPosition)
{
    MATCH_PLAYER &p = player(up, 2);
    p.position_flags = 0x404;
    p.alt_position_flags = 0x404;
    p.place_at(600, pitch_y(p, 500), 0);
    p.tactical_position_valid = 1;
    p.tactical_position_x = p.x;
    p.tactical_position_y = p.y;
    match->teams[up]->defensive_line_y = pitch_y(p, 300);
    const struct
    {
        int32_t ahead;
        uint8_t early;
        bool recorded;
    } cases[] = {{2, 0, true}, {1, 0, false}, {2, 1, false}, {5, 0, true}};
    for (const auto &c : cases) {
        match->teams[up]->out_of_position_player = nullptr;
        p.next_decision_tick = match->now + c.ahead;
        p.may_decide_early = c.early;
        p.check_out_of_position();
        EXPECT_EQ(match->teams[up]->out_of_position_player == &p, c.recorded) << c.ahead << " " << int(c.early);
    }
}

// Taking over a team-mate's job takes his flags and his man; leaving the match gives the
// player his own back and frees the team-mate.
TEST_F(MatchPlayerOffBall, ATakeOverIsUndoneWhenTheCoverLeaves)
{
    MATCH_PLAYER &p = player(up, 6);
    MATCH_PLAYER &q = player(up, 3);
    MATCH_PLAYER &own_man = player(1 - up, 8);
    MATCH_PLAYER &his_man = player(1 - up, 9);
    const uint16_t own_flags = p.position_flags = 0x210;
    q.position_flags = 0x204;
    p.assigned_marker_target = &own_man;
    q.assigned_marker_target = &his_man;
    p.replace_teammate(&q);
    EXPECT_EQ(p.covered_teammate, &q);
    EXPECT_EQ(q.covered_by, &p);
    EXPECT_EQ(p.position_flags, 0x204);
    EXPECT_EQ(p.assigned_marker_target, &his_man);
    p.leave_match(pitch_statuses::substituted, -1, 0);
    EXPECT_EQ(p.position_flags, own_flags);
    EXPECT_EQ(p.assigned_marker_target, &own_man);
    EXPECT_EQ(q.covered_by, nullptr);
    EXPECT_EQ(p.covered_teammate, nullptr);
}

// A man already covering who takes over a second job hands the first back: he keeps his
// own flags and man for his return, not the first team-mate's, and the first team-mate is
// free to be covered again. Taking over the job he already does changes nothing.
TEST_F(MatchPlayerOffBall, ASecondTakeOverKeepsHisOwnJobForHisReturn)
{
    MATCH_PLAYER &p = player(up, 5);
    MATCH_PLAYER &first = player(up, 6);
    MATCH_PLAYER &second = player(up, 3);
    MATCH_PLAYER &own_man = player(1 - up, 7);
    MATCH_PLAYER &first_man = player(1 - up, 8);
    MATCH_PLAYER &second_man = player(1 - up, 9);
    const uint16_t own_flags = p.position_flags = 0x090;
    first.position_flags = 0x110;
    second.position_flags = 0x104;
    p.assigned_marker_target = &own_man;
    first.assigned_marker_target = &first_man;
    second.assigned_marker_target = &second_man;
    p.replace_teammate(&first);
    p.replace_teammate(&first);
    EXPECT_EQ(p.position_flags, 0x110);
    EXPECT_EQ(first.covered_by, &p);
    p.replace_teammate(&second);
    EXPECT_EQ(p.covered_teammate, &second);
    EXPECT_EQ(second.covered_by, &p);
    EXPECT_EQ(first.covered_by, nullptr);
    EXPECT_EQ(p.position_flags, 0x104);
    EXPECT_EQ(p.assigned_marker_target, &second_man);
    p.leave_match(pitch_statuses::substituted, -1, 0);
    EXPECT_EQ(p.position_flags, own_flags);
    EXPECT_EQ(p.assigned_marker_target, &own_man);
    EXPECT_EQ(second.covered_by, nullptr);
}

// Who fills a gap: central defenders by the table against his own column, then the
// full-back of his flank over the other, then a central over a wide holding midfielder;
// a central defender asked for no stay-forward instruction fills it himself.
TEST_F(MatchPlayerOffBall, TheTeamMateToReplaceIsChosenByPosition)
{
    MATCH_PLAYER &p = player(up, 6);
    for (int32_t i = 1; i < 11; ++i)
        player(up, i).position_flags = 0x210;
    const auto set = [&](int32_t entry, uint16_t flags) { player(up, entry).position_flags = flags; };
    const struct
    {
        uint16_t own;
        uint16_t a, b;  // entries 2 and 3
        int32_t expected;
    } cases[] = {
        {0x110, 0x104, 0x404, 2}, {0x410, 0x104, 0x404, 3}, {0x210, 0x104, 0x204, 3},
        {0x090, 0x804, 0x084, 3}, {0x810, 0x804, 0x084, 2}, {0x210, 0x088, 0x208, 3},
    };
    for (const auto &c : cases) {
        p.position_flags = c.own;
        set(2, c.a);
        set(3, c.b);
        EXPECT_EQ(p.choose_teammate_to_replace(0x300, 0), &player(up, c.expected)) << c.own << " " << c.a;
    }
    p.position_flags = 0x204;
    EXPECT_EQ(p.choose_teammate_to_replace(0x300, 0), &p);
    // Nobody who fits: himself.
    for (int32_t i = 1; i < 11; ++i)
        if (i != 6)
            player(up, i).position_flags = 0x220;
    p.position_flags = 0x210;
    EXPECT_EQ(p.choose_teammate_to_replace(0x300, 0), &p);
}

// ---- A stretch of play ----

// Two plays of one open-play stretch from the same seed give every player the same
// decision on every tick; each man off the ball decides every tick and runs where he
// decided, the man on the ball keeps it.
std::vector<int32_t> play_off_ball_stretch(MATCH &match, int32_t ticks)
{
    std::vector<int32_t> codes;
    MATCH_BALL &ball = *match.balls[0];
    for (int32_t n = 0; n < ticks; ++n) {
        ++match.now;
        for (MATCH_TEAM *side : match.teams)
            for (int32_t i = 0; i < 11; ++i) {
                MATCH_PLAYER &q = *side->squad[i];
                q.move_step();
                q.pressure_valid = q.tactical_position_valid = q.ball_player_valid = 0;
            }
        ball.get_position_now(match.ball_x, match.ball_y, match.ball_z, match.ball_pace);
        for (MATCH_TEAM *side : match.teams)
            for (int32_t i = 1; i < 11; ++i) {
                MATCH_PLAYER &q = *side->squad[i];
                if (q.has_ball)
                    continue;
                q.decision = DECISION();
                q.think();
                codes.push_back(q.decision.action);
                codes.push_back(q.decision.x);
                codes.push_back(q.decision.y);
                if (q.decision.x >= 0 && q.decision.speed > 0)
                    q.move_to(q.decision.x, q.decision.y, q.decision.speed, q.decision.move_flags);
                q.current = q.decision;
            }
    }
    return codes;
}

TEST(MatchPlayerOffBallReplay, AStretchOfPlayDecidesTheSameTwice)
{
    std::vector<int32_t> runs[2];
    for (auto &codes : runs) {
        MATCH_WORLD world;
        auto match = world.start_league_match();
        ASSERT_TRUE(match);
        match->restart_kind = restart_kinds::open_play;
        match->restart_side = nullptr;
        match->restart_distance_flags = 0;
        MATCH_PLAYER &starter = *match->teams[0]->squad[6];
        starter.has_ball = 1;
        match->ball_player = match->last_ball_player = &starter;
        match->possession_side = starter.team;
        match->balls[0]->set_coords_to_ball_player(0, nullptr);
        codes = play_off_ball_stretch(*match, 200);
    }
    EXPECT_EQ(runs[0], runs[1]);
    const auto seen = [&](int32_t code) { return std::count(runs[0].begin(), runs[0].end(), code); };
    EXPECT_GT(seen(ME_MOVE_TO_TACTIC_POS), 0);
}

} // namespace

// ---- Marking and closing down ----

// An opponent on the ball with a defender first to him 100 off: with a full condition the
// defender closes him down (effort 20 beats any draw below 10); a condition margin of
// 333,333, two markers on the man, 14 or less from the ball, 130 off while neither first
// to the ball nor to the man, or his own side on the ball stop it.
TEST_F(MatchPlayerOffBall, ClosingDownTheBallPlayerHasItsLimits)
{
    MATCH_PLAYER &p = player(up, 6);
    MATCH_PLAYER &b = player(1 - up, 9);
    p.position_flags = 0x210;
    const struct
    {
        int32_t distance;
        uint8_t order;
        int32_t margin;
        int32_t markers;
        uint8_t in_possession;
        bool closes;
    } cases[] = {
        {100, 1, 1000000, 0, 0, true},  {100, 1, 333333, 0, 0, false}, {100, 1, 333334, 0, 0, true},
        {100, 1, 1000000, 2, 0, false}, {100, 1, 1000000, 1, 0, true}, {14, 1, 1000000, 0, 0, false},
        {130, 2, 1000000, 0, 0, false}, {130, 1, 1000000, 0, 0, true}, {100, 1, 1000000, 0, 1, false},
    };
    for (const auto &c : cases) {
        p.place_at(375, pitch_y(p, 300), 0);
        b.place_at(375, pitch_y(p, 300 + c.distance), 0);
        b.has_ball = 1;
        b.ball_distance = 0;
        b.marker_count = c.markers;
        match->ball_player = &b;
        match->ball_x = b.x;
        match->ball_y = b.y;
        match->ball_z = 0;
        p.ball_player = &b;
        p.ball_player_valid = 1;
        p.ball_distance = c.distance;
        p.ball_order = p.ball_player_order = c.order;
        p.own_side_in_possession = c.in_possession;
        p.condition_fine = c.margin;
        p.pending_exertion = 0;
        p.decision = p.current = DECISION();
        MATCH_PLAYER::OFF_BALL_VALUES values;
        values.effort_roll = 20;
        EXPECT_EQ(p.decide_closing_down(values), c.closes) << c.distance << " " << c.margin << " " << c.markers;
        if (c.closes) {
            EXPECT_EQ(p.decision.action, ME_MOVE_TO_CLOSE_DOWN_BALL_PLAYER);
            EXPECT_EQ(p.decision.mark_index, static_cast<int8_t>(b.team_list_index));
            EXPECT_EQ(p.decision.move_flags, 4);
            EXPECT_EQ(p.decision.tick, match->now + 1);
            // Goal-side of him, a step short.
            EXPECT_LT(own_y(p, p.decision.y), own_y(p, b.y));
        } else {
            EXPECT_EQ(p.decision.action, 0);
        }
    }
}

// The first man to a slow ball player closes him down when a number below 10 is below his
// effort; the number is halved, except for a man not yet closing down whose ball player is
// within 300 of the goal line he defends. A condition margin the pressing draw cannot beat
// leaves that number alone to decide: a 6 or 7 against an effort of 4 closes him down
// only when halved.
TEST_F(MatchPlayerOffBall, AFirstManClosesDownLessReadilyNearTheManOwnGoal)
{
    MATCH_PLAYER &p = player(up, 6);
    MATCH_PLAYER &b = player(1 - up, 9);
    p.position_flags = 0x210;
    p.match_aggression = p.match_work_rate = 0;
    const struct
    {
        int32_t at;
        bool closes;
    } cases[] = {{400, true}, {650, true}, {700, false}, {850, false}};
    for (const auto &c : cases) {
        p.place_at(375, pitch_y(p, c.at), 0);
        b.place_at(375, pitch_y(p, c.at + 100), 0);
        b.has_ball = 1;
        b.ball_distance = 0;
        b.marker_count = 0;
        match->ball_player = &b;
        match->ball_x = b.x;
        match->ball_y = b.y;
        match->ball_z = 0;
        p.ball_player = &b;
        p.ball_player_valid = 1;
        p.ball_distance = 100;
        p.ball_order = p.ball_player_order = 1;
        p.own_side_in_possession = 0;
        p.condition_fine = 333334;
        p.pending_exertion = 0;
        p.decision = p.current = DECISION();
        ASSERT_TRUE(draws_until([](RANDOM &r) {
            const int32_t n = r.get_number(10);
            return n == 6 || n == 7;
        }));
        MATCH_PLAYER::OFF_BALL_VALUES values;
        values.effort_roll = 4;
        EXPECT_EQ(p.decide_closing_down(values), c.closes) << c.at;
        EXPECT_EQ(p.decision.action, c.closes ? ME_MOVE_TO_CLOSE_DOWN_BALL_PLAYER : 0) << c.at;
    }
}

// The offset: with a zero decisions roll always a step (15); going in tight 20 from the
// ball stops 20 short, and never more than 30. The point is taken towards the middle of
// his own goal line from the man's point.
TEST_F(MatchPlayerOffBall, AClosingDownStopsTightOrLooseShortOfTheMan)
{
    MATCH_PLAYER &p = player(up, 6);
    MATCH_PLAYER &b = player(1 - up, 9);
    p.match_tackling = p.match_aggression = p.match_work_rate = 10;
    const int32_t edge = 1000;
    MATCH_PLAYER::OFF_BALL_VALUES values;
    for (const int32_t distance : {20, 45}) {
        p.ball_distance = distance;
        values.decisions_roll = 0;
        EXPECT_EQ(p.get_close_down_offset(values), 15);
        values.decisions_roll = 3;
        ASSERT_TRUE(draws_until([&](RANDOM &r) {
            const int32_t n = r.get_number(200);
            return r.get_number(edge) < n;
        }));
        EXPECT_EQ(p.get_close_down_offset(values), std::min(distance, 30));
        ASSERT_TRUE(draws_until([&](RANDOM &r) {
            const int32_t n = r.get_number(200);
            return r.get_number(edge) >= n;
        }));
        EXPECT_EQ(p.get_close_down_offset(values), 15);
    }
    b.place_at(375, pitch_y(p, 400), 0);
    p.place_at(375, pitch_y(p, 300), 0);
    values.positioning_roll = 0;
    for (const int32_t offset : {20, 15}) {
        p.decision = DECISION();
        p.close_down(b, values, offset, false);
        EXPECT_EQ(p.decision.x, 375);
        EXPECT_EQ(own_y(p, p.decision.y), 400 - offset) << offset;
    }
}

// The opposing keeper about to take a pass is closed down by a forward first to the
// ball in his attacking third and near enough; too far off, or with no effort, he is left.
TEST_F(MatchPlayerOffBall, AForwardClosesDownTheKeeperAboutToReceive)
{
    MATCH_PLAYER &p = player(up, 9);
    MATCH_PLAYER &keeper = player(1 - up, 0);
    match->goalkeepers[1 - up] = &keeper;
    keeper.place_at(375, pitch_y(p, 1050), 0);
    keeper.ball_distance = 200;
    match->expected_receiver = &keeper;
    match->expected_reception_tick = match->now + 10;
    const struct
    {
        int32_t own;
        int32_t effort;
        bool closes;
    } cases[] = {{900, 5, true}, {740, 5, false}, {900, 3, false}};
    for (const auto &c : cases) {
        p.place_at(375, pitch_y(p, c.own), 0);
        p.ball_order = 1;
        p.decision = p.current = DECISION();
        MATCH_PLAYER::OFF_BALL_VALUES values;
        values.effort_roll = c.effort;
        EXPECT_EQ(p.decide_closing_down(values), c.closes) << c.own << " " << c.effort;
        if (c.closes) {
            EXPECT_EQ(p.decision.action, ME_MOVE_TO_CLOSE_DOWN_BALL_PLAYER);
            EXPECT_EQ(p.decision.mark_index, static_cast<int8_t>(keeper.team_list_index));
            const int32_t short_of = get_distance(keeper.x, keeper.y, p.decision.x, p.decision.y);
            EXPECT_TRUE(short_of == 15 || short_of == 30) << short_of;
            EXPECT_LT(own_y(p, p.decision.y), own_y(p, keeper.y));
        }
    }
}

// At an opposing goal kick a central defender with a man goes 30 goal-side of where the
// man is heading, then halfway to his own tactical y, with flags 2; a full-back, an
// attacker or a man whose target has been sent off does not.
TEST_F(MatchPlayerOffBall, AtAGoalKickACentralDefenderMarksHisMan)
{
    MATCH_PLAYER &p = player(up, 3);
    MATCH_PLAYER &man = player(1 - up, 9);
    man.place_at(300, pitch_y(p, 400), 0);
    const struct
    {
        uint16_t flags;
        uint8_t status;
        bool marks;
    } cases[] = {
        {0x204, pitch_statuses::on_pitch, true},
        {0x084, pitch_statuses::on_pitch, false},
        {0x240, pitch_statuses::on_pitch, false},
        {0x204, pitch_statuses::sent_off, false},
    };
    for (const auto &c : cases) {
        p.position_flags = p.alt_position_flags = c.flags;
        p.place_at(375, pitch_y(p, 200), 0);
        p.tactical_position_valid = 1;
        p.tactical_position_x = 375;
        p.tactical_position_y = pitch_y(p, 250);
        p.assigned_marker_target = &man;
        man.pitch_status = c.status;
        p.decision = DECISION();
        MATCH_PLAYER::OFF_BALL_VALUES values;
        EXPECT_EQ(p.decide_goal_kick_marking(values), c.marks) << c.flags;
        if (c.marks) {
            EXPECT_EQ(p.decision.action, ME_MARK_OPPOSITE_AT_GOAL_KICK);
            EXPECT_EQ(p.decision.move_flags, 2);
            EXPECT_EQ(p.decision.x, 300);
            EXPECT_EQ(own_y(p, p.decision.y), (370 + 250) / 2);
            EXPECT_EQ(p.decision.mark_index, static_cast<int8_t>(man.team_list_index));
            EXPECT_EQ(p.decision.speed, p.get_walking_speed());  // 133 off: a jog
        }
    }
    man.pitch_status = pitch_statuses::on_pitch;
}

// A Man Mark player keeps his man near him; once that man has been sent off or
// substituted he is nobody's target.
TEST_F(MatchPlayerOffBall, AManWhoLeftThePlayIsNoMarkingTarget)
{
    MATCH_PLAYER &p = player(up, 3);
    MATCH_PLAYER &man = player(1 - up, 9);
    p.instructions = 0x20000;
    p.place_at(375, pitch_y(p, 500), 0);
    man.place_at(375, pitch_y(p, 560), 0);
    p.assigned_marker_target = &man;
    p.own_side_in_possession = 0;
    for (const uint8_t status :
         {pitch_statuses::on_pitch, pitch_statuses::sent_off, pitch_statuses::substituted, pitch_statuses::on_pitch}) {
        man.pitch_status = status;
        const MATCH_PLAYER *chosen = p.choose_marking_opponent(0);
        EXPECT_EQ(chosen == &man, status == pitch_statuses::on_pitch) << int(status);
    }
}

// A team-mate drawn out of position with nobody covering him: a midfielder near that
// man's place takes over his job (links, flags and man) and decides nothing by it; one
// whose way there is 400 long with another team-mate nearer it stays.
TEST_F(MatchPlayerOffBall, AMidfielderTakesOverTheJobOfATeamMateDrawnAway)
{
    MATCH_PLAYER &p = player(up, 6);
    MATCH_PLAYER &away = player(up, 3);
    MATCH_PLAYER &nearer = player(up, 7);
    MATCH_PLAYER &his_man = player(1 - up, 9);
    for (const int32_t gap : {60, 400}) {
        p.covered_teammate = away.covered_by = nullptr;
        p.position_flags = 0x210;
        away.position_flags = 0x204;
        away.assigned_marker_target = &his_man;
        match->teams[up]->out_of_position_player = &away;
        match->teams[up]->defensive_line_y = pitch_y(p, 100);
        p.place_at(375, pitch_y(p, 300 + gap), 0);
        away.place_at(100, pitch_y(p, 700), 0);
        nearer.place_at(380, pitch_y(p, 310), 0);
        away.tactical_position_valid = 1;
        away.tactical_position_x = 375;
        away.tactical_position_y = pitch_y(p, 300);
        p.own_side_in_possession = 0;
        p.decision = DECISION();
        MATCH_PLAYER::OFF_BALL_VALUES values;
        values.teamwork_roll = 5;
        values.effort_roll = 5;
        values.positioning_roll = 5;
        EXPECT_FALSE(p.decide_teammate_cover(values));
        EXPECT_EQ(p.decision.action, 0);
        const bool took = gap == 60;
        EXPECT_EQ(p.covered_teammate == &away, took) << gap;
        EXPECT_EQ(away.covered_by == &p, took) << gap;
        if (took) {
            EXPECT_EQ(p.position_flags, 0x204);
            EXPECT_EQ(p.assigned_marker_target, &his_man);
            p.covered_teammate = nullptr;
            p.position_flags = 0x210;
            p.assigned_marker_target = nullptr;
        }
    }
}

// An opposing ball player 100 from the goal he attacks, with the defender goal-side and
// nearest him, is marked with weight 98: standing off (408) while the man gets to his
// point first, marking (418) when the defender does. A man on the goal centre with the
// ball at his feet and a marker level with it leaves the blend towards the spot defined.
TEST_F(MatchPlayerOffBall, TheBallPlayerNearGoalIsMarkedTight)
{
    MATCH_PLAYER &p = player(up, 3);
    MATCH_PLAYER &b = player(1 - up, 9);
    p.position_flags = p.alt_position_flags = 0x204;
    const auto stage = [&](int32_t own_p, int32_t own_b, int32_t b_arrives, int32_t distance) {
        p.place_at(375, pitch_y(p, own_p), 0);
        b.place_at(375, pitch_y(p, own_b), 0);
        b.plot_end_tick = match->now + b_arrives;
        b.has_ball = 1;
        b.ball_distance = 0;
        b.marker_count = 0;
        b.pressure_valid = 1;
        b.nearest_opponent = &p;
        p.nearest_opponent = &b;
        match->ball_player = &b;
        match->ball_x = b.x;
        match->ball_y = b.y;
        p.ball_player = &b;
        p.ball_player_valid = 1;
        p.ball_distance = distance;
        p.ball_order = p.ball_player_order = 1;
        p.goal_side = own_p < own_b;
        p.own_side_in_possession = 0;
        p.tactical_position_valid = 1;
        p.tactical_position_x = p.x;
        p.tactical_position_y = p.y;
        p.decision = p.current = DECISION();
    };
    for (const int32_t b_arrives : {-1, 200}) {
        stage(40, 100, b_arrives, 60);
        MATCH_PLAYER::OFF_BALL_VALUES values;
        values.decisions_roll = values.positioning_roll = values.anticipation_roll = values.effort_roll = 5;
        ASSERT_TRUE(p.decide_marking(values, false));
        EXPECT_EQ(p.decision.action, b_arrives < 0 ? ME_MOVE_TO_STAND_OFF_BALL_PLAYER : ME_MOVE_TO_MARK_BALL_PLAYER);
        EXPECT_EQ(p.decision.mark_index, static_cast<int8_t>(b.team_list_index));
        // 98% of his point and 2% of a guard point on the goal line.
        EXPECT_NEAR(own_y(p, p.decision.y), 98, 1) << b_arrives;
        EXPECT_NEAR(p.decision.x, 375, 4) << b_arrives;
    }
    // Midfield marker, ball player on the goal centre: both distances 0.
    p.position_flags = p.alt_position_flags = 0x210;
    stage(400, 0, -1, 0);
    MATCH_PLAYER::OFF_BALL_VALUES values;
    values.decisions_roll = values.positioning_roll = values.anticipation_roll = 5;
    ASSERT_TRUE(p.decide_marking(values, false));
    EXPECT_EQ(p.decision.action, ME_MOVE_TO_STAND_OFF_BALL_PLAYER);
    EXPECT_GE(p.decision.y, 0);
    EXPECT_LE(p.decision.y, 1099);
}

// A defender nearest the receiver of a pass goes to meet it where the ball is aimed
// (416 with a zero positioning roll), but leaves him when that point is in the opposing
// half.
TEST_F(MatchPlayerOffBall, ADefenderLeavesAReceiverMeetingTheBallInTheOpposingHalf)
{
    MATCH_PLAYER &p = player(up, 3);
    MATCH_PLAYER &r = player(1 - up, 9);
    p.position_flags = p.alt_position_flags = 0x204;
    for (const int32_t aim : {400, 620}) {
        p.place_at(375, pitch_y(p, 450), 0);
        r.place_at(375, pitch_y(p, 500), 0);
        r.current = DECISION();
        r.pressure = 0;
        r.pressure_valid = 1;
        p.nearest_opponent = &r;
        match->expected_receiver = &r;
        match->expected_reception_tick = match->now + 10;
        ball().plot_start_tick = match->now - 2;
        ball().target_x = 300;
        ball().target_y = pitch_y(p, aim);
        p.marking_target = &r;
        p.decision = p.current = DECISION();
        MATCH_PLAYER::OFF_BALL_VALUES values;
        values.decisions_roll = values.anticipation_roll = 3;
        values.positioning_roll = 0;
        const bool marks = p.mark_receiver(values);
        EXPECT_EQ(marks, aim == 400) << aim;
        if (marks) {
            EXPECT_EQ(p.decision.action, ME_MOVE_TO_MARK_RECEIVING_PLAYER);
            EXPECT_EQ(p.decision.x, 300);
            EXPECT_EQ(p.decision.y, pitch_y(p, 400));
            EXPECT_EQ(p.decision.move_flags, 1040);
        }
    }
}

// Marking their most advanced man in his own half with a zero positioning roll: from the
// set-piece step his point four ticks ahead as it is; afterwards his point where he
// arrives, brought to his present y when he is running away from the goal.
TEST_F(MatchPlayerOffBall, AMarkedManIsFollowedToHisPoint)
{
    MATCH_PLAYER &p = player(up, 3);
    MATCH_PLAYER &man = player(1 - up, 9);
    p.position_flags = p.alt_position_flags = 0x204;
    man.position_flags = man.alt_position_flags = 0x210;
    match->ball_x = 375;
    match->ball_y = 550;
    for (const bool first_way : {true, false}) {
        p.place_at(380, pitch_y(p, 100), 180);
        man.place_at(375, pitch_y(p, 350), 0);
        // Their most advanced man runs 60 across and 40 upfield.
        man.plot_path(435, pitch_y(p, 390), man.get_running_speed(), 0, -1, 0);
        match->teams[1 - up]->most_advanced_player = &man;
        match->teams[up]->goal_side_count = 3;
        match->teams[up]->defensive_line_y = man.y;
        p.goal_side = 1;
        p.decision = p.current = DECISION();
        MATCH_PLAYER::OFF_BALL_VALUES values;
        values.decisions_roll = 0;
        values.positioning_roll = 0;
        int32_t ahead_x = 0, ahead_y = 0;
        uint8_t action = 0;
        int16_t facing = 0;
        int32_t at_speed = 0, exertion = 0;
        ahead_x = man.x;
        ahead_y = man.y;
        man.get_plot_state(ahead_x, ahead_y, action, facing, at_speed, exertion, match->now + 4);
        ASSERT_TRUE(draws_until([&](RANDOM &r) { return r.get_number(p.match_marking + 2) != 0; }));
        ASSERT_TRUE(p.mark_man(man, values, first_way)) << first_way;
        EXPECT_EQ(p.decision.action, ME_MOVE_TO_MARK_PLAYER);
        EXPECT_EQ(p.decision.mark_index, static_cast<int8_t>(man.team_list_index));
        if (first_way) {
            EXPECT_EQ(p.decision.x, ahead_x);
            EXPECT_EQ(p.decision.y, ahead_y);
        } else {
            EXPECT_EQ(p.decision.x, 435);
            EXPECT_EQ(p.decision.y, man.y);
        }
    }
}

// ---- Going for the ball ----

// A flight laid straight into the ball's table from a tick on: from the point, a step a
// tick, at one height and pace.
static void lay_flight(MATCH_BALL &b, int32_t from_tick, int32_t ticks, int32_t from_x, int32_t from_y, int32_t step_x,
                int32_t step_y, int32_t height, int32_t pace)
{
    b.plot_start_tick = from_tick;
    b.plot_end_tick = b.first_landing_tick = from_tick + ticks;
    b.out_of_play_tick = -1;
    for (int32_t n = 0; n <= ticks; ++n)
        b.entries[n] = BALL_POS{from_x + step_x * n, from_y + step_y * n, height, pace};
}

// The man who last won the ball chases the rebound he was sent after: arrived, with his
// meeting tick passed or come, he re-aims a step short of the ball's point a tick ahead;
// before his arrival he carries on; a receiver who gets there first ends the chase.
TEST_F(MatchPlayerOffBall, AReboundChaserReAimsAtTheBallWhenHeArrives)
{
    MATCH_PLAYER &p = player(up, 6);
    MATCH_PLAYER &mate = player(up, 7);
    struct CASE
    {
        int32_t meeting;   // his meeting tick, from now
        int32_t arrival;   // his arrival tick, from now
        bool receiver_first;
        int32_t code;
    };
    const CASE cases[] = {
        {-1, 0, false, ME_MOVE_TO_REBOUND},
        {0, 0, false, ME_MOVE_TO_REBOUND},
        {-1, 3, false, ME_CONTINUE_MOVE_TO_REBOUND},
        {2, 0, false, ME_CONTINUE_MOVE_TO_REBOUND},
        {3, 0, true, 0},
    };
    const int32_t now = match->now;
    for (const CASE &c : cases) {
        SCOPED_TRACE(testing::Message() << c.meeting << " " << c.arrival << " " << c.receiver_first);
        p.place_at(375, pitch_y(p, 500), 0);
        p.ball_distance = 50;
        p.plot_end_tick = now + c.arrival;
        p.run_direction = p.attacks_up ? 0 : 180;
        p.decision = p.current = DECISION();
        p.current.action = ME_CONTINUE_MOVE_TO_REBOUND;
        p.current.tick = now + c.meeting;
        p.current.decided_at_tick = now - 2;
        p.ball_player_valid = p.tactical_position_valid = 0;
        match->last_ball_player = &p;
        match->last_passer = nullptr;
        match->set_piece_taker = nullptr;
        // Rolling away from him along his line, at his feet height.
        lay_flight(ball(), now - 4, 40, 375, pitch_y(p, 530), 0, p.attacks_up ? 5 : -5, 0, 150);
        match->ball_x = 375;
        match->ball_y = pitch_y(p, 550);
        match->ball_z = 0;
        match->expected_receiver = c.receiver_first ? &mate : nullptr;
        match->expected_reception_tick = c.receiver_first ? now + 1 : -1;
        mate.plot_end_tick = now + 1;
        p.decide_off_ball();
        if (c.code == 0) {
            EXPECT_NE(p.decision.action, ME_MOVE_TO_REBOUND);
            EXPECT_NE(p.decision.action, ME_CONTINUE_MOVE_TO_REBOUND);
            continue;
        }
        ASSERT_EQ(p.decision.action, c.code);
        if (c.code == ME_MOVE_TO_REBOUND) {
            EXPECT_EQ(p.decision.tick, now + 1);
            EXPECT_EQ(p.decision.move_flags, 16);
            EXPECT_EQ(p.decision.speed, p.get_sprinting_speed());
            // The ball at now + 1 is 5 ticks into its plot, 555 out; a step short of it.
            EXPECT_EQ(p.decision.x, 375);
            EXPECT_EQ(own_y(p, p.decision.y), 555 - 15);
        }
    }
}

// A guard on the near post at a corner keeps his post unless he can meet a ball in the
// air first: then he goes for it, high or low.
TEST_F(MatchPlayerOffBall, ASetPieceGuardKeepsHisPostUnlessHeCanMeetTheBall)
{
    MATCH_PLAYER &p = player(up, 2);
    match->restart_side = match->teams[1 - up];
    match->restart_kind = restart_kinds::corner;
    const int32_t now = match->now;
    const auto set_up = [&]() {
        p.place_at(375 - 40, pitch_y(p, 10), 0);
        p.ball_distance = 300;
        p.decision = p.current = DECISION();
        p.current.action = ME_DEF_CORNER_MARK_NEAR_POST;
        p.current.x = 375 - 40;
        p.current.y = pitch_y(p, 10);
        p.current.speed = 7;
        p.current.move_flags = 2;
        p.ball_player_valid = p.tactical_position_valid = 0;
        p.match_anticipation = p.match_jumping = 20;
    };
    // The ball at rest: nothing to meet.
    set_up();
    p.decide_off_ball();
    EXPECT_EQ(p.decision.action, ME_DEF_CORNER_MARK_NEAR_POST);
    EXPECT_EQ(p.decision.x, p.current.x);
    EXPECT_EQ(p.decision.y, p.current.y);
    EXPECT_EQ(p.decision.move_flags, 2);

    // A ball floated slowly across the six-yard box at the height given.
    int32_t went = 0;
    for (const int32_t height : {20, 5}) {
        for (int32_t attempt = 0; attempt < 6; ++attempt) {
            set_up();
            lay_flight(ball(), now, 40, 100, pitch_y(p, 40), 10, 0, height, 100);
            match->ball_x = 100;
            match->ball_y = pitch_y(p, 40);
            match->ball_z = height;
            p.decide_off_ball();
            if (p.decision.action == ME_DEF_CORNER_MARK_NEAR_POST) {
                EXPECT_EQ(p.decision.x, p.current.x) << "a guard who does not go keeps his block";
                match->random.get_number(2);
                continue;
            }
            ++went;
            EXPECT_EQ(p.decision.action, height > 14 ? ME_MOVE_TO_INTERCEPT_HIGH_BALL : ME_MOVE_TO_INTERCEPT_BALL);
            EXPECT_EQ(p.decision.move_flags, 4);
            EXPECT_GT(p.decision.tick, now);
            EXPECT_EQ(own_y(p, p.decision.y) <= 40 + 15, true);
            break;
        }
    }
    EXPECT_EQ(went, 2) << "both balls were gone for";
}

// A fast ball flying past a man who stands still: one passing 5 from him a tick ago,
// lower than he reaches and faster than ten times its distance now, is deflected; a shot
// by an opponent right at him is blocked by a deflection even closer in, whoever passed
// last before it. A slower ball, a man already going to the ball, the man who last won it,
// a team-mate's shot and a shot somebody has touched since are not.
TEST_F(MatchPlayerOffBall, AFastBallPassingCloseIsDeflected)
{
    MATCH_PLAYER &p = player(up, 6);
    MATCH_PLAYER &mate = player(up, 8);
    MATCH_PLAYER &opponent = player(1 - up, 8);
    MATCH_PLAYER &passer = player(1 - up, 7);
    struct CASE
    {
        const char *what;
        int32_t distance;  // the ball from him now, across the pitch
        int32_t height;
        int32_t pace;
        int32_t code;       // his current action
        MATCH_PLAYER *shooter;
        MATCH_PLAYER *last_passer;
        bool touched_since;  // somebody has touched the shot since it was struck
        bool last_won;
        bool deflects;
    };
    const CASE cases[] = {
        {"passing at 25", 30, 25, 400, 0, nullptr, nullptr, false, false, true},
        {"no faster than 10 x 30", 30, 25, 300, 0, nullptr, nullptr, false, false, false},
        {"already going to it", 30, 25, 400, ME_MOVE_TO_BALL, nullptr, nullptr, false, false, false},
        {"he last won it", 30, 25, 400, 0, nullptr, nullptr, false, true, false},
        {"an opponent's shot at him", 8, 10, 500, 0, &opponent, &opponent, false, false, true},
        {"an opponent's shot after a pass", 8, 10, 500, 0, &opponent, &passer, false, false, true},
        {"an opponent's shot, nobody passing", 8, 10, 500, 0, &opponent, nullptr, false, false, true},
        {"an opponent's shot touched since", 8, 10, 500, 0, &opponent, &opponent, true, false, false},
        {"a team-mate's shot", 8, 10, 500, 0, &mate, &mate, false, false, false},
    };
    const int32_t now = match->now;
    const int32_t at_y = pitch_y(p, 400);
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.what);
        p.place_at(375, at_y, 0);
        p.match_jumping = 60;
        p.ball_distance = c.distance;
        p.own_side_in_possession = 0;
        p.decision = p.current = DECISION();
        p.current.action = c.code;
        p.ball_player_valid = p.tactical_position_valid = 0;
        match->last_ball_player = c.last_won ? &p : nullptr;
        match->shooter = c.shooter;
        match->last_passer = c.last_passer;
        match->last_toucher = c.touched_since ? &mate : c.shooter;
        match->set_piece_taker = nullptr;
        match->last_kick_code = 0;
        // A tick ago 5 across from him, now the distance across.
        const int32_t step = c.distance - 5;
        lay_flight(ball(), now - 5, 20, 380 - 4 * step, at_y, step, 0, c.height, c.pace);
        match->ball_x = 375 + c.distance;
        match->ball_y = at_y;
        match->ball_z = c.height;
        match->ball_pace = c.pace;
        p.decide_off_ball();
        if (c.deflects) {
            EXPECT_EQ(p.decision.action, ME_DEFLECT_BALL);
            EXPECT_EQ(p.decision.detail, 0);
        } else {
            EXPECT_NE(p.decision.action, ME_DEFLECT_BALL);
        }
    }
}

// A shot covers some 45 units a tick: one that passed through a man between two ticks,
// though it lies well beyond him now, was at him and is blocked; one that passed him by
// more than 10, or has not reached him yet, is not, nor is a team-mate's.
TEST_F(MatchPlayerOffBall, AShotWhosePathOverTheLastTickRanThroughHimIsBlocked)
{
    MATCH_PLAYER &p = player(up, 6);
    MATCH_PLAYER &mate = player(up, 8);
    MATCH_PLAYER &opponent = player(1 - up, 8);
    struct CASE
    {
        int32_t across;  // the shot's line from him, across the pitch
        int32_t front;   // how far in front of him it was a tick ago; it has come 44 since
        MATCH_PLAYER *shooter;
        bool blocks;
    } cases[] = {
        {0, 10, &opponent, true}, {8, 10, &opponent, true}, {-9, 12, &opponent, true},
        {12, 10, &opponent, false}, {0, 80, &opponent, false}, {0, 10, &mate, false},
    };
    const int32_t now = match->now;
    const int32_t at_y = pitch_y(p, 400);
    // The shot flies at his own goal.
    const int32_t toward = p.attacks_up ? -1 : 1;
    for (const CASE &c : cases) {
        SCOPED_TRACE(testing::Message() << c.across << " " << c.front);
        p.place_at(375, at_y, 0);
        p.match_jumping = 60;
        p.own_side_in_possession = 0;
        p.decision = p.current = DECISION();
        p.ball_player_valid = p.tactical_position_valid = 0;
        match->last_ball_player = nullptr;
        match->shooter = match->last_passer = match->last_toucher = c.shooter;
        match->set_piece_taker = nullptr;
        match->last_kick_code = 0;
        const int32_t was_y = at_y - toward * c.front;
        lay_flight(ball(), now - 5, 20, 375 + c.across, was_y - 4 * 44 * toward, 0, 44 * toward, 10, 700);
        match->ball_x = 375 + c.across;
        match->ball_y = was_y + 44 * toward;
        match->ball_z = 10;
        match->ball_pace = 700;
        p.ball_distance = get_distance(p.x, p.y, match->ball_x, match->ball_y);
        ASSERT_GE(p.ball_distance, 20);
        p.decide_off_ball();
        EXPECT_EQ(p.decision.action == ME_DEFLECT_BALL, c.blocks) << p.decision.action;
    }
}

// The man who last won the ball, first to it as it runs loose and reading it, goes to
// meet it a step short at sprint; third to it, or with a lapse of anticipation, he does
// not go after it this way.
TEST_F(MatchPlayerOffBall, TheFirstToALooseReboundGoesToMeetIt)
{
    MATCH_PLAYER &p = player(up, 6);
    const int32_t now = match->now;
    const auto set_up = [&](int32_t order) {
        p.place_at(375, pitch_y(p, 500), 0);
        p.ball_distance = 60;
        p.ball_order = order;
        p.decision = p.current = DECISION();
        p.ball_player_valid = p.tactical_position_valid = 0;
        match->last_ball_player = &p;
        match->last_passer = match->set_piece_taker = nullptr;
        lay_flight(ball(), now - 2, 30, 375, pitch_y(p, 550), 0, p.attacks_up ? 3 : -3, 0, 30);
        match->ball_x = 375;
        match->ball_y = pitch_y(p, 560);
        match->ball_z = 0;
    };
    const auto anticipation_is = [&](bool nonzero) {
        return draws_until([&](RANDOM &r) {
            int32_t d = 0, q = 0, a = 0, e = 0;
            start_rolls(r, p, d, q, a, e);
            return (a != 0) == nonzero;
        });
    };
    set_up(1);
    ASSERT_TRUE(anticipation_is(true));
    p.decide_off_ball();
    ASSERT_EQ(p.decision.action, ME_MOVE_TO_BALL);
    EXPECT_EQ(p.decision.move_flags, 16);
    EXPECT_EQ(p.decision.speed, p.get_sprinting_speed());
    EXPECT_GT(p.decision.tick, now);
    EXPECT_LT(own_y(p, p.decision.y), 560 + 3 * 30) << "short of the ball on his side";

    set_up(3);
    ASSERT_TRUE(anticipation_is(true));
    p.decide_off_ball();
    EXPECT_NE(p.decision.action, ME_MOVE_TO_BALL);
    set_up(1);
    ASSERT_TRUE(anticipation_is(false));
    p.decide_off_ball();
    EXPECT_NE(p.decision.action, ME_MOVE_TO_BALL);
}

// A pass meant for a team-mate 160 from the ball comes across a man 25 from it in his
// own area: he takes it over unless the team-mate is a keeper, the man stands outside
// the areas, lapses in anticipation or the pass is an opponent's. The ball, too slow to
// deflect and too quick to pick off, flies on away from him towards the team-mate, so
// nothing else gives it to him.
TEST_F(MatchPlayerOffBall, AManNearerAPassTakesItOverFromTheTeamMate)
{
    MATCH_PLAYER &p = player(up, 3);
    MATCH_PLAYER &mate = player(up, 8);
    MATCH_PLAYER &keeper = player(up, 0);
    MATCH_PLAYER &opponent = player(1 - up, 8);
    struct CASE
    {
        const char *what;
        MATCH_PLAYER *receiver;
        int32_t own;  // his y in his own frame
        bool anticipates;
        bool takes;
    };
    const CASE cases[] = {
        {"a team-mate", &mate, 100, true, true},
        {"a keeper", &keeper, 100, true, false},
        {"outside the areas", &mate, 400, true, false},
        {"a lapse", &mate, 100, false, false},
        {"an opponent", &opponent, 100, true, false},
    };
    const int32_t now = match->now;
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.what);
        p.place_at(375, pitch_y(p, c.own), 0);
        p.ball_distance = 25;
        p.decision = p.current = DECISION();
        p.ball_player_valid = p.tactical_position_valid = 0;
        p.is_intended_receiver = 0;
        c.receiver->place_at(375, pitch_y(p, c.own + 185), 0);
        c.receiver->ball_distance = 160;
        c.receiver->is_intended_receiver = 1;
        match->last_ball_player = match->last_passer = match->set_piece_taker = nullptr;
        match->kick.receiver = nullptr;
        match->expected_receiver = c.receiver;
        match->expected_reception_tick = -1;
        // Flying on from past this man towards the team-mate.
        const int32_t toward = p.attacks_up ? 20 : -20;
        lay_flight(ball(), now - 2, 20, 375, pitch_y(p, c.own + 25) - 2 * toward, 0, toward, 5, 200);
        ball().kick_direction = get_direction(375, pitch_y(p, c.own), 375, pitch_y(p, c.own + 25));
        match->ball_x = 375;
        match->ball_y = pitch_y(p, c.own + 25);
        match->ball_z = 5;
        match->ball_pace = 200;
        ASSERT_TRUE(draws_until([&](RANDOM &r) {
            int32_t d = 0, q = 0, a = 0, e = 0;
            start_rolls(r, p, d, q, a, e);
            return d != 0 && (a != 0) == c.anticipates;
        }));
        p.decide_off_ball();
        if (c.takes) {
            EXPECT_EQ(match->expected_receiver, &p);
            EXPECT_EQ(match->expected_reception_tick, -1);
            EXPECT_EQ(p.next_decision_tick, now);
            EXPECT_EQ(p.is_intended_receiver, 1);
            EXPECT_EQ(c.receiver->is_intended_receiver, 0);
        } else {
            EXPECT_EQ(match->expected_receiver, c.receiver);
        }
    }
}

// A man on his way to intercept carries on, his block as it was, unless a team-mate who
// has claimed the ball gets there first (and is not busy with a man of his own), a
// receiver gets to it before he would, or the ball was played again since he set off.
TEST_F(MatchPlayerOffBall, AnInterceptionGoesOnUntilSomebodyElseGetsThereFirst)
{
    MATCH_PLAYER &p = player(up, 6);
    MATCH_PLAYER &mate = player(up, 7);
    MATCH_PLAYER &receiver = player(1 - up, 7);
    MATCH_PLAYER &man = player(1 - up, 9);
    struct CASE
    {
        const char *what;
        MATCH_PLAYER *interceptor;
        MATCH_PLAYER *mates_man;
        int32_t reception;  // from now; -1 none
        int32_t kicked;     // the ball's plot start from now
        bool carries_on;
    };
    const CASE cases[] = {
        {"nobody else", nullptr, nullptr, -1, -3, true},
        {"a team-mate there first", &mate, nullptr, -1, -3, false},
        {"a team-mate busy with a man", &mate, &man, -1, -3, true},
        {"a receiver there first", nullptr, nullptr, 2, -3, false},
        {"kicked again since", nullptr, nullptr, -1, 0, false},
    };
    const int32_t now = match->now;
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.what);
        p.place_at(375, pitch_y(p, 400), 0);
        p.ball_distance = 60;
        p.decision = p.current = DECISION();
        p.current.action = ME_MOVE_TO_INTERCEPT_BALL;
        p.current.x = 375;
        p.current.y = pitch_y(p, 450);
        p.current.speed = p.get_sprinting_speed();
        p.current.tick = now + 5;
        p.current.decided_at_tick = now - 1;
        p.ball_player_valid = p.tactical_position_valid = 0;
        match->last_ball_player = match->last_passer = match->set_piece_taker = nullptr;
        lay_flight(ball(), now + c.kicked, 30, 375, pitch_y(p, 470), 0, p.attacks_up ? -2 : 2, 0, 30);
        match->ball_x = 375;
        match->ball_y = pitch_y(p, 460);
        match->ball_z = 0;
        mate.place_at(385, pitch_y(p, 455), 0);
        mate.plot_end_tick = now + 2;
        mate.current.tick = now + 8;
        mate.marking_target = c.mates_man;
        match->interceptor = c.interceptor;
        match->interceptor_tick = c.interceptor ? now + 3 : -1;
        receiver.plot_end_tick = now + 3;
        match->expected_receiver = c.reception >= 0 ? &receiver : nullptr;
        match->expected_reception_tick = c.reception >= 0 ? now + c.reception : -1;
        ASSERT_TRUE(draws_until([&](RANDOM &r) {
            int32_t d = 0, q = 0, a = 0, e = 0;
            start_rolls(r, p, d, q, a, e);
            return d >= 3 && a == 0;
        }));
        p.decide_off_ball();
        if (c.carries_on) {
            EXPECT_EQ(p.decision.action, ME_CONTINUE_MOVE_TO_INTERCEPT_BALL);
            EXPECT_EQ(p.decision.y, p.current.y);
            EXPECT_EQ(p.decision.tick, now + 5);
        } else {
            EXPECT_NE(p.decision.action, ME_CONTINUE_MOVE_TO_INTERCEPT_BALL);
        }
    }
}

// ---- Going for the ball ----

// A ball out of everyone's reach but for the one tick, 8 from now, when it comes down low
// at the point; it flies the given way and rests there.
static void lay_single_meeting(MATCH &m, int32_t at_x, int32_t at_y, int16_t flight)
{
    MATCH_BALL &b = *m.balls[0];
    lay_flight(b, m.now - 2, 22, at_x, at_y, 0, 0, 100, 200);
    b.entries[10].height = 0;
    b.kick_direction = flight;
    b.target_x = b.rest_x = at_x;
    b.target_y = b.rest_y = at_y;
    m.ball_x = at_x;
    m.ball_y = at_y;
    m.ball_z = 100;
    m.ball_pace = 200;
}

// An opponent's ball comes down 8 ticks ahead before the man first to where it lands: he
// goes to meet it there low at sprint, unless his decisions and anticipation both lapse,
// when he notes the lapse and the point goes unused. The ball flies 95 degrees across his
// way to it, so he may take up to 8 + 1 + 1 ticks to get there, at 85 degrees only 9.
TEST_F(MatchPlayerOffBall, AnOpponentsBallIsInterceptedWhereHeCanMeetIt)
{
    MATCH_PLAYER &p = player(up, 6);
    MATCH_PLAYER &kicker = player(1 - up, 6);
    const int32_t now = match->now;
    const int16_t ahead = p.attacks_up ? 0 : 180;
    const auto set_up = [&](int32_t distance, int32_t turn) {
        p.place_at(375, pitch_y(p, 400), ahead);
        p.position_flags = 0x210;
        p.match_jumping = 1;
        p.decision = p.current = DECISION();
        p.ball_player_valid = p.tactical_position_valid = 0;
        p.lapse_tick = -1000;
        const int32_t at_x = 375 + direction_offset_x(ahead, distance);
        const int32_t at_y = p.y + direction_offset_y(ahead, distance);
        lay_single_meeting(*match, at_x, at_y, static_cast<int16_t>((ahead + turn) % 360));
        p.ball_distance = get_distance(p.x, p.y, at_x, at_y);
        match->last_ball_player = match->last_passer = &kicker;
        match->shooter = match->set_piece_taker = nullptr;
        match->last_kick_code = 0;
        match->kick.receiver = nullptr;
        match->set_intended_receiver(nullptr, -1);
        match->landing_first[p.side & 1] = &p;
        match->landing_first[1 - (p.side & 1)] = nullptr;
    };
    const auto rolls_are = [&](bool lapse) {
        return draws_until([&](RANDOM &r) {
            int32_t d = 0, q = 0, a = 0, e = 0;
            start_rolls(r, p, d, q, a, e);
            return lapse ? d == 0 && a == 0 : d != 0 && a != 0;
        });
    };
    // The distance at which his sprint there takes the ticks.
    const auto distance_for = [&](int32_t ticks) {
        for (int32_t d = 20; d < 300; ++d) {
            set_up(d, 95);
            const int32_t at_x = ball().rest_x, at_y = ball().rest_y;
            if (p.estimate_arrival(at_x, at_y, p.get_sprinting_speed(), 16) == now + ticks)
                return d;
        }
        return -1;
    };
    const int32_t in_time = distance_for(9);
    ASSERT_GT(in_time, 0);
    set_up(in_time, 95);
    ASSERT_TRUE(rolls_are(false));
    p.decide_off_ball();
    EXPECT_EQ(p.decision.action, ME_MOVE_TO_INTERCEPT_BALL);
    EXPECT_EQ(p.decision.tick, now + 8);
    EXPECT_EQ(p.decision.speed, p.get_sprinting_speed());
    EXPECT_EQ(p.lapse_tick, -1000);

    set_up(in_time, 95);
    ASSERT_TRUE(rolls_are(true));
    p.decide_off_ball();
    EXPECT_NE(p.decision.action, ME_MOVE_TO_INTERCEPT_BALL);
    EXPECT_NE(p.decision.action, ME_MOVE_TO_INTERCEPT_HIGH_BALL);
    EXPECT_EQ(p.lapse_tick, now);

    const struct
    {
        int32_t ticks;
        int32_t turn;
        bool goes;
    } cases[] = {{10, 95, true}, {11, 95, false}, {10, 85, false}, {9, 85, true}};
    for (const auto &c : cases) {
        const int32_t distance = distance_for(c.ticks);
        ASSERT_GT(distance, 0) << c.ticks;
        set_up(distance, c.turn);
        ASSERT_TRUE(rolls_are(false));
        p.decide_off_ball();
        EXPECT_EQ(p.decision.action == ME_MOVE_TO_INTERCEPT_BALL, c.goes) << c.ticks << " " << c.turn;
    }
}

// His side's last man, the ball flying at his goal towards an opponent about to have it:
// in a match of version 104 or later he does not go to meet it, in an older one he does.
TEST_F(MatchPlayerOffBall, TheLastManHoldsBackWhileTheBallIsAnOpponents)
{
    MATCH_PLAYER &p = player(up, 3);
    MATCH_PLAYER &mate = player(up, 4);
    MATCH_PLAYER &kicker = player(1 - up, 6);
    MATCH_PLAYER &receiver = player(1 - up, 9);
    const int16_t ahead = p.attacks_up ? 0 : 180;
    const int16_t back = p.attacks_up ? 180 : 0;
    for (const uint16_t version : {103, 104, 105}) {
        SCOPED_TRACE(version);
        match->data_version = version;
        p.place_at(375, pitch_y(p, 400), back);
        p.position_flags = 0x210;
        p.match_jumping = 1;
        p.decision = p.current = DECISION();
        p.ball_player_valid = p.tactical_position_valid = 0;
        const int32_t at_x = 375, at_y = p.y + direction_offset_y(ahead, 52);
        lay_single_meeting(*match, at_x, at_y, back);
        ball().rest_y = pitch_y(p, 100);
        p.ball_distance = 52;
        receiver.place_at(380, at_y, back);
        receiver.ball_distance = 20;
        receiver.current.action = 0;
        match->set_intended_receiver(&receiver, match->now + 8);
        match->last_ball_player = match->last_passer = &kicker;
        match->shooter = match->set_piece_taker = nullptr;
        match->last_kick_code = 0;
        match->kick.receiver = &receiver;
        match->kick.distance = 300;
        match->teams[up]->deepest_player = &p;
        match->landing_first[p.side & 1] = &mate;
        match->landing_first[1 - (p.side & 1)] = &receiver;
        ASSERT_TRUE(draws_until([&](RANDOM &r) {
            int32_t d = 0, q = 0, a = 0, e = 0;
            start_rolls(r, p, d, q, a, e);
            return d != 0 && a != 0;
        }));
        p.decide_off_ball();
        ASSERT_EQ(p.ball_player, &receiver);
        EXPECT_EQ(p.decision.action == ME_MOVE_TO_INTERCEPT_BALL, version < 104) << p.decision.action;
    }
}

// Two men run for a ball at rest from the same side, an opponent treated as on it 30 from
// it and the first man 60 from it: the first man wins when half his turn to the ball, his
// distance and twice his pace take him below the opponent's same sum, and then goes for
// it at sprint a step short of it; losing, and farther than the opponent's distance + 20,
// he leaves the race.
TEST_F(MatchPlayerOffBall, TheFirstManRacesTheManOnTheBallByTurnDistanceAndPace)
{
    MATCH_PLAYER &p = player(up, 6);
    MATCH_PLAYER &opponent = player(1 - up, 6);
    const int16_t ahead = p.attacks_up ? 0 : 180;
    const int16_t back = p.attacks_up ? 180 : 0;
    const int32_t now = match->now;
    const int32_t ball_y = pitch_y(p, 500);
    const struct
    {
        int16_t facing;      // his
        int32_t pace;        // his
        int16_t his_facing;  // the opponent's
        bool wins;
    } cases[] = {
        // 0 + 60 - 40 against 0 + 30 - 4
        {ahead, 20, ahead, true},
        // 90 + 60 - 40 against 26, then against 90 + 26
        {back, 20, ahead, false},
        {back, 20, back, true},
        // 0 + 60 - 32, then 60 - 34 against 26
        {ahead, 16, ahead, false},
        {ahead, 17, ahead, false},
        {ahead, 18, ahead, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.facing << " " << c.pace << " " << c.his_facing);
        lay_flight(ball(), now - 20, 10, 375, ball_y, 0, 0, 0, 0);
        ball().rest_x = 375;
        ball().rest_y = ball_y;
        match->ball_x = 375;
        match->ball_y = ball_y;
        match->ball_z = 0;
        p.place_at(375, pitch_y(p, 440), c.facing);
        p.pace = c.pace;
        p.ball_distance = 60;
        p.ball_order = 1;
        p.decision = p.current = DECISION();
        p.ball_player_valid = p.tactical_position_valid = 0;
        opponent.place_at(375, pitch_y(p, 470), c.his_facing);
        opponent.pace = 2;
        opponent.ball_distance = 30;
        match->set_piece_taker = &opponent;
        match->set_intended_receiver(nullptr, -1);
        match->last_ball_player = match->last_passer = match->shooter = nullptr;
        match->landing_first[p.side & 1] = &p;
        p.decide_off_ball();
        ASSERT_EQ(p.ball_player, &opponent);
        if (c.wins) {
            EXPECT_EQ(p.decision.action, ME_MOVE_TO_BALL);
            EXPECT_EQ(p.decision.move_flags, 16);
            EXPECT_EQ(p.decision.speed, p.get_sprinting_speed());
            EXPECT_EQ(p.decision.tick, now + 1);
            EXPECT_EQ(p.decision.y, ball_y - direction_offset_y(ahead, 15));
        } else {
            EXPECT_NE(p.decision.action, ME_MOVE_TO_BALL);
        }
    }
}

// The first man who out-races the man on the ball, both going its way, but already stands
// on it, within 15, meets it: the contact decides (a tackle or a foul). Were he to run to
// it, he would stand on it tick after tick while its man plays it on. From 20 away he
// still runs to it.
TEST_F(MatchPlayerOffBall, TheFirstManAtTheBallOfTheManOnItMeetsIt)
{
    MATCH_PLAYER &p = player(up, 6);
    MATCH_PLAYER &opponent = player(1 - up, 6);
    const int16_t back = p.attacks_up ? 180 : 0;
    const int32_t now = match->now;
    for (const int32_t distance : {5, 20}) {
        SCOPED_TRACE(distance);
        int32_t contacts = 0;
        int32_t runs = 0;
        for (int32_t draw = 0; draw < 24; ++draw) {
            match->random.get_number(2);
            // The ball rolls on towards his goal, its man behind it.
            lay_flight(ball(), now - 20, 10, 375, pitch_y(p, 500), 0, 0, 0, 0);
            ball().rest_x = 375;
            ball().rest_y = pitch_y(p, 440);
            match->ball_x = 375;
            match->ball_y = pitch_y(p, 500);
            match->ball_z = 0;
            match->ball_pace = 0;
            p.place_at(375, pitch_y(p, 500 - distance), back);
            p.pace = 20;
            p.ball_distance = distance;
            p.ball_order = 1;
            p.decision = p.current = DECISION();
            p.ball_player_valid = p.tactical_position_valid = 0;
            opponent.place_at(375, pitch_y(p, 510), back);
            opponent.pace = 2;
            opponent.ball_distance = 10;
            match->ball_player = &opponent;
            opponent.has_ball = 1;
            match->set_intended_receiver(nullptr, -1);
            match->last_ball_player = match->last_passer = match->shooter = nullptr;
            match->landing_first[p.side & 1] = &p;
            p.decide_off_ball();
            match->ball_player = nullptr;
            opponent.has_ball = 0;
            ASSERT_EQ(p.ball_player, &opponent);
            const int32_t code = p.decision.action;
            if (code == ME_MOVE_TO_BALL) {
                ++runs;
                continue;
            }
            EXPECT_TRUE((code >= ME_SHIRT_TUG && code <= ME_ELBOW_OPPONENT) ||
                        (code >= ME_SLIDE_TACKLE && code <= ME_SHOULDER_CHARGE))
                << code;
            EXPECT_EQ(p.decision.x, -1);
            EXPECT_EQ(p.decision.mark_index, opponent.team_list_index);
            ++contacts;
        }
        if (distance == 5) {
            EXPECT_GT(contacts, 12);
        } else {
            EXPECT_EQ(contacts, 0);
            EXPECT_EQ(runs, 24);
        }
    }
}

// A man running to a ball that lies still with nobody on it meets it once he stands on it,
// within 15: he picks it up. Were he to run to it, he would stand on it for good. From 20
// away he still runs to it.
TEST_F(MatchPlayerOffBall, AManAtABallLyingStillPicksItUp)
{
    MATCH_PLAYER &p = player(up, 6);
    const int16_t back = p.attacks_up ? 180 : 0;
    const int32_t now = match->now;
    for (const int32_t distance : {0, 5, 20}) {
        SCOPED_TRACE(distance);
        // Played long ago, the ball has come to rest.
        lay_flight(ball(), now - 40, 10, 375, pitch_y(p, 500), 0, 0, 0, 0);
        ball().rest_x = 375;
        ball().rest_y = pitch_y(p, 500);
        match->ball_x = 375;
        match->ball_y = pitch_y(p, 500);
        match->ball_z = 0;
        match->ball_pace = 0;
        match->ball_player = nullptr;
        match->set_intended_receiver(nullptr, -1);
        match->last_ball_player = match->last_passer = match->shooter = nullptr;
        p.place_at(375, pitch_y(p, 500 - distance), back);
        p.plot_start_tick = now - 30;
        p.ball_distance = distance;
        p.ball_order = 1;
        p.decision = p.current = DECISION();
        p.current.action = ME_MOVE_TO_BALL;
        p.current.tick = now - 1;
        p.ball_player_valid = p.tactical_position_valid = 0;
        match->landing_first[p.side & 1] = &p;
        p.decide_off_ball();
        EXPECT_EQ(p.decision.action, distance == 20 ? ME_MOVE_TO_BALL : ME_PICK_UP_LOOSE_BALL);
    }
}

// A man on his way to a ball at rest carries on with his block until he gets there, then
// runs on to it afresh at his own speed; once his meeting has passed, the ball was played
// again since he set off or a team-mate is there in time, the run is over (and he is no
// longer the match's interceptor), leaving him to the race or to others.
TEST_F(MatchPlayerOffBall, AMoveToTheBallGoesOnUntilHeGetsThere)
{
    MATCH_PLAYER &p = player(up, 6);
    MATCH_PLAYER &mate = player(up, 7);
    const int16_t ahead = p.attacks_up ? 0 : 180;
    const int32_t now = match->now;
    const int32_t ball_y = pitch_y(p, 500);
    const struct
    {
        const char *what;
        int32_t meeting;   // his decision tick, from now
        int32_t arrival;   // from now
        int32_t kicked;    // the ball's plot start, from now
        bool mate_in_time;
        int32_t code;
        int32_t flags;
    } cases[] = {
        {"on his way", 3, 5, -20, false, ME_CONTINUE_MOVE_TO_BALL, 2},
        {"there", 3, 0, -20, false, ME_MOVE_TO_BALL, 4},
        {"his meeting passed", -1, 5, -20, false, ME_MOVE_TO_BALL, 16},
        {"played again since", 3, 5, -2, false, ME_MOVE_TO_BALL, 16},
        {"a team-mate there in time", 3, 5, -20, true, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        lay_flight(ball(), now + c.kicked, 1, 375, ball_y, 0, 0, 0, 0);
        ball().rest_x = 375;
        ball().rest_y = ball_y;
        match->ball_x = 375;
        match->ball_y = ball_y;
        match->ball_z = 0;
        p.place_at(375, pitch_y(p, 460), ahead);
        p.plot_end_tick = now + c.arrival;
        p.ball_distance = 40;
        p.ball_order = 1;
        p.decision = p.current = DECISION();
        p.current.action = ME_MOVE_TO_BALL;
        p.current.x = 375;
        p.current.y = pitch_y(p, 480);
        p.current.speed = 77;
        p.current.move_flags = 2;
        p.current.tick = now + c.meeting;
        p.current.decided_at_tick = now - 5;
        p.ball_player_valid = p.tactical_position_valid = 0;
        mate.plot_end_tick = now + 1;
        mate.ball_distance = 50;
        match->set_intended_receiver(c.mate_in_time ? &mate : nullptr, c.mate_in_time ? now + 2 : -1);
        match->interceptor = &p;
        match->interceptor_tick = now + c.meeting;
        match->last_ball_player = match->last_passer = match->shooter = match->set_piece_taker = nullptr;
        match->landing_first[p.side & 1] = &p;
        p.decide_off_ball();
        const bool over = c.code != ME_CONTINUE_MOVE_TO_BALL && c.flags != 4;
        EXPECT_EQ(match->interceptor == nullptr, over);
        if (c.code == 0) {
            EXPECT_NE(p.decision.action, ME_CONTINUE_MOVE_TO_BALL);
            EXPECT_NE(p.decision.move_flags, 4);
            continue;
        }
        EXPECT_EQ(p.decision.action, c.code);
        EXPECT_EQ(p.decision.move_flags, c.flags);
        if (c.flags == 2) {
            EXPECT_EQ(p.decision.y, p.current.y);
        }
        if (c.flags == 4) {
            EXPECT_EQ(p.decision.tick, now);
            EXPECT_EQ(p.decision.speed, 77);
            EXPECT_EQ(p.decision.y, ball_y - direction_offset_y(ahead, 15));
        }
    }
}

// A fast low ball an opponent played, right at a man's feet as it comes at him: he turns
// it aside; a ball 20 high, no faster than 300 or a unit off him is not.
TEST_F(MatchPlayerOffBall, AFastLowBallRightAtHimIsDeflected)
{
    MATCH_PLAYER &p = player(up, 6);
    MATCH_PLAYER &kicker = player(1 - up, 6);
    const int16_t ahead = p.attacks_up ? 0 : 180;
    const int16_t back = p.attacks_up ? 180 : 0;
    const int32_t now = match->now;
    const struct
    {
        int32_t height;
        int32_t pace;
        int32_t off;
        bool deflects;
    } cases[] = {{19, 301, 0, true}, {20, 301, 0, false}, {19, 300, 0, false}, {19, 301, 1, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.height << " " << c.pace << " " << c.off);
        p.place_at(375, pitch_y(p, 400), ahead);
        p.position_flags = 0x210;
        p.match_jumping = 1;
        p.ball_distance = 5;
        p.decision = p.current = DECISION();
        p.ball_player_valid = p.tactical_position_valid = 0;
        // Coming back at him from upfield, on to a point far behind him.
        const int32_t toward = p.attacks_up ? -20 : 20;
        lay_flight(ball(), now - 5, 20, 375 + c.off, p.y - 5 * toward, 0, toward, c.height, c.pace);
        ball().kick_direction = back;
        ball().rest_x = 375;
        ball().rest_y = pitch_y(p, 0);
        match->ball_x = 375 + c.off;
        match->ball_y = p.y;
        match->ball_z = c.height;
        match->ball_pace = c.pace;
        match->set_intended_receiver(nullptr, -1);
        match->last_ball_player = match->last_passer = &kicker;
        match->shooter = match->set_piece_taker = nullptr;
        match->last_kick_code = 0;
        match->kick.receiver = nullptr;
        match->landing_first[p.side & 1] = &player(up, 9);
        p.decide_off_ball();
        EXPECT_EQ(p.decision.action == ME_DEFLECT_BALL, c.deflects) << p.decision.action;
        if (c.deflects) {
            EXPECT_EQ(p.decision.detail, 0);
        }
    }
}

// After a deflected shot with nobody meant to have the ball, the opponent first to it is
// treated as on it when within 80 of it; without the deflection the set-piece taker is.
TEST_F(MatchPlayerOffBall, AfterADeflectedShotTheOpponentFirstToItIsOnTheBall)
{
    MATCH_PLAYER &p = player(up, 4);
    MATCH_PLAYER &first = player(1 - up, 9);
    MATCH_PLAYER &taker = player(1 - up, 2);
    MATCH_TEAM &them = *match->teams[1 - up];
    them.ball_order_list[0] = &first;
    them.ball_order_count = 1;
    match->set_piece_taker = &taker;
    const struct
    {
        uint8_t deflected;
        int32_t distance;
        MATCH_PLAYER *on_ball;
    } cases[] = {{1, 80, &first}, {1, 81, nullptr}, {0, 80, &taker}};
    for (const auto &c : cases) {
        match->shot_deflected = c.deflected;
        first.ball_distance = c.distance;
        p.ball_player_valid = 0;
        EXPECT_EQ(p.choose_ball_player(), c.on_ball) << int(c.deflected) << " " << c.distance;
    }
}

// A pass to a team-mate far beyond where it is aimed: a man three times nearer that point
// and running at it shapes to receive it at once, the pass still the team-mate's; running
// away from it, only 1.4 times nearer, or once the ball has got there, he does not.
TEST_F(MatchPlayerOffBall, AManAheadOfTheReceiverOnTheWayToTheAimShapesToReceive)
{
    MATCH_PLAYER &p = player(up, 6);
    MATCH_PLAYER &kicker = player(up, 2);
    MATCH_PLAYER &mate = player(up, 9);
    const int16_t ahead = p.attacks_up ? 0 : 180;
    const int16_t back = p.attacks_up ? 180 : 0;
    const int32_t now = match->now;
    const struct
    {
        const char *what;
        int16_t running;
        int32_t mate_own_y;
        int32_t landing;  // the aim tick, from now
        bool shapes;
    } cases[] = {
        {"running at it", ahead, 700, 18, true},
        {"running away", back, 700, 18, false},
        {"only 1.4 times nearer", ahead, 540, 18, false},
        {"the ball is there", ahead, 700, 0, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const int32_t step = p.attacks_up ? 5 : -5;
        lay_flight(ball(), now - 2, 20, 375, pitch_y(p, 130), 0, step, 40, 200);
        ball().first_landing_tick = now + c.landing;
        ball().target_x = 375;
        ball().target_y = pitch_y(p, 400);
        ball().rest_x = 375;
        ball().rest_y = pitch_y(p, 420);
        ball().kick_direction = ahead;
        match->ball_x = 375;
        match->ball_y = pitch_y(p, 140);
        match->ball_z = 40;
        match->ball_pace = 200;
        p.place_at(375, pitch_y(p, 300), ahead);
        p.run_direction = c.running;
        p.ball_distance = 160;
        p.decision = p.current = DECISION();
        p.ball_player_valid = p.tactical_position_valid = 0;
        p.next_decision_tick = now + 50;
        mate.place_at(375, pitch_y(p, c.mate_own_y), back);
        mate.ball_distance = c.mate_own_y - 140;
        match->set_intended_receiver(&mate, -1);
        match->last_ball_player = match->last_passer = &kicker;
        match->shooter = match->set_piece_taker = nullptr;
        match->kick.receiver = &mate;
        match->last_kick_code = 0;
        ASSERT_TRUE(draws_until([&](RANDOM &r) {
            int32_t d = 0, q = 0, a = 0, e = 0;
            start_rolls(r, p, d, q, a, e);
            return a != 0;
        }));
        p.decide_off_ball();
        EXPECT_EQ(match->expected_receiver, &mate);
        EXPECT_EQ(p.next_decision_tick == now, c.shapes);
    }
}

// While play waits on a man lying hurt, the first man to a loose ball nobody is on goes to
// it now, a step short and at the speed he had; otherwise he races for it at sprint.
TEST_F(MatchPlayerOffBall, WhilePlayWaitsOnAHurtManTheFirstManGoesToTheBall)
{
    MATCH_PLAYER &p = player(up, 6);
    MATCH_PLAYER &hurt = player(1 - up, 4);
    const int16_t ahead = p.attacks_up ? 0 : 180;
    const int32_t now = match->now;
    const int32_t ball_y = pitch_y(p, 500);
    for (MATCH_PLAYER *waiting : {&hurt, static_cast<MATCH_PLAYER *>(nullptr)}) {
        SCOPED_TRACE(waiting ? "waiting" : "play on");
        lay_flight(ball(), now - 20, 10, 375, ball_y, 0, 0, 0, 0);
        ball().rest_x = 375;
        ball().rest_y = ball_y;
        match->ball_x = 375;
        match->ball_y = ball_y;
        match->ball_z = 0;
        match->waiting_player = waiting;
        p.place_at(375, pitch_y(p, 440), ahead);
        p.ball_distance = 60;
        p.ball_order = 1;
        p.decision = p.current = DECISION();
        p.decision.speed = 33;
        p.ball_player_valid = p.tactical_position_valid = 0;
        match->set_piece_taker = nullptr;
        match->set_intended_receiver(nullptr, -1);
        match->last_ball_player = match->last_passer = match->shooter = nullptr;
        match->landing_first[p.side & 1] = &p;
        p.decide_off_ball();
        EXPECT_EQ(p.decision.action, ME_MOVE_TO_BALL);
        EXPECT_EQ(p.decision.move_flags, 16);
        EXPECT_EQ(p.decision.y, ball_y - direction_offset_y(ahead, 15));
        EXPECT_EQ(p.decision.tick, waiting ? now : now + 1);
        EXPECT_EQ(p.decision.speed, waiting ? 33 : p.get_sprinting_speed());
    }
    match->waiting_player = nullptr;
}

// At the point he meets it: a loose ball his own side played to nobody he claims as its
// receiver, deciding again at once; an opponent's he intercepts, low or high as it comes.
TEST_F(MatchPlayerOffBall, WhoseBallItIsDecidesHowItIsMet)
{
    MATCH_PLAYER &p = player(up, 6);
    MATCH_PLAYER &mate = player(up, 2);
    MATCH_PLAYER &opponent = player(1 - up, 6);
    const int16_t ahead = p.attacks_up ? 0 : 180;
    const int32_t now = match->now;
    const struct
    {
        const char *what;
        MATCH_PLAYER *kicker;
        int32_t height;
        int32_t code;
    } cases[] = {
        {"a team-mate's", &mate, 0, ME_MOVE_TO_RECEIVE_BALL},
        {"an opponent's, low", &opponent, 0, ME_MOVE_TO_INTERCEPT_BALL},
        {"an opponent's, high", &opponent, 20, ME_MOVE_TO_INTERCEPT_HIGH_BALL},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        p.place_at(375, pitch_y(p, 400), ahead);
        p.position_flags = 0x210;
        p.match_jumping = 30;
        p.own_side_in_possession = 0;
        p.decision = p.current = DECISION();
        p.ball_player_valid = p.tactical_position_valid = 0;
        p.next_decision_tick = now + 50;
        const int32_t at_y = p.y + direction_offset_y(ahead, 40);
        lay_single_meeting(*match, 375, at_y, static_cast<int16_t>((ahead + 90) % 360));
        ball().entries[10].height = c.height;
        p.ball_distance = 40;
        match->set_intended_receiver(nullptr, -1);
        match->last_ball_player = match->last_passer = c.kicker;
        match->shooter = match->set_piece_taker = nullptr;
        match->last_kick_code = 0;
        match->kick.receiver = nullptr;
        match->landing_first[p.side & 1] = &p;
        ASSERT_TRUE(draws_until([&](RANDOM &r) {
            int32_t d = 0, q = 0, a = 0, e = 0;
            start_rolls(r, p, d, q, a, e);
            return d != 0 && a != 0;
        }));
        p.decide_off_ball();
        EXPECT_EQ(p.decision.action, c.code);
        EXPECT_EQ(p.decision.tick, now + 8);
        const bool claims = c.code == ME_MOVE_TO_RECEIVE_BALL;
        EXPECT_EQ(match->expected_receiver == &p, claims);
        EXPECT_EQ(p.next_decision_tick == now, claims);
    }
}
