/*
 * Checks the language file from both ends: an index written by hand is loaded to see which
 * language gets which offset, and a file written by the database is read back. The index is a
 * one-byte count followed by pairs of language id and offset. Loading it sets the text offset of
 * each language it names, and setting a language then brings the names of competitions and clubs
 * from the file. The tests therefore write first, spoil the values in memory, load the index and
 * only then set the language.
 */
#include "database/database.h"

#include "../foundation/file_fixture.h"
#include "competitions/comp.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team_container.h"
#include "database/database_table.h"
#include "foundation/file_stream.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

// Gives each test a data folder and a database with three languages, whose pointers are kept
// beside the table for direct access.
class LanguageIndex : public FILE_FIXTURE
{
protected:
    void SetUp() override
    {
        FILE_FIXTURE::SetUp();
        data = root / "database" / "data";
        fs::create_directories(data);
        for (int32_t i = 0; i < 3; ++i) {
            languages[i] = new LANGUAGE;
            languages[i]->set_unique_id(ids[i]);
            // Offsets 500 to 502 mark a language that no entry has touched.
            languages[i]->text_offset = 500 + i;
            database.get_table(table_ids::languages)->set_record(languages[i], i, true);
        }
    }

    // An index of (unique id, offset) entries under the count given.
    void write_index(const char *name, int8_t count, const std::vector<std::pair<int32_t, int32_t>> &entries)
    {
        // A failed assertion leaves just this helper, since it returns from the function it stands
        // in; the calling test goes on.
        FILE_STREAM file;
        ASSERT_TRUE(file.open(FOLDER(FOLDER::database_folder), FILE_NAME(name), FILE_TYPE(".dat"),
                              FILE_STREAM::write_binary, 3, 0));
        // The count is written apart from the entries, so it can promise more than follow. A
        // negative count such as -3 goes out as the byte 0xFD.
        ASSERT_TRUE(file.write_char(static_cast<uint8_t>(count)));
        for (const auto &[id, offset] : entries)
            ASSERT_TRUE(file.write_long(id) && file.write_long(offset));
        ASSERT_TRUE(file.close());
    }

    std::vector<int32_t> offsets() const
    {
        return {languages[0]->text_offset, languages[1]->text_offset, languages[2]->text_offset};
    }

    const int32_t ids[3] = {4, 8, 21};
    fs::path data;
    DATABASE database;
    LANGUAGE *languages[3] = {};
};

TEST_F(LanguageIndex, EntriesGiveTheirLanguagesTheirOffsets)
{
    // The index lies in the database folder, and loading must find it there although another
    // folder is passed.
    const FOLDER unused(FOLDER::program_folder);
    const struct
    {
        const char *what;
        const char *name;
        int8_t count;
        std::vector<std::pair<int32_t, int32_t>> entries;
        bool read;
        std::vector<int32_t> offsets;
    } cases[] = {
        {"two entries", "lang_db", 2, {{21, 40}, {4, 9}}, true, {9, 501, 40}},
        {"an unknown language", "lang_db", 1, {{99, 7}}, true, {500, 501, 502}},
        {"no entries", "lang_db", 0, {{8, 7}}, true, {500, 501, 502}},
        {"a negative count", "lang_db", -3, {{8, 7}}, true, {500, 501, 502}},
        {"the older name", "language_database", 1, {{8, 70}}, true, {500, 70, 502}},
        // What was read before the index ended stays.
        {"an index cut short", "lang_db", 3, {{8, 12}}, false, {500, 12, 502}},
    };
    for (const auto &c : cases) {
        // Both names are removed before each case, so a file left from the case before cannot be
        // read instead. Removing a file that is not there does no harm.
        fs::remove(data / "lang_db.dat");
        fs::remove(data / "language_database.dat");
        for (int32_t i = 0; i < 3; ++i)
            languages[i]->text_offset = 500 + i;
        write_index(c.name, c.count, c.entries);
        EXPECT_EQ(database.load_language_index(unused), c.read) << c.what;
        EXPECT_EQ(offsets(), c.offsets) << c.what;
    }
    fs::remove(data / "language_database.dat");
    fs::remove(data / "lang_db.dat");
    // With neither file present the load answers false.
    EXPECT_FALSE(database.load_language_index(unused));
}

TEST_F(LanguageIndex, TheWrittenFileGivesEachLanguageItsSection)
{
    // A language's section is twelve empty lists while no record kind writes its texts.
    const FOLDER folder(FOLDER::database_folder);
    ASSERT_TRUE(database.save_language_file(folder));
    // Wipes the offsets, so the values checked below can come only from the file.
    for (LANGUAGE *language : languages)
        language->text_offset = -1;
    ASSERT_TRUE(database.load_language_index(folder));
    // The count takes one byte and each of three entries eight, so the first section begins at 25.
    // Twelve empty lists of four bytes make a section of 48, which puts the others at 73 and 121.
    const int32_t first = 1 + 3 * 8;
    EXPECT_EQ(offsets(), (std::vector<int32_t>{first, first + 48, first + 96}));

    const BYTES bytes = read_bytes(data / "lang_db.dat");
    // The file has 12 bytes ahead of the count, which the offsets leave out: 12 + 25 + 3 * 48 =
    // 181.
    ASSERT_EQ(bytes.size(), size_t(12 + first + 3 * 48));
    EXPECT_EQ(bytes[12], 3);
    // A list without entries is just a zero count, so the sections contain nothing but zero bytes.
    for (size_t i = 12 + first; i < bytes.size(); ++i)
        EXPECT_EQ(bytes[i], 0) << i;
    for (LANGUAGE *language : languages)
        EXPECT_TRUE(database.set_language(language, &folder));
}

TEST_F(LanguageIndex, CompetitionsAndClubsTakeTheirNamesFromTheWrittenFile)
{
    // The world file holds no competition names: the language file brings them, and the
    // clubs' names in the language, in Windows-1252 as written.
    const struct
    {
        int32_t id;
        const char *long_name;
        const char *short_name;
        const char *three_letter;
    } names[] = {{11, "Kelbury Premier League", "Premier League", "KPL"},
                 {1301412, "Vell\xE0rio Coppa Nazionale", "Coppa Nazionale", "VCN"}};
    COMP *comps[2] = {};
    for (int32_t i = 0; i < 2; ++i) {
        comps[i] = new COMP;
        comps[i]->set_unique_id(names[i].id);
        comps[i]->set_long_name(names[i].long_name);
        comps[i]->set_short_name(names[i].short_name);
        comps[i]->set_three_letter_name(names[i].three_letter);
        // The first two numbers return below as the results of asking for the long and the short
        // name, 3 and 1.
        comps[i]->set_grammar(3, 1, 0);
        database.get_table(table_ids::competitions)->set_record(comps[i], i, true);
    }
    // Written at the file's version, which carries the clubs' nicknames.
    database.set_version(CLUB::names_version);
    CLUB *club = new CLUB;
    club->set_unique_id(2307);
    club->long_name = "Kelbury Wanderers";
    club->long_name_grammar = 2;
    club->short_name = "Kelbury";
    club->nickname = "Ostv\xE5llers";
    database.get_table(table_ids::clubs)->set_record(club, 0, true);
    const FOLDER folder(FOLDER::database_folder);
    ASSERT_TRUE(database.save_language_file(folder));
    for (COMP *comp : comps) {
        // Empties the names, so that they can only come back through the language file.
        comp->init();
        EXPECT_TRUE(comp->get_long_name().is_empty());
    }
    club->long_name = "";
    club->long_name_grammar = 0;
    club->short_name = "";
    club->nickname = "";
    // The order matters: the index tells each language where its section begins, and setting the
    // language reads from there.
    ASSERT_TRUE(database.load_language_index(folder));
    ASSERT_TRUE(database.set_language(languages[1], &folder));
    for (int32_t i = 0; i < 2; ++i) {
        RAW_STRING text;
        // The call fills the text and returns the grammar number that belongs to that form of the
        // name.
        EXPECT_EQ(comps[i]->get_text(text, "long"), 3);
        EXPECT_STREQ(text.get_text(), names[i].long_name);
        EXPECT_EQ(comps[i]->get_text(text, "short"), 1);
        EXPECT_STREQ(text.get_text(), names[i].short_name);
        comps[i]->get_text(text, "3letter");
        EXPECT_STREQ(text.get_text(), names[i].three_letter);
    }
    EXPECT_STREQ(club->long_name.get_text(), "Kelbury Wanderers");
    EXPECT_EQ(club->long_name_grammar, 2);
    EXPECT_STREQ(club->short_name.get_text(), "Kelbury");
    // The byte 0xE5 must come back unchanged, which shows that the text is not converted on its
    // way through the file.
    EXPECT_STREQ(club->nickname.get_text(), "Ostv\xE5llers");
}
