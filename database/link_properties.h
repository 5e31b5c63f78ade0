// The properties a record's name carries where a screen shows it as a link: clicking it
// asks the screen for the record's own action, its context menu for the record's actions.
#pragma once

#include <cstdint>

class PROPERTY_LIST;

// record_key names the record's kind in the event ('pers', 'team'); index is its table index.
void set_record_link_properties(PROPERTY_LIST &properties, uint32_t record_key, int32_t index);
