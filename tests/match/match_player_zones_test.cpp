#include "match/match_player.h"

#include "match_world.h"
#include "report_capture.h"

#include "match/match.h"
#include "match/match_ball.h"
#include "match/match_official.h"
#include "match/match_stats.h"
#include "match/match_team.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The zones for a player defending the goal line y = 0, then the same points for the
// other side: every boundary is outside its zone, and the answers swap with the ends.
TEST(MatchPlayerZones, BoundariesAreOutsideAndTheAnswersSwapWithTheEnds)
{
    MATCH_PLAYER player;
    const struct
    {
        int32_t x, y;
        bool own_half, opposition_half, own_area, attacking_area, wide;
    } cases[] = {
        {375, 550, false, false, false, false, false},   // on the halfway line
        {375, 549, true, false, false, false, false},
        {375, 179, true, false, true, false, false},
        {375, 180, true, false, false, false, false},     // 180 from his line
        {375 + 219, 100, true, false, true, false, false},
        {375 + 220, 100, true, false, false, false, true}, // the area's edge is wide
        {375 - 220, 100, true, false, false, false, true},
        {375, 1099 - 179, false, true, false, true, false},
        {375, 1099 - 180, false, true, false, false, false},
    };
    for (const auto &c : cases) {
        player.x = c.x;
        player.y = c.y;
        player.attacks_up = 1;
        EXPECT_EQ(player.is_in_own_half(), c.own_half) << c.x << "," << c.y;
        EXPECT_EQ(player.is_in_opposition_half(), c.opposition_half) << c.x << "," << c.y;
        EXPECT_EQ(player.is_in_own_area(), c.own_area) << c.x << "," << c.y;
        EXPECT_EQ(player.is_in_attacking_area(), c.attacking_area) << c.x << "," << c.y;
        EXPECT_EQ(player.is_wide_of_area(), c.wide) << c.x << "," << c.y;
        // The other side sees the same point from the other end.
        player.attacks_up = 0;
        EXPECT_EQ(player.is_in_own_half(), c.opposition_half) << c.x << "," << c.y;
        EXPECT_EQ(player.is_in_own_area(), c.attacking_area) << c.x << "," << c.y;
        EXPECT_EQ(player.is_in_attacking_area(), c.own_area) << c.x << "," << c.y;
    }
    // Left and right follow the direction of play; the thirds of the length are strict.
    player.x = 100;
    player.attacks_up = 1;
    EXPECT_TRUE(player.is_wide_on_left());
    player.attacks_up = 0;
    EXPECT_TRUE(player.is_wide_on_right());
    const struct
    {
        int32_t y;
        bool end_third;
    } thirds[] = {{366, true}, {367, false}, {732, false}, {733, true}};
    for (const auto &t : thirds) {
        player.y = t.y;
        EXPECT_EQ(player.is_in_end_third(), t.end_third) << t.y;
    }
}

// In a shoot-out both goalkeepers' own area is the one at the shoot-out end.
TEST(MatchPlayerZones, InAShootOutEveryOwnAreaIsAtItsEnd)
{
    MATCH match;
    MATCH_PLAYER keepers[2];
    for (int32_t side = 0; side < 2; ++side) {
        keepers[side].match = &match;
        keepers[side].attacks_up = static_cast<uint8_t>(side);
        keepers[side].x = 375;
    }
    match.state_flags = match_states::shoot_out_running;
    for (const uint8_t high_end : {uint8_t(0), uint8_t(1)}) {
        match.shoot_out_at_high_end = high_end;
        for (MATCH_PLAYER &keeper : keepers) {
            EXPECT_EQ(keeper.is_point_in_own_area(375, 1000), high_end == 1) << int(high_end);
            EXPECT_EQ(keeper.is_point_in_own_area(375, 100), high_end == 0) << int(high_end);
        }
    }
}

class MatchPlayerState : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        world = std::make_unique<MATCH_WORLD>();
        grounds[0] = world->add_ground(world->cities[0], 211);
        grounds[1] = world->add_ground(world->cities[1], 212);
        sides[0] = world->add_club_side(world->nations[0], grounds[0], 16);
        sides[1] = world->add_club_side(world->nations[1], grounds[1], 16);
    }

    static void TearDownTestSuite() { world.reset(); }

    void SetUp() override
    {
        match = std::make_unique<MATCH>();
        match->setup_from_fixture(MATCH_WORLD::make_fixture(nullptr, sides[0], sides[1], grounds[0]),
                                  RANDOM_SEED(3, 4), false, true);
        ASSERT_TRUE(match->is_usable());
        for (MATCH_TEAM *side : match->teams)
            side->prepare_kick_off(match.get());
        match->prepare_kick_off(0, false);
        match->state_flags = 0x220290;
        match->started = 1;
        match->now = 1000;
        // Everybody stands in his own corner of the pitch, far from the ball.
        for (int32_t side = 0; side < 2; ++side)
            for (int32_t entry = 0; entry < 11; ++entry)
                player(side, entry).place(side == 0 ? 20 + entry : 700 - entry, side == 0 ? 20 : 1080, 0);
        match->ball_x = 375;
        match->ball_y = 550;
        match->ball_z = 0;
    }

    MATCH_PLAYER &player(int32_t side, int32_t entry) { return *match->teams[side]->players[entry]; }

    static std::unique_ptr<MATCH_WORLD> world;
    static STADIUM *grounds[2];
    static TEAM *sides[2];
    std::unique_ptr<MATCH> match;
};

std::unique_ptr<MATCH_WORLD> MatchPlayerState::world;
STADIUM *MatchPlayerState::grounds[2] = {};
TEAM *MatchPlayerState::sides[2] = {};

// The movement step makes the nearest man to the ball the match's nearest, except a man
// running with the ball whose plot has not yet brought him onto it.
TEST_F(MatchPlayerState, TheMovementStepKeepsTheNearestManButNotADribblerStillOnHisWay)
{
    MATCH_PLAYER &far = player(0, 2);
    MATCH_PLAYER &near = player(0, 3);
    far.place(375, 700, 0);
    near.place(375, 600, 0);
    match->nearest_ball_distance = 1000;
    far.move_step();
    EXPECT_EQ(match->nearest_to_ball, &far);
    near.move_step();
    EXPECT_EQ(match->nearest_to_ball, &near);
    EXPECT_EQ(match->nearest_ball_distance, near.ball_distance);
    EXPECT_GT(near.ball_distance, 0);

    MATCH_PLAYER &dribbler = player(1, 4);
    dribbler.place(375, 560, 0);
    dribbler.plot_path(375, 300, 100, 0, -1, 0);
    ASSERT_GT(dribbler.plot_end_tick, match->now);
    dribbler.current.action = ME_RUN_WITH_BALL;
    match->last_ball_player = &dribbler;
    dribbler.move_step();
    EXPECT_LT(dribbler.ball_distance, near.ball_distance);
    EXPECT_EQ(match->nearest_to_ball, &near);
    // Once he is no longer running with it he counts.
    dribbler.current.action = ME_MOVE_TO_BALL;
    dribbler.move_step();
    EXPECT_EQ(match->nearest_to_ball, &dribbler);
}

// The side's first man to a point is the nearest by his plot now, never the man on the
// ball; the first at the landing is worked out once and kept for the tick.
TEST_F(MatchPlayerState, TheFirstManToAPointIsTheNearestOffTheBall)
{
    player(0, 2).place(375, 600, 0);
    player(0, 3).place(375, 650, 0);
    EXPECT_TRUE(player(0, 2).is_team_first_to_point(375, 560));
    EXPECT_FALSE(player(0, 3).is_team_first_to_point(375, 560));
    match->ball_player = &player(0, 2);
    EXPECT_TRUE(player(0, 3).is_team_first_to_point(375, 560));
    match->ball_player = nullptr;

    match->balls[0]->place(375, 560, 0);
    EXPECT_TRUE(player(0, 2).is_team_first_at_landing());
    player(0, 3).place(375, 560, 0);
    EXPECT_FALSE(player(0, 3).is_team_first_at_landing());
    EXPECT_EQ(match->landing_first[0], &player(0, 2));
}

// A player leaving a cell hands his slot to the last of his side's list there; a cell
// already holding eleven of a side takes no more and says so.
TEST_F(MatchPlayerState, ZoneCellsSwapRemoveAndAFullCellRefusesAPlayer)
{
    MATCH_PLAYER *three[] = {&player(0, 1), &player(0, 2), &player(0, 3)};
    for (MATCH_PLAYER *p : three) {
        p->place(300, 500, 0);
        p->update_zone_cell();
    }
    const MATCH_ZONE *cell = match->get_zone(three[0]->zone_column, three[0]->zone_row);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->occupant_counts[0], 3);
    EXPECT_EQ(three[2]->zone_slot, 2);

    three[0]->place(700, 1000, 0);
    three[0]->update_zone_cell();
    EXPECT_EQ(cell->occupant_counts[0], 2);
    EXPECT_EQ(cell->occupants[0][0], three[2]);
    EXPECT_EQ(three[2]->zone_slot, 0);
    EXPECT_EQ(three[1]->zone_slot, 1);

    // The whole eleven in one cell, then a twelfth man on the pitch.
    for (int32_t entry = 0; entry < 11; ++entry) {
        player(1, entry).place(300, 500, 0);
        player(1, entry).update_zone_cell();
    }
    EXPECT_EQ(cell->occupant_counts[1], 11);
    MATCH_PLAYER &extra = player(1, 11);
    extra.pitch_status = pitch_statuses::on_pitch;
    extra.place(300, 500, 0);
    clear_captured_reports();
    extra.update_zone_cell();
    EXPECT_EQ(cell->occupant_counts[1], 11);
    EXPECT_EQ(extra.zone_slot, -1);
    EXPECT_EQ(count_captured_reports("The zone cell is full"), 1);
    // Players not on the pitch are never listed.
    MATCH_PLAYER &bench = player(0, 12);
    bench.place(300, 500, 0);
    bench.update_zone_cell();
    EXPECT_EQ(bench.zone_slot, -1);
    EXPECT_EQ(cell->occupant_counts[0], 2);
}

// Pressure: nobody within 150 leaves it at 0 with the nearest opponent known; the first
// opponent of the list bears down with a third of his weight while he waits to decide.
TEST_F(MatchPlayerState, PressureCountsOpponentsWithin150AndAWaitingBallPlayerLess)
{
    MATCH_PLAYER &pressed = player(0, 5);
    pressed.place(375, 500, 0);
    MATCH_TEAM &opponents = *match->teams[1];
    opponents.ball_order_count = 2;
    opponents.ball_order_list[0] = &player(1, 3);
    opponents.ball_order_list[1] = &player(1, 4);
    player(1, 3).place(375, 700, 180);
    player(1, 4).place(375, 800, 180);
    pressed.assess_pressure();
    EXPECT_EQ(pressed.pressure, 0);
    EXPECT_EQ(pressed.nearest_opponent, &player(1, 3));
    EXPECT_EQ(pressed.opponents_near, 0);
    EXPECT_EQ(pressed.opponents_closing, 0);
    EXPECT_EQ(pressed.pressure_valid, 1);

    // At 60 the weight is 90: 90 squared / 150 = 54, halved by the nearness step; waiting,
    // 30 squared / 150 = 6, halved.
    player(1, 3).place(375, 560, 180);
    const struct
    {
        int32_t decides_at;
        uint8_t early;
        int32_t pressure;
    } cases[] = {{1001, 0, 27}, {1002, 1, 27}, {1002, 0, 3}};
    for (const auto &c : cases) {
        player(1, 3).next_decision_tick = c.decides_at;
        player(1, 3).may_decide_early = c.early;
        pressed.assess_pressure();
        EXPECT_EQ(pressed.pressure, c.pressure) << c.decides_at << " " << int(c.early);
        EXPECT_EQ(pressed.opponents_near, 1);
    }
}

// A man about to meet the ball, as its receiver or as the man who has claimed it in flight,
// is pressed as if on it once it is within 20: an opponent closing him down on the ball adds
// to what the nearness alone gives (27 here, as above).
TEST_F(MatchPlayerState, TheManAboutToMeetTheBallIsPressedAsIfOnIt)
{
    MATCH_PLAYER &pressed = player(0, 5);
    pressed.place(375, 500, 0);
    MATCH_PLAYER &closer = player(1, 3);
    closer.place(375, 560, 180);
    closer.next_decision_tick = 1001;
    closer.ball_distance = 0;
    closer.current.action = ME_MOVE_TO_CLOSE_DOWN_BALL_PLAYER;
    MATCH_TEAM &opponents = *match->teams[1];
    opponents.ball_order_count = 1;
    opponents.ball_order_list[0] = &closer;
    const struct
    {
        bool receiver;
        bool interceptor;
        int32_t ball_distance;
        bool on_ball;
    } cases[] = {
        {false, false, 10, false}, {true, false, 10, true}, {false, true, 10, true}, {false, true, 25, false}};
    for (const auto &c : cases) {
        pressed.is_intended_receiver = c.receiver ? 1 : 0;
        match->interceptor = c.interceptor ? &pressed : nullptr;
        pressed.ball_distance = c.ball_distance;
        pressed.assess_pressure();
        // On the ball: 27 eased to 19 with nobody closing, 50 more for the man closing him
        // down, and each of the two shrugs may take 20 off.
        if (c.on_ball)
            EXPECT_TRUE(pressed.pressure == 69 || pressed.pressure == 49 || pressed.pressure == 29)
                << pressed.pressure << " " << c.receiver << c.interceptor;
        else
            EXPECT_EQ(pressed.pressure, 27) << c.receiver << c.interceptor << " " << c.ball_distance;
    }
}

// The threat a man is under is the pressure of the tick: a defender on the ball waiting on
// an offside makes the referee forget it when no attacker bears down on him (below 15 of
// threat just after the incident), and the reckoning is made once a tick.
TEST_F(MatchPlayerState, TheThreatValueIsTheTicksPressureAndDecidesTheOffsideWait)
{
    MATCH_PLAYER &offender = player(0, 9);
    offender.place(375, 700, 0);
    MATCH_PLAYER &holder = player(1, 4);
    holder.place(375, 300, 180);
    MATCH_PLAYER &attacker = player(0, 10);
    attacker.next_decision_tick = match->now;
    MATCH_TEAM &attackers = *match->teams[0];
    attackers.ball_order_count = 1;
    attackers.ball_order_list[0] = &attacker;
    match->ball_player = &holder;
    match->possession_side = match->teams[1];
    // At 60 the weight is 90 (90 squared / 150 halved: 27), at 80 16, at 100 8.
    const struct
    {
        int32_t distance;
        int32_t threat;
        bool forgotten;
    } cases[] = {{60, 27, false}, {80, 16, false}, {100, 8, true}, {200, 0, true}};
    for (const auto &c : cases) {
        attacker.place(375, 300 + c.distance, 180);
        holder.pressure_valid = 0;
        ASSERT_TRUE(match->referee->set_incident(&offender, 375, 700, MATCH_PERSON::stray_offside, 0, nullptr, 0,
                                                 0, 0));
        match->judge_offside_wait(0);
        EXPECT_EQ(holder.pressure_valid, 1) << c.distance;
        EXPECT_EQ(holder.get_threat_value(), c.threat) << c.distance;
        EXPECT_EQ(holder.get_threat_figure(), &attacker) << c.distance;
        EXPECT_EQ(match->referee->has_incident(), !c.forgotten) << c.distance;
        match->referee->clear_incident();
    }

    // The tick's reckoning stands until the next upkeep, though the attacker has gone.
    attacker.place(375, 360, 180);
    holder.pressure_valid = 0;
    EXPECT_EQ(holder.get_threat_value(), 27);
    attacker.place(375, 500, 180);
    ASSERT_TRUE(match->referee->set_incident(&offender, 375, 700, MATCH_PERSON::stray_offside, 0, nullptr, 0, 0, 0));
    match->judge_offside_wait(0);
    EXPECT_TRUE(match->referee->has_incident());
    match->referee->clear_incident();
    match->now += 1;
    holder.periodic_upkeep(match->ball_y);
    ASSERT_TRUE(match->referee->set_incident(&offender, 375, 700, MATCH_PERSON::stray_offside, 0, nullptr, 0, 0, 0));
    match->judge_offside_wait(0);
    EXPECT_FALSE(match->referee->has_incident());
    EXPECT_EQ(holder.get_threat_value(), 0);

    // The offender's own side on the ball: his team-mate's threat forgets nothing.
    match->ball_player = &attacker;
    match->possession_side = match->teams[0];
    ASSERT_TRUE(match->referee->set_incident(&offender, 375, 700, MATCH_PERSON::stray_offside, 0, nullptr, 0, 0, 0));
    match->judge_offside_wait(0);
    EXPECT_EQ(attacker.get_threat_value(), 0);
    EXPECT_TRUE(match->referee->has_incident());
}

// A man's exertion is the condition he has given up since the set-up, his run not yet
// charged included: his condition less it is what his record keeps every 80 ticks. A man
// who stood, a man knocked for 20,000 (30,000 of the million), a man who sprinted and a man
// on the bench.
TEST_F(MatchPlayerState, ExertionIsTheConditionGivenUpSinceTheSetUp)
{
    MATCH_PLAYER &stood = player(0, 2);
    MATCH_PLAYER &knocked = player(0, 3);
    MATCH_PLAYER &runner = player(0, 4);
    MATCH_PLAYER &bench = *match->teams[0]->players[14];
    stood.place(300, 400, 0);
    knocked.place(340, 400, 0);
    runner.place(380, 100, 0);
    match->now = 1040;
    knocked.change_condition(-20000);
    runner.move_to(380, 1000, runner.get_sprinting_speed(), 0);
    match->now = 1120;
    const struct
    {
        MATCH_PLAYER *player;
        const char *name;
        int32_t least;
        int32_t most;
    } cases[] = {{&stood, "stood", 0, 0}, {&knocked, "knocked", 300, 300}, {&runner, "ran", 1, 2000}};
    for (const auto &c : cases) {
        MATCH_PLAYER &p = *c.player;
        ASSERT_EQ(p.condition_fine, p.condition * 100 - (c.player == &knocked ? 30000 : 0)) << c.name;
        p.move_step();
        p.periodic_upkeep(match->ball_y);
        EXPECT_GE(p.get_exertion(), c.least) << c.name;
        EXPECT_LE(p.get_exertion(), c.most) << c.name;
        ASSERT_NE(p.match_stats, nullptr);
        EXPECT_EQ(p.match_stats->condition, (p.condition - p.get_exertion()) / 100) << c.name;
    }
    EXPECT_GT(runner.pending_exertion, 0);
    EXPECT_EQ(bench.get_exertion(), 0);
}

// Every 80 ticks: the condition goes into the record, the temper is scaled by the score,
// the pitch values are worked out again and a rating above 6000 loses 8.
TEST_F(MatchPlayerState, TheUpkeepEvery80TicksKeepsConditionTemperValuesAndRating)
{
    MATCH_PLAYER &p = player(0, 6);
    p.place(375, 300, 0);
    p.condition_fine = 870000;
    p.confidence = 10;
    p.led_person_byte_18 = 10;
    p.rating_points = 7000;
    match->teams[0]->goals = 2;
    for (const int32_t tick : {81, 80}) {
        match->now = tick;
        p.work_rate_bias = 60;
        p.match_marking = 999;
        p.match_stats->condition = 0;
        p.periodic_upkeep(match->ball_y);
        const bool due = tick == 80;
        EXPECT_EQ(p.match_stats->condition, due ? 87 : 0) << tick;
        // Ahead the temper falls to 80 per cent (90 - confidence 10).
        EXPECT_EQ(p.work_rate_bias, due ? 48 : 60) << tick;
        EXPECT_EQ(p.match_marking == 999, !due) << tick;
        EXPECT_EQ(p.rating_points, due ? 6992 : 7000) << tick;
    }
    EXPECT_EQ(p.match_marking, p.compute_match_attribute(17, 0x54029));
}

} // namespace
