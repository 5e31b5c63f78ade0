/*
 * Keeps two file-local values behind getters and setters; both start out just as
 * reset_shared_screen_state sets them, tracking off and the progress kind 255.
 */
#include "game/shared_screen_state.h"

namespace {

constexpr uint8_t no_progress = 255;

bool client_tracking = false;
uint8_t progress_kind = no_progress;

} // namespace

void reset_shared_screen_state()
{
    client_tracking = false;
    progress_kind = no_progress;
}

bool is_client_tracking_on()
{
    return client_tracking;
}

void set_client_tracking(bool on)
{
    client_tracking = on;
}

uint8_t get_progress_kind()
{
    return progress_kind;
}

void set_progress_kind(uint8_t kind)
{
    progress_kind = kind;
}
