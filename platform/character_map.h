// A font's character map: the 'cmap' table copied whole, its encoding records and the one
// subtable chosen to map character codes to glyphs. Subtables of formats 0, 4 and 6 are
// read; each one's arrays are checked to lie inside the copied table before it is used.
#pragma once

#include <cstdint>

struct FONT_STREAM;
struct SCALER_MEMORY;

struct SFNT_ENCODING_RECORD
{
    uint16_t platform;
    uint16_t encoding;
    // From the table's start; all 32 bits, as a subtable may lie past its first 64 KB.
    uint32_t offset;
};

struct SFNT_CHARACTER_MAP
{
    int32_t record_count;
    SFNT_ENCODING_RECORD *records;
    uint32_t table_length;
    uint8_t *table;
    // -1 when the table holds no subtable: every code then maps to glyph 0.
    int32_t chosen;
    int32_t format;

    // Copies the table of the window and chooses its subtable: first one of formats 0, 4
    // or 6 for the preferred platform and encoding (-1 for any), else the first of format
    // 0, then of 6, then of 4, else the first of all. A chosen subtable of another format
    // raises 10021; a record or subtable reaching past the table raises 10010.
    static SFNT_CHARACTER_MAP *parse(SCALER_MEMORY *memory, FONT_STREAM *window, int32_t preferred_platform,
                                     int32_t preferred_encoding);
    static void destroy(SCALER_MEMORY *memory, SFNT_CHARACTER_MAP *map);
    // The glyph of a 16-bit code; 0 when unmapped.
    static uint16_t glyph_for_code(const SFNT_CHARACTER_MAP *map, uint16_t code);
};
