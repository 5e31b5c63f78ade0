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
// Set while the application's step runs: a pass made from inside it is a nested one.
bool application_stepping = false;

struct STEPPING_MARK
{
    bool outer = application_stepping;
    STEPPING_MARK() { application_stepping = true; }
    ~STEPPING_MARK() { application_stepping = outer; }
};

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
    // A pass nested in the application's step (each send makes one) flips a window to
    // the screen only now and then; the main loop's own pass shows what was left. Every
    // present still takes its picture in, so the last one is the one shown.
    host::hold_close_flips(application_stepping);
    control->update_windows();
    host::hold_close_flips(false);
    if (!application_stepping)
        host::flush_windows();
    feed_sound_device();
    // Messages wait while a window is being made: they would reach it half made.
    if (is_window_being_created())
        return 1;
    host::pump_window_messages(events_per_pass);
    return 1;
}

bool run_application_step(CONTROL *control)
{
    if (!control)
        return false;
    const STEPPING_MARK mark;
    return control->run_step();
}

bool is_quit_pending()
{
    return quit_pending;
}

void clear_quit_pending()
{
    quit_pending = false;
}
