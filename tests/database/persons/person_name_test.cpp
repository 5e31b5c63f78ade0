/*
 * Checks how a PERSON_NAME is written to bytes, read back into a name table and linked to its
 * nation. Most expected bytes are spelled out by hand, so the layout is pinned and not just the
 * round trip. Loading takes two steps: load_after_code reads the record and files it in a slot,
 * then resolve turns the nation index it read into a pointer from the nations table.
 */
#include "database/persons/person_name.h"

#include "../record_fixture.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"

#include <gtest/gtest.h>

#include <vector>

using record_fixture::load_after_code;
using record_fixture::saved_bytes;

TEST(PersonNameRecords, StreamTheTextWeightAndNationBeforeTheCommonPart)
{
    DATABASE database;
    NATION *nation = new NATION;
    database.get_table(table_ids::nations)->set_record(nation, 2, true);

    PERSON_NAME name;
    name.set_text(RAW_STRING("Ab"));
    // Two different bytes show the byte order: 0x0102 is written as 02 01.
    name.set_weight(0x0102);
    name.set_index(4);
    name.set_unique_id(77);
    const std::vector<uint8_t> without_nation = {
        0x00,                                                       // type code
        0x02, 0x00, 0x00, 0x00, 'A',  0x00, 'b',  0x00, 0x00, 0x00, // "Ab"
        0x02, 0x01,                                                 // weight
        0xFF, 0xFF, 0xFF, 0xFF,                                     // no nation
        0x04, 0x00, 0x00, 0x00, 0x4D, 0x00, 0x00, 0x00,             // index, unique id
    };
    EXPECT_EQ(saved_bytes(name), without_nation);

    name.set_nation(nation);
    std::vector<uint8_t> with_nation = without_nation;
    // The nation's slot, 2, replaces the four FF bytes at offsets 13 to 16, after 1 byte of type
    // code, 10 of text and 2 of weight.
    with_nation[13] = 0x02;
    with_nation[14] = with_nation[15] = with_nation[16] = 0x00;
    EXPECT_EQ(saved_bytes(name), with_nation);

    // A nation that has left its table is written as none.
    nation->set_index(-2);
    EXPECT_EQ(saved_bytes(name), without_nation);
    // Put back before the load, so the nation agrees with its table slot again.
    nation->set_index(2);

    // Read back into the second names at slot 9, then linked to the nation.
    BYTE_STREAM stream(1, with_nation);
    PERSON_NAME *loaded = new PERSON_NAME;
    ASSERT_TRUE(load_after_code(*loaded, stream, database, table_ids::second_names, 9));
    EXPECT_EQ(database.get_table(table_ids::second_names)->get_record(9), loaded);
    EXPECT_EQ(loaded->get_weight(), 0x0102);
    EXPECT_EQ(loaded->get_nation(), nullptr);
    ASSERT_TRUE(loaded->resolve(true, database, true));
    EXPECT_EQ(loaded->get_nation(), nation);

    // A cut anywhere fails the load and files nothing.
    for (size_t keep = 1; keep < with_nation.size(); ++keep) {
        BYTE_STREAM cut(1, std::vector<uint8_t>(with_nation.begin(), with_nation.begin() + keep));
        // A stack object will do because a failed load must not leave its address in the table.
        PERSON_NAME partial;
        EXPECT_FALSE(load_after_code(partial, cut, database, table_ids::first_names, 0)) << keep;
    }
    EXPECT_EQ(database.get_table(table_ids::first_names)->get_count(), 0);
}

TEST(PersonNameRecords, ANationIndexTheTableLacksResolvesToNone)
{
    DATABASE database;
    database.get_table(table_ids::nations)->set_record(new NATION, 0, true);
    int32_t slot = 0;
    // Only slot 0 is filled, so 1 is just past it and 500 far past it, while -1 means no nation.
    for (const int32_t index : {-1, 1, 500}) {
        // An empty text takes its four length bytes; the nation follows the weight.
        std::vector<uint8_t> bytes = saved_bytes(PERSON_NAME());
        // Lowest byte first from offset 1 + 4 + 2 = 7: 500 becomes F4 01 00 00, and -1 becomes
        // four FF bytes.
        for (int i = 0; i < 4; ++i)
            bytes[7 + i] = uint8_t(uint32_t(index) >> (8 * i));
        BYTE_STREAM stream(1, bytes);
        PERSON_NAME *name = new PERSON_NAME;
        ASSERT_TRUE(load_after_code(*name, stream, database, table_ids::common_names, slot++)) << index;
        EXPECT_TRUE(name->resolve(true, database, true));
        EXPECT_EQ(name->get_nation(), nullptr) << index;
        // The index is kept as it was read, so saving loses nothing.
        std::vector<uint8_t> again = saved_bytes(*name);
        EXPECT_TRUE(std::equal(bytes.begin() + 7, bytes.begin() + 11, again.begin() + 7)) << index;
    }
}

TEST(PersonNameRecords, TheInitialIsTheFirstCharacterInATextOfItsOwn)
{
    PERSON_NAME name;
    name.set_text(RAW_STRING("Orvel"));
    // Held across the next call, so a buffer shared between calls would show "Q" here.
    RAW_STRING first = name.get_initial();
    name.set_text(RAW_STRING("Quarrie"));
    const RAW_STRING second = name.get_initial();
    EXPECT_STREQ(first.get_text(), "O");
    EXPECT_STREQ(second.get_text(), "Q");
    name.set_text(RAW_STRING(""));
    EXPECT_TRUE(name.get_initial().is_empty());
}
