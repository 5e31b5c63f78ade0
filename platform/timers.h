// The millisecond clock and the timer record through which every delay, repeat and
// animation of the user interface is timed: the main loop never waits, it polls.
#pragma once

#include <cstdint>

// Milliseconds from a fixed point, wrapping at 32 bits. Timer arithmetic is unsigned
// 32-bit throughout; the wrap after about 49.7 days is not treated specially.
uint32_t get_time_ms();

class TICK_TIMER
{
public:
    // Mode bits: neither bit makes a periodic timer.
    static constexpr int32_t one_shot = 1;
    static constexpr int32_t catch_up = 2;

    // Always due: period 0, deadline now.
    void start(int32_t new_mode);
    void start_with_period(int32_t new_mode, int32_t new_period);
    // A period of 0 becomes 1. Answers the new deadline.
    uint32_t set_period(int32_t new_period);
    // The number of periods due now (see the body for each mode).
    int16_t poll();
    // Milliseconds since the timer was last armed.
    uint32_t elapsed() const;
    // The part of the period gone: 1.0 at the deadline, above 1 after it.
    double fraction_elapsed() const;
    // Arms the next period from now; answers the new deadline.
    uint32_t restart();

    int32_t mode = 0;
    uint32_t deadline = 0;
    int32_t period = 0; // 0: always due
};
