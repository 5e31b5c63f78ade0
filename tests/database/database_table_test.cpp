/*
 * Exercises a table of records: loading and saving its block, replacing, compacting, sorting,
 * searching and collecting. Most tests use the weather table with its creator swapped for a small
 * test record, so a block can be written by hand and the fate of each record followed. A block is
 * a four-byte count followed by the records, each led by a type code that decides which class is
 * built. The static counters of the test record show when records are deleted and how far the
 * table had grown when loading began. The persons, clubs and teams tables keep their own creators,
 * for the cases where the type code matters.
 */
#include "database/database_table.h"

#include "../foundation/byte_stream.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/actual_persons.h"
#include "database/persons/generated_persons.h"
#include "database/persons/person.h"
#include "report_capture.h"

#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>
#include <vector>

namespace {

// A record of the table under test: one value byte, then the common part.
class TEST_RECORD : public DATABASE_RECORD
{
public:
    TEST_RECORD() = default;
    explicit TEST_RECORD(uint8_t value) : value(value) {}
    // Lets the tests see which records the table destroyed, whether replaced, unwanted or only
    // partly read.
    ~TEST_RECORD() override { ++deleted; }

    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override
    {
        // Taken before anything is read or filed, so it shows growth that was done ahead of this
        // record.
        slots_seen = database.get_table(table_id)->get_count();
        // The value must be read first, since it precedes the common part in the stream. A failed
        // read ends the load before the record is filed.
        return stream.read_char(value) && load_and_file(stream, database, table_id, index, host);
    }

    bool save(DATA_STREAM &stream, bool whole, bool host) const override
    {
        // The order of type code, value and common part mirrors block() below: 1 + 1 + 8 = 10
        // bytes for a record.
        return write_type_code(stream, whole, 0) && stream.write_char(value) &&
               DATABASE_RECORD::save(stream, false, host);
    }

    uint8_t value = 0;
    // Static, so it outlives each test's fixture and has to be reset in the fixture's constructor.
    static int deleted;
    // The slots the table had when the last record began to load.
    static int32_t slots_seen;
};

int TEST_RECORD::deleted = 0;
int32_t TEST_RECORD::slots_seen = 0;

// Replaces the creator but not the check of type codes: a code the weather table does not know is
// refused before this is called.
DATABASE_RECORD *make_test_record()
{
    return new TEST_RECORD;
}

struct BLOCK_RECORD
{
    int8_t code;
    uint8_t value;
    // Written to the stream as given, so a test can store an index that disagrees with the
    // record's position.
    int32_t stored_index;
};

// The count is independent of the number of records given, which lets a test announce more or
// fewer records than follow.
std::vector<uint8_t> block(int32_t count, const std::vector<BLOCK_RECORD> &records)
{
    BYTE_STREAM stream;
    stream.write_long(count);
    for (const BLOCK_RECORD &r : records) {
        // A negative code goes out as its two's complement byte, -1 as 0xFF.
        stream.write_char(static_cast<uint8_t>(r.code));
        stream.write_char(r.value);
        stream.write_long(r.stored_index);
        // Gives each record a unique id from its value, for example 1002 for value 2.
        stream.write_long(1000 + r.value);
    }
    return stream.bytes;
}

// Works on its own copy and needs at least one byte, since pop_back on an empty vector is
// undefined.
std::vector<uint8_t> without_last_byte(std::vector<uint8_t> bytes)
{
    bytes.pop_back();
    return bytes;
}

// The weather table, its own class replaced by the test record.
class Tables : public testing::Test
{
protected:
    // Runs after the members below are built, so the table is already there. Each test gets a new
    // fixture and database, while the static counters carry over and are set back here.
    Tables()
    {
        table->set_creator(make_test_record);
        TEST_RECORD::deleted = 0;
        TEST_RECORD::slots_seen = 0;
    }

    // The values start at 200 to stand apart from the small values used in blocks. They fit a byte
    // up to slot 55.
    void fill(int32_t slots)
    {
        for (int32_t i = 0; i < slots; ++i)
            table->set_record(new TEST_RECORD(static_cast<uint8_t>(200 + i)), i, true);
    }

    // Gives 0 for an empty slot, so the records in these tests carry values other than 0.
    uint8_t value_at(int32_t index) const
    {
        const TEST_RECORD *record = dynamic_cast<const TEST_RECORD *>(table->get_record(index));
        return record ? record->value : 0;
    }

    bool load(const std::vector<uint8_t> &bytes, bool selective = false)
    {
        BYTE_STREAM stream(1, bytes);
        const bool loaded = table->load(stream, database, true, selective);
        // Kept so that a test can tell how many bytes the load consumed, even when it failed.
        read = stream.position;
        return loaded;
    }

    // Must be declared before the table pointer, whose initializer asks this database for it.
    DATABASE database;
    DATABASE_TABLE *table = database.get_table(table_ids::weather);
    int32_t read = 0;
};

} // namespace

TEST_F(Tables, ABlockPlacesEachRecordAtItsPositionWhateverIndexWasStored)
{
    // The values are those expected in the slots afterwards, 0 for an empty one, and deleted is
    // the number of records destroyed by the load. Three records into one slot destroy the one
    // replaced; five into eight slots destroy five and keep 205 to 207. With an unknown code as
    // the second record, the first stays and the slot already made for the second remains empty. A
    // record cut short is itself destroyed.
    const struct
    {
        const char *what;
        int32_t slots_before;
        std::vector<uint8_t> bytes;
        bool loads;
        std::vector<uint8_t> values;
        int deleted;
    } cases[] = {
        {"count 0", 2, block(0, {{0, 1, 0}}), true, {200, 201}, 0},
        {"a negative count", 2, block(-3, {{0, 1, 0}}), true, {200, 201}, 0},
        {"three into an empty table", 0, block(3, {{0, 1, 7}, {0, 2, 7}, {0, 3, -5}}), true, {1, 2, 3}, 0},
        {"three into one slot", 1, block(3, {{0, 1, 0}, {0, 2, 1}, {0, 3, 2}}), true, {1, 2, 3}, 1},
        {"five into eight slots",
         8,
         block(5, {{0, 1, 0}, {0, 2, 1}, {0, 3, 2}, {0, 4, 3}, {0, 5, 4}}),
         true,
         {1, 2, 3, 4, 5, 205, 206, 207},
         5},
        {"code 13", 0, block(2, {{0, 1, 0}, {13, 2, 1}}), false, {1, 0}, 0},
        {"code -1", 0, block(2, {{0, 1, 0}, {-1, 2, 1}}), false, {1, 0}, 0},
        {"a person's code", 0, block(1, {{2, 1, 0}}), false, {0}, 0},
        {"a record cut short", 0, without_last_byte(block(1, {{0, 1, 0}})), false, {0}, 1},
        {"no count", 1, {1, 0}, false, {200}, 0},
    };
    for (const auto &c : cases) {
        table->clear();
        fill(c.slots_before);
        // Clearing and filling may destroy records of the case before, so the counter starts again
        // just ahead of the load.
        TEST_RECORD::deleted = 0;
        EXPECT_EQ(load(c.bytes), c.loads) << c.what;
        // Stops the test on a wrong count, because the loop below uses the same index for the
        // expected values.
        ASSERT_EQ(table->get_count(), static_cast<int32_t>(c.values.size())) << c.what;
        for (int32_t i = 0; i < table->get_count(); ++i) {
            EXPECT_EQ(value_at(i), c.values[i]) << c.what << " slot " << i;
            if (table->get_record(i)) {
                // The stored indices 7, 7 and -5 of one case must have given way to 0, 1 and 2.
                EXPECT_EQ(table->get_record(i)->get_index(), i) << c.what << " slot " << i;
            }
        }
        EXPECT_EQ(TEST_RECORD::deleted, c.deleted) << c.what;
        // Holds for the zero and the negative count, where the record that follows must be left
        // unread after the four bytes of the count.
        if (c.values.size() == static_cast<size_t>(c.slots_before) && c.deleted == 0 && c.loads) {
            EXPECT_EQ(read, 4) << c.what << ": nothing read after the count";
        }
    }
}

TEST_F(Tables, ABlockGrowsTheTableToItsCountBeforeTheFirstRecord)
{
    fill(1);
    ASSERT_TRUE(load(block(3, {{0, 1, 0}, {0, 2, 1}, {0, 3, 2}})));
    // The last record already sees all three slots. If the table grew only as records were filed,
    // it would see two.
    EXPECT_EQ(TEST_RECORD::slots_seen, 3);
}

TEST_F(Tables, ACountTheRestOfTheFileCannotHoldIsRefusedBeforeAnythingGrows)
{
    fill(1);
    // 2,000,000,000 records announced, one there.
    std::vector<uint8_t> bytes = block(1, {{0, 1, 0}});
    // The count is stored lowest byte first: 0x77359400 is 2,000,000,000.
    bytes[0] = 0x00, bytes[1] = 0x94, bytes[2] = 0x35, bytes[3] = 0x77;
    EXPECT_FALSE(load(bytes));
    EXPECT_EQ(table->get_count(), 1);
    // The capacity is still what filling one slot left, so no memory was taken for the announced
    // count.
    EXPECT_EQ(table->get_capacity(), 50);
    EXPECT_EQ(value_at(0), 200);
    EXPECT_EQ(count_captured_reports("The weather table's record count is more than the file holds."), 1);
}

TEST_F(Tables, APersonBlockBuildsEachKindByItsCode)
{
    DATABASE_TABLE *persons = database.get_table(table_ids::persons);
    BYTE_STREAM stream;
    stream.write_long(3);
    // The persons are saved one by one behind a count written by hand. Each writes its type code
    // first, and that code alone tells the load which class to build.
    for (const int8_t code : {2, 8, 6}) {
        std::unique_ptr<PERSON> person(create_person(code));
        ASSERT_TRUE(person->save(stream, true, true));
    }
    // Writing and reading share one position, so the stream must go back to the start before the
    // load.
    stream.seek(0);
    ASSERT_TRUE(persons->load(stream, database, true, false));
    EXPECT_TRUE(dynamic_cast<ACTUAL_PLAYER *>(persons->get_record(0)));
    EXPECT_TRUE(dynamic_cast<YOUTH_PLAYER *>(persons->get_record(1)));
    EXPECT_TRUE(dynamic_cast<VIRTUAL_NON_PLAYER *>(persons->get_record(2)));
}

TEST_F(Tables, ACodeOfAnotherTableEndsTheBlockAndLeavesTheOtherTableAlone)
{
    DATABASE_TABLE *persons = database.get_table(table_ids::persons);
    DATABASE_TABLE *clubs = database.get_table(table_ids::clubs);
    // Becomes the property of the persons table once it is set. The player saved below stays with
    // its own pointer and lends only its bytes.
    PERSON *kept = create_person(1);
    persons->set_record(kept, 0, true);
    BYTE_STREAM stream;
    stream.write_long(1);
    std::unique_ptr<PERSON> player(create_person(2));
    player->save(stream, true, true);
    stream.seek(0);
    EXPECT_FALSE(clubs->load(stream, database, true, false));
    // The block held a person for slot 0, so filing it by its kind would have replaced this very
    // record.
    EXPECT_EQ(persons->get_record(0), kept);
    EXPECT_EQ(persons->get_count(), 1);
    EXPECT_EQ(clubs->get_record(0), nullptr);
}

TEST_F(Tables, ASelectiveLoadKeepsOnlyTheWantedRecords)
{
    table->mark_wanted(1);
    table->mark_wanted(3);
    ASSERT_TRUE(load(block(4, {{0, 1, 0}, {0, 2, 1}, {0, 3, 2}, {0, 4, 3}}), true));
    // Slots 0 and 2 stay empty instead of closing up, so the wanted records keep the indices by
    // which others refer to them.
    ASSERT_EQ(table->get_count(), 4);
    EXPECT_EQ(table->get_record(0), nullptr);
    EXPECT_EQ(value_at(1), 2);
    EXPECT_EQ(table->get_record(2), nullptr);
    EXPECT_EQ(value_at(3), 4);
    // The two unwanted records are still built and read, which moves the stream on to the next
    // record, and are then destroyed.
    EXPECT_EQ(TEST_RECORD::deleted, 2);
    // The marks are used up by one load, so a later selective load has to mark its records anew.
    EXPECT_FALSE(table->is_wanted(1));
    EXPECT_FALSE(table->is_wanted(3));

    // A block that ends before its count leaves no mark for the next load to honour.
    table->mark_wanted(1);
    // Two bytes cannot make a four-byte count. The load fails before any record, and the mark must
    // still go.
    EXPECT_FALSE(load({4, 0}, true));
    EXPECT_FALSE(table->is_wanted(1));
}

TEST_F(Tables, SavingStopsAtAnEmptySlot)
{
    fill(5);
    table->set_record(nullptr, 2, true);
    BYTE_STREAM stream;
    EXPECT_FALSE(table->save(stream, true));
    // The count is the full 5, followed by the two records ahead of the gap. Each is code 0, its
    // value, its index, and four bytes of 0xFF for a unique id of -1, which was never set.
    EXPECT_EQ(stream.bytes, (std::vector<uint8_t>{5,    0,    0, 0,   0, 200, 0, 0, 0,    0,    0xFF, 0xFF,
                                                  0xFF, 0xFF, 0, 201, 1, 0,   0, 0, 0xFF, 0xFF, 0xFF, 0xFF}));
    // Closes the gap in slot 2, so that from here on the write limit is the sole cause of failure.
    fill(5);
    // A full save takes 4 bytes for the count and 10 for each of five records, 54 in all. Each
    // limit from 0 to 53 cuts it at a different byte.
    for (int32_t limit = 0; limit < 4 + 5 * 10; ++limit) {
        BYTE_STREAM short_stream;
        short_stream.write_limit = limit;
        EXPECT_FALSE(table->save(short_stream, true)) << limit;
    }
}

TEST_F(Tables, ASavedTableReadsBackTheSameRecordsAtTheSameIndices)
{
    DATABASE_TABLE *teams = database.get_table(table_ids::teams);
    teams->set_record(new TEAM_BASE, 0, true);
    teams->set_record(new NATIONAL_TEAM, 1, true);
    teams->set_record(new TEAM, 2, true);
    BYTE_STREAM stream;
    ASSERT_TRUE(teams->save(stream, true));

    // A second database, so the records compared below must have come out of the stream.
    DATABASE other;
    stream.seek(0);
    DATABASE_TABLE *loaded = other.get_table(table_ids::teams);
    ASSERT_TRUE(loaded->load(stream, other, true, false));
    ASSERT_EQ(loaded->get_count(), 3);
    for (int32_t i = 0; i < 3; ++i) {
        // Applied to the object behind the pointer, typeid gives its actual class, which tells a
        // team from its base where a cast would accept both.
        EXPECT_EQ(typeid(*loaded->get_record(i)), typeid(*teams->get_record(i))) << i;
        EXPECT_EQ(loaded->get_record(i)->get_index(), i);
    }
    // The first byte after the count is the type code of the first record, a plain TEAM_BASE.
    EXPECT_EQ(stream.bytes[4], 0);
}

TEST_F(Tables, CompactClosesTheGapsInOrder)
{
    const struct
    {
        // A 0 stands for an empty slot. {1, 0, 3, 4} becomes {1, 3, 4}, where value 3 moves from
        // index 2 to index 1.
        std::vector<uint8_t> slots;
        std::vector<uint8_t> values;
    } cases[] = {
        {{1, 2}, {1, 2}},
        {{1, 0, 3, 4}, {1, 3, 4}},
        {{0, 0, 0}, {}},
    };
    for (const auto &c : cases) {
        // The cases share one table, and slots left by a longer case would otherwise count as part
        // of the next.
        table->clear();
        for (size_t i = 0; i < c.slots.size(); ++i)
            table->set_record(c.slots[i] ? new TEST_RECORD(c.slots[i]) : nullptr, static_cast<int32_t>(i),
                              true);
        table->compact();
        ASSERT_EQ(table->get_count(), static_cast<int32_t>(c.values.size()));
        // Compacting also gives up the spare capacity, down to none when all slots were empty.
        EXPECT_EQ(table->get_capacity(), static_cast<int32_t>(c.values.size()));
        for (int32_t i = 0; i < table->get_count(); ++i) {
            EXPECT_EQ(value_at(i), c.values[i]) << i;
            // A record that moved must be told its new index, or it would go on naming its old
            // slot.
            EXPECT_EQ(table->get_record(i)->get_index(), i) << i;
        }
    }
}

TEST_F(Tables, SortRenumbersAndFindByIdSearchesTheSortedTable)
{
    EXPECT_EQ(table->find_by_id(20), nullptr);
    // Out of order on purpose: after the sort the ids are 10, 20 and 30 at indices 0, 1 and 2.
    const int32_t ids[] = {30, 10, 20};
    for (int32_t i = 0; i < 3; ++i) {
        TEST_RECORD *record = new TEST_RECORD(static_cast<uint8_t>(ids[i]));
        record->set_unique_id(ids[i]);
        table->set_record(record, i, true);
    }
    // The search depends on this order, so the table is sorted by unique id before it is asked for
    // an id.
    table->sort(DATABASE_RECORD::compare_unique_ids, true);
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(table->get_record(i)->get_unique_id(), 10 * (i + 1));
        EXPECT_EQ(table->get_record(i)->get_index(), i);
    }
    EXPECT_EQ(table->find_by_id(20), table->get_record(1));
    // An id that falls between two held ids gives null, not its neighbour.
    EXPECT_EQ(table->find_by_id(15), nullptr);

    DATABASE_TABLE *persons = database.get_table(table_ids::persons);
    EXPECT_EQ(persons->find_by_id(5), nullptr);
    for (int32_t i = 0; i < 3; ++i) {
        PERSON *person = create_person(1);
        person->set_unique_id(5 + i);
        persons->set_record(person, i, true);
    }
    // These ids, 5 to 7, were added in rising order, so the search works without a sort.
    EXPECT_EQ(persons->find_by_id(6), persons->get_record(1));
}

TEST_F(Tables, GetRecordWarnsOnlyForANegativeIndex)
{
    fill(2);
    // Index 2 is one past the last slot. It gives null like an empty slot and makes no report; a
    // negative index gives null and one report.
    EXPECT_EQ(table->get_record(2), nullptr);
    EXPECT_EQ(count_captured_reports("array access out of bounds"), 0);
    EXPECT_EQ(table->get_record(-1), nullptr);
    EXPECT_EQ(count_captured_reports("array access out of bounds"), 1);
}

TEST_F(Tables, AskingMemoryAheadForARecordReadsAndWarnsOfNothingAnywhere)
{
    fill(3);
    table->set_record(nullptr, 1, true);
    // Covers filled slots, the empty slot 1, indices past the end and negative ones, with offsets
    // up to the largest int. The call returns nothing, so the test can only check that no report
    // was made and the table is as before.
    for (const int32_t index : {0, 1, 2, 3, 100, -1, INT32_MIN})
        for (const int32_t bytes : {0, 1, 64, 608})
            for (const int32_t before : {0, 248, INT32_MAX})
                table->ask_for_record(index, bytes, before);
    EXPECT_EQ(count_captured_reports("array access out of bounds"), 0);
    EXPECT_EQ(value_at(0), 200);
    EXPECT_EQ(table->get_record(1), nullptr);
    EXPECT_EQ(value_at(2), 202);
    EXPECT_EQ(table->get_count(), 3);
}

TEST_F(Tables, CollectGathersThePassingRecords)
{
    fill(3);
    table->set_record(nullptr, 1, true);
    // The caller owns the returned list. Without a filter all records pass, without a comparison
    // they keep the table's order, and the empty slot is skipped.
    std::unique_ptr<DATABASE_TABLE::RECORD_LIST> all(table->collect(nullptr, nullptr));
    ASSERT_EQ(all->get_count(), 2);
    EXPECT_EQ(all->get(0), table->get_record(0));
    EXPECT_EQ(all->get(1), table->get_record(2));
    std::unique_ptr<DATABASE_TABLE::RECORD_LIST> none(
        table->collect([](const DATABASE_RECORD *) { return false; }, nullptr));
    EXPECT_EQ(none->get_count(), 0);
    // The ids run against the slot order, so the record in slot 2 must come first once the list is
    // sorted.
    table->get_record(0)->set_unique_id(9);
    table->get_record(2)->set_unique_id(4);
    std::unique_ptr<DATABASE_TABLE::RECORD_LIST> sorted(
        table->collect(nullptr, DATABASE_RECORD::compare_unique_ids));
    EXPECT_EQ(sorted->get(0), table->get_record(2));
}

TEST_F(Tables, ADamagedBlockIsRefusedWithoutHarm)
{
    DATABASE_TABLE *persons = database.get_table(table_ids::persons);
    // Codes 1 to 9 fill slots 0 to 8, so the saved block holds a record for each of these person
    // codes.
    for (int8_t code = 1; code <= 9; ++code)
        persons->set_record(create_person(code), code - 1, true);
    BYTE_STREAM saved;
    ASSERT_TRUE(persons->save(saved, true));
    const std::vector<uint8_t> &bytes = saved.bytes;
    // Cut anywhere, the block answers false; every byte spoilt in turn, it answers
    // without a crash or a leak.
    for (size_t length = 0; length < bytes.size(); ++length) {
        DATABASE other;
        BYTE_STREAM stream(1, std::vector<uint8_t>(bytes.begin(), bytes.begin() + length));
        EXPECT_FALSE(other.get_table(table_ids::persons)->load(stream, other, true, false)) << length;
    }
    for (size_t at = 0; at < bytes.size(); ++at) {
        for (const uint8_t spoilt : {uint8_t(0x00), uint8_t(0x7F), uint8_t(0xFF)}) {
            DATABASE other;
            // Starts from the whole block each time, so just one byte is wrong. In the highest
            // byte of the count, 0x7F announces far more records than the stream holds, and 0xFF
            // makes the count negative.
            std::vector<uint8_t> damaged = bytes;
            damaged[at] = spoilt;
            BYTE_STREAM stream(1, damaged);
            // The result is not checked, since a changed byte may be a valid value and the block
            // may still load.
            other.get_table(table_ids::persons)->load(stream, other, true, false);
        }
    }
}
