// An ordered set of typed values, each under a four-character key: the properties of
// widgets, the contents of events and menu items, the arguments and replies of screen
// requests, the cached resources of symbols and the saved states of screens.
//
// Properties keep the order in which their keys were first set; setting a key again
// replaces its value in place, so a key occurs once. Values go in and out by copy.
#pragma once

#include "foundation/del_array.h"
#include "foundation/typed_value.h"

#include <cstdint>

class DATA_STREAM;
class RAW_STRING;

// One property.
class PROPERTY_VALUE
{
public:
    PROPERTY_VALUE(uint32_t key, const TYPED_VALUE &value) : key(key), value(value) {}

    uint32_t key;
    TYPED_VALUE value;
};

using PROPERTY_VALUE_LIST = DEL_STEP_ARRAY<PROPERTY_VALUE *, int16_t, 5>;

class PROPERTY_LIST
{
public:
    PROPERTY_LIST();
    // A key the other list holds twice ends as one property, at the place of its
    // first occurrence, with the value of its last.
    PROPERTY_LIST(const PROPERTY_LIST &other);
    // A list holding one property (construct_single).
    PROPERTY_LIST(uint32_t key, const TYPED_VALUE &value);
    // Takes the other list's properties in place of its own.
    PROPERTY_LIST &operator=(const PROPERTY_LIST &other);
    virtual ~PROPERTY_LIST();

    int16_t get_count() const;
    // Outside 0..count-1 both warn "array access out of bounds" and give 'NULL' or the
    // value that holds nothing.
    uint32_t key_at(int32_t index) const;
    // References stay valid until the property is replaced or removed or the list
    // is destroyed.
    const TYPED_VALUE &value_at(int32_t index) const;
    // The value that holds nothing when the key is missing; test has_property to tell
    // a missing key from a default.
    const TYPED_VALUE &get_value(uint32_t key) const;
    bool get_bool(uint32_t key) const;
    void *get_pointer(uint32_t key) const;
    bool has_property(uint32_t key) const;

    // Replaces the value of the key in place, or appends the key.
    void set_value(uint32_t key, const TYPED_VALUE &value);
    // Keeps the order of the others; nothing when the key is missing.
    void remove_property(uint32_t key);
    // A merge: set_value of each of the other list's properties in its order, so keys
    // present in both take the other list's values.
    void add_properties(const PROPERTY_LIST &other);
    void clear();

    // The same keys with equal values, in any order; values of different types are
    // never equal.
    bool equals(const PROPERTY_LIST &other) const;

    // The count as 16 bits, then each key (32 bits) and its value's stream form.
    bool pack(DATA_STREAM &stream) const;
    // Merges the stream's properties into the list as set_value does: the list is not
    // cleared first. On a failed read the properties read before it stay.
    bool unpack(DATA_STREAM &stream);
    // <record id="key">properties</record>, each property written under its own key;
    // nothing at all when the properties write nothing.
    void write_xml(RAW_STRING &out, uint32_t key) const;

private:
    int32_t find_index(uint32_t key) const;

    PROPERTY_VALUE_LIST values;
};
