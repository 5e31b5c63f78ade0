// An event of the widget tree; it keeps its contents as properties, its type among them.
#pragma once

#include "foundation/property_list.h"

#include <cstdint>

class EVENT : public PROPERTY_LIST
{
public:
    // The key that holds the event's four-character type.
    static constexpr uint32_t type_key = 0x65766964u; // 'evid'

    EVENT() = default;
    explicit EVENT(uint32_t type);
    // The list's 'evid' gives the type; a copy of an event stored as a property is one.
    explicit EVENT(const PROPERTY_LIST &properties) : PROPERTY_LIST(properties) {}

    uint32_t get_type() const;
};

// What a button raises when it is clicked: an event of type 'actn' carrying the
// four-character action code under 'actn'.
class ACTION_EVENT : public EVENT
{
public:
    static constexpr uint32_t action_type = 0x6163746Eu; // 'actn'
    static constexpr uint32_t action_key = 0x6163746Eu;  // 'actn'

    explicit ACTION_EVENT(uint32_t action);
};
