/*
 * Checks how stage names and competition histories are written to bytes and read back, and how
 * histories are cleaned and sorted. Histories refer to competitions and teams by table index in
 * the stream and by pointer in memory, so most tests build a small world of records, write, read
 * and compare pointers. A history loaded from a save needs two steps: the load itself, then a
 * resolve that turns the stored indexes into teams.
 */
#include "../database/record_fixture.h"

#include "competitions/comp.h"
#include "competitions/comp_records.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/array.h"
#include "text_helpers.h"

#include <gtest/gtest.h>

#include <vector>

using record_fixture::saved_bytes;

namespace {

// Builds the expected bytes of a packed history: the first value, a 16-bit year, then the other
// values, low byte first. For {1, 2, 0, -1, 1} and 2004 it starts 01 00 00 00 D4 07 02, and -1
// becomes four FF bytes. Five values and the year make 4 + 2 + 16 = 22 bytes.
std::vector<uint8_t> le32s(std::initializer_list<int32_t> values, int16_t year_after_first)
{
    std::vector<uint8_t> bytes;
    bool first = true;
    for (const int32_t value : values) {
        // Going through uint32_t keeps the shifts on plain bits, so negative values such as
        // INT32_MIN come out right.
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(uint8_t((uint32_t(value) >> shift) & 0xFF));
        if (first) {
            bytes.push_back(uint8_t(year_after_first & 0xFF));
            bytes.push_back(uint8_t((year_after_first >> 8) & 0xFF));
            first = false;
        }
    }
    return bytes;
}

// A world of two competitions and three teams.
struct WORLD
{
    DATABASE database;
    COMP *comps[2];
    TEAM *teams[3];

    // The order of adding fixes the table indexes: competitions 0 and 1, teams 0 to 2. The byte
    // lists in the tests rely on comps[i] and teams[i] being record i.
    WORLD()
    {
        for (COMP *&comp : comps) {
            comp = new COMP;
            database.get_table(table_ids::competitions)->add_record(comp);
        }
        for (TEAM *&team : teams) {
            team = new TEAM;
            database.get_table(table_ids::teams)->add_record(team);
        }
    }
};

} // namespace

// The returned grammar must belong to the name that was chosen. "short2lines" still counts as
// short, "longplural" goes to the long name although it contains plural, and a format with none of
// the words also gives the long name.
TEST(StageName, TextsGoByWhatTheFormatContains)
{
    STAGE_NAME name;
    name.long_name = "Quarter-Final";
    name.long_name_grammar = 1;
    name.short_name = "QF";
    name.short_name_grammar = 2;
    name.plural_name = "Quarter-Finals";
    name.plural_name_grammar = 3;
    const struct
    {
        const char *format;
        const char *text;
        uint8_t grammar;
    } cases[] = {
        {"", "Quarter-Final", 1},          {"long", "Quarter-Final", 1},    {"short", "QF", 2},
        {"short2lines", "QF", 2},          {"plural", "Quarter-Finals", 3}, {"sentence", "Quarter-Final", 1},
        {"longplural", "Quarter-Final", 1},
    };
    for (const auto &c : cases) {
        RAW_STRING out;
        EXPECT_EQ(name.get_text(out, c.format), c.grammar) << c.format;
        EXPECT_EQ(text_of(out), c.text) << c.format;
    }
}

TEST(StageName, SavesItsThreeNamesAndReadsThemBack)
{
    STAGE_NAME name;
    name.long_name = "Group B";
    name.short_name = "Grp B";
    name.plural_name = "Groups";
    name.plural_name_grammar = 7;
    name.set_index(0);
    name.set_unique_id(45);
    DATABASE database;
    // Made with new because the load puts this very object into the table as record 0.
    STAGE_NAME *loaded = new STAGE_NAME;
    BYTE_STREAM stream(1, saved_bytes(name));
    ASSERT_TRUE(record_fixture::load_after_code(*loaded, stream, database, table_ids::stage_names, 0));
    EXPECT_EQ(database.get_table(table_ids::stage_names)->get_record(0), loaded);
    EXPECT_EQ(text_of(loaded->plural_name), "Groups");
    EXPECT_EQ(loaded->plural_name_grammar, 7);
    EXPECT_EQ(find_stage_name_by_id(45), loaded);
    EXPECT_EQ(find_stage_name_by_id(46), nullptr);
}

// The ids are not one range: 73 and 76 belong but 74 and 75 between them do not. Neighbours on
// both sides are listed so that a range drawn too wide or too narrow fails.
TEST(StageName, GroupStageIdsAreThoseOfGroupsAndTheirStages)
{
    for (const int32_t id : {43, 47, 52, 73, 76, 80, 91, 106, 107, 138, 141})
        EXPECT_TRUE(is_group_stage_name_id(id)) << id;
    for (const int32_t id : {-1, 0, 42, 53, 68, 69, 72, 74, 75, 92, 102, 103, 104, 105, 108, 112, 115, 137, 142})
        EXPECT_FALSE(is_group_stage_name_id(id)) << id;
}

TEST(CompHistory, PacksTo22BytesAndUnpacksThroughTheTables)
{
    WORLD world;
    COMP_HISTORY history;
    history.comp = world.comps[1];
    history.year = 2004;
    history.teams[COMP_HISTORY::winner] = world.teams[2];
    history.teams[COMP_HISTORY::runner_up] = world.teams[0];
    // No team is written as index -1, which must come back as null.
    history.teams[COMP_HISTORY::third] = nullptr;
    history.teams[COMP_HISTORY::host_team] = world.teams[1];
    BYTE_STREAM stream;
    ASSERT_TRUE(history.pack(stream));
    EXPECT_EQ(stream.bytes, le32s({1, 2, 0, -1, 1}, 2004));
    EXPECT_EQ(int32_t(stream.bytes.size()), COMP_HISTORY::packed_bytes);

    COMP_HISTORY read;
    // The stream that was just written is read without a rewind, so packing must leave the reading
    // position at the start.
    ASSERT_TRUE(read.unpack(stream));
    EXPECT_EQ(read.comp, world.comps[1]);
    EXPECT_EQ(read.year, 2004);
    EXPECT_EQ(read.teams[0], world.teams[2]);
    EXPECT_EQ(read.teams[1], world.teams[0]);
    EXPECT_EQ(read.teams[2], nullptr);
    EXPECT_EQ(read.teams[3], world.teams[1]);
}

// The tables hold two competitions and three teams, so 2 is out of range for the competition but
// valid for a team, while 3 is bad for both. A bad index gives null without failing the read, and
// the good index 1 between bad ones must still find its team.
TEST(CompHistory, IndicesOutsideTheTablesUnpackAsNone)
{
    WORLD world;
    for (const int32_t bad : {-2, -100, 2, 3, INT32_MIN, INT32_MAX}) {
        SCOPED_TRACE(bad);
        BYTE_STREAM stream(1, le32s({bad, bad, 1, bad, bad}, 1999));
        COMP_HISTORY read;
        // Set beforehand so that the null expected below has to be written by unpack.
        read.comp = world.comps[0];
        ASSERT_TRUE(read.unpack(stream));
        EXPECT_EQ(read.comp, nullptr);
        EXPECT_EQ(read.teams[0], bad >= 3 || bad < -1 ? nullptr : world.teams[2]);
        EXPECT_EQ(read.teams[1], world.teams[1]);
    }
    const std::vector<uint8_t> whole = le32s({0, 0, 0, 0, 0}, 2000);
    // All lengths from 0 to 21 bytes must be refused, including those that end in the middle of a
    // number.
    for (size_t cut = 0; cut < whole.size(); ++cut) {
        BYTE_STREAM stream(1, std::vector<uint8_t>(whole.begin(), whole.begin() + cut));
        COMP_HISTORY read;
        EXPECT_FALSE(read.unpack(stream)) << cut;
    }
}

TEST(CompHistory, AHostsDatabaseKeepsTheSeasonAndAClientsOnlyTheRecord)
{
    WORLD world;
    COMP_HISTORY history;
    history.comp = world.comps[0];
    history.year = 2001;
    history.teams[COMP_HISTORY::winner] = world.teams[1];
    history.set_index(0);
    history.set_unique_id(3);

    COMP_HISTORY *loaded = new COMP_HISTORY;
    BYTE_STREAM host(1, saved_bytes(history, true));
    // A host's save is 31 bytes. The client's, checked at the end, is just the first byte and the
    // last 8, without competition, year and teams.
    EXPECT_EQ(host.bytes.size(), 1u + 4 + 2 + 16 + 8);
    ASSERT_TRUE(record_fixture::load_after_code(*loaded, host, world.database, table_ids::competition_histories, 0));
    // The teams come from the resolving pass.
    EXPECT_EQ(loaded->teams[0], nullptr);
    // Saved before resolving, while the team pointers are still null, the record must give the
    // same bytes. The loaded indexes therefore have to be kept until resolve uses them.
    EXPECT_EQ(saved_bytes(*loaded, true), host.bytes);
    ASSERT_TRUE(loaded->resolve(true, world.database, true));
    EXPECT_EQ(loaded->comp, world.comps[0]);
    EXPECT_EQ(loaded->year, 2001);
    EXPECT_EQ(loaded->teams[0], world.teams[1]);

    EXPECT_EQ(saved_bytes(history, false).size(), 1u + 8);
}

TEST(CompHistory, ForgetsRemovedTeamsAndOrdersByCompetitionThenYear)
{
    WORLD world;
    COMP_HISTORY history;
    TEAM removed;
    // Index -1 is what marks a team as removed; teams[0] has a real index and is kept.
    removed.set_index(-1);
    history.teams[0] = world.teams[0];
    history.teams[1] = &removed;
    history.teams[3] = &removed;
    history.forget_removed_teams();
    EXPECT_EQ(history.teams[0], world.teams[0]);
    EXPECT_EQ(history.teams[1], nullptr);
    EXPECT_EQ(history.teams[3], nullptr);

    COMP_HISTORY a, b, c, d;
    a.comp = world.comps[1];
    a.year = 2000;
    b.comp = world.comps[0];
    b.year = 2003;
    c.comp = world.comps[0];
    c.year = 2001;
    d.comp = world.comps[1];
    d.year = 1999;
    ARRAY<COMP_HISTORY *, int16_t> list;
    for (COMP_HISTORY *h : {&a, &b, &c, &d})
        list.add(h);
    // Competition 0 comes first with 2001 and 2003, then competition 1 with 1999 and 2000. By year
    // alone d would lead the list.
    list.sort(COMP_HISTORY::compare_comp_history);
    EXPECT_EQ(list.get(0), &c);
    EXPECT_EQ(list.get(1), &b);
    EXPECT_EQ(list.get(2), &d);
    EXPECT_EQ(list.get(3), &a);
}

// The id at the front of the stream decides who gets the names: id 5 is in the table, so that
// record changes and the reader stays empty, while id 6 is unknown and the reader takes the names
// itself.
TEST(StageName, NamesByValueGoToTheClientsRecordOfThatId)
{
    DATABASE database;
    STAGE_NAME *known = new STAGE_NAME(RAW_STRING("Final"), 5);
    database.get_table(table_ids::stage_names)->add_record(known);
    // Writes the id, then the long, short and plural names, each followed by its grammar byte.
    const auto names = [](int32_t id) {
        BYTE_STREAM stream;
        stream.write_long(id);
        for (const char *name : {"Play-off", "PO", "Play-offs"}) {
            RAW_STRING(name).pack(stream);
            stream.write_char(2);
        }
        return stream.bytes;
    };
    STAGE_NAME reader;
    BYTE_STREAM to_known(1, names(5));
    ASSERT_TRUE(reader.read_names_by_value(to_known, database));
    EXPECT_EQ(text_of(known->plural_name), "Play-offs");
    EXPECT_EQ(known->short_name_grammar, 2);
    EXPECT_EQ(text_of(reader.long_name), "");
    BYTE_STREAM to_reader(1, names(6));
    ASSERT_TRUE(reader.read_names_by_value(to_reader, database));
    EXPECT_EQ(text_of(reader.long_name), "Play-off");
    std::vector<uint8_t> cut = names(5);
    // Drops just the last grammar byte. The three texts are whole, yet the read must still report
    // failure.
    cut.pop_back();
    BYTE_STREAM short_stream(1, cut);
    EXPECT_FALSE(reader.read_names_by_value(short_stream, database));
    EXPECT_EQ(text_of(known->long_name), "Play-off");
}
