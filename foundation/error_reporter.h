// The one error reporter. A warning writes a line titled "Warning" to the game's log
// and returns; an error shows a box titled "Error" and never returns.
#pragma once

#include <cstdint>

class RAW_STRING;

void report_error(bool warning, const char *text, int16_t code);
[[noreturn]] void report_fatal_error(const char *text, int16_t code);
void report_error_string(bool warning, const RAW_STRING &text, int16_t code);
