#include "match/match_player.h"

#include "match_world.h"

#include "match/match.h"
#include "match/match_geometry.h"
#include "match/match_kick_choice.h"
#include "match/match_manager.h"
#include "match/match_team.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <utility>

namespace {

// A league match stopped for a restart the home side takes; the opponents stand by their
// own goal line unless a test moves them.
class MatchPlayerKickTarget : public testing::Test
{
protected:
    void SetUp() override
    {
        world = std::make_unique<MATCH_WORLD>();
        match = world->start_league_match();
        ASSERT_TRUE(match);
        match->state_flags = 0x200;
        match->restart_kind = restart_kinds::open_play;
        match->ball_put_out_for_injury = 0;
        match->ball_player = nullptr;
        match->set_piece_taker = nullptr;
        kicker = match->teams[0]->squad[6];
        kicker->on_ball_flags = 0;
        kicker->through_on_goal = 0;
        kicker->heading_contact = 0;
        kicker->ball_in_hands = 0;
        kicker->match_passing = 20;
        MATCH_PLAYER &k = *kicker;
        for (int32_t i = 0; i < 11; ++i) {
            MATCH_PLAYER &o = *match->teams[1]->squad[i];
            o.place_at(50 + 60 * i, k.attacks_up ? 1080 : 20, 0);
        }
        match->teams[1]->defensive_line_y = own(k, 150);
        match->teams[0]->manager->chasing_game = 0;
    }

    // The y the distance short of the goal line the kicker attacks.
    static int32_t line(const MATCH_PLAYER &p, int32_t short_by)
    {
        return p.attacks_up ? p.get_attacked_goal_line() - short_by : p.get_attacked_goal_line() + short_by;
    }
    // The y the distance out from his own goal line.
    static int32_t own(const MATCH_PLAYER &p, int32_t out) { return p.attacks_up ? out : p.pitch_max_y - out; }

    void take(int32_t restart_kind, uint32_t phase, int32_t flags, int32_t at_x, int32_t at_y)
    {
        match->restart_kind = restart_kind;
        match->state_flags = phase;
        match->set_piece_taker = kicker;
        match->ball_player = kicker;
        kicker->on_ball_flags = flags;
        kicker->place_at(at_x, at_y, kicker->attacks_up ? 0 : 180);
        match->ball_x = at_x;
        match->ball_y = at_y;
        match->restart_x = at_x;
        match->restart_y = at_y;
    }

    // Open play with the kicker on the ball at the point, facing the goal he attacks, under
    // the pressure; his outfield team-mates stand where the test puts them (the rest far
    // back in his own half), his keeper on his line, the opposing keeper on his line and two backs on it by the far
    // touchline, so that nobody is offside, and the other opponents out of the way by a
    // touchline at halfway.
    void open_play(int32_t at_x, int32_t at_y, int32_t pressure, std::initializer_list<std::pair<int32_t, int32_t>> mates)
    {
        MATCH_PLAYER &k = *kicker;
        MATCH_TEAM &own = *match->teams[0];
        MATCH_TEAM &other = *match->teams[1];
        const int32_t attacked = k.get_attacked_goal_line();
        auto spot = mates.begin();
        int32_t back = 0;
        own.squad[0]->place_at(k.centre_x, k.get_defended_goal_line(), 0);
        for (int32_t i = 1; i < 11; ++i) {
            MATCH_PLAYER &mate = *own.squad[i];
            if (&mate == &k)
                continue;
            if (spot != mates.end()) {
                mate.place_at(spot->first, spot->second, k.attacks_up ? 0 : 180);
                ++spot;
            } else {
                mate.place_at(30 + 40 * back++, own_line(k, 30), 0);
            }
        }
        other.squad[0]->place_at(k.centre_x, attacked, 0);
        other.squad[1]->place_at(10, attacked, 0);
        other.squad[2]->place_at(30, attacked, 0);
        for (int32_t i = 3; i < 11; ++i)
            other.squad[i]->place_at(k.pitch_max_x - 10, k.centre_y - 80 + 20 * i, 0);
        match->restart_kind = restart_kinds::open_play;
        match->state_flags = 0x200;
        match->set_piece_taker = nullptr;
        match->ball_player = kicker;
        k.on_ball_flags = 1;
        k.place_at(at_x, at_y, k.get_direction_to(k.centre_x, attacked));
        match->ball_x = at_x;
        match->ball_y = at_y;
        match->ball_z = 0;
        k.possession_tick = match->now - 40;
        k.pressure = pressure;
        k.pressure_valid = 1;
        own.update_order();
        other.update_order();
        other.defensive_line_y = attacked;
    }

    // Chooses the number of times and counts the choices of the action, each of which
    // goes through the check.
    template <typename CHECK> int32_t tally(int32_t times, int32_t action, bool into_space_only, CHECK check)
    {
        int32_t count = 0;
        for (int32_t n = 0; n < times; ++n) {
            kicker->choose_kick_target(into_space_only);
            if (match->kick.action == action) {
                ++count;
                check(match->kick);
            }
        }
        return count;
    }
    int32_t tally(int32_t times, int32_t action, bool into_space_only)
    {
        return tally(times, action, into_space_only, [](const KICK_DECISION &) {});
    }
    static int32_t own_line(const MATCH_PLAYER &p, int32_t out) { return own(p, out); }

    // Only the kicker and the team-mate stay on the pitch of his side.
    void leave_alone_with(const MATCH_PLAYER &mate)
    {
        for (MATCH_PLAYER *other : match->teams[0]->squad)
            if (other && other != kicker && other != &mate)
                other->pitch_status = pitch_statuses::on_bench;
        match->teams[0]->update_order();
    }

    // Puts the team-mate straight ahead of the kicker (who faces along the pitch) at the
    // distance from the ball at the kicker's feet.
    void place_ahead(MATCH_PLAYER &mate, int32_t distance)
    {
        MATCH_PLAYER &k = *kicker;
        k.place_at(k.x, k.y, k.attacks_up ? 0 : 180);
        for (int32_t step = distance - 30; step < distance + 30; ++step) {
            mate.place_at(k.x, k.attacks_up ? k.y + step : k.y - step, k.attacks_up ? 0 : 180);
            if (k.ball_distance_to(mate) == distance)
                return;
        }
        ADD_FAILURE() << "no place at " << distance;
    }

    // How many of the choices give the ball to the team-mate.
    int32_t passes_to(const MATCH_PLAYER &mate, int32_t times)
    {
        int32_t count = 0;
        for (int32_t n = 0; n < times; ++n) {
            kicker->choose_kick_target(false);
            count += match->kick.receiver == &mate ? 1 : 0;
        }
        return count;
    }

    std::unique_ptr<MATCH_WORLD> world;
    std::unique_ptr<MATCH> match;
    MATCH_PLAYER *kicker = nullptr;
};


TEST_F(MatchPlayerKickTarget, AnInjuryThrowEndsTheChoiceAtOnce)
{
    take(restart_kinds::throw_in, match_phases::throw_in, 0x100, 0, own(*kicker, 500));
    match->ball_put_out_for_injury = 1;
    match->restart_ready_tick = 0;
    ASSERT_TRUE(kicker->choose_kick_target(false));
    const KICK_DECISION &kick = match->kick;
    EXPECT_EQ(kick.action, ME_THROW);
    EXPECT_EQ(kick.score, 1000);
    EXPECT_EQ(kick.receiver, nullptr);
    EXPECT_LT(kick.arrival_height, 20);
    EXPECT_GE(kick.lift, 6);
    EXPECT_LT(kick.lift, 15);
    // 150 towards the middle of the goal line he attacks.
    EXPECT_NEAR(std::abs(kick.target_x - kicker->x) + std::abs(kick.target_y - kicker->y), 150, 60);
    EXPECT_GT(kick.target_x, kicker->x);
    EXPECT_EQ(kick.target_y > kicker->y, kicker->attacks_up != 0);
}

// A throw down the line waits for the taker's pause and is never taken near the goal he
// attacks; a long throw into the area goes for the near post.
TEST_F(MatchPlayerKickTarget, ThrowsInDownTheLineOrAtTheNearPost)
{
    const int32_t deep = own(*kicker, 400);
    take(restart_kinds::throw_in, match_phases::throw_in, 0x100, 0, deep);
    match->restart_ready_tick = match->now - 200;
    ASSERT_TRUE(kicker->choose_kick_target(false));
    EXPECT_EQ(match->kick.action, ME_THROW_DOWN_LINE);
    EXPECT_EQ(match->kick.score, 1);
    EXPECT_EQ(match->kick.arrival_height, 20);
    EXPECT_GE(match->kick.speed, 220);
    EXPECT_LE(match->kick.speed, 350);
    EXPECT_EQ(match->kick.target_y > deep, kicker->attacks_up != 0);

    match->restart_ready_tick = match->now;
    EXPECT_FALSE(kicker->choose_kick_target(false));
    EXPECT_EQ(match->kick.action, 0);

    match->restart_ready_tick = match->now - 200;
    take(restart_kinds::throw_in, match_phases::throw_in, 0x100, 0, line(*kicker, 250));
    EXPECT_FALSE(kicker->choose_kick_target(false));

    take(restart_kinds::throw_in_into_area, match_phases::throw_in, 0x100, 0, line(*kicker, 150));
    ASSERT_TRUE(kicker->choose_kick_target(false));
    EXPECT_EQ(match->kick.action, ME_THROW_TO_NEAR_POST);
    EXPECT_EQ(match->kick.score, 3000);
    EXPECT_GE(match->kick.speed, 150);
    EXPECT_LE(match->kick.speed, 450);
}

// Each: where the taker stands, and where after its pull-backs the target ends, as the
// distance short of the line and how many times it came back 100 (the passes to his
// team-mates, which may beat it, left out).
TEST_F(MatchPlayerKickTarget, PullsAFreeKickTowardsTheAreaBackAtMostFiveTimes)
{
    struct CASE
    {
        int32_t at_x;
        int32_t out;
        int32_t pulls;
    };
    for (const CASE &c : {CASE{5, 5, 5}, CASE{375, 300, 2}}) {
        SCOPED_TRACE(c.out);
        match->teams[1]->defensive_line_y = line(*kicker, 40);
        take(8, match_phases::foul_free_kick, 0x80, c.at_x, own(*kicker, c.out));
        ASSERT_TRUE(kicker->choose_kick_target(true));
        const KICK_DECISION &kick = match->kick;
        EXPECT_EQ(kick.action, ME_FREE_KICK_TOWARDS_AREA);
        EXPECT_EQ(kick.target_y, line(*kicker, 60 + 100 * c.pulls));
        EXPECT_EQ(kick.into_space, 1);
        EXPECT_GE(kick.speed, 375);
        EXPECT_EQ(kick.score, 1500);
        if (c.pulls == 5)
            EXPECT_GT(kick.distance, 600);
        else
            EXPECT_LE(kick.distance, 600);
    }
}

// A corner is stored with 100 at once; the routine bit of the taker's side sends it to
// the near post, and a ball on the goal line keeps the target 60 inside the pitch.
TEST_F(MatchPlayerKickTarget, StoresACornerAtTheNearPost)
{
    const int32_t left_x = kicker->attacks_up ? 0 : kicker->pitch_max_x;
    take(restart_kinds::corner, match_phases::corner, 0x40, left_x, line(*kicker, 0));
    kicker->team_set_piece_instructions = 0x4;
    ASSERT_TRUE(kicker->choose_kick_target(false));
    const KICK_DECISION &kick = match->kick;
    EXPECT_EQ(kick.action, ME_CORNER);
    EXPECT_EQ(kick.score, 100);
    EXPECT_EQ(kick.target_x, kicker->get_near_post_x());
    EXPECT_GE(kick.target_y, 60);
    EXPECT_LE(kick.target_y, kicker->pitch_max_y - 60);
    EXPECT_LE(std::abs(kick.target_y - kicker->get_attacked_goal_line()), 60);
    EXPECT_EQ(kick.arrival_height, 20);
    EXPECT_GE(kick.curl, -2);
}

// A goal kick with nobody near it is worth 10 x (aerial + 8 x bias - 80) + 1000 by his
// side's aerial total and his manager's attacking bias; below the pass to a team-mate
// (1948 here) he plays the pass instead.
TEST_F(MatchPlayerKickTarget, GoalKickWeighsTheSidesHeightAndItsManagersBias)
{
    MATCH_PLAYER &keeper = *match->teams[0]->squad[0];
    kicker = &keeper;
    MATCH_MANAGER &manager = *match->teams[0]->manager;
    const struct { int32_t aerial; int32_t bias; int32_t action; int32_t score; } cases[] = {
        {100, 1, ME_NORMAL_PASS, 1948},
        {100, 10, ME_GOAL_KICK, 2000},
        {100, 20, ME_GOAL_KICK, 2800},
        {60, 20, ME_GOAL_KICK, 2400},
    };
    for (const auto &c : cases) {
        manager.set_piece_figures[set_piece_figure::total_height] = c.aerial;
        manager.attacking_bias = c.bias;
        keeper.instructions = 0x100000;
        keeper.team_instructions = 0;
        keeper.match_teamwork = 1000000;
        take(restart_kinds::goal_kick, match_phases::goal_kick, 0x400, keeper.centre_x, own(keeper, 60));
        ASSERT_TRUE(keeper.choose_kick_target(false)) << c.bias;
        EXPECT_EQ(match->kick.action, c.action) << c.aerial << " " << c.bias;
        EXPECT_EQ(match->kick.score, c.score) << c.aerial << " " << c.bias;
    }
}

// A goal kick the opponents would reach first near his own goal is no candidate; with the
// way clear it is stored.
TEST_F(MatchPlayerKickTarget, DropsAGoalKickTheOpponentsWouldReach)
{
    MATCH_PLAYER &keeper = *match->teams[0]->squad[0];
    kicker = &keeper;
    take(restart_kinds::goal_kick, match_phases::goal_kick, 0x400, kicker->centre_x, own(*kicker, 60));
    ASSERT_TRUE(kicker->choose_kick_target(false));
    EXPECT_EQ(match->kick.action, ME_GOAL_KICK);
    EXPECT_GE(match->kick.score, 100);
    EXPECT_LE(match->kick.distance, 700);

    // Opponents pressing right up to the ball; the last one stays back with the keeper, so
    // nobody of the kicker's side stands offside.
    for (int32_t i = 1; i < 10; ++i) {
        MATCH_PLAYER &o = *match->teams[1]->squad[i];
        o.place_at(kicker->centre_x - 100 + 20 * (i - 1), own(*kicker, 90), kicker->attacks_up ? 180 : 0);
    }
    match->teams[1]->update_order();
    take(restart_kinds::goal_kick, match_phases::goal_kick, 0x400, kicker->centre_x, own(*kicker, 60));
    EXPECT_FALSE(kicker->choose_kick_target(false));
    EXPECT_EQ(match->kick.action, 0);
    EXPECT_LE(kicker->judge_offside_margin(kicker->team), 0);
}

// ---- Kicks into space ----

// From 200 out on the flank a cross goes in; one told to cross only from the byline scores
// it -10000 from there, so it is never the kick.
TEST_F(MatchPlayerKickTarget, ACrossFromDeepIsNeverKeptByOneToldToCrossFromTheByline)
{
    MATCH_PLAYER &k = *kicker;
    k.match_teamwork = 200;
    const int32_t wide_x = k.attacks_up ? 700 : 50;
    const auto mates = {std::pair{k.centre_x, line(k, 80)}, std::pair{k.centre_x - 50, line(k, 100)},
                        std::pair{k.centre_x + 50, line(k, 60)}};
    open_play(wide_x, line(k, 200), 0, mates);
    k.instructions = 0;
    EXPECT_GT(tally(20, ME_CROSS_INTO_AREA, true, [](const KICK_DECISION &kick) { EXPECT_GT(kick.score, 0); }), 10);
    k.instructions = 0x10000000;
    EXPECT_EQ(tally(20, ME_CROSS_INTO_AREA, true), 0);
    // From nearer the line the instruction does not apply.
    open_play(wide_x, line(k, 150), 0, mates);
    EXPECT_GT(tally(20, ME_CROSS_INTO_AREA, true), 10);
}

// With nobody in the goal mouth he crosses 30 beyond his foremost team-mate; when that is
// more than 160 from the goal line there is no cross. Under pressure any cross aimed
// nearer is stored with 100 at least.
TEST_F(MatchPlayerKickTarget, DropsACrossAimedMoreThan160FromTheLine)
{
    MATCH_PLAYER &k = *kicker;
    k.match_crossing = 200;
    const int32_t wide_x = k.attacks_up ? 700 : 50;
    struct CASE
    {
        int32_t front_out;
        bool crosses;
    };
    for (const CASE &c : {CASE{100, true}, CASE{185, true}, CASE{200, false}}) {
        SCOPED_TRACE(c.front_out);
        open_play(wide_x, line(k, 250), 25, {{k.centre_x, line(k, c.front_out)}});
        const int32_t crosses = tally(20, ME_CROSS_INTO_AREA, true, [&](const KICK_DECISION &kick) {
            EXPECT_LE(std::abs(kick.target_y - k.get_attacked_goal_line()), 160);
            EXPECT_GE(kick.score, 100);
        });
        EXPECT_EQ(crosses > 10, c.crosses) << crosses;
        EXPECT_EQ(crosses == 0, !c.crosses) << crosses;
    }
}

// A pass into the area from 300-450 out scores at most 100, and exactly 100 when he is
// under pressure of 31 or more.
TEST_F(MatchPlayerKickTarget, APassIntoTheAreaScoresAtMost100)
{
    MATCH_PLAYER &k = *kicker;
    const auto mates = {std::pair{k.centre_x, line(k, 100)}, std::pair{k.centre_x - 60, line(k, 120)},
                        std::pair{k.centre_x + 60, line(k, 90)}};
    struct CASE
    {
        int32_t pressure;
        bool exact;
    };
    for (const CASE &c : {CASE{0, false}, CASE{31, true}}) {
        SCOPED_TRACE(c.pressure);
        open_play(k.centre_x + 20, line(k, 400), c.pressure, mates);
        const int32_t passes = tally(30, ME_PASS_INTO_AREA, true, [&](const KICK_DECISION &kick) {
            EXPECT_LE(kick.score, 100);
            if (c.exact) {
                EXPECT_EQ(kick.score, 100);
            }
            EXPECT_EQ(kick.target_x, k.centre_x);
            EXPECT_EQ(kick.receiver, nullptr);
        });
        EXPECT_GT(passes, 0);
    }
}

// Without a team-mate near the channel's corner a pass into it is tried only when he must
// get rid of the ball.
TEST_F(MatchPlayerKickTarget, PassesIntoTheChannelsNeedATeamMateNearTheCornerUnlessForced)
{
    MATCH_PLAYER &k = *kicker;
    open_play(k.centre_x, line(k, 500), 0, {});
    EXPECT_EQ(tally(30, ME_PASS_INTO_CHANNEL, true), 0);
    k.on_ball_flags = 0x1001;
    EXPECT_GT(tally(30, ME_PASS_INTO_CHANNEL, true, [&](const KICK_DECISION &kick) {
                  EXPECT_TRUE(kick.target_x == 100 || kick.target_x == k.pitch_max_x - 100) << kick.target_x;
                  EXPECT_EQ(kick.into_space, 1);
              }),
              0);
}

// A header on into a channel scores 10 at most: it is the choice only when the header
// into the area is out of his reach.
TEST_F(MatchPlayerKickTarget, AHeaderIntoAChannelScoresAtMost10)
{
    MATCH_PLAYER &k = *kicker;
    k.match_heading = 2;
    k.match_creativity = 1;
    const int32_t at_x = k.attacks_up ? 160 : k.pitch_max_x - 160;
    const int32_t corner_x = k.attacks_up ? 0 : k.pitch_max_x;
    const int32_t inside_x = k.attacks_up ? 60 : k.pitch_max_x - 60;
    open_play(at_x, line(k, 250), 0, {{inside_x, line(k, 60)}, {inside_x, line(k, 120)}});
    k.heading_contact = 1;
    k.place_at(at_x, line(k, 250), k.get_direction_to(corner_x, k.get_attacked_goal_line()));
    const int32_t headers =
        tally(40, ME_HEADER_INTO_CHANNEL, true, [](const KICK_DECISION &kick) { EXPECT_LE(kick.score, 10); });
    EXPECT_GT(headers, 0);
    EXPECT_LT(headers, 40);
}

// A clearance goes up the touchline on his side of the centre; from exactly the centre to
// the touchline at x = 0.
TEST_F(MatchPlayerKickTarget, ClearsIntoTheChannelOnHisSideOfTheCentre)
{
    MATCH_PLAYER &k = *kicker;
    for (const int32_t offset : {0, 1, -1}) {
        SCOPED_TRACE(offset);
        open_play(k.centre_x + offset, own(k, 350), 0, {});
        const int32_t clearances = tally(30, ME_CLEARANCE_INTO_CHANNEL, true, [&](const KICK_DECISION &kick) {
            EXPECT_EQ(kick.target_x > k.centre_x, offset > 0) << kick.target_x;
        });
        EXPECT_GT(clearances, 0);
    }
}

// On the counter-attack nobody clears into a channel or plays the long ball, unless the
// ball is in his own corner or a sweeper or defender has it near his goal.
TEST_F(MatchPlayerKickTarget, TheCounterAttackSkipsTheLongBallsWithExceptions)
{
    MATCH_PLAYER &k = *kicker;
    const int32_t corner_x = k.x < k.centre_x ? 60 : k.pitch_max_x - 60;
    struct CASE
    {
        uint8_t counter;
        uint16_t flags;
        int32_t at_x;
        int32_t out;
        bool clears;
    };
    const CASE cases[] = {
        {0, 0x210, k.centre_x + 50, 350, true},  {1, 0x210, k.centre_x + 50, 350, false},
        {1, 0x204, k.centre_x + 50, 350, true},  {1, 0x210, corner_x, 100, true},
        {1, 0x204, k.centre_x + 50, 500, false},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.counter) << " " << c.flags << " " << c.at_x << " " << c.out);
        k.position_flags = c.flags;
        open_play(c.at_x, own(k, c.out), 0, {});
        match->teams[0]->counter_attacking = c.counter;
        const int32_t clearances = tally(30, ME_CLEARANCE_INTO_CHANNEL, true);
        EXPECT_EQ(clearances > 0, c.clears) << clearances;
    }
    match->teams[0]->counter_attacking = 0;
}

// ---- Passes to team-mates ----

// A team-mate is weighed from 30 to 600 away from the ball at the kicker's feet: a pass
// in open play at 600, a throw-in at 30, and nothing one beyond.
TEST_F(MatchPlayerKickTarget, LooksAtTeamMatesFrom30To600Away)
{
    MATCH_PLAYER &k = *kicker;
    MATCH_PLAYER &mate = *match->teams[0]->squad[9];
    struct CASE
    {
        bool throw_in;
        int32_t distance;
        bool looked_at;
    };
    for (const CASE &c : {CASE{false, 600, true}, CASE{false, 601, false}, CASE{true, 30, true}, CASE{true, 29, false}}) {
        SCOPED_TRACE(c.distance);
        open_play(k.centre_x, own(k, 200), 0, {});
        if (c.throw_in) {
            take(restart_kinds::throw_in, match_phases::throw_in, 0x100, 0, own(k, 400));
            match->restart_ready_tick = match->now;
        }
        leave_alone_with(mate);
        place_ahead(mate, c.distance);
        const int32_t passes = passes_to(mate, 10);
        EXPECT_EQ(passes > 0, c.looked_at) << passes;
        if (c.looked_at) {
            EXPECT_EQ(match->kick.action, c.throw_in ? ME_THROW : ME_NORMAL_PASS);
        }
    }
}

// A team-mate the kicker sees offside ahead of him is passed over; the same man onside
// gets the ball.
TEST_F(MatchPlayerKickTarget, PassesOverATeamMateOffsideAheadOfHim)
{
    MATCH_PLAYER &k = *kicker;
    MATCH_PLAYER &mate = *match->teams[0]->squad[9];
    for (const auto &[out, onside] : {std::pair{200, false}, std::pair{380, true}}) {
        SCOPED_TRACE(out);
        open_play(k.centre_x, line(k, 550), 0, {});
        MATCH_TEAM &other = *match->teams[1];
        other.squad[1]->place_at(10, line(k, 300), 0);
        other.squad[2]->place_at(30, line(k, 300), 0);
        other.update_order();
        leave_alone_with(mate);
        mate.place_at(k.centre_x + 40, line(k, out), k.attacks_up ? 0 : 180);
        k.place_at(k.x, k.y, k.get_direction_to(mate.x, mate.y));
        const int32_t passes = passes_to(mate, 10);
        EXPECT_EQ(passes > 0, onside) << passes;
    }
}

// A goalkeeper never passes to a team-mate nearer his own goal line than he is.
TEST_F(MatchPlayerKickTarget, AKeeperNeverPassesToATeamMateBehindHim)
{
    kicker = match->teams[0]->squad[0];
    MATCH_PLAYER &k = *kicker;
    ASSERT_TRUE(k.is_goalkeeper());
    MATCH_PLAYER &mate = *match->teams[0]->squad[9];
    for (const auto &[out, ahead] : {std::pair{60, false}, std::pair{400, true}}) {
        SCOPED_TRACE(out);
        open_play(k.centre_x, own(k, 150), 0, {});
        leave_alone_with(mate);
        mate.place_at(k.centre_x + 150, own(k, out), k.attacks_up ? 0 : 180);
        k.place_at(k.x, k.y, k.get_direction_to(mate.x, mate.y));
        const int32_t passes = passes_to(mate, 10);
        EXPECT_EQ(passes > 0, ahead) << passes;
    }
}

// A substitute who comes on after the kicker's list of team-mates was made gets the ball.
TEST_F(MatchPlayerKickTarget, ASubstituteWhoCameOnReceivesAPass)
{
    MATCH_PLAYER &k = *kicker;
    MATCH_PLAYER &substitute = *match->teams[0]->squad[15];
    ASSERT_EQ(substitute.pitch_status, pitch_statuses::on_bench);
    k.pass_partners[0] = nullptr;
    k.sort_pass_partners(nullptr);
    open_play(k.centre_x, own(k, 200), 0, {});
    leave_alone_with(substitute);
    substitute.pitch_status = pitch_statuses::on_pitch;
    match->teams[0]->update_order();
    place_ahead(substitute, 300);
    EXPECT_EQ(passes_to(substitute, 5), 5);
    EXPECT_EQ(match->kick.action, ME_NORMAL_PASS);
}

// A header back to the keeper from close in is never played with too much pace: off a
// fast ball it is never the choice, off a slow one it may be.
TEST_F(MatchPlayerKickTarget, NeverHeadsBackToTheKeeperFromCloseInTooHard)
{
    MATCH_PLAYER &k = *kicker;
    MATCH_PLAYER &keeper = *match->teams[0]->squad[0];
    k.match_decisions = 100;
    for (const auto &[pace, may] : {std::pair{600, false}, std::pair{0, true}}) {
        SCOPED_TRACE(pace);
        open_play(k.centre_x, own(k, 200), 0, {});
        leave_alone_with(keeper);
        keeper.place_at(k.centre_x, own(k, 90), k.attacks_up ? 0 : 180);
        k.place_at(k.x, k.y, k.get_direction_to(keeper.x, keeper.y));
        k.heading_contact = 1;
        k.on_ball_flags = 0x1001;
        match->ball_pace = pace;
        ASSERT_LT(k.ball_distance_to(keeper), 120);
        const int32_t headers = passes_to(keeper, 20);
        EXPECT_EQ(headers > 0, may) << headers;
        if (headers > 0) {
            EXPECT_EQ(match->kick.receiver == &keeper ? match->kick.action : ME_HEADER_PASS, ME_HEADER_PASS);
        }
    }
}

// A throw down the line, stored with 1, stays the choice only while no team-mate within
// reach of the throw scores more.
TEST_F(MatchPlayerKickTarget, AThrowToATeamMateBeatsTheThrowDownTheLine)
{
    MATCH_PLAYER &k = *kicker;
    MATCH_PLAYER &mate = *match->teams[0]->squad[9];
    open_play(k.centre_x, own(k, 200), 0, {});
    take(restart_kinds::throw_in, match_phases::throw_in, 0x100, 0, own(k, 400));
    match->restart_ready_tick = match->now - 200;
    leave_alone_with(mate);
    place_ahead(mate, 150);
    ASSERT_TRUE(k.choose_kick_target(false));
    EXPECT_EQ(match->kick.action, ME_THROW);
    EXPECT_EQ(match->kick.receiver, &mate);
    EXPECT_GT(match->kick.score, 1);
    // Out of reach of the throw he leaves it down the line.
    place_ahead(mate, 250);
    ASSERT_TRUE(k.choose_kick_target(false));
    EXPECT_EQ(match->kick.action, ME_THROW_DOWN_LINE);
    EXPECT_EQ(match->kick.score, 1);
    EXPECT_EQ(match->kick.receiver, nullptr);
}

// A man who must get rid of the ball plays it into space even while his side's foremost
// man stands up to 100 beyond the line as he sees it; otherwise not (his foremost man 60
// beyond it here).
TEST_F(MatchPlayerKickTarget, ForcedKicksIntoSpaceAllowTheForemostManOffside)
{
    MATCH_PLAYER &k = *kicker;
    MATCH_PLAYER &mate = *match->teams[0]->squad[9];
    for (const bool forced : {false, true}) {
        SCOPED_TRACE(forced);
        open_play(k.centre_x + 50, own(k, 350), 0, {});
        MATCH_TEAM &other = *match->teams[1];
        other.squad[1]->place_at(10, line(k, 300), 0);
        other.squad[2]->place_at(30, line(k, 300), 0);
        other.update_order();
        leave_alone_with(mate);
        mate.place_at(10, line(k, 240), 0);
        match->teams[0]->update_order();
        k.on_ball_flags = forced ? 0x1001 : 1;
        k.match_creativity = 200;
        const int32_t clearances = tally(20, ME_CLEARANCE_INTO_CHANNEL, true);
        EXPECT_EQ(clearances > 0, forced) << clearances;
    }
}

// A pass shorter than 50 away from the attacked third is never made.
TEST_F(MatchPlayerKickTarget, NoPassUnder50OutsideTheAttackedThird)
{
    MATCH_PLAYER &k = *kicker;
    MATCH_PLAYER &mate = *match->teams[0]->squad[9];
    for (const auto &[distance, made] : {std::pair{45, false}, std::pair{70, true}}) {
        SCOPED_TRACE(distance);
        open_play(k.centre_x, own(k, 200), 0, {});
        leave_alone_with(mate);
        place_ahead(mate, distance);
        // Facing the kicker, the ball at his feet is nearer still.
        mate.place_at(mate.x, mate.y, k.attacks_up ? 180 : 0);
        const int32_t passes = passes_to(mate, 10);
        EXPECT_EQ(passes > 0, made) << passes;
    }
}

// The second try at a pass the opponents would reach: with opponents all along its way
// the risk never falls, and with a creativity roll no pressure roll can beat, the try ends
// after its eighth repeat all the same, the speed and curl put back and the lift he
// tried kept.
TEST_F(MatchPlayerKickTarget, TheSecondTryAtAPassEndsWhenTheRiskNeverFalls)
{
    MATCH_PLAYER &k = *kicker;
    open_play(k.centre_x, own(k, 300), 0, {});
    const STEP_OFFSET &ahead = get_short_step(k.direction, 0);
    for (int32_t i = 3; i < 11; ++i) {
        MATCH_PLAYER &blocker = *match->teams[1]->squad[i];
        const int32_t along = 35 * (i - 3);
        blocker.place_at(k.x + ahead.x, k.attacks_up ? k.y + ahead.y + along : k.y + ahead.y - along, 0);
        blocker.match_jumping = 1000;
    }
    match->teams[1]->update_order();
    k.match_creativity = 100000;
    k.match_technique = 0;
    int32_t raised = 0;
    for (int32_t n = 0; n < 10; ++n) {
        KICK_DECISION pass;
        pass.action = ME_NORMAL_PASS;
        pass.target_x = k.centre_x;
        pass.target_y = k.attacks_up ? k.y + 300 : k.y - 300;
        pass.distance = k.get_distance_to(pass.target_x, pass.target_y, true);
        pass.speed = 300;
        pass.lift = 3;
        pass.curl = 4;
        const int32_t risk = match->rate_kick_danger(pass, k, 0);
        ASSERT_EQ(risk, 20);
        EXPECT_EQ(kick_choice::try_pass_again(k, pass, 0, risk), risk);
        EXPECT_EQ(pass.speed, 300);
        EXPECT_EQ(pass.curl, 4);
        EXPECT_GE(pass.lift, 3);
        raised += pass.lift > 3 ? 1 : 0;
    }
    EXPECT_GT(raised, 0);
}

} // namespace
