/*
 * Gives millisecond ticks and calendar seconds from the system clocks, each replaced by a stored
 * value while its own manual flag is on.
 */
#include "platform/host/host.h"

#include <time.h>

namespace host {
namespace {

bool manual = false;
uint32_t manual_now = 0;
bool manual_seconds = false;
uint32_t manual_seconds_now = 0;

} // namespace

uint32_t get_tick_count()
{
    if (manual)
        return manual_now;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const uint64_t ms = static_cast<uint64_t>(now.tv_sec) * 1000u + static_cast<uint64_t>(now.tv_nsec) / 1000000u;
    // The cut to 32 bits wraps to 0 after about 49.7 days, so elapsed time must be an unsigned
    // difference.
    return static_cast<uint32_t>(ms);
}

void set_manual_ticks(uint32_t now)
{
    manual = true;
    manual_now = now;
}

void advance_manual_ticks(uint32_t milliseconds)
{
    // Moves only the stored value: before set_manual_ticks, get_tick_count still follows the
    // system.
    manual_now += milliseconds;
}

void clear_manual_ticks()
{
    manual = false;
}

uint32_t get_time_seconds()
{
    if (manual_seconds)
        return manual_seconds_now;
    return static_cast<uint32_t>(time(nullptr));
}

void set_manual_time_seconds(uint32_t now)
{
    manual_seconds = true;
    manual_seconds_now = now;
}

void clear_manual_time_seconds()
{
    manual_seconds = false;
}

} // namespace host
