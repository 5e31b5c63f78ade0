// Property XML read into property lists, and the round trip with the list's own writer.
#include "screen_framework/property_parser.h"

#include "foundation/property_list.h"
#include "foundation/rectangle_base.h"
#include "foundation/typed_list.h"
#include "platform/colour.h"
#include "report_capture.h"
#include "text_helpers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

PROPERTY_LIST read(const std::string &document, bool expect_success = true)
{
    PROPERTY_PARSER parser;
    parser.set_file_name(RAW_STRING("test"));
    EXPECT_EQ(parser.parse(document.data(), static_cast<int32_t>(document.size())), expect_success) << document;
    return parser.get_result();
}

TYPED_VALUE text(const char *t)
{
    return TYPED_VALUE::construct_text(t);
}

TYPED_VALUE rectangle(int16_t left, int16_t top, int16_t width, int16_t height)
{
    return TYPED_VALUE::construct_rectangle(TYPED_VALUE::RECTANGLE(left, top, width, height));
}

TYPED_VALUE colour(uint32_t value)
{
    return TYPED_VALUE::construct_colour(COLOUR(value));
}

// Keys by their four characters.
PROPERTY_LIST list_of(std::initializer_list<std::pair<const char *, TYPED_VALUE>> entries)
{
    PROPERTY_LIST list;
    for (const auto &[key, value] : entries)
        list.set_value(static_cast<uint32_t>(RAW_STRING(key).to_number_or_code()), value);
    return list;
}

// Prints a list for a failure message: each key and its value's text form.
std::string describe(const PROPERTY_LIST &list)
{
    std::string out;
    for (int32_t i = 0; i < list.get_count(); ++i) {
        RAW_STRING key;
        key.append_code(list.key_at(i));
        RAW_STRING value;
        value.assign_value(list.value_at(i));
        out += text_of(key) + "=" + text_of(value) + "(" + std::to_string(list.value_at(i).get_type()) + ") ";
    }
    return out;
}

} // namespace

TEST(PropertyParser, ReadsEachElementKindIntoTheRootRecord)
{
    TYPED_LIST three;
    three.add_copy(text("1"));
    three.add_copy(text("2"));
    three.add_copy(TYPED_VALUE::construct_bool(true));
    const struct
    {
        const char *document;
        PROPERTY_LIST expected;
    } cases[] = {
        // Attributes are texts; the root's id is not kept.
        {"<record kind=\"abcd\" id=\"xyz\"/>", list_of({{"kind", text("abcd")}})},
        {"<record><list id=\"lst\"><integer value=\"1\"/><integer value=\"2\"/><boolean value=\"yes\"/></list>"
         "</record>",
         list_of({{"lst ", TYPED_VALUE::construct_typed_list(three)}})},
        {"<record><string value=\"Hello\">World</string></record>", list_of({{"text", text("HelloWorld ")}})},
        {"<record><boolean value=\"yes\"/><false id=\"disa\"/><true id=\"shwn\"/></record>",
         list_of({{"valu", TYPED_VALUE::construct_bool(true)},
                  {"disa", TYPED_VALUE::construct_bool(false)},
                  {"shwn", TYPED_VALUE::construct_bool(true)}})},
        {"<record><colour red=\"0\" green=\"0\" blue=\"255\"/></record>", list_of({{"colr", colour(0xFF0000FF)}})},
        {"<record><colour id=\"bcol\" name=\"selection\"/></record>", list_of({{"bcol", text("selection")}})},
        // Names ignore case; "unsigned" is "integer"; real keeps its text.
        {"<RECORD><Unsigned id=\"a\" value=\"7\"/><integer id=\"b\" value=\"-3\"/><real value=\"2.5f\"/></RECORD>",
         list_of({{"a   ", text("7")}, {"b   ", text("-3")}, {"valu", text("2.5f")}})},
        // An unknown element goes with everything inside it.
        {"<record><widget><integer id=\"a\" value=\"1\"/><record id=\"r\"/></widget><integer id=\"b\" value=\"2\"/>"
         "</record>",
         list_of({{"b   ", text("2")}})},
        // Nested records are stored under their id; a later key replaces an earlier one.
        {"<properties><record id=\"sub\" x=\"1\"><string>in</string></record><string id=\"x\">a</string>"
         "<string id=\"x\">b</string></properties>",
         list_of({{"sub ", TYPED_VALUE::construct_property_list(list_of({{"x   ", text("1")}, {"text", text("in ")}}))},
                  {"x   ", text("b ")}})},
        // A record's own text goes to 'text'; each piece is trimmed and followed by a blank,
        // and a return element adds a line break.
        {"<event>  one\n  two <return/>three</event>", list_of({{"text", text("one two \nthree ")}})},
        // Values outside every record are dropped.
        {"<list><integer value=\"1\"/></list>", PROPERTY_LIST()},
        {"<string>lost</string>", PROPERTY_LIST()},
        // Ids in the writer's forms: a code, a hexadecimal number, a decimal number.
        {"<record><integer id=\"0x0000002a\" value=\"1\"/><integer id=\"12\" value=\"2\"/></record>",
         [] {
             PROPERTY_LIST list;
             list.set_value(42, text("1"));
             list.set_value(12, text("2"));
             return list;
         }()},
    };
    for (const auto &c : cases) {
        const PROPERTY_LIST got = read(c.document);
        EXPECT_TRUE(got.equals(c.expected)) << c.document << "\n got " << describe(got);
    }
    EXPECT_TRUE(get_captured_reports().empty());
}

TEST(PropertyParser, RectanglesColoursAndPoints)
{
    const struct
    {
        const char *element;
        TYPED_VALUE expected;
    } cases[] = {
        {"<rectangle left=\"10\" top=\"20\" width=\"30\" height=\"40\"/>", rectangle(10, 20, 30, 40)},
        // The writer's form: right and bottom are the last column and row.
        {"<rectangle left=\"10\" top=\"20\" right=\"39\" bottom=\"59\"/>", rectangle(10, 20, 30, 40)},
        {"<rectangle left=\"10\" top=\"20\" rght=\"39\" botm=\"59\"/>", rectangle(10, 20, 30, 40)},
        // Applied in a fixed order whatever the order of the attributes.
        {"<rectangle bottom=\"5\" right=\"5\" left=\"2\" top=\"2\"/>", rectangle(2, 2, 4, 4)},
        {"<rectangle left=\"-5\" top=\"-5\" width=\"0\" height=\"0\"/>", rectangle(-5, -5, 0, 0)},
        {"<rectangle/>", rectangle(0, 0, 0, 0)},
        // Alpha is opaque when absent; a channel above 255 stays in its own byte.
        {"<colour red=\"1\" green=\"2\" blue=\"3\" alpha=\"128\"/>", colour(0x80010203)},
        {"<colour red=\"300\" green=\"-4\" blue=\"7\"/>", colour(0xFFFF0007)},
        {"<point x=\"-3\" y=\"12\"/>", TYPED_VALUE::construct_coordinate(TYPED_VALUE::POINT(-3, 12))},
    };
    for (const auto &c : cases) {
        const PROPERTY_LIST got = read(std::string("<record>") + c.element + "</record>");
        ASSERT_EQ(got.get_count(), 1) << c.element << " got " << describe(got);
        EXPECT_TRUE(got.value_at(0).equals(c.expected)) << c.element << " got " << describe(got);
    }
}

// The list's own writer and this reader agree on every kind the writer writes that a
// list read back can hold; texts come back with the reader's trailing blank.
TEST(PropertyParser, ReadsBackWhatTheListWriterWrites)
{
    TYPED_LIST inner;
    inner.add_copy(text("first"));
    inner.add_copy(rectangle(1, 2, 3, 4));
    inner.add_copy(TYPED_VALUE::construct_bool(false));
    const PROPERTY_LIST nested = list_of({{"name", text("nested")}, {"bcol", colour(0x12345678)}});
    const PROPERTY_LIST written = list_of({
        {"rect", rectangle(-10, 20, 300, 0)},
        {"colr", colour(0x80FF0010)},
        {"posn", TYPED_VALUE::construct_coordinate(TYPED_VALUE::POINT(-7, 9))},
        {"text", text("say \"hi\" to C:\\dir\\ caf\xE9")},
        {"esc2", text("\\\\\"")},
        {"disa", TYPED_VALUE::construct_bool(true)},
        {"list", TYPED_VALUE::construct_typed_list(inner)},
        {"rcrd", TYPED_VALUE::construct_property_list(nested)},
    });
    TYPED_LIST inner_read;
    inner_read.add_copy(text("first "));
    inner_read.add_copy(rectangle(1, 2, 3, 4));
    inner_read.add_copy(TYPED_VALUE::construct_bool(false));
    const PROPERTY_LIST expected = list_of({
        {"rect", rectangle(-10, 20, 300, 0)},
        {"colr", colour(0x80FF0010)},
        {"posn", TYPED_VALUE::construct_coordinate(TYPED_VALUE::POINT(-7, 9))},
        {"text", text("say \"hi\" to C:\\dir\\ caf\xE9 ")},
        {"esc2", text("\\\\\" ")},
        {"disa", TYPED_VALUE::construct_bool(true)},
        {"list", TYPED_VALUE::construct_typed_list(inner_read)},
        {"rcrd", TYPED_VALUE::construct_property_list(list_of({{"name", text("nested ")}, {"bcol", colour(0x12345678)}}))},
    });

    RAW_STRING xml;
    written.write_xml(xml, code("stat"));
    const PROPERTY_LIST got = read(text_of(xml));
    EXPECT_TRUE(got.equals(expected)) << text_of(xml) << "\n got " << describe(got);

    // Saved again, the list writes what it wrote the first time but for the blanks: a
    // save does not double the backslashes.
    RAW_STRING again;
    got.write_xml(again, code("stat"));
    EXPECT_NE(text_of(again).find("C:\\\\dir\\\\ caf\xE9 </string>"), std::string::npos) << text_of(again);
    EXPECT_EQ(text_of(again).find("\\\\\\\\dir"), std::string::npos) << text_of(again);
    EXPECT_TRUE(get_captured_reports().empty());
}

// Nesting is bounded: the 65th level is dropped with everything in it, and said once.
TEST(PropertyParser, ElementsDeeperThanTheLimitAreDroppedAndReportedOnce)
{
    std::string document;
    const int levels = PROPERTY_PARSER::max_depth + 1;
    for (int i = 0; i < levels; ++i)
        document += "<record id=\"r\"" + std::string(i == levels - 1 ? " deep=\"yes\"" : "") + ">\n";
    document += "<record/><string>gone</string>";
    for (int i = 0; i < levels; ++i)
        document += "</record>";
    // A second run of deep elements is not reported again.
    const std::string twice = "<record>" + document + document + "</record>";

    const PROPERTY_LIST got = read(document);
    // Walk down to the deepest record kept.
    const PROPERTY_LIST *level = &got;
    int depth = 1;
    while (level->has_property(code("r   "))) {
        level = &level->get_value(code("r   ")).get_property_list();
        ++depth;
    }
    EXPECT_EQ(depth, PROPERTY_PARSER::max_depth);
    EXPECT_EQ(level->get_count(), 0) << describe(*level);
    ASSERT_EQ(get_captured_reports().size(), 1u);
    EXPECT_EQ(get_captured_reports()[0].caption, "XML parsing error!");
    EXPECT_EQ(get_captured_reports()[0].body, "elements nested too deeply at line 65 of test\n\n");

    clear_captured_reports();
    read(twice);
    EXPECT_EQ(get_captured_reports().size(), 1u);
}
