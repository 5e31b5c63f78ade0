// The kit colours of a club or nation and the colours of an award: foreground,
// background and trim, each kept as 0xAARRGGBB.
#pragma once

#include <cstdint>

class DATA_STREAM;

struct DB_COLOUR_PAIR
{
    // Files before this version hold two colours; the trim is then the foreground.
    static constexpr int16_t trim_version = 90;

    uint32_t colours[3] = {};

    // Each colour as 16-bit RGB555 (red in bits 10-14, green 5-9, blue 0-4).
    bool read(DATA_STREAM &stream, int16_t version);
    bool write(DATA_STREAM &stream) const;

    // A colour read back from RGB555: every channel shifted left by 3, alpha 255.
    static uint32_t from_rgb555(uint16_t value);
    static uint16_t to_rgb555(uint32_t colour);
};
