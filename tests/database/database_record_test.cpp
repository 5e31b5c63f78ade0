/*
 * Checks the part common to all records: index, unique id, their bytes in a stream, the ordering
 * by unique id, and the count of removed records that a link may still name. Loading goes through
 * two helpers, one that builds the eight bytes and one that feeds them to a record. A load also
 * touches the database, whose next unique id must stay above the ids read. The count of removed
 * records is shared by all records, so its test must begin and end with none counted.
 */
#include "database/database_record.h"

#include "../foundation/byte_stream.h"
#include "database/database.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

// Passes index 0 as an argument, yet the tests expect the index held in the bytes: the base
// class's load takes its index from the stream.
bool load_common(DATABASE_RECORD &record, DATABASE &database, std::vector<uint8_t> bytes)
{
    BYTE_STREAM stream(1, std::move(bytes));
    return record.load(stream, true, database, 0, 0, true);
}

std::vector<uint8_t> common_part(int32_t index, int32_t unique_id)
{
    BYTE_STREAM stream;
    stream.write_long(index);
    stream.write_long(unique_id);
    return stream.bytes;
}

} // namespace

TEST(DatabaseRecord, CountsARemovedRecordThatMayBeNamedUntilItIsFiledOrGoes)
{
    // The state is static. A record left counted by earlier code would spoil each check below, so
    // the test stops at once.
    ASSERT_FALSE(DATABASE_RECORD::may_name_removed_records());
    {
        // Named while it holds no index, then filed.
        DATABASE_RECORD made;
        made.note_named();
        EXPECT_TRUE(DATABASE_RECORD::may_name_removed_records());
        made.set_index(0);
        EXPECT_FALSE(DATABASE_RECORD::may_name_removed_records());
        // Named while filed: only losing the index counts it, named or not, and a
        // second loss or a second naming counts it once.
        made.note_named();
        EXPECT_FALSE(DATABASE_RECORD::may_name_removed_records());
        DATABASE_RECORD other;
        other.set_index(3);
        // Losing an index counts this record although it was never named.
        other.set_index(-1);
        made.set_index(-2);
        made.set_index(-5);
        made.note_named();
        // Two records were counted, and filing this one again leaves one, so the answer stays
        // true.
        other.set_index(1);
        EXPECT_TRUE(DATABASE_RECORD::may_name_removed_records());
        // A record never filed nor named is nothing a link holds.
        DATABASE_RECORD unnamed;
        unnamed.set_index(-1);
        // Filing the last counted record must bring the count to zero. It would not if the second
        // loss, the second naming or the unnamed record had added to it.
        made.set_index(7);
        EXPECT_FALSE(DATABASE_RECORD::may_name_removed_records());
        // Leaves the record counted when the scope ends, so that its destructor has something to
        // take off.
        made.set_index(-1);
        EXPECT_TRUE(DATABASE_RECORD::may_name_removed_records());
    }
    // Gone with its scope.
    EXPECT_FALSE(DATABASE_RECORD::may_name_removed_records());
}

TEST(DatabaseRecord, WritesItsIndexThenItsUniqueId)
{
    DATABASE_RECORD record;
    record.set_index(3);
    record.set_unique_id(1000);
    BYTE_STREAM stream;
    ASSERT_TRUE(record.save(stream, true, true));
    // Both numbers are four bytes, lowest byte first: 1000 is 0x3E8 and so begins with E8 03.
    EXPECT_EQ(stream.bytes, (std::vector<uint8_t>{0x03, 0x00, 0x00, 0x00, 0xE8, 0x03, 0x00, 0x00}));
}

TEST(DatabaseRecord, LoadingRaisesTheNextUniqueIdAboveTheLoadedOne)
{
    DATABASE database;
    database.set_next_unique_id(10);
    DATABASE_RECORD record;
    ASSERT_TRUE(load_common(record, database, common_part(7, 41)));
    EXPECT_EQ(record.get_index(), 7);
    EXPECT_EQ(record.get_unique_id(), 41);
    EXPECT_EQ(database.get_next_unique_id(), 42);
    // An id of 5 lies below the next id, 42, and must not pull it down.
    ASSERT_TRUE(load_common(record, database, common_part(8, 5)));
    EXPECT_EQ(database.get_next_unique_id(), 42);
    // No id lies above the highest one: the next id stays where it is rather than wrap.
    ASSERT_TRUE(load_common(record, database, common_part(9, INT32_MAX)));
    EXPECT_EQ(database.get_next_unique_id(), 42);
}

TEST(DatabaseRecord, ACommonPartCutShortAnswersFalseAndRaisesNothing)
{
    DATABASE database;
    database.set_next_unique_id(10);
    const std::vector<uint8_t> whole = common_part(2, 500);
    // Lengths 0 to 7. From 4 on the index is complete and just the id is cut, and even then the
    // next id must not move.
    for (size_t length = 0; length < whole.size(); ++length) {
        DATABASE_RECORD record;
        EXPECT_FALSE(
            load_common(record, database, std::vector<uint8_t>(whole.begin(), whole.begin() + length)))
            << length << " bytes";
        EXPECT_EQ(database.get_next_unique_id(), 10) << length << " bytes";
    }
}

TEST(DatabaseRecord, ComparesUniqueIdsWithoutTurningTheOrderRound)
{
    const struct
    {
        int32_t key;
        int32_t element;
        int sign;
        // The difference of key and element, held to the range of an int. INT32_MIN minus 1 would
        // wrap to a positive number, so INT_MIN is expected; -1 minus INT32_MAX is exactly INT_MIN
        // and needs no limiting.
        int exact;
    } cases[] = {
        {7, 9, -1, -2},
        {9, 7, 1, 2},
        {5, 5, 0, 0},
        {INT32_MIN, 1, -1, INT_MIN},
        {INT32_MAX, -1, 1, INT_MAX},
        {-1, INT32_MAX, -1, INT_MIN},
    };
    for (const auto &c : cases) {
        DATABASE_RECORD key;
        DATABASE_RECORD element;
        key.set_unique_id(c.key);
        element.set_unique_id(c.element);
        // The comparisons get the addresses of slots that hold record pointers, as a sort over an
        // array of pointers passes them, hence the extra level.
        const DATABASE_RECORD *key_slot = &key;
        const DATABASE_RECORD *element_slot = &element;
        for (auto compare :
             {DATABASE_RECORD::compare_unique_ids, DATABASE_RECORD::compare_person_unique_ids}) {
            const int result = compare(&key_slot, &element_slot);
            EXPECT_EQ(result, c.exact) << c.key << " against " << c.element;
            EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.key << " against " << c.element;
        }
    }
}
