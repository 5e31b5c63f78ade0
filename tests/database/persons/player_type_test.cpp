/*
 * Checks the two stream forms of a PLAYER_TYPE. The saved record holds the value, index and unique
 * id; the text entry holds a unique id, value and names, and read_player_type_texts uses that id
 * to find the filed record it changes. The second test writes entries from throwaway records,
 * reads them into two records already in the table, then reads ever longer cuts of one entry.
 */
#include "database/persons/person_records.h"

#include "../record_fixture.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/raw_string.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> names_of(const PLAYER_TYPE &type)
{
    std::vector<std::string> names;
    for (int32_t i = 0; i < type.names.get_count(); ++i)
        names.push_back(type.names.get(i)->get_text());
    return names;
}

void write_entry(BYTE_STREAM &stream, int32_t unique_id, uint8_t value, std::vector<const char *> names)
{
    PLAYER_TYPE entry;
    entry.set_unique_id(unique_id);
    entry.type_value = value;
    for (const char *name : names)
        entry.names.add(new RAW_STRING(name));
    // A fatal assertion can only stand in a function returning void, and on failure it leaves just
    // this helper; the calling test goes on with whatever the stream holds.
    ASSERT_TRUE(entry.write_player_type_texts(stream));
}

} // namespace

TEST(PlayerTypes, StreamTheirValueBeforeTheCommonPart)
{
    PLAYER_TYPE type;
    type.type_value = 0xA5;
    type.set_index(2);
    type.set_unique_id(0x0304);
    // After the leading 0 comes the value, then index 2 and unique id 0x0304 in four bytes each,
    // lowest byte first, so the id is 04 03 00 00.
    const std::vector<uint8_t> expected = {0, 0xA5, 2, 0, 0, 0, 0x04, 0x03, 0, 0};
    EXPECT_EQ(record_fixture::saved_bytes(type), expected);

    DATABASE database;
    BYTE_STREAM stream(1, expected);
    PLAYER_TYPE *loaded = new PLAYER_TYPE;
    ASSERT_TRUE(record_fixture::load_after_code(*loaded, stream, database, table_ids::player_types, 2));
    EXPECT_TRUE(stream.at_end());
    EXPECT_EQ(database.get_table(table_ids::player_types)->get_record(2), loaded);
    EXPECT_EQ(record_fixture::saved_bytes(*loaded), expected);
    EXPECT_EQ(loaded->names.get_count(), 0);
}

TEST(PlayerTypes, TakeTheirNamesFromTheLanguageEntries)
{
    DATABASE database;
    DATABASE_TABLE *types = database.get_table(table_ids::player_types);
    PLAYER_TYPE *first = new PLAYER_TYPE;
    first->set_unique_id(3);
    first->names.add(new RAW_STRING("old"));
    PLAYER_TYPE *second = new PLAYER_TYPE;
    second->set_unique_id(8);
    // Slots 0 and 1 differ from the unique ids 3 and 8, so an entry matched by slot could not pass
    // for one matched by id.
    types->set_record(first, 0, true);
    types->set_record(second, 1, true);

    BYTE_STREAM stream;
    write_entry(stream, 5, 9, {"nobody's", "at all"});
    write_entry(stream, 3, 1, {"Sweeper-keeper", "Libero"});
    write_entry(stream, 8, 2, {"Poacher"});
    write_entry(stream, 8, 4, {"Target man", "Pivot", "Spitze"});
    write_entry(stream, 3, 6, {});
    BYTE_STREAM in(1, stream.bytes);
    for (int32_t entry = 0; entry < 5; ++entry)
        ASSERT_TRUE(PLAYER_TYPE::read_player_type_texts(database, in)) << entry;
    EXPECT_TRUE(in.at_end());
    // The entry naming no type is read whole and dropped; a later entry replaces the
    // names, and one without names empties them.
    EXPECT_EQ(names_of(*second), (std::vector<std::string>{"Target man", "Pivot", "Spitze"}));
    EXPECT_EQ(second->type_value, 4);
    EXPECT_TRUE(names_of(*first).empty());
    EXPECT_EQ(first->type_value, 6);

    // Written back, the entry is the bytes it was read from.
    BYTE_STREAM again;
    ASSERT_TRUE(second->write_player_type_texts(again));
    BYTE_STREAM reread(1, again.bytes);
    ASSERT_TRUE(PLAYER_TYPE::read_player_type_texts(database, reread));
    BYTE_STREAM third;
    ASSERT_TRUE(second->write_player_type_texts(third));
    EXPECT_EQ(third.bytes, again.bytes);

    // An entry cut anywhere fails; the names read before the cut stay.
    for (size_t length = 0; length < again.bytes.size(); ++length) {
        // The length stops one byte short of the whole entry. Each pass reads into the same
        // record, so the last and longest cut decides what is left: two complete names without the
        // third.
        BYTE_STREAM cut(1, std::vector<uint8_t>(again.bytes.begin(), again.bytes.begin() + length));
        EXPECT_FALSE(PLAYER_TYPE::read_player_type_texts(database, cut)) << length;
    }
    EXPECT_EQ(names_of(*second), (std::vector<std::string>{"Target man", "Pivot"}));
}
