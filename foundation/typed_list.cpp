/*
 * Stores, compares, streams and writes a list whose slots point to values it owns. Elements come
 * in through add_copy, which allocates them, and are read through value_at, which turns an empty
 * slot into the shared null value so that comparing, packing and writing XML need no null test.
 * Reading mirrors packing: the count first, then the elements in order.
 */
#include "foundation/typed_list.h"

#include "foundation/data_stream.h"
#include "foundation/raw_string.h"

TYPED_LIST::TYPED_LIST(const TYPED_LIST &other)
{
    add_copies(other);
}

void TYPED_LIST::add_copies(const TYPED_LIST &other)
{
    // Appending to itself must stop at the elements it held to begin with.
    const int32_t count = other.get_count();
    for (int32_t i = 0; i < count; ++i)
        add_copy(other.value_at(i));
}

bool TYPED_LIST::add_copy(const TYPED_VALUE &value)
{
    TYPED_VALUE *element = new TYPED_VALUE(value);
    // The list owns the copy once add has taken it; on a negative answer nobody does, and it is
    // freed here.
    if (add(element) < 0) {
        delete element;
        return false;
    }
    return true;
}

const TYPED_VALUE &TYPED_LIST::value_at(int32_t index) const
{
    const TYPED_VALUE *const *slot = get_element_address(index);
    return slot && *slot ? **slot : TYPED_VALUE::get_null_value();
}

bool TYPED_LIST::equals(const TYPED_LIST &other) const
{
    const int32_t count = get_count();
    if (count != other.get_count())
        return false;
    for (int32_t i = 0; i < count; ++i)
        if (!value_at(i).equals(other.value_at(i)))
            return false;
    return true;
}

bool TYPED_LIST::pack(DATA_STREAM &stream) const
{
    const int16_t count = get_count();
    if (!stream.write_short(count))
        return false;
    for (int32_t i = 0; i < count; ++i)
        if (!value_at(i).pack(stream))
            return false;
    return true;
}

bool TYPED_LIST::unpack(DATA_STREAM &stream)
{
    int16_t count = 0;
    if (!stream.read_short(count))
        return false;
    // The count is read first, so a stream too short to give one leaves the old elements in place.
    clear(true, true);
    if (count < 0)
        return false;
    for (int32_t i = 0; i < count; ++i) {
        TYPED_VALUE value;
        if (!value.unpack(stream) || !add_copy(value))
            return false;
    }
    return true;
}

void TYPED_LIST::write_xml(RAW_STRING &out, uint32_t key) const
{
    RAW_STRING joined;
    RAW_STRING element;
    const int32_t count = get_count();
    for (int32_t i = 0; i < count; ++i) {
        value_at(i).write_xml(element, null_code);
        joined.append(element);
    }
    // Pointers, folders and values holding nothing write no XML, so a list of just those ends here
    // like an empty one.
    if (joined.is_empty()) {
        out.clear();
        return;
    }
    RAW_STRING xml("<list");
    append_xml_id(xml, key);
    xml.append_char('>');
    xml.append(joined);
    xml.append_text("</list>");
    out.assign(xml);
}
