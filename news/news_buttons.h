// news_buttons.h - the buttons an item puts on the news screen's action bar
#pragma once

#include <cstdint>

class CONTAINER;
class PROPERTY_LIST;
class RAW_STRING;
class WIDGET;

namespace news_buttons {

// The news screen turns this action into the manager's answer, carried under the key.
constexpr uint32_t answer_action = 0x6E777372u; // 'nwsr'
constexpr uint32_t answer_key = 0x6E727370u;    // 'nrsp'

// True while an item with this status waits for the manager's answer.
bool is_waiting(uint8_t status);

// A button sized to its label; a click sends the event to the item. The button, or none
// when the container could not make one.
WIDGET *add_button(CONTAINER &container, const RAW_STRING &label, const PROPERTY_LIST &click);
WIDGET *add_button(CONTAINER &container, const char *label, const PROPERTY_LIST &click);

// A button whose click answers the item with the given response.
void add_answer_button(CONTAINER &container, const char *label, uint8_t response);

} // namespace news_buttons
