/*
 * Answers the layout name query and decides, for one update event, which screen properties a
 * widget reads again.
 */
#include "game_panels/frame/game_widget_frame.h"

#include "foundation/typed_value.h"
#include "screen_framework/screen.h"
#include "widgets/event.h"

namespace {

constexpr uint32_t file_key = 0x66696C65u; // 'file'

} // namespace

bool answer_layout_name(uint32_t key, const char *layout_name, TYPED_VALUE &out)
{
    if (key != file_key || !layout_name)
        return false;
    out = TYPED_VALUE::construct_string(RAW_STRING(layout_name));
    return true;
}

// Keeps a reference to the event, so this object must not outlive it.
SCREEN_UPDATE::SCREEN_UPDATE(const EVENT &update_event) : event(update_event), all(update_event.get_bool(all_key)) {}

bool SCREEN_UPDATE::wants(uint32_t key) const
{
    return all || event.has_property(key);
}

bool SCREEN_UPDATE::read(uint32_t key, TYPED_VALUE &out) const
{
    return wants(key) && SCREEN::get_current_screen_property(key, out);
}

bool SCREEN_UPDATE::read_wanted(uint32_t key, TYPED_VALUE &out, bool &present) const
{
    // Cleared first so it is defined on every return. True with present false means the key is
    // wanted but the screen has no value.
    present = false;
    if (!wants(key))
        return false;
    present = SCREEN::get_current_screen_property(key, out);
    return true;
}
