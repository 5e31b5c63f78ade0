#include "database/link_properties.h"

#include "foundation/property_list.h"
#include "foundation/typed_value.h"

namespace {

constexpr uint32_t event_type_key = 0x65766964u;     // 'evid'
constexpr uint32_t action_key = 0x6163746Eu;         // 'actn'
constexpr uint32_t event_target_key = 0x65767467u;   // 'evtg'
constexpr uint32_t screen_target = 0x7363726Eu;      // 'scrn'
constexpr uint32_t link_action = 0x4C494E4Bu;        // 'LINK'
constexpr uint32_t get_actions_action = 0x47455441u; // 'GETA'
constexpr uint32_t click_key = 0x636C6B65u;          // 'clke'
constexpr uint32_t context_menu_key = 0x636F6E78u;   // 'conx'

// An action event for the screen that shows the link: its type, the action and the record.
TYPED_VALUE action_event(uint32_t action, uint32_t record_key, int32_t index)
{
    PROPERTY_LIST event;
    event.set_value(event_type_key, TYPED_VALUE::construct_unsigned_long(action_key));
    event.set_value(action_key, TYPED_VALUE::construct_unsigned_long(action));
    event.set_value(record_key, TYPED_VALUE::construct_long(index));
    event.set_value(event_target_key, TYPED_VALUE::construct_unsigned_long(screen_target));
    return TYPED_VALUE::construct_property_list(event);
}

} // namespace

void set_record_link_properties(PROPERTY_LIST &properties, uint32_t record_key, int32_t index)
{
    properties.set_value(click_key, action_event(link_action, record_key, index));
    properties.set_value(context_menu_key, action_event(get_actions_action, record_key, index));
}
