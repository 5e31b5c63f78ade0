#include "screen_framework/xml_encoding.h"

#include <cstring>

namespace {

// What Windows-1252 places at 0x80-0x9F.
const uint16_t high_controls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr uint32_t malformed = 0xFFFFFFFFu;

// One character at i, i moved past it; a malformed sequence gives `malformed` and moves
// one byte, a sequence cut off at the end moves to the end.
uint32_t read_utf8(const uint8_t *text, int32_t length, int32_t &i)
{
    const uint8_t lead = text[i];
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    int32_t extra;
    uint32_t character;
    uint32_t smallest;
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1;
        character = lead & 0x1Fu;
        smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2;
        character = lead & 0x0Fu;
        smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        character = lead & 0x07u;
        smallest = 0x10000;
    } else {
        ++i;
        return malformed;
    }
    if (length - i <= extra) {
        const bool whole_tail = [&] {
            for (int32_t k = i + 1; k < length; ++k)
                if ((text[k] & 0xC0) != 0x80)
                    return false;
            return true;
        }();
        if (whole_tail) {
            i = length;
            return malformed;
        }
    }
    for (int32_t k = 1; k <= extra; ++k) {
        if (i + k >= length || (text[i + k] & 0xC0) != 0x80) {
            ++i;
            return malformed;
        }
        character = (character << 6) | (text[i + k] & 0x3Fu);
    }
    if (character < smallest || character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF)) {
        ++i;
        return malformed;
    }
    i += extra + 1;
    return character;
}

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equals_ignoring_case(const char *a, int32_t a_length, const char *b)
{
    const int32_t b_length = static_cast<int32_t>(std::strlen(b));
    if (a_length != b_length)
        return false;
    for (int32_t i = 0; i < a_length; ++i)
        if (lower(a[i]) != lower(b[i]))
            return false;
    return true;
}

bool is_xml_blank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The encoding name of an XML declaration at the start of the bytes; false when there is
// no declaration or it names none. A declaration longer than this is no declaration the
// program writes or reads.
constexpr int32_t declaration_limit = 1024;

bool find_declared_encoding(const char *bytes, int32_t length, const char *&name, int32_t &name_length)
{
    if (length < 6 || std::memcmp(bytes, "<?xml", 5) != 0 || !is_xml_blank(bytes[5]))
        return false;
    const int32_t limit = length < declaration_limit ? length : declaration_limit;
    int32_t end = 6;
    while (end + 1 < limit && !(bytes[end] == '?' && bytes[end + 1] == '>'))
        ++end;
    static const char keyword[] = "encoding";
    const int32_t keyword_length = static_cast<int32_t>(sizeof keyword - 1);
    for (int32_t i = 6; i + keyword_length <= end; ++i) {
        if (std::memcmp(bytes + i, keyword, static_cast<size_t>(keyword_length)) != 0 || !is_xml_blank(bytes[i - 1]))
            continue;
        int32_t p = i + keyword_length;
        while (p < end && is_xml_blank(bytes[p]))
            ++p;
        if (p >= end || bytes[p] != '=')
            continue;
        ++p;
        while (p < end && is_xml_blank(bytes[p]))
            ++p;
        if (p >= end || (bytes[p] != '"' && bytes[p] != '\''))
            return false;
        const char quote = bytes[p++];
        const int32_t start = p;
        while (p < end && bytes[p] != quote)
            ++p;
        if (p >= end)
            return false;
        name = bytes + start;
        name_length = p - start;
        return true;
    }
    return false;
}

} // namespace

XML_DOCUMENT_ENCODING detect_xml_encoding(const char *bytes, int32_t length)
{
    XML_DOCUMENT_ENCODING encoding;
    const uint8_t *b = reinterpret_cast<const uint8_t *>(bytes);
    if (length >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF)
        return encoding;
    if (length >= 2 && ((b[0] == 0xFE && b[1] == 0xFF) || (b[0] == 0x00 && b[1] == 0x3C))) {
        encoding.form = XML_TEXT_FORM::utf16_big_endian;
        return encoding;
    }
    if (length >= 2 && ((b[0] == 0xFF && b[1] == 0xFE) || (b[0] == 0x3C && b[1] == 0x00))) {
        encoding.form = XML_TEXT_FORM::utf16_little_endian;
        return encoding;
    }
    const char *name = nullptr;
    int32_t name_length = 0;
    if (find_declared_encoding(bytes, length, name, name_length)) {
        // A declared UTF-16 in one-byte text fails in the parser; its context is read as
        // ASCII, which UTF-8 covers.
        const bool utf8 = equals_ignoring_case(name, name_length, "utf-8") ||
                          (name_length >= 6 && equals_ignoring_case(name, 6, "utf-16"));
        encoding.form = utf8 ? XML_TEXT_FORM::utf8 : XML_TEXT_FORM::single_byte;
        return encoding;
    }
    if (!is_valid_utf8(bytes, length)) {
        encoding.form = XML_TEXT_FORM::single_byte;
        encoding.force_windows_1252 = true;
    }
    return encoding;
}

bool is_valid_utf8(const char *bytes, int32_t length)
{
    const uint8_t *text = reinterpret_cast<const uint8_t *>(bytes);
    int32_t i = 0;
    while (i < length) {
        if (text[i] < 0x80) {
            ++i;
            continue;
        }
        if (read_utf8(text, length, i) == malformed)
            return false;
    }
    return true;
}

uint32_t windows_1252_to_unicode(uint8_t byte)
{
    return byte >= 0x80 && byte < 0xA0 ? high_controls[byte - 0x80] : byte;
}

char unicode_to_windows_1252(uint32_t character)
{
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
        return static_cast<char>(character);
    for (int32_t i = 0; i < 32; ++i)
        if (high_controls[i] == character)
            return static_cast<char>(0x80 + i);
    return '?';
}

void append_utf8_as_windows_1252(std::string &out, const char *text, int32_t length)
{
    const uint8_t *bytes = reinterpret_cast<const uint8_t *>(text);
    int32_t i = 0;
    while (i < length) {
        if (bytes[i] < 0x80) {
            out += static_cast<char>(bytes[i]);
            ++i;
            continue;
        }
        const uint32_t character = read_utf8(bytes, length, i);
        out += character == malformed ? '?' : unicode_to_windows_1252(character);
    }
}

void append_as_windows_1252(std::string &out, const char *text, int32_t length, XML_TEXT_FORM form)
{
    switch (form) {
    case XML_TEXT_FORM::utf8:
        append_utf8_as_windows_1252(out, text, length);
        return;
    case XML_TEXT_FORM::single_byte:
        out.append(text, static_cast<size_t>(length));
        return;
    case XML_TEXT_FORM::utf16_little_endian:
    case XML_TEXT_FORM::utf16_big_endian: {
        const bool big = form == XML_TEXT_FORM::utf16_big_endian;
        const uint8_t *bytes = reinterpret_cast<const uint8_t *>(text);
        int32_t i = 0;
        for (; i + 1 < length; i += 2) {
            const uint32_t unit = big ? (bytes[i] << 8u) | bytes[i + 1] : (bytes[i + 1] << 8u) | bytes[i];
            // A surrogate half has no Windows-1252 form, whole or not.
            out += unit >= 0xD800 && unit <= 0xDFFF ? '?' : unicode_to_windows_1252(unit);
        }
        if (i < length)
            out += '?';
        return;
    }
    }
}

bool is_windows_1252_name(const char *name)
{
    return name && equals_ignoring_case(name, static_cast<int32_t>(std::strlen(name)), "windows-1252");
}
