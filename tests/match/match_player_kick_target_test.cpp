#include "match/match_player.h"

#include "match_world.h"

#include "match/match.h"
#include "match/match_manager.h"
#include "match/match_team.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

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
// distance short of the line and how many times it came back 100.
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
        ASSERT_TRUE(kicker->choose_kick_target(false));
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

} // namespace
