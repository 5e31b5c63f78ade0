// Property XML: the XML form of a PROPERTY_LIST, in which skins, the resource folders'
// settings and the saved default states of screens are kept. The root element is a
// record ("properties", "record" or "event"); its attributes and child elements become
// the list's keys and typed values, with records and lists nested inside.
//
// It reads back what PROPERTY_LIST::write_xml writes: rectangles by "right" and
// "bottom", colours with "alpha", points, and texts whose '"' and '\' the writer put a
// backslash in front of. Each piece of text is trimmed and followed by one blank, so a
// text element reads back with a trailing blank.
#pragma once

#include "foundation/property_list.h"
#include "foundation/stack.h"
#include "foundation/typed_list.h"
#include "screen_framework/xml_parser.h"

#include <cstdint>

// The readings both XML parsers of property lists share.
// A name compared without regard to the case of its letters (lower_case is lower case).
bool xml_name_equals(const char *name, const char *lower_case);
// The code of a property document's element ('unkn' for a name of none).
uint32_t xml_value_element_code(const char *name);
// The rule of attribute names: "0x" hexadecimal, a decimal number, or the first four
// characters as a code.
uint32_t xml_key_of(const char *name);
// The attributes as string values under their keys, over what the list holds already.
void add_xml_attributes(PROPERTY_LIST &list, const char **attributes);
// A scratch list of the attributes, starting with 'id  ' = the element's default key.
PROPERTY_LIST xml_scratch_list(uint32_t default_key, const char **attributes);
// The scratch list's 'id  ' read as a key.
uint32_t xml_key_in(const PROPERTY_LIST &scratch);
// A rectangle from "left", "rght", "top", "botm", "width" and "height", applied in that
// order; writer_names also takes the list writer's "right" and "bottom".
TYPED_VALUE::RECTANGLE read_xml_rectangle(const PROPERTY_LIST &scratch, bool writer_names);
// An opaque colour from "red", "green" and "blue", each held to 0..255; with_alpha also
// takes "alpha".
uint32_t read_xml_colour(const PROPERTY_LIST &scratch, bool with_alpha);

// One open element of a property document: where its values and texts go.
class PARSER_CONTEXT
{
public:
    explicit PARSER_CONTEXT(uint32_t key) : key(key) {}
    virtual ~PARSER_CONTEXT() = default;

    // The element's own text and line breaks; dropped unless it keeps text.
    virtual void add_text(const RAW_STRING &text) {}
    // A finished child value; dropped unless it keeps values.
    virtual void set_value(uint32_t key, const TYPED_VALUE &value) {}

    // The key the element's own value is stored under in its parent.
    uint32_t key;
};

// A record: its values go into its list under their keys, its text into 'text'.
class RECORD_CONTEXT : public PARSER_CONTEXT
{
public:
    RECORD_CONTEXT(uint32_t key, PROPERTY_LIST *list, bool owns_list)
        : PARSER_CONTEXT(key), list(list), owns_list(owns_list)
    {
    }
    ~RECORD_CONTEXT() override;
    RECORD_CONTEXT(const RECORD_CONTEXT &) = delete;
    RECORD_CONTEXT &operator=(const RECORD_CONTEXT &) = delete;

    void add_text(const RAW_STRING &text) override;
    void set_value(uint32_t key, const TYPED_VALUE &value) override;

    PROPERTY_LIST *list;
    bool owns_list;
};

// A list: its values are appended in document order; text is dropped.
class TYPED_LIST_CONTEXT : public PARSER_CONTEXT
{
public:
    TYPED_LIST_CONTEXT(uint32_t key, TYPED_LIST *list, bool owns_list)
        : PARSER_CONTEXT(key), list(list), owns_list(owns_list)
    {
    }
    ~TYPED_LIST_CONTEXT() override;
    TYPED_LIST_CONTEXT(const TYPED_LIST_CONTEXT &) = delete;
    TYPED_LIST_CONTEXT &operator=(const TYPED_LIST_CONTEXT &) = delete;

    void set_value(uint32_t key, const TYPED_VALUE &value) override;

    TYPED_LIST *list;
    bool owns_list;
};

// A string or flags element: its text, starting with its "value" attribute.
class STRING_CONTEXT : public PARSER_CONTEXT
{
public:
    STRING_CONTEXT(uint32_t key, const RAW_STRING &text) : PARSER_CONTEXT(key), text(text) {}

    void add_text(const RAW_STRING &more) override;

    RAW_STRING text;
};

class PROPERTY_PARSER : public XML_PARSER
{
public:
    // Elements deeper than this are ignored with everything inside them, and reported
    // once: the nesting of the values built from them stays bounded.
    static constexpr int32_t max_depth = 64;

    // The element codes.
    enum : uint32_t
    {
        record_code = 0x72637264u,    // 'rcrd'
        list_code = 0x6C697374u,      // 'list'
        string_code = 0x73747267u,    // 'strg'
        flags_code = 0x666C6167u,     // 'flag'
        integer_code = 0x696E7465u,   // 'inte'
        real_code = 0x7265616Cu,      // 'real'
        boolean_code = 0x626F6F6Cu,   // 'bool'
        true_code = 0x74727565u,      // 'true'
        false_code = 0x66616C73u,     // 'fals'
        rectangle_code = 0x72656374u, // 'rect'
        colour_code = 0x636F6C72u,    // 'colr'
        point_code = 0x706F6E74u,     // 'pont'
        return_code = 0x7265746Eu,    // 'retn'
        unknown_code = 0x756E6B6Eu,   // 'unkn'
    };

    PROPERTY_PARSER() = default;
    // Deletes every context an error left open.
    ~PROPERTY_PARSER() override;

    // The content of the root record: what was stored before an error too.
    const PROPERTY_LIST &get_result() const { return result; }

    // Names compared without regard to case.
    virtual uint32_t element_code(const char *name) const;

protected:
    void start_element(const char *name, const char **attributes) override;
    void end_element(const char *name) override;
    void character_data(const char *text, int32_t length) override;
    // The warning "XML parsing error!": the error, its line, the document's name and the
    // input at the error.
    void report_parse_error(const RAW_STRING &error_text, const RAW_STRING &context, int32_t line) override;

    virtual void start_known_element(uint32_t code, const char **attributes);
    virtual void end_known_element(uint32_t code);

private:
    // Hands a finished value to the innermost open element; dropped when there is none.
    void hand_to_top(uint32_t key, const TYPED_VALUE &value);

    STACK<PARSER_CONTEXT *, int16_t, 5> contexts;
    PROPERTY_LIST result;
    // How deep inside an element past max_depth the parse is (0: not inside one).
    int32_t ignored_depth = 0;
    bool depth_reported = false;
};
