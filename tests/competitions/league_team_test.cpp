/*
 * Checks the rows of a league table on their own: column lookup, reset, head-to-head records and
 * the saved form. Teams are saved as an index into the teams table, so the stream tests keep a
 * small world with registered teams alive while they save and load.
 */
#include "../foundation/byte_stream.h"

#include "competitions/league_team.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The teams are registered in order, so teams[1] is saved as index 1 and loading resolves the
// index to the same pointer.
struct ROW_WORLD
{
    ROW_WORLD()
    {
        for (int32_t i = 0; i < 3; ++i) {
            teams[i] = new TEAM;
            database.get_table(table_ids::teams)->add_record(teams[i]);
        }
    }
    ~ROW_WORLD() { database.clear_tables(); }

    DATABASE database;
    TEAM *teams[3] = {};
};

} // namespace

// Column 6 is not stored but worked out as goals for minus goals against, 7 - 9 = -2, and column 7
// holds the points. Codes without a column, here 8, 9 and 255, give 0.
TEST(LeagueTeamRecord, ColumnsByCode)
{
    LEAGUE_TEAM_RECORD record;
    record.played = 5;
    record.won = 3;
    record.drawn = 1;
    record.lost = 1;
    record.goals_for = 7;
    record.goals_against = 9;
    record.points = 10;
    const int32_t expected[] = {5, 3, 1, 1, 7, 9, -2, 10, 0, 0};
    for (uint8_t column = 0; column < 10; ++column)
        EXPECT_EQ(record.get_column(column), expected[column]) << int(column);
    EXPECT_EQ(record.get_column(255), 0);
}

// The values are picked to show byte order and sign: 0x102 is written low byte first as 2, 1, a
// loss count of -1 as 0xFF and points of -2 as 0xFE, 0xFF. Changing the order or width of a field
// breaks this form.
TEST(LeagueTeamRecord, StreamFormIsByteExact)
{
    ROW_WORLD world;
    LEAGUE_TEAM_RECORD record;
    record.record = world.teams[1];
    record.played = 2;
    record.results = 1;
    record.won = 1;
    record.lost = -1;
    record.goals_for = 0x102;
    record.goals_against = 3;
    record.points = -2;
    BYTE_STREAM out;
    ASSERT_TRUE(record.save(out));
    // Team by index (mode 0, 32-bit index), five bytes, three 16-bit values.
    const std::vector<uint8_t> expected = {0, 1, 0, 0, 0, 2, 1, 1, 0, 0xFF, 2, 1, 3, 0, 0xFE, 0xFF};
    EXPECT_EQ(out.bytes, expected);
    BYTE_STREAM in(1, out.bytes);
    LEAGUE_TEAM_RECORD back;
    ASSERT_TRUE(back.load(in));
    EXPECT_EQ(back.record, world.teams[1]);
    EXPECT_EQ(back.lost, -1);
    EXPECT_EQ(back.goals_for, 0x102);
    EXPECT_EQ(back.points, -2);
}

// The arguments are index, team count, matches and whether head-to-head is kept. Four teams give a
// worst position of 4 - 1 = 3 and three opponents' records. A second reset without head-to-head
// drops those records.
TEST(LeagueTeam, ResetGivesAFreshRow)
{
    LEAGUE_TEAM row;
    row.flags = 0x2;
    row.overall.points = 9;
    row.reset(2, 4, 6, true);
    EXPECT_EQ(row.index, 2);
    EXPECT_EQ(row.worst_position, 3);
    EXPECT_EQ(row.best_position, 0);
    EXPECT_EQ(row.flags, 0);
    EXPECT_EQ(row.overall.points, 0);
    EXPECT_EQ(row.get_position_history().get_count(), 6);
    EXPECT_EQ(row.get_head_to_head().get_count(), 3);
    row.reset(0, 4, 6, false);
    EXPECT_EQ(row.get_head_to_head().get_count(), 0);
    EXPECT_FALSE(row.keeps_head_to_head());
}

// Three teams mean two opponents, so a row takes 60 bytes without records and 92 with them. The
// number of records is not in the stream, so load needs the team count. Saving the loaded row
// again must give the same bytes.
TEST(LeagueTeam, RowFormRoundTripsWithAndWithoutHeadToHead)
{
    ROW_WORLD world;
    for (const bool head_to_head : {false, true}) {
        LEAGUE_TEAM row(world.teams[0]);
        row.reset(1, 3, 4, head_to_head);
        row.fate = row_fates::qualified;
        row.flags = row_flags::champion | row_flags::minor_champion;
        row.home.won = 2;
        row.away.goals_against = 5;
        row.head_to_head_rank = 7;
        if (head_to_head)
            row.find_head_to_head(world.teams[2])->points = 3;
        BYTE_STREAM out;
        ASSERT_TRUE(row.save(out));
        // Team 5, four bytes, flags 2, three blocks of 16, the follow byte, the records.
        EXPECT_EQ(out.bytes.size(), head_to_head ? 12u + 16 * 5 : 12u + 16 * 3);
        BYTE_STREAM in(1, out.bytes);
        LEAGUE_TEAM back;
        ASSERT_TRUE(back.load(in, 3));
        EXPECT_TRUE(in.at_end());
        EXPECT_EQ(back.team, world.teams[0]);
        EXPECT_EQ(back.index, 1);
        EXPECT_EQ(back.fate, row_fates::qualified);
        EXPECT_EQ(back.worst_position, 2);
        EXPECT_EQ(back.flags, 0x102);
        EXPECT_EQ(back.home.won, 2);
        EXPECT_EQ(back.away.goals_against, 5);
        // The rank is worked out again at the next sort.
        EXPECT_EQ(back.head_to_head_rank, 0);
        ASSERT_EQ(back.get_head_to_head().get_count(), head_to_head ? 2 : 0);
        if (head_to_head) {
            EXPECT_EQ(back.get_head_to_head().get(0).record, world.teams[2]);
            EXPECT_EQ(back.get_head_to_head().get(0).points, 3);
        }
        BYTE_STREAM again;
        ASSERT_TRUE(back.save(again));
        EXPECT_EQ(again.bytes, out.bytes);
    }
}

// Every shorter prefix has to fail, including the empty one, so a row that is cut off anywhere is
// never taken as loaded. With the full stream, a team count of 0 is refused just like a negative
// one.
TEST(LeagueTeam, LoadFailsOnAShortStreamOrANegativeTeamCount)
{
    ROW_WORLD world;
    LEAGUE_TEAM row(world.teams[0]);
    row.reset(0, 3, 4, true);
    BYTE_STREAM out;
    ASSERT_TRUE(row.save(out));
    for (size_t cut = 0; cut < out.bytes.size(); ++cut) {
        BYTE_STREAM in(1, std::vector<uint8_t>(out.bytes.begin(), out.bytes.begin() + cut));
        LEAGUE_TEAM back;
        EXPECT_FALSE(back.load(in, 3)) << cut;
    }
    for (const int8_t team_count : {0, -1, -128}) {
        BYTE_STREAM in(1, out.bytes);
        LEAGUE_TEAM back;
        EXPECT_FALSE(back.load(in, team_count)) << int(team_count);
    }
}

// A lookup can write: an unknown opponent claims the first empty record, so the order of the first
// lookups fixes the order of the records. With three teams there are two records, and a third name
// gets null.
TEST(LeagueTeam, HeadToHeadTakesTheOpponentOrTheFirstEmptyRecord)
{
    ROW_WORLD world;
    LEAGUE_TEAM row(world.teams[0]);
    row.reset(0, 3, 2, true);
    LEAGUE_TEAM_RECORD *first = row.find_head_to_head(world.teams[2]);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, row.get_head_to_head().get_element_address(0));
    EXPECT_EQ(row.find_head_to_head(world.teams[2]), first);
    EXPECT_EQ(row.find_head_to_head(world.teams[1]), row.get_head_to_head().get_element_address(1));
    // Every record is another's: none, and nothing is written.
    EXPECT_EQ(row.find_head_to_head(world.teams[0]), nullptr);
    EXPECT_EQ(row.get_head_to_head().get(0).record, world.teams[2]);
    EXPECT_EQ(row.get_head_to_head().get(1).record, world.teams[1]);
}
