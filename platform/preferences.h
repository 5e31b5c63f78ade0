// The game's preferences: text values kept per user under the maker's and the
// application's name, in named sections ("Settings", "Window 1", ...). Booleans are
// kept as "1" and "0", integers as the decimal text of a signed 16-bit number.
// Every failure is a false answer without a message; callers keep their defaults.
#pragma once

#include <cstdint>

class RAW_STRING;

// False when both the section and the name are empty or there is no application
// object. A value holding a zero byte is kept up to that byte.
bool write_preference(const RAW_STRING &section, const RAW_STRING &name, const RAW_STRING &value);
// True with the value; false, out unchanged, when the value is missing or longer than
// the 1,023 characters a preference may have.
bool read_preference(const RAW_STRING &section, const RAW_STRING &name, RAW_STRING &out);

bool write_bool_preference(const RAW_STRING &section, const RAW_STRING &name, bool flag);
// A wider integer is kept as its low 16 bits read as a signed number: 70000 is "4464".
bool write_int_preference(const RAW_STRING &section, const RAW_STRING &name, int32_t value);
bool write_short_preference(const RAW_STRING &section, const RAW_STRING &name, int16_t value);
// "0x" and hexadecimal digits, else decimal; false, out unchanged, when missing.
bool read_short_preference(const RAW_STRING &section, const RAW_STRING &name, int16_t &out);
// A nonzero number or "yes", "true", "ok" in any case; false, out unchanged, when missing.
bool read_bool_preference(const RAW_STRING &section, const RAW_STRING &name, bool &out);
