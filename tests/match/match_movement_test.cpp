#include "match/match.h"
#include "match/match_ball.h"
#include "match/match_geometry.h"
#include "match/match_person.h"
#include "match/match_player.h"
#include "match/person_pos_container.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace {

struct RUNNER : MATCH_PERSON
{
    using MATCH_PERSON::plot;

    PERSON_POS entry_at(int32_t tick) const { return plot->get(tick - plot_start_tick); }
};

class MatchMovement : public testing::Test
{
protected:
    static void SetUpTestSuite() { MATCH::build_tables(); }

    void SetUp() override
    {
        match.now = 100;
        match.ball_x = 375;
        match.ball_y = 550;
        runner.setup(&match);
        ASSERT_TRUE(runner.has_plot());
    }

    MATCH match;
    RUNNER runner;
};

TEST_F(MatchMovement, ARunToWhereHeStandsFacesTheBallAndKeepsTheSpeedAsked)
{
    // A low pace makes the per-tick exertion follow the asked speed closely.
    runner.place(100, 100, 90);
    runner.pace = -50;
    match.ball_x = 200;
    match.ball_y = 100;
    runner.plot_path(100, 100, 5, 0, -1, 7);
    EXPECT_EQ(runner.run_direction, 90);
    // 5 x 15 / 50 is 1: the asked speed was not raised to 20.
    EXPECT_EQ(runner.entry_at(100).exertion, 1);
    EXPECT_EQ(runner.entry_at(100).action, 7);

    // Anywhere else the asked speed is at least 20: 20 x 15 / 50 = 6.
    runner.place(100, 100, 90);
    runner.plot_path(300, 100, 5, 0, -1, 7);
    EXPECT_EQ(runner.entry_at(100).exertion, 6);
}

TEST_F(MatchMovement, FacingAwayFromTheWayHeRunsCostsSpeedDownToThirty)
{
    const struct
    {
        int32_t asked;
        int32_t top;
    } cases[] = {
        // (90 + agility 3 + balance 1 - 180 / 9) per cent.
        {100, 74},
        {200, 148},
        // 35 gives 25, raised to 30.
        {35, 30},
    };
    for (const auto &c : cases) {
        runner.place(375, 100, 180);
        // Facing kept at 180 on a run along growing y.
        runner.plot_path(375, 900, c.asked, run_flags::keep_facing, -1, 0);
        EXPECT_EQ(runner.end_speed, c.top) << c.asked;
        EXPECT_EQ(runner.end_facing, 180) << c.asked;
        EXPECT_EQ(runner.end_x, 375) << c.asked;
        EXPECT_EQ(runner.end_y, 900) << c.asked;
        int32_t fastest = 0;
        for (int32_t t = runner.plot_start_tick; t <= runner.plot_end_tick; ++t)
            fastest = std::max(fastest, runner.entry_at(t).speed);
        EXPECT_EQ(fastest, c.top) << c.asked;
    }
}

TEST_F(MatchMovement, ARunSpeedsUpStepsAlongAndArrivesAtItsTarget)
{
    runner.place(375, 100, 0);
    const int32_t end = runner.plot_path(375, 400, 120, 0, -1, 3);
    EXPECT_EQ(end, runner.plot_end_tick);
    EXPECT_EQ(runner.plot_start_tick, 100);
    // It starts standing and picks up (90 x 10 x 5 / 180 = 25) a tick up to its top speed.
    EXPECT_EQ(runner.entry_at(100).speed, 25);
    EXPECT_EQ(runner.entry_at(101).speed, 50);
    EXPECT_EQ(runner.entry_at(104).speed, 120);
    // 25 sixteenths in the first tick: one unit along.
    EXPECT_EQ(runner.entry_at(101).y, 101);
    int32_t last_y = 0;
    for (int32_t t = 100; t <= end; ++t) {
        EXPECT_GE(runner.entry_at(t).y, last_y) << t;
        EXPECT_EQ(runner.entry_at(t).x, 375) << t;
        EXPECT_EQ(runner.entry_at(t).accumulated_exertion, (t - 100) * runner.entry_at(100).exertion) << t;
        last_y = runner.entry_at(t).y;
    }
    EXPECT_EQ(runner.entry_at(end).y, 400);
    EXPECT_EQ(runner.end_y, 400);
    EXPECT_EQ(runner.end_action, 3);

    // The estimate of the same run from the same state is its last tick, and changes
    // nothing.
    RUNNER twin;
    twin.setup(&match);
    twin.place(375, 100, 0);
    const int32_t condition = twin.condition_fine;
    EXPECT_EQ(twin.estimate_arrival(375, 400, 120, 0), end);
    EXPECT_EQ(twin.plot_end_tick, 100);
    EXPECT_EQ(twin.end_y, 100);
    EXPECT_EQ(twin.condition_fine, condition);
}

// Runs long and short, straight and slanting: the run takes its target's entry at the
// first tick he has come within four of it, and not before.
TEST_F(MatchMovement, ARunArrivesOnTheFirstTickItComesWithinFourOfItsTarget)
{
    const struct
    {
        int32_t to_x, to_y, speed;
    } cases[] = {
        {375, 700, 150}, {520, 1000, 180}, {90, 160, 120}, {700, 260, 200}, {300, 60, 90}, {1000, 40, 250},
    };
    for (const auto &c : cases) {
        runner.place(375, 100, 0);
        const int32_t end = runner.plot_path(c.to_x, c.to_y, c.speed, 0, -1, 0);
        const int32_t need = get_distance(375, 100, c.to_x, c.to_y) - 4;
        int32_t arrival = 100;
        while (arrival < end && !(runner.entry_at(arrival).x == c.to_x && runner.entry_at(arrival).y == c.to_y))
            ++arrival;
        ASSERT_LT(arrival, end + 1) << c.to_x << ", " << c.to_y;
        ASSERT_GT(arrival, 102) << c.to_x << ", " << c.to_y;
        for (int32_t t = 100; t < arrival; ++t)
            EXPECT_LT(get_distance(375, 100, runner.entry_at(t).x, runner.entry_at(t).y), need)
                << c.to_x << ", " << c.to_y << " at " << t;
        // One more step at the speed he ended at reaches it (each step is whole units).
        const PERSON_POS &last = runner.entry_at(arrival - 1);
        const PERSON_POS &before = runner.entry_at(arrival - 2);
        EXPECT_GE(get_distance(375, 100, 2 * last.x - before.x, 2 * last.y - before.y), need - 2)
            << c.to_x << ", " << c.to_y;
        RUNNER twin;
        twin.setup(&match);
        twin.place(375, 100, 0);
        EXPECT_EQ(twin.estimate_arrival(c.to_x, c.to_y, c.speed, 0), end) << c.to_x << ", " << c.to_y;
    }
}

TEST_F(MatchMovement, ADryRunCutAtSixteenTicksSetsTheEndAsARealOneWould)
{
    RUNNER dry;
    dry.setup(&match);
    for (RUNNER *figure : {&runner, &dry})
        figure->place(375, 100, 0);
    const int32_t real_end = runner.plot_path(375, 900, 150, run_flags::sixteen_ticks, -1, 4);
    const int32_t dry_end =
        dry.plot_path(375, 900, 150, run_flags::sixteen_ticks | run_flags::dry_run, -1, 4);
    EXPECT_EQ(real_end, 115);
    EXPECT_EQ(dry_end, real_end);
    EXPECT_EQ(dry.plot_start_tick, runner.plot_start_tick);
    EXPECT_EQ(dry.plot_end_tick, runner.plot_end_tick);
    EXPECT_EQ(dry.end_x, runner.end_x);
    EXPECT_EQ(dry.end_y, runner.end_y);
    EXPECT_EQ(dry.end_speed, runner.end_speed);
    EXPECT_EQ(dry.end_facing, runner.end_facing);
    EXPECT_EQ(dry.end_action, runner.end_action);
    // The end is the position a tick past the last entry.
    EXPECT_GT(runner.end_y, runner.entry_at(115).y);
    // Nothing was charged.
    EXPECT_EQ(dry.condition_fine, MATCH_PERSON::full_condition);
}

TEST_F(MatchMovement, ARePlotChargesThePendingExertionHalvedWhenItWouldTireHimOut)
{
    const struct
    {
        int32_t condition;
        int32_t pending;
        int32_t after;
    } cases[] = {
        {9000, 1000, 8000},
        {8000, 1000, 7000},
        // 7,500 - 1,000 is below 7,000: only 500 is charged.
        {7500, 1000, 7000},
    };
    for (const auto &c : cases) {
        runner.place(375, 100, 0);
        runner.condition_fine = c.condition;
        runner.pending_exertion = c.pending;
        runner.plot_path(375, 300, 100, 0, -1, 0);
        EXPECT_EQ(runner.condition_fine, c.after) << c.condition;
    }
}

TEST_F(MatchMovement, ARunsCostIsChargedOnceHoweverOftenHeIsReplannedInATick)
{
    runner.place(375, 100, 0);
    runner.plot_path(375, 600, 150, 0, -1, 0);
    match.now = 110;
    runner.update_from_plot(runner.x, runner.y, runner.direction, runner.speed, runner.pending_exertion);
    const int32_t pending = runner.pending_exertion;
    ASSERT_GT(pending, 0);

    runner.plot_path(375, 700, 150, 0, -1, 0);
    EXPECT_EQ(runner.condition_fine, MATCH_PERSON::full_condition - pending);
    EXPECT_EQ(runner.pending_exertion, 0);
    // He changes his mind again before the tick is out: nothing more is owed.
    runner.plot_path(375, 800, 150, 0, -1, 0);
    EXPECT_EQ(runner.condition_fine, MATCH_PERSON::full_condition - pending);

    // The new run's cost is pending from the next tick on.
    match.now = 111;
    runner.update_from_plot(runner.x, runner.y, runner.direction, runner.speed, runner.pending_exertion);
    EXPECT_GT(runner.pending_exertion, 0);
    EXPECT_LT(runner.pending_exertion, pending);
}

TEST_F(MatchMovement, AnAppendedRunStartsStandingFromThePlotsStateThen)
{
    runner.place(375, 100, 0);
    const int32_t first_end = runner.plot_path(375, 600, 150, 0, -1, 1);
    ASSERT_GT(runner.entry_at(110).speed, 100);
    const PERSON_POS at_110 = runner.entry_at(110);
    const PERSON_POS at_105 = runner.entry_at(105);

    const int32_t end = runner.plot_path(600, at_110.y, 150, 0, 110, 2);
    EXPECT_EQ(runner.plot_start_tick, 100);
    EXPECT_EQ(runner.entry_at(105).y, at_105.y);
    EXPECT_EQ(runner.entry_at(105).action, 1);
    // From where the first run was at tick 110, from standing (not at its speed then).
    EXPECT_EQ(runner.entry_at(110).x, at_110.x);
    EXPECT_EQ(runner.entry_at(110).y, at_110.y);
    EXPECT_LT(runner.entry_at(110).speed, at_110.speed);
    EXPECT_EQ(runner.entry_at(110).action, 2);
    EXPECT_EQ(runner.end_x, 600);
    EXPECT_NE(end, first_end);

    // Extending goes on from the end.
    const int32_t extended = runner.extend_path(600, 900, 150, 0, 5);
    EXPECT_GT(extended, end);
    EXPECT_EQ(runner.entry_at(end).x, 600);
    EXPECT_EQ(runner.end_y, 900);
}

TEST_F(MatchMovement, ARunLongerThanTheTableEndsHeldAtItsLastEntry)
{
    runner.place(375, 0, 0);
    // At 30 sixteenths a tick 20,000 units take far more than 2,400 ticks.
    const int32_t end = runner.plot_path(375, 20000, 30, 0, -1, 0);
    EXPECT_EQ(end, 100 + PERSON_POS_CONTAINER::entry_count - 1);
    const PERSON_POS &last = runner.entry_at(end);
    EXPECT_EQ(runner.end_x, last.x);
    EXPECT_EQ(runner.end_y, last.y);
    int32_t at_x = 0, at_y = 0;
    match.now = end + 500;
    EXPECT_TRUE(runner.get_plot_end(at_x, at_y));
    EXPECT_EQ(at_y, last.y);

    // Appended from the table's last tick, nothing more fits; holding adds nothing.
    match.now = 100;
    EXPECT_EQ(runner.extend_path(375, 0, 100, 0, 0), end);
    runner.hold_position(10, 9);
    EXPECT_EQ(runner.plot_end_tick, end);
    EXPECT_EQ(runner.end_y, last.y);

    // A dry run that long answers the ticks the table could hold.
    EXPECT_EQ(runner.estimate_arrival(375, 40000, 30, 0), 100 + PERSON_POS_CONTAINER::entry_count);
}

TEST_F(MatchMovement, HeTurnsOnTheSpotAtTheEndOfHisRun)
{
    runner.place(375, 100, 0);
    match.ball_x = 600;
    match.ball_y = 300;
    // Run along y, then turn at 15 a tick to face the ball at 90 from the target.
    const int32_t end = runner.plot_path(375, 300, 120, run_flags::turn_to_ball, -1, 0);
    EXPECT_EQ(runner.end_facing, 90);
    EXPECT_EQ(runner.end_x, 375);
    EXPECT_EQ(runner.end_y, 300);
    // Six turning entries of 15 at the target: 15 ... 90.
    for (int32_t k = 0; k < 6; ++k) {
        const PERSON_POS &entry = runner.entry_at(end - 5 + k);
        EXPECT_EQ(entry.facing, 15 * (k + 1)) << k;
        EXPECT_EQ(entry.y, 300) << k;
    }
    EXPECT_EQ(runner.entry_at(end - 6).facing, 0);
}

TEST_F(MatchMovement, APlayerTurnsByHisStrongerFootUnlessTheTurnIsTooLong)
{
    // From (100, 550) the centre spot lies at 90; a player faces it turned 2 a point of
    // foot difference towards his stronger foot's side.
    const struct
    {
        bool player;
        int32_t left, right;
        int16_t facing;
        int32_t flags;
        int16_t sense, first_facing;
    } cases[] = {
        // Stronger right foot: 110 wanted, turned down from 0 the long way (250) is more
        // than 250 - 3 x 5, so up 110.
        {true, 5, 15, 0, 0, 1, 15},
        // Stronger left foot: 70 wanted, up from 0.
        {true, 15, 5, 0, 0, 1, 15},
        // From 180 up to 70 is 250, not more than 280 - 5 x 5: he still turns up.
        {true, 15, 5, 180, 0, 1, 195},
        // The long way round asked for: down 110.
        {true, 15, 5, 180, run_flags::long_way_round, -1, 165},
        // Not a player: the short way, from 180 down to 90.
        {false, 15, 5, 180, 0, -1, 165},
    };
    for (const auto &c : cases) {
        MATCH_PLAYER player;
        player.setup(&match);
        player.figure_kind = c.player ? figure_kinds::player : figure_kinds::referee;
        player.left_foot = c.left;
        player.right_foot = c.right;
        player.weaker_foot = std::min(c.left, c.right);
        player.place(100, 550, c.facing);
        player.plot_path(100, 900, 100, run_flags::face_centre_spot | c.flags, -1, 0);
        EXPECT_EQ(player.turn_sense, c.sense) << c.left << " " << c.facing << " " << c.flags;
        int32_t x = 0, y = 0, speed = 0, exertion = 0;
        uint8_t action = 0;
        int16_t facing = 0;
        player.get_plot_state(x, y, action, facing, speed, exertion, 101);
        EXPECT_EQ(facing, c.first_facing) << c.left << " " << c.facing << " " << c.flags;
    }
}

TEST_F(MatchMovement, HoldingAndActionsAdjustTheEndOfThePlot)
{
    runner.place(375, 100, 0);
    const int32_t end = runner.plot_path(375, 200, 120, 0, -1, 1);
    runner.hold_position(3, 6);
    EXPECT_EQ(runner.plot_end_tick, end + 3);
    EXPECT_EQ(runner.entry_at(end + 3).y, runner.entry_at(end).y);
    EXPECT_EQ(runner.entry_at(end + 3).action, 6);
    EXPECT_EQ(runner.end_action, 1);

    match.now = 102;
    runner.set_plot_action(8);
    EXPECT_EQ(runner.entry_at(102).action, 8);
    EXPECT_EQ(runner.end_action, 8);
}

TEST_F(MatchMovement, HeCanReachASpotInTimeWhenItIsNearAndAhead)
{
    runner.attacks_up = 1;
    runner.place(375, 500, 0);
    runner.x = 375;
    runner.y = 500;
    const struct
    {
        int32_t x, y, tick;
        bool strict, reach;
    } cases[] = {
        // 100 from the point ahead, straight on towards the goal: 85 / 5 ticks = 17.
        {375, 600, 105, false, true},
        {375, 600, 105, true, false},
        {375, 600, 200, true, true},
        // Behind him: the turn costs (180 + 180) x 15 / 15 = 360 more.
        {375, 400, 105, false, false},
        // A tick already gone counts as one.
        {375, 520, 50, false, true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(runner.can_reach_in_time(c.x, c.y, c.tick, c.strict), c.reach) << c.y << " " << c.tick;
}

TEST_F(MatchMovement, AFigureWithoutATablePlotsNothing)
{
    MATCH quick;
    quick.quick_simulation = 1;
    RUNNER figure;
    figure.setup(&quick);
    ASSERT_FALSE(figure.has_plot());
    figure.x = 10;
    figure.y = 20;
    EXPECT_EQ(figure.plot_path(100, 200, 100, 0, -1, 0), figure.plot_end_tick);
    EXPECT_EQ(figure.plot_path(100, 200, 100, 0, 50, 0), figure.plot_end_tick);
    figure.extend_path(100, 200, 100, 0, 0);
    figure.hold_position(5, 1);
    figure.set_plot_action(3);
    EXPECT_EQ(figure.x, 10);
    EXPECT_EQ(figure.y, 20);
    // Asking how long a run would take needs no table.
    EXPECT_GT(figure.estimate_arrival(10, 220, 100, 0), 0);
}

TEST_F(MatchMovement, RunsOfEveryKindStayWithinTheTable)
{
    // Players of any attributes on runs of any flags, fresh, appended and estimated,
    // anywhere on or off the pitch, with and without the ball.
    RANDOM draw(RANDOM_SEED(7, 8));
    for (int32_t k = 0; k < 3000; ++k) {
        MATCH_PLAYER player;
        player.setup(&match);
        player.figure_kind = figure_kinds::player;
        player.agility = draw.get_number(25) - 2;
        player.pace = draw.get_number(25);
        player.balance = draw.get_number(25);
        player.acceleration = draw.get_number(25);
        player.left_foot = draw.get_number(21);
        player.right_foot = draw.get_number(21);
        player.weaker_foot = std::min(player.left_foot, player.right_foot);
        player.turn_rate = static_cast<int16_t>(draw.get_number(40));
        player.hindrance = draw.get_number(100);
        player.place(draw.get_number(750), draw.get_number(1100), static_cast<int16_t>(draw.get_number(360)));
        match.ball_player = draw.get_number(3) == 0 ? &player : nullptr;
        match.ball_x = draw.get_number(750);
        match.ball_y = draw.get_number(1100);
        for (int32_t j = 0; j < 4; ++j) {
            const int32_t flags = draw.get_number(1 << 23);
            const int32_t from =
                draw.get_number(3) == 0 ? player.plot_start_tick + draw.get_number(3000) : -1;
            player.plot_path(draw.get_number(1500) - 300, draw.get_number(2500) - 500, draw.get_number(300),
                             flags, from, 1);
            ASSERT_LE(player.plot_end_tick - player.plot_start_tick, PERSON_POS_CONTAINER::entry_count - 1)
                << k;
            ASSERT_LE(player.plot_start_tick, player.plot_end_tick) << k;
            if (draw.get_number(2))
                player.hold_position(draw.get_number(100), 2);
            match.now += draw.get_number(30);
        }
        match.ball_player = nullptr;
    }
}

} // namespace
