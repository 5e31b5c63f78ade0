// The behaviour of each type of TYPED_VALUE, one stateless traits object per type.
// Only the typed-value files need this; everything else works through TYPED_VALUE.
#pragma once

#include "foundation/typed_value.h"

#include <cstdint>

// Every operation takes the value it works on first. The conversions answer the
// default of their kind unless a type overrides them; the object conversions answer
// the value's own object when it holds one of that very type.
class BASE_TYPE_TRAITS
{
public:
    BASE_TYPE_TRAITS() = default;
    BASE_TYPE_TRAITS(const BASE_TYPE_TRAITS &) = delete;
    BASE_TYPE_TRAITS &operator=(const BASE_TYPE_TRAITS &) = delete;
    virtual ~BASE_TYPE_TRAITS() = default;

    virtual uint8_t get_type() const = 0;
    // The type byte of the stream form; the type number except where two types share
    // a number that a reader must tell apart.
    virtual uint8_t get_stream_type() const { return get_type(); }
    // Frees what the value owns; the value then holds nothing.
    virtual void release(TYPED_VALUE &value) const = 0;
    // The destination holds nothing when this is called; it gets these traits and a
    // copy of its own.
    virtual void copy(const TYPED_VALUE &source, TYPED_VALUE &destination) const = 0;
    // Called only for two values with the same traits object.
    virtual bool equal(const TYPED_VALUE &value, const TYPED_VALUE &other) const = 0;

    virtual bool to_bool(const TYPED_VALUE &value) const;
    virtual int32_t to_long(const TYPED_VALUE &value) const;
    virtual uint32_t to_unsigned_long(const TYPED_VALUE &value) const;
    virtual int64_t to_int64(const TYPED_VALUE &value) const;
    // Every type gives the same bits as to_int64.
    virtual uint64_t to_unsigned_int64(const TYPED_VALUE &value) const;
    virtual double to_double(const TYPED_VALUE &value) const;
    virtual void *to_pointer(const TYPED_VALUE &value) const;
    virtual SYMBOL to_symbol(const TYPED_VALUE &value) const;
    virtual const FOLDER &to_folder(const TYPED_VALUE &value) const;
    virtual const TYPED_LIST &to_typed_list(const TYPED_VALUE &value) const;
    virtual const PROPERTY_LIST &to_property_list(const TYPED_VALUE &value) const;
    virtual const TYPED_VALUE::RECTANGLE &to_rectangle(const TYPED_VALUE &value) const;
    virtual const TYPED_VALUE::POINT &to_coordinate(const TYPED_VALUE &value) const;
    virtual COLOUR to_colour(const TYPED_VALUE &value) const;
    virtual RAW_STRING to_string(const TYPED_VALUE &value) const;

    // The value's data, without its type byte.
    virtual bool pack(const TYPED_VALUE &value, DATA_STREAM &stream) const = 0;
    // The value holds nothing when this is called. On success it holds what was read
    // (objects are read whole into a new object first); on failure, still nothing.
    virtual bool unpack(TYPED_VALUE &value, DATA_STREAM &stream) const = 0;
    // Replaces out's content with the value's element, or with nothing.
    virtual void write_xml(const TYPED_VALUE &value, RAW_STRING &out, uint32_t key) const;

protected:
    using VALUE_DATA = TYPED_VALUE::DATA;

    static VALUE_DATA &data_of(TYPED_VALUE &value) { return value.data; }
    static const VALUE_DATA &data_of(const TYPED_VALUE &value) { return value.data; }
    static void set_traits(TYPED_VALUE &value, const BASE_TYPE_TRAITS *traits) { value.traits = traits; }
    static void make_nothing(TYPED_VALUE &value);
};

// The traits objects of the type table.
enum class TRAITS_KIND : uint8_t
{
    nothing,
    integer,
    integer64,
    unsigned_integer,
    boolean,
    colour,
    real,
    string,
    symbol,
    pointer,
    point,
    rectangle,
    property_list,
    typed_list,
    folder,
    count
};

const BASE_TYPE_TRAITS *get_type_traits(TRAITS_KIND kind);
// The traits that read a stream's type byte, or null for a byte no type reads: the
// numbers outside the table and the pointer, which means nothing outside the program
// that wrote it.
const BASE_TYPE_TRAITS *get_stream_traits(uint8_t type_byte);
