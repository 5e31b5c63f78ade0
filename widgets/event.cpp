#include "widgets/event.h"

#include "foundation/typed_value.h"

EVENT::EVENT(uint32_t type)
{
    set_value(type_key, TYPED_VALUE::construct_unsigned_long(type));
}

uint32_t EVENT::get_type() const
{
    return get_value(type_key).get_unsigned_long();
}

ACTION_EVENT::ACTION_EVENT(uint32_t action) : EVENT(action_type)
{
    set_value(action_key, TYPED_VALUE::construct_unsigned_long(action));
}
