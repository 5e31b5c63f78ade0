#include "match/match_ball.h"

#include "match/match.h"
#include "match/match_geometry.h"
#include "match/match_player.h"
#include "match/match_stadium.h"
#include "match/match_team.h"
#include "report_capture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <set>

namespace {

// A match with a stadium, two sides (the home side plays up, towards the far goal line
// y = 1,099) and a set-up ball.
struct BALL_MATCH
{
    BALL_MATCH()
    {
        match.stadium = new MATCH_STADIUM;
        match.teams[0] = new MATCH_TEAM;
        match.teams[1] = new MATCH_TEAM;
        for (MATCH_TEAM *side : match.teams)
            side->match = &match;
        match.attacking_high_team = match.teams[0];
        match.balls[0] = new MATCH_BALL;
        match.random.set_seed(RANDOM_SEED(11, 22));
        match.now = 1000;
        ball().setup(&match);
    }

    MATCH_BALL &ball() { return *match.balls[0]; }
    MATCH_TEAM &home() { return *match.teams[0]; }
    MATCH_TEAM &away() { return *match.teams[1]; }

    // A kick from a spot at a height, straight along its way at that height unless lifted.
    int32_t kick(int32_t from_x, int32_t from_y, int32_t height, int32_t to_x, int32_t to_y, int32_t speed,
                 int32_t lift = 0, int32_t curl = 0)
    {
        ball().place(from_x, from_y, height);
        BALL_KICK kick;
        kick.target_x = to_x;
        kick.target_y = to_y;
        kick.target_height = height;
        kick.speed = speed;
        kick.lift = lift;
        kick.curl = curl;
        return ball().plot_kick(kick);
    }

    const BALL_POS &at(int32_t tick) { return ball().entries[tick - ball().plot_start_tick]; }

    MATCH match;
};

class MatchBall : public testing::Test
{
protected:
    static void SetUpTestSuite() { MATCH::build_tables(); }
};

bool same_entries(const MATCH_BALL &a, const MATCH_BALL &b)
{
    return std::memcmp(a.entries.data(), b.entries.data(), sizeof(BALL_POS) * MATCH_BALL::entry_count) == 0;
}

TEST_F(MatchBall, AKickIsPlottedAlongItsWayAndComesToRest)
{
    BALL_MATCH m;
    const int32_t end = m.kick(375, 200, 0, 375, 500, 100);
    EXPECT_EQ(m.ball().plot_start_tick, 1000);
    EXPECT_EQ(m.ball().plot_end_tick, end);
    EXPECT_EQ(m.ball().kick_direction, 0);
    EXPECT_EQ(m.ball().kick_x, 375);
    EXPECT_EQ(m.ball().kick_y, 200);
    // 300 at half of 100: (300 x 80 / 50 + 5) / 10 = 48 ticks to the first landing.
    EXPECT_EQ(m.ball().first_landing_tick, 1048);
    EXPECT_EQ(m.at(1000).y, 200);
    EXPECT_EQ(m.at(1000).pace, 100);
    EXPECT_NEAR(m.at(1048).y, 500, 1);
    for (int32_t t = 1000; t < end; ++t) {
        EXPECT_EQ(m.at(t).x, 375) << t;
        EXPECT_LE(m.at(t).y, m.at(t + 1).y) << t;
    }
    EXPECT_EQ(m.at(end).pace, 0);
    EXPECT_EQ(m.at(end).height, 0);
    EXPECT_EQ(m.ball().rest_y, m.at(end).y);
    EXPECT_EQ(m.ball().out_of_play_tick, -1);
    EXPECT_EQ(m.ball().scoring_side, nullptr);

    // Later the ball is read where the plot has it, and after its end where it rests.
    int32_t x = 0, y = 0, height = 0, pace = 0;
    m.ball().get_position_at(x, y, height, pace, 1010);
    EXPECT_EQ(y, m.at(1010).y);
    EXPECT_EQ(pace, 100);
    m.ball().get_position_at(x, y, height, pace, end + 400);
    EXPECT_EQ(y, m.at(end).y);
    EXPECT_EQ(pace, 0);
    EXPECT_EQ(m.ball().get_y_at(999), 200);
}

TEST_F(MatchBall, BouncesLoseHalfTheirPaceUntilTheSpeedIsGone)
{
    BALL_MATCH m;
    const int32_t end = m.kick(375, 200, 0, 375, 500, 100, 5);
    // The horizontal speed 50 halves to 25, 12, 6, 3, 1 and 0: six flights in all, their
    // pace 100, 50, 25, 12, 6 and 3.
    std::set<int32_t> paces;
    for (int32_t t = 1000; t < end; ++t)
        paces.insert(m.at(t).pace);
    EXPECT_EQ(paces, (std::set<int32_t>{3, 6, 12, 25, 50, 100}));
    // Four bounce ticks at most, the first at the first landing.
    EXPECT_EQ(m.ball().bounce_count, 4);
    EXPECT_EQ(m.ball().bounce_ticks[0], m.ball().first_landing_tick + 1);
    EXPECT_EQ(m.at(m.ball().bounce_ticks[0] - 1).height, 0);
    EXPECT_GT(m.at(1024).height, 0);
    EXPECT_EQ(m.at(end).height, 0);

    // The next bounce from now on, the last recorded one left out.
    m.match.now = 1001;
    EXPECT_EQ(m.ball().get_next_bounce_tick(), m.ball().bounce_ticks[0]);
    m.match.now = m.ball().bounce_ticks[2] + 1;
    EXPECT_EQ(m.ball().get_next_bounce_tick(), m.match.now);

    // A single flight has one bounce tick, and then the answer is now.
    BALL_KICK single;
    single.target_x = 375;
    single.target_y = 300;
    single.speed = 100;
    single.lift = 3;
    single.one_segment = 1;
    m.match.now = 2000;
    m.ball().place(375, 100, 0);
    m.ball().plot_kick(single);
    EXPECT_EQ(m.ball().bounce_count, 1);
    m.match.now = 2001;
    EXPECT_EQ(m.ball().get_next_bounce_tick(), 2001);
}

TEST_F(MatchBall, AShortKickHasNoCurl)
{
    BALL_MATCH straight;
    BALL_MATCH curled;
    straight.kick(375, 200, 0, 375, 270, 100, 0, 0);
    curled.kick(375, 200, 0, 375, 270, 100, 0, 50);
    EXPECT_TRUE(same_entries(straight.ball(), curled.ball()));

    // From 80 on it bends, to growing direction (growing x) for a positive curl.
    straight.kick(375, 200, 0, 375, 500, 100, 0, 0);
    curled.kick(375, 200, 0, 375, 500, 100, 0, 20);
    EXPECT_EQ(straight.at(1024).x, 375);
    EXPECT_GT(curled.at(1024).x, 375 + 40);
    // The fixed-point steps end within a few units of the target.
    EXPECT_NEAR(curled.at(1048).x, 375, 4);
    EXPECT_NEAR(curled.at(1048).y, 500, 4);
}

TEST_F(MatchBall, TheBarDecidesAtTwentySeven)
{
    const struct
    {
        int32_t height;
        bool goal, bar, out;
    } cases[] = {
        {26, true, false, true},
        {27, false, true, false},
        {28, false, false, true},
    };
    for (const auto &c : cases) {
        BALL_MATCH m;
        // 6.24 a tick from y 1,002: 1,095 at tick 15, 1,101 at tick 16.
        m.kick(375, 1002, c.height, 375, 1300, 100);
        const MATCH_BALL &ball = m.ball();
        EXPECT_EQ(ball.scoring_side, c.goal ? &m.home() : nullptr) << c.height;
        EXPECT_EQ(ball.bar_side, c.bar ? &m.home() : nullptr) << c.height;
        EXPECT_EQ(ball.post_side, nullptr) << c.height;
        EXPECT_EQ(ball.out != 0, c.out) << c.height;
        EXPECT_EQ(ball.crossing_height, c.height) << c.height;
        EXPECT_EQ(ball.crossing_x, 375) << c.height;
        EXPECT_EQ(ball.crossing_y, 1099) << c.height;
        EXPECT_EQ(ball.margin, std::min(40, 2 * (81 - 3 * c.height))) << c.height;
        if (c.bar) {
            // Back off the bar the way it came, from the line.
            EXPECT_EQ(ball.frame_hit_tick, 1016);
            EXPECT_EQ(ball.rebound_direction, 180);
            EXPECT_EQ(m.at(1016).y, 1099);
            EXPECT_LT(m.at(1020).y, 1099);
            EXPECT_EQ(ball.out_of_play_tick, -1);
        }
        if (!c.goal && c.out) {
            EXPECT_EQ(ball.out_of_play_tick, 1016) << c.height;
            // Plotting stopped 150 beyond the line.
            EXPECT_GE(m.at(ball.plot_end_tick - 1).y, 1099 + 150);
            EXPECT_LT(m.at(ball.plot_end_tick - 2).y, 1099 + 150);
        }
    }
}

TEST_F(MatchBall, AShotJustOverTheLineUnderTheBarIsHeldThereATick)
{
    BALL_MATCH m;
    m.kick(375, 1002, 26, 375, 1300, 100);
    // 2 over the line at tick 16, within the tolerance of 5: held on it.
    EXPECT_EQ(m.at(1016).y, 1099);
    EXPECT_GT(m.at(1017).y, 1099);
    EXPECT_EQ(m.ball().scoring_side, &m.home());
    EXPECT_EQ(m.ball().out_of_play_tick, 1017);
    // In the net it slows down and stops at its back, inside the posts.
    const int32_t end = m.ball().plot_end_tick;
    EXPECT_EQ(m.at(end - 1).y, 1099 + 15);
    for (int32_t t = 1017; t <= end; ++t)
        EXPECT_LE(m.at(t).y, 1099 + 15) << t;
    EXPECT_EQ(m.at(end).height, 0);
    EXPECT_TRUE(m.ball().stopped);

    // At the near goal line the away side scores.
    BALL_MATCH near;
    near.kick(375, 97, 10, 375, -200, 100);
    EXPECT_EQ(near.ball().scoring_side, &near.away());
}

TEST_F(MatchBall, AKickFromInsideTheNetIsAGoalAtOnce)
{
    BALL_MATCH m;
    m.kick(380, 1105, 0, 375, 900, 100);
    EXPECT_EQ(m.ball().scoring_side, &m.home());
    EXPECT_EQ(m.ball().margin, 10);
    EXPECT_EQ(m.ball().out_of_play_tick, 1000);

    // Just outside the post, or under the bar no more: nothing at once.
    BALL_MATCH wide;
    wide.kick(415, 1105, 0, 415, 1200, 100);
    EXPECT_EQ(wide.ball().scoring_side, nullptr);
    BALL_MATCH high;
    high.kick(375, 1105, 27, 375, 1200, 100);
    EXPECT_EQ(high.ball().scoring_side, nullptr);
    // Without checks nothing is a goal.
    BALL_MATCH unchecked;
    unchecked.ball().place(375, 1105, 0);
    BALL_KICK kick;
    kick.target_x = 375;
    kick.target_y = 900;
    kick.speed = 100;
    kick.no_checks = 1;
    unchecked.ball().plot_kick(kick);
    EXPECT_EQ(unchecked.ball().scoring_side, nullptr);
    EXPECT_EQ(unchecked.ball().margin, MATCH_BALL::no_margin);
}

TEST_F(MatchBall, APostRebound)
{
    // Off the far right post: a rebound drawn clear of the net, of the kick's own way
    // and of 90 and 270; drawn between 271 and 340 it still goes in.
    for (const uint16_t version : {uint16_t(104), uint16_t(105)}) {
        int32_t goals = 0;
        int32_t close_to_line = 0;
        for (uint32_t seed = 1; seed <= 400; ++seed) {
            BALL_MATCH m;
            m.match.data_version = version;
            m.match.random.set_seed(RANDOM_SEED(seed, seed * 7));
            m.kick(415, 1002, 10, 415, 1300, 100);
            const MATCH_BALL &ball = m.ball();
            ASSERT_EQ(ball.post_side, &m.home()) << seed;
            ASSERT_EQ(ball.bar_side, nullptr) << seed;
            const int32_t r = ball.rebound_direction;
            EXPECT_FALSE(r < 20 || r > 340 || r <= 25 || r >= 335 || r == 90 || r == 270) << seed;
            if (r >= 271 && r <= 340) {
                ++goals;
                EXPECT_EQ(ball.scoring_side, &m.home()) << seed;
                if (r < 275)
                    ++close_to_line;
            } else {
                EXPECT_EQ(ball.scoring_side, nullptr) << seed << " " << r;
            }
        }
        EXPECT_GT(goals, 0) << version;
        // Since version 105 a rebound into the goal keeps 5 clear of the line.
        if (version == 105) {
            EXPECT_EQ(close_to_line, 0);
        } else {
            EXPECT_GT(close_to_line, 0);
        }
    }
}

TEST_F(MatchBall, ABallRunningIntoTheSideNettingStaysAlongIt)
{
    BALL_MATCH m;
    // From wide of the right post, behind the goal line, across towards the goal.
    m.kick(500, 1095, 5, 300, 1112, 100);
    EXPECT_EQ(m.ball().side_netting_x, 375 + 41);
    EXPECT_EQ(m.ball().scoring_side, nullptr);
    EXPECT_EQ(m.at(m.ball().plot_end_tick).x, 375 + 41);
}

TEST_F(MatchBall, TheWindCarriesABallInTheAirUnlessItsHeightIsFixed)
{
    const auto lob = [](BALL_MATCH &m, int32_t fixed_height) {
        m.ball().place(375, 200, 0);
        BALL_KICK kick;
        kick.target_x = 375;
        kick.target_y = 700;
        kick.speed = 100;
        kick.lift = 5;
        kick.one_segment = 1;
        kick.fixed_height = fixed_height;
        return m.ball().plot_kick(kick);
    };
    BALL_MATCH calm;
    const int32_t calm_end = lob(calm, -1);
    for (int32_t t = 1000; t <= calm_end; ++t)
        EXPECT_EQ(calm.at(t).x, 375) << t;

    BALL_MATCH windy;
    windy.match.weather[0] = 4;
    windy.match.wind_direction = 90;
    const int32_t windy_end = lob(windy, -1);
    EXPECT_GT(windy.at(windy_end).x, 375);
    EXPECT_EQ(windy.at(1000).x, 375);

    BALL_MATCH fixed;
    fixed.match.weather[0] = 4;
    fixed.match.wind_direction = 90;
    const int32_t fixed_end = lob(fixed, 10);
    for (int32_t t = 1000; t <= fixed_end; ++t)
        EXPECT_EQ(fixed.at(t).x, 375) << t;
    for (int32_t t = 1000; t < fixed_end; ++t)
        EXPECT_EQ(fixed.at(t).height, 10) << t;
}

TEST_F(MatchBall, AFirstFlightTooLongForTheTableLeavesTheBallLying)
{
    BALL_MATCH m;
    // At the least speed, 1,300 away takes 1,040 ticks.
    const int32_t end = m.kick(375, 100, 12, 375, 1400, 0);
    EXPECT_EQ(count_captured_reports("MATCH_BALL::plot_bounce() - Not enough room to plot bounce"), 1);
    EXPECT_EQ(end, 1000);
    EXPECT_EQ(m.at(1000).x, 375);
    EXPECT_EQ(m.at(1000).y, 100);
    EXPECT_EQ(m.at(1000).pace, 0);
    int32_t x = 0, y = 0, height = 0, pace = 0;
    m.match.now = 1200;
    m.ball().get_position_at(x, y, height, pace, 1200);
    EXPECT_EQ(y, 100);
    EXPECT_EQ(m.ball().get_flight_end_tick(), 1000);
}

TEST_F(MatchBall, ASecondKickInATickReplacesTheFirst)
{
    BALL_MATCH twice;
    BALL_MATCH once;
    twice.kick(375, 200, 0, 600, 900, 160, 6, 10);
    BALL_KICK second;
    second.target_x = 300;
    second.target_y = 260;
    second.speed = 40;
    twice.ball().plot_kick(second);
    once.ball().place(375, 200, 0);
    once.ball().plot_kick(second);
    EXPECT_TRUE(same_entries(twice.ball(), once.ball()));
    EXPECT_EQ(twice.ball().plot_end_tick, once.ball().plot_end_tick);
    EXPECT_EQ(twice.ball().bounce_count, once.ball().bounce_count);
}

TEST_F(MatchBall, TakingAShorterPlotLeavesNothingOfTheLongerOne)
{
    // The long kick's plot runs on well past the short one's: once the short plot is
    // taken, or a short kick replaces it, none of the long one's entries may show.
    BALL_MATCH longer;
    BALL_MATCH shorter;
    longer.kick(375, 100, 0, 375, 1000, 200, 8);
    shorter.kick(375, 100, 0, 375, 160, 30);
    ASSERT_GT(longer.ball().plot_end_tick, shorter.ball().plot_end_tick + 20);
    MATCH_BALL taken = longer.ball();
    taken = shorter.ball();
    EXPECT_TRUE(same_entries(taken, shorter.ball()));
    EXPECT_EQ(taken.entries[shorter.ball().plot_end_tick - shorter.ball().plot_start_tick + 5].y, 0);
    MATCH_BALL copied(longer.ball());
    EXPECT_TRUE(same_entries(copied, longer.ball()));
    longer.kick(375, 100, 0, 375, 160, 30);
    EXPECT_TRUE(same_entries(longer.ball(), shorter.ball()));
}

TEST_F(MatchBall, TheSameKickReplaysEntryForEntry)
{
    BALL_MATCH first;
    BALL_MATCH second;
    for (BALL_MATCH *m : {&first, &second}) {
        m->match.weather[0] = 3;
        m->match.wind_direction = 200;
        m->kick(200, 300, 0, 560, 1050, 180, 8, -30);
    }
    EXPECT_TRUE(same_entries(first.ball(), second.ball()));
    EXPECT_EQ(first.ball().plot_end_tick, second.ball().plot_end_tick);
}

TEST_F(MatchBall, ThePlayingConditionsSetTheBounce)
{
    const struct
    {
        uint16_t conditions;
        int32_t distance, pace, lift;
    } cases[] = {
        {0, 334, 500, 334},
        {playing_conditions::showers, 167, 250, 167},
        {playing_conditions::wet, 222, 333, 222},
        {playing_conditions::downpour, 111, 166, 111},
        {playing_conditions::near_freezing, 501, 500, 400},
        {playing_conditions::mild | playing_conditions::warm, 601, 687, 458},
    };
    for (const auto &c : cases) {
        BALL_MATCH m;
        m.match.stadium->conditions = c.conditions;
        m.ball().setup(&m.match);
        EXPECT_EQ(m.ball().distance_kept, c.distance) << c.conditions;
        EXPECT_EQ(m.ball().pace_kept, c.pace) << c.conditions;
        EXPECT_EQ(m.ball().lift_kept, c.lift) << c.conditions;
    }
}

TEST_F(MatchBall, APlayerSteppingToASetPieceHasTheBallOnTheSpot)
{
    BALL_MATCH m;
    MATCH_PLAYER player;
    player.setup(&m.match);
    player.place(300, 400, 0);
    m.match.ball_player = &player;
    m.match.restart_x = 100;
    m.match.restart_y = 200;
    m.ball().place(375, 550, 30);
    int32_t x = 0, y = 0, height = 0, pace = 0;
    for (const int32_t action :
         {player_actions::step_back_to_take_set_piece, player_actions::step_up_to_take_set_piece}) {
        player.current.action = action;
        m.ball().get_position_at(x, y, height, pace, 1005);
        EXPECT_EQ(x, 100);
        EXPECT_EQ(y, 200);
        EXPECT_EQ(height, 0);
        x = y = height = -1;
        m.ball().get_position_now(x, y, height, pace);
        EXPECT_EQ(x, 100);
        EXPECT_EQ(y, 200);
        EXPECT_EQ(height, 0);
    }

    // Otherwise at his feet: 15 ahead exactly when put there, nearer with little control
    // when asked; held, at his own position.
    player.current.action = 0;
    player.possession_score = 250;
    m.ball().get_position_at(x, y, height, pace, 1005);
    EXPECT_EQ(x, 300);
    EXPECT_EQ(y, 415);
    EXPECT_EQ(height, 0);
    player.holding_low = 1;
    m.ball().get_position_now(x, y, height, pace);
    EXPECT_EQ(y, 400);
    EXPECT_EQ(height, 10);
    player.state_bits = 0x100;
    m.ball().get_position_now(x, y, height, pace);
    EXPECT_EQ(height, 20);
    player.holding_low = 0;
    player.state_bits = 0;
    m.ball().set_coords_to_ball_player(0, nullptr);
    m.match.ball_player = nullptr;
    m.ball().get_position_at(x, y, height, pace, 1005);
    EXPECT_EQ(x, 300);
    EXPECT_EQ(y, 415);

    // Nobody in possession: a warning, and the ball stays.
    m.ball().set_coords_to_ball_player(5, nullptr);
    EXPECT_EQ(count_captured_reports("MATCH_BALL::set_coords_to_ball_player() - No ball player"), 1);
    EXPECT_EQ(m.ball().entries[0].y, 415);
    m.ball().set_coords_to_ball_player(5, &player);
    EXPECT_EQ(m.ball().entries[0].y, 400);
    EXPECT_EQ(m.ball().entries[0].height, 5);
    EXPECT_EQ(m.ball().place_ahead_of(player), 1000);
    EXPECT_EQ(m.ball().entries[0].y, 415);
}

TEST_F(MatchBall, ClippingToThePitchOnlyWhileTheBallIsInPlay)
{
    BALL_MATCH m;
    int32_t x = -5, y = 2000;
    EXPECT_EQ(m.ball().clip_to_pitch(x, y), 0);
    EXPECT_EQ(x, -5);
    EXPECT_EQ(y, 2000);

    m.match.state_flags = match_states::ball_in_play;
    const struct
    {
        int32_t x, y;
        bool goal;
        int32_t crossed, clipped_x, clipped_y;
    } cases[] = {
        {300, 500, false, 0, 300, 500},  {300, -4, false, 1, 300, 0},   {300, 1200, false, 2, 300, 1099},
        {-3, 500, false, 3, 0, 500},     {800, 500, true, 3, 749, 500}, {300, -4, true, 4, 300, 0},
        {300, 1200, true, 5, 300, 1099}, {-3, 1200, true, 2, 0, 1099},  {800, -1, false, 1, 749, 0},
    };
    for (const auto &c : cases) {
        m.ball().scoring_side = c.goal ? &m.home() : nullptr;
        x = c.x;
        y = c.y;
        EXPECT_EQ(m.ball().clip_to_pitch(x, y), c.crossed) << c.x << " " << c.y;
        EXPECT_EQ(x, c.clipped_x) << c.x << " " << c.y;
        EXPECT_EQ(y, c.clipped_y) << c.x << " " << c.y;
    }
}

TEST_F(MatchBall, TheAreasAreSeenFromASide)
{
    BALL_MATCH m;
    MATCH_TEAM &up = m.home();
    MATCH_TEAM &down = m.away();
    const struct
    {
        int32_t x, y;
        bool own_up, attacking_up;
    } spots[] = {
        {375 + 219, 100, true, false},  {375 + 220, 100, false, false}, {375 - 219, 100, true, false},
        {375 - 220, 100, false, false}, {375, 179, true, false},        {375, 180, false, false},
        {375, 920, false, true},        {375, 919, false, false},       {375, -30, true, false},
    };
    for (const auto &s : spots) {
        EXPECT_EQ(m.ball().is_point_in_own_penalty_area(up, s.x, s.y), s.own_up) << s.x << " " << s.y;
        EXPECT_EQ(m.ball().is_point_in_attacking_penalty_area(up, s.x, s.y), s.attacking_up)
            << s.x << " " << s.y;
        EXPECT_EQ(m.ball().is_point_in_attacking_penalty_area(down, s.x, s.y), s.own_up) << s.x << " " << s.y;
        EXPECT_EQ(m.ball().is_point_in_own_penalty_area(down, s.x, s.y), s.attacking_up) << s.x << " " << s.y;
    }
    EXPECT_TRUE(m.ball().is_point_in_attacking_third(up, 800));
    EXPECT_FALSE(m.ball().is_point_in_attacking_third(up, 799));
    EXPECT_TRUE(m.ball().is_point_in_attacking_third(down, 299));
    EXPECT_FALSE(m.ball().is_point_in_attacking_third(down, 300));
    EXPECT_TRUE(m.ball().is_in_own_half(up, 549));
    EXPECT_FALSE(m.ball().is_in_own_half(up, 550));
    EXPECT_TRUE(m.ball().is_in_own_half(down, 551));
    // Wings: below 2 x 749 / 7 = 214 or above 5 x 749 / 7 = 535.
    EXPECT_TRUE(m.ball().is_on_wing(213));
    EXPECT_FALSE(m.ball().is_on_wing(214));
    EXPECT_FALSE(m.ball().is_on_wing(535));
    EXPECT_TRUE(m.ball().is_on_wing(536));

    // The ball's own tests read its plot now: a kick towards the far goal enters the home
    // side's attacking third and penalty area on its way.
    m.kick(375, 500, 0, 375, 1000, 120);
    EXPECT_FALSE(m.ball().is_in_attacking_third(up));
    EXPECT_TRUE(m.ball().is_in_own_half(up, m.ball().get_y_at(m.match.now)));
    m.match.now = m.ball().first_landing_tick;
    EXPECT_TRUE(m.ball().is_in_attacking_third(up));
    EXPECT_TRUE(m.ball().is_in_attacking_penalty_area(up));
    EXPECT_TRUE(m.ball().is_in_own_penalty_area(down));
    EXPECT_TRUE(m.ball().is_in_defensive_third(down));
    EXPECT_FALSE(m.ball().is_in_defensive_third(up));
}

TEST_F(MatchBall, KicksOfEveryKindStayWithinTheTable)
{
    // Kicks from anywhere to anywhere, on every ground and wind, one after another.
    RANDOM draw(RANDOM_SEED(5, 6));
    for (int32_t k = 0; k < 1500; ++k) {
        BALL_MATCH m;
        m.match.stadium->conditions = static_cast<uint16_t>(draw.get_number(128));
        m.match.attacking_high_team = m.match.teams[draw.get_number(2)];
        m.match.now = draw.get_number(5000);
        m.match.weather[0] = static_cast<uint8_t>(draw.get_number(5));
        m.match.wind_direction = static_cast<int16_t>(draw.get_number(360));
        m.match.data_version = static_cast<uint16_t>(104 + draw.get_number(2));
        m.ball().setup(&m.match);
        m.ball().place(draw.get_number(1200) - 200, draw.get_number(1600) - 250, draw.get_number(60));
        for (int32_t j = 0; j < 3; ++j) {
            BALL_KICK kick;
            kick.target_x = draw.get_number(1400) - 300;
            kick.target_y = draw.get_number(1800) - 350;
            kick.target_height = draw.get_number(80);
            kick.speed = draw.get_number(400) - 20;
            kick.lift = draw.get_number(30) - 10;
            kick.curl = draw.get_number(200) - 100;
            kick.one_segment = draw.get_number(4) == 0;
            kick.hold_until = draw.get_number(3) == 0 ? m.match.now + draw.get_number(50) : -1;
            kick.no_checks = draw.get_number(6) == 0;
            kick.fixed_height = draw.get_number(5) == 0 ? draw.get_number(40) : -1;
            const int32_t end = m.ball().plot_kick(kick);
            ASSERT_GE(end, m.match.now) << k;
            ASSERT_LT(end - m.match.now, MATCH_BALL::entry_count) << k;
            m.match.now += draw.get_number(100);
        }
    }
}

} // namespace
