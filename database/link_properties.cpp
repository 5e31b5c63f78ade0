/*
 * Writes two properties on a link, each holding a complete event as a nested property list. Both
 * events come from one builder and differ only in the action they carry, so the click and the
 * context menu name the same record.
 */
#include "database/link_properties.h"

#include "foundation/event_codes.h"
#include "foundation/property_list.h"
#include "foundation/typed_value.h"

namespace {

// An action event for the screen that shows the link: its type, the action and the record.
TYPED_VALUE action_event(uint32_t action, uint32_t record_key, int32_t index)
{
    PROPERTY_LIST event;
    event.set_value(event_codes::type_key, TYPED_VALUE::construct_unsigned_long(event_codes::action));
    event.set_value(event_codes::action, TYPED_VALUE::construct_unsigned_long(action));
    // The record's kind is the key and its table index the value, so record_key must differ from
    // the event's other keys or one entry would replace the other.
    event.set_value(record_key, TYPED_VALUE::construct_long(index));
    event.set_value(event_codes::target_key,
                    TYPED_VALUE::construct_unsigned_long(event_codes::screen_target));
    return TYPED_VALUE::construct_property_list(event);
}

} // namespace

void set_record_link_properties(PROPERTY_LIST &properties, uint32_t record_key, int32_t index)
{
    properties.set_value(event_codes::click_key, action_event(event_codes::link_action, record_key, index));
    properties.set_value(event_codes::context_menu_key,
                         action_event(event_codes::get_actions_action, record_key, index));
}
