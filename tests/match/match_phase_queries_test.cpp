#include "match/match.h"

#include "match_world.h"
#include "report_capture.h"

#include "match/match_actions.h"
#include "match/match_ball.h"
#include "match/match_player.h"
#include "match/match_team.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Open play in the second half, events off; every player parked by a touchline, far from
// the ball, and nobody on it.
class MatchPhaseQueries : public testing::Test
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

    void SetUp() override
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
        up = match->teams[0]->squad[0]->attacks_up ? 0 : 1;
        for (int32_t side = 0; side < 2; ++side) {
            MATCH_TEAM &team = *match->teams[side];
            for (int32_t i = 0; i < 11; ++i) {
                MATCH_PLAYER &q = player(side, i);
                q.place_at(side == 0 ? 10 + 20 * i : 739 - 20 * i, 300 + 50 * i, 0);
                q.ball_distance = 1000;
                team.ball_order_list[i] = &q;
            }
            team.players_on_pitch = 11;
            team.defensive_line_y = player(side, 0).attacks_up ? 100 : 999;
        }
        match->ball_player = nullptr;
        match->shooter = nullptr;
        match->expected_receiver = nullptr;
        match->interceptor = nullptr;
        match->balls[0]->place(375, 550, 0);
        clear_captured_reports();
    }

    MATCH_PLAYER &player(int32_t side, int32_t entry) { return *match->teams[side]->squad[entry]; }
    // A spot in the frame of the side attacking up (its goal line at y 0).
    int32_t at_y(int32_t own_y) const { return player(up, 0).attacks_up ? own_y : 1099 - own_y; }
    int16_t facing(int32_t own_facing) const
    {
        return static_cast<int16_t>(player(up, 0).attacks_up ? own_facing : (own_facing + 180) % 360);
    }
    MATCH_PLAYER &player(int32_t side, int32_t entry) const { return *match->teams[side]->squad[entry]; }

    // The up side's number 9 about to kick from (375, own_y) facing the goal he attacks.
    MATCH_PLAYER &kicker(int32_t own_y)
    {
        MATCH_PLAYER &k = player(up, 9);
        k.place_at(375, at_y(own_y), facing(0));
        k.action_flags = 0;
        match->ball_x = k.x;
        match->ball_y = k.y;
        match->ball_z = 0;
        return k;
    }

    KICK_OPTION option(int32_t kind, int32_t own_target_y, int32_t height, int32_t speed, int32_t distance)
    {
        KICK_OPTION o;
        o.kind = kind;
        o.target_x = 375;
        o.target_y = at_y(own_target_y);
        o.target_height = height;
        o.speed = speed;
        o.kick_distance = distance;
        return o;
    }

    static std::unique_ptr<MATCH_WORLD> world;
    static STADIUM *grounds[2];
    static TEAM *sides[2];
    std::unique_ptr<MATCH> match;
    int32_t up = 0;
};

std::unique_ptr<MATCH_WORLD> MatchPhaseQueries::world;
STADIUM *MatchPhaseQueries::grounds[2] = {};
TEAM *MatchPhaseQueries::sides[2] = {};

TEST_F(MatchPhaseQueries, TheBallIsDeadOnlyOutOfPlayOrWhileASetPieceIsTaken)
{
    EXPECT_FALSE(match->is_ball_dead(false));
    EXPECT_FALSE(match->is_ball_dead(true));

    // A throw-in whose thrower is named is a set piece under way, not a dead ball as such.
    match->restart_kind = restart_kinds::throw_in;
    match->set_piece_taker = &player(up, 3);
    EXPECT_FALSE(match->is_ball_dead(false));
    EXPECT_TRUE(match->is_ball_dead(true));
    EXPECT_TRUE(match->is_throw_in());
    EXPECT_FALSE(match->is_goal_kick());
    match->set_piece_taker = nullptr;
    EXPECT_FALSE(match->is_ball_dead(true));

    // A free kick's taker on the ball: the short one is no infringement free kick.
    MATCH_PLAYER &taker = player(up, 4);
    match->ball_player = &taker;
    taker.action_flags = 0x80;
    EXPECT_TRUE(match->is_free_kick_after_infringement());
    EXPECT_TRUE(match->is_free_kick_after_foul());
    taker.action_flags = 0x84;
    EXPECT_FALSE(match->is_free_kick_after_infringement());
    EXPECT_TRUE(match->is_ball_dead(true));
    match->ball_player = nullptr;

    match->state_flags = 0x220291 & ~match_states::ball_in_play;
    EXPECT_TRUE(match->is_ball_dead(false));
    EXPECT_TRUE(match->is_ball_dead(true));
}

TEST_F(MatchPhaseQueries, ResumingPlayAfterACornerKeepsTheBreakAndPeriodBits)
{
    match->state_flags = (0x220091 | match_phases::corner) & ~match_states::ball_in_play;
    match->resume_play();
    EXPECT_EQ(match->state_flags, 0x220291u);
}

TEST_F(MatchPhaseQueries, TheBallNeedsAttentionNextTickOnlyWhenSomethingIsAboutToHappen)
{
    MATCH_BALL &ball = *match->balls[0];
    const int32_t now = match->now;
    struct CASE
    {
        const char *what;
        int32_t plot_end;
        bool holder;
        bool receiver_due;
        int32_t expected;
    };
    const CASE cases[] = {
        {"nothing happening", now + 10, false, false, now + 3},
        {"the flight ends in two ticks", now + 2, false, false, now + 2},
        {"the flight ends next tick", now + 1, false, false, now + 1},
        {"a man on the ball", now + 10, true, false, now + 1},
        {"the receiver meets it next tick", now + 10, false, true, now + 1},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.what);
        ball.plot_start_tick = now - 5;
        ball.plot_end_tick = c.plot_end;
        match->ball_player = c.holder ? &player(up, 9) : nullptr;
        match->expected_receiver = c.receiver_due ? &player(up, 8) : nullptr;
        match->expected_reception_tick = c.receiver_due ? now + 1 : -1;
        EXPECT_EQ(match->get_ball_attention_tick(), c.expected);
    }
}

TEST(MatchOffences, TheMoreSeriousOffenceWinsAndATieGoesToTheSecond)
{
    struct CASE
    {
        int32_t first;
        int32_t second;
        int32_t expected;
    };
    const CASE cases[] = {{500, 511, 511}, {508, 507, 508}, {503, 505, 505}, {123, 700, 700}, {509, 510, 509}};
    for (const CASE &c : cases)
        EXPECT_EQ(get_more_serious_offence(c.first, c.second), c.expected) << c.first << ", " << c.second;
    EXPECT_FALSE(is_violent_conduct(506));
    EXPECT_TRUE(is_violent_conduct(507));
    EXPECT_TRUE(is_violent_conduct(511));
    EXPECT_FALSE(is_violent_conduct(512));
}

TEST(MatchPlayClasses, TheShortClassLiesInsideTheWideOne)
{
    MATCH match;
    for (int32_t code = 100; code <= 124; ++code) {
        match.last_kick_code = code;
        const bool short_play = code == 107 || code == 110 || code == 116 || code == 124;
        EXPECT_EQ(match.is_last_play_in_short_class(), short_play) << code;
        EXPECT_EQ(match.is_last_play_in_wide_class(), short_play || code == 109) << code;
    }
    EXPECT_TRUE(is_play_code_in_main_class(102));
    EXPECT_FALSE(is_play_code_in_main_class(105));
    EXPECT_TRUE(is_play_code_in_main_class(124));
    EXPECT_FALSE(is_play_code_in_main_class(123));
}

// With every opponent far off the line nothing threatens a pass; one standing on its line a
// few yards ahead, his back to the kicker, is run into: that counts as room to spare
// whatever his reach and wherever the others stand.
TEST_F(MatchPhaseQueries, AnOpponentOnTheFlightRatesAKickTwenty)
{
    MATCH_PLAYER &k = kicker(500);
    KICK_OPTION pass = option(ME_NORMAL_PASS, 800, 0, 200, 300);
    EXPECT_EQ(match->rate_kick_danger(pass, k, 0), 0);

    MATCH_TEAM &them = *match->teams[1 - up];
    MATCH_PLAYER &in_the_way = player(1 - up, 6);
    in_the_way.place_at(375, at_y(580), facing(0));
    in_the_way.ball_distance = 40;
    them.ball_order_list[0] = &player(1 - up, 2);
    them.ball_order_list[6] = &in_the_way;
    player(1 - up, 2).ball_distance = 45;
    EXPECT_EQ(match->rate_kick_danger(pass, k, 0), 20);
    EXPECT_TRUE(get_captured_reports().empty());
}

// A corner is plotted before the opponents are looked at, so its test flight is not
// weighed as a shot at goal; without the early plot it is, once an opponent is near.
TEST_F(MatchPhaseQueries, ACornerIsPlottedFirstAndItsOnTargetByteStaysClear)
{
    MATCH_PLAYER &k = kicker(1040);
    MATCH_PLAYER &near = player(1 - up, 6);
    near.place_at(420, at_y(1040), facing(270));
    near.ball_distance = 40;
    match->teams[1 - up]->ball_order_list[0] = &near;

    KICK_OPTION corner = option(ME_CORNER, 1110, 5, 300, 70);
    corner.on_target = 1;
    EXPECT_EQ(match->rate_kick_danger(corner, k, 0), 40);
    EXPECT_EQ(corner.on_target, 0);

    KICK_OPTION unplotted = option(ME_CORNER, 1110, 5, 300, 70);
    match->rate_kick_danger(unplotted, k, kick_danger_flags::no_early_plot);
    EXPECT_EQ(unplotted.on_target, 1);
}

} // namespace
