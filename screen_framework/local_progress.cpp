/*
 * Keeps a single progress state, made on first use, behind free functions: showing fills it,
 * stepping advances it, ending puts the defaults back, and a change of kind is passed on to
 * set_progress_kind.
 */
#include "screen_framework/local_progress.h"

#include "game/shared_screen_state.h"

namespace {

LOCAL_PROGRESS &progress()
{
    static LOCAL_PROGRESS state;
    return state;
}

} // namespace

void show_local_progress(uint8_t kind, const RAW_STRING &text, int32_t done, int32_t total)
{
    LOCAL_PROGRESS &state = progress();
    state.shown = true;
    state.kind = kind;
    state.text = text;
    state.done = done;
    state.total = total;
    set_progress_kind(kind);
}

void step_local_progress()
{
    LOCAL_PROGRESS &state = progress();
    // With 3 of 3 done, a further step changes nothing.
    if (state.shown && state.done < state.total)
        ++state.done;
}

void end_local_progress()
{
    progress() = LOCAL_PROGRESS();
    set_progress_kind(255);
}

const LOCAL_PROGRESS &get_local_progress()
{
    return progress();
}
