/*
 * Converts colours between five bits a channel in the stream and eight bits in memory, so writing
 * drops the low three bits of each channel and the alpha.
 */
#include "database/clubs/db_colour_pair.h"

#include "foundation/data_stream.h"

// White, 0x7FFF, comes back as 0xFFF8F8F8, since 31 shifted left by 3 is 248.
uint32_t DB_COLOUR_PAIR::from_rgb555(uint16_t value)
{
    const uint32_t red = (value >> 10) & 0x1F;
    const uint32_t green = (value >> 5) & 0x1F;
    const uint32_t blue = value & 0x1F;
    return 0xFF000000u | (red << 19) | (green << 11) | (blue << 3);
}

uint16_t DB_COLOUR_PAIR::to_rgb555(uint32_t colour)
{
    const uint32_t red = (colour >> 19) & 0x1F;
    const uint32_t green = (colour >> 11) & 0x1F;
    const uint32_t blue = (colour >> 3) & 0x1F;
    return static_cast<uint16_t>((red << 10) | (green << 5) | blue);
}

bool DB_COLOUR_PAIR::read(DATA_STREAM &stream, int16_t version)
{
    const int32_t stored = version >= trim_version ? 3 : 2;
    uint16_t values[3] = {};
    for (int32_t i = 0; i < stored; ++i)
        if (!stream.read_short(values[i]))
            return false;
    // Converted only after the last read has succeeded, so a failed read leaves the colours as
    // they were.
    for (int32_t i = 0; i < stored; ++i)
        colours[i] = from_rgb555(values[i]);
    if (stored < 3)
        colours[2] = colours[0];
    return true;
}

bool DB_COLOUR_PAIR::write(DATA_STREAM &stream) const
{
    for (const uint32_t colour : colours)
        if (!stream.write_unsigned_short(to_rgb555(colour)))
            return false;
    return true;
}
