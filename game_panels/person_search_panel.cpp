/*
 * Lets a panel tell the current screen when it appears or disappears. handle_event passes both
 * events to the container first, then report_shown or report_hidden sets a property on the screen
 * with the panel's id as its value. The remaining code registers the class and names the layout
 * file.
 */
#include "game_panels/person_search_panel.h"

#include "foundation/class_info.h"
#include "foundation/typed_value.h"
#include "game_panels/frame/game_widget_frame.h"
#include "screen_framework/screen.h"
#include "widgets/event.h"

PERSISTENT *PERSON_SEARCH_PANEL::CLASS_INFO::create() const
{
    return new PERSON_SEARCH_PANEL;
}

const PERSISTANT_CLASS_INFO &PERSON_SEARCH_PANEL::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

bool PERSON_SEARCH_PANEL::get_property(uint32_t key, TYPED_VALUE &value) const
{
    if (answer_layout_name(key, "person search panel", value))
        return true;
    return CONTAINER::get_property(key, value);
}

bool PERSON_SEARCH_PANEL::handle_event(uint32_t type, EVENT &event)
{
    if (type != shown_type && type != hidden_type)
        return CONTAINER::handle_event(type, event);
    // The container still tells its children; the event then rises no further.
    CONTAINER::handle_event(type, event);
    if (type == shown_type)
        report_shown();
    else
        report_hidden();
    return true;
}

void PERSON_SEARCH_PANEL::report_shown()
{
    // The key says what happened and the id says to whom, so several panels can report to one
    // screen without being confused.
    SCREEN::set_current_screen_property(shown_key, TYPED_VALUE::construct_unsigned_long(get_id()));
}

void PERSON_SEARCH_PANEL::report_hidden()
{
    SCREEN::set_current_screen_property(hidden_key, TYPED_VALUE::construct_unsigned_long(get_id()));
}

namespace {

const CLASS_INFO_ENTRY entered_person_search_panel(class_entry_kinds::widgets,
                                                   &PERSON_SEARCH_PANEL::get_static_class_info);

} // namespace
