/*
 * Keeps keyed values in an array of pointers to properties allocated one by one. Keys are found by
 * a linear search, and properties enter through set_value, whether they come from a copy, a merge
 * or a stream; that is what keeps a key from occurring twice, which equals relies on.
 */
#include "foundation/property_list.h"

#include "foundation/data_stream.h"
#include "foundation/raw_string.h"

PROPERTY_LIST::PROPERTY_LIST() = default;

PROPERTY_LIST::PROPERTY_LIST(const PROPERTY_LIST &other)
{
    add_properties(other);
}

PROPERTY_LIST::PROPERTY_LIST(uint32_t key, const TYPED_VALUE &value)
{
    set_value(key, value);
}

PROPERTY_LIST &PROPERTY_LIST::operator=(const PROPERTY_LIST &other)
{
    // The copy below would make self-assignment come out right too, but every value would be
    // rebuilt and references to the old ones lost.
    if (this != &other) {
        // The other list may be held inside one of this list's own values.
        PROPERTY_LIST copy(other);
        clear();
        add_properties(copy);
    }
    return *this;
}

PROPERTY_LIST::~PROPERTY_LIST() = default;

int16_t PROPERTY_LIST::get_count() const
{
    return values.get_count();
}

uint32_t PROPERTY_LIST::key_at(int32_t index) const
{
    // get answers null for an index outside the list; get_element_address is used elsewhere only
    // with indexes already known to be in range.
    const PROPERTY_VALUE *property = values.get(index);
    return property ? property->key : null_code;
}

const TYPED_VALUE &PROPERTY_LIST::value_at(int32_t index) const
{
    const PROPERTY_VALUE *property = values.get(index);
    return property ? property->value : TYPED_VALUE::get_null_value();
}

int32_t PROPERTY_LIST::find_index(uint32_t key) const
{
    // Each lookup walks from the front, so adding 4 new keys to an empty list costs 0 + 1 + 2 + 3
    // = 6 comparisons.
    const int32_t count = values.get_count();
    for (int32_t i = 0; i < count; ++i)
        if ((*values.get_element_address(i))->key == key)
            return i;
    return -1;
}

const TYPED_VALUE &PROPERTY_LIST::get_value(uint32_t key) const
{
    const int32_t index = find_index(key);
    return index < 0 ? TYPED_VALUE::get_null_value() : (*values.get_element_address(index))->value;
}

bool PROPERTY_LIST::get_bool(uint32_t key) const
{
    return get_value(key).get_bool();
}

void *PROPERTY_LIST::get_pointer(uint32_t key) const
{
    return get_value(key).get_pointer();
}

bool PROPERTY_LIST::has_property(uint32_t key) const
{
    return find_index(key) >= 0;
}

void PROPERTY_LIST::set_value(uint32_t key, const TYPED_VALUE &value)
{
    const int32_t index = find_index(key);
    if (index >= 0) {
        (*values.get_element_address(index))->value.assign(value);
        return;
    }
    // The array holds pointers, so its growth leaves the values and references to them where they
    // are. A negative answer from add means the property was not stored: it is freed here, and the
    // caller is not told.
    PROPERTY_VALUE *property = new PROPERTY_VALUE(key, value);
    if (values.add(property) < 0)
        delete property;
}

void PROPERTY_LIST::remove_property(uint32_t key)
{
    const int32_t index = find_index(key);
    if (index >= 0)
        values.remove(index, true, true);
}

void PROPERTY_LIST::add_properties(const PROPERTY_LIST &other)
{
    // Merging a list into itself would only assign each value to itself.
    if (&other == this)
        return;
    const int32_t count = other.get_count();
    for (int32_t i = 0; i < count; ++i) {
        const PROPERTY_VALUE *property = *other.values.get_element_address(i);
        set_value(property->key, property->value);
    }
}

void PROPERTY_LIST::clear()
{
    values.clear(true, true);
}

bool PROPERTY_LIST::equals(const PROPERTY_LIST &other) const
{
    const int32_t count = get_count();
    // Since no key occurs twice, equal counts and a match for each key here are enough: {A, B}
    // against {A, C} fails at B, with no search the other way.
    if (count != other.get_count())
        return false;
    for (int32_t i = 0; i < count; ++i) {
        const PROPERTY_VALUE *property = *values.get_element_address(i);
        const int32_t match = other.find_index(property->key);
        if (match < 0 || !property->value.equals((*other.values.get_element_address(match))->value))
            return false;
    }
    return true;
}

bool PROPERTY_LIST::pack(DATA_STREAM &stream) const
{
    const int16_t count = get_count();
    if (!stream.write_short(count))
        return false;
    // The first failed write ends the loop, and what was written before it stays in the stream.
    for (int32_t i = 0; i < count; ++i) {
        const PROPERTY_VALUE *property = *values.get_element_address(i);
        if (!stream.write_unsigned_long(property->key) || !property->value.pack(stream))
            return false;
    }
    return true;
}

bool PROPERTY_LIST::unpack(DATA_STREAM &stream)
{
    int16_t count = 0;
    if (!stream.read_short(count) || count < 0)
        return false;
    // Nothing is reserved for the count: a damaged stream runs out of properties
    // long before it could make the list large.
    for (int32_t i = 0; i < count; ++i) {
        uint32_t key = 0;
        TYPED_VALUE value;
        if (!stream.read_unsigned_long(key) || !value.unpack(stream))
            return false;
        // A key that is repeated in the stream, or already in the list, is replaced, so the list
        // can grow by less than the count read.
        set_value(key, value);
    }
    return true;
}

void PROPERTY_LIST::write_xml(RAW_STRING &out, uint32_t key) const
{
    RAW_STRING joined;
    RAW_STRING element;
    const int32_t count = get_count();
    for (int32_t i = 0; i < count; ++i) {
        const PROPERTY_VALUE *property = *values.get_element_address(i);
        property->value.write_xml(element, property->key);
        joined.append(element);
    }
    // The properties are written before the record element is opened, so that a list with nothing
    // to show leaves out empty instead of holding an empty record.
    if (joined.is_empty()) {
        out.clear();
        return;
    }
    RAW_STRING xml("<record");
    append_xml_id(xml, key);
    xml.append_char('>');
    xml.append(joined);
    xml.append_text("</record>");
    out.assign(xml);
}
