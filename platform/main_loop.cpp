#include "platform/main_loop.h"

#include "platform/control.h"
#include "platform/host/host_window.h"
#include "platform/qv_window.h"
#include "platform/sound_player.h"

namespace {

// The most events one pass hands to the windows; the rest wait for the next pass.
constexpr int32_t events_per_pass = 256;

bool quit_pending = false;
MAIN_LOOP_STEP_OBSERVER step_observer = nullptr;

} // namespace

void main_loop_step(CONTROL *control)
{
    if (step_observer)
        step_observer(control);
    message_pump(control);
}

void set_main_loop_step_observer(MAIN_LOOP_STEP_OBSERVER observer)
{
    step_observer = observer;
}

uint8_t message_pump(CONTROL *control)
{
    if (!control || control != get_control())
        return 0;
    if (control->has_no_windows())
        quit_pending = true;
    control->update_windows();
    feed_sound_device();
    // Messages wait while a window is being made: they would reach it half made.
    if (is_window_being_created())
        return 1;
    host::pump_window_messages(events_per_pass);
    return 1;
}

bool is_quit_pending()
{
    return quit_pending;
}

void clear_quit_pending()
{
    quit_pending = false;
}
