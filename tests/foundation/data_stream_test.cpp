/*
 * Checks the binary form of numbers, arrays and strings in data streams, and how streams behave
 * when data or room runs out. Values go through BYTE_STREAM, whose bytes can be compared directly,
 * preset to damaged input or capped by write_limit. Writing appends to its bytes while reading
 * moves a separate position, so a test can read back what it wrote without a seek. The last two
 * tests use a message and a memory stream, for string interning and for shared blocks.
 */
#include "byte_stream.h"
#include "text_helpers.h"

#include "foundation/memory_stream.h"
#include "foundation/message.h"
#include "foundation/raw_string.h"
#include "foundation/string_heap.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using BYTES = std::vector<uint8_t>;

} // namespace

TEST(DataStream, MultiByteValuesFollowTheStreamsByteOrder)
{
    // Order 1 is the machine's own (little-endian); any other order reverses.
    const struct
    {
        const char *name;
        // A lambda without captures converts to a plain function pointer, so one loop can run
        // every kind of write under each order.
        bool (*write)(DATA_STREAM &);
        // Take 1.0f, whose bits are 0x3F800000: low byte first gives 0, 0, 0x80, 0x3F. Single
        // characters and raw bytes have no order to turn, so both of their columns are equal.
        BYTES native;
        BYTES reversed;
    } cases[] = {
        {"short", [](DATA_STREAM &s) { return s.write_short(0x1234); }, {0x34, 0x12}, {0x12, 0x34}},
        {"unsigned short",
         [](DATA_STREAM &s) { return s.write_unsigned_short(0xFFFE); },
         {0xFE, 0xFF},
         {0xFF, 0xFE}},
        {"long",
         [](DATA_STREAM &s) { return s.write_long(-2); },
         {0xFE, 0xFF, 0xFF, 0xFF},
         {0xFF, 0xFF, 0xFF, 0xFE}},
        {"unsigned long",
         [](DATA_STREAM &s) { return s.write_unsigned_long(0x12345678); },
         {0x78, 0x56, 0x34, 0x12},
         {0x12, 0x34, 0x56, 0x78}},
        {"float", [](DATA_STREAM &s) { return s.write_float(1.0f); }, {0, 0, 0x80, 0x3F}, {0x3F, 0x80, 0, 0}},
        {"double",
         [](DATA_STREAM &s) { return s.write_double(1.0); },
         {0, 0, 0, 0, 0, 0, 0xF0, 0x3F},
         {0x3F, 0xF0, 0, 0, 0, 0, 0, 0}},
        {"int64",
         [](DATA_STREAM &s) { return s.write_int64(0x0102030405060708); },
         {8, 7, 6, 5, 4, 3, 2, 1},
         {1, 2, 3, 4, 5, 6, 7, 8}},
        {"char", [](DATA_STREAM &s) { return s.write_char(0xE9); }, {0xE9}, {0xE9}},
        {"bytes", [](DATA_STREAM &s) { return s.write_bytes("\x01\x02\x03", 3); }, {1, 2, 3}, {1, 2, 3}},
    };
    for (const auto &c : cases) {
        BYTE_STREAM native(1);
        EXPECT_TRUE(c.write(native)) << c.name;
        EXPECT_EQ(native.bytes, c.native) << c.name;
        // Only 1 means native order; zero, a negative number and a larger one all have to reverse.
        for (int32_t order : {0, -1, 2}) {
            BYTE_STREAM reversing(order);
            EXPECT_TRUE(c.write(reversing)) << c.name;
            EXPECT_EQ(reversing.bytes, c.reversed) << c.name << " order " << order;
        }
    }
}

TEST(DataStream, ValuesReadBackInEitherOrder)
{
    for (int32_t order : {0, 1}) {
        BYTE_STREAM s(order);
        // The values lie back to back, 33 bytes with no tags between them, so the reads below must
        // follow the same sequence and widths.
        ASSERT_TRUE(s.write_char(0xE9) && s.write_short(-12345) && s.write_unsigned_short(54321) &&
                    s.write_long(-123456789) && s.write_unsigned_long(4000000000u) && s.write_float(-2.5f) &&
                    s.write_double(3.141592653589793) && s.write_int64(-1234567890123456789));
        // Written as 0xE9, or 233, and read into a signed byte, hence the -23 below.
        int8_t c = 0;
        int16_t sh = 0;
        uint16_t ush = 0;
        int32_t l = 0;
        uint32_t ul = 0;
        float f = 0;
        double d = 0;
        int64_t i64 = 0;
        ASSERT_TRUE(s.read_char(c) && s.read_short(sh) && s.read_short(ush) && s.read_long(l) &&
                    s.read_unsigned_long(ul) && s.read_float(f) && s.read_double(d) && s.read_int64(i64));
        EXPECT_EQ(c, -23);
        EXPECT_EQ(sh, -12345);
        EXPECT_EQ(ush, 54321);
        EXPECT_EQ(l, -123456789);
        EXPECT_EQ(ul, 4000000000u);
        EXPECT_EQ(f, -2.5f);
        EXPECT_EQ(d, 3.141592653589793);
        EXPECT_EQ(i64, -1234567890123456789);
        // Reaching the end exactly shows that no read took more or fewer bytes than its write
        // produced.
        EXPECT_TRUE(s.at_end());
        EXPECT_FALSE(s.read_char(c)) << "nothing is left to read";
    }
}

TEST(DataStream, ShortArraysTurnEachValueButNeverTheCallersBlock)
{
    const uint16_t values[3] = {0x0102, 0x0304, 0xFFFE};
    BYTE_STREAM reversing(0);
    ASSERT_TRUE(reversing.write_short_array(values, 3));
    EXPECT_EQ(reversing.bytes, (BYTES{1, 2, 3, 4, 0xFF, 0xFE}));
    // Turning the bytes within the caller's array would have left 0x0201 here.
    EXPECT_EQ(values[0], 0x0102);

    BYTE_STREAM native(1);
    ASSERT_TRUE(native.write_short_array(values, 3));
    EXPECT_EQ(native.bytes, (BYTES{2, 1, 4, 3, 0xFE, 0xFF}));

    int16_t back[3] = {};
    // The same stream is read, so the values must be turned back. The last one, 0xFFFE, is -2 as a
    // signed short.
    ASSERT_TRUE(reversing.read_short_array(back, 3));
    EXPECT_EQ(back[0], 0x0102);
    EXPECT_EQ(back[2], -2);
    EXPECT_TRUE(reversing.write_short_array(values, 0)) << "nothing to write is no failure";
}

TEST(DataStream, ExactTransfersFailWhenShort)
{
    BYTE_STREAM s(1, BYTES(6, 0xAA));
    uint8_t buffer[10];
    // BYTE_STREAM::read reports success with a count of six here, so read_exactly has to compare
    // the count with the length asked for.
    EXPECT_FALSE(s.read_exactly(buffer, 10)) << "only six bytes can be delivered";

    BYTE_STREAM limited(1);
    // The limit is on the stream's total size, not on one call. Three of the four bytes are taken
    // and write still returns true, so here too the count must be checked.
    limited.write_limit = 3;
    EXPECT_FALSE(limited.write_long(7));
    // BYTE_STREAM::write returns false when it takes nothing, so a length of zero must count as
    // success whatever the stream would answer. A negative length is refused.
    EXPECT_TRUE(limited.write_exactly(buffer, 0));
    EXPECT_FALSE(limited.write_exactly(buffer, -1));
}

TEST(DataStream, StringsAreALengthAndSignExtendedCharacters)
{
    // The length takes four bytes, each character two, and a two-byte zero closes the text, so
    // "ab" needs 4 + 4 + 2 = 10 bytes. An empty text is its length alone. Characters from 0x80 up
    // are negative as signed bytes and get 0xFF as their high byte.
    const struct
    {
        std::string text;
        int32_t order;
        BYTES bytes;
    } cases[] = {
        {"", 1, {0, 0, 0, 0}},
        {"ab", 1, {2, 0, 0, 0, 0x61, 0, 0x62, 0, 0, 0}},
        {"ab", 0, {0, 0, 0, 2, 0, 0x61, 0, 0x62, 0, 0}},
        {"\xE9", 1, {1, 0, 0, 0, 0xE9, 0xFF, 0, 0}},
        {"\x80\x7F", 0, {0, 0, 0, 2, 0xFF, 0x80, 0, 0x7F, 0, 0}},
    };
    for (const auto &c : cases) {
        BYTE_STREAM s(c.order);
        const RAW_STRING text(c.text.c_str());
        ASSERT_TRUE(text.pack(s));
        EXPECT_EQ(s.bytes, c.bytes) << c.text;

        // Old contents show that unpack replaces the text, also when the new one is empty.
        RAW_STRING back("old text");
        ASSERT_TRUE(back.unpack(s)) << c.text;
        EXPECT_EQ(text_of(back), c.text);
        EXPECT_TRUE(s.at_end()) << "the terminator is read too";
    }
}

TEST(DataStream, LongStringsRoundTripAcrossChunks)
{
    // Longer than one 1,024-character block, with every byte value but zero.
    std::string text;
    // The values run from 1 to 255 and start again. Zero is left out because it would end the text
    // passed through c_str.
    for (int i = 0; i < 3000; ++i)
        text.push_back(static_cast<char>(1 + i % 255));
    for (int32_t order : {0, 1}) {
        BYTE_STREAM s(order);
        ASSERT_TRUE(RAW_STRING(text.c_str()).pack(s));
        // Four bytes of length, then 3,000 characters and the terminator at two bytes each: 6,006
        // in all.
        EXPECT_EQ(s.bytes.size(), 4u + 2u * 3001u);
        RAW_STRING back;
        ASSERT_TRUE(back.unpack(s));
        EXPECT_EQ(text_of(back), text);
    }
}

TEST(DataStream, DamagedStringsFail)
{
    const struct
    {
        const char *name;
        // The first length reads as -1. The second is 2,147,483,647 with a single character behind
        // it. The third row holds all of "ab" and lacks just the closing zero, which is still a
        // failure.
        BYTES bytes;
    } cases[] = {
        {"negative length", {0xFF, 0xFF, 0xFF, 0xFF}},
        {"huge length, few characters", {0xFF, 0xFF, 0xFF, 0x7F, 0x61, 0}},
        {"missing terminator", {2, 0, 0, 0, 0x61, 0, 0x62, 0}},
        {"cut length", {2, 0}},
    };
    for (const auto &c : cases) {
        BYTE_STREAM s(1, c.bytes);
        RAW_STRING back;
        EXPECT_FALSE(back.unpack(s)) << c.name;
    }

    BYTE_STREAM full(1);
    // "abc" needs 4 + 6 + 2 = 12 bytes, so the stream fills up in the middle of the second
    // character.
    full.write_limit = 7;
    EXPECT_FALSE(RAW_STRING("abc").pack(full)) << "a write that does not fit fails";
}

TEST(DataStream, OnlyStringsFromLocalStreamsAreInterned)
{
    // Interned texts stay for the whole run, so a peer sending ever new texts must not
    // be able to grow a long-running server with them.
    const std::string from_file_text = "data stream test: a text read from a file";
    // The heap is shared by the whole test binary. Both texts are worded for this test alone,
    // since the same text interned elsewhere would spoil the check for its absence.
    const std::string from_peer_text = "data stream test: a text sent by a peer";
    BYTE_STREAM file(1);
    QVOS_MSG message;
    ASSERT_TRUE(RAW_STRING(from_file_text.c_str()).pack(file));
    ASSERT_TRUE(RAW_STRING(from_peer_text.c_str()).pack(message));
    // The message has to go back to its start before it is read; BYTE_STREAM needs no such step
    // because its writes leave the reading position alone.
    message.seek(0);

    RAW_STRING from_file;
    RAW_STRING from_peer;
    ASSERT_TRUE(from_file.unpack(file));
    ASSERT_TRUE(from_peer.unpack(message));
    // The text from the message must still arrive complete; the only difference is that it is not
    // found in the heap.
    EXPECT_EQ(text_of(from_peer), from_peer_text);
    const COMMON_STRING_INTERRED_HEAP *heap = get_interned_text_heap();
    EXPECT_NE(heap->find_entry(from_file_text.c_str(), static_cast<int32_t>(from_file_text.size())), nullptr);
    EXPECT_EQ(heap->find_entry(from_peer_text.c_str(), static_cast<int32_t>(from_peer_text.size())), nullptr);
}

// What a memory stream shares keeps its bytes: the stream's later writes, over them or past
// their end, go to a copy of its own.
TEST(DataStream, AMemoryStreamsSharedBlockIsNeverWrittenAfter)
{
    MEMORY_STREAM stream;
    ASSERT_TRUE(stream.write_long(0x01020304));
    const std::shared_ptr<const std::vector<uint8_t>> shared = stream.share();
    // A copy by value, because comparing the shared block with itself would not show a change.
    const std::vector<uint8_t> before = *shared;
    // Back to the start, so that the next write falls on a byte the shared block also holds.
    stream.seek(0);
    ASSERT_TRUE(stream.write_char(0xFF));
    ASSERT_NE(stream.append_space(100), nullptr);
    EXPECT_EQ(*shared, before);
    // Overwriting the first byte adds nothing, and the 100 bytes go after the existing four, not
    // after the current position: 4 + 100 = 104.
    EXPECT_EQ(stream.get_size(), 104);
    EXPECT_EQ(stream.get_bytes()[0], 0xFF);
}
