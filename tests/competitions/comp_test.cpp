/*
 * Checks the competition record: its display texts, loading from several file versions, saving,
 * resolving indices, colours, copying and names received by value. Most record tests write out the
 * bytes of a record field by field and feed them to a stream, which pins the order and width of
 * each field. Loading only notes indices to other records, and a separate resolving pass turns
 * them into pointers. Small helpers turn getters that fill an argument into plain return values,
 * so they can stand inside an expectation.
 */
#include "../database/record_fixture.h"
#include "comp_fixture.h"

#include "competitions/comp.h"
#include "competitions/comp_records.h"
#include "database/clubs/nation.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "report_capture.h"
#include "text_helpers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using record_fixture::saved_bytes;

namespace {

// Builds a byte image in the order of the calls. Each method returns the object itself, so a
// record can be written as one chain that reads like the file layout.
struct BYTES
{
    std::vector<uint8_t> data;
    BYTES &byte(uint8_t value)
    {
        data.push_back(value);
        return *this;
    }
    // The low byte comes first, whatever the machine's own order: 6400 is 0x1900 and becomes 00
    // 19. Masking makes negative values work too, so -1 becomes FF FF.
    BYTES &s16(int32_t value)
    {
        byte(uint8_t(value & 0xFF));
        return byte(uint8_t((value >> 8) & 0xFF));
    }
    // Low half first, each half low byte first, so 70 becomes 46 00 00 00 and -1 four bytes of FF.
    BYTES &s32(int32_t value)
    {
        s16(value & 0xFFFF);
        return s16((value >> 16) & 0xFFFF);
    }
    // Lets RAW_STRING pack itself, so these images pin where a string stands in the record, not
    // how its characters are encoded.
    BYTES &text(const char *value)
    {
        BYTE_STREAM stream;
        EXPECT_TRUE(RAW_STRING(value).pack(stream));
        data.insert(data.end(), stream.bytes.begin(), stream.bytes.end());
        return *this;
    }
};

// RGB555 values and the colours they read back as.
constexpr uint16_t red555 = 0x7C00;
constexpr uint16_t green555 = 0x03E0;
constexpr uint16_t blue555 = 0x001F;
// Each five-bit channel is shifted left by three when read, so a full 31 becomes 0xF8 rather than
// 0xFF, and the alpha byte is set to FF.
constexpr uint32_t red = 0xFFF80000u;
constexpr uint32_t green = 0xFF00F800u;
constexpr uint32_t blue = 0xFF0000F8u;

std::string text_for(const STRING_CLIENT &client, const char *format)
{
    RAW_STRING out;
    client.get_text(out, format);
    return text_of(out);
}

// Goes through the getter that may substitute another colour, so the result is what would be shown
// and not necessarily the colour stored in the record.
COLOUR foreground_of(const COMP &comp)
{
    COLOUR out;
    comp.get_foreground_colour(out);
    return out;
}

COLOUR background_of(const COMP &comp)
{
    COLOUR out;
    comp.get_background_colour(out);
    return out;
}

} // namespace

TEST(CompText, FormatsByKindThenByName)
{
    // The kind decides first: for reserves three of the formats give fixed words, and only the
    // two-line form falls through to the short name.
    COMP reserves;
    reserves.set_kind(comp_kinds::reserves);
    reserves.set_short_name("Rivermouth");
    COMP plain;
    // At 16 characters this name is broken at its space for the two-line format, while the 10
    // characters of the next short name stay on one line.
    plain.set_short_name("ABCDEFGH IJKLMNO");
    plain.set_long_name("Lowland Premier Division");
    plain.set_three_letter_name("LPD");
    COMP ten;
    ten.set_short_name("ABCDE FGHI");
    // A missing name is replaced by the one that exists. This record answers "long" with its short
    // name, and the friendly one, which has no short name, answers "short" with its long name.
    COMP no_long;
    no_long.set_short_name("Harbour Cup");
    COMP under_19;
    under_19.set_kind(comp_kinds::under_19);
    COMP friendly;
    friendly.set_kind(comp_kinds::friendly);
    friendly.set_long_name("Summer Friendlies");

    const struct
    {
        const COMP *comp;
        const char *format;
        const char *text;
    } cases[] = {
        {&reserves, "3letter", "Res"},
        {&reserves, "sentence", "reserve"},
        {&reserves, "long", "Reserves"},
        {&reserves, "short2lines", "Rivermouth"},
        {&under_19, "", "Under 19s"},
        {&under_19, "3letter", "U19"},
        {&friendly, "sentence", "friendly"},
        {&friendly, "short", "Summer Friendlies"},
        {&plain, "short2lines", "ABCDEFGH\nIJKLMNO"},
        {&plain, "long", "Lowland Premier Division"},
        {&plain, "3letter", "LPD"},
        {&plain, "sentence", "Lowland Premier Division"},
        {&ten, "short2lines", "ABCDE FGHI"},
        {&no_long, "", "Harbour Cup"},
        {&no_long, "long", "Harbour Cup"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(text_for(*c.comp, c.format), c.text) << c.format;
}

TEST(CompRecord, LoadsEachVersionsForm)
{
    // Common to every case: grammars 1, 2, 3; continent 0, nation -1, club -1, history
    // record -1, history index 12. The standing is level 12: 6400 in the older files'
    // 1-10,000 figure, 12 from version 107 on.
    const auto head = [] { return BYTES().byte(1).byte(2).byte(3); };
    // The chain ends in a reference to the parameter b, but the lambda's deduced return type drops
    // the reference. The caller therefore gets a copy instead of a reference to a dead object.
    const auto tail = [](BYTES b) { return b.s32(0).s32(-1).s32(-1).s32(-1).s32(12); };

    // One file version with its record image and the values expected after loading. The image
    // starts at the grammars, because the byte that saving writes before them is not read by load
    // itself.
    struct CASE
    {
        int16_t version;
        std::vector<uint8_t> bytes;
        uint8_t kind;
        uint8_t level;
        uint32_t trim;
        uint8_t option;
    };
    // The two values closing each image are the record's index, 3, and its unique id, 70. A field
    // that a version lacks reads as a default: version 59 gives level 0, and versions 59 and 60
    // give option 0.
    const CASE cases[] = {
        // Before the level: trim is the foreground.
        {59, tail(head().s16(red555).s16(green555).s16(6400).byte(2)).s32(3).s32(70).data, 2, 0, red, 0},
        // The trim follows the level.
        {60,
         tail(head().s16(red555).s16(green555).s16(6400).byte(2).byte(1).s16(blue555)).s32(3).s32(70).data, 2,
         1, blue, 0},
        {89,
         tail(head().s16(red555).s16(green555).s16(6400).byte(2).byte(1).s16(blue555))
             .byte(9)
             .s32(3)
             .s32(70)
             .data,
         2, 1, blue, 9},
        // Three colours together.
        {90,
         tail(head().s16(red555).s16(green555).s16(blue555).s16(6400).byte(3).byte(2))
             .byte(9)
             .s32(3)
             .s32(70)
             .data,
         3, 2, blue, 9},
        {107,
         tail(head().s16(red555).s16(green555).s16(blue555).s16(12).byte(3).byte(2))
             .byte(9)
             .s32(3)
             .s32(70)
             .data,
         3, 2, blue, 9},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.version);
        // A new database for each case keeps the version and the table slot of one case from
        // reaching the next.
        DATABASE database;
        database.set_version(c.version);
        COMP *comp = new COMP;
        BYTE_STREAM stream(1, c.bytes);
        ASSERT_TRUE(comp->load(stream, true, database, table_ids::competitions, 3, true));
        // A load that returned true but left bytes unread would have the wrong layout for this
        // version, so the end position is checked as well.
        EXPECT_EQ(stream.position, int32_t(c.bytes.size()));
        EXPECT_EQ(database.get_table(table_ids::competitions)->get_record(3), comp);
        EXPECT_EQ(comp->get_kind(), c.kind);
        EXPECT_EQ(comp->get_level(), c.level);
        EXPECT_EQ(comp->get_trim_colour().get_value(), c.trim);
        EXPECT_EQ(comp->get_option_byte_b(), c.option);
        // The same 12 comes from both forms of the standing: 6400 divided by 500 is 12.8, cut down
        // to 12, while version 107 stores 12 directly.
        EXPECT_EQ(comp->get_reputation_level(), 12);
        EXPECT_EQ(comp->get_history_index(), 12);
        EXPECT_EQ(comp->get_unique_id(), 70);
        EXPECT_EQ(foreground_of(*comp).get_value(), red);
        EXPECT_EQ(background_of(*comp).get_value(), green);
        // Every read stops the load.
        for (size_t cut = 0; cut < c.bytes.size(); ++cut) {
            // Here the test keeps ownership. A load that fails must not have put the record in the
            // table, or it would have two owners.
            std::unique_ptr<COMP> partial(new COMP);
            BYTE_STREAM short_stream(1, std::vector<uint8_t>(c.bytes.begin(), c.bytes.begin() + cut));
            EXPECT_FALSE(partial->load(short_stream, true, database, table_ids::competitions, 4, true)) << cut;
        }
    }
}

TEST(CompRecord, TheStoredStandingIsReadAsALevelFrom0To20)
{
    COMP fresh;
    EXPECT_EQ(fresh.get_reputation_level(), 1);
    fresh.set_reputation_level(9);
    // init has to undo the 9 set before it, so a record that is used again starts from the same
    // standing of 1 as a new one.
    fresh.init();
    EXPECT_EQ(fresh.get_reputation_level(), 1);

    // An older file holds a 1-10,000 figure, one level per 500; a damaged one is clamped.
    const struct
    {
        int16_t version;
        int16_t stored;
        int16_t level;
    } cases[] = {
        {106, 6400, 12}, {106, 499, 0}, {106, 10000, 20}, {106, 12000, 20}, {106, -500, 0},
        {107, 12, 12},   {107, 20, 20}, {107, 21, 20},    {107, -1, 0},     {107, 0, 0},
    };
    for (const auto &c : cases) {
        // Versions 106 and 107 share this layout, and only the meaning of the standing differs. At
        // 106 the figure is divided and then clamped: 499 gives 0, and 12000 gives 24, which
        // becomes 20. At 107 the value is clamped as it is, so 21 becomes 20 and -1 becomes 0.
        const std::vector<uint8_t> bytes = BYTES()
                                               .byte(0)
                                               .byte(0)
                                               .byte(0)
                                               .s16(red555)
                                               .s16(green555)
                                               .s16(blue555)
                                               .s16(c.stored)
                                               .byte(0)
                                               .byte(1)
                                               .s32(-1)
                                               .s32(-1)
                                               .s32(-1)
                                               .s32(-1)
                                               .s32(-1)
                                               .byte(0)
                                               .s32(3)
                                               .s32(70)
                                               .data;
        DATABASE database;
        database.set_version(c.version);
        COMP *comp = new COMP;
        BYTE_STREAM stream(1, bytes);
        ASSERT_TRUE(comp->load(stream, true, database, table_ids::competitions, 3, true));
        EXPECT_EQ(comp->get_reputation_level(), c.level) << c.version << " " << c.stored;
    }
}

// Covers the one kind here whose names travel with the record. The bytes are first compared with a
// hand-written image, then loaded and saved again, so an error made alike in saving and loading
// cannot cancel out.
TEST(CompRecord, AKindThatIsMadeInPlayStoresItsNamesAndRoundTrips)
{
    DATABASE database;
    COMP original;
    original.set_kind(comp_kinds::made_in_play);
    original.set_short_name("Coast Trophy");
    original.set_long_name("The Coast Invitational Trophy");
    // Set only to show that it gets lost: it has no place in the expected bytes and reads back
    // empty.
    original.set_three_letter_name("CIT");
    original.set_grammar(4, 5, 6);
    original.set_colours(COLOUR(red), COLOUR(green), COLOUR(blue));
    original.set_reputation_level(17);
    original.set_level(3);
    original.set_option_byte_b(0xAB);
    original.set_history_index(-1);
    original.set_index(2);
    original.set_unique_id(900);

    const std::vector<uint8_t> bytes = saved_bytes(original);
    // The names stand between the level and the five indices. The kind is the byte 4 after the
    // standing, and the standing is stored as the level 17 itself, not as a figure on the older
    // scale.
    const std::vector<uint8_t> expected = BYTES()
                                              .byte(0)
                                              .byte(4)
                                              .byte(5)
                                              .byte(6)
                                              .s16(red555)
                                              .s16(green555)
                                              .s16(blue555)
                                              .s16(17)
                                              .byte(4)
                                              .byte(3)
                                              .text("Coast Trophy")
                                              .text("The Coast Invitational Trophy")
                                              .s32(-1)
                                              .s32(-1)
                                              .s32(-1)
                                              .s32(-1)
                                              .s32(-1)
                                              .byte(0xAB)
                                              .s32(2)
                                              .s32(900)
                                              .data;
    EXPECT_EQ(bytes, expected);

    // The newest form: version 90's layout, with the standing stored as its level.
    database.set_version(comp_versions::reputation_level);
    COMP *loaded = new COMP;
    BYTE_STREAM stream(1, bytes);
    // The saved image starts with a byte that load does not expect, so the record is read through
    // the helper and not by calling load directly.
    ASSERT_TRUE(record_fixture::load_after_code(*loaded, stream, database, table_ids::competitions, 2));
    EXPECT_EQ(text_for(*loaded, "short"), "Coast Trophy");
    EXPECT_EQ(text_for(*loaded, "long"), "The Coast Invitational Trophy");
    // The three-letter name is not stored with the record.
    EXPECT_EQ(text_for(*loaded, "3letter"), "");
    EXPECT_EQ(loaded->get_reputation_level(), 17);
    // Saving again compares what the checks above leave out, such as the grammars, colours, option
    // byte, index and id.
    EXPECT_EQ(saved_bytes(*loaded), bytes);
}

TEST(CompRecord, ResolvesIndicesInsideTheirTablesOnly)
{
    // No version is set, so the images below must match the layout that a new database assumes.
    DATABASE database;
    DATABASE_TABLE *nations = database.get_table(table_ids::nations);
    NATION *nation = new NATION;
    nations->add_record(nation);
    DATABASE_TABLE *histories = database.get_table(table_ids::competition_histories);
    COMP_HISTORY *history = new COMP_HISTORY;
    histories->add_record(history);

    // Each table holds one record, so 0 is the only index that can be found. 1 is the first past
    // the end, -1 means none, and the extreme values catch a range check that looks at one side
    // only.
    const struct
    {
        int32_t nation_index;
        int32_t history_index;
        bool found;
    } cases[] = {{0, 0, true}, {-1, -1, false}, {1, 1, false}, {-2, -5, false}, {INT32_MIN, INT32_MAX, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.nation_index);
        const std::vector<uint8_t> bytes = BYTES()
                                               .byte(0)
                                               .byte(0)
                                               .byte(0)
                                               .s16(0)
                                               .s16(0)
                                               .s16(0)
                                               .s16(1)
                                               .byte(0)
                                               .byte(0)
                                               .s32(-1)
                                               .s32(c.nation_index)
                                               .s32(-1)
                                               .s32(c.history_index)
                                               .s32(-1)
                                               .byte(0)
                                               .s32(0)
                                               .s32(5)
                                               .data;
        COMP *comp = new COMP;
        BYTE_STREAM stream(1, bytes);
        ASSERT_TRUE(comp->load(stream, true, database, table_ids::competitions, 0, true));
        // Until the resolving pass an index is never taken for a record.
        EXPECT_EQ(comp->get_nation(), nullptr);
        // An index outside its table is no failure: resolve still returns true and the pointer
        // stays null.
        EXPECT_TRUE(comp->resolve(true, database, true));
        EXPECT_EQ(comp->get_nation(), c.found ? nation : nullptr);
        EXPECT_EQ(comp->get_history(), c.found ? history : nullptr);
    }
}

TEST(CompRecord, ANationsCompetitionOrAnUncolouredOneTakesOtherColours)
{
    COMP own;
    own.set_colours(COLOUR(red), COLOUR(green), COLOUR(blue));
    EXPECT_EQ(foreground_of(own).get_value(), red);
    EXPECT_EQ(background_of(own).get_value(), green);

    // Black on black, as read from a file, is no colour of its own.
    COMP none;
    // The opaque black and the plain zero differ in their alpha byte, yet both count as black. The
    // pair therefore gives way to white on black, which can be read.
    none.set_colours(COLOUR(0xFF000000u), COLOUR(0), COLOUR(0));
    EXPECT_EQ(foreground_of(none), colour_white);
    EXPECT_EQ(background_of(none), colour_black);

    // One real colour is enough for the pair to be kept as it is, so the black foreground is not
    // turned white.
    COMP half;
    half.set_colours(COLOUR(0xFF000000u), COLOUR(green), COLOUR(0));
    EXPECT_EQ(foreground_of(half).get_value(), 0xFF000000u);
    EXPECT_EQ(background_of(half).get_value(), green);

    // A nation's first kit overrides the competition's own colours.
    NATION nation;
    DB_COLOUR_PAIR kit;
    // The kit's first colour is the foreground and its second the background. Both differ from the
    // competition's own red and green, so a value that was not overridden would show.
    kit.colours[0] = blue;
    kit.colours[1] = red;
    nation.get_kits().add(kit);
    own.set_nation(&nation);
    EXPECT_EQ(foreground_of(own).get_value(), blue);
    EXPECT_EQ(background_of(own).get_value(), red);
}

TEST(CompRecord, AnswersItsKindsAgeAndSpecialIds)
{
    const struct
    {
        uint8_t kind;
        uint8_t age;
        bool league_record;
    } kinds[] = {{0, 100, false}, {1, 100, false}, {2, 100, true}, {3, 19, true},
                 {4, 100, false}, {5, 21, true},  {6, 18, true},  {7, 100, false}};
    // Kinds 3, 5 and 6 answer the ages 19, 21 and 18, and the rest answer 100. The league record
    // question is static and depends on the kind alone, and kind 2 shows that it does not follow
    // from having an age limit.
    for (const auto &k : kinds) {
        COMP comp;
        comp.set_kind(k.kind);
        EXPECT_EQ(comp.get_age_limit(), k.age) << int(k.kind);
        EXPECT_EQ(COMP::is_league_record_kind(k.kind), k.league_record) << int(k.kind);
    }
    for (const int32_t id : {114553, 108530, 114554, 115064, 20, 104551, 1301432}) {
        COMP comp;
        comp.set_unique_id(id);
        EXPECT_TRUE(comp.is_non_competitive()) << id;
    }
    // 21 and 114555 directly follow ids that do count, which shows that those are matched exactly
    // and not as part of a range.
    for (const int32_t id : {21, 114555, 1301394, -1}) {
        COMP comp;
        comp.set_unique_id(id);
        EXPECT_FALSE(comp.is_non_competitive()) << id;
    }
}

TEST(CompRecord, CopyTakesEveryValueButThePlaceAndId)
{
    COMP source;
    source.set_kind(comp_kinds::under_21);
    source.set_long_name("Valley Under-21 League");
    source.set_short_name("Valley U21");
    source.set_reputation_level(6);
    source.set_level(2);
    source.set_transfer_flags(comp_flags::league_contracts);
    source.set_colours(COLOUR(red), COLOUR(green), COLOUR(blue));
    source.set_history_index(8);
    source.set_index(1);
    source.set_unique_id(11);

    // The copy goes into a derived, running competition whose id 44 and index 6 differ from the
    // source's 11 and 1. Copying either by mistake would therefore show, and would make the record
    // answer for another place in the table.
    TEST_COMP running(44);
    running.set_index(6);
    running.copy_from(source);
    EXPECT_EQ(running.get_unique_id(), 44);
    EXPECT_EQ(running.get_index(), 6);
    EXPECT_EQ(running.get_kind(), comp_kinds::under_21);
    EXPECT_EQ(text_of(running.get_long_name()), "Valley Under-21 League");
    EXPECT_EQ(text_of(running.get_short_name()), "Valley U21");
    EXPECT_EQ(running.get_reputation_level(), 6);
    EXPECT_EQ(running.get_transfer_flags(), comp_flags::league_contracts);
    EXPECT_EQ(running.get_history_index(), 8);
    EXPECT_EQ(running.get_trim_colour().get_value(), blue);
    // The running competition's level is its own; the record's stays the record's.
    EXPECT_EQ(running.get_level(), 2);
    EXPECT_EQ(running.get_league_level(), 0);
    // Each word is looked for separately and without regard to case, since "valley league" is not
    // a continuous piece of the long name. "u21" occurs in the short name only, and "valley cup"
    // fails because every word must be found.
    EXPECT_TRUE(running.matches_search_text(RAW_STRING("valley league")));
    EXPECT_TRUE(running.matches_search_text(RAW_STRING("u21")));
    EXPECT_FALSE(running.matches_search_text(RAW_STRING("valley cup")));
}

TEST(CompRecord, NamesByValueGoToTheClientsRecordOfThatId)
{
    DATABASE database;
    COMP *known = new COMP;
    known->set_unique_id(500);
    COMP *earlier = new COMP;
    earlier->set_unique_id(900);
    // A client's table, filled at the host's indices: a gap, and ids out of order.
    database.get_table(table_ids::competitions)->set_record(earlier, 0, true);
    // Slot 1 stays empty and id 500 comes after 900, so the lookup has to pass over a null slot
    // and cannot rely on the ids being sorted.
    database.get_table(table_ids::competitions)->set_record(known, 2, true);
    // Gives the same names under any id, so the cases below differ only in whether the table holds
    // that id.
    const auto names = [](int32_t id) {
        return BYTES().s32(id).text("Northfield Cup").byte(1).text("N. Cup").byte(2).text("NFC").data;
    };

    // The object that reads is not always the one that receives: with id 500 in the table, the
    // names go to that record and the reader's own stay empty.
    COMP reader;
    BYTE_STREAM to_known(1, names(500));
    ASSERT_TRUE(reader.read_names_by_value(to_known, database));
    EXPECT_EQ(text_of(known->get_long_name()), "Northfield Cup");
    EXPECT_EQ(text_of(known->get_three_letter_name()), "NFC");
    EXPECT_EQ(text_of(reader.get_long_name()), "");

    // No record has id 501, so the names fall to the reader itself and the read still succeeds.
    BYTE_STREAM to_reader(1, names(501));
    ASSERT_TRUE(reader.read_names_by_value(to_reader, database));
    EXPECT_EQ(text_of(reader.get_short_name()), "N. Cup");

    // Dropping one byte damages only the last text. The read must still report failure, even
    // though the id and the first two names arrived whole.
    std::vector<uint8_t> cut = names(500);
    cut.pop_back();
    BYTE_STREAM short_stream(1, cut);
    EXPECT_FALSE(reader.read_names_by_value(short_stream, database));
}
