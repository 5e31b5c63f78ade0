// Wide (UTF-16) text into the program's 8-bit Windows-1252 text.
#pragma once

#include <cstdint>

// Converts count UTF-16 units into count bytes of output (no terminator is added); a
// character with no Windows-1252 form becomes "#". Nothing when either pointer is
// null or the count is not positive.
void convert_wide_text(const uint16_t *text, char *output, int32_t count);
