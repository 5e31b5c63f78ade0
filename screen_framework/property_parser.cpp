/*
 * Builds a PROPERTY_LIST from the element and text callbacks of the XML parser. Elements that can
 * hold content push a context on a stack; text and finished child values go to the context on top,
 * and the end tag pops it and hands its own value to the one below. Elements described by their
 * attributes alone hand their value over at the start tag and push nothing. The start and end
 * handlers must therefore agree on which codes push. The attribute readers are free functions that
 * work on a scratch list and keep no state.
 */
#include "screen_framework/property_parser.h"

#include "foundation/rectangle_base.h"
#include "platform/colour.h"

#include <cstring>

namespace {

// Names shorter than four characters are filled up with blanks at the end, so "x" is 0x78202020.
// Longer ones count by their first four, which is why "rght" and "right" need a key each.
constexpr uint32_t id_key = 0x69642020u;     // 'id  '
constexpr uint32_t text_key = 0x74657874u;   // 'text'
constexpr uint32_t value_key = 0x76616C75u;  // 'valu'
constexpr uint32_t name_key = 0x6E616D65u;   // 'name'
constexpr uint32_t left_key = 0x6C656674u;   // 'left'
constexpr uint32_t rght_key = 0x72676874u;   // 'rght'
constexpr uint32_t right_key = 0x72696768u;  // 'righ', the writer's "right"
constexpr uint32_t top_key = 0x746F7020u;    // 'top '
constexpr uint32_t botm_key = 0x626F746Du;   // 'botm'
constexpr uint32_t bottom_key = 0x626F7474u; // 'bott', the writer's "bottom"
constexpr uint32_t width_key = 0x77696474u;  // 'widt'
constexpr uint32_t height_key = 0x68656967u; // 'heig'
constexpr uint32_t red_key = 0x72656420u;    // 'red '
constexpr uint32_t green_key = 0x67726565u;  // 'gree'
constexpr uint32_t blue_key = 0x626C7565u;   // 'blue'
constexpr uint32_t alpha_key = 0x616C7068u;  // 'alph'
constexpr uint32_t x_key = 0x78202020u;      // 'x   '
constexpr uint32_t y_key = 0x79202020u;      // 'y   '

struct ELEMENT_NAME
{
    const char *name;
    uint32_t code;
};

// Several names may share a code: "unsigned" is read just as "integer" is. The names must be in
// lower case, since xml_name_equals folds only the document's name.
const ELEMENT_NAME element_names[] = {
    {"properties", PROPERTY_PARSER::record_code}, {"record", PROPERTY_PARSER::record_code},
    {"event", PROPERTY_PARSER::record_code},      {"list", PROPERTY_PARSER::list_code},
    {"string", PROPERTY_PARSER::string_code},     {"flags", PROPERTY_PARSER::flags_code},
    {"integer", PROPERTY_PARSER::integer_code},   {"unsigned", PROPERTY_PARSER::integer_code},
    {"real", PROPERTY_PARSER::real_code},         {"boolean", PROPERTY_PARSER::boolean_code},
    {"true", PROPERTY_PARSER::true_code},         {"false", PROPERTY_PARSER::false_code},
    {"rectangle", PROPERTY_PARSER::rectangle_code}, {"colour", PROPERTY_PARSER::colour_code},
    {"point", PROPERTY_PARSER::point_code},       {"return", PROPERTY_PARSER::return_code},
};

} // namespace

// Only a is folded, so a capital letter in b would never match. Names of different length fail at
// the shorter one's end: "list" against "lists" compares the terminator with 's'.
bool xml_name_equals(const char *a, const char *b)
{
    for (;; ++a, ++b) {
        const char x = *a >= 'A' && *a <= 'Z' ? static_cast<char>(*a - 'A' + 'a') : *a;
        if (x != *b)
            return false;
        if (!*b)
            return true;
    }
}

uint32_t xml_key_of(const char *name)
{
    return static_cast<uint32_t>(RAW_STRING(name).to_number_or_code());
}

void add_xml_attributes(PROPERTY_LIST &list, const char **attributes)
{
    // Names and values alternate, and a null ends the array.
    for (int32_t i = 0; attributes[i] && attributes[i + 1]; i += 2)
        list.set_value(xml_key_of(attributes[i]), TYPED_VALUE::construct_text(attributes[i + 1]));
}

// A scratch list of the attributes, starting with the element's default key.
PROPERTY_LIST xml_scratch_list(uint32_t default_key, const char **attributes)
{
    // The default goes in first, so that an "id" attribute, stored under the same key, takes its
    // place.
    PROPERTY_LIST scratch(id_key, TYPED_VALUE::construct_unsigned_long(default_key));
    add_xml_attributes(scratch, attributes);
    return scratch;
}

uint32_t xml_key_in(const PROPERTY_LIST &scratch)
{
    // The value is a number when it is the default and text when it came from an "id" attribute;
    // both are read as a number here.
    return scratch.get_value(id_key).get_unsigned_long();
}

// Each side is applied to the rectangle built so far, starting from an empty one at 0, 0. Left 10
// and right 29 give x 10, then a width of 29 - 10 + 1 = 20. The order matters, because right and
// bottom are measured from the x and y already set.
TYPED_VALUE::RECTANGLE read_xml_rectangle(const PROPERTY_LIST &scratch, bool writer_names)
{
    // Worked out in 32 bits and kept in the 16 bits of a widget rectangle.
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    const auto number = [&](uint32_t key) { return static_cast<int32_t>(scratch.get_value(key).get_short()); };
    if (scratch.has_property(left_key)) {
        // Moving the left edge keeps the right edge where it was: left -5 alone turns width 0 into
        // 5, while left 10 would make it negative and leaves 0.
        const int32_t d = number(left_key) - x;
        x = number(left_key);
        width = width > d ? static_cast<int16_t>(width - d) : 0;
    }
    // "right" and "bottom" are the last column and row, inside the rectangle.
    for (const uint32_t key : {rght_key, right_key})
        if (scratch.has_property(key) && (key == rght_key || writer_names))
            width = static_cast<int16_t>(number(key) - x + 1);
    if (scratch.has_property(top_key)) {
        const int32_t d = number(top_key) - y;
        y = number(top_key);
        height = height > d ? static_cast<int16_t>(height - d) : 0;
    }
    // Top 5 and botm 14 give a height of 10. With writer names allowed, "bottom" comes second and
    // wins over "botm".
    for (const uint32_t key : {botm_key, bottom_key})
        if (scratch.has_property(key) && (key == botm_key || writer_names))
            height = static_cast<int16_t>(number(key) - y + 1);
    // An explicit width or height comes last and wins: left 10, right 29 and width 5 give a width
    // of 5.
    if (scratch.has_property(width_key))
        width = number(width_key);
    if (scratch.has_property(height_key))
        height = number(height_key);
    return TYPED_VALUE::RECTANGLE(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(width),
                                  static_cast<int16_t>(height));
}

namespace {

// A channel's text as a number held to 0..255, so that a large one cannot spill into the
// channel beside it.
uint32_t read_channel(const PROPERTY_LIST &scratch, uint32_t key, uint32_t absent)
{
    if (!scratch.has_property(key))
        return absent;
    // 300 becomes 255 and -4 becomes 0.
    const int32_t channel = scratch.get_value(key).get_long();
    return channel < 0 ? 0u : channel > 255 ? 255u : static_cast<uint32_t>(channel);
}

} // namespace

// Packs alpha, red, green and blue from the highest byte down. A missing colour channel counts as
// 0 and a missing alpha as 255, so red 255 and green 128 alone give 0xFFFF8000.
uint32_t read_xml_colour(const PROPERTY_LIST &scratch, bool with_alpha)
{
    const uint32_t alpha = with_alpha ? read_channel(scratch, alpha_key, 0xFF) : 0xFFu;
    return alpha << 24 | read_channel(scratch, red_key, 0) << 16 | read_channel(scratch, green_key, 0) << 8 |
           read_channel(scratch, blue_key, 0);
}

namespace {

// Takes out the two escapes of the writer: \" and \\.
void undo_escapes(RAW_STRING &text)
{
    const int32_t length = text.get_length();
    if (text.find_char(0, '\\') >= length)
        return;
    RAW_STRING plain;
    for (int32_t i = 0; i < length; ++i) {
        const char c = static_cast<char>(text.get_char(i));
        const char next = static_cast<char>(text.get_char(i + 1));
        // The escaped character is copied and stepped over, so it cannot start an escape of its
        // own: two backslashes and a quote become one backslash and a quote. A backslash before
        // any other character, or at the very end, stays.
        if (c == '\\' && i + 1 < length && (next == '"' || next == '\\')) {
            plain.append_char(next);
            ++i;
        } else {
            plain.append_char(c);
        }
    }
    text.assign(plain);
}

} // namespace

RECORD_CONTEXT::~RECORD_CONTEXT()
{
    // The root record's list is the parser's own result member and must not be deleted.
    if (owns_list)
        delete list;
}

void RECORD_CONTEXT::add_text(const RAW_STRING &text)
{
    // Text comes in pieces, between child elements for instance, so each is joined to what is
    // there. A "text" attribute of the record is stored under the same key and so comes first.
    RAW_STRING joined = list->get_value(text_key).get_string();
    joined.append(text);
    list->set_value(text_key, TYPED_VALUE::construct_string(joined));
}

void RECORD_CONTEXT::set_value(uint32_t value_key_of_child, const TYPED_VALUE &value)
{
    list->set_value(value_key_of_child, value);
}

TYPED_LIST_CONTEXT::~TYPED_LIST_CONTEXT()
{
    if (owns_list)
        delete list;
}

void TYPED_LIST_CONTEXT::set_value(uint32_t, const TYPED_VALUE &value)
{
    // A list has no keys, so the child's "id" is ignored.
    list->add_copy(value);
}

void STRING_CONTEXT::add_text(const RAW_STRING &more)
{
    text.append(more);
}

PROPERTY_PARSER::~PROPERTY_PARSER()
{
    while (contexts.get_count() > 0)
        delete contexts.pop();
}

uint32_t xml_value_element_code(const char *name)
{
    for (const ELEMENT_NAME &entry : element_names)
        if (xml_name_equals(name, entry.name))
            return entry.code;
    return PROPERTY_PARSER::unknown_code;
}

uint32_t PROPERTY_PARSER::element_code(const char *name) const
{
    return xml_value_element_code(name);
}

void PROPERTY_PARSER::hand_to_top(uint32_t key, const TYPED_VALUE &value)
{
    // When an element closes, its context is popped before this call, so the top is then its
    // parent.
    if (contexts.get_count() > 0)
        contexts.get(contexts.get_count() - 1)->set_value(key, value);
}

void PROPERTY_PARSER::start_element(const char *name, const char **attributes)
{
    // With 64 contexts open, the next element is only counted, whatever its name: ignored_depth
    // becomes 1, a child makes it 2, and the end tags count it back to 0. Nothing is pushed
    // meanwhile, so the stack still fits the elements outside.
    if (ignored_depth > 0 || contexts.get_count() >= max_depth) {
        if (ignored_depth == 0 && !depth_reported) {
            depth_reported = true;
            report_parse_error(RAW_STRING("elements nested too deeply"), RAW_STRING(), get_current_line());
        }
        ++ignored_depth;
        return;
    }
    const uint32_t code = element_code(name);
    if (code == unknown_code) {
        // Pushed, so that everything inside it goes nowhere.
        contexts.push(new PARSER_CONTEXT(unknown_code));
        return;
    }
    start_known_element(code, attributes);
}

// Records, lists, strings and flags push a context that end_known_element closes. The others push
// none, so text or elements written inside them go to the element around them.
void PROPERTY_PARSER::start_known_element(uint32_t code, const char **attributes)
{
    switch (code) {
    case record_code: {
        // The root record writes straight into the result, so what closed before an
        // error is kept.
        const bool root = contexts.get_count() == 0;
        PROPERTY_LIST *list = root ? &result : new PROPERTY_LIST;
        add_xml_attributes(*list, attributes);
        // The "id" is the record's key in its parent, so it is taken out and not left among the
        // record's own values. The root has no parent, and its key goes unused.
        const uint32_t key = list->get_value(id_key).get_unsigned_long();
        list->remove_property(id_key);
        contexts.push(new RECORD_CONTEXT(key, list, !root));
        return;
    }
    case list_code:
        // Only the "id" attribute counts here; the others go with the scratch list.
        contexts.push(new TYPED_LIST_CONTEXT(xml_key_in(xml_scratch_list(0, attributes)), new TYPED_LIST, true));
        return;
    case string_code:
    case flags_code: {
        // Without an "id" the string is stored under 'text', the key that also holds a record's
        // own text.
        const PROPERTY_LIST scratch = xml_scratch_list(text_key, attributes);
        contexts.push(new STRING_CONTEXT(xml_key_in(scratch), scratch.get_value(value_key).get_string()));
        return;
    }
    case integer_code:
    case real_code: {
        const PROPERTY_LIST scratch = xml_scratch_list(value_key, attributes);
        // The value is passed on as the attribute's text, not turned into a number here. An
        // element without a "value" attribute stores nothing.
        if (scratch.has_property(value_key))
            hand_to_top(xml_key_in(scratch), scratch.get_value(value_key));
        return;
    }
    case boolean_code:
    case true_code:
    case false_code: {
        const PROPERTY_LIST scratch = xml_scratch_list(value_key, attributes);
        // "true" and "false" say it by their name and disregard a "value" attribute; "boolean"
        // reads it.
        const bool truth = code == true_code || (code == boolean_code && scratch.get_value(value_key).get_bool());
        hand_to_top(xml_key_in(scratch), TYPED_VALUE::construct_bool(truth));
        return;
    }
    case rectangle_code: {
        // The element's code doubles as its default key: a rectangle without an "id" is stored
        // under 'rect'. Colours and points do the same.
        const PROPERTY_LIST scratch = xml_scratch_list(rectangle_code, attributes);
        hand_to_top(xml_key_in(scratch), TYPED_VALUE::construct_rectangle(read_xml_rectangle(scratch, true)));
        return;
    }
    case colour_code: {
        const PROPERTY_LIST scratch = xml_scratch_list(colour_code, attributes);
        // A named colour is passed on as the name, a string, and its channels are not read.
        if (scratch.has_property(name_key)) {
            hand_to_top(xml_key_in(scratch), TYPED_VALUE::construct_string(scratch.get_value(name_key).get_string()));
            return;
        }
        hand_to_top(xml_key_in(scratch), TYPED_VALUE::construct_colour(COLOUR(read_xml_colour(scratch, true))));
        return;
    }
    case point_code: {
        const PROPERTY_LIST scratch = xml_scratch_list(point_code, attributes);
        const TYPED_VALUE::POINT point(scratch.get_value(x_key).get_short(), scratch.get_value(y_key).get_short());
        hand_to_top(xml_key_in(scratch), TYPED_VALUE::construct_coordinate(point));
        return;
    }
    case return_code:
        // Goes straight to the context: character_data would trim the line break away as blank
        // text.
        if (contexts.get_count() > 0)
            contexts.get(contexts.get_count() - 1)->add_text(RAW_STRING("\n"));
        return;
    default:
        return;
    }
}

// Takes the same branches in the same order as start_element, so that an end tag undoes just what
// its start tag did. An unknown element drops its context without handing on a value.
void PROPERTY_PARSER::end_element(const char *name)
{
    if (ignored_depth > 0) {
        --ignored_depth;
        return;
    }
    const uint32_t code = element_code(name);
    if (code == unknown_code) {
        if (contexts.get_count() > 0)
            delete contexts.pop();
        return;
    }
    end_known_element(code);
}

void PROPERTY_PARSER::end_known_element(uint32_t code)
{
    // The other codes pushed nothing. Popping for the end of an "integer", say, would close the
    // record around it.
    if (code != record_code && code != list_code && code != string_code && code != flags_code)
        return;
    if (contexts.get_count() == 0)
        return;
    PARSER_CONTEXT *context = contexts.pop();
    if (auto *record = dynamic_cast<RECORD_CONTEXT *>(context))
        hand_to_top(record->key, TYPED_VALUE::construct_property_list(*record->list));
    else if (auto *list = dynamic_cast<TYPED_LIST_CONTEXT *>(context))
        hand_to_top(list->key, TYPED_VALUE::construct_typed_list(*list->list));
    else if (auto *string = dynamic_cast<STRING_CONTEXT *>(context))
        hand_to_top(string->key, TYPED_VALUE::construct_string(string->text));
    // Deleted last, because the key and the list or text handed over above belong to the context.
    delete context;
}

void PROPERTY_PARSER::character_data(const char *text, int32_t length)
{
    if (contexts.get_count() == 0 || length <= 0 || ignored_depth > 0)
        return;
    RAW_STRING piece(text, length);
    piece.trim_left();
    piece.trim_right();
    // The line breaks and indentation between elements end here, so they add nothing to a record's
    // text.
    if (piece.is_empty())
        return;
    undo_escapes(piece);
    // Keeps pieces apart: "one" and "two" on either side of a child element join as "one two ".
    piece.append_char(' ');
    contexts.get(contexts.get_count() - 1)->add_text(piece);
}

void PROPERTY_PARSER::report_parse_error(const RAW_STRING &error_text, const RAW_STRING &context, int32_t line)
{
    show_parse_warning(error_text, context, line);
}
