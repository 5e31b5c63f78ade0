// The list kind of typed value: an owning list of free-store TYPED_VALUEs, such as
// the keys a screen asks to have saved or the items of a menu.
#pragma once

#include "foundation/del_array.h"
#include "foundation/typed_value.h"

#include <cstdint>

class DATA_STREAM;
class RAW_STRING;

class TYPED_LIST : public DEL_STEP_ARRAY<TYPED_VALUE *, int16_t, 5>
{
public:
    TYPED_LIST() = default;
    // Copies of the other list's elements, in order.
    TYPED_LIST(const TYPED_LIST &other);
    TYPED_LIST &operator=(const TYPED_LIST &) = delete;

    // Appends a copy of each of the other list's elements, in order.
    void add_copies(const TYPED_LIST &other);
    // Appends a copy of the value; false when it could not be stored.
    bool add_copy(const TYPED_VALUE &value);
    // The element at the index; the value that holds nothing for an empty slot.
    const TYPED_VALUE &value_at(int32_t index) const;

    // The same count and equal elements at every index.
    bool equals(const TYPED_LIST &other) const;

    // The count as 16 bits, then each element's whole stream form.
    bool pack(DATA_STREAM &stream) const;
    // Clears the list, then appends each element read. The first element that cannot
    // be read makes the read false; the elements read before it stay.
    bool unpack(DATA_STREAM &stream);
    // <list id="key">elements</list>, each element written without an id; nothing at
    // all when the elements write nothing.
    void write_xml(RAW_STRING &out, uint32_t key) const;
};
