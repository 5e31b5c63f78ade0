// The bases of objects made from a four-character class code: PERSISTENT knows its
// class record and streams itself; PROPERTIED takes and gives named settings as
// typed values; PERSISTENT_PROPERTIED, both at once, is the base of every widget and
// layout attachment.
#pragma once

#include "foundation/data_stream.h"

#include <cstdint>

class PERSISTANT_CLASS_INFO;
class PROPERTY_LIST;
class RAW_STRING;
class TYPED_LIST;
class TYPED_VALUE;

class PERSISTENT : public DATA_STREAM_CLIENT
{
public:
    // Each class answers its own static record.
    virtual const PERSISTANT_CLASS_INFO &get_class_info() const = 0;
    virtual uint32_t get_class_code() const;
    virtual uint32_t get_category() const;
    virtual const RAW_STRING &get_class_code_text() const;
    virtual const RAW_STRING &get_category_text() const;
    virtual const RAW_STRING &get_class_name() const;
    // Sets out to the class name, a blank and the object's address in parentheses
    // (at least eight lower-case hexadecimal digits), and answers it.
    virtual RAW_STRING &describe(RAW_STRING &out) const;
};

class PROPERTIED
{
public:
    virtual ~PROPERTIED() = default;

    // True when the object knows the key and took the value.
    virtual bool set_property(uint32_t key, const TYPED_VALUE &value) = 0;
    // True when the object knows the key; the value is then assigned to value.
    virtual bool get_property(uint32_t key, TYPED_VALUE &value) const = 0;

    // set_property of every property of the list, in list order, whatever each
    // answers. Always true.
    bool set_properties(const PROPERTY_LIST &properties);
    // For every key of the list (keys as unsigned values), in order, the object's
    // value under that key: a key the object does not know still appears, holding
    // nothing. Always true.
    bool get_properties(PROPERTY_LIST &out, const TYPED_LIST &keys) const;
};

// Widgets and attachments are built from layouts, never streamed: pack and unpack
// move nothing and answer false.
class PERSISTENT_PROPERTIED : public PROPERTIED, public PERSISTENT
{
public:
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;
};
