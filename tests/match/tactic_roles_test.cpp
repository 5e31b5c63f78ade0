/*
 * Drives TACTIC_ROLES through its ordered lists of takers, one for each set piece kind, and
 * through its captain and role bytes. The tests fill the lists at chosen positions, read them
 * back, compare and copy whole objects, and pass them through a byte stream. An invalid kind, or a
 * negative position in a lookup or removal, must leave a captured report, while a position past
 * the end must leave none.
 */
#include "match/tactic_roles.h"

#include "../foundation/byte_stream.h"
#include "report_capture.h"

#include <gtest/gtest.h>

namespace {

using BYTES = std::vector<uint8_t>;

// This text is the beginning of the next one, so it is counted before the removals add reports
// with the longer text.
const char invalid_kind[] = "TACTIC_ROLES::get_set_piece_taker_index - Invalid set piece type";
const char invalid_kind_or_index[] =
    "TACTIC_ROLES::get_set_piece_taker_index - Invalid set piece type or index";

} // namespace

TEST(TacticRoles, InsertFindAndRemoveKeepTheOrder)
{
    TACTIC_ROLES roles;
    EXPECT_EQ(roles.captain, -1);
    EXPECT_EQ(roles.get_set_piece_taker_count(set_piece_kinds::penalty), 0);
    // Past the end and negative positions append.
    EXPECT_TRUE(roles.insert_set_piece_taker(set_piece_kinds::corner_left, -1, 10));
    // The list grows as 10, then 10 30, then 10 20 30, then 5 10 20 30, and position 99 puts 40
    // last. Position 1 is the end for 30 but the middle for 20, which pushes 30 up.
    EXPECT_TRUE(roles.insert_set_piece_taker(set_piece_kinds::corner_left, 1, 30));
    EXPECT_TRUE(roles.insert_set_piece_taker(set_piece_kinds::corner_left, 1, 20));
    EXPECT_TRUE(roles.insert_set_piece_taker(set_piece_kinds::corner_left, 0, 5));
    EXPECT_TRUE(roles.insert_set_piece_taker(set_piece_kinds::corner_left, 99, 40));
    const int32_t expected[] = {5, 10, 20, 30, 40};
    ASSERT_EQ(roles.get_set_piece_taker_count(set_piece_kinds::corner_left), 5);
    for (int16_t n = 0; n < 5; ++n)
        EXPECT_EQ(roles.get_set_piece_taker_index(set_piece_kinds::corner_left, n), expected[n]);
    EXPECT_EQ(roles.get_set_piece_taker_index(set_piece_kinds::corner_left, 5), -1);
    EXPECT_EQ(roles.find_set_piece_taker(set_piece_kinds::corner_left, 20), 2);
    EXPECT_EQ(roles.find_set_piece_taker(set_piece_kinds::corner_left, 21), -1);
    // The same player index under another kind is not found, since the lists do not share entries.
    EXPECT_EQ(roles.find_set_piece_taker(set_piece_kinds::corner_right, 20), -1);

    EXPECT_TRUE(roles.remove_set_piece_taker(set_piece_kinds::corner_left, 1));
    // Four takers are left after the removal, so position 4 is now just past the end: the answer
    // is false, without a report.
    EXPECT_FALSE(roles.remove_set_piece_taker(set_piece_kinds::corner_left, 4));
    // The takers behind the gap move down by one: 20 goes from position 2 to 1 and 40 from 4 to 3.
    EXPECT_EQ(roles.get_set_piece_taker_index(set_piece_kinds::corner_left, 1), 20);
    EXPECT_EQ(roles.get_set_piece_taker_index(set_piece_kinds::corner_left, 3), 40);
    // Looking past the end is no fault.
    EXPECT_TRUE(get_captured_reports().empty());

    roles.captain = 7;
    roles.roles[4] = 2;
    roles.clear();
    EXPECT_EQ(roles, TACTIC_ROLES());
}

TEST(TacticRoles, BadKindsAndIndexesWarn)
{
    TACTIC_ROLES roles;
    EXPECT_EQ(roles.get_set_piece_taker_index(7, 0), -1);
    EXPECT_EQ(roles.get_set_piece_taker_index(0, -1), -1);
    // A bad kind gives a count of -1, not 0, so a caller can tell it from an empty list.
    EXPECT_EQ(roles.get_set_piece_taker_count(-1), -1);
    EXPECT_EQ(roles.find_set_piece_taker(7, 3), -1);
    EXPECT_FALSE(roles.insert_set_piece_taker(7, 0, 3));
    EXPECT_EQ(count_captured_reports(invalid_kind), 5);
    EXPECT_FALSE(roles.remove_set_piece_taker(7, 0));
    EXPECT_FALSE(roles.remove_set_piece_taker(0, -1));
    EXPECT_EQ(count_captured_reports(invalid_kind_or_index), 2);
    for (const CAPTURED_REPORT &report : get_captured_reports())
        EXPECT_EQ(report.caption, "Warning");
}

TEST(TacticRoles, ComparisonCopyAndTakerDifferences)
{
    TACTIC_ROLES one;
    TACTIC_ROLES two;
    one.insert_set_piece_taker(set_piece_kinds::throw_in_right, -1, 5);
    two.insert_set_piece_taker(set_piece_kinds::throw_in_right, -1, 5);
    two.insert_set_piece_taker(set_piece_kinds::throw_in_right, -1, 7);
    EXPECT_NE(one, two);
    EXPECT_TRUE(one.takers_differ(two));

    TACTIC_ROLES copy;
    // This taker must vanish with the assignment, which replaces the lists and does not merge
    // them.
    copy.insert_set_piece_taker(set_piece_kinds::penalty, -1, 99);
    copy = two;
    EXPECT_EQ(copy, two);
    EXPECT_EQ(copy.get_set_piece_taker_count(set_piece_kinds::penalty), 0);

    // The captain and the role bytes count for equality, not for the takers.
    copy.captain = 12;
    EXPECT_NE(copy, two);
    EXPECT_FALSE(copy.takers_differ(two));
    // The captain is put back first, so that the role byte is the only difference left.
    copy.captain = two.captain;
    copy.roles[10] = 3;
    EXPECT_NE(copy, two);
    EXPECT_FALSE(copy.takers_differ(two));
}

TEST(TacticRoles, StreamFormAndDamagedCounts)
{
    TACTIC_ROLES roles;
    roles.insert_set_piece_taker(set_piece_kinds::free_kick_left, -1, 0x01020304);
    roles.insert_set_piece_taker(set_piece_kinds::penalty, -1, 9);
    // An index of -1 is stored as a taker like any other and raises the count to 2.
    roles.insert_set_piece_taker(set_piece_kinds::penalty, -1, -1);
    roles.captain = 0x11;
    roles.roles[0] = 1;
    roles.roles[10] = 2;
    BYTE_STREAM stream;
    ASSERT_TRUE(roles.pack(stream));
    // Each of the seven kinds writes a 16-bit count and then 32-bit indexes, low byte first. The
    // captain and eleven role bytes follow, with 255 for a role that was not set.
    const BYTES expected = {
        0x01, 0x00, 0x04, 0x03, 0x02, 0x01,                         // free kicks on the left
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, // kinds 1-5 empty
        0x02, 0x00, 0x09, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, // penalties
        0x11, 0x00, 0x00, 0x00,                                     // captain
        1,    255,  255,  255,  255,  255,  255,  255,  255,  255,  2,
    };
    EXPECT_EQ(stream.bytes, expected);
    TACTIC_ROLES read;
    // The stream holds no corner takers, so reading must empty this list for the two objects to be
    // equal.
    read.insert_set_piece_taker(set_piece_kinds::corner_left, -1, 4);
    ASSERT_TRUE(read.unpack(stream));
    EXPECT_EQ(read, roles);

    // A count that the bytes cannot hold, a negative count and a cut stream all fail.
    const BYTES damaged[] = {
        {0xFF, 0x7F, 0x01, 0x02, 0x03, 0x04},
        {0xFF, 0xFF},
        {0x02, 0x00, 0x04, 0x03, 0x02, 0x01, 0x00},
        BYTES(expected.begin(), expected.end() - 1),
    };
    for (const BYTES &bytes : damaged) {
        BYTE_STREAM input(1, bytes);
        TACTIC_ROLES target;
        EXPECT_FALSE(target.unpack(input)) << bytes.size();
        // The third input claims two takers but holds one whole index and a single byte more. At
        // most that one whole taker may remain, never entries made up to fill the claimed count.
        EXPECT_LE(target.get_set_piece_taker_count(set_piece_kinds::free_kick_left), 1);
    }
}
