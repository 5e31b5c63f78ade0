// A value that carries its own type: every property of every widget, event, screen
// request and resource is one. The value never branches on its type: each operation
// is one call on the shared traits object of its type, which knows how to copy,
// compare, convert, stream and write a value of that type as XML.
//
// A conversion the type does not support is no error: it gives that conversion's
// default (false, 0, 0.0, null, an empty text, black, or a shared empty object).
#pragma once

#include <cstddef>
#include <cstdint>

class BASE_TYPE_TRAITS;
class COLOUR;
class DATA_STREAM;
class FILE_NAME;
class FOLDER;
class PROPERTY_LIST;
class RAW_STRING;
class SYMBOL;
class TYPED_LIST;
template <class T, class L> class COORDINATE_BASE;
template <class T, class L, L MAX> class RECTANGLE_BASE;

// The four-character code that stands for no key: XML elements written under it
// carry no id attribute.
inline constexpr uint32_t null_code = 0x4E554C4Cu; // 'NULL'

class TYPED_VALUE
{
public:
    using POINT = COORDINATE_BASE<int16_t, int32_t>;
    using RECTANGLE = RECTANGLE_BASE<int16_t, int32_t, 32767>;

    // The type numbers of get_type; a value's stream form starts with its number.
    enum : uint8_t
    {
        type_nothing = 0,
        type_integer = 1, // signed 32-bit and signed 64-bit
        type_unsigned = 2,
        type_bool = 3,
        type_colour = 4,
        type_double = 5,
        type_string = 6, // strings and symbols
        type_pointer = 7,
        type_point = 8,
        type_rectangle = 9,
        type_property_list = 10,
        type_typed_list = 11,
        type_folder = 12,
        // Stream only: a 64-bit integer, so that its eight bytes are read back as
        // written, and a symbol to be looked up by its name.
        type_int64_stream = 13,
        type_symbol_stream = 14,
    };

    // A value that holds nothing.
    TYPED_VALUE();
    TYPED_VALUE(const TYPED_VALUE &other);
    // The other value is left holding nothing.
    TYPED_VALUE(TYPED_VALUE &&other) noexcept;
    TYPED_VALUE &operator=(const TYPED_VALUE &other);
    TYPED_VALUE &operator=(TYPED_VALUE &&other) noexcept;
    ~TYPED_VALUE();

    static TYPED_VALUE construct_null();
    static TYPED_VALUE construct_bool(bool value);
    // The narrower signed kinds widen with their sign to a 32-bit integer value.
    static TYPED_VALUE construct_long(int32_t value);
    static TYPED_VALUE construct_short(int16_t value);
    static TYPED_VALUE construct_char(int8_t value);
    // The narrower unsigned kinds widen with zeros to a 32-bit unsigned value.
    static TYPED_VALUE construct_unsigned_long(uint32_t value);
    static TYPED_VALUE construct_unsigned_short(uint16_t value);
    static TYPED_VALUE construct_unsigned_char(uint8_t value);
    static TYPED_VALUE construct_int64(uint32_t low, uint32_t high);
    static TYPED_VALUE construct_double(double value);
    // Meaningful only inside this running program: a pointer value is never written
    // to a stream and never read from one.
    static TYPED_VALUE construct_pointer(void *address);
    // Shares the string's text.
    static TYPED_VALUE construct_string(const RAW_STRING &text);
    static TYPED_VALUE construct_text(const char *text);
    static TYPED_VALUE construct_file_name(const FILE_NAME &name);
    // Names the same symbol.
    static TYPED_VALUE construct_symbol(const SYMBOL &symbol);
    static TYPED_VALUE construct_colour(const COLOUR &colour);
    static TYPED_VALUE construct_coordinate(const POINT &point);
    static TYPED_VALUE construct_rectangle(const RECTANGLE &rectangle);
    // Deep copies.
    static TYPED_VALUE construct_property_list(const PROPERTY_LIST &list);
    static TYPED_VALUE construct_typed_list(const TYPED_LIST &list);
    static TYPED_VALUE construct_folder(const FOLDER &folder);

    // Releases what the value owns; it then holds nothing.
    void destroy();
    // The other value may be one this value holds (an element of its own list).
    void assign(const TYPED_VALUE &other);
    // Values of different types are never equal, not even an integer 1 and an
    // unsigned 1; a double NaN is not equal to itself.
    bool equals(const TYPED_VALUE &other) const;

    bool get_bool() const;
    int32_t get_long() const;
    int16_t get_short() const;
    int8_t get_char() const;
    uint32_t get_unsigned_long() const;
    uint16_t get_unsigned_short() const;
    uint8_t get_unsigned_char() const;
    int64_t get_int64() const;
    double get_double() const;
    void *get_pointer() const;
    SYMBOL get_symbol() const;
    // The value's own object when it holds one of that type, else a shared default
    // that lives as long as the program.
    const FOLDER &get_folder() const;
    const TYPED_LIST &get_typed_list() const;
    const PROPERTY_LIST &get_property_list() const;
    const RECTANGLE &get_rectangle() const;
    const POINT &get_coordinate() const;
    COLOUR get_colour() const;
    // Each call gives a string of its own, so two results never overwrite each other.
    RAW_STRING get_string() const;

    uint8_t get_type() const;
    bool text_equals(const RAW_STRING &text) const;

    // Sets out to the value's XML element, or to nothing for the types that have none.
    void write_xml(RAW_STRING &out, uint32_t key) const;
    // The type byte, then the type's data. A pointer value writes nothing and answers
    // false.
    bool pack(DATA_STREAM &stream) const;
    // Replaces the value by the one read. A failed read (a short stream, an unknown
    // type byte, a pointer, lists nested too deep) answers false and leaves the value
    // holding nothing.
    bool unpack(DATA_STREAM &stream);

    // Free-store values come from a pool of 16-byte blocks.
    static void *operator new(size_t size);
    static void operator delete(void *block, size_t size);

    // The value that holds nothing, shared by every look-up that finds none.
    static const TYPED_VALUE &get_null_value();

private:
    friend class BASE_TYPE_TRAITS;

    union DATA {
        bool flag;
        int32_t integer;
        uint32_t unsigned_integer;
        int64_t integer64;
        double real;
        void *pointer;
        void *object;
    };

    explicit TYPED_VALUE(const BASE_TYPE_TRAITS *traits);

    // Never null: a released value points at the traits of nothing.
    const BASE_TYPE_TRAITS *traits;
    DATA data;
};

// Appends the id attribute of an element written under a key: a blank, id="key" (the
// key as XML code text); nothing for 'NULL'.
void append_xml_id(RAW_STRING &text, uint32_t key);

// The traits objects, one per type, made on first use and kept to the end of the run,
// so a static destructor running after any other can still release a value. The
// holder count records who holds the set.
class TYPE_TRAITS_SET
{
public:
    static void acquire();
    static void release();
    static int32_t get_holder_count();
};
