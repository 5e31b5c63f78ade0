// Career lines and past award results: their database and compact forms and the order
// of the career table.
#include "../../foundation/byte_stream.h"
#include "../record_fixture.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/person.h"
#include "database/persons/person_records.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

using record_fixture::load_after_code;

namespace {

// Gives each test two teams with ids 500 and 501 and two persons, held in slots 0 and 1 of their
// tables. Full records refer to them by index and compact ones find a team by id, so both lookups
// have something to hit.
class Histories : public testing::Test
{
protected:
    Histories()
    {
        for (int32_t i = 0; i < 2; ++i) {
            TEAM *team = new TEAM;
            team->set_unique_id(500 + i);
            database.get_table(table_ids::teams)->set_record(team, i, true);
            teams[i] = team;
            PERSON *person = create_person(2);
            database.get_table(table_ids::persons)->set_record(person, i, true);
            persons[i] = person;
        }
    }

    DATABASE database;
    TEAM *teams[2] = {};
    PERSON *persons[2] = {};
};

} // namespace

TEST_F(Histories, ACareerLineSavesLoadsAndLosesARemovedTeam)
{
    PLAYING_HISTORY line;
    line.person = persons[1];
    line.year = 1998;
    line.team = teams[1];
    line.on_loan = 1;
    line.appearances = 30;
    line.goals = 12;
    line.set_unique_id(9);
    const std::vector<uint8_t> saved = record_fixture::saved_bytes(line);
    // Code, person index, year, team index, three one-byte values and eight closing bytes: 22 in
    // all. The team index therefore starts at byte 7, which the check after the purge relies on.
    EXPECT_EQ(saved.size(), 1u + 4 + 2 + 4 + 3 + 8);

    BYTE_STREAM stream(1, saved);
    PLAYING_HISTORY *loaded = new PLAYING_HISTORY;
    ASSERT_TRUE(load_after_code(*loaded, stream, database, table_ids::playing_histories, 0));
    EXPECT_TRUE(stream.at_end());
    ASSERT_TRUE(loaded->resolve(true, database, true));
    EXPECT_EQ(loaded->person_index, 1);
    EXPECT_EQ(loaded->team, teams[1]);
    EXPECT_EQ(loaded->year, 1998);
    EXPECT_EQ(loaded->goals, 12);

    // An index of -1 marks the team as removed. The purge then clears the line's pointer, and the
    // team index is saved as -1, four 0xFF bytes.
    teams[1]->set_index(-1);
    line.purge_removed_team();
    EXPECT_EQ(line.team, nullptr);
    const std::vector<uint8_t> after = record_fixture::saved_bytes(line);
    EXPECT_EQ(std::vector<uint8_t>(after.begin() + 7, after.begin() + 11), (std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFF}));
    // The team still sits in slot 1 of the table, so it gets its index back.
    teams[1]->set_index(1);
}

TEST_F(Histories, TheCompactLineIsNineBytesAndFindsItsTeamById)
{
    EXPECT_EQ(PLAYING_HISTORY::get_compact_size(), 9);
    PLAYING_HISTORY with_team;
    with_team.year = 2003;
    with_team.team = teams[0];
    with_team.appearances = 7;
    PLAYING_HISTORY without_team;
    PLAYING_HISTORY gone;
    TEAM stranger;
    // The table holds only ids 500 and 501, so 999 is written out but finds no team on the way
    // back.
    stranger.set_unique_id(999);
    gone.team = &stranger;
    const struct
    {
        const PLAYING_HISTORY *line;
        TEAM_BASE *team;
    } cases[] = {{&with_team, teams[0]}, {&without_team, nullptr}, {&gone, nullptr}};
    for (const auto &c : cases) {
        BYTE_STREAM stream;
        ASSERT_TRUE(c.line->write_compact(stream));
        EXPECT_EQ(stream.bytes.size(), 9u);
        stream.seek(0);
        PLAYING_HISTORY read;
        // Starts with a wrong team on purpose: read_compact has to overwrite it with null when
        // there is no team or no match, not leave the field alone.
        read.team = teams[1];
        ASSERT_TRUE(read.read_compact(stream, database));
        EXPECT_EQ(read.team, c.team);
        EXPECT_EQ(read.year, c.line->year);
        EXPECT_EQ(read.appearances, c.line->appearances);
    }
    // Eight bytes, one short of a line, must be refused.
    BYTE_STREAM cut(1, std::vector<uint8_t>(8, 0));
    PLAYING_HISTORY read;
    EXPECT_FALSE(read.read_compact(cut, database));
}

TEST_F(Histories, CareerLinesOrderByPersonThenYearWithTheUnknownYearFirst)
{
    // The person decides first, so person 1 in 1990 follows person 0 in 2010, and a line without a
    // person precedes them. Swapping the arguments must flip the sign, or a sort by this function
    // would have no consistent order.
    const struct
    {
        int32_t person_a;
        int16_t year_a;
        int32_t person_b;
        int16_t year_b;
        int order;
    } cases[] = {
        {0, 1998, 0, 1999, -1}, {0, 1998, 0, -1, 1}, {0, -1, 0, 1999, -1},
        {0, -1, 0, -1, 0},      {1, 1990, 0, 2010, 1}, {-1, 2010, 0, 1990, -1},
    };
    for (const auto &c : cases) {
        PLAYING_HISTORY a;
        a.person = c.person_a < 0 ? nullptr : persons[c.person_a];
        a.year = c.year_a;
        PLAYING_HISTORY b;
        b.person = c.person_b < 0 ? nullptr : persons[c.person_b];
        b.year = c.year_b;
        EXPECT_EQ(PLAYING_HISTORY::compare_playing_histories(&a, &b), c.order) << c.year_a << " " << c.year_b;
        EXPECT_EQ(PLAYING_HISTORY::compare_playing_histories(&b, &a), -c.order);
    }
}

TEST_F(Histories, AnAwardResultSavesLoadsAndStreamsCompactly)
{
    const PERSON_AWARD_HISTORY fresh;
    EXPECT_EQ(fresh.year, -1);
    // The AND of the three values is 255 only if each one has all eight bits set, so one check
    // covers the three.
    EXPECT_EQ(fresh.values[0] & fresh.values[1] & fresh.values[2], 255);

    AWARD *award = new AWARD;
    database.get_table(table_ids::awards)->set_record(award, 0, true);
    PERSON_AWARD_HISTORY result;
    result.award = award;
    result.year = 2001;
    result.persons[0] = persons[1];
    // Place 1 stays empty, so both forms have to keep a gap between two persons instead of moving
    // the last one up.
    result.persons[2] = persons[0];
    result.values[0] = 1;
    result.values[1] = 2;
    BYTE_STREAM stream(1, record_fixture::saved_bytes(result));
    EXPECT_EQ(stream.bytes.size(), 1u + 4 + 2 + 12 + 3 + 8);
    PERSON_AWARD_HISTORY *loaded = new PERSON_AWARD_HISTORY;
    ASSERT_TRUE(load_after_code(*loaded, stream, database, table_ids::person_award_histories, 0));
    EXPECT_TRUE(stream.at_end());
    ASSERT_TRUE(loaded->resolve(true, database, true));
    EXPECT_EQ(loaded->award, award);
    EXPECT_EQ(loaded->persons[0], persons[1]);
    EXPECT_EQ(loaded->persons[1], nullptr);
    EXPECT_EQ(loaded->persons[2], persons[0]);
    EXPECT_EQ(loaded->values[1], 2);
    EXPECT_EQ(loaded->values[2], 255);

    BYTE_STREAM compact;
    ASSERT_TRUE(result.write_compact(compact));
    EXPECT_EQ(compact.bytes.size(), 2u + 2 + 3 * 6);
    compact.seek(0);
    PERSON_AWARD_HISTORY read;
    ASSERT_TRUE(read.read_compact(compact, database));
    EXPECT_EQ(read.award, award);
    EXPECT_EQ(read.year, 2001);
    EXPECT_EQ(read.persons[0], persons[1]);
    EXPECT_EQ(read.persons[1], nullptr);
    EXPECT_EQ(read.values[0], 1);
}

namespace {

// The index's entry for id 0 names the given offsets; the data holds lines of the years
// given, each followed by its next offset.
struct HISTORY_FILES
{
    // A line takes 9 compact bytes and a 4-byte next offset, so lines start at 0, 13, 26 and so
    // on. A next offset of -1 ends the chain.
    HISTORY_FILES(int32_t first, int32_t last, const std::vector<std::pair<int16_t, int32_t>> &lines)
    {
        index.write_long(first);
        index.write_long(last);
        for (const auto &[year, next] : lines) {
            PLAYING_HISTORY line;
            line.year = year;
            line.write_compact(data);
            data.write_long(next);
        }
    }

    BYTE_STREAM index;
    BYTE_STREAM data;
};

// A null list gives no years, so the cases need not tell a missing list from an empty one.
std::vector<int16_t> years_of(const PLAYING_HISTORY_LIST *list)
{
    std::vector<int16_t> years;
    for (int16_t i = 0; list && i < list->get_count(); ++i)
        years.push_back(list->get(i)->year);
    return years;
}

} // namespace

TEST_F(Histories, ACareerIsReadAlongItsChainAndAnEndlessChainEnds)
{
    // In the three-line case the chain starts at 26 (1990), goes to 13 (1991) and on to 0 (1992),
    // so the links decide and not the file order. In the last two cases the end offset 39 lies
    // beyond the data and cannot stop the walk: the loop must give its two lines once, and the
    // jump to 5000 must keep the line already read.
    const struct
    {
        const char *name;
        int32_t id;
        int32_t first;
        int32_t last;
        std::vector<std::pair<int16_t, int32_t>> lines;
        std::vector<int16_t> years;
    } cases[] = {
        {"no id", -1, 0, 0, {{1990, -1}}, {}},
        {"no lines", 0, -1, -1, {{1990, -1}}, {}},
        {"one line", 0, 13, 13, {{1990, -1}, {1991, 0}}, {1991}},
        {"three lines", 0, 26, 0, {{1992, -1}, {1991, 0}, {1990, 13}}, {1990, 1991, 1992}},
        {"a loop", 0, 0, 39, {{1990, 13}, {1991, 0}}, {1990, 1991}},
        {"out of the file", 0, 0, 39, {{1990, 5000}}, {1990}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        HISTORY_FILES files(c.first, c.last, c.lines);
        // The caller owns the returned list. The streams are passed as writing left them, so the
        // reader has to seek for itself.
        std::unique_ptr<PLAYING_HISTORY_LIST> list(
            read_playing_history_chain(files.index, files.data, c.id, database, persons[0]));
        EXPECT_EQ(years_of(list.get()), c.years);
        if (list) {
            EXPECT_EQ(list->get(0)->person, persons[0]);
        }
    }
}
