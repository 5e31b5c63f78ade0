/*
 * Does the type-specific work behind a typed value: one shared traits object per type copies,
 * compares, converts, streams and writes the values of that type. The base class answers
 * conversions with defaults, and the derived classes override those their type supports, one
 * template for data kept in the value itself and another for objects the value points to and owns.
 * A value gets its type when its data is filled and set_traits is called, and goes back to nothing
 * through make_nothing; data and traits must match whenever a method is called. All traits objects
 * sit in one set, reached by kind or by a stream's type byte.
 */
#include "foundation/typed_value_traits.h"

#include "foundation/data_stream.h"
#include "foundation/folder.h"
#include "foundation/number_clamp.h"
#include "foundation/property_list.h"
#include "foundation/raw_string.h"
#include "foundation/rectangle_base.h"
#include "foundation/symbol.h"
#include "foundation/typed_list.h"
#include "platform/colour.h"

#include <cinttypes>
#include <cstdio>
#include <type_traits>

namespace {

// The shared defaults of the object conversions, made on first use and kept to the
// end of the run.
const FOLDER &default_folder()
{
    // The default is made from program_folder and not from an empty folder. Like the other
    // defaults it is never deleted, so a reference to it stays valid during static destruction.
    static const FOLDER *folder = new FOLDER(FOLDER::program_folder);
    return *folder;
}

const TYPED_LIST &default_typed_list()
{
    static const TYPED_LIST *list = new TYPED_LIST;
    return *list;
}

const PROPERTY_LIST &default_property_list()
{
    static const PROPERTY_LIST *list = new PROPERTY_LIST;
    return *list;
}

const TYPED_VALUE::RECTANGLE &default_rectangle()
{
    static const TYPED_VALUE::RECTANGLE *rectangle = new TYPED_VALUE::RECTANGLE;
    return *rectangle;
}

const TYPED_VALUE::POINT &default_point()
{
    static const TYPED_VALUE::POINT *point = new TYPED_VALUE::POINT;
    return *point;
}

// The number and boolean elements put their id attribute first, followed by a blank.
void append_leading_id(RAW_STRING &xml, uint32_t key)
{
    // The caller has already written the blank after the element's name, so without a key the next
    // attribute follows directly.
    if (key == null_code)
        return;
    xml.append_text("id=\"");
    xml.append_code_xml(key);
    xml.append_text("\" ");
}

// The shortest of the usual decimal forms that reads back as the same double.
void append_real(RAW_STRING &xml, double value)
{
    char text[64];
    // For 0.1 the first try with 15 digits is enough, one third takes 16, and the sum of 0.1 and
    // 0.2 takes 17, printed as 0.30000000000000004. Seventeen digits bring back any finite double.
    // A NaN never equals what was read back, so the loop runs out and the last text stands.
    for (int digits = 15; digits <= 17; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, value);
        double back = 0.0;
        if (std::sscanf(text, "%lf", &back) == 1 && back == value)
            break;
    }
    xml.append_text(text);
}

} // namespace

// Only overwrites: an owned object must be deleted before this call, or its address is lost.
// Derived traits rely on this method because TYPED_VALUE makes the base class its friend, and
// friendship is not inherited.
void BASE_TYPE_TRAITS::make_nothing(TYPED_VALUE &value)
{
    value.traits = get_type_traits(TRAITS_KIND::nothing);
    value.data.integer64 = 0;
}

// This and the conversions below are what a type gives when it has no override of its own. A value
// holding nothing answers all of them this way.
bool BASE_TYPE_TRAITS::to_bool(const TYPED_VALUE &) const
{
    return false;
}

int32_t BASE_TYPE_TRAITS::to_long(const TYPED_VALUE &) const
{
    return 0;
}

uint32_t BASE_TYPE_TRAITS::to_unsigned_long(const TYPED_VALUE &) const
{
    return 0;
}

int64_t BASE_TYPE_TRAITS::to_int64(const TYPED_VALUE &) const
{
    return 0;
}

uint64_t BASE_TYPE_TRAITS::to_unsigned_int64(const TYPED_VALUE &value) const
{
    // A negative number wraps around: -1 becomes 18446744073709551615.
    return static_cast<uint64_t>(to_int64(value));
}

double BASE_TYPE_TRAITS::to_double(const TYPED_VALUE &) const
{
    return 0.0;
}

void *BASE_TYPE_TRAITS::to_pointer(const TYPED_VALUE &) const
{
    return nullptr;
}

SYMBOL BASE_TYPE_TRAITS::to_symbol(const TYPED_VALUE &) const
{
    return SYMBOL();
}

const FOLDER &BASE_TYPE_TRAITS::to_folder(const TYPED_VALUE &) const
{
    // Values of all other types answer with this same object. It is const, so that no caller can
    // change the default the others get.
    return default_folder();
}

const TYPED_LIST &BASE_TYPE_TRAITS::to_typed_list(const TYPED_VALUE &) const
{
    return default_typed_list();
}

const PROPERTY_LIST &BASE_TYPE_TRAITS::to_property_list(const TYPED_VALUE &) const
{
    return default_property_list();
}

const TYPED_VALUE::RECTANGLE &BASE_TYPE_TRAITS::to_rectangle(const TYPED_VALUE &) const
{
    return default_rectangle();
}

const TYPED_VALUE::POINT &BASE_TYPE_TRAITS::to_coordinate(const TYPED_VALUE &) const
{
    return default_point();
}

COLOUR BASE_TYPE_TRAITS::to_colour(const TYPED_VALUE &) const
{
    return colour_black;
}

RAW_STRING BASE_TYPE_TRAITS::to_string(const TYPED_VALUE &) const
{
    return RAW_STRING();
}

void BASE_TYPE_TRAITS::write_xml(const TYPED_VALUE &, RAW_STRING &out, uint32_t) const
{
    // Clearing matters to callers that reuse one string: TYPED_LIST::write_xml would otherwise
    // append the previous element a second time for a value without XML.
    out.clear();
}

// The value that holds nothing.
class NULL_VALUE_TRAITS final : public BASE_TYPE_TRAITS
{
public:
    uint8_t get_type() const override { return TYPED_VALUE::type_nothing; }
    // destroy also ends up here for a value that was released before, so destroying a value twice
    // does no harm.
    void release(TYPED_VALUE &value) const override { make_nothing(value); }
    void copy(const TYPED_VALUE &, TYPED_VALUE &destination) const override { make_nothing(destination); }
    // TYPED_VALUE::equals has matched the traits before this call, so both values hold nothing and
    // there is nothing left to compare.
    bool equal(const TYPED_VALUE &, const TYPED_VALUE &) const override { return true; }
    // The type byte written by TYPED_VALUE::pack is the whole stream form; unpack accordingly
    // reads no data.
    bool pack(const TYPED_VALUE &, DATA_STREAM &) const override { return true; }
    bool unpack(TYPED_VALUE &value, DATA_STREAM &) const override
    {
        make_nothing(value);
        return true;
    }
};

// The plain types, held in the value itself: signed 32-bit, signed 64-bit, unsigned
// 32-bit, boolean and double.
template <class T, uint8_t N> class RAW_TYPE_TRAITS final : public BASE_TYPE_TRAITS
{
    // The type choices below end in an else branch that stands for double. Another T would fall
    // into it and use the wrong member and stream call.
    static_assert(std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t> || std::is_same_v<T, uint32_t> ||
                      std::is_same_v<T, bool> || std::is_same_v<T, double>,
                  "a plain typed value is a 32- or 64-bit integer, a boolean or a double");

public:
    uint8_t get_type() const override { return N; }
    // A 64-bit integer written under the 32-bit number would be read back as four bytes, and its
    // other four would be taken for the start of the next value.
    uint8_t get_stream_type() const override
    {
        // A 64-bit integer shares the type number of the 32-bit one but not its size.
        if constexpr (std::is_same_v<T, int64_t>)
            return TYPED_VALUE::type_int64_stream;
        else
            return N;
    }
    void release(TYPED_VALUE &value) const override { make_nothing(value); }
    // Copies the whole union, whatever T is, and overwrites what the destination held. The
    // destination must therefore own nothing; the copy constructor passes a fresh value.
    void copy(const TYPED_VALUE &source, TYPED_VALUE &destination) const override
    {
        data_of(destination) = data_of(source);
        set_traits(destination, this);
    }
    bool equal(const TYPED_VALUE &value, const TYPED_VALUE &other) const override
    {
        return get(value) == get(other);
    }

    // A double is true unless it is zero, so 0.5 is true and so is a NaN.
    bool to_bool(const TYPED_VALUE &value) const override { return get(value) != 0; }
    // Keeps the low 32 bits instead of clamping to the 32-bit range: a 64-bit 5000000000 gives
    // 705032704, and an unsigned 4294967295 gives -1.
    int32_t to_long(const TYPED_VALUE &value) const override
    {
        return static_cast<int32_t>(static_cast<uint32_t>(to_int64(value)));
    }
    // Wraps in the same way: -1 gives 4294967295.
    uint32_t to_unsigned_long(const TYPED_VALUE &value) const override
    {
        return static_cast<uint32_t>(to_int64(value));
    }
    int64_t to_int64(const TYPED_VALUE &value) const override
    {
        // A double goes through clamp_to_int64 because a plain cast of a number outside the 64-bit
        // range, such as 1e30, is undefined.
        if constexpr (std::is_same_v<T, double>)
            return clamp_to_int64(get(value));
        else
            return static_cast<int64_t>(get(value));
    }
    // Exact for the 32-bit types. A 64-bit integer beyond 2 to the 53rd power may be rounded:
    // 9007199254740993 comes out as 9007199254740992.
    double to_double(const TYPED_VALUE &value) const override { return static_cast<double>(get(value)); }
    COLOUR to_colour(const TYPED_VALUE &value) const override { return COLOUR(to_unsigned_long(value)); }
    // Each type has its own formatting call. The unsigned one uses %u, so that numbers above
    // 2147483647 do not turn negative.
    RAW_STRING to_string(const TYPED_VALUE &value) const override
    {
        RAW_STRING text;
        if constexpr (std::is_same_v<T, int32_t>)
            text.assign_number(get(value));
        else if constexpr (std::is_same_v<T, int64_t>)
            text.assign_int64(get(value));
        else if constexpr (std::is_same_v<T, uint32_t>)
            text.format("%u", get(value));
        else if constexpr (std::is_same_v<T, bool>)
            text.assign_bool(get(value));
        else
            text.assign_double(get(value));
        return text;
    }

    // Writes the data alone, since the type byte is already in the stream. Each branch must match
    // the read call for the same type in unpack.
    bool pack(const TYPED_VALUE &value, DATA_STREAM &stream) const override
    {
        if constexpr (std::is_same_v<T, int32_t>)
            return stream.write_long(get(value));
        else if constexpr (std::is_same_v<T, int64_t>)
            return stream.write_int64(get(value));
        else if constexpr (std::is_same_v<T, uint32_t>)
            return stream.write_unsigned_long(get(value));
        else if constexpr (std::is_same_v<T, bool>)
            return stream.write_char(get(value) ? 1 : 0);
        else
            return stream.write_double(get(value));
    }
    // Reads into a local and touches the value only after the read has succeeded. The value must
    // own nothing on entry, as the new data simply replaces the old; TYPED_VALUE::unpack destroys
    // it first.
    bool unpack(TYPED_VALUE &value, DATA_STREAM &stream) const override
    {
        T read{};
        bool ok;
        if constexpr (std::is_same_v<T, int32_t>) {
            ok = stream.read_long(read);
        } else if constexpr (std::is_same_v<T, int64_t>) {
            ok = stream.read_int64(read);
        } else if constexpr (std::is_same_v<T, uint32_t>) {
            ok = stream.read_unsigned_long(read);
        } else if constexpr (std::is_same_v<T, bool>) {
            uint8_t byte = 0;
            ok = stream.read_char(byte);
            // pack writes 0 or 1, but any byte other than 0 is taken as true.
            read = byte != 0;
        } else {
            ok = stream.read_double(read);
        }
        if (!ok)
            return false;
        slot(data_of(value)) = read;
        set_traits(value, this);
        return true;
    }
    void write_xml(const TYPED_VALUE &value, RAW_STRING &out, uint32_t key) const override
    {
        RAW_STRING xml;
        // The truth of a boolean is in the element's name, so it gets no value attribute and
        // returns before the number part.
        if constexpr (std::is_same_v<T, bool>) {
            xml.assign_text(get(value) ? "<true " : "<false ");
            append_leading_id(xml, key);
            xml.append_text("/>");
            out.assign(xml);
            return;
        } else {
            RAW_STRING number;
            if constexpr (std::is_same_v<T, int32_t>) {
                xml.assign_text("<integer ");
                number.format("%d", get(value));
            } else if constexpr (std::is_same_v<T, int64_t>) {
                // The whole value, so that nothing of it is lost on the way to XML.
                xml.assign_text("<integer ");
                // PRId64 supplies the conversion that fits int64_t, whose underlying type differs
                // between platforms. With it 5000000000 is written with all its digits.
                number.format("%" PRId64, get(value));
            } else if constexpr (std::is_same_v<T, uint32_t>) {
                xml.assign_text("<unsigned ");
                number.format("%u", get(value));
            } else {
                xml.assign_text("<real ");
                append_real(number, get(value));
                // The letter follows the finished digits, so 0.5 is written as 0.5f.
                number.append_char('f');
            }
            append_leading_id(xml, key);
            xml.append_text("value=\"");
            xml.append(number);
            xml.append_text("\"/>");
            out.assign(xml);
        }
    }

private:
    // Picks the union member that belongs to T. Reading and unpacking both come through here, and
    // the construct functions fill the same members, so a value is read through the member it was
    // written to.
    static T &slot(VALUE_DATA &data)
    {
        if constexpr (std::is_same_v<T, int32_t>)
            return data.integer;
        else if constexpr (std::is_same_v<T, int64_t>)
            return data.integer64;
        else if constexpr (std::is_same_v<T, uint32_t>)
            return data.unsigned_integer;
        else if constexpr (std::is_same_v<T, bool>)
            return data.flag;
        else
            return data.real;
    }
    // The const_cast lets slot serve reading as well; the result is copied out at once and nothing
    // is written through the reference.
    static T get(const TYPED_VALUE &value) { return slot(const_cast<VALUE_DATA &>(data_of(value))); }
};

// An address inside this running program. It converts to the integers and to itself
// only, and it is never streamed.
class POINTER_TYPE_TRAITS final : public BASE_TYPE_TRAITS
{
public:
    uint8_t get_type() const override { return TYPED_VALUE::type_pointer; }
    void release(TYPED_VALUE &value) const override { make_nothing(value); }
    void copy(const TYPED_VALUE &source, TYPED_VALUE &destination) const override
    {
        data_of(destination) = data_of(source);
        set_traits(destination, this);
    }
    bool equal(const TYPED_VALUE &value, const TYPED_VALUE &other) const override
    {
        // The addresses are compared, not what they point to.
        return data_of(value).pointer == data_of(other).pointer;
    }
    int32_t to_long(const TYPED_VALUE &value) const override
    {
        return static_cast<int32_t>(to_unsigned_long(value));
    }
    // Goes through uintptr_t and keeps the low 32 bits. Where addresses have 64 bits, different
    // ones can give the same number: 0x100000010 and 0x200000010 both give 16.
    uint32_t to_unsigned_long(const TYPED_VALUE &value) const override
    {
        return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(data_of(value).pointer));
    }
    void *to_pointer(const TYPED_VALUE &value) const override { return data_of(value).pointer; }
    bool pack(const TYPED_VALUE &, DATA_STREAM &) const override { return false; }
    // A stream that carries the pointer's type number does not get this far, because
    // get_stream_traits has no traits for it.
    bool unpack(TYPED_VALUE &, DATA_STREAM &) const override { return false; }
};

// The owned objects. The value holds a pointer to an object of its own; a copy gets a
// new object, deep for the lists and the folder.
template <class T, uint8_t N> class OBJECT_TYPE_TRAITS : public BASE_TYPE_TRAITS
{
public:
    uint8_t get_type() const override { return N; }
    // make_nothing has to follow the delete. Otherwise the value would keep the dead address, and
    // its destructor would delete the object a second time.
    void release(TYPED_VALUE &value) const override
    {
        delete &object(value);
        make_nothing(value);
    }
    // The new object is complete before the destination is changed, so if its construction throws,
    // the destination still holds nothing. As with the plain types, the destination must own
    // nothing beforehand.
    void copy(const TYPED_VALUE &source, TYPED_VALUE &destination) const override
    {
        data_of(destination).object = new T(object(source));
        set_traits(destination, this);
    }
    bool equal(const TYPED_VALUE &value, const TYPED_VALUE &other) const override
    {
        const T &a = object(value);
        const T &b = object(other);
        // These four types are compared through their equals method, the others through their ==
        // operator.
        if constexpr (std::is_same_v<T, PROPERTY_LIST> || std::is_same_v<T, TYPED_LIST> ||
                      std::is_same_v<T, FOLDER> || std::is_same_v<T, RAW_STRING>)
            return a.equals(b);
        else
            return a == b;
    }

    // This conversion and those below hand out the object when T is the type asked for, and
    // otherwise fall back to the default of the base class. The choice is made at compile time,
    // because returning the object under another type would not compile.
    SYMBOL to_symbol(const TYPED_VALUE &value) const override
    {
        if constexpr (std::is_same_v<T, SYMBOL>)
            return object(value);
        else
            return BASE_TYPE_TRAITS::to_symbol(value);
    }
    const FOLDER &to_folder(const TYPED_VALUE &value) const override
    {
        if constexpr (std::is_same_v<T, FOLDER>)
            return object(value);
        else
            return BASE_TYPE_TRAITS::to_folder(value);
    }
    const TYPED_LIST &to_typed_list(const TYPED_VALUE &value) const override
    {
        if constexpr (std::is_same_v<T, TYPED_LIST>)
            return object(value);
        else
            return BASE_TYPE_TRAITS::to_typed_list(value);
    }
    const PROPERTY_LIST &to_property_list(const TYPED_VALUE &value) const override
    {
        if constexpr (std::is_same_v<T, PROPERTY_LIST>)
            return object(value);
        else
            return BASE_TYPE_TRAITS::to_property_list(value);
    }
    const TYPED_VALUE::RECTANGLE &to_rectangle(const TYPED_VALUE &value) const override
    {
        if constexpr (std::is_same_v<T, TYPED_VALUE::RECTANGLE>)
            return object(value);
        else
            return BASE_TYPE_TRAITS::to_rectangle(value);
    }
    const TYPED_VALUE::POINT &to_coordinate(const TYPED_VALUE &value) const override
    {
        if constexpr (std::is_same_v<T, TYPED_VALUE::POINT>)
            return object(value);
        else
            return BASE_TYPE_TRAITS::to_coordinate(value);
    }
    COLOUR to_colour(const TYPED_VALUE &value) const override
    {
        if constexpr (std::is_same_v<T, COLOUR>)
            return object(value);
        else
            return BASE_TYPE_TRAITS::to_colour(value);
    }

    // A point goes out as x and y, a rectangle as left, top, width and height, each as a 16-bit
    // number. unpack depends on this order. The first failed write stops the ones after it.
    bool pack(const TYPED_VALUE &value, DATA_STREAM &stream) const override
    {
        const T &o = object(value);
        if constexpr (std::is_same_v<T, COLOUR>)
            return o.write(stream);
        else if constexpr (std::is_same_v<T, TYPED_VALUE::POINT>)
            return stream.write_short(o.x) && stream.write_short(o.y);
        else if constexpr (std::is_same_v<T, TYPED_VALUE::RECTANGLE>)
            return stream.write_short(o.left) && stream.write_short(o.top) && stream.write_short(o.width) &&
                   stream.write_short(o.height);
        else
            return o.pack(stream);
    }
    // Fills a new object and gives it to the value only when it is complete. If the third element
    // of a list cannot be read, the new list is deleted along with the two already in it, and the
    // value stays as it was on entry.
    bool unpack(TYPED_VALUE &value, DATA_STREAM &stream) const override
    {
        T *made = new T;
        bool ok;
        if constexpr (std::is_same_v<T, COLOUR>)
            ok = made->read(stream);
        else if constexpr (std::is_same_v<T, TYPED_VALUE::POINT>)
            ok = stream.read_short(made->x) && stream.read_short(made->y);
        else if constexpr (std::is_same_v<T, TYPED_VALUE::RECTANGLE>)
            ok = stream.read_short(made->left) && stream.read_short(made->top) &&
                 stream.read_short(made->width) && stream.read_short(made->height);
        else
            ok = made->unpack(stream);
        if (!ok) {
            delete made;
            return false;
        }
        // Like the plain types, this replaces the data without releasing anything, so the value
        // must own nothing here.
        data_of(value).object = made;
        set_traits(value, this);
        return true;
    }
    void write_xml(const TYPED_VALUE &value, RAW_STRING &out, uint32_t key) const override
    {
        const T &o = object(value);
        if constexpr (std::is_same_v<T, COLOUR>) {
            out.clear();
            o.write_xml(out, key);
        } else if constexpr (std::is_same_v<T, TYPED_VALUE::POINT>) {
            RAW_STRING xml("<point");
            // append_xml_id brings its own leading blank and the fields below start with one, so
            // the attributes are separated with or without an id.
            append_xml_id(xml, key);
            RAW_STRING fields;
            fields.format(" x=\"%d\" y=\"%d\" />", o.x, o.y);
            xml.append(fields);
            out.assign(xml);
        } else if constexpr (std::is_same_v<T, TYPED_VALUE::RECTANGLE>) {
            RAW_STRING xml("<rectangle");
            append_xml_id(xml, key);
            RAW_STRING fields;
            // The XML gives the right and bottom edges, whereas the stream holds width and height.
            // The casts make the edges the int that %d expects.
            fields.format(" left=\"%d\" top=\"%d\" right=\"%d\" bottom=\"%d\" />", o.left, o.top,
                          static_cast<int>(o.get_right()), static_cast<int>(o.get_bottom()));
            xml.append(fields);
            out.assign(xml);
        } else if constexpr (std::is_same_v<T, FOLDER>) {
            // A folder has no XML form; clearing the text tells the caller so.
            out.clear();
        } else {
            o.write_xml(out, key);
        }
    }

protected:
    // The cast is unchecked: the value must carry the traits of this very T. That holds when the
    // call comes through the value's own traits, and for the second operand of equal because the
    // traits were compared first.
    static T &object(const TYPED_VALUE &value) { return *static_cast<T *>(data_of(value).object); }
};

// Text values: they read as numbers, codes, truth values and colour names.
class STRING_TYPE_TRAITS final : public OBJECT_TYPE_TRAITS<RAW_STRING, TYPED_VALUE::type_string>
{
public:
    bool to_bool(const TYPED_VALUE &value) const override { return object(value).to_bool(); }
    // The three integer conversions share to_number_or_code, so a text gives the same number
    // whichever of them is asked, apart from the change of type.
    int32_t to_long(const TYPED_VALUE &value) const override { return object(value).to_number_or_code(); }
    uint32_t to_unsigned_long(const TYPED_VALUE &value) const override
    {
        return static_cast<uint32_t>(object(value).to_number_or_code());
    }
    int64_t to_int64(const TYPED_VALUE &value) const override { return object(value).to_number_or_code(); }
    double to_double(const TYPED_VALUE &value) const override { return object(value).to_double(); }
    COLOUR to_colour(const TYPED_VALUE &value) const override { return colour_from_name(object(value)); }
    // Answers with the text itself. Without this override get_string would give the empty default
    // even for a string value.
    RAW_STRING to_string(const TYPED_VALUE &value) const override { return object(value); }
};

// Symbol values: a symbol's text is its name, but it reads as an empty text, so a
// symbol never passes for the string of the same letters.
class SYMBOL_TYPE_TRAITS final : public OBJECT_TYPE_TRAITS<SYMBOL, TYPED_VALUE::type_string>
{
public:
    // Apart from to_symbol this is the one conversion a symbol supports. Asked for a number, a
    // truth value or a text it gives the defaults of the base class.
    COLOUR to_colour(const TYPED_VALUE &value) const override
    {
        return COLOUR::from_name(object(value).get_interned_name());
    }
};

// One object of each traits class of the type table. Values point at these objects,
// and two values have the same type when they point at the same one.
struct TYPE_TRAITS_OBJECTS
{
    NULL_VALUE_TRAITS nothing;
    RAW_TYPE_TRAITS<int32_t, TYPED_VALUE::type_integer> integer;
    // Has the same type number as the 32-bit integer but is an object of its own, which keeps the
    // two sizes apart in comparisons and in the stream.
    RAW_TYPE_TRAITS<int64_t, TYPED_VALUE::type_integer> integer64;
    RAW_TYPE_TRAITS<uint32_t, TYPED_VALUE::type_unsigned> unsigned_integer;
    RAW_TYPE_TRAITS<bool, TYPED_VALUE::type_bool> boolean;
    OBJECT_TYPE_TRAITS<COLOUR, TYPED_VALUE::type_colour> colour;
    RAW_TYPE_TRAITS<double, TYPED_VALUE::type_double> real;
    STRING_TYPE_TRAITS string;
    // get_type answers the same number for a symbol as for a string; only the address of the
    // traits tells them apart.
    SYMBOL_TYPE_TRAITS symbol;
    POINTER_TYPE_TRAITS pointer;
    OBJECT_TYPE_TRAITS<TYPED_VALUE::POINT, TYPED_VALUE::type_point> point;
    OBJECT_TYPE_TRAITS<TYPED_VALUE::RECTANGLE, TYPED_VALUE::type_rectangle> rectangle;
    OBJECT_TYPE_TRAITS<PROPERTY_LIST, TYPED_VALUE::type_property_list> property_list;
    OBJECT_TYPE_TRAITS<TYPED_LIST, TYPED_VALUE::type_typed_list> typed_list;
    OBJECT_TYPE_TRAITS<FOLDER, TYPED_VALUE::type_folder> folder;

    // get_type_traits uses the kind's number as the index, so these pointers must stand in the
    // order of TRAITS_KIND. A new kind needs its entry at the matching place: one left out would
    // shift those behind it and leave a null at the end.
    const BASE_TYPE_TRAITS *by_kind[static_cast<int>(TRAITS_KIND::count)] = {
        &nothing, &integer, &integer64, &unsigned_integer, &boolean,       &colour,     &real,   &string,
        &symbol,  &pointer, &point,     &rectangle,        &property_list, &typed_list, &folder,
    };
    // Counts only. Reaching 0 frees nothing.
    int32_t holder_count = 0;
};

namespace {

// Built on first use and never destroyed, so that every value, static ones included,
// can be released at any time up to the very end of the run.
TYPE_TRAITS_OBJECTS &get_objects()
{
    // The language runs this initialisation once, even if several threads arrive here together on
    // first use.
    static TYPE_TRAITS_OBJECTS *objects = new TYPE_TRAITS_OBJECTS;
    return *objects;
}

} // namespace

// The index is not checked, so the kind must be one of the real ones and not count.
const BASE_TYPE_TRAITS *get_type_traits(TRAITS_KIND kind)
{
    return get_objects().by_kind[static_cast<int>(kind)];
}

// Goes by stream numbers, which are finer than those of get_type: 1 means a 32-bit integer and 13
// a 64-bit one, 6 a string and 14 a symbol. A pointer's 7 falls to the default with the unknown
// numbers, and the null answer makes TYPED_VALUE::unpack fail.
const BASE_TYPE_TRAITS *get_stream_traits(uint8_t type_byte)
{
    TYPE_TRAITS_OBJECTS &o = get_objects();
    switch (type_byte) {
    case TYPED_VALUE::type_nothing:
        return &o.nothing;
    case TYPED_VALUE::type_integer:
        return &o.integer;
    case TYPED_VALUE::type_unsigned:
        return &o.unsigned_integer;
    case TYPED_VALUE::type_bool:
        return &o.boolean;
    case TYPED_VALUE::type_colour:
        return &o.colour;
    case TYPED_VALUE::type_double:
        return &o.real;
    case TYPED_VALUE::type_string:
        return &o.string;
    case TYPED_VALUE::type_point:
        return &o.point;
    case TYPED_VALUE::type_rectangle:
        return &o.rectangle;
    case TYPED_VALUE::type_property_list:
        return &o.property_list;
    case TYPED_VALUE::type_typed_list:
        return &o.typed_list;
    case TYPED_VALUE::type_folder:
        return &o.folder;
    case TYPED_VALUE::type_int64_stream:
        return &o.integer64;
    case TYPED_VALUE::type_symbol_stream:
        return &o.symbol;
    default:
        return nullptr;
    }
}

// Also builds the set if no value has needed it yet.
void TYPE_TRAITS_SET::acquire()
{
    ++get_objects().holder_count;
}

void TYPE_TRAITS_SET::release()
{
    // The traits themselves stay: a late release must not pull them from values that
    // are still to be destroyed.
    TYPE_TRAITS_OBJECTS &o = get_objects();
    // The test keeps the count from going negative: two acquires followed by three releases end at
    // 0, and the next acquire gives 1.
    if (o.holder_count > 0)
        --o.holder_count;
}

int32_t TYPE_TRAITS_SET::get_holder_count()
{
    return get_objects().holder_count;
}
