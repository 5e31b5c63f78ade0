// The four-character codes an event carries as a property list, shared by every layer that
// builds one or routes it: the window's pending events, a record's link in a screen, the
// widgets' and the screens' routing, a menu's items.
#pragma once

#include <cstdint>

namespace event_codes {

// The event's type, under which an action event is 'actn'.
constexpr uint32_t type_key = 0x65766964u; // 'evid'
// An action event's type, and the key of its action code.
constexpr uint32_t action = 0x6163746Eu; // 'actn'
// Where an event to be routed goes; 'scrn' is the screen that shows the sender.
constexpr uint32_t target_key = 0x65767467u;    // 'evtg'
constexpr uint32_t screen_target = 0x7363726Eu; // 'scrn'
// The event a click sends, and the one that asks for a context menu.
constexpr uint32_t click_key = 0x636C6B65u;        // 'clke'
constexpr uint32_t context_menu_key = 0x636F6E78u; // 'conx'
// A record's link: its own action, and the request for the actions its menu offers.
constexpr uint32_t link_action = 0x4C494E4Bu;        // 'LINK'
constexpr uint32_t get_actions_action = 0x47455441u; // 'GETA'

} // namespace event_codes
