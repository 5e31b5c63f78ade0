/*
 * Checks that a font stream decodes its values correctly and refuses to go beyond its bounds. Each
 * test gets a handler and a stream from stream_over, then reads inside call_scaler, which gives 0
 * or the error code that ended the reads. Windows are streams over a part of another stream and
 * are read with the same functions. The bounds test runs a table of small functions, each of which
 * must end in scaler_font_data_out_of_bounds.
 */
#include "platform/font_stream.h"

#include "platform/scaler_memory.h"
#include "scaler_call.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A handler and a stream over the bytes; the stream's record lives in the handler.
FONT_STREAM *stream_over(const std::vector<uint8_t> &bytes, SCALER_MEMORY *&memory)
{
    // Starting at -1 lets the check for 0 show that the error was really written.
    int32_t error = -1;
    memory = SCALER_MEMORY::create(error);
    FONT_STREAM *stream =
        FONT_STREAM::create(memory, bytes.data(), static_cast<uint32_t>(bytes.size()), error);
    EXPECT_EQ(error, 0);
    return stream;
}

} // namespace

TEST(FontStream, ReadsBigEndianValuesAndNumbersInSevenBitGroups)
{
    const std::vector<uint8_t> bytes = {0x12, 0x34, 0x56, 0x78, 0xAB, 0xCD, 0x96, 0x01, 0x7F,
                                        0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 0x01, 0x02, 0x03};
    SCALER_MEMORY *memory = nullptr;
    FONT_STREAM *stream = stream_over(bytes, memory);
    uint32_t value_long = 0;
    uint16_t value_short = 0;
    uint32_t numbers[3] = {};
    uint8_t tail[3] = {};
    ASSERT_EQ(call_scaler(memory,
                          [&] {
                              value_long = FONT_STREAM::read_long(stream);
                              value_short = FONT_STREAM::read_short(stream);
                              for (uint32_t &number : numbers)
                                  number = FONT_STREAM::read_number(stream);
                              FONT_STREAM::read_bytes(stream, tail, 0);
                              // Counts of zero and below must consume nothing: the values before
                              // take 14 of the 17 bytes, so the last read gets its three only if
                              // the position has not moved.
                              FONT_STREAM::read_bytes(stream, tail, -1);
                              FONT_STREAM::read_bytes(stream, tail, 3);
                          }),
              0);
    EXPECT_EQ(value_long, 0x12345678u);
    EXPECT_EQ(value_short, 0xABCDu);
    // Each byte carries seven bits, lowest group first, and its top bit says that another follows:
    // 0x96 0x01 is 22 + (1 << 7) = 150. Five bytes are enough for 32 bits, the fifth adding 0x0F
    // << 28.
    EXPECT_EQ(numbers[0], 150u);
    EXPECT_EQ(numbers[1], 127u);
    EXPECT_EQ(numbers[2], 0xFFFFFFFFu);
    EXPECT_EQ(tail[2], 0x03);
    EXPECT_EQ(FONT_STREAM::remaining(stream), 0u);
    int32_t error = -1;
    // The stream goes before the handler, since its record lives there.
    FONT_STREAM::destroy(stream, error);
    EXPECT_EQ(error, 0);
    SCALER_MEMORY::destroy(memory);
}

TEST(FontStream, WindowsReadTheirOwnRangeOfTheData)
{
    const std::vector<uint8_t> bytes = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    SCALER_MEMORY *memory = nullptr;
    FONT_STREAM *stream = stream_over(bytes, memory);
    uint16_t first = 0;
    uint16_t after_seek = 0;
    uint32_t length = 0;
    ASSERT_EQ(call_scaler(memory,
                          [&] {
                              FONT_STREAM *window = FONT_STREAM::open_window(memory, stream, 4, 4, true);
                              length = FONT_STREAM::length(window);
                              first = FONT_STREAM::read_short(window);
                              // The position counts from the window's start, not from the current
                              // place. The first read already left it at 2, so a relative seek
                              // would skip the bytes 6 and 7.
                              FONT_STREAM::seek(window, 2);
                              after_seek = FONT_STREAM::read_short(window);
                              FONT_STREAM::rewind(window);
                              FONT_STREAM::close_window(memory, window);
                          }),
              0);
    EXPECT_EQ(length, 4u);
    EXPECT_EQ(first, 0x0405);
    EXPECT_EQ(after_seek, 0x0607);
    // Closing the window gives its record's slot back to the handler.
    EXPECT_TRUE(memory->buffers[scaler_slot_window_record].free);
    int32_t error = -1;
    FONT_STREAM::destroy(stream, error);
    SCALER_MEMORY::destroy(memory);
}

// The font's bytes are outside input: nothing is read beyond the stream that holds it.
TEST(FontStream, ReadsAndWindowsBeyondTheirStreamAreOutOfBounds)
{
    const struct
    {
        const char *what;
        void (*read)(SCALER_MEMORY *memory, FONT_STREAM *stream);
    } cases[] = {
        {"a long with three bytes left",
         [](SCALER_MEMORY *, FONT_STREAM *stream) {
             FONT_STREAM::seek(stream, 5);
             FONT_STREAM::read_long(stream);
         }},
        {"a short past a window's end",
         [](SCALER_MEMORY *memory, FONT_STREAM *stream) {
             // The window holds three bytes, so the second short has only one left. The stream
             // itself still has data there, so it is the window's own end that must stop the read.
             FONT_STREAM *window = FONT_STREAM::open_window(memory, stream, 2, 3, false);
             FONT_STREAM::read_short(window);
             FONT_STREAM::read_short(window);
         }},
        {"bytes past the end",
         [](SCALER_MEMORY *, FONT_STREAM *stream) {
             uint8_t bytes[9];
             FONT_STREAM::read_bytes(stream, bytes, 9);
         }},
        {"a number of six bytes",
         [](SCALER_MEMORY *, FONT_STREAM *stream) {
             // Seven bytes with the top bit set remain, so the data does not run out first: the
             // number is refused because a sixth byte would be needed.
             FONT_STREAM::seek(stream, 1);
             FONT_STREAM::read_number(stream);
         }},
        {"a number running off the end",
         [](SCALER_MEMORY *, FONT_STREAM *stream) {
             FONT_STREAM::seek(stream, 6);
             FONT_STREAM::read_number(stream);
         }},
        {"a window reaching past the stream",
         [](SCALER_MEMORY *memory, FONT_STREAM *stream) {
             FONT_STREAM::open_window(memory, stream, 4, 5, true);
         }},
        {"a window whose end passes 32 bits",
         [](SCALER_MEMORY *memory, FONT_STREAM *stream) {
             // In 32 bits 4 + 0xFFFFFFFF wraps to 3, which would look like an end inside the eight
             // bytes.
             FONT_STREAM::open_window(memory, stream, 4, 0xFFFFFFFFu, true);
         }},
        {"a window before its parent window",
         [](SCALER_MEMORY *memory, FONT_STREAM *stream) {
             // Offsets count from the start of the data even for a window within a window. Offset
             // 3 therefore lies before the parent, which covers 4 to 7, though it would fit if
             // counted from the parent's start.
             FONT_STREAM *window = FONT_STREAM::open_window(memory, stream, 4, 4, false);
             FONT_STREAM::open_window(memory, window, 3, 1, false);
         }},
        {"a seek past the end", [](SCALER_MEMORY *, FONT_STREAM *stream) { FONT_STREAM::seek(stream, 9); }},
    };
    const std::vector<uint8_t> bytes = {0x00, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80};
    for (const auto &c : cases) {
        // A new handler and stream for each case keep one case's exit from affecting the next.
        SCALER_MEMORY *memory = nullptr;
        FONT_STREAM *stream = stream_over(bytes, memory);
        EXPECT_EQ(call_scaler(memory, [&] { c.read(memory, stream); }), scaler_font_data_out_of_bounds)
            << c.what;
    }
}
