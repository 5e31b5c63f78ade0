// Languages: their records by version and name, and the reading of one language's
// section of the language file into the world's records.
#include "../../foundation/byte_stream.h"
#include "../record_fixture.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "report_capture.h"
#include "text_helpers.h"

#include <gtest/gtest.h>

#include <vector>

using record_fixture::load_after_code;

TEST(Languages, AnswerTheirFixedNameOrTheStoredOne)
{
    const struct
    {
        int32_t id;
        const char *text;
    } cases[] = {{45, "Lao"}, {1, "Albanian"}, {68, "Tibetan"}, {34, "Kelvish"}, {69, "Kelvish"}, {0, "Kelvish"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.id);
        LANGUAGE language;
        language.set_unique_id(c.id);
        language.name = "Kelvish";
        RAW_STRING text;
        EXPECT_EQ(language.get_text(text, "short"), 0);
        EXPECT_EQ(text_of(text), c.text);
    }
}

TEST(Languages, AnOldRecordHasNoExtrasAndIsSavedWithThemAsZero)
{
    BYTE_STREAM old;
    old.write_char(0);
    RAW_STRING("Kelvish").pack(old);
    old.write_char(2);
    old.write_long(300);
    old.write_long(0);
    old.write_long(70);
    DATABASE database;
    database.set_version(59);
    BYTE_STREAM stream(1, old.bytes);
    LANGUAGE *language = new LANGUAGE;
    ASSERT_TRUE(load_after_code(*language, stream, database, table_ids::languages, 0));
    EXPECT_TRUE(stream.at_end());
    EXPECT_EQ(language->text_offset, 300);
    EXPECT_EQ(language->name_grammar_code, 2);

    const std::vector<uint8_t> saved = record_fixture::saved_bytes(*language);
    std::vector<uint8_t> expected(old.bytes.begin(), old.bytes.end() - 8);
    expected.insert(expected.end(), 8, 0);
    expected.insert(expected.end(), old.bytes.end() - 8, old.bytes.end());
    EXPECT_EQ(saved, expected);

    // The newest layout reads its own save back.
    DATABASE newest;
    BYTE_STREAM again(1, saved);
    LANGUAGE *reread = new LANGUAGE;
    ASSERT_TRUE(load_after_code(*reread, again, newest, table_ids::languages, 0));
    EXPECT_TRUE(again.at_end());
    EXPECT_EQ(reread->get_unique_id(), 70);
}

class LanguageSection : public ::testing::Test
{
protected:
    void SetUp() override
    {
        nation = new NATION;
        nation->set_unique_id(5);
        nation->other_names.add(new RAW_STRING("Old Name"));
        ASSERT_TRUE(database.get_table(table_ids::nations)->add_record(nation));
        award = new AWARD;
        award->set_unique_id(8);
        award->long_name = "Untouched";
        ASSERT_TRUE(database.get_table(table_ids::awards)->add_record(award));
    }

    // A section whose nation list holds an unknown nation, then nation 5 without further
    // names; an award entry for award 8 follows.
    std::vector<uint8_t> section()
    {
        BYTE_STREAM s;
        for (int list = 0; list < 4; ++list)
            s.write_long(0);
        s.write_long(2);
        NATION stranger;
        stranger.set_unique_id(77);
        stranger.language_long_name = "Nowhere";
        stranger.other_names.add(new RAW_STRING("Elsewhere"));
        EXPECT_TRUE(stranger.write_language_entry(s));
        NATION source;
        source.set_unique_id(5);
        source.language_long_name = "Varnholm";
        source.language_long_name_grammar = 3;
        source.language_short_name = "Varn";
        source.three_letter_code = "VRN";
        source.nationality = "Varnish";
        EXPECT_TRUE(source.write_language_entry(s));
        s.write_long(1);
        AWARD named;
        named.set_unique_id(8);
        named.long_name = "Varn Shield";
        EXPECT_TRUE(named.write_language_entry(s));
        for (int list = 6; list < 12; ++list)
            s.write_long(0);
        return s.bytes;
    }

    DATABASE database;
    LANGUAGE language;
    NATION *nation = nullptr;
    AWARD *award = nullptr;
};

TEST_F(LanguageSection, AppliesEachKnownEntryAndDropsTheOthers)
{
    BYTE_STREAM stream(1, section());
    EXPECT_TRUE(read_language_section(database, stream, language));
    EXPECT_TRUE(stream.at_end());
    EXPECT_EQ(text_of(nation->language_long_name), "Varnholm");
    EXPECT_EQ(nation->language_long_name_grammar, 3);
    EXPECT_EQ(text_of(nation->language_short_name), "Varn");
    EXPECT_EQ(text_of(nation->three_letter_code), "VRN");
    EXPECT_EQ(text_of(nation->nationality), "Varnish");
    EXPECT_EQ(nation->other_names.get_count(), 0);
    EXPECT_EQ(text_of(award->long_name), "Varn Shield");
}

TEST_F(LanguageSection, StopsAtADamagedListKeepingWhatItApplied)
{
    // Cut inside the award entry: the nations are named, the award keeps its name.
    std::vector<uint8_t> cut = section();
    cut.resize(cut.size() - 6 * 4 - 3);
    BYTE_STREAM stream(1, cut);
    clear_captured_reports();
    EXPECT_FALSE(read_language_section(database, stream, language));
    EXPECT_EQ(text_of(nation->language_long_name), "Varnholm");
    EXPECT_EQ(text_of(award->long_name), "Untouched");
    EXPECT_EQ(get_captured_reports().size(), 1u);

    // A count far beyond the bytes left is refused before any entry is read.
    BYTE_STREAM huge;
    huge.write_long(0x7FFFFFFF);
    huge.write_long(5);
    huge.seek(0);
    EXPECT_FALSE(read_language_section(database, huge, language));
    EXPECT_EQ(huge.tell(), 4);

    // A kind this game reads no entries of cannot be stepped over.
    BYTE_STREAM clubs;
    clubs.write_long(0);
    clubs.write_long(1);
    clubs.write_long(5);
    clubs.seek(0);
    EXPECT_FALSE(read_language_section(database, clubs, language));
}
