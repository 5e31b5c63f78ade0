#include "platform/main_loop.h"

#include "platform/control.h"

namespace {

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
    // Handing the queued input to the windows arrives with the window layer; nothing
    // can be queued before windows exist.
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
