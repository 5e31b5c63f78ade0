/*
 * Gives match panels their link to the screen's match controller and, through it, the statistics
 * and period they show. The controller pointer is cached on first need and replaced when an update
 * broadcast names it or the property is set. The period is cached too: update_period must run
 * before get_period_text has a name to give.
 */
#include "game_screens/match_panel.h"

#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "game_screens/match_controller.h"
#include "match/match.h"
#include "screen_framework/screen.h"
#include "widgets/event.h"

namespace {

constexpr uint32_t all_key = 0x616C6C67u; // 'allg'

// The match's period codes this panel names.
namespace periods {
constexpr uint8_t kick_off = 0;
constexpr uint8_t half_time = 1;
constexpr uint8_t first_half = 2;
constexpr uint8_t second_half = 3;
constexpr uint8_t extra_time_first = 4;
constexpr uint8_t extra_time_last = 7;
} // namespace periods

} // namespace

bool MATCH_PANEL::handle_event(uint32_t type, EVENT &event)
{
    if (type == new_type) {
        register_for_updates();
    } else if (type == shown_type) {
        if (MATCH_CONTROLLER *shown_to = get_controller())
            shown_to->panel_shown(get_id());
    } else if (type == update_type) {
        update_from_screen(event);
    }
    return CONTAINER::handle_event(type, event);
}

bool MATCH_PANEL::set_property(uint32_t key, const TYPED_VALUE &value)
{
    // A value that is not a pointer clears the cache, so the next get_controller call looks the
    // controller up on the screen again.
    if (key == controller_key) {
        controller = value.get_type() == TYPED_VALUE::type_pointer
                         ? static_cast<MATCH_CONTROLLER *>(value.get_pointer())
                         : nullptr;
        return true;
    }
    return CONTAINER::set_property(key, value);
}

bool MATCH_PANEL::update_from_screen(EVENT &event)
{
    if (event.has_property(all_key) || event.has_property(controller_key))
        take_screen_controller();
    return true;
}

bool MATCH_PANEL::receive_reply(int32_t, MESSAGE &)
{
    return false;
}

void MATCH_PANEL::take_screen_controller()
{
    TYPED_VALUE value;
    // When the screen has no such pointer, the cached controller is kept instead of being cleared.
    if (SCREEN::get_current_screen_property(controller_key, value) && value.get_type() == TYPED_VALUE::type_pointer)
        controller = static_cast<MATCH_CONTROLLER *>(value.get_pointer());
}

MATCH_CONTROLLER *MATCH_PANEL::get_controller()
{
    if (!controller)
        take_screen_controller();
    return controller;
}

MATCH_STATS *MATCH_PANEL::get_match_stats()
{
    MATCH_CONTROLLER *from = get_controller();
    if (!from)
        return nullptr;
    if (MATCH_STATS *stats = from->get_match_stats())
        return stats;
    const MATCH *match = from->get_match_object();
    return match ? match->stats : nullptr;
}

bool MATCH_PANEL::update_period()
{
    MATCH_CONTROLLER *from = get_controller();
    if (!from)
        return false;
    const MATCH *match = from->get_match_object();
    // With a controller but no match, the period counts as full time. Without a controller the
    // cache is left alone.
    uint8_t shown = full_time;
    if (match && from->get_play_state() != MATCH_CONTROLLER::play_state_full_time) {
        shown = match->get_period_code();
        // Half time, code 1, is cached as 2, so moving from first half to half time reports no
        // change.
        if (shown == periods::kick_off || shown == periods::half_time)
            shown = periods::first_half;
    }
    if (shown == period)
        return false;
    period = shown;
    return true;
}

bool MATCH_PANEL::get_period_text(RAW_STRING &text) const
{
    // Codes 0 to 3 and 10 have names from the match, 4 to 7 share one translated text, and the
    // rest, including the initial 255, give false.
    if (period <= periods::second_half || period == full_time) {
        MATCH::get_period_name(period, text);
        return true;
    }
    if (period >= periods::extra_time_first && period <= periods::extra_time_last) {
        text.translate("Extra Time", 0);
        return true;
    }
    return false;
}
