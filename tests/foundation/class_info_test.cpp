/*
 * Checks the run-time records that describe persistent classes, and the creation, streaming and
 * property handling built on them. Each test class makes its record on the first call of
 * get_static_class_info, after which it can be found by code and category or through the symbol of
 * its class name. Tests therefore call register_test_classes before they look anything up.
 * Creation goes from the two codes to a record and on to its create method, and reading from a
 * stream adds unpack on the new object.
 */
#include "byte_stream.h"

#include "foundation/class_info.h"
#include "foundation/persistent.h"
#include "foundation/property_list.h"
#include "foundation/raw_string.h"
#include "foundation/symbol.h"
#include "foundation/typed_list.h"
#include "foundation/typed_value.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/widget.h"
#include "text_helpers.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using BYTES = std::vector<uint8_t>;

// A persistent class with one field of its own.
class TEST_FILTER : public PERSISTENT
{
public:
    // The record ties a code, a category and a name to a way of making the object. What create
    // returns belongs to the caller, and the tests delete it.
    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(code("tflt"), code("filt"), "TEST_FILTER") {}
        PERSISTENT *create() const override { return new TEST_FILTER; }
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info()
    {
        // Made once, on the first call, and not deleted: lookups hand out the address of this same
        // record, so it has to stay valid for the whole run.
        static const CLASS_INFO *info = new CLASS_INFO;
        return *info;
    }
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // Only the object's own data is handled here. The class code and category in front of it are
    // written by write_persistent and consumed by read_persistent.
    bool pack(DATA_STREAM &stream) const override { return stream.write_long(level); }
    bool unpack(DATA_STREAM &stream) override { return stream.read_long(level); }

    int32_t level = 0;
};

// Registered after TEST_FILTER under the same code and category.
class LATE_FILTER : public TEST_FILTER
{
public:
    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(code("tflt"), code("filt"), "LATE_FILTER") {}
        PERSISTENT *create() const override { return new LATE_FILTER; }
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info()
    {
        static const CLASS_INFO *info = new CLASS_INFO;
        return *info;
    }
    // Without this override a LATE_FILTER object would report the record inherited from
    // TEST_FILTER.
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }
};

// A widget that knows the keys 'text' and 'size'.
class TEST_WIDGET : public WIDGET
{
public:
    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(code("twdg"), widget_category, "TEST_WIDGET") {}
        PERSISTENT *create() const override { return new TEST_WIDGET; }
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info()
    {
        static const CLASS_INFO *info = new CLASS_INFO;
        return *info;
    }
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    bool set_property(uint32_t key, const TYPED_VALUE &value) override
    {
        // Noted before the key is judged, so the list also shows keys that are refused, in the
        // order they arrived.
        seen.push_back(key);
        if (key == code("text"))
            text = value.get_string();
        else if (key == code("size"))
            size = value.get_long();
        else
            return false;
        return true;
    }
    bool get_property(uint32_t key, TYPED_VALUE &value) const override
    {
        // Only the text can be asked for; size can be set but not read back, and for any other key
        // the value is left untouched.
        if (key != code("text"))
            return false;
        value.assign(TYPED_VALUE::construct_string(text));
        return true;
    }

    std::vector<uint32_t> seen;
    RAW_STRING text;
    int32_t size = 0;
};

// The test binary's own start-up list of classes.
void register_test_classes()
{
    // This order decides which of the two filters wins a lookup. Later calls find the records
    // already made, so every test can call this function and run alone or in any order.
    TEST_FILTER::get_static_class_info();
    LATE_FILTER::get_static_class_info();
    TEST_WIDGET::get_static_class_info();
}

} // namespace

TEST(ClassInfo, RecordsKnowTheirCodesAndName)
{
    register_test_classes();
    const PERSISTANT_CLASS_INFO &info = TEST_FILTER::get_static_class_info();
    EXPECT_EQ(text_of(info.get_class_code_text()), "tflt");
    EXPECT_EQ(text_of(info.get_category_text()), "filt");
    // The class name's symbol leads back to the record.
    EXPECT_EQ(SYMBOL("TEST_FILTER").get_property(code("info")).get_pointer(), &info);

    TEST_FILTER filter;
    EXPECT_EQ(filter.get_class_code(), code("tflt"));
    EXPECT_EQ(filter.get_category(), code("filt"));
    EXPECT_EQ(text_of(filter.get_class_code_text()), "tflt");
    EXPECT_EQ(text_of(filter.get_category_text()), "filt");
    EXPECT_EQ(text_of(filter.get_class_name()), "TEST_FILTER");

    // Old text shows that describe replaces the contents instead of adding to them.
    RAW_STRING description("left over");
    EXPECT_EQ(&filter.describe(description), &description);
    char expected[64];
    // The address is written in lower-case hex, padded with zeros to at least eight digits; a
    // longer address is written in full.
    std::snprintf(expected, sizeof expected, "TEST_FILTER (%08llx)",
                  static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(&filter)));
    EXPECT_EQ(text_of(description), expected);

    // A code whose bytes include zeros gives only its other characters.
    struct SHORT_CODE : PERSISTANT_CLASS_INFO
    {
        // From the highest byte down, the code holds 0, 0x61, 0x62 and 0, which leaves "ab". The
        // record stays registered for the rest of the run, but under a category and code that no
        // other lookup here asks for.
        SHORT_CODE() : PERSISTANT_CLASS_INFO(0x00616200u, code("none"), "SHORT_CODE") {}
        PERSISTENT *create() const override { return nullptr; }
    };
    static const SHORT_CODE *short_code = new SHORT_CODE;
    EXPECT_EQ(text_of(short_code->get_class_code_text()), "ab");
}

TEST(ClassInfo, CreationNeedsCodeAndCategoryAndTheFirstRecordWins)
{
    register_test_classes();
    // TEST_FILTER and LATE_FILTER both match this pair, so the name of the new object tells which
    // record was used.
    PERSISTENT *made = create_persistent(code("tflt"), code("filt"));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(text_of(made->get_class_name()), "TEST_FILTER");
    delete made;

    // One half of the pair is right in each of these two calls, which is not enough.
    EXPECT_EQ(create_persistent(code("tflt"), code("widg")), nullptr);
    EXPECT_EQ(create_persistent(code("none"), code("filt")), nullptr);
    EXPECT_EQ(CLASS_INFO_LIST::find(code("tflt"), code("filt")), &TEST_FILTER::get_static_class_info());
    // The record that loses by code can still be reached by its own name.
    EXPECT_EQ(SYMBOL("LATE_FILTER").get_property(code("info")).get_pointer(),
              &LATE_FILTER::get_static_class_info());
}

TEST(ClassInfo, StreamFormNamesTheClassFirst)
{
    register_test_classes();
    TEST_FILTER filter;
    filter.level = 3;
    BYTE_STREAM stream;
    ASSERT_TRUE(write_persistent(filter, stream));
    // A code keeps its first character in the highest byte and the stream writes the low byte
    // first, so "tflt" appears as t, l, f, t and "filt" as t, l, i, f. The level follows as four
    // bytes.
    EXPECT_EQ(stream.bytes, (BYTES{'t', 'l', 'f', 't', 't', 'l', 'i', 'f', 3, 0, 0, 0}));

    // No seek is needed: BYTE_STREAM appends what is written and moves its position only when
    // reading, so it still stands at 0.
    PERSISTENT *read = read_persistent(stream);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(static_cast<TEST_FILTER *>(read)->level, 3);
    delete read;

    // Unknown codes: both are read, the object's data is left in the stream.
    BYTE_STREAM unknown(1, {'x', 'x', 'x', 'x', 't', 'l', 'i', 'f', 3, 0, 0, 0});
    EXPECT_EQ(read_persistent(unknown), nullptr);
    EXPECT_EQ(unknown.tell(), 8);

    // An object that cannot read itself is not handed out half read.
    BYTE_STREAM cut(1, {'t', 'l', 'f', 't', 't', 'l', 'i', 'f', 3, 0});
    EXPECT_EQ(read_persistent(cut), nullptr);
    // The class code is complete, but only two of the category's four bytes are there.
    BYTE_STREAM no_category(1, {'t', 'l', 'f', 't', 't', 'l'});
    EXPECT_EQ(read_persistent(no_category), nullptr);

    BYTE_STREAM full;
    // Six bytes have room for the class code and half of the category, so the write fails before
    // it reaches the object's data.
    full.write_limit = 6;
    EXPECT_FALSE(write_persistent(filter, full));
}

TEST(ClassInfo, WidgetsTakeAndGiveProperties)
{
    register_test_classes();
    PROPERTY_LIST properties;
    properties.set_value(code("text"), TYPED_VALUE::construct_text("Hello"));
    properties.set_value(code("what"), TYPED_VALUE::construct_long(1));
    // Given as text but read by the widget with get_long, so the value has to convert to the
    // number 12.
    properties.set_value(code("size"), TYPED_VALUE::construct_text("12"));

    WIDGET *made = create_widget(code("twdg"), properties);
    ASSERT_NE(made, nullptr);
    TEST_WIDGET *widget = static_cast<TEST_WIDGET *>(made);
    // All three keys arrive in list order. The refusal of 'what' neither stops 'size' after it nor
    // makes the creation fail.
    EXPECT_EQ(widget->seen, (std::vector<uint32_t>{code("text"), code("what"), code("size")}));
    EXPECT_EQ(text_of(widget->text), "Hello");
    EXPECT_EQ(widget->size, 12);

    // A key the widget does not know still appears, holding nothing.
    TYPED_LIST keys;
    keys.add_copy(TYPED_VALUE::construct_unsigned_long(code("text")));
    keys.add_copy(TYPED_VALUE::construct_unsigned_long(code("what")));
    PROPERTY_LIST out;
    // An unknown key does not make the call fail; the caller has to look at the type of each
    // value.
    EXPECT_TRUE(widget->get_properties(out, keys));
    ASSERT_EQ(out.get_count(), 2);
    EXPECT_EQ(out.key_at(0), code("text"));
    EXPECT_EQ(text_of(out.value_at(0).get_string()), "Hello");
    EXPECT_EQ(out.key_at(1), code("what"));
    EXPECT_EQ(out.value_at(1).get_type(), TYPED_VALUE::type_nothing);

    // Widgets are built from layouts, never streamed.
    BYTE_STREAM stream;
    // Both directions refuse at once: nothing is written, and the input stays at its first byte.
    EXPECT_FALSE(widget->pack(stream));
    EXPECT_TRUE(stream.bytes.empty());
    BYTE_STREAM input(1, {1, 2, 3, 4});
    EXPECT_FALSE(widget->unpack(input));
    EXPECT_EQ(input.tell(), 0);
    delete made;

    // The code 'tflt' is registered, but as a filter. create_widget does not find it, so a filter
    // is not handed out as a WIDGET.
    EXPECT_EQ(create_widget(code("tflt"), properties), nullptr);
    EXPECT_EQ(create_widget(code("none"), properties), nullptr);
}
