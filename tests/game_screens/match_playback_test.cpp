// The match controller's local playback: the pace of each step on the settable tick
// source, the clock it reads from the match, and bringing its copy up to a step's start.
#include "game_screens/match_controller.h"

#include "match/match_event_handler.h"
#include "match/match_server_world.h"
#include "platform/host/host.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(MatchPlayback, StepsArePacedByTheReplaySpeedWhenPlayedAndTheSessionSpeedWhenSkipped)
{
    // Milliseconds per tick played, by replay speed; 3 and any other value are the default.
    const struct
    {
        uint8_t replay;
        int32_t ms;
    } played[] = {{1, 500}, {2, 250}, {3, 125}, {4, 75}, {5, 37}, {0, 125}, {9, 125}};
    for (const auto &c : played) {
        EXPECT_EQ(MATCH_CONTROLLER::play_step_period(1, c.replay), c.ms) << int(c.replay);
        EXPECT_EQ(MATCH_CONTROLLER::play_step_period(0, c.replay), c.ms) << "a step runs at least one tick";
    }
    EXPECT_EQ(MATCH_CONTROLLER::play_step_period(2, 3), 250);

    // Forty skipped ticks take 75 ms at speed 1.0; a speed that is 0, negative or not finite
    // paces as 1.0 instead of dividing by it.
    EXPECT_EQ(MATCH_CONTROLLER::skip_step_period(40, 1.0), 75);
    EXPECT_EQ(MATCH_CONTROLLER::skip_step_period(40, 2.0), 37);
    for (double odd : {0.0, -2.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        EXPECT_EQ(MATCH_CONTROLLER::pacing_speed(odd), 1.0) << odd;
        EXPECT_EQ(MATCH_CONTROLLER::skip_step_period(40, odd), 75) << odd;
    }
    EXPECT_EQ(MATCH_CONTROLLER::skip_step_period(40, 1e-300), INT32_MAX) << "held to the longest period";
}

TEST(MatchPlayback, TheClockNamesThePeriodFromTheStateAndCountsMinutesAndSeconds)
{
    using namespace match_states;
    const struct
    {
        uint32_t flags;
        uint8_t period;
    } cases[] = {
        {normal_time | first_half, 1}, {normal_time, 2}, {extra_time | first_half, 3}, {extra_time, 4},
        {timed_play, 0},               {0, 5},           {first_half, 5},
    };
    MATCH_CONTROLLER controller;
    controller.set_match_object(new MATCH, true);
    MATCH &match = *controller.get_match_object();
    for (const auto &c : cases) {
        match.state_flags = c.flags;
        uint8_t period = 99;
        int32_t minutes = -1, seconds = -1;
        controller.get_clock(period, minutes, seconds);
        EXPECT_EQ(period, c.period) << c.flags;
    }
    const struct
    {
        int32_t count;
        int32_t minutes;
        int32_t seconds;
    } clocks[] = {{28800, 90, 0}, {319, 0, 59}, {330, 1, 1}, {0, 0, 0}, {-5, 0, 0}};
    for (const auto &c : clocks) {
        match.clock = c.count;
        uint8_t period = 0;
        int32_t minutes = -1, seconds = -1;
        controller.get_clock(period, minutes, seconds);
        EXPECT_EQ(minutes, c.minutes) << c.count;
        EXPECT_EQ(seconds, c.seconds) << c.count;
    }
}

namespace {

class MatchPlaybackOfAMatch : public testing::Test
{
protected:
    void SetUp() override
    {
        host::set_manual_ticks(50000);
        ASSERT_TRUE(server.world.templates_written);
        FIXTURE played = MATCH_WORLD::make_fixture(server.world.league, server.sides[0], server.sides[1],
                                                   server.grounds[0]);
        controller.set_match_object(new MATCH, true);
        controller.get_match_object()->setup_from_fixture(played, RANDOM_SEED(31, 77), false, true);
        ASSERT_TRUE(controller.get_match_object()->is_usable());
        controller.get_match_object()->prepare_kick_off(0, true);
    }
    void TearDown() override { host::clear_manual_ticks(); }

    SEEDED_MATCH_SERVER server;
    MATCH_CONTROLLER controller;
};

} // namespace

TEST_F(MatchPlaybackOfAMatch, APlayedStepRunsOneTickPer125MsAndASkipFortyIn75Ms)
{
    MATCH &match = *controller.get_match_object();
    controller.advance_to(300, 2000);
    EXPECT_EQ(match.now, 300);
    EXPECT_EQ(controller.get_start_tick(), 300);
    EXPECT_EQ(controller.get_target_tick(), 2000);
    EXPECT_TRUE(controller.is_first_step_pending());
    EXPECT_FALSE(controller.target_reached());

    controller.set_step_mode(MATCH_CONTROLLER::step_play);
    EXPECT_EQ(controller.step_match(), 1);
    EXPECT_EQ(match.now, 301);
    TICK_TIMER timer = controller.get_step_timer();
    EXPECT_EQ(timer.period, 125);
    host::advance_manual_ticks(125);
    EXPECT_EQ(timer.poll(), 0);
    host::advance_manual_ticks(1);
    EXPECT_EQ(timer.poll(), 1);

    // The session speed does not pace played steps.
    controller.set_speed(4.0);
    controller.step_match();
    EXPECT_EQ(controller.get_step_timer().period, 125);

    controller.set_step_mode(MATCH_CONTROLLER::step_skip);
    controller.set_speed(1.0);
    EXPECT_EQ(controller.step_match(), 40);
    EXPECT_EQ(match.now, 342);
    EXPECT_EQ(controller.get_step_timer().period, 75);
    // A skip stops at the step's target.
    controller.advance_to(1990, 2000);
    EXPECT_EQ(controller.step_match(), 10);
    EXPECT_TRUE(controller.target_reached());
}

TEST_F(MatchPlaybackOfAMatch, AStartPastTheMatchsEndStopsWhereTheMatchRunsNoFurther)
{
    MATCH &match = *controller.get_match_object();
    controller.advance_to(INT32_MAX, INT32_MAX);
    EXPECT_NE(match.state_flags & (match_states::finished | match_states::abandoned), 0u);
    EXPECT_LE(match.now, MATCH::tick_limit);
    const int32_t ended = match.now;
    controller.advance_to(INT32_MAX, INT32_MAX);
    EXPECT_EQ(match.now, ended);
    EXPECT_EQ(controller.step_match(), 0);
}

TEST_F(MatchPlaybackOfAMatch, ACommentaryReaderFarBehindTheEventsMovesToJustBeforeTheLastTwo)
{
    MATCH &match = *controller.get_match_object();
    MATCH_EVENT_HANDLER &handler = *match.get_event_handler();
    // Only the events raised here are in the list: the match's own are kept out.
    match.events_on = 0;
    const auto raise = [&](int32_t n) {
        for (int32_t i = 0; i < n; ++i)
            handler.raise_event(8001, static_cast<uint8_t>(i % 11), i % 2, 255, 1, i, 0);
    };
    raise(12);
    ASSERT_GE(handler.get_count(), 10);
    // Not started: it jumps at once.
    controller.advance_to(10, 50);
    EXPECT_EQ(handler.read_cursor, handler.get_count() - 3);
    // Near the end it stays where it is.
    const int32_t near = handler.read_cursor;
    raise(3);
    controller.advance_to(200, 240);
    EXPECT_EQ(handler.read_cursor, near);
    // Far behind, at an event more than 80 ticks old: it jumps again.
    raise(10);
    controller.advance_to(300, 340);
    EXPECT_EQ(handler.read_cursor, handler.get_count() - 3);
}
