// The operations of RAW_STRING that read a string's text: comparison, case mapping,
// searching, word navigation, conversion and the XML form.
#include "foundation/raw_string.h"

#include "foundation/chunk_parser.h"
#include "foundation/string_heap.h"
#include "platform/clipboard.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The longest word of a word-wise search; longer words are searched by their start.
constexpr int32_t longest_search_word = 29;
constexpr uint32_t no_id_code = 0x4E554C4C; // 'NULL'

// The text as far as comparison and searching see it: up to the first zero byte.
int32_t visible_length(const RAW_STRING &s)
{
    const void *zero = std::memchr(s.get_text(), 0, static_cast<size_t>(s.get_length()));
    return zero ? static_cast<int32_t>(static_cast<const char *>(zero) - s.get_text()) : s.get_length();
}

int32_t compare_bytes(const char *a, int32_t a_length, const char *b, int32_t b_length)
{
    const int32_t common = std::min(a_length, b_length);
    for (int32_t i = 0; i < common; ++i) {
        const uint8_t x = static_cast<uint8_t>(a[i]);
        const uint8_t y = static_cast<uint8_t>(b[i]);
        if (x != y)
            return x < y ? -1 : 1;
    }
    if (a_length == b_length)
        return 0;
    return a_length < b_length ? -1 : 1;
}

// Two texts of a byte or more whose first bytes differ differ as compared, a zero among
// them too (it leaves that text empty and the other not): most unequal texts are told
// apart there without measuring either.
bool differ_at_first(const char *a, int32_t a_length, const char *b, int32_t b_length)
{
    return a_length > 0 && b_length > 0 && a[0] != b[0];
}

RAW_STRING upper_cased(const RAW_STRING &s)
{
    RAW_STRING copy(s);
    copy.make_upper(-1);
    return copy;
}

// Reads a decimal number as the C library does, kept within 32 bits.
int32_t read_decimal(const char *text)
{
    const long value = std::strtol(text, nullptr, 10);
    return static_cast<int32_t>(std::clamp<long>(value, INT32_MIN, INT32_MAX));
}

bool is_plain_number_text(const char *text, int32_t length)
{
    int32_t minus_signs = 0;
    for (int32_t i = 0; i < length; ++i) {
        const char c = text[i];
        if (c == '-')
            ++minus_signs;
        else if (!(c >= '0' && c <= '9') && !is_blank_char(c))
            return false;
    }
    return minus_signs <= 1;
}

bool xml_carries_as_is(uint8_t c)
{
    if (c < 32 || c >= 127)
        return false;
    return c != '"' && c != '&' && c != '\'' && c != '<' && c != '>' && c != '\\';
}

// The character at the position, or every character when the position is negative.
// set_char writes only characters that change, so an unchanged text keeps its body.
void map_case(RAW_STRING &s, int32_t position, char (*mapping)(char))
{
    const int32_t length = s.get_length();
    if (position >= length)
        return;
    const int32_t first = position < 0 ? 0 : position;
    const int32_t last = position < 0 ? length - 1 : position;
    for (int32_t i = first; i <= last; ++i)
        s.set_char(i, mapping(static_cast<char>(s.get_char(i))));
}

const char *unaccented_form(uint8_t c)
{
    // Indexed by c - 0xC0; null keeps the character.
    static const char *const forms[64] = {
        "A", "A", "A", "A", "A", "A", "AE", "C",     "E", "E", "E", "E", "I", "I", "I",     "I",
        "D", "N", "O", "O", "O", "O", "O",  nullptr, "O", "U", "U", "U", "U", "Y", nullptr, nullptr,
        "a", "a", "a", "a", "a", "a", "ae", "c",     "e", "e", "e", "e", "i", "i", "i",     "i",
        "d", "n", "o", "o", "o", "o", "o",  nullptr, "o", "u", "u", "u", "u", "y", "p",     nullptr,
    };
    return c >= 0xC0 ? forms[c - 0xC0] : nullptr;
}

} // namespace

char to_upper_char(char c)
{
    const uint8_t u = static_cast<uint8_t>(c);
    if ((u >= 'a' && u <= 'z') || (u >= 0xE0 && u <= 0xFD && u != 0xF7))
        return static_cast<char>(u - 0x20);
    return c;
}

char to_lower_char(char c)
{
    const uint8_t u = static_cast<uint8_t>(c);
    if ((u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDD && u != 0xD7))
        return static_cast<char>(u + 0x20);
    return c;
}

bool RAW_STRING::equals(const RAW_STRING &other) const
{
    return !differ_at_first(body->text, body->length, other.body->text, other.body->length) &&
           compare(other) == 0;
}

bool RAW_STRING::differs(const RAW_STRING &other) const
{
    return differ_at_first(body->text, body->length, other.body->text, other.body->length) ||
           compare(other) != 0;
}

int32_t RAW_STRING::compare(const RAW_STRING &other) const
{
    return compare_bytes(get_text(), visible_length(*this), other.get_text(), visible_length(other));
}

int32_t RAW_STRING::compare_prefix(const RAW_STRING &other) const
{
    return compare_prefix(other, INT32_MAX);
}

int32_t RAW_STRING::compare_prefix(const RAW_STRING &other, int32_t count) const
{
    // A text that ends (at its zero byte) inside the compared range still compares
    // lower, as the C library's comparison of the two texts would have it.
    const int32_t limit = std::max(0, std::min({get_length(), other.get_length(), count}));
    return compare_bytes(get_text(), std::min(visible_length(*this), limit), other.get_text(),
                         std::min(visible_length(other), limit));
}

int32_t RAW_STRING::find(const RAW_STRING &other, int32_t start, bool exact) const
{
    const int32_t length = visible_length(*this);
    const int32_t other_length = visible_length(other);
    if (start < 0 || start > length)
        return -1;
    if (!exact) {
        // Upper-cased copies stay the same length, so positions carry over.
        return upper_cased(*this).find(upper_cased(other), start, true);
    }
    const char *text = get_text();
    const char *wanted = other.get_text();
    for (int32_t p = start; p <= length - other_length; ++p)
        if (std::memcmp(text + p, wanted, static_cast<size_t>(other_length)) == 0)
            return p;
    return -1;
}

bool RAW_STRING::contains_words(const RAW_STRING &other, bool by_words) const
{
    if (!by_words)
        return find(other, 0, false) >= 0;
    const char *text = other.get_text();
    const int32_t length = visible_length(other);
    const RAW_STRING searched = upper_cased(*this);
    bool found_a_word = false;
    int32_t p = 0;
    while (true) {
        while (p < length && is_blank_char(text[p]))
            ++p;
        if (p >= length)
            break;
        const int32_t start = p;
        while (p < length && !is_blank_char(text[p]))
            ++p;
        const RAW_STRING word(text + start, std::min(p - start, longest_search_word));
        if (searched.find(upper_cased(word), 0, true) < 0)
            return false;
        found_a_word = true;
    }
    return found_a_word;
}

bool RAW_STRING::matches(const RAW_STRING &other, int32_t operator_code) const
{
    const int32_t length = visible_length(*this);
    const int32_t other_length = visible_length(other);
    switch (operator_code) {
    case 0:
        return other_length <= length && std::memcmp(get_text(), other.get_text(), other_length) == 0;
    case 1:
        // Ends with: the text's own end is compared, so an earlier occurrence of the
        // same text does not hide the one at the end.
        return other_length <= length &&
               std::memcmp(get_text() + length - other_length, other.get_text(), other_length) == 0;
    case 2:
        return contains_words(other, false);
    case 3:
        return equals(other);
    case 4:
        return differs(other);
    case 5:
        return !contains_words(other, false);
    default:
        return false;
    }
}

int32_t RAW_STRING::previous_word_start(int32_t position) const
{
    const char *text = get_text();
    // Start from the character before the position, which at the end of the text is
    // the last one, so a one-letter last word is not jumped over.
    int32_t p = std::max(std::min(position, get_length()), 0) - 1;
    while (p >= 0 && text[p] == ' ')
        --p;
    while (p >= 0 && text[p] != ' ')
        --p;
    return std::max(p + 1, 0);
}

int32_t RAW_STRING::next_word_start(int32_t position) const
{
    const char *text = get_text();
    const int32_t length = get_length();
    int32_t p = std::clamp(position, 0, length);
    while (p < length && text[p] != ' ')
        ++p;
    while (p < length && text[p] == ' ')
        ++p;
    return p;
}

bool RAW_STRING::next_chunk(CHUNK_PARSER &parser) const
{
    const char *text = get_text();
    const int32_t length = get_length();
    parser.begin_chunk();
    int32_t p = parser.get_position();
    if (p >= 0 && p < length) {
        while (p < length && parser.is_separator(text[p]))
            ++p;
        if (p < length) {
            if (parser.collects_characters()) {
                while (p < length && !parser.is_chunk_end(text[p])) {
                    parser.add_character(text[p]);
                    ++p;
                }
            } else {
                const int32_t start = p;
                while (p < length && !parser.is_chunk_end(text[p]))
                    ++p;
                parser.take_chunk(*this, start, p - 1);
            }
        }
    }
    // The position rests on the character that ended the chunk.
    parser.set_position(p);
    parser.end_chunk();
    return parser.has_chunk();
}

void RAW_STRING::make_lower(int32_t position)
{
    map_case(*this, position, to_lower_char);
}

void RAW_STRING::make_upper(int32_t position)
{
    map_case(*this, position, to_upper_char);
}

void RAW_STRING::copy_to_clipboard(int32_t first, int32_t last) const
{
    set_clipboard_text(get_substring(first, last));
}

int32_t RAW_STRING::paste_from_clipboard(int32_t position, int32_t maximum_length)
{
    if (position < 0 || position > get_length())
        return 0;
    RAW_STRING pasted;
    if (!get_clipboard_text(pasted))
        return 0;
    const int64_t room = static_cast<int64_t>(maximum_length) - get_length() - 1;
    const int32_t count = static_cast<int32_t>(std::min<int64_t>(visible_length(pasted), room));
    if (count < 1)
        return 0;
    // Line breaks, tabs and characters beyond ASCII are left out of an edit line.
    RAW_STRING kept;
    for (int32_t i = 0; i < count; ++i) {
        const uint8_t c = pasted.get_char(i);
        if (c >= 32 && c < 128)
            kept.append_char(static_cast<char>(c));
    }
    insert(position, kept.get_text(), kept.get_length());
    return kept.get_length();
}

int32_t RAW_STRING::to_number_or_code() const
{
    const char *text = get_text();
    const int32_t length = visible_length(*this);
    if (length >= 2 && text[0] == '0' && text[1] == 'x') {
        const unsigned long long value = std::strtoull(text + 2, nullptr, 16);
        return static_cast<int32_t>(static_cast<uint32_t>(std::min<unsigned long long>(value, UINT32_MAX)));
    }
    if (is_plain_number_text(text, length))
        return read_decimal(text);
    uint32_t code = 0;
    for (int32_t i = 0; i < 4; ++i)
        code = (code << 8) | (i < length ? static_cast<uint8_t>(text[i]) : static_cast<uint8_t>(' '));
    return static_cast<int32_t>(code);
}

bool RAW_STRING::to_bool() const
{
    if (read_decimal(get_text()) != 0)
        return true;
    RAW_STRING lower(*this);
    lower.make_lower(-1);
    return lower.equals("yes") || lower.equals("true") || lower.equals("ok");
}

double RAW_STRING::to_double() const
{
    double value = 0.0;
    if (std::sscanf(get_text(), "%lf", &value) != 1)
        return 0.0;
    return value;
}

RAW_STRING RAW_STRING::get_unaccented() const
{
    RAW_STRING result;
    const int32_t length = get_length();
    for (int32_t i = 0; i < length; ++i) {
        const uint8_t c = get_char(i);
        if (const char *form = unaccented_form(c))
            result.append_text(form);
        else
            result.append_char(static_cast<char>(c));
    }
    return result;
}

void RAW_STRING::write_xml(RAW_STRING &output, uint32_t id_code) const
{
    RAW_STRING xml("<string");
    if (id_code != no_id_code) {
        xml.append_text(" id=\"");
        xml.append_code_xml(id_code);
        xml.append_char('"');
    }
    xml.append_char('>');
    xml.append(xml_escape());
    xml.append_text("</string>");
    output.assign(xml);
}

RAW_STRING RAW_STRING::xml_escape() const
{
    RAW_STRING result;
    const int32_t length = visible_length(*this);
    for (int32_t i = 0; i < length; ++i) {
        const char c = static_cast<char>(get_char(i));
        switch (c) {
        case '<':
            result.append_text("&lt;");
            break;
        case '>':
            result.append_text("&gt;");
            break;
        case '&':
            result.append_text("&amp;");
            break;
        case '\'':
            result.append_text("&apos;");
            break;
        case '"':
            result.append_text("\\\"");
            break;
        case '\\':
            result.append_text("\\\\");
            break;
        default:
            result.append_char(c);
            break;
        }
    }
    return result;
}

void RAW_STRING::append_code_xml(uint32_t code)
{
    for (int shift = 24; shift >= 0; shift -= 8) {
        if (!xml_carries_as_is(static_cast<uint8_t>(code >> shift))) {
            char hex[16];
            std::snprintf(hex, sizeof hex, "0x%08x", code);
            append_text(hex);
            return;
        }
    }
    append_code(code);
}
