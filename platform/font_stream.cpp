/*
 * Reads numbers, high byte first, from a font held in memory. Positions are offsets from the start
 * of the whole data, in a window too. create and destroy set the error exit themselves and hand
 * back a code; the checks in the other functions end in SCALER_MEMORY::fail, so those must run
 * while an entry's exit is set. A window shares its stream's data pointer but has a position of
 * its own.
 */
#include "platform/font_stream.h"

#include "platform/scaler_memory.h"

#include <csetjmp>
#include <cstring>

FONT_STREAM *FONT_STREAM::create(SCALER_MEMORY *memory, const uint8_t *bytes, uint32_t length, int32_t &error)
{
    error = 0;
    if (!memory) {
        SCALER_MEMORY::report_missing_handler("FONT_STREAM::create()");
        error = scaler_called_without_handler;
        return nullptr;
    }
    // A failure in the allocation below returns here with a non-zero code; the caller then gets
    // null and that code.
    const int code = setjmp(memory->error_exit);
    if (code != 0) {
        SCALER_MEMORY::release_all(memory);
        error = code;
        return nullptr;
    }
    // The record is filled in the order data, position, end, start: the length is the third value,
    // and the zeros around it are position and start.
    FONT_STREAM *stream = static_cast<FONT_STREAM *>(SCALER_MEMORY::allocate(memory, sizeof(FONT_STREAM)));
    *stream = FONT_STREAM{bytes, 0, length, 0, kind_font_data, memory};
    return stream;
}

void FONT_STREAM::destroy(FONT_STREAM *stream, int32_t &error)
{
    error = 0;
    if (!stream)
        return;
    // Set before setjmp and not changed after it, so its value still holds when the exit is taken.
    SCALER_MEMORY *memory = stream->memory;
    const int code = setjmp(memory->error_exit);
    if (code != 0) {
        SCALER_MEMORY::release_all(memory);
        error = code;
        return;
    }
    SCALER_MEMORY::release(memory, stream);
}

FONT_STREAM *FONT_STREAM::open_window(SCALER_MEMORY *memory, const FONT_STREAM *stream, uint32_t offset,
                                      uint32_t length, bool use_reusable_record)
{
    // The sum is taken in 64 bits: offset 0xFFFFFFF0 with length 0x20 would wrap to 0x10 in 32
    // bits and seem to lie inside.
    if (offset < stream->start || static_cast<uint64_t>(offset) + length > stream->end)
        SCALER_MEMORY::fail(memory, scaler_font_data_out_of_bounds);
    void *record = use_reusable_record
                       ? SCALER_MEMORY::get_buffer(memory, sizeof(FONT_STREAM), scaler_slot_window_record)
                       : SCALER_MEMORY::allocate(memory, sizeof(FONT_STREAM));
    FONT_STREAM *window = static_cast<FONT_STREAM *>(record);
    *window = FONT_STREAM{stream->data, offset, offset + length, offset, kind_window, memory};
    return window;
}

void FONT_STREAM::close_window(SCALER_MEMORY *memory, FONT_STREAM *window)
{
    SCALER_MEMORY::give_back_buffer(memory, window, scaler_slot_window_record);
}

void FONT_STREAM::require(FONT_STREAM *stream, uint64_t count)
{
    // Comparing with the bytes left avoids adding a large count to the position. The subtraction
    // cannot wrap as long as position never passes end.
    if (count > stream->end - stream->position)
        SCALER_MEMORY::fail(stream->memory, scaler_font_data_out_of_bounds);
}

uint32_t FONT_STREAM::read_long(FONT_STREAM *stream)
{
    require(stream, 4);
    const uint8_t *p = stream->data + stream->position;
    stream->position += 4;
    // Each byte is widened before its shift, as a first byte of 0x80 or more would not fit a
    // signed int. The bytes 00 01 00 00 give 65536.
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 |
           static_cast<uint32_t>(p[2]) << 8 | p[3];
}

uint16_t FONT_STREAM::read_short(FONT_STREAM *stream)
{
    require(stream, 2);
    const uint8_t *p = stream->data + stream->position;
    stream->position += 2;
    return static_cast<uint16_t>(p[0] << 8 | p[1]);
}

uint8_t FONT_STREAM::read_byte(FONT_STREAM *stream)
{
    require(stream, 1);
    return stream->data[stream->position++];
}

void FONT_STREAM::read_bytes(FONT_STREAM *stream, uint8_t *destination, int64_t count)
{
    if (count <= 0)
        return;
    require(stream, static_cast<uint64_t>(count));
    std::memcpy(destination, stream->data + stream->position, static_cast<size_t>(count));
    // The cast loses nothing: require has held count to the 32-bit number of bytes left.
    stream->position += static_cast<uint32_t>(count);
}

uint32_t FONT_STREAM::read_number(FONT_STREAM *stream)
{
    uint32_t value = 0;
    for (int32_t group = 0; group < 5; ++group) {
        const uint8_t byte = read_byte(stream);
        // The bytes 0xAC 0x02 give 0x2C + (2 << 7) = 300. Of the fifth byte just the low four bits
        // fit; the shift by 28 drops the others.
        value |= static_cast<uint32_t>(byte & 0x7F) << (7 * group);
        if (!(byte & 0x80))
            return value;
    }
    SCALER_MEMORY::fail(stream->memory, scaler_font_data_out_of_bounds);
}

uint32_t FONT_STREAM::length(const FONT_STREAM *stream)
{
    return stream->end - stream->start;
}

uint32_t FONT_STREAM::remaining(const FONT_STREAM *stream)
{
    return stream->end - stream->position;
}

void FONT_STREAM::rewind(FONT_STREAM *stream)
{
    stream->position = stream->start;
}

void FONT_STREAM::seek(FONT_STREAM *stream, uint32_t offset)
{
    // An offset equal to the length is allowed: it puts the position at the end, where the next
    // read of a byte fails.
    if (offset > length(stream))
        SCALER_MEMORY::fail(stream->memory, scaler_font_data_out_of_bounds);
    stream->position = stream->start + offset;
}

void FONT_STREAM::skip(FONT_STREAM *stream, uint32_t count)
{
    require(stream, count);
    stream->position += count;
}
