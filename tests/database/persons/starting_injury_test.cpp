/*
 * Feeds hand-built bytes of a starting injury through load, resolve and save, then compares the
 * fields and the rewritten bytes. After loading, the person and the kind of injury are known only
 * by their table slots; resolve turns these into pointers, and the database's load phase decides
 * which of them it looks up. Saving works before and after that step. Absent references and
 * streams that end too early are covered as well.
 */
#include "database/persons/starting_injury.h"

#include "../record_fixture.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/injury.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using record_fixture::load_after_code;
using record_fixture::saved_bytes;

namespace {

constexpr uint8_t world_phase = 1;
constexpr uint8_t people_phase = 2;

// Builds the 28 bytes of one record, low byte first. Going through uint32_t makes an index of -1
// come out as four 0xFF bytes. The closing numbers are the table index 4 and the unique id 77.
std::vector<uint8_t> record_bytes(int32_t person, int32_t injury)
{
    std::vector<uint8_t> bytes = {0};
    for (const int32_t index : {person, injury})
        for (int i = 0; i < 4; ++i)
            bytes.push_back(uint8_t(uint32_t(index) >> (8 * i)));
    bytes.insert(bytes.end(), {10, 0, 0xD3, 7,   // day 10 of 2003
                               0x2C, 1, 0xD3, 7, // day 300 of 2003
                               1, 0, 0xFE,       // recurring only, recurring, level -2
                               4, 0, 0, 0, 77, 0, 0, 0});
    return bytes;
}

} // namespace

TEST(StartingInjuries, TheKindResolvesWithTheWorldAndThePersonOnceThePeopleFileIsIn)
{
    DATABASE database;
    auto *injury = new INJURY;
    database.get_table(table_ids::injuries)->set_record(injury, 1, true);
    auto *person = new ACTUAL_PLAYER;
    database.get_table(table_ids::persons)->set_record(person, 2, true);

    const std::vector<uint8_t> bytes = record_bytes(2, 1);
    BYTE_STREAM stream(1, bytes);
    auto *record = new STARTING_INJURY;
    ASSERT_TRUE(load_after_code(*record, stream, database, table_ids::starting_injuries, 4, true));
    EXPECT_EQ(database.get_table(table_ids::starting_injuries)->get_record(4), record);
    EXPECT_EQ(record->get_unique_id(), 77);

    // The phase has to be set before resolve, which reads it from the database: in this one the
    // injury is found and the person stays open.
    database.set_load_phase(world_phase);
    ASSERT_TRUE(record->resolve(true, database, true));
    EXPECT_EQ(record->injury.get(), injury);
    EXPECT_EQ(record->person.get(), nullptr);
    // Until then the slot is written back as read.
    EXPECT_EQ(saved_bytes(*record), bytes);
    database.set_load_phase(people_phase);
    ASSERT_TRUE(record->resolve(true, database, true));
    // The second pass fills in the person and must leave the injury found earlier in place.
    EXPECT_EQ(record->person.get(), person);
    EXPECT_EQ(record->injury.get(), injury);

    EXPECT_EQ(record->start_date.get_year(), 2003);
    EXPECT_EQ(record->end_date.get_value(), QV_SHORT_DATE(300, 2003).get_value());
    EXPECT_EQ(record->recurring_only, 1);
    EXPECT_EQ(record->recurring, 0);
    EXPECT_EQ(record->recurring_level, -2);

    // Written again, the references are the records' current slots.
    person->set_index(5);
    const std::vector<uint8_t> moved = saved_bytes(*record);
    EXPECT_EQ(moved, record_bytes(5, 1));
}

TEST(StartingInjuries, MissingReferencesResolveToNoneAndACutRecordFails)
{
    DATABASE database;
    const std::vector<uint8_t> bytes = record_bytes(-1, -1);
    BYTE_STREAM stream(1, bytes);
    auto *record = new STARTING_INJURY;
    ASSERT_TRUE(load_after_code(*record, stream, database, table_ids::starting_injuries, 4, true));
    database.set_load_phase(0);
    // An index of -1 is a valid "none": resolve still succeeds, and saving writes -1 again.
    ASSERT_TRUE(record->resolve(true, database, true));
    EXPECT_EQ(record->person.get(), nullptr);
    EXPECT_EQ(record->injury.get(), nullptr);
    EXPECT_EQ(saved_bytes(*record), bytes);

    // Starts at 1, so the leading byte is there and the cut falls in the record proper. A failed
    // load must leave the table empty, because cut_record is a local that dies with each turn.
    for (size_t keep = 1; keep < bytes.size(); ++keep) {
        DATABASE cut_database;
        BYTE_STREAM cut(1, std::vector<uint8_t>(bytes.begin(), bytes.begin() + keep));
        STARTING_INJURY cut_record;
        EXPECT_FALSE(load_after_code(cut_record, cut, cut_database, table_ids::starting_injuries, 0, true))
            << keep;
        EXPECT_EQ(cut_database.get_table(table_ids::starting_injuries)->get_count(), 0) << keep;
    }
    // Each limit below the full length has to make save report failure, even when just the last
    // byte does not fit.
    for (int32_t limit = 0; limit < int32_t(bytes.size()); ++limit) {
        BYTE_STREAM out;
        out.write_limit = limit;
        EXPECT_FALSE(record->save(out, true, true)) << limit;
    }
}
