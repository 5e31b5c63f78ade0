// Timers against a clock the test sets itself.
#include "platform/host/host.h"
#include "platform/timers.h"

#include <gtest/gtest.h>

namespace {

// Each test starts with the clock at 1000 and moves it by hand, so deadlines, which are the clock
// plus the period, can be checked as exact numbers. The manual clock is removed after each test.
class Timers : public testing::Test
{
protected:
    void SetUp() override { host::set_manual_ticks(1000); }
    void TearDown() override { host::clear_manual_ticks(); }
};

} // namespace

TEST_F(Timers, PeriodicTimerPolledLateCatchesUpOnePeriodAPoll)
{
    TICK_TIMER timer;
    timer.start_with_period(0, 100);
    EXPECT_EQ(timer.poll(), 0);
    host::advance_manual_ticks(100);
    EXPECT_EQ(timer.poll(), 0) << "due only once the deadline has passed";
    // The clock is now 1350 and the deadline 1100. Each due poll moves the deadline by one period,
    // to 1200, 1300 and 1400, so the fourth poll is early.
    host::advance_manual_ticks(250);
    EXPECT_EQ(timer.poll(), 1);
    EXPECT_EQ(timer.poll(), 1);
    EXPECT_EQ(timer.poll(), 1);
    EXPECT_EQ(timer.poll(), 0);
}

TEST_F(Timers, CatchUpTimerCountsThePeriodsGone)
{
    TICK_TIMER timer;
    timer.start_with_period(TICK_TIMER::catch_up, 100);
    host::advance_manual_ticks(350);
    EXPECT_EQ(timer.poll(), 3);
    EXPECT_EQ(timer.poll(), 0);
    // The new deadline counts from the clock, 1350 + 100; three periods added to the old 1100
    // would give 1400.
    EXPECT_EQ(timer.deadline, 1450u);

    // Far too many periods for the answer: the largest count, never a negative one.
    timer.start_with_period(TICK_TIMER::catch_up, 1);
    // Cut to 16 bits, 100000 would read as -31072.
    host::advance_manual_ticks(100000);
    EXPECT_EQ(timer.poll(), INT16_MAX);
}

TEST_F(Timers, OneShotTimerStaysDue)
{
    TICK_TIMER timer;
    timer.start_with_period(TICK_TIMER::one_shot, 100);
    host::advance_manual_ticks(50);
    EXPECT_EQ(timer.poll(), 0);
    host::advance_manual_ticks(51);
    EXPECT_EQ(timer.poll(), 1);
    host::advance_manual_ticks(1000);
    EXPECT_EQ(timer.poll(), 1);
    EXPECT_EQ(timer.poll(), 1);
    EXPECT_EQ(timer.deadline, 1100u);
}

TEST_F(Timers, ZeroPeriodIsAlwaysDueAndSetPeriodMakesItOne)
{
    TICK_TIMER timer;
    timer.start(0);
    EXPECT_EQ(timer.deadline, 1000u);
    // A zero period is due even at its deadline, where a timer with a period would still wait.
    EXPECT_EQ(timer.poll(), 1);
    EXPECT_EQ(timer.poll(), 1);
    EXPECT_DOUBLE_EQ(timer.fraction_elapsed(), 1.0);

    EXPECT_EQ(timer.set_period(0), 1001u);
    EXPECT_EQ(timer.period, 1);
    EXPECT_EQ(timer.poll(), 0);
    // The clock, 1002, is past 1001. That poll moves the deadline to 1002, which has not passed
    // yet.
    host::advance_manual_ticks(2);
    EXPECT_EQ(timer.poll(), 1);
    EXPECT_EQ(timer.poll(), 0);
}

TEST_F(Timers, ElapsedTimeAndFraction)
{
    TICK_TIMER timer;
    timer.start_with_period(0, 200);
    host::advance_manual_ticks(100);
    EXPECT_EQ(timer.elapsed(), 100u);
    EXPECT_DOUBLE_EQ(timer.fraction_elapsed(), 0.5);
    host::advance_manual_ticks(100);
    EXPECT_DOUBLE_EQ(timer.fraction_elapsed(), 1.0);
    host::advance_manual_ticks(100);
    EXPECT_DOUBLE_EQ(timer.fraction_elapsed(), 1.5);
    EXPECT_EQ(timer.restart(), 1500u);
    EXPECT_EQ(timer.elapsed(), 0u);
}

TEST_F(Timers, ClockWrapIsPlainUnsignedArithmetic)
{
    host::set_manual_ticks(0xFFFFFFF0u);
    EXPECT_EQ(get_time_ms(), 0xFFFFFFF0u);
    TICK_TIMER timer;
    timer.start_with_period(0, 0x20);
    EXPECT_EQ(timer.deadline, 0x10u);
    // The clock wraps to 0, and 0 - 0xFFFFFFF0 is 0x10 in 32 bits.
    host::advance_manual_ticks(0x10);
    EXPECT_EQ(timer.elapsed(), 0x10u);
}
