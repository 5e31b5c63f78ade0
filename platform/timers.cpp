#include "platform/timers.h"

#include "platform/host/host.h"

uint32_t get_time_ms()
{
    return host::get_tick_count();
}

void TICK_TIMER::start(int32_t new_mode)
{
    mode = new_mode;
    period = 0;
    deadline = get_time_ms();
}

void TICK_TIMER::start_with_period(int32_t new_mode, int32_t new_period)
{
    mode = new_mode;
    period = new_period;
    deadline = get_time_ms() + static_cast<uint32_t>(period);
}

uint32_t TICK_TIMER::set_period(int32_t new_period)
{
    period = new_period == 0 ? 1 : new_period;
    deadline = get_time_ms() + static_cast<uint32_t>(period);
    return deadline;
}

int16_t TICK_TIMER::poll()
{
    const uint32_t now = get_time_ms();
    if (period == 0)
        return 1;
    if (now <= deadline)
        return 0;
    // A one-shot timer stays due: its deadline is never moved on.
    if (mode & one_shot)
        return 1;
    const uint32_t step = static_cast<uint32_t>(period);
    if (mode & catch_up) {
        const uint32_t due = (now - deadline) / step + 1;
        deadline = now + step;
        // A count too large for the answer is the largest one, never a negative count.
        return due > INT16_MAX ? INT16_MAX : static_cast<int16_t>(due);
    }
    // A periodic timer polled late answers 1 at each poll until its deadline has
    // caught up with the clock, so no period is lost.
    deadline += step;
    return 1;
}

uint32_t TICK_TIMER::elapsed() const
{
    return get_time_ms() + static_cast<uint32_t>(period) - deadline;
}

double TICK_TIMER::fraction_elapsed() const
{
    // A timer without a period is always due: all of it has gone.
    if (period == 0)
        return 1.0;
    return static_cast<double>(elapsed()) / static_cast<double>(static_cast<uint32_t>(period));
}

uint32_t TICK_TIMER::restart()
{
    deadline = get_time_ms() + static_cast<uint32_t>(period);
    return deadline;
}
