/*
 * Names the layout of two screens and registers a factory for each. The credits screen also keeps
 * a pointer to its scrolling box, which get_scrolling_box fills on demand and the built event
 * clears.
 */
#include "game_screens/credits_screen.h"

#include "foundation/typed_value.h"
#include "game/screen_registry.h"
#include "widgets/event.h"
#include "widgets/scrolling_box.h"

void CREDITS_SCREEN::get_layout_name(TYPED_VALUE &value) const
{
    value = TYPED_VALUE::construct_text("credits");
}

SCROLLING_BOX *CREDITS_SCREEN::get_scrolling_box()
{
    if (!box_looked_up) {
        // The flag is kept apart from the pointer, so a layout without the box is searched once,
        // not on each call.
        box_looked_up = true;
        box = dynamic_cast<SCROLLING_BOX *>(find_child(scrolling_box_id));
    }
    return box;
}

bool CREDITS_SCREEN::handle_event(uint32_t type, EVENT &event)
{
    // The old pointer is dropped before the base class handles the event, so a lookup made from
    // there finds the new widget.
    if (type == built_type) {
        box = nullptr;
        box_looked_up = false;
    }
    return XML_BASED_SCREEN::handle_event(type, event);
}

bool CREDITS_SCREEN::handle_action(uint32_t action, EVENT &event)
{
    if (action != show_part_action)
        return XML_BASED_SCREEN::handle_action(action, event);
    // Without a box the action still counts as handled.
    if (SCROLLING_BOX *scrolling = get_scrolling_box())
        scrolling->set_property(SCROLLING_BOX::select_key, event.get_value(SCROLLING_BOX::select_key));
    return true;
}

void COMMUNITY_INFO_SCREEN::get_layout_name(TYPED_VALUE &value) const
{
    value = TYPED_VALUE::construct_text("community info");
}

namespace {

const SCREEN_REGISTRY::ENTERED entered_credits_screen(CREDITS_SCREEN::screen_id,
                                                      [](MESSAGE *message) -> SCREEN * {
                                                          // A null message selects the default constructor.
                                                          return message ? new CREDITS_SCREEN(*message)
                                                                         : new CREDITS_SCREEN();
                                                      });

const SCREEN_REGISTRY::ENTERED
entered_community_info_screen(COMMUNITY_INFO_SCREEN::screen_id, [](MESSAGE *message) -> SCREEN * {
    return message ? new COMMUNITY_INFO_SCREEN(*message) : new COMMUNITY_INFO_SCREEN();
});

} // namespace
