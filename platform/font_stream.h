// The scaler's input: big-endian reads over font bytes held in memory. The whole font is a
// stream of its own; each table and glyph is read through a window on it. A font file is
// outside input, so every read and every window is checked against the stream that holds
// it: reaching beyond raises 10010 through the enclosing entry's exit.
#pragma once

#include <cstdint>

struct SCALER_MEMORY;

struct FONT_STREAM
{
    static constexpr int32_t kind_window = 2;
    static constexpr int32_t kind_font_data = 3;

    // Not owned.
    const uint8_t *data;
    uint32_t position;
    uint32_t end;
    uint32_t start;
    int32_t kind;
    SCALER_MEMORY *memory;

    // Entry point: a stream over all the bytes, positions from 0 to length.
    static FONT_STREAM *create(SCALER_MEMORY *memory, const uint8_t *bytes, uint32_t length, int32_t &error);
    // Entry point: frees the stream record, not its data.
    static void destroy(FONT_STREAM *stream, int32_t &error);

    // A stream over length bytes of the same data from offset (a position in the data),
    // which must lie within the stream's own bytes. Its record comes from the reusable
    // window slot when asked.
    static FONT_STREAM *open_window(SCALER_MEMORY *memory, const FONT_STREAM *stream, uint32_t offset,
                                    uint32_t length, bool use_reusable_record);
    static void close_window(SCALER_MEMORY *memory, FONT_STREAM *window);

    static uint32_t read_long(FONT_STREAM *stream);
    static uint16_t read_short(FONT_STREAM *stream);
    static uint8_t read_byte(FONT_STREAM *stream);
    // Nothing for a count of 0 or less.
    static void read_bytes(FONT_STREAM *stream, uint8_t *destination, int64_t count);
    // An unsigned value in groups of 7 bits, least significant first, each byte's 0x80 bit
    // set when another follows. Five bytes hold 32 bits; a sixth raises 10010.
    static uint32_t read_number(FONT_STREAM *stream);

    static uint32_t length(const FONT_STREAM *stream);
    // Bytes left from the position to the end.
    static uint32_t remaining(const FONT_STREAM *stream);
    static void rewind(FONT_STREAM *stream);
    // To start + offset; an offset past the end raises 10010.
    static void seek(FONT_STREAM *stream, uint32_t offset);
    // Past count bytes, which must lie before the end.
    static void skip(FONT_STREAM *stream, uint32_t count);
    // Raises 10010 unless count more bytes lie before the end.
    static void require(FONT_STREAM *stream, uint64_t count);
};
