/*
 * Exercises TYPED_VALUE: how each kind converts to the others, when two values are equal, how
 * copies and moves behave, and what the stream and XML forms look like. A stream form starts with
 * a type byte that unpack uses to choose the reader, and a failed unpack leaves the value as
 * nothing. Where the data comes from matters too: REMOTE_STREAM and QVOS_MSG stand for input from
 * a peer, in which names are only looked up and folders are refused. The TYPED_LIST and free-store
 * tests and the holder count of the shared traits set complete the picture.
 */
#include "byte_stream.h"

#include "foundation/folder.h"
#include "foundation/interned_name.h"
#include "foundation/message.h"
#include "foundation/property_list.h"
#include "foundation/raw_string.h"
#include "foundation/rectangle_base.h"
#include "foundation/symbol.h"
#include "foundation/typed_list.h"
#include "foundation/typed_value.h"
#include "platform/colour.h"
#include "report_capture.h"
#include "text_helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using BYTES = std::vector<uint8_t>;

// The string starts with old text, so the rows that expect an empty result also prove that
// write_xml clears its output.
std::string xml_of(const TYPED_VALUE &value, uint32_t key)
{
    RAW_STRING out("left over");
    value.write_xml(out, key);
    return text_of(out);
}

// A stream that crosses the network, as every message does.
class REMOTE_STREAM : public BYTE_STREAM
{
public:
    explicit REMOTE_STREAM(std::vector<uint8_t> initial) : BYTE_STREAM(1, std::move(initial))
    {
        // Clearing this flag is the only difference from BYTE_STREAM, and it makes unpack treat a
        // name as one sent by a peer.
        local = false;
    }
};

// EXPECT is used because ASSERT cannot return from a function with a result. A failed pack is
// recorded and the bytes written so far are still returned.
BYTES packed(const TYPED_VALUE &value)
{
    BYTE_STREAM stream;
    EXPECT_TRUE(value.pack(stream));
    return stream.bytes;
}

TYPED_VALUE round_trip(const TYPED_VALUE &value)
{
    BYTE_STREAM stream;
    EXPECT_TRUE(value.pack(stream));
    // The target starts with another value, so unpack has to replace it. The check for the end of
    // the stream shows that reading took exactly the bytes that pack wrote.
    TYPED_VALUE back = TYPED_VALUE::construct_long(-99);
    EXPECT_TRUE(back.unpack(stream));
    EXPECT_TRUE(stream.at_end());
    return back;
}

} // namespace

TEST(TypedValue, NumbersConvertByTheirType)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Each row reads one value through all the wide getters. The 32-bit getters keep the low word:
    // construct_int64 takes the low word first, so (5, 1) is 4294967301 but reads as 5. For 1e30
    // the 64-bit result is held at its maximum, whose low word is all ones, and get_long therefore
    // gives -1.
    const struct
    {
        const char *name;
        TYPED_VALUE value;
        bool as_bool;
        int32_t as_long;
        uint32_t as_unsigned;
        int64_t as_int64;
        double as_double;
        // Null leaves the text of that row unchecked.
        const char *as_string;
    } cases[] = {
        {"integer -1", TYPED_VALUE::construct_long(-1), true, -1, 0xFFFFFFFFu, -1, -1.0, "-1"},
        {"short widens with its sign", TYPED_VALUE::construct_short(-2), true, -2, 0xFFFFFFFEu, -2, -2.0,
         "-2"},
        {"char widens with its sign", TYPED_VALUE::construct_char(-3), true, -3, 0xFFFFFFFDu, -3, -3.0, "-3"},
        {"unsigned widens with zeros", TYPED_VALUE::construct_unsigned_long(0xFFFFFFFFu), true, -1,
         0xFFFFFFFFu, 4294967295LL, 4294967295.0, "4294967295"},
        {"unsigned char", TYPED_VALUE::construct_unsigned_char(0xFF), true, 255, 255, 255, 255.0, "255"},
        {"int64 keeps the low word", TYPED_VALUE::construct_int64(5, 1), true, 5, 5, 0x100000005LL,
         4294967301.0, "4294967301"},
        {"true", TYPED_VALUE::construct_bool(true), true, 1, 1, 1, 1.0, "true"},
        {"false", TYPED_VALUE::construct_bool(false), false, 0, 0, 0, 0.0, "false"},
        {"double truncates toward zero", TYPED_VALUE::construct_double(-3.7), true, -3, 0xFFFFFFFDu, -3, -3.7,
         "-3.70"},
        {"double 0.0 is false", TYPED_VALUE::construct_double(0.0), false, 0, 0, 0, 0.0, "0.00"},
        {"double beyond 64 bits is held at the limit", TYPED_VALUE::construct_double(1e30), true, -1,
         0xFFFFFFFFu, std::numeric_limits<int64_t>::max(), 1e30, nullptr},
        {"nothing", TYPED_VALUE(), false, 0, 0, 0, 0.0, ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.value.get_bool(), c.as_bool) << c.name;
        EXPECT_EQ(c.value.get_long(), c.as_long) << c.name;
        EXPECT_EQ(c.value.get_unsigned_long(), c.as_unsigned) << c.name;
        EXPECT_EQ(c.value.get_int64(), c.as_int64) << c.name;
        EXPECT_EQ(c.value.get_double(), c.as_double) << c.name;
        if (c.as_string) {
            EXPECT_EQ(text_of(c.value.get_string()), c.as_string) << c.name;
        }
    }
    // NaN counts as true, in keeping with its not being equal to zero, yet it converts to the
    // whole number 0.
    const TYPED_VALUE not_a_number = TYPED_VALUE::construct_double(nan);
    EXPECT_TRUE(not_a_number.get_bool());
    EXPECT_EQ(not_a_number.get_long(), 0);
    // The narrow getters drop the high bits without limiting the value: 0x180 keeps 0x80, which is
    // -128 as a signed char.
    EXPECT_EQ(TYPED_VALUE::construct_long(0x12345).get_short(), 0x2345);
    EXPECT_EQ(TYPED_VALUE::construct_long(0x1FF).get_unsigned_char(), 0xFF);
    EXPECT_EQ(TYPED_VALUE::construct_long(0x180).get_char(), -128);
    EXPECT_EQ(TYPED_VALUE::construct_long(0x7FFF0001).get_unsigned_short(), 1);
    // A whole number is taken as the raw 32 bits of a colour, so the top bit survives the trip
    // through a signed integer.
    EXPECT_EQ(TYPED_VALUE::construct_long(0x80123456).get_colour().get_value(), 0x80123456u);
    EXPECT_EQ(TYPED_VALUE::construct_bool(true).get_colour().get_value(), 1u);
    // The width given at construction does not show in get_type, where short and 64-bit values
    // both report the integer type.
    EXPECT_EQ(TYPED_VALUE::construct_short(7).get_type(), TYPED_VALUE::type_integer);
    EXPECT_EQ(TYPED_VALUE::construct_unsigned_short(7).get_type(), TYPED_VALUE::type_unsigned);
    EXPECT_EQ(TYPED_VALUE::construct_int64(7, 0).get_type(), TYPED_VALUE::type_integer);
}

TEST(TypedValue, StringsReadAsNumbersCodesAndTruthValues)
{
    // Text that is not a whole number reads as a four-character code padded with blanks: abc gives
    // 0x61626320, and so does 2.5 by its characters. Truth is judged from the text and not from
    // that number, so abc is false although its code is not zero, and 0x1F is false although it
    // reads as 31.
    const struct
    {
        const char *text;
        int32_t as_long;
        bool as_bool;
        double as_double;
    } cases[] = {
        {"0x1F", 31, false, 31.0},
        {"12", 12, true, 12.0},
        {"abc", int32_t(0x61626320), false, 0.0},
        {"Yes", int32_t(0x59657320), true, 0.0},
        {"-5", -5, true, -5.0},
        {"2.5", int32_t(0x322E3520), true, 2.5},
        {"", 0, false, 0.0},
    };
    for (const auto &c : cases) {
        const TYPED_VALUE value = TYPED_VALUE::construct_text(c.text);
        EXPECT_EQ(value.get_type(), TYPED_VALUE::type_string);
        EXPECT_EQ(value.get_long(), c.as_long) << c.text;
        EXPECT_EQ(value.get_unsigned_long(), uint32_t(c.as_long)) << c.text;
        // The 64-bit result is the 32-bit one widened with its sign, so -5 stays -5.
        EXPECT_EQ(value.get_int64(), int64_t(c.as_long)) << c.text;
        EXPECT_EQ(value.get_bool(), c.as_bool) << c.text;
        EXPECT_EQ(value.get_double(), c.as_double) << c.text;
        EXPECT_EQ(text_of(value.get_string()), c.text);
        EXPECT_TRUE(value.text_equals(RAW_STRING(c.text)));
    }
    EXPECT_EQ(TYPED_VALUE::construct_text("grey").get_colour(), colour_grey);
    // Colour names are understood, but a hexadecimal text is not a colour form and falls back to
    // black.
    EXPECT_EQ(TYPED_VALUE::construct_text("0xFF00FF00").get_colour(), colour_black);
}

TEST(TypedValue, SymbolsKeepTheirNameOutOfTheirText)
{
    const TYPED_VALUE value = TYPED_VALUE::construct_symbol(SYMBOL("cyan"));
    // A symbol value reports the string type, so get_type alone cannot tell it from plain text.
    EXPECT_EQ(value.get_type(), TYPED_VALUE::type_string);
    EXPECT_EQ(value.get_symbol(), SYMBOL("cyan"));
    EXPECT_EQ(text_of(value.get_string()), "");
    EXPECT_FALSE(value.text_equals(RAW_STRING("cyan")));
    // The colour is found through the symbol's name, while get_long below works from the empty
    // text and gives 0 instead of a character code.
    EXPECT_EQ(value.get_colour(), colour_cyan);
    EXPECT_EQ(value.get_long(), 0);
    // Every other type gives the empty symbol.
    EXPECT_EQ(TYPED_VALUE::construct_text("cyan").get_symbol(), SYMBOL());
}

TEST(TypedValue, ObjectConversionsGiveTheirOwnObjectOrASharedDefault)
{
    PROPERTY_LIST list;
    list.set_value(code("text"), TYPED_VALUE::construct_text("a"));
    const TYPED_VALUE holder = TYPED_VALUE::construct_property_list(list);
    EXPECT_EQ(holder.get_property_list().get_count(), 1);
    // Equal addresses show that the getter returns the stored list itself and not a fresh copy for
    // each call.
    EXPECT_EQ(&holder.get_property_list(), &holder.get_property_list());

    const TYPED_VALUE one = TYPED_VALUE::construct_long(1);
    const TYPED_VALUE two = TYPED_VALUE::construct_text("x");
    EXPECT_EQ(one.get_property_list().get_count(), 0);
    // Values of different types that hold no list all refer to one shared empty list, so its
    // address says nothing about the value it was asked from.
    EXPECT_EQ(&one.get_property_list(), &two.get_property_list());
    EXPECT_EQ(&one.get_typed_list(), &TYPED_VALUE().get_typed_list());
    EXPECT_EQ(one.get_typed_list().get_count(), 0);
    EXPECT_EQ(one.get_rectangle(), TYPED_VALUE::RECTANGLE());
    EXPECT_EQ(one.get_coordinate(), TYPED_VALUE::POINT());
    EXPECT_TRUE(one.get_folder().equals(FOLDER(FOLDER::program_folder)));
    EXPECT_EQ(one.get_pointer(), nullptr);
    // A property list has neither a colour nor a text of its own, so the defaults come back.
    EXPECT_EQ(holder.get_colour(), colour_black);
    EXPECT_EQ(text_of(holder.get_string()), "");

    const TYPED_VALUE rectangle = TYPED_VALUE::construct_rectangle(TYPED_VALUE::RECTANGLE(1, 2, 3, 4));
    EXPECT_EQ(rectangle.get_rectangle(), TYPED_VALUE::RECTANGLE(1, 2, 3, 4));
    EXPECT_EQ(TYPED_VALUE::construct_coordinate(TYPED_VALUE::POINT(5, -6)).get_coordinate(),
              TYPED_VALUE::POINT(5, -6));
    EXPECT_EQ(TYPED_VALUE::construct_colour(COLOUR(0x80102030u)).get_colour().get_value(), 0x80102030u);

    int target = 0;
    const TYPED_VALUE pointer = TYPED_VALUE::construct_pointer(&target);
    EXPECT_EQ(pointer.get_pointer(), &target);
    // A pointer gives its address to get_pointer alone. As a truth value or number it reads as
    // false and 0 even when it is not null.
    EXPECT_FALSE(pointer.get_bool());
    EXPECT_EQ(pointer.get_int64(), 0);
}

TEST(TypedValue, EachStringResultIsItsOwn)
{
    const TYPED_VALUE first = TYPED_VALUE::construct_long(1234);
    const TYPED_VALUE second = TYPED_VALUE::construct_long(5678);
    // Both results are kept before either is checked. If the conversions wrote into one shared
    // buffer, the first string would now read 5678.
    const RAW_STRING a = first.get_string();
    const RAW_STRING b = second.get_string();
    EXPECT_EQ(text_of(a), "1234");
    EXPECT_EQ(text_of(b), "5678");
    const RAW_STRING c = TYPED_VALUE::construct_double(1.5).get_string();
    const RAW_STRING d = TYPED_VALUE::construct_double(2.25).get_string();
    EXPECT_EQ(text_of(c), "1.50");
    EXPECT_EQ(text_of(d), "2.25");

    RAW_STRING text("x=");
    text.append_value(first);
    EXPECT_EQ(text_of(text), "x=1234");
    // Appending a symbol adds nothing, because its own text is empty.
    text.append_value(TYPED_VALUE::construct_symbol(SYMBOL("name")));
    EXPECT_EQ(text_of(text), "x=1234");
    text.assign_value(TYPED_VALUE::construct_bool(false));
    EXPECT_EQ(text_of(text), "false");
}

TEST(TypedValue, EqualityNeedsTheSameType)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Both lists hold the number 1, signed in one and unsigned in the other. Elements are compared
    // with their types, so the lists differ.
    TYPED_LIST list;
    list.add_copy(TYPED_VALUE::construct_long(1));
    TYPED_LIST other_list;
    other_list.add_copy(TYPED_VALUE::construct_unsigned_long(1));

    // Two values can report the same type and still be unequal: a long 1 and a 64-bit 1 differ,
    // and so do a string and a symbol of the same letters. NaN is unequal even to itself, as
    // floating-point comparison has it.
    const struct
    {
        const char *name;
        TYPED_VALUE a;
        TYPED_VALUE b;
        bool equal;
    } cases[] = {
        {"integer 1, unsigned 1", TYPED_VALUE::construct_long(1), TYPED_VALUE::construct_unsigned_long(1),
         false},
        {"integer 1, int64 1", TYPED_VALUE::construct_long(1), TYPED_VALUE::construct_int64(1, 0), false},
        {"integer 1, bool true", TYPED_VALUE::construct_long(1), TYPED_VALUE::construct_bool(true), false},
        {"NaN, NaN", TYPED_VALUE::construct_double(nan), TYPED_VALUE::construct_double(nan), false},
        {"1.5, 1.5", TYPED_VALUE::construct_double(1.5), TYPED_VALUE::construct_double(1.5), true},
        {"int64 high words", TYPED_VALUE::construct_int64(1, 2), TYPED_VALUE::construct_int64(1, 3), false},
        {"strings by text", TYPED_VALUE::construct_text("a"), TYPED_VALUE::construct_string(RAW_STRING("a")),
         true},
        {"string and symbol", TYPED_VALUE::construct_text("a"), TYPED_VALUE::construct_symbol(SYMBOL("a")),
         false},
        {"symbols by node", TYPED_VALUE::construct_symbol(SYMBOL("a")),
         TYPED_VALUE::construct_symbol(SYMBOL("a")), true},
        {"nothing", TYPED_VALUE(), TYPED_VALUE::construct_null(), true},
        {"lists by element", TYPED_VALUE::construct_typed_list(list), TYPED_VALUE::construct_typed_list(list),
         true},
        {"lists of other types", TYPED_VALUE::construct_typed_list(list),
         TYPED_VALUE::construct_typed_list(other_list), false},
        {"colours", TYPED_VALUE::construct_colour(COLOUR(1)), TYPED_VALUE::construct_colour(COLOUR(2)),
         false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.a.equals(c.b), c.equal) << c.name;
        // The comparison is repeated with the sides exchanged, so that a rule that looks at only
        // one operand's type is caught.
        EXPECT_EQ(c.b.equals(c.a), c.equal) << c.name;
    }
}

TEST(TypedValue, CopiesAreDeepAndAssignmentMayTakeAPartOfItself)
{
    // Builds a string inside a list inside another list, so that the value can later be assigned
    // from its own inside twice.
    PROPERTY_LIST inner;
    inner.set_value(code("x   "), TYPED_VALUE::construct_text("deep"));
    PROPERTY_LIST outer;
    outer.set_value(code("in  "), TYPED_VALUE::construct_property_list(inner));
    TYPED_VALUE value = TYPED_VALUE::construct_property_list(outer);
    // Emptying both sources shows that the value holds its own copies at each depth.
    outer.clear();
    inner.clear();

    TYPED_VALUE copy(value);
    EXPECT_TRUE(copy.equals(value));
    EXPECT_NE(&copy.get_property_list(), &value.get_property_list());

    // The value taken lives inside the list that the assignment releases.
    value.assign(value.get_property_list().get_value(code("in  ")));
    EXPECT_EQ(value.get_type(), TYPED_VALUE::type_property_list);
    // The text now lies in the list that the value holds. The assignment must take it over before
    // letting that list go, or it would read released memory.
    value.assign(value.get_property_list().get_value(code("x   ")));
    EXPECT_EQ(text_of(value.get_string()), "deep");
    value = value;
    EXPECT_EQ(text_of(value.get_string()), "deep");

    TYPED_VALUE moved(std::move(copy));
    // A move leaves the source as nothing, a valid state, while the list goes over to the new
    // value.
    EXPECT_EQ(copy.get_type(), TYPED_VALUE::type_nothing);
    EXPECT_EQ(moved.get_property_list().get_count(), 1);
    // After destroy the object is still a usable value of type nothing, so a later assign works on
    // it.
    moved.destroy();
    EXPECT_EQ(moved.get_type(), TYPED_VALUE::type_nothing);
    moved.assign(TYPED_VALUE::construct_long(3));
    EXPECT_EQ(moved.get_long(), 3);
}

TEST(TypedValue, StreamFormsAreByteExact)
{
    TYPED_LIST list;
    list.add_copy(TYPED_VALUE::construct_bool(true));
    list.add_copy(TYPED_VALUE());
    // Numbers follow the type byte with their low byte first: -2 becomes FE FF FF FF, and the
    // double 1.0 ends in F0 3F. Strings carry a four-byte count, two bytes per character and a
    // closing two-byte zero. A symbol is written exactly like a string, so the reader cannot tell
    // which it was. A list has a two-byte count and then whole values, each with its own type
    // byte, and a nothing element is the single byte 0.
    const struct
    {
        const char *name;
        TYPED_VALUE value;
        BYTES bytes;
    } cases[] = {
        {"nothing", TYPED_VALUE(), {0}},
        {"integer", TYPED_VALUE::construct_long(-2), {1, 0xFE, 0xFF, 0xFF, 0xFF}},
        {"unsigned", TYPED_VALUE::construct_unsigned_long(0x12345678), {2, 0x78, 0x56, 0x34, 0x12}},
        {"bool", TYPED_VALUE::construct_bool(true), {3, 1}},
        {"colour", TYPED_VALUE::construct_colour(COLOUR(0xFF123456u)), {4, 0xCA, 0x08}},
        {"double", TYPED_VALUE::construct_double(1.0), {5, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F}},
        {"string", TYPED_VALUE::construct_text("ab"), {6, 2, 0, 0, 0, 0x61, 0, 0x62, 0, 0, 0}},
        {"symbol as its name",
         TYPED_VALUE::construct_symbol(SYMBOL("ab")),
         {6, 2, 0, 0, 0, 0x61, 0, 0x62, 0, 0, 0}},
        {"point", TYPED_VALUE::construct_coordinate(TYPED_VALUE::POINT(1, -1)), {8, 1, 0, 0xFF, 0xFF}},
        {"rectangle",
         TYPED_VALUE::construct_rectangle(TYPED_VALUE::RECTANGLE(10, 20, 5, 1)),
         {9, 10, 0, 20, 0, 5, 0, 1, 0}},
        {"list", TYPED_VALUE::construct_typed_list(list), {11, 2, 0, 3, 1, 0}},
        {"int64 with its own type byte",
         TYPED_VALUE::construct_int64(0x05060708, 0x01020304),
         {13, 8, 7, 6, 5, 4, 3, 2, 1}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(packed(c.value), c.bytes) << c.name;

    PROPERTY_LIST properties(code("id  "), TYPED_VALUE::construct_long(5));
    // The key is written as a 32-bit number with the low byte first, so its characters appear in
    // reverse: two blanks, d, i. The value follows in its usual form, type byte included.
    EXPECT_EQ(packed(TYPED_VALUE::construct_property_list(properties)),
              (BYTES{10, 1, 0, 0x20, 0x20, 0x64, 0x69, 1, 5, 0, 0, 0}));
}

TEST(TypedValue, StreamFormsReadBackAsWritten)
{
    TYPED_LIST list;
    list.add_copy(TYPED_VALUE::construct_text("first"));
    PROPERTY_LIST properties;
    properties.set_value(code("list"), TYPED_VALUE::construct_typed_list(list));
    properties.set_value(code("real"), TYPED_VALUE::construct_double(-0.125));
    // Symbols and colours are left out because they do not come back equal, and they are checked
    // separately below. The string holds characters above 0x7F to show that they survive being
    // stored in two bytes.
    const TYPED_VALUE values[] = {
        TYPED_VALUE(),
        TYPED_VALUE::construct_long(-7),
        TYPED_VALUE::construct_unsigned_long(0xFFFFFFFFu),
        TYPED_VALUE::construct_bool(false),
        TYPED_VALUE::construct_double(2.5),
        TYPED_VALUE::construct_text("\xE9t\xE9"),
        TYPED_VALUE::construct_coordinate(TYPED_VALUE::POINT(-3, 4)),
        TYPED_VALUE::construct_rectangle(TYPED_VALUE::RECTANGLE(1, 2, 3, 4)),
        TYPED_VALUE::construct_property_list(properties),
        TYPED_VALUE::construct_typed_list(list),
        TYPED_VALUE::construct_folder(FOLDER(FOLDER::program_folder)),
        TYPED_VALUE::construct_int64(0xFFFFFFFFu, 0x7FFFFFFFu),
    };
    for (const TYPED_VALUE &value : values) {
        const TYPED_VALUE back = round_trip(value);
        EXPECT_TRUE(back.equals(value)) << int(value.get_type()) << " " << text_of(value.get_string());
    }

    // A 64-bit value leaves the stream where the next value starts.
    BYTE_STREAM stream;
    ASSERT_TRUE(TYPED_VALUE::construct_int64(1, 1).pack(stream));
    ASSERT_TRUE(TYPED_VALUE::construct_long(42).pack(stream));
    TYPED_VALUE first, second;
    EXPECT_TRUE(first.unpack(stream));
    EXPECT_TRUE(second.unpack(stream));
    EXPECT_EQ(first.get_int64(), 0x100000001LL);
    EXPECT_EQ(second.get_long(), 42);

    // A symbol comes back as a string of its name; a colour loses its low bits.
    const TYPED_VALUE symbol = round_trip(TYPED_VALUE::construct_symbol(SYMBOL("ab")));
    // The text is now filled, unlike that of the symbol that was packed, whose own text is empty.
    EXPECT_EQ(text_of(symbol.get_string()), "ab");
    EXPECT_TRUE(symbol.equals(TYPED_VALUE::construct_text("ab")));
    // The stream keeps the top five bits of red, green and blue, so 0x12, 0x34 and 0x56 come back
    // as 0x10, 0x30 and 0x50, with full alpha.
    EXPECT_EQ(round_trip(TYPED_VALUE::construct_colour(COLOUR(0xFF123456u))).get_colour().get_value(),
              0xFF103050u);
}

TEST(TypedValue, SymbolTypeByteIsLookedUpOnlyFromLocalStreams)
{
    // Packing a symbol value writes the string type byte, so the form with the symbol type byte is
    // put together by hand here.
    const BYTES bytes = {14, 3, 0, 0, 0, 'r', 0, 'e', 0, 'd', 0, 0, 0};
    BYTE_STREAM file(1, bytes);
    TYPED_VALUE from_file;
    EXPECT_TRUE(from_file.unpack(file));
    EXPECT_EQ(from_file.get_symbol(), SYMBOL("red"));
    EXPECT_EQ(text_of(from_file.get_string()), "");

    // A name sent by a peer stays a string and is never entered in the name table.
    const BYTES unknown = {14, 3, 0, 0, 0, 'q', 0, 'z', 0, 'j', 0, 0, 0};
    REMOTE_STREAM message(unknown);
    TYPED_VALUE from_peer;
    EXPECT_TRUE(from_peer.unpack(message));
    EXPECT_EQ(text_of(from_peer.get_string()), "qzj");
    INTERNED_NAME name;
    EXPECT_FALSE(INTERNED_NAME::find_name(RAW_STRING("qzj"), name));

    // In a message a name the program knows comes back as its symbol.
    const SYMBOL known("typed value test: known");
    QVOS_MSG sent;
    ASSERT_TRUE(sent.write_char(TYPED_VALUE::type_symbol_stream) && known.pack(sent));
    // The string behind the symbol shows that the read stopped at the end of the name and left the
    // message usable.
    ASSERT_TRUE(TYPED_VALUE::construct_text("left").pack(sent));
    sent.seek(0);
    TYPED_VALUE symbol, after;
    EXPECT_TRUE(symbol.unpack(sent));
    EXPECT_EQ(symbol.get_symbol(), known);
    EXPECT_TRUE(after.unpack(sent));
    EXPECT_EQ(text_of(after.get_string()), "left");
}

TEST(TypedValue, AFolderIsNeverReadFromAMessage)
{
    // Kinds 0 and 2 (which would make this run's temporary folder), and an absolute path
    // (-1, drive 0, "etc"); each ends with the empty string.
    const BYTES forms[] = {
        {12, 0, 0, 0, 0, 0, 0},
        {12, 2, 0, 0, 0, 0, 0},
        {12, 0xFF, 0xFF, 0, 0, 3, 0, 0, 0, 'e', 0, 't', 0, 'c', 0, 0, 0, 0, 0, 0, 0},
    };
    for (const BYTES &form : forms) {
        // The reports are cleared in each round because the count below must be exactly 1 for
        // every form.
        clear_captured_reports();
        QVOS_MSG message;
        ASSERT_TRUE(message.write_bytes(form.data(), static_cast<int32_t>(form.size())));
        message.seek(0);
        // The value starts as a number, so ending as nothing shows that the refusal itself reset
        // it.
        TYPED_VALUE value = TYPED_VALUE::construct_long(1);
        EXPECT_FALSE(value.unpack(message)) << int(form[1]);
        EXPECT_EQ(value.get_type(), TYPED_VALUE::type_nothing) << int(form[1]);
        EXPECT_EQ(count_captured_reports("FOLDER::unpack() - A folder cannot be read from a message."), 1)
            << int(form[1]);
    }

    // A file still carries one.
    BYTE_STREAM file(1, forms[0]);
    TYPED_VALUE value;
    EXPECT_TRUE(value.unpack(file));
    // The bytes are those of the first refused form, so the source decides and not the content.
    EXPECT_TRUE(value.get_folder().equals(FOLDER(FOLDER::program_folder)));
}

TEST(TypedValue, BadStreamsFailAndLeaveAUsableValue)
{
    // The rows fail at different depths: an unknown type byte, a pointer, which is never read, a
    // number or text that ends early, and a list whose first element is good but whose second has
    // the type byte 99. The negative count is FF FF, which is -1 in 16 bits. The last row ends in
    // the middle of a four-byte key.
    const struct
    {
        const char *name;
        BYTES bytes;
    } cases[] = {
        {"empty stream", {}},
        {"type byte 15", {15, 1, 2, 3, 4}},
        {"type byte 255", {255}},
        {"pointer", {7, 1, 2, 3, 4}},
        {"short integer", {1, 5, 0}},
        {"string cut short", {6, 3, 0, 0, 0, 'a', 0}},
        {"list whose second element is bad", {11, 2, 0, 1, 5, 0, 0, 0, 99}},
        {"negative list count", {11, 0xFF, 0xFF}},
        {"property list cut short", {10, 1, 0, 'a', 'b'}},
    };
    for (const auto &c : cases) {
        BYTE_STREAM stream(1, c.bytes);
        TYPED_VALUE value = TYPED_VALUE::construct_text("before");
        EXPECT_FALSE(value.unpack(stream)) << c.name;
        // This holds for the list row too: the element already read is dropped, whereas
        // TYPED_LIST::unpack called directly keeps it.
        EXPECT_EQ(value.get_type(), TYPED_VALUE::type_nothing) << c.name;
        EXPECT_EQ(text_of(value.get_string()), "") << c.name;
        value.assign(TYPED_VALUE::construct_long(1));
        EXPECT_EQ(value.get_long(), 1) << c.name;
    }

    // Pointers mean nothing outside this program and are never written.
    int target = 0;
    BYTE_STREAM stream;
    EXPECT_FALSE(TYPED_VALUE::construct_pointer(&target).pack(stream));
    // The refusal comes before the type byte is written, so the stream stays empty.
    EXPECT_TRUE(stream.bytes.empty());
    TYPED_LIST holding_pointer;
    holding_pointer.add_copy(TYPED_VALUE::construct_pointer(&target));
    // One element that cannot be written makes the whole list fail. The bytes already written by
    // then are not checked.
    EXPECT_FALSE(TYPED_VALUE::construct_typed_list(holding_pointer).pack(stream));

    // A write that fails part way answers false.
    BYTE_STREAM full;
    // An integer takes five bytes, its type and four of value, so a limit of 3 stops the write
    // inside the number.
    full.write_limit = 3;
    EXPECT_FALSE(TYPED_VALUE::construct_long(1).pack(full));
}

TEST(TypedValue, ListsNestedBeyondTheLimitAreRefused)
{
    // Builds a list in a list to the given depth. Each level is the list type byte and a count of
    // 1 in two bytes, and the last 0 is a nothing value in the innermost list.
    auto nested = [](int depth) {
        BYTES bytes;
        for (int i = 0; i < depth; ++i)
            bytes.insert(bytes.end(), {11, 1, 0});
        bytes.push_back(0);
        return bytes;
    };
    BYTE_STREAM shallow(1, nested(100));
    TYPED_VALUE value;
    EXPECT_TRUE(value.unpack(shallow));
    EXPECT_EQ(value.get_typed_list().get_count(), 1);

    // Following this many levels by recursion would exhaust the stack, so the reader has to give
    // up early. The test fixes the limit only loosely, as somewhere from 100 up to below 100000.
    BYTE_STREAM deep(1, nested(100000));
    EXPECT_FALSE(value.unpack(deep));
    EXPECT_EQ(value.get_type(), TYPED_VALUE::type_nothing);
    // The refusal leaves later reads free to nest again.
    BYTE_STREAM again(1, nested(100));
    // A depth count left standing after the refusal would make this read fail as well.
    EXPECT_TRUE(value.unpack(again));
}

TEST(TypedList, ReadKeepsTheElementsBeforeAFailure)
{
    TYPED_LIST list;
    list.add_copy(TYPED_VALUE::construct_text("old"));
    // The list's own form has no type byte and starts with its count of 3. An integer 7 and a true
    // value follow, and 42 is not a valid type for the third element.
    BYTE_STREAM stream(1, {3, 0, 1, 7, 0, 0, 0, 3, 1, 42});
    EXPECT_FALSE(list.unpack(stream));
    // The old element is gone and the two good ones stay, so after a failure the caller finds a
    // shorter list, not the previous one.
    ASSERT_EQ(list.get_count(), 2);
    EXPECT_EQ(list.value_at(0).get_long(), 7);
    EXPECT_TRUE(list.value_at(1).get_bool());

    TYPED_LIST copy(list);
    // The list being read is the one that grows, so only the two elements present at the start may
    // be copied.
    copy.add_copies(copy);
    EXPECT_EQ(copy.get_count(), 4);
    EXPECT_FALSE(copy.equals(list));
    EXPECT_EQ(copy.value_at(3).get_type(), TYPED_VALUE::type_bool);
    // An index past the end gives a nothing value instead of failing.
    EXPECT_EQ(copy.value_at(9).get_type(), TYPED_VALUE::type_nothing);
}

TEST(TypedValue, XmlForms)
{
    TYPED_LIST numbers;
    numbers.add_copy(TYPED_VALUE::construct_long(1));
    // A nothing element has no XML form, so it drops out of the written list without leaving a
    // gap.
    numbers.add_copy(TYPED_VALUE());
    numbers.add_copy(TYPED_VALUE::construct_unsigned_long(2));
    // Neither of these elements has an XML form. A list that would come out empty is left out
    // altogether, tags included.
    TYPED_LIST empty_values;
    empty_values.add_copy(TYPED_VALUE());
    empty_values.add_copy(TYPED_VALUE::construct_folder(FOLDER(FOLDER::program_folder)));
    PROPERTY_LIST record(code("text"), TYPED_VALUE::construct_text("a<b"));
    int target = 0;

    // A key of null_code leaves out the id attribute. The rectangle is built from left, top, width
    // and height but written with inclusive edges, so 10 and a width of 5 give a right edge of 14,
    // and 20 and a height of 1 give a bottom of 20. A key that cannot be shown as four characters
    // is written in hexadecimal.
    const struct
    {
        const char *name;
        TYPED_VALUE value;
        uint32_t key;
        const char *xml;
    } cases[] = {
        {"integer", TYPED_VALUE::construct_long(5), code("id  "), "<integer id=\"id  \" value=\"5\"/>"},
        {"integer without id", TYPED_VALUE::construct_long(-5), null_code, "<integer value=\"-5\"/>"},
        {"int64 whole", TYPED_VALUE::construct_int64(0, 1), code("big "),
         "<integer id=\"big \" value=\"4294967296\"/>"},
        {"unsigned", TYPED_VALUE::construct_unsigned_long(0xFFFFFFFFu), null_code,
         "<unsigned value=\"4294967295\"/>"},
        {"true without id", TYPED_VALUE::construct_bool(true), null_code, "<true />"},
        {"false", TYPED_VALUE::construct_bool(false), code("vis "), "<false id=\"vis \" />"},
        {"real", TYPED_VALUE::construct_double(1.5), code("val "), "<real id=\"val \" value=\"1.5f\"/>"},
        {"real, shortest form", TYPED_VALUE::construct_double(0.1), null_code, "<real value=\"0.1f\"/>"},
        {"string", TYPED_VALUE::construct_text("a<b"), code("text"), "<string id=\"text\">a&lt;b</string>"},
        {"symbol", TYPED_VALUE::construct_symbol(SYMBOL("grey")), null_code, "<name>grey</name>"},
        {"colour", TYPED_VALUE::construct_colour(COLOUR(0x80FF2010u)), code("colr"),
         "<colour id=\"colr\" red=\"255\" green=\"32\" blue=\"16\" alpha=\"128\"/>"},
        {"point", TYPED_VALUE::construct_coordinate(TYPED_VALUE::POINT(3, -4)), code("pos "),
         "<point id=\"pos \" x=\"3\" y=\"-4\" />"},
        {"rectangle", TYPED_VALUE::construct_rectangle(TYPED_VALUE::RECTANGLE(10, 20, 5, 1)), null_code,
         "<rectangle left=\"10\" top=\"20\" right=\"14\" bottom=\"20\" />"},
        {"list", TYPED_VALUE::construct_typed_list(numbers), code("keys"),
         "<list id=\"keys\"><integer value=\"1\"/><unsigned value=\"2\"/></list>"},
        {"empty list", TYPED_VALUE::construct_typed_list(TYPED_LIST()), code("keys"), ""},
        {"list of values without XML", TYPED_VALUE::construct_typed_list(empty_values), code("keys"), ""},
        {"record", TYPED_VALUE::construct_property_list(record), code("prop"),
         "<record id=\"prop\"><string id=\"text\">a&lt;b</string></record>"},
        {"nothing", TYPED_VALUE(), code("none"), ""},
        {"folder", TYPED_VALUE::construct_folder(FOLDER(FOLDER::program_folder)), code("fold"), ""},
        {"pointer", TYPED_VALUE::construct_pointer(&target), code("ptr "), ""},
        {"key needing the hexadecimal form", TYPED_VALUE::construct_long(1), 0x00000001u,
         "<integer id=\"0x00000001\" value=\"1\"/>"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(xml_of(c.value, c.key), c.xml) << c.name;
}

TEST(TypedValue, RealXmlReadsBackAsTheSameDouble)
{
    // The values include fractions without an exact binary form as well as very small and very
    // large ones, where too few digits would lose the last bits.
    for (double d : {0.1, 1.0 / 3.0, -2.5e-300, 123456789.123456789, 1e300}) {
        const std::string xml = xml_of(TYPED_VALUE::construct_double(d), null_code);
        // Without a key the value is the first attribute, so its digits lie between the first two
        // quotation marks.
        const size_t start = xml.find('"') + 1;
        const std::string digits = xml.substr(start, xml.find('"', start) - start);
        ASSERT_EQ(digits.back(), 'f') << xml;
        // The text goes in with its closing f, which the conversion must accept, and the
        // comparison is exact, with no tolerance.
        EXPECT_EQ(TYPED_VALUE::construct_text(digits.c_str()).get_double(), d) << xml;
    }
}

TEST(TypedValue, FreeStoreValuesComeAndGo)
{
    std::vector<TYPED_VALUE *> values;
    // All 3000 values are alive together, so storage handed out twice would show up as a wrong
    // number in the next loop.
    for (int32_t i = 0; i < 3000; ++i)
        values.push_back(new TYPED_VALUE(TYPED_VALUE::construct_long(i)));
    for (int32_t i = 0; i < 3000; ++i)
        EXPECT_EQ(values[i]->get_long(), i);
    for (TYPED_VALUE *value : values)
        delete value;
    // Allocates once more after everything has been freed, this time with a text, to show that
    // released storage can serve a value of another kind.
    TYPED_VALUE *again = new TYPED_VALUE(TYPED_VALUE::construct_text("again"));
    EXPECT_EQ(text_of(again->get_string()), "again");
    delete again;
}

TEST(TypedValue, TraitsSetCountsItsHolders)
{
    // Other holders may exist already, so the counts are checked against this starting point and
    // not against fixed numbers.
    const int32_t before = TYPE_TRAITS_SET::get_holder_count();
    TYPE_TRAITS_SET::acquire();
    TYPE_TRAITS_SET::acquire();
    EXPECT_EQ(TYPE_TRAITS_SET::get_holder_count(), before + 2);
    TYPE_TRAITS_SET::release();
    TYPE_TRAITS_SET::release();
    EXPECT_EQ(TYPE_TRAITS_SET::get_holder_count(), before);
    // A late release past the last holder changes nothing, and values go on working.
    for (int32_t i = 0; i <= before; ++i)
        TYPE_TRAITS_SET::release();
    // The loop released one time more than there were holders, and the count must stay at 0 and
    // not turn negative.
    EXPECT_EQ(TYPE_TRAITS_SET::get_holder_count(), 0);
    EXPECT_EQ(TYPED_VALUE::construct_long(3).get_long(), 3);
    // Takes back the holds released above, so that later tests find the count they expect.
    for (int32_t i = 0; i < before; ++i)
        TYPE_TRAITS_SET::acquire();
}
