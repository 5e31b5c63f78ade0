/*
 * Pins down the byte layout and equality of the small tactics records. A sample with recognisable
 * values is packed into a byte stream, compared with bytes written out by hand, then unpacked and
 * compared with the original. The alternative position of a player is the exception, since it
 * takes part in equality but not in the stream. Streams that are too short, or limited too tightly
 * for writing, must make the calls return false.
 */
#include "match/player_tactics.h"
#include "match/tactics_positions.h"
#include "match/team_tactics.h"
#include "match/ts_substitution.h"

#include "../foundation/byte_stream.h"

#include <gtest/gtest.h>

namespace {

using BYTES = std::vector<uint8_t>;

// The values are chosen so that a swapped field or byte order shows: x runs from 0 to 23 and y
// from 100 to 123, and the bytes within each flag or instruction word differ.
PLAYER_TACTICS make_sample()
{
    PLAYER_TACTICS sample;
    for (int32_t i = 0; i < PLAYER_TACTICS::position_count; ++i) {
        sample.positions[i].x = static_cast<uint8_t>(i);
        sample.positions[i].y = static_cast<uint8_t>(100 + i);
    }
    sample.position_flags = 0x0104;
    sample.natural_position_flags = 0x0210;
    sample.alt_position_flags = 0x0440;
    sample.alt_phase = 1;
    sample.reserved = 0x5A;
    sample.instructions = 0x0102030405060708;
    sample.set_piece_instructions = 0x1112131415161718;
    sample.targets[0] = 0xA1;
    sample.targets[1] = 0xA2;
    sample.targets[2] = 0xA3;
    sample.targets[3] = 0xA4;
    sample.trailing = 0xEE;
    return sample;
}

} // namespace

// The sizes add up as 48 for the positions, 4 for two codes, 1 reserved, 8 instructions, 2
// targets, 8 set-piece, 2 targets and 1 trailing, which is 74. Words go low byte first.
TEST(PlayerTactics, StreamFormIsSeventyFourBytesWithTheSecondTargetFirst)
{
    BYTE_STREAM stream;
    ASSERT_TRUE(make_sample().pack(stream));
    BYTES expected;
    for (uint8_t i = 0; i < 24; ++i) {
        expected.push_back(i);
        expected.push_back(static_cast<uint8_t>(100 + i));
    }
    const BYTES rest = {
        0x04, 0x01,                                     // position code
        0x10, 0x02,                                     // natural position code
        0x5A,                                           // reserved byte
        0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01, // instruction word
        0xA2, 0xA1,                                     // second, then first target byte
        0x18, 0x17, 0x16, 0x15, 0x14, 0x13, 0x12, 0x11, // set-piece word
        0xA3, 0xA4,                                     // third and fourth target bytes
        0xEE,                                           // the trailing byte
    };
    expected.insert(expected.end(), rest.begin(), rest.end());
    EXPECT_EQ(stream.bytes, expected);
    EXPECT_EQ(static_cast<int32_t>(stream.bytes.size()), PLAYER_TACTICS::stream_size);
}

TEST(PlayerTactics, ReadingBackKeepsAllButTheAlternativePosition)
{
    const PLAYER_TACTICS sample = make_sample();
    BYTE_STREAM stream;
    ASSERT_TRUE(sample.pack(stream));

    PLAYER_TACTICS read;
    // Both preset values differ from the sample's 0x0440 and 1, so an unpack that touched them
    // would be noticed.
    read.alt_position_flags = 0x0008;
    read.alt_phase = 0;
    ASSERT_TRUE(read.unpack(stream));
    // Not streamed: whatever the target held before stays.
    EXPECT_EQ(read.alt_position_flags, 0x0008);
    EXPECT_EQ(read.alt_phase, 0);
    EXPECT_NE(read, sample);
    // Once these two are copied over, equality proves that every other compared field came through
    // the stream.
    read.alt_position_flags = sample.alt_position_flags;
    read.alt_phase = sample.alt_phase;
    EXPECT_EQ(read, sample);

    // Every field counts in the comparison, the trailing bytes included.
    PLAYER_TACTICS other = sample;
    other.targets[3] = 0;
    EXPECT_NE(other, sample);
    other = sample;
    other.positions[23].y = 0;
    EXPECT_NE(other, sample);
}

TEST(PlayerTactics, ShortStreamsFail)
{
    BYTE_STREAM full;
    ASSERT_TRUE(make_sample().pack(full));
    // The cuts fall before anything, inside the last position pair, right after the first position
    // code (48 + 2), and one byte short of the full 74.
    for (size_t length : {size_t(0), size_t(47), size_t(50), size_t(73)}) {
        BYTE_STREAM cut(1,
                        BYTES(full.bytes.begin(), full.bytes.begin() + static_cast<std::ptrdiff_t>(length)));
        PLAYER_TACTICS read;
        EXPECT_FALSE(read.unpack(cut)) << length;
    }
    BYTE_STREAM narrow;
    // A limit of 60 is below the 74 bytes needed, so pack has to report the failure.
    narrow.write_limit = 60;
    EXPECT_FALSE(make_sample().pack(narrow));
}

TEST(PlayerTactics, SmallRecordsKeepTheirByteForms)
{
    TEAM_TACTICS team;
    // Four bytes of instructions come first, then eight of set pieces, each low byte first.
    team.instructions = 0x042A9211;
    team.set_pieces = 0x0000000144081041;
    BYTE_STREAM stream;
    ASSERT_TRUE(team.pack(stream));
    EXPECT_EQ(stream.bytes, (BYTES{0x11, 0x92, 0x2A, 0x04, 0x41, 0x10, 0x08, 0x44, 0x01, 0x00, 0x00, 0x00}));
    TEAM_TACTICS read;
    ASSERT_TRUE(read.unpack(stream));
    EXPECT_EQ(read, team);

    TS_SUBSTITUTION empty;
    EXPECT_EQ(empty.brought_on, 255);
    EXPECT_EQ(empty.taken_off, 255);
    TS_SUBSTITUTION change;
    change.brought_on = 14;
    change.taken_off = 3;
    TACTICS_POSITIONS position;
    position.x = 60;
    position.y = 117;
    BYTE_STREAM pairs;
    // Two records share one stream, and they must be read back in the order they were written.
    ASSERT_TRUE(change.pack(pairs) && position.pack(pairs));
    EXPECT_EQ(pairs.bytes, (BYTES{14, 3, 60, 117}));
    TS_SUBSTITUTION change_read;
    TACTICS_POSITIONS position_read;
    ASSERT_TRUE(change_read.unpack(pairs) && position_read.unpack(pairs));
    EXPECT_EQ(change_read, change);
    EXPECT_EQ(position_read, position);
    // Both reads have used up the four bytes, so a third finds nothing.
    EXPECT_FALSE(change_read.unpack(pairs));
}
