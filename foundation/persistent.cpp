/*
 * Answers a PERSISTENT's class questions from the record that its virtual get_class_info returns,
 * so a concrete class supplies the record and inherits the rest. The bulk calls of PROPERTIED loop
 * over the virtual single-key calls in list order and drop their answers, so a refused key neither
 * stops the loop nor shows in the result.
 */
#include "foundation/persistent.h"

#include "foundation/class_info.h"
#include "foundation/property_list.h"
#include "foundation/raw_string.h"
#include "foundation/typed_list.h"
#include "foundation/typed_value.h"

#include <cinttypes>

uint32_t PERSISTENT::get_class_code() const
{
    return get_class_info().get_class_code();
}

uint32_t PERSISTENT::get_category() const
{
    return get_class_info().get_category();
}

const RAW_STRING &PERSISTENT::get_class_code_text() const
{
    return get_class_info().get_class_code_text();
}

const RAW_STRING &PERSISTENT::get_category_text() const
{
    return get_class_info().get_category_text();
}

const RAW_STRING &PERSISTENT::get_class_name() const
{
    return get_class_info().get_name_symbol().get_name();
}

RAW_STRING &PERSISTENT::describe(RAW_STRING &out) const
{
    // The whole object's address, not that of this base within it; on a 64-bit host
    // it can take more than eight digits.
    const uintptr_t address = reinterpret_cast<uintptr_t>(dynamic_cast<const void *>(this));
    RAW_STRING suffix;
    // Eight is a minimum width, filled with zeros: address 0x1a2b3c prints as " (001a2b3c)".
    suffix.format(" (%08" PRIxPTR ")", address);
    out.assign(get_class_name());
    out.append(suffix);
    return out;
}

bool PROPERTIED::set_properties(const PROPERTY_LIST &properties)
{
    const int32_t count = properties.get_count();
    for (int32_t i = 0; i < count; ++i)
        set_property(properties.key_at(i), properties.value_at(i));
    return true;
}

bool PROPERTIED::get_properties(PROPERTY_LIST &out, const TYPED_LIST &keys) const
{
    const int32_t count = keys.get_count();
    for (int32_t i = 0; i < count; ++i) {
        const uint32_t key = keys.value_at(i).get_unsigned_long();
        // Made anew for each key: were it shared, a key that the object refuses would be stored
        // with the previous key's value.
        TYPED_VALUE value;
        get_property(key, value);
        out.set_value(key, value);
    }
    return true;
}

bool PERSISTENT_PROPERTIED::pack(DATA_STREAM &) const
{
    return false;
}

bool PERSISTENT_PROPERTIED::unpack(DATA_STREAM &)
{
    return false;
}
