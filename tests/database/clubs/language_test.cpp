// Languages: their records by version and name, and the reading of one language's
// section of the language file into the world's records.
#include "../../foundation/byte_stream.h"
#include "../record_fixture.h"
#include "competitions/comp.h"
#include "competitions/comp_records.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/injury.h"
#include "report_capture.h"
#include "text_helpers.h"

#include <gtest/gtest.h>

#include <vector>

using record_fixture::load_after_code;

// Ids 45, 1 and 68 have a fixed name that wins over the stored one. Ids 0, 34 and 69 have none and
// fall back to the stored name, so a gap inside the range and both of its ends are covered.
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
        // The returned value is the grammar code of the text, 0 in all these cases.
        EXPECT_EQ(language.get_text(text, "short"), 0);
        EXPECT_EQ(text_of(text), c.text);
    }
}

TEST(Languages, AnOldRecordHasNoExtrasAndIsSavedWithThemAsZero)
{
    // The old layout field by field: the name, its grammar code 2, the text offset 300, and at the
    // end two longs of which the second is the unique id 70.
    BYTE_STREAM old;
    old.write_char(0);
    RAW_STRING("Kelvish").pack(old);
    old.write_char(2);
    old.write_long(300);
    old.write_long(0);
    old.write_long(70);
    DATABASE database;
    // The version has to be set before the load, because it decides whether the extras are
    // expected in the stream.
    database.set_version(59);
    BYTE_STREAM stream(1, old.bytes);
    LANGUAGE *language = new LANGUAGE;
    ASSERT_TRUE(load_after_code(*language, stream, database, table_ids::languages, 0));
    EXPECT_TRUE(stream.at_end());
    EXPECT_EQ(language->text_offset, 300);
    EXPECT_EQ(language->name_grammar_code, 2);

    const std::vector<uint8_t> saved = record_fixture::saved_bytes(*language);
    // The eight zero bytes of the extras belong between the text offset and the last two longs, so
    // the expected bytes are the old ones split eight bytes before their end.
    std::vector<uint8_t> expected(old.bytes.begin(), old.bytes.end() - 8);
    expected.insert(expected.end(), 8, 0);
    expected.insert(expected.end(), old.bytes.end() - 8, old.bytes.end());
    EXPECT_EQ(saved, expected);

    // The newest layout reads its own save back.
    DATABASE newest;
    // Reading the saved bytes to their exact end shows that the extras are consumed; if they were
    // not, the id would be taken from the wrong place.
    BYTE_STREAM again(1, saved);
    LANGUAGE *reread = new LANGUAGE;
    ASSERT_TRUE(load_after_code(*reread, again, newest, table_ids::languages, 0));
    EXPECT_TRUE(again.at_end());
    EXPECT_EQ(reread->get_unique_id(), 70);
}

// A world with one known record of each kind that the section names, and two competitions. Each
// starts with a placeholder text, so a test can tell an applied entry from one that was never
// reached.
class LanguageSection : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Read as a section of a language file of version 60, whose club entries carry
        // the nickname and extra name.
        database.set_version(CLUB::names_version);
        // The fixture keeps plain pointers to look at the records later, while the tables of the
        // database hold them.
        club = new CLUB;
        club->set_unique_id(40);
        club->nickname = "Old";
        ASSERT_TRUE(database.get_table(table_ids::clubs)->add_record(club));
        nation = new NATION;
        nation->set_unique_id(5);
        // Entry 5 in the section has no further names, so this one must disappear when the entry
        // is applied.
        nation->other_names.add(new RAW_STRING("Old Name"));
        ASSERT_TRUE(database.get_table(table_ids::nations)->add_record(nation));
        award = new AWARD;
        award->set_unique_id(8);
        award->long_name = "Untouched";
        ASSERT_TRUE(database.get_table(table_ids::awards)->add_record(award));
        stage = new STAGE_NAME(RAW_STRING("Final"), 20);
        ASSERT_TRUE(database.get_table(table_ids::stage_names)->add_record(stage));
        for (const int32_t id : {11, 12}) {
            COMP *comp = new COMP;
            comp->set_unique_id(id);
            comp->set_long_name("Unnamed");
            ASSERT_TRUE(database.get_table(table_ids::competitions)->add_record(comp));
            // comps[0] is competition 11 and comps[1] is 12, although the section has an unknown
            // competition between them.
            comps.push_back(comp);
        }
    }

    // A section whose club list holds an unknown club, then club 40; whose nation list
    // holds an unknown nation, then nation 5 without further names; an award entry for
    // award 8 follows, then stage name 20's, then the competitions 11, an unknown one
    // and 12.
    std::vector<uint8_t> section()
    {
        // A section is twelve lists in a fixed order, each a count followed by its entries.
        // Counting from 0, clubs are list 1, nations 4, awards 5, stage names 7 and competitions
        // 8; the others are written here as a bare count of zero.
        BYTE_STREAM s;
        s.write_long(0);
        s.write_long(2);
        // The unknown club 41 comes first, so club 40 is read correctly only if the whole entry
        // before it was stepped over.
        for (const int32_t id : {41, 40}) {
            CLUB named;
            named.set_unique_id(id);
            named.long_name = id == 40 ? "Harbury Wanderers" : "Nowhere Rovers";
            named.long_name_grammar = 2;
            named.short_name = id == 40 ? "Harbury" : "Nowhere";
            named.short_name_grammar = 3;
            named.nickname = "The Herons";
            // The version must match the one set on the database in SetUp, since it decides
            // whether the nickname is part of the entry.
            EXPECT_TRUE(named.write_language_entry(s, CLUB::names_version));
        }
        s.write_long(0);
        s.write_long(0);
        s.write_long(2);
        NATION stranger;
        stranger.set_unique_id(77);
        stranger.long_name = "Nowhere";
        // A further name makes this entry longer than one without any, so it cannot be skipped by
        // a fixed size; its own count has to be read.
        stranger.other_names.add(new RAW_STRING("Elsewhere"));
        EXPECT_TRUE(stranger.write_language_entry(s));
        NATION source;
        source.set_unique_id(5);
        source.long_name = "Varnholm";
        source.long_name_grammar = 3;
        source.short_name = "Varn";
        source.three_letter_code = "VRN";
        source.nationality = "Varnish";
        EXPECT_TRUE(source.write_language_entry(s));
        s.write_long(1);
        AWARD named;
        named.set_unique_id(8);
        named.long_name = "Varn Shield";
        EXPECT_TRUE(named.write_language_entry(s));
        // Marks the first byte after the award's entry. It is set only while section() runs, so a
        // test must build the section before using it; until then it is 0.
        award_end = s.bytes.size();
        s.write_long(0);
        s.write_long(1);
        STAGE_NAME final_name(RAW_STRING("Grand Final"), 20);
        final_name.short_name = "Final";
        final_name.plural_name = "Finals";
        final_name.plural_name_grammar = 2;
        EXPECT_TRUE(final_name.write_language_entry(s));
        s.write_long(3);
        // The \xE5 in one name is a single byte outside ASCII that must come through unchanged.
        // The escape ends at the l after it, as that is no hexadecimal digit.
        const struct
        {
            int32_t id;
            const char *long_name;
            const char *short_name;
            const char *three_letter;
        } comp_names[] = {{11, "Kelbury Premier League", "Premier League", "KPL"},
                          {99, "Nowhere Cup", "Cup", "NC"},
                          {12, "Ostv\xE5ll Association Cup", "Association Cup", "OAC"}};
        for (const auto &names : comp_names) {
            COMP comp;
            comp.set_unique_id(names.id);
            comp.set_long_name(names.long_name);
            comp.set_short_name(names.short_name);
            comp.set_three_letter_name(names.three_letter);
            // Code 4 belongs to the long name and 5 to the short one. The 6 does not show in the
            // texts checked below, where the three-letter form answers 0.
            comp.set_grammar(4, 5, 6);
            EXPECT_TRUE(comp.write_language_entry(s));
        }
        // Lists 9, 10 and 11 are empty, but their counts must be present for the section to be
        // complete.
        for (int list = 9; list < 12; ++list)
            s.write_long(0);
        return s.bytes;
    }

    DATABASE database;
    LANGUAGE language;
    CLUB *club = nullptr;
    NATION *nation = nullptr;
    AWARD *award = nullptr;
    STAGE_NAME *stage = nullptr;
    std::vector<COMP *> comps;
    size_t award_end = 0;
};

TEST_F(LanguageSection, AppliesEachKnownEntryAndDropsTheOthers)
{
    // The whole section must be consumed, including the empty lists after the competitions; a
    // wrong step over any entry would leave the stream elsewhere.
    BYTE_STREAM stream(1, section());
    EXPECT_TRUE(read_language_section(database, stream, language));
    EXPECT_TRUE(stream.at_end());
    // The club and its first team answer the club's names; the unknown club's entry is
    // stepped over.
    TEAM team(TEAM_BASE::first_team, club, 1);
    // get_text fills the text and returns its grammar code, so both are checked in one row. A team
    // with an empty format answers its club's long name, and the nickname has the code 0.
    const struct
    {
        const STRING_CLIENT *client;
        const char *format;
        const char *text;
        uint8_t grammar;
    } names[] = {
        {club, "long", "Harbury Wanderers", 2}, {club, "short", "Harbury", 3}, {club, "nickname", "The Herons", 0},
        {&team, "", "Harbury Wanderers", 2},    {&team, "short", "Harbury", 3},
    };
    for (const auto &c : names) {
        RAW_STRING text;
        EXPECT_EQ(c.client->get_text(text, c.format), c.grammar) << c.text;
        EXPECT_EQ(text_of(text), c.text);
    }
    EXPECT_EQ(text_of(nation->long_name), "Varnholm");
    EXPECT_EQ(nation->long_name_grammar, 3);
    EXPECT_EQ(text_of(nation->short_name), "Varn");
    EXPECT_EQ(text_of(nation->three_letter_code), "VRN");
    EXPECT_EQ(text_of(nation->nationality), "Varnish");
    // An entry replaces the list of further names and does not add to it: the name given in SetUp
    // is gone.
    EXPECT_EQ(nation->other_names.get_count(), 0);
    EXPECT_EQ(text_of(award->long_name), "Varn Shield");
    EXPECT_EQ(text_of(stage->long_name), "Grand Final");
    EXPECT_EQ(text_of(stage->plural_name), "Finals");
    EXPECT_EQ(stage->plural_name_grammar, 2);

    // Each competition answers its names in every form; the unknown one's entry is
    // stepped over.
    const struct
    {
        // A null format answers the long name, with its grammar code 4.
        const COMP *comp;
        const char *format;
        const char *text;
        uint8_t grammar;
    } cases[] = {
        {comps[0], "long", "Kelbury Premier League", 4}, {comps[0], "short", "Premier League", 5},
        {comps[0], "3letter", "KPL", 0},                  {comps[0], nullptr, "Kelbury Premier League", 4},
        {comps[1], "long", "Ostv\xE5ll Association Cup", 4}, {comps[1], "short", "Association Cup", 5},
        {comps[1], "3letter", "OAC", 0},
    };
    for (const auto &c : cases) {
        RAW_STRING text;
        EXPECT_EQ(c.comp->get_text(text, c.format), c.grammar) << c.text;
        EXPECT_EQ(text_of(text), c.text);
    }
    EXPECT_EQ(text_of(comps[1]->get_short_name()), "Association Cup");
}

TEST_F(LanguageSection, StopsAtADamagedListKeepingWhatItApplied)
{
    // Cut inside the award entry: the nations are named, the award keeps its name.
    std::vector<uint8_t> cut = section();
    // Removes the last three bytes of the award's entry and all lists after it. section() has
    // already run at this point, so award_end holds the real offset.
    cut.resize(award_end - 3);
    BYTE_STREAM stream(1, cut);
    // Reports gathered earlier would be counted as well, and the check below expects exactly one
    // from this read.
    clear_captured_reports();
    EXPECT_FALSE(read_language_section(database, stream, language));
    EXPECT_EQ(text_of(nation->long_name), "Varnholm");
    EXPECT_EQ(text_of(award->long_name), "Untouched");
    EXPECT_EQ(text_of(comps[0]->get_long_name()), "Unnamed");
    EXPECT_EQ(get_captured_reports().size(), 1u);

    // A count far beyond the bytes left is refused before any entry is read.
    BYTE_STREAM huge;
    // The first list claims 2147483647 entries while only the four bytes of the next long follow.
    huge.write_long(0x7FFFFFFF);
    huge.write_long(5);
    huge.seek(0);
    EXPECT_FALSE(read_language_section(database, huge, language));
    // Just the count has been taken; the long behind it is untouched.
    EXPECT_EQ(huge.tell(), 4);

    // An entry cut short leaves the rest of its list unfound.
    BYTE_STREAM clubs;
    clubs.write_long(0);
    // The first list is empty and the club list promises one entry, but a single long is all that
    // follows, which is too short for an entry with its names.
    clubs.write_long(1);
    clubs.write_long(5);
    clubs.seek(0);
    EXPECT_FALSE(read_language_section(database, clubs, language));
}

namespace {

// Writes the entry of a record, reads it into a blank record of the same id in a world,
// and answers whether that record writes the same bytes back.
template <class T, class WRITE, class READ>
bool round_trips(T &source, int32_t table_id, WRITE write, READ read)
{
    // A world of its own for each call, so the blank is the one record the reader can find under
    // this id.
    DATABASE database;
    T *blank = new T;
    // The reader finds its target by id; with another id the entry would be stepped over and the
    // blank would stay empty.
    blank->set_unique_id(source.get_unique_id());
    if (!database.get_table(table_id)->add_record(blank))
        return false;
    BYTE_STREAM first;
    if (!write(source, first))
        return false;
    first.seek(0);
    // A reader that takes fewer bytes than the writer made would spoil the next entry of a real
    // list, so reaching the end is part of the check.
    if (!read(database, first) || !first.at_end())
        return false;
    // Comparing bytes covers each field that the writer puts out, without naming them. A field
    // that the writer leaves out is not noticed by this.
    BYTE_STREAM second;
    return write(*blank, second) && second.bytes == first.bytes;
}

} // namespace

// Each record gets only a few texts and codes. The unset ones are written as well, so empty names
// and zero codes go through the same round trip.
TEST(LanguageEntries, EachWriterIsTheExactInverseOfItsReader)
{
    CITY city;
    city.set_unique_id(3);
    city.name = "Kelmouth";
    city.name_grammar_code = 2;
    city.local_name = "Kelmuth";
    city.local_name_grammar_code = 5;
    // City entries depend on the file version, so the lambdas carry the same version to the writer
    // and the reader. Records whose entries have no version pass their reader directly.
    for (const int16_t version : {int16_t(59), int16_t(60)}) {
        SCOPED_TRACE(version);
        EXPECT_TRUE(round_trips(
            city, table_ids::cities, [version](const CITY &c, DATA_STREAM &s) { return c.write_language_entry(s, version); },
            [version](DATABASE &d, DATA_STREAM &s) { return CITY::read_language_entry(d, s, version); }));
    }
    CONTINENT continent;
    continent.set_unique_id(4);
    continent.name = "Ostria";
    continent.federation_short = "OSF";
    // Lists of further names are of variable length, so one element checks the count as well as
    // the text.
    continent.alternative_names.add(new RAW_STRING("East"));
    EXPECT_TRUE(round_trips(
        continent, table_ids::continents, [](const CONTINENT &c, DATA_STREAM &s) { return c.write_language_entry(s); },
        CONTINENT::read_language_entry));
    REGION region;
    region.set_unique_id(5);
    region.name = "Lowlands";
    region.member_names.add(new RAW_STRING("Vell"));
    EXPECT_TRUE(round_trips(
        region, table_ids::regions, [](const REGION &r, DATA_STREAM &s) { return r.write_language_entry(s); },
        REGION::read_language_entry));
    STADIUM stadium;
    stadium.set_unique_id(6);
    stadium.name = "Quay Road";
    stadium.name_grammar_code = 7;
    EXPECT_TRUE(round_trips(
        stadium, table_ids::stadiums, [](const STADIUM &r, DATA_STREAM &s) { return r.write_language_entry(s); },
        STADIUM::read_language_entry));
    INJURY injury;
    injury.set_unique_id(7);
    injury.name = "Sprained wrist";
    injury.description = "a sprained wrist";
    injury.description_grammar_code = 1;
    EXPECT_TRUE(round_trips(
        injury, table_ids::injuries, [](const INJURY &r, DATA_STREAM &s) { return r.write_language_entry(s); },
        INJURY::read_language_entry));
    NATION nation;
    nation.set_unique_id(8);
    nation.long_name = "Varnholm";
    nation.nationality = "Varnish";
    nation.other_names.add(new RAW_STRING("Varnland"));
    EXPECT_TRUE(round_trips(
        nation, table_ids::nations, [](const NATION &r, DATA_STREAM &s) { return r.write_language_entry(s); },
        NATION::read_language_entry));
    AWARD award;
    award.set_unique_id(9);
    award.long_name = "Varn Shield";
    award.short_name_grammar_code = 3;
    EXPECT_TRUE(round_trips(
        award, table_ids::awards, [](const AWARD &r, DATA_STREAM &s) { return r.write_language_entry(s); },
        AWARD::read_language_entry));
    COMP comp;
    comp.set_unique_id(10);
    comp.set_long_name("Kelbury Premier League");
    comp.set_short_name("Premier League");
    comp.set_three_letter_name("KPL");
    comp.set_grammar(1, 2, 0);
    EXPECT_TRUE(round_trips(
        comp, table_ids::competitions, [](const COMP &r, DATA_STREAM &s) { return r.write_language_entry(s); },
        COMP::read_language_entry));
    // Built with a name and an id, but round_trips makes its blank with the default constructor,
    // so each tested type needs both a default constructor and set_unique_id.
    STAGE_NAME stage(RAW_STRING("Final"), 11);
    stage.plural_name = "Finals";
    stage.short_name_grammar = 3;
    EXPECT_TRUE(round_trips(
        stage, table_ids::stage_names, [](const STAGE_NAME &r, DATA_STREAM &s) { return r.write_language_entry(s); },
        STAGE_NAME::read_language_entry));
    CLUB club;
    club.set_unique_id(12);
    club.long_name = "Harbury Wanderers";
    club.short_name = "Harbury";
    club.short_name_grammar = 4;
    club.alt_name = "Wanderers";
    club.nickname = "The Herons";
    club.extra_name = "HW";
    // Version 60 entries carry the nickname and the extra name. At 59 both are set on the source
    // but not written, and the trip still succeeds because the blank writes the same shorter
    // entry.
    for (const int16_t version : {int16_t(59), int16_t(60)}) {
        SCOPED_TRACE(version);
        EXPECT_TRUE(round_trips(
            club, table_ids::clubs, [version](const CLUB &c, DATA_STREAM &s) { return c.write_language_entry(s, version); },
            [version](DATABASE &d, DATA_STREAM &s) { return CLUB::read_language_entry(d, s, version); }));
    }
}
