/*
 * Keeps an event's type and flags in step with its property list as it is made, stored and read
 * back.
 */
#include "widgets/event.h"

#include "foundation/typed_value.h"
#include "widgets/event_handler.h"

EVENT::EVENT(uint32_t type, const PROPERTY_LIST &properties, uint32_t flags)
    : PROPERTY_LIST(properties), type(type), flags(flags)
{
    // Set after the copy, so it replaces an 'evid' that came with the properties.
    set_value(type_key, TYPED_VALUE::construct_unsigned_long(type));
}

EVENT::EVENT(const PROPERTY_LIST &properties, uint32_t flags) : PROPERTY_LIST(properties), flags(flags)
{
    type = get_value(type_key).get_unsigned_long();
    // Flags add up here: 0x2 passed in and an 'evfl' of 0x4 give 0x6. reload_from_properties
    // replaces them instead.
    if (has_property(flags_key))
        this->flags |= get_value(flags_key).get_unsigned_long();
}

void EVENT::set_type(uint32_t new_type)
{
    type = new_type;
    set_value(type_key, TYPED_VALUE::construct_unsigned_long(new_type));
}

void EVENT::reload_from_properties()
{
    type = get_value(type_key).get_unsigned_long();
    flags = get_value(flags_key).get_unsigned_long();
}

EVENT_HANDLER *EVENT::get_handler(uint32_t key) const
{
    return static_cast<EVENT_HANDLER *>(get_pointer(key));
}

void EVENT::set_handler(uint32_t key, EVENT_HANDLER *handler)
{
    // The parameter's type has already converted the handler to its EVENT_HANDLER base, which
    // get_handler's cast from an untyped pointer relies on.
    set_value(key, TYPED_VALUE::construct_pointer(handler));
}
