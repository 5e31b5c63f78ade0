#include "file_fixture.h"

#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "foundation/raw_string.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const BYTES dat_104_header = {0x00, 0x2E, 0x00, 0x64, 0x00, 0x61, 0x00, 0x74, 0x00, 0x68, 0x00, 0x00};

class FileStream : public FILE_FIXTURE
{
protected:
    FOLDER here() const { return FOLDER(FOLDER::program_folder); }

    std::vector<std::string> read_lines(const BYTES &contents)
    {
        write_bytes(program / "text.txt", contents);
        FILE_STREAM stream;
        EXPECT_TRUE(stream.open(here(), "text", ".txt", FILE_STREAM::read_text, 0, 0));
        std::vector<std::string> lines;
        for (int guard = 0; !stream.at_end() && guard < 100; ++guard) {
            RAW_STRING line;
            stream.read_line(line);
            lines.emplace_back(line.get_text(), static_cast<size_t>(line.get_length()));
        }
        return lines;
    }
};

} // namespace

TEST_F(FileStream, WritesTheHeaderAndCountsPositionsAfterIt)
{
    FILE_STREAM stream;
    ASSERT_TRUE(stream.open(here(), "save", ".dat", FILE_STREAM::write_binary, 104, 0));
    EXPECT_EQ(stream.tell(), 0);
    EXPECT_TRUE(stream.write_long(0x01020304));
    EXPECT_EQ(stream.tell(), 4);
    EXPECT_TRUE(stream.close());

    BYTES expected = dat_104_header;
    expected.insert(expected.end(), {0x04, 0x03, 0x02, 0x01});
    EXPECT_EQ(read_bytes(program / "save.dat"), expected);

    // The revision byte is kept modulo 10.
    ASSERT_TRUE(stream.open(here(), "rev", ".dat", FILE_STREAM::write_binary, 1, 13));
    stream.close();
    EXPECT_EQ(read_bytes(program / "rev.dat")[11], 3);
}

TEST_F(FileStream, ChecksTypeAndVersionOnOpening)
{
    // The type is also the file's extension: "save.bwt" is a file of type ".dat" inside.
    write_bytes(program / "save.dat", dat_104_header);
    write_bytes(program / "save.bwt", dat_104_header);
    const struct { const char *type; int32_t mode; int16_t version; bool opens; } cases[] = {
        {".dat", FILE_STREAM::read_binary, 104, true},
        {".dat", FILE_STREAM::read_binary, 0, true},
        {".dat", FILE_STREAM::read_binary, 103, false},
        {".bwt", FILE_STREAM::read_binary, 0, false},
        {".dat", FILE_STREAM::update_binary, 7, true}, // mode 5 does not check the version
        {".bwt", FILE_STREAM::update_binary, 0, false},
    };
    for (const auto &c : cases) {
        FILE_STREAM stream;
        EXPECT_EQ(stream.open(here(), "save", c.type, c.mode, c.version, 0), c.opens)
            << c.type << " mode " << c.mode << " version " << c.version;
        EXPECT_EQ(stream.is_open(), c.opens);
        if (c.opens) {
            EXPECT_EQ(stream.get_version(), 104);
        }
    }
    // A file shorter than its header opens in neither mode, and a missing file not in mode 3.
    write_bytes(program / "short.dat", {0x00, 0x2E, 0x00});
    FILE_STREAM stream;
    EXPECT_FALSE(stream.open(here(), "short", ".dat", FILE_STREAM::read_binary, 0, 0));
    EXPECT_FALSE(stream.open(here(), "short", ".dat", FILE_STREAM::update_binary, 0, 0));
    EXPECT_FALSE(stream.open(here(), "missing", ".dat", FILE_STREAM::read_binary, 0, 0));
}

TEST_F(FileStream, OrderByteOneReversesEveryValue)
{
    // The header itself is reversed too: type characters and version high byte first.
    const BYTES reversed = {0x01, 0x00, 0x2E, 0x00, 0x64, 0x00, 0x61, 0x00, 0x74, 0x00, 0x68, 0x05,
                            0x12, 0x34, 0x00, 0x00, 0x00, 0x2A, 0x3F, 0xF0, 0, 0, 0, 0, 0, 0};
    write_bytes(program / "big.dat", reversed);
    FILE_STREAM stream;
    ASSERT_TRUE(stream.open(here(), "big", ".dat", FILE_STREAM::read_binary, 104, 0));
    EXPECT_EQ(stream.get_revision(), 5);
    int16_t s = 0;
    int32_t l = 0;
    double d = 0;
    EXPECT_TRUE(stream.read_short(s));
    EXPECT_TRUE(stream.read_long(l));
    EXPECT_TRUE(stream.read_double(d));
    EXPECT_EQ(s, 0x1234);
    EXPECT_EQ(l, 42);
    EXPECT_EQ(d, 1.0);
    stream.close();
    EXPECT_FALSE(stream.open(here(), "big", ".dat", FILE_STREAM::update_binary, 0, 0));

    // Without a header the caller's order byte means the same.
    FILE_STREAM raw;
    ASSERT_TRUE(raw.open_without_header(here(), "big", ".dat", 1, FILE_STREAM::read_binary));
    raw.seek(12);
    EXPECT_TRUE(raw.read_short(s));
    EXPECT_EQ(s, 0x1234);
    EXPECT_EQ(raw.tell(), 14);
    raw.close();
    EXPECT_FALSE(raw.open_without_header(here(), "big", ".dat", 1, FILE_STREAM::update_binary));
    EXPECT_FALSE(raw.open_without_header(here(), "big", ".dat", 0, 6));
}

TEST_F(FileStream, UpdateModeCreatesAMissingFileAndMixesReadsAndWrites)
{
    FILE_STREAM stream;
    ASSERT_TRUE(stream.open(here(), "hist", ".bwt", FILE_STREAM::update_binary, 3, 0));
    EXPECT_EQ(stream.tell(), 0);
    EXPECT_TRUE(stream.write_long(7));
    EXPECT_TRUE(stream.close());
    BYTES file = read_bytes(program / "hist.bwt");
    ASSERT_EQ(file.size(), 16u);
    EXPECT_EQ(BYTES(file.begin(), file.begin() + 12),
              BYTES({0x00, 0x2E, 0x00, 0x62, 0x00, 0x77, 0x00, 0x74, 0x00, 0x03, 0x00, 0x00}));

    // An existing file opens at its end; reads and writes go anywhere.
    ASSERT_TRUE(stream.open(here(), "hist", ".bwt", FILE_STREAM::update_binary, 0, 0));
    EXPECT_EQ(stream.tell(), 4);
    EXPECT_TRUE(stream.write_long(8));
    stream.seek(0);
    int32_t value = 0;
    EXPECT_TRUE(stream.read_long(value));
    EXPECT_EQ(value, 7);
    EXPECT_TRUE(stream.write_long(9)); // over the 8
    stream.seek(4);
    EXPECT_TRUE(stream.read_long(value));
    EXPECT_EQ(value, 9);
    EXPECT_TRUE(stream.at_end());
    EXPECT_EQ(stream.get_length(), 8);
    // Looking for the end between two writes does not disturb them.
    stream.seek(0);
    EXPECT_TRUE(stream.write_long(1));
    EXPECT_FALSE(stream.at_end());
    EXPECT_TRUE(stream.write_long(2));
    EXPECT_TRUE(stream.close());
    file = read_bytes(program / "hist.bwt");
    EXPECT_EQ(BYTES(file.begin() + 12, file.end()), BYTES({1, 0, 0, 0, 2, 0, 0, 0}));
}

TEST_F(FileStream, UpdateModeReadsStraightAfterCreatingTheFile)
{
    FILE_STREAM stream;
    ASSERT_TRUE(stream.open(here(), "fresh", ".bwt", FILE_STREAM::update_binary, 3, 0));
    int32_t value = 0;
    EXPECT_FALSE(stream.read_long(value)); // the header is all there is
    EXPECT_TRUE(stream.at_end());
    EXPECT_TRUE(stream.write_long(7));
    EXPECT_FALSE(stream.read_long(value));
    EXPECT_EQ(stream.tell(), 4);
    stream.seek(0);
    EXPECT_TRUE(stream.read_long(value));
    EXPECT_EQ(value, 7);
    EXPECT_TRUE(stream.close());
    EXPECT_EQ(read_bytes(program / "fresh.bwt").size(), 16u);
}

TEST_F(FileStream, BuffersBinaryReadsAndWrites)
{
    FILE_STREAM stream;
    ASSERT_TRUE(stream.open(here(), "big", ".dat", FILE_STREAM::write_binary, 1, 0));
    BYTES data(3000);
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<uint8_t>(i * 7);
    EXPECT_TRUE(stream.write_bytes(data.data(), 1500));
    EXPECT_EQ(stream.tell(), 1500);
    EXPECT_TRUE(stream.write_bytes(data.data() + 1500, 1500));
    EXPECT_EQ(stream.get_length(), 3000);
    int32_t count = 0;
    EXPECT_FALSE(stream.read(data.data(), 1, count)); // not in a writing mode
    EXPECT_TRUE(stream.close());

    ASSERT_TRUE(stream.open(here(), "big", ".dat", FILE_STREAM::read_binary, 1, 0));
    EXPECT_EQ(stream.get_length(), 3000);
    BYTES back(3000);
    EXPECT_TRUE(stream.read_bytes(back.data(), 1100));
    EXPECT_EQ(stream.tell(), 1100);
    stream.seek(0);
    EXPECT_TRUE(stream.read_bytes(back.data(), 3000));
    EXPECT_EQ(back, data);
    EXPECT_TRUE(stream.at_end());
    EXPECT_FALSE(stream.write(data.data(), 1, count)); // not in a reading mode

    // A short read at the end delivers what is there; read_exactly calls it a failure.
    stream.seek(2990);
    EXPECT_TRUE(stream.read(back.data(), 20, count));
    EXPECT_EQ(count, 10);
    stream.seek(2990);
    EXPECT_FALSE(stream.read_exactly(back.data(), 20));
    stream.close();

    EXPECT_EQ(stream.tell(), -1);
    EXPECT_TRUE(stream.at_end());
    EXPECT_EQ(stream.get_length(), -1);
}

TEST_F(FileStream, RecognisesTextByItsByteOrderMark)
{
    const struct { BYTES bytes; bool utf16; const char *line; } cases[] = {
        {{0xFF, 0xFE, 'a', 0, 0xE9, 0, 0xAC, 0x20, 0x2D, 0x4E}, true, "a\xE9\x80#"},
        {{0xFE, 0xFF, 0, 'a', 0, 0xE9, 0x20, 0xAC, 0x4E, 0x2D}, true, "a\xE9\x80#"},
        {{'a', 0xE9, 0xFE, 0xFF}, false, "a\xE9\xFE\xFF"},
        {{0xFF}, false, "\xFF"},
    };
    for (const auto &c : cases) {
        write_bytes(program / "text.txt", c.bytes);
        FILE_STREAM stream;
        ASSERT_TRUE(stream.open(here(), "text", ".txt", FILE_STREAM::read_text, 0, 0));
        EXPECT_EQ(stream.is_utf16(), c.utf16);
        RAW_STRING line;
        stream.read_line(line);
        EXPECT_STREQ(line.get_text(), c.line);
        EXPECT_TRUE(stream.at_end());
        EXPECT_EQ(stream.read_char(), -1);
    }
}

TEST_F(FileStream, ReadsLinesEndedByCrLfOrCrLf)
{
    EXPECT_EQ(read_lines({'a', '\r', '\n', 'b', '\r', 'c'}), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(read_lines({'a', '\n', '\n', 'b', '\r', '\n'}), (std::vector<std::string>{"a", "", "b"}));
    // UTF-16 with reversed bytes: "x", CR, LF, "y".
    EXPECT_EQ(read_lines({0xFE, 0xFF, 0, 'x', 0, '\r', 0, '\n', 0, 'y'}), (std::vector<std::string>{"x", "y"}));
    std::string long_line(5000, 'q');
    EXPECT_EQ(read_lines(BYTES(long_line.begin(), long_line.end())), (std::vector<std::string>{long_line}));

    write_bytes(program / "text.txt", {' ', '\t', '\r', '\n', 'k', ' ', 'v'});
    FILE_STREAM stream;
    ASSERT_TRUE(stream.open(here(), "text", ".txt", FILE_STREAM::read_text, 0, 0));
    stream.skip_blanks();
    EXPECT_FALSE(stream.at_end());
    EXPECT_EQ(stream.read_char(), 'k');
    stream.skip_blanks();
    EXPECT_EQ(stream.read_char(), 'v');
    stream.skip_blanks();
    EXPECT_TRUE(stream.at_end());
}

TEST_F(FileStream, WritesTextInTheTextModes)
{
    FILE_STREAM stream;
    ASSERT_TRUE(stream.open(here(), "out", ".txt", FILE_STREAM::write_text, 0, 0));
    stream.print_text(RAW_STRING("a\0b", 3));
    stream.print_string(RAW_STRING("c\0d", 3));
    stream.print_format("%d-%s\n", 12, "x");
    EXPECT_TRUE(stream.close());
    EXPECT_EQ(read_file(program / "out.txt"), std::string("a\0bc12-x\n", 9));

    ASSERT_TRUE(stream.open(here(), "out", ".txt", FILE_STREAM::append_text, 0, 0));
    stream.print_text("ignored");
    stream.print_format("%s", "more");
    EXPECT_TRUE(stream.close());
    EXPECT_EQ(read_file(program / "out.txt"), std::string("a\0bc12-x\nmore", 13));

    // Reading modes write no text.
    ASSERT_TRUE(stream.open(here(), "out", ".txt", FILE_STREAM::read_text, 0, 0));
    stream.print_format("%s", "never");
    stream.close();
    EXPECT_EQ(read_file(program / "out.txt").size(), 13u);
}

TEST_F(FileStream, RunLengthCodesAsPcxDoes)
{
    const struct { BYTES plain; BYTES packed; } cases[] = {
        {BYTES(70, 0x41), {0xFF, 0x41, 0xC7, 0x41}},
        {{0xC5}, {0xC1, 0xC5}},
        {{1, 2, 2, 0xBF}, {1, 0xC2, 2, 0xBF}},
    };
    for (const auto &c : cases) {
        FILE_STREAM stream;
        ASSERT_TRUE(stream.open(here(), "pic", ".pcx", FILE_STREAM::write_binary, 1, 0));
        for (uint8_t b : c.plain)
            EXPECT_TRUE(stream.write_packed_byte(b));
        EXPECT_TRUE(stream.close());
        const BYTES file = read_bytes(program / "pic.pcx");
        EXPECT_EQ(BYTES(file.begin() + 12, file.end()), c.packed);

        ASSERT_TRUE(stream.open(here(), "pic", ".pcx", FILE_STREAM::read_binary, 1, 0));
        BYTES back;
        uint8_t b = 0;
        while (stream.read_packed_byte(b))
            back.push_back(b);
        EXPECT_EQ(back, c.plain);
        EXPECT_FALSE(stream.write_packed_byte(1));
    }

    // A code for a run of none gives no byte (and does not wrap into 255 of them).
    write_bytes(program / "zero.pcx", {0xC0, 0x55, 0x07});
    FILE_STREAM stream;
    ASSERT_TRUE(stream.open_without_header(here(), "zero", ".pcx", 0, FILE_STREAM::read_binary));
    uint8_t b = 0;
    EXPECT_TRUE(stream.read_packed_byte(b));
    EXPECT_EQ(b, 0x07);
    EXPECT_FALSE(stream.read_packed_byte(b));
}

TEST_F(FileStream, FindsFilesWhateverTheirLetterCase)
{
    write_bytes(program / "Game_DB.DAT", dat_104_header);
    FILE_STREAM stream;
    EXPECT_TRUE(stream.open(here(), "game_db", ".dat", FILE_STREAM::read_binary, 104, 0));
    stream.close();
    // Writing replaces the file that is there rather than making a second one.
    ASSERT_TRUE(stream.open(here(), "GAME_db", ".dat", FILE_STREAM::write_binary, 105, 0));
    stream.close();
    EXPECT_EQ(read_bytes(program / "Game_DB.DAT")[9], 105);
    EXPECT_FALSE(fs::exists(program / "GAME_db.dat"));

    write_bytes(program / "\x8A" "koda.dat", dat_104_header);
    EXPECT_TRUE(stream.open(here(), "\x9A" "KODA", ".dat", FILE_STREAM::read_binary, 104, 0));
}

// Values of every size written one by one across several fills of the buffer land in the
// file in order, and read back one by one, each across a fill where it falls on one.
TEST_F(FileStream, SmallValuesCrossTheBufferAndComeBackInOrder)
{
    const int32_t sizes[] = {1, 2, 4, 8, 3, 7, 1023, 1, 1024, 1025, 5};
    BYTES expected;
    FILE_STREAM stream;
    ASSERT_TRUE(stream.open(here(), "values", ".dat", FILE_STREAM::write_binary, 1, 0));
    for (int round = 0; round < 40; ++round)
        for (int32_t size : sizes) {
            BYTES value(static_cast<size_t>(size));
            for (size_t i = 0; i < value.size(); ++i)
                value[i] = static_cast<uint8_t>(expected.size() + i * 31);
            ASSERT_TRUE(stream.write_bytes(value.data(), size));
            expected.insert(expected.end(), value.begin(), value.end());
        }
    ASSERT_TRUE(stream.close());
    const BYTES file = read_bytes(program / "values.dat");
    ASSERT_EQ(file.size(), expected.size() + 12);
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), file.begin() + 12));

    ASSERT_TRUE(stream.open(here(), "values", ".dat", FILE_STREAM::read_binary, 1, 0));
    BYTES back;
    for (int round = 0; round < 40; ++round)
        for (int32_t size : sizes) {
            BYTES value(static_cast<size_t>(size));
            ASSERT_TRUE(stream.read_bytes(value.data(), size));
            back.insert(back.end(), value.begin(), value.end());
        }
    EXPECT_TRUE(back == expected);
    uint8_t past = 0;
    EXPECT_FALSE(stream.read_char(past));
    stream.close();
}

TEST_F(FileStream, SaysWhetherTheBytesAskedForLieAheadAndKeepsItsPlace)
{
    BYTES data(3000);
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<uint8_t>(i * 13 + 5);
    FILE_STREAM stream;
    ASSERT_TRUE(stream.open(here(), "held", ".dat", FILE_STREAM::write_binary, 1, 0));
    ASSERT_TRUE(stream.write_bytes(data.data(), 3000));
    ASSERT_TRUE(stream.close());

    // Each position is reached by a seek (nothing buffered) and by a read of one byte
    // before it (the rest of a buffer load ahead), the end of the file inside the
    // buffer and past it.
    const struct { int32_t at; int64_t bytes; bool held; } cases[] = {
        {0, 0, true},       {0, -5, true},         {0, 1, true},         {0, 3000, true},
        {0, 3001, false},   {1, 2999, true},       {1, 3000, false},     {1000, 1024, true},
        {1023, 1977, true}, {1023, 1978, false},   {2500, 500, true},    {2500, 501, false},
        {2999, 1, true},    {2999, 2, false},      {3000, 1, false},     {3000, 0, true},
        {5, INT64_MAX, false},
    };
    ASSERT_TRUE(stream.open(here(), "held", ".dat", FILE_STREAM::read_binary, 1, 0));
    for (const auto &c : cases)
        for (bool after_read : {false, true}) {
            uint8_t value = 0;
            if (after_read && c.at > 0) {
                stream.seek(c.at - 1);
                ASSERT_TRUE(stream.read_char(value));
            } else {
                stream.seek(c.at);
            }
            EXPECT_EQ(stream.holds(c.bytes), c.held) << c.at << " + " << c.bytes << (after_read ? " after a read" : "");
            EXPECT_EQ(stream.tell(), c.at);
            if (c.at < 3000) {
                EXPECT_TRUE(stream.read_char(value));
                EXPECT_EQ(value, data[static_cast<size_t>(c.at)]) << c.at;
            }
        }

    // Opened again on a shorter file, the stream answers by that file's length.
    stream.close();
    ASSERT_TRUE(stream.open(here(), "short", ".dat", FILE_STREAM::write_binary, 1, 0));
    ASSERT_TRUE(stream.write_bytes(data.data(), 10));
    ASSERT_TRUE(stream.close());
    ASSERT_TRUE(stream.open(here(), "short", ".dat", FILE_STREAM::read_binary, 1, 0));
    EXPECT_TRUE(stream.holds(10));
    EXPECT_FALSE(stream.holds(11));
    stream.close();

    // Updating, the stream goes to the byte and back: what was written is there.
    ASSERT_TRUE(stream.open(here(), "short", ".dat", FILE_STREAM::update_binary, 1, 0));
    EXPECT_EQ(stream.tell(), 10);
    EXPECT_FALSE(stream.holds(1));
    ASSERT_TRUE(stream.write_long(77));
    stream.seek(8);
    EXPECT_TRUE(stream.holds(6));
    EXPECT_FALSE(stream.holds(7));
    EXPECT_EQ(stream.tell(), 8);
    EXPECT_FALSE(stream.holds(INT64_MAX));
    EXPECT_TRUE(stream.close());
}

// Typed values lie across the buffer's loads at every offset; each comes back whole, in the
// file's order, with the position after it, and a stream opened again in another mode
// takes nothing from what the last reading left in its buffer.
TEST_F(FileStream, TypedValuesAcrossTheBufferComeBackInEitherOrder)
{
    for (int8_t order : {int8_t(0), int8_t(1)}) {
        FILE_STREAM stream;
        ASSERT_TRUE(stream.open_without_header(here(), "typed", ".dat", order, FILE_STREAM::write_binary));
        ASSERT_TRUE(stream.write_char(0x5A));
        for (int32_t i = 0; i < 300; ++i) {
            ASSERT_TRUE(stream.write_short(static_cast<int16_t>(i * 257)));
            ASSERT_TRUE(stream.write_long(static_cast<int32_t>(uint32_t(i) * 16777259u)));
            ASSERT_TRUE(stream.write_int64(static_cast<int64_t>(uint64_t(i) * 0x0102030405060708u)));
            ASSERT_TRUE(stream.write_double(i + 0.25));
            ASSERT_TRUE(stream.write_char(static_cast<uint8_t>(i)));
        }
        ASSERT_TRUE(stream.close());
        const BYTES file = read_bytes(program / "typed.dat");
        ASSERT_EQ(file.size(), 1u + 300u * 23u);
        // The first short, 0 * 257, then the second record's short 257 = 0x0101; the
        // long of record 1 shows the order: 16777259 = 0x0100002B.
        EXPECT_EQ(file[1 + 23 + 2], order == 1 ? 0x01 : 0x2B) << int(order);

        ASSERT_TRUE(stream.open_without_header(here(), "typed", ".dat", order, FILE_STREAM::read_binary));
        uint8_t first = 0;
        ASSERT_TRUE(stream.read_char(first));
        EXPECT_EQ(first, 0x5A);
        for (int32_t i = 0; i < 300; ++i) {
            int16_t s = 0;
            int32_t l = 0;
            int64_t q = 0;
            double d = 0;
            char c = 0;
            ASSERT_TRUE(stream.read_short(s) && stream.read_long(l) && stream.read_int64(q) && stream.read_double(d) &&
                        stream.read_char(c))
                << int(order) << " " << i;
            EXPECT_EQ(s, static_cast<int16_t>(i * 257));
            EXPECT_EQ(l, static_cast<int32_t>(uint32_t(i) * 16777259u));
            EXPECT_EQ(q, static_cast<int64_t>(uint64_t(i) * 0x0102030405060708u));
            EXPECT_EQ(d, i + 0.25);
            EXPECT_EQ(static_cast<uint8_t>(c), static_cast<uint8_t>(i));
            ASSERT_EQ(stream.tell(), 1 + (i + 1) * 23);
        }
        int32_t past = 7;
        EXPECT_FALSE(stream.read_long(past));
        EXPECT_TRUE(stream.at_end());

        // Back to record 44's double after the end was reached: the buffer is loaded afresh.
        stream.seek(1 + 44 * 23 + 14);
        double d = 0;
        ASSERT_TRUE(stream.read_double(d));
        EXPECT_EQ(d, 44.25);
        EXPECT_EQ(stream.tell(), 1 + 44 * 23 + 22);

        // The same stream in update mode reads from the file, not from the buffer it filled.
        if (order == 0) {
            ASSERT_TRUE(stream.open_without_header(here(), "typed", ".dat", 0, FILE_STREAM::update_binary));
            stream.seek(0);
            ASSERT_TRUE(stream.write_char(0x33));
            stream.seek(0);
            uint8_t again = 0;
            ASSERT_TRUE(stream.read_char(again));
            EXPECT_EQ(again, 0x33);
            int16_t s = 1;
            ASSERT_TRUE(stream.read_short(s));
            EXPECT_EQ(s, 0);
            EXPECT_EQ(stream.tell(), 3);
        }
        ASSERT_TRUE(stream.open_without_header(here(), "typed", ".dat", order, FILE_STREAM::write_binary));
        int16_t none = 9;
        EXPECT_FALSE(stream.read_short(none));
        stream.close();
    }
}
