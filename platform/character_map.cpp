/*
 * Loads a font's 'cmap' table into its own memory and looks up glyphs in that copy. The parse
 * reads and checks the encoding records through the window, then copies the whole table, so later
 * reads go by offset into the copy. It settles on one subtable and checks its size once. The
 * lookup relies on that check and tests only the one address it cannot cover.
 */
#include "platform/character_map.h"

#include "platform/font_stream.h"
#include "platform/scaler_memory.h"

namespace {

// Big-endian, as the font stores it: bytes 1 and 2 give 258. Nothing is checked here, so callers
// must know that both bytes lie inside the table.
uint16_t short_at(const uint8_t *table, uint64_t offset)
{
    return static_cast<uint16_t>(table[offset] << 8 | table[offset + 1]);
}

uint16_t format_of(const SFNT_CHARACTER_MAP *map, int32_t record)
{
    return short_at(map->table, map->records[record].offset);
}

bool is_read_format(uint16_t format)
{
    return format == 0 || format == 4 || format == 6;
}

// The first record a pass accepts, or -1.
template <class ACCEPTS> int32_t first_accepted(const SFNT_CHARACTER_MAP *map, ACCEPTS accepts)
{
    for (int32_t record = 0; record < map->record_count; ++record)
        if (accepts(map->records[record], format_of(map, record)))
            return record;
    return -1;
}

// The bytes a subtable's arrays need from its start.
uint64_t subtable_size(const SFNT_CHARACTER_MAP *map, uint64_t start, uint16_t format)
{
    // Cannot wrap, since parse has refused any offset with less than two bytes after it. When the
    // count itself is cut off, the header size returned exceeds what is left, so the caller's
    // comparison fails without a read past the table.
    const uint64_t left = map->table_length - start;
    switch (format) {
    case 0:
        return 6 + 256;
    case 6:
        return left < 10 ? 10 : 10 + 2 * static_cast<uint64_t>(short_at(map->table, start + 8));
    default: {
        // Four arrays of segment-count entries and the pad word after the end codes.
        if (left < 14)
            return 14;
        // The field holds twice the segment count: 4 means 2 segments and 14 + 16 + 2 = 32 bytes.
        // The glyph array behind them is not counted, so glyph_for_code checks its address there.
        const uint64_t segments = short_at(map->table, start + 6) / 2;
        return 14 + 8 * segments + 2;
    }
    }
}

} // namespace

SFNT_CHARACTER_MAP *SFNT_CHARACTER_MAP::parse(SCALER_MEMORY *memory, FONT_STREAM *window,
                                              int32_t preferred_platform, int32_t preferred_encoding)
{
    SFNT_CHARACTER_MAP *map =
        static_cast<SFNT_CHARACTER_MAP *>(SCALER_MEMORY::allocate(memory, sizeof(SFNT_CHARACTER_MAP)));
    *map = SFNT_CHARACTER_MAP{0, nullptr, 0, nullptr, -1, 0};
    FONT_STREAM::read_short(window); // version
    const int32_t record_count = FONT_STREAM::read_short(window);
    FONT_STREAM::require(window, 8 * static_cast<uint64_t>(record_count));
    map->records = static_cast<SFNT_ENCODING_RECORD *>(
        SCALER_MEMORY::allocate(memory, static_cast<uint32_t>(record_count) * sizeof(SFNT_ENCODING_RECORD)));
    map->record_count = record_count;
    const uint32_t table_length = FONT_STREAM::length(window);
    for (int32_t record = 0; record < record_count; ++record) {
        SFNT_ENCODING_RECORD &entry = map->records[record];
        entry.platform = FONT_STREAM::read_short(window);
        entry.encoding = FONT_STREAM::read_short(window);
        entry.offset = FONT_STREAM::read_long(window);
        // Room for the subtable's format at least.
        if (static_cast<uint64_t>(entry.offset) + 2 > table_length)
            SCALER_MEMORY::fail(memory, scaler_font_data_out_of_bounds);
    }
    map->table = static_cast<uint8_t *>(SCALER_MEMORY::allocate(memory, table_length));
    map->table_length = table_length;
    // Reading the records moved the window on; offsets count from the table's start, so the copy
    // must begin there.
    FONT_STREAM::rewind(window);
    FONT_STREAM::read_bytes(window, map->table, table_length);
    if (record_count == 0)
        return map;

    // With both preferences at -1 no record matches, as a 16-bit field widened to int never equals
    // -1, and the fallback order below decides.
    int32_t chosen = first_accepted(map, [&](const SFNT_ENCODING_RECORD &entry, uint16_t format) {
        if (!is_read_format(format))
            return false;
        return (entry.platform == preferred_platform &&
                (entry.encoding == preferred_encoding || preferred_encoding == -1)) ||
               (preferred_platform == -1 && entry.encoding == preferred_encoding);
    });
    const uint16_t fallback_formats[] = {0, 6, 4};
    for (const uint16_t wanted : fallback_formats)
        if (chosen < 0)
            chosen = first_accepted(
                map, [&](const SFNT_ENCODING_RECORD &, uint16_t format) { return format == wanted; });
    if (chosen < 0)
        chosen = 0;
    map->chosen = chosen;
    map->format = format_of(map, chosen);
    if (!is_read_format(static_cast<uint16_t>(map->format)))
        SCALER_MEMORY::fail(memory, scaler_unknown_character_map);
    const uint64_t start = map->records[chosen].offset;
    if (start + subtable_size(map, start, static_cast<uint16_t>(map->format)) > table_length)
        SCALER_MEMORY::fail(memory, scaler_font_data_out_of_bounds);
    return map;
}

void SFNT_CHARACTER_MAP::destroy(SCALER_MEMORY *memory, SFNT_CHARACTER_MAP *map)
{
    if (!map)
        return;
    SCALER_MEMORY::release(memory, map->table);
    SCALER_MEMORY::release(memory, map->records);
    SCALER_MEMORY::release(memory, map);
}

uint16_t SFNT_CHARACTER_MAP::glyph_for_code(const SFNT_CHARACTER_MAP *map, uint16_t code)
{
    if (map->chosen < 0)
        return 0;
    const uint8_t *table = map->table;
    const uint64_t start = map->records[map->chosen].offset;
    switch (map->format) {
    case 0:
        return code < 256 ? table[start + 6 + code] : 0;
    case 6: {
        // A code below the first one wraps round: 31 with a first code of 32 gives 65535, which no
        // 16-bit count exceeds, so it maps to 0.
        const uint16_t index = static_cast<uint16_t>(code - short_at(table, start + 6));
        return index < short_at(table, start + 8)
                   ? short_at(table, start + 10 + 2 * static_cast<uint64_t>(index))
                   : 0;
    }
    default:
        break;
    }
    // For 2 segments, counted from start: end codes at 14, start codes at 20 after the pad word,
    // deltas at 24, range offsets at 28, ending at the 32 bytes parse checked.
    const uint64_t segments = short_at(table, start + 6) / 2;
    const uint64_t end_codes = start + 14;
    const uint64_t start_codes = end_codes + 2 * segments + 2;
    const uint64_t deltas = start_codes + 2 * segments;
    const uint64_t range_offsets = deltas + 2 * segments;
    // The format keeps end codes in ascending order, so the first one not below the code marks the
    // only segment that can hold it; a code below that segment's start lies in a gap.
    for (uint64_t segment = 0; segment < segments; ++segment) {
        if (short_at(table, end_codes + 2 * segment) < code)
            continue;
        const uint16_t first = short_at(table, start_codes + 2 * segment);
        if (code < first)
            return 0;
        const uint16_t delta = short_at(table, deltas + 2 * segment);
        const uint16_t range_offset = short_at(table, range_offsets + 2 * segment);
        // The sum is taken modulo 65536, which lets a delta act as a negative number: code 65 with
        // delta 65500 gives glyph 29.
        if (range_offset == 0)
            return static_cast<uint16_t>(code + delta);
        // The range offset counts from its own place in the table to the glyph array.
        const uint64_t address =
            range_offsets + 2 * segment + range_offset + 2 * static_cast<uint64_t>(code - first);
        if (address + 2 > map->table_length)
            return 0;
        const uint16_t glyph = short_at(table, address);
        // A stored 0 means no glyph; adding the delta would turn it into some other glyph.
        return glyph == 0 ? 0 : static_cast<uint16_t>(glyph + delta);
    }
    return 0;
}
