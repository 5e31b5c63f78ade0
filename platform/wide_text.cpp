#include "platform/wide_text.h"

namespace {

// The characters Windows-1252 places at 0x80-0x9F; 0 where the code page keeps the
// control character's own value.
const uint16_t high_controls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

char to_code_page(uint16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (int i = 0; i < 32; ++i) {
        if (high_controls[i] == 0 ? c == 0x80 + i : c == high_controls[i])
            return static_cast<char>(0x80 + i);
    }
    return '#';
}

} // namespace

void convert_wide_text(const uint16_t *text, char *output, int32_t count)
{
    if (!text || !output || count <= 0)
        return;
    for (int32_t i = 0; i < count; ++i)
        output[i] = to_code_page(text[i]);
}
