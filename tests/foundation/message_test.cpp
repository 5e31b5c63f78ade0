/*
 * Checks the message buffer: a 16-byte header followed by a body that is written and read at a
 * moving position. The tests look at raw header and body bytes as well as at the accessors, in
 * both byte orders, because the receiver has to decode numbers by the order named in the first
 * header byte. They follow a message through writing, copying, packing and receiving. Lengths that
 * come from outside must be refused before they change the message.
 */
#include "byte_stream.h"
#include "report_capture.h"

#include "foundation/message.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using BYTES = std::vector<uint8_t>;

BYTES header_of(const MESSAGE &m)
{
    return BYTES(m.get_header(), m.get_header() + m.get_header_length());
}

// Takes the whole body whatever the current position, so it can be used in the middle of reading.
BYTES body_of(const MESSAGE &m)
{
    return BYTES(m.get_body(), m.get_body() + m.get_length());
}

// Writes at the current position, not always at the end. A failed ASSERT_TRUE leaves only this
// helper, and the calling test goes on.
void write_body(MESSAGE &m, const BYTES &bytes)
{
    ASSERT_TRUE(m.write_bytes(bytes.data(), static_cast<int32_t>(bytes.size())));
}

} // namespace

TEST(Message, ANewMessageIsEmptyAndGrowsInSteps)
{
    QVOS_MSG m;
    // The 16 header bytes plus one step of 1,024.
    EXPECT_EQ(m.get_capacity(), 1040);
    EXPECT_EQ(m.get_length(), 0);
    EXPECT_TRUE(m.at_end());
    EXPECT_FALSE(m.is_local());
    EXPECT_EQ(m.get_byte_order(), 1);
    uint8_t byte = 0;
    // Starts at -1 so that the 0 below shows that a failed read sets the count.
    int32_t count = -1;
    EXPECT_FALSE(m.read(&byte, 1, count));
    EXPECT_EQ(count, 0);

    write_body(m, BYTES(1500, 7));
    EXPECT_EQ(m.get_capacity(), 2064) << "one step of 1,024 bytes";
    EXPECT_EQ(m.get_length(), 1500);
    EXPECT_EQ(m.tell(), 1500);
    EXPECT_TRUE(m.at_end());

    // 5,000 bytes need five steps, since four give only 4,096.
    m.reserve(5000);
    EXPECT_EQ(m.get_capacity(), 16 + 5 * 1024);
    m.reserve(10);
    EXPECT_EQ(m.get_capacity(), 16 + 5 * 1024) << "reserve never shrinks";
}

TEST(Message, SeekStaysInsideTheBody)
{
    QVOS_MSG m;
    m.seek(0);
    EXPECT_EQ(m.tell(), 0);
    write_body(m, {10, 20, 30, 40});
    m.seek(4);
    EXPECT_EQ(m.tell(), 4) << "seeking to the length is ignored";
    m.seek(3);
    EXPECT_EQ(m.tell(), 3);
    m.seek(-1);
    EXPECT_EQ(m.tell(), 3);

    // A read is cut to what is left; writing inside the body overwrites without lengthening.
    m.seek(1);
    uint8_t buffer[8] = {};
    int32_t count = 0;
    ASSERT_TRUE(m.read(buffer, 8, count));
    EXPECT_EQ(count, 3);
    EXPECT_EQ(buffer[0], 20);
    m.seek(0);
    write_body(m, {99});
    EXPECT_EQ(body_of(m), (BYTES{99, 20, 30, 40}));
    EXPECT_FALSE(m.read_exactly(buffer, 4)) << "only three bytes remain";
}

TEST(Message, HeaderFieldsSitAtTheirPlaces)
{
    for (int32_t order : {1, 0}) {
        QVOS_MSG m;
        // This sets the order in which numbers are written and read, while set_byte_order() below
        // sets the first header byte. The two are separate calls and must agree for a receiver to
        // decode the header.
        m.set_stream_byte_order(order);
        write_body(m, {1, 2, 3});
        m.set_byte_order(static_cast<uint8_t>(order));
        m.write_header_length(static_cast<uint32_t>(m.get_length()));
        m.write_header_source(5);
        m.write_header_target(200);
        // Comes after the body is written, because the checksum is the sum of the body bytes: 1 +
        // 2 + 3 = 6. Header bytes do not count.
        m.write_header_checksum();
        const BYTES native = {1, 0, 0, 0, 3, 0, 0, 0, 5, 200, 0, 0, 6, 0, 0, 0};
        const BYTES reversed = {0, 0, 0, 0, 0, 0, 0, 3, 5, 200, 0, 0, 0, 0, 0, 6};
        EXPECT_EQ(header_of(m), order == 1 ? native : reversed) << "unused bytes are zeros";
        EXPECT_EQ(m.read_header_length(), 3u);
        EXPECT_EQ(m.read_header_source(), 5);
        EXPECT_EQ(m.read_header_target(), 200);
        EXPECT_TRUE(m.check_header_checksum());
        EXPECT_EQ(m.tell(), 3) << "header work leaves the position alone";
        EXPECT_EQ(m.get_length(), 3);

        m.seek(0);
        // The sum is now 255 + 2 + 3 = 260, while the header still says 6.
        write_body(m, {0xFF});
        EXPECT_FALSE(m.check_header_checksum());
    }

    // The checksum adds bytes as unsigned values and wraps at 32 bits.
    QVOS_MSG big;
    write_body(big, BYTES(2000, 0xFF));
    // 510,000 in all; taken as signed, each byte would count as -1.
    EXPECT_EQ(big.compute_checksum(), 2000u * 255u);
    EXPECT_EQ(QVOS_MSG().compute_checksum(), 0u);
}

TEST(Message, AssignmentCopiesEverythingButTheByteOrder)
{
    QVOS_MSG source;
    source.set_stream_byte_order(0);
    for (int32_t i = 0; i < 700; ++i)
        ASSERT_TRUE(source.write_long(i));
    source.set_byte_order(1);
    source.write_header_source(9);
    // Byte 400 is the start of the long with value 100, at four bytes each.
    source.seek(400);

    QVOS_MSG copy;
    copy = source;
    EXPECT_EQ(copy.get_capacity(), source.get_capacity()) << "the larger capacity is taken";
    EXPECT_EQ(copy.get_length(), 2800);
    EXPECT_EQ(copy.tell(), 400);
    EXPECT_EQ(copy.get_byte_order(), 1) << "the byte order is not copied";
    EXPECT_EQ(header_of(copy), header_of(source));

    // Has to be set by hand before reading. In the native order the same four bytes would give
    // 1,677,721,600 instead of 100.
    copy.set_stream_byte_order(0);
    int32_t a = 0;
    int32_t b = 0;
    ASSERT_TRUE(copy.read_long(a) && source.read_long(b));
    EXPECT_EQ(a, 100);
    EXPECT_EQ(a, b);

    // A smaller source keeps the larger buffer.
    QVOS_MSG small;
    write_body(small, {4, 5});
    copy = small;
    EXPECT_EQ(copy.get_capacity(), source.get_capacity());
    EXPECT_EQ(body_of(copy), (BYTES{4, 5}));
}

TEST(Message, PackAndUnpackRebuildTheMessage)
{
    QVOS_MSG m;
    write_body(m, {1, 2, 3, 4, 5});
    m.set_byte_order(1);
    m.write_header_length(5);
    // The position is packed too, so the unpacked message goes on from byte 2.
    m.seek(2);

    BYTE_STREAM s(1);
    ASSERT_TRUE(m.pack(s));
    // One byte for the order, then header length 16, position 2 and body length 5 as four-byte
    // numbers with the low byte first. The 16 header bytes and the 5 body bytes follow, 34 bytes
    // in all.
    BYTES expected = {1, 16, 0, 0, 0, 2, 0, 0, 0, 5, 0, 0, 0};
    const BYTES header = header_of(m);
    expected.insert(expected.end(), header.begin(), header.end());
    expected.insert(expected.end(), {1, 2, 3, 4, 5});
    EXPECT_EQ(s.bytes, expected);

    QVOS_MSG back;
    ASSERT_TRUE(back.unpack(s));
    EXPECT_EQ(back.get_header_length(), 16);
    EXPECT_EQ(back.tell(), 2);
    EXPECT_EQ(back.get_length(), 5);
    EXPECT_EQ(header_of(back), header_of(m));
    EXPECT_EQ(body_of(back), body_of(m));

    // A body larger than the first buffer makes the buffer grow.
    QVOS_MSG large;
    write_body(large, BYTES(3000, 0xAB));
    // Packed in the other byte order than above; unpacking from the same stream must still find
    // the length 3,000, which takes three steps of 1,024.
    BYTE_STREAM t(0);
    ASSERT_TRUE(large.pack(t));
    QVOS_MSG large_back;
    ASSERT_TRUE(large_back.unpack(t));
    EXPECT_EQ(large_back.get_capacity(), 16 + 3 * 1024);
    EXPECT_EQ(body_of(large_back), body_of(large));
}

TEST(Message, SizesFromOutsideAreCheckedBeforeAnyAllocation)
{
    // The packed form's byte order, header length, position and length, then a few bytes.
    const struct
    {
        const char *name;
        int32_t header_length;
        int32_t position;
        int32_t length;
        const char *report;
    } cases[] = {
        {"body beyond the cap", 16, 0, MESSAGE::max_received_length + 1, "MESSAGE::unpack() - "},
        {"negative body", 16, 0, -5, "MESSAGE::unpack() - "},
        {"header beyond the buffer", 2000, 0, 4, "MESSAGE::unpack() - "},
        {"negative header", -1, 0, 4, "MESSAGE::unpack() - "},
        {"position beyond the body", 16, 9, 4, "MESSAGE::unpack() - "},
    };
    for (const auto &c : cases) {
        // Clears the reports of the case before, so that exactly one is expected each time.
        clear_captured_reports();
        BYTE_STREAM s(1);
        // The 64 bytes after the numbers are more than the small cases need, so a refusal comes
        // from the sizes and not from a stream that ends early.
        ASSERT_TRUE(s.write_char(1) && s.write_long(c.header_length) && s.write_long(c.position) &&
                    s.write_long(c.length) && s.write_bytes(BYTES(64, 0).data(), 64));
        QVOS_MSG m;
        write_body(m, {7, 8});
        EXPECT_FALSE(m.unpack(s)) << c.name;
        EXPECT_EQ(count_captured_reports(c.report), 1) << c.name;
        ASSERT_EQ(get_captured_reports().size(), 1u);
        EXPECT_EQ(get_captured_reports()[0].caption, "Warning") << "a refused message never ends the program";
        EXPECT_EQ(m.get_capacity(), 1040) << c.name;
        EXPECT_EQ(body_of(m), (BYTES{7, 8})) << "the message is left as it was: " << c.name;
    }

    // A packed message cut short fails quietly; its caller reports.
    clear_captured_reports();
    BYTE_STREAM cut(1);
    // Sizes within the limits, but the stream ends before the header and the 100 body bytes.
    ASSERT_TRUE(cut.write_char(1) && cut.write_long(16) && cut.write_long(0) && cut.write_long(100));
    QVOS_MSG m;
    EXPECT_FALSE(m.unpack(cut));
    EXPECT_EQ(m.get_length(), 0);
    EXPECT_TRUE(get_captured_reports().empty());
}

TEST(Message, AHeaderForSendingIsWrittenInTheOrderItsFirstByteNames)
{
    for (int32_t order : {1, 0}) {
        QVOS_MSG m;
        m.set_stream_byte_order(order);
        write_body(m, {1, 2, 3});
        // Does in one call what the separate header writers do: order byte, length, source, target
        // and checksum. Unlike them it also moves the position to the start.
        m.write_header(5, 200);
        const BYTES native = {1, 0, 0, 0, 3, 0, 0, 0, 5, 200, 0, 0, 6, 0, 0, 0};
        const BYTES reversed = {0, 0, 0, 0, 0, 0, 0, 3, 5, 200, 0, 0, 0, 0, 0, 6};
        EXPECT_EQ(header_of(m), order == 1 ? native : reversed) << order;
        EXPECT_EQ(m.tell(), 0) << order;

        // The receiver's view of it.
        EXPECT_EQ(MESSAGE::get_announced_length(m.get_header()), 3u) << order;
        QVOS_MSG received;
        // Must come before the copy: it takes the length from the header and makes room for the
        // body, which memcpy() then fills directly.
        ASSERT_TRUE(received.take_received_header(m.get_header())) << order;
        std::memcpy(received.get_body(), m.get_body(), 3);
        EXPECT_EQ(received.get_length(), 3) << order;
        EXPECT_TRUE(received.check_header_checksum()) << order;
        EXPECT_EQ(received.read_header_source(), 5) << order;
    }
}

TEST(Message, ReceivedHeadersSetTheOrderAndMakeRoomForTheBody)
{
    // The first byte 0 says that numbers come high byte first, so 07 D0 is 2,000, more than a new
    // message has room for.
    const uint8_t reversed[16] = {0, 0, 0, 0, 0, 0, 0x07, 0xD0, 3, 4, 0, 0, 0, 0, 0, 0};
    QVOS_MSG m;
    ASSERT_TRUE(m.take_received_header(reversed));
    EXPECT_EQ(m.get_byte_order(), 0);
    EXPECT_EQ(m.get_length(), 2000);
    EXPECT_EQ(m.tell(), 0);
    EXPECT_GE(m.get_capacity(), 16 + 2000);
    EXPECT_EQ(m.read_header_length(), 2000u);
    EXPECT_EQ(m.read_header_source(), 3);
    EXPECT_EQ(m.read_header_target(), 4);

    // A length no sane sender would send is refused before anything is allocated.
    const uint8_t huge[16] = {1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 3, 4, 0, 0, 0, 0, 0, 0};
    QVOS_MSG refused;
    EXPECT_FALSE(refused.take_received_header(huge));
    EXPECT_EQ(count_captured_reports("MESSAGE::take_received_header() - "), 1);
    EXPECT_EQ(refused.get_capacity(), 1040);
    EXPECT_EQ(refused.get_length(), 0);
}

TEST(Message, ResetEmptiesTheBodyInTheNativeOrder)
{
    QVOS_MSG m;
    m.set_stream_byte_order(0);
    write_body(m, {1, 2, 3});
    m.reset();
    EXPECT_EQ(m.get_length(), 0);
    EXPECT_EQ(m.tell(), 0);
    // The order goes back to 1 even though the message was set to 0, so nothing of its earlier use
    // affects the next one.
    EXPECT_EQ(m.get_byte_order(), 1);
    EXPECT_TRUE(m.at_end());
}
