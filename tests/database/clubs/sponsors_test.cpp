/*
 * Checks that sponsor and media source records survive being saved and read back, in the current
 * layout and in older ones. Each round trip fills a record by hand, turns it into bytes with the
 * record fixture, loads those bytes into another record filed in a DATABASE table, and compares
 * fields or a second save. Older layouts are made by cutting one byte out of current bytes and
 * lowering the database version before the load. A last test covers how a media source is quoted
 * in running text.
 */
#include "database/clubs/reference_records.h"

#include "../../foundation/byte_stream.h"
#include "../record_fixture.h"
#include "database/database.h"
#include "database/database_file_format.h"
#include "database/database_table.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Returns null when the load fails, and the record is deleted here; on success it stays filed at
// index 0 of the database's table and the caller does not delete it.
MEDIA_SOURCE *load_media_source(DATABASE &database, const std::vector<uint8_t> &saved, bool host)
{
    BYTE_STREAM stream(1, saved);
    auto *source = new MEDIA_SOURCE;
    if (!record_fixture::load_after_code(*source, stream, database, table_ids::media_sources, 0, host)) {
        delete source;
        return nullptr;
    }
    EXPECT_TRUE(stream.at_end());
    return source;
}

} // namespace

TEST(Sponsors, KeepTheirNamesAndTheFlagOfNewerFiles)
{
    SPONSOR sponsor;
    sponsor.name = "Brightwell Foods";
    sponsor.name_grammar_code = 2;
    sponsor.business = "Grocer";
    sponsor.business_grammar_code = 3;
    sponsor.sponsor_flag = 1;
    sponsor.set_unique_id(41);
    sponsor.set_index(0);
    const std::vector<uint8_t> saved = record_fixture::saved_bytes(sponsor);
    // Code, two texts (each ending in a 16-bit 0) with their grammar bytes, the flag, the
    // common part.
    ASSERT_EQ(saved.size(), 1 + (4 + 2 * 16 + 2) + 1 + (4 + 2 * 6 + 2) + 1 + 1 + 8);

    DATABASE database;
    BYTE_STREAM stream(1, saved);
    auto *loaded = new SPONSOR;
    ASSERT_TRUE(record_fixture::load_after_code(*loaded, stream, database, table_ids::sponsors, 0));
    EXPECT_EQ(loaded->sponsor_flag, 1);
    EXPECT_EQ(loaded->business_grammar_code, 3);
    RAW_STRING text;
    EXPECT_EQ(loaded->get_text(text, "long"), 2);
    EXPECT_STREQ(text.get_text(), "Brightwell Foods");
    EXPECT_EQ(record_fixture::saved_bytes(*loaded), saved);

    // Before version 78 there is no flag byte.
    std::vector<uint8_t> old(saved);
    // The common part takes the last 8 bytes, so the ninth from the end is the flag.
    old.erase(old.end() - 9);
    database.set_version(77);
    BYTE_STREAM old_stream(1, old);
    SPONSOR old_sponsor;
    ASSERT_TRUE(record_fixture::load_after_code(old_sponsor, old_stream, database, table_ids::sponsors, 1));
    EXPECT_EQ(old_sponsor.sponsor_flag, 0);
    EXPECT_TRUE(old_stream.at_end());
    // old_sponsor lives on the stack and dies before the database, so its slot is emptied first;
    // otherwise the table would be left pointing at a dead record.
    database.get_table(table_ids::sponsors)->set_record(nullptr, 1, false);
}

TEST(MediaSources, ListFromVersion86HostValuesOnTheHostAndEveryReadChecked)
{
    MEDIA_SOURCE source;
    source.name = "Harbury Evening Courier";
    source.display_name = "The Courier";
    source.display_name_grammar_code = 4;
    source.media_byte = 6;
    source.id_list.add(12);
    source.id_list.add(-3);
    source.media_host_byte_1 = 7;
    source.media_host_byte_2 = 8;
    source.media_host_value = 90000;
    source.set_unique_id(300);
    source.set_index(0);

    for (const bool host : {true, false}) {
        const std::vector<uint8_t> saved = record_fixture::saved_bytes(source, host);
        DATABASE database;
        MEDIA_SOURCE *loaded = load_media_source(database, saved, host);
        ASSERT_NE(loaded, nullptr) << host;
        EXPECT_EQ(loaded->id_list.get_count(), 2);
        EXPECT_EQ(loaded->id_list.get(1), -3);
        // With host false these values come back as 0, although the source holds 90000 and 8.
        EXPECT_EQ(loaded->media_host_value, host ? 90000 : 0);
        EXPECT_EQ(loaded->media_host_byte_2, host ? 8 : 0);
        EXPECT_EQ(record_fixture::saved_bytes(*loaded, host), saved);
        EXPECT_EQ(find_media_source_by_id(database, 300), loaded);
        EXPECT_EQ(find_media_source_by_id(database, 301), nullptr);
        // Every proper prefix must be refused, down to the code byte alone; a read whose result
        // went unchecked would let some cut length load.
        for (size_t cut = 1; cut < saved.size(); ++cut) {
            DATABASE cut_database;
            EXPECT_EQ(load_media_source(cut_database, std::vector<uint8_t>(saved.begin(), saved.begin() + cut), host),
                      nullptr)
                << cut;
        }
    }

    // Before version 86 a file holds no list; written again, its count is 0.
    source.id_list.clear(false, true);
    std::vector<uint8_t> old = record_fixture::saved_bytes(source, true);
    // Code byte, a name of 23 characters (52 bytes), a byte, a display name of 11 (28 bytes) and
    // two more bytes: 1 + 52 + 1 + 28 + 1 + 1 = 84, the offset of the list count.
    const size_t count_at = 1 + (4 + 2 * 23 + 2) + 1 + (4 + 2 * 11 + 2) + 1 + 1;
    ASSERT_EQ(old[count_at], 0);
    old.erase(old.begin() + count_at);
    DATABASE old_world;
    old_world.set_version(85);
    MEDIA_SOURCE *loaded = load_media_source(old_world, old, true);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->id_list.get_count(), 0);
    EXPECT_EQ(loaded->media_host_value, 90000);
    old_world.set_version(database_versions::current);
    EXPECT_EQ(record_fixture::saved_bytes(*loaded, true)[count_at], 0);
}

TEST(MediaSources, AreQuotedByTheirDisplayName)
{
    MEDIA_SOURCE source;
    source.name = "Harbury Evening Courier";
    source.display_name = "The Courier";
    RAW_STRING story("Reports in <%media_source#1> say the deal is off.");
    // Client 1 fills the tag numbered #1; the expected text holds display_name, not name.
    story.insert_client(1, &source);
    EXPECT_STREQ(story.get_text(), "Reports in The Courier say the deal is off.");
    EXPECT_STREQ(source.get_type_name(), "media_source");
}
