// Small conversions the tests compare with: a string's whole text, and a
// four-character code from its text.
#pragma once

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
