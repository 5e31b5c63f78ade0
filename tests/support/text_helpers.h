// Small conversions the tests compare with: a string's whole text, and a
// four-character code from its text.
#pragma once

#include "foundation/property_list.h"
#include "foundation/raw_string.h"

#include <cstdint>
#include <string>

inline std::string text_of(const RAW_STRING &s)
{
    return std::string(s.get_text(), static_cast<size_t>(s.get_length()));
}

// "prop" gives 'p' in the highest byte, as the program reads a code back from its text.
constexpr uint32_t code(const char (&text)[5])
{
    return (uint32_t(uint8_t(text[0])) << 24) | (uint32_t(uint8_t(text[1])) << 16) |
           (uint32_t(uint8_t(text[2])) << 8) | uint32_t(uint8_t(text[3]));
}

// Words carrying a stretch of properties, as texts with links carry them: the byte 1, the
// properties' record, the byte 2, the words and the byte 1.
inline RAW_STRING link_text(const char *words, const PROPERTY_LIST &properties)
{
    RAW_STRING record;
    properties.write_xml(record, 0);
    RAW_STRING out;
    out.append_char('\x01');
    out.append(record);
    out.append_char('\x02');
    out.append_text(words);
    out.append_char('\x01');
    return out;
}
