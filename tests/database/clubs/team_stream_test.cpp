// Sides read from world files of every layout the game still reads.
#include "../record_fixture.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The defaults give the newest layout used here, since 105 passes each version test in
// side_record. A test changes only the fields it is about.
struct SIDE_FILE
{
    int16_t version = 105;
    uint8_t attached = 1;
    int16_t reputation = 500;
    // Written only below version 56, where it stands ahead of the staff lists instead of in one.
    int32_t older_staff = -1;
    int16_t fixture_years[2] = {1998, 2001};
    int16_t match_day = 40;
    uint16_t match_year = 2003;
    int32_t coach = 3;
    int16_t player_count = 2;
    int16_t block_count = 1;
    int32_t extra_comp = 6;
};

// A whole TEAM record (code 10) as a world file of that version stores it.
std::vector<uint8_t> side_record(const SIDE_FILE &f)
{
    // The order of writes is the layout. A field moved here, or a version limit changed, shifts
    // everything behind it.
    BYTE_STREAM s;
    s.write_char(10);
    s.write_char(4); // last position
    s.write_short(f.reputation);
    for (const int32_t index : {-1, -1, -1, -1}) // division, last division, stadium, manager
        s.write_long(index);
    if (f.version < 56)
        s.write_long(f.older_staff);
    s.write_long(-1); // continental cup
    s.write_char(2);
    s.write_char(9);  // flag byte
    s.write_long(-1); // continental place
    s.write_char(255);
    if (f.version >= 54) {
        s.write_short(f.fixture_years[0]);
        s.write_short(f.fixture_years[1]);
    }
    if (f.version >= 65) {
        s.write_short(f.match_day);
        s.write_unsigned_short(f.match_year);
    }
    s.write_char(0); // physios
    s.write_short(f.player_count);
    // A count may claim more entries than the record holds; at most two are written.
    for (int32_t i = 0; i < f.player_count && i < 2; ++i)
        s.write_long(10 + i);
    s.write_char(1);
    s.write_long(f.coach);
    s.write_char(0); // second players
    if (f.version >= 39)
        s.write_char(5);
    if (f.version >= 41) {
        s.write_short(f.block_count);
        for (int32_t i = 0; i < f.block_count && i < 2; ++i) {
            QV_SHORT_DATE(10, 2004).pack(s);
            QV_SHORT_DATE(20, 2004).pack(s);
            s.write_short(77);
            s.write_char(1);
        }
    }
    // From version 68 the record ends with this index, three single bytes and three longs, 19
    // bytes in all. Tests that patch or read bytes from the end count on it.
    if (f.version >= 68)
        s.write_long(f.extra_comp);
    // The TEAM_BASE part and the common part.
    s.write_char(0);
    s.write_char(0);
    if (f.version >= 32)
        s.write_char(f.attached);
    s.write_long(-1);
    s.write_long(0);
    s.write_long(500);
    return s.bytes;
}

TEAM *loaded_side(DATABASE &database, const SIDE_FILE &f)
{
    // The record carries no version of its own, so the database must be told before the load. On
    // failure the unique_ptr deletes the side and the caller gets null.
    database.set_version(f.version);
    BYTE_STREAM stream(1, side_record(f));
    auto side = std::make_unique<TEAM>();
    if (!record_fixture::load_after_code(*side, stream, database, table_ids::teams, 0, true))
        return nullptr;
    // A layout read too short could still load, so leftover bytes fail the calling test.
    EXPECT_TRUE(stream.at_end());
    return side.release();
}

} // namespace

TEST(SideFiles, OlderLayoutsTakeTheirDefaults)
{
    // Below version 32 the byte is not stored and the side takes 0. At version 40 a stored 2 also
    // becomes 0 while 1 is kept; at 64 the 2 stays.
    const struct
    {
        int16_t version;
        uint8_t stored_attached;
        uint8_t attached;
    } attached_cases[] = {{31, 1, 0}, {40, 2, 0}, {40, 1, 1}, {64, 2, 2}};
    for (const auto &c : attached_cases) {
        DATABASE database;
        SIDE_FILE f;
        f.version = c.version;
        f.attached = c.stored_attached;
        const TEAM *side = loaded_side(database, f);
        ASSERT_TRUE(side) << c.version;
        EXPECT_EQ(side->get_attached(), c.attached) << c.version;
    }

    // Versions 58 and 61 do store 1998 and 2001, yet the side must answer 10000 and 0, the empty
    // range. Those bytes must still be read past, or the rest of the record would be misread.
    const struct
    {
        int16_t version;
        int16_t first;
        int16_t last;
    } year_cases[] = {{53, 10000, 0}, {58, 10000, 0}, {61, 10000, 0}, {62, 1998, 2001}};
    for (const auto &c : year_cases) {
        DATABASE database;
        SIDE_FILE f;
        f.version = c.version;
        const TEAM *side = loaded_side(database, f);
        ASSERT_TRUE(side) << c.version;
        EXPECT_EQ(side->get_first_fixture_year(), c.first) << c.version;
        EXPECT_EQ(side->get_last_fixture_year(), c.last) << c.version;
    }

    // Loading raises 0 and -5 to the floor of 1.
    for (const int16_t reputation : {0, -5, 1}) {
        DATABASE database;
        SIDE_FILE f;
        f.reputation = reputation;
        EXPECT_EQ(loaded_side(database, f)->get_reputation(), 1) << reputation;
    }

    {
        DATABASE database;
        SIDE_FILE f;
        f.version = 55;
        // The index comes before the staff list in the record but ends up behind it: coach 3 makes
        // one entry, and 8 becomes entry 1.
        f.older_staff = 8;
        TEAM *side = loaded_side(database, f);
        ASSERT_TRUE(side);
        ASSERT_EQ(side->get_coaching_staff().get_count(), 2);
        EXPECT_EQ(side->get_coaching_staff().get(1).get_stored_index(), 8);
        EXPECT_EQ(side->get_unhappy_player_count(), 5);
        EXPECT_EQ(side->get_fixture_blocks().get_count(), 1);
    }
    // These versions lie on both sides of two limits: the match date is stored from 65, the
    // further competition from 68.
    for (const int16_t version : {64, 65, 67, 68}) {
        DATABASE database;
        SIDE_FILE f;
        f.version = version;
        TEAM *side = loaded_side(database, f);
        ASSERT_TRUE(side);
        EXPECT_EQ(side->get_match_date().get_day_of_year(), version >= 65 ? 40 : 0) << version;
        EXPECT_EQ(side->get_match_date().get_year(), version >= 65 ? 2003 : 0) << version;
        // Before it was stored the further competition is none, never a stale index.
        BYTE_STREAM saved;
        ASSERT_TRUE(side->save(saved, true, true));
        // Fifteen bytes follow the further competition, so its lowest byte lies 19 from the end.
        // 0xFF there is the lowest byte of -1.
        EXPECT_EQ(saved.bytes[saved.bytes.size() - 19], version >= 68 ? 6 : 0xFF) << version;
        EXPECT_EQ(side->get_human_marker(), 0);
        EXPECT_EQ(side->get_flag_byte(), 9);
    }
}

TEST(SideFiles, CountsBeyondTheirLimitsOrTheStreamFailBeforeAnyListGrows)
{
    // For a negative count side_record writes no entries, for a huge one only two. The loader has
    // to compare the count with what the stream still holds: 30000 players would need 120000
    // bytes.
    const struct
    {
        const char *what;
        int16_t player_count;
        int16_t block_count;
    } cases[] = {
        {"negative squad", -1, 1},
        {"squad beyond the stream", 30000, 1},
        {"negative blocks", 2, -3},
        {"blocks beyond the stream", 2, 20000},
    };
    for (const auto &c : cases) {
        DATABASE database;
        SIDE_FILE f;
        f.player_count = c.player_count;
        f.block_count = c.block_count;
        BYTE_STREAM stream(1, side_record(f));
        TEAM side;
        int8_t code = 0;
        // The code byte is taken off by hand, because load starts behind it.
        ASSERT_TRUE(stream.read_char(code));
        EXPECT_FALSE(side.load(stream, true, database, table_ids::teams, 0, true)) << c.what;
        EXPECT_EQ(database.get_table(table_ids::teams)->get_count(), 0) << c.what;
    }

    // A staff list indexed by a signed byte holds at most 127.
    for (const int count : {127, 128, 255}) {
        // The same body as the newest layout, without the code in front and the TEAM_BASE and
        // common parts behind. The false passed to load goes with this shorter form.
        BYTE_STREAM s;
        s.write_char(0);
        s.write_short(100);
        for (int i = 0; i < 5; ++i) // competitions, stadium, manager, continental cup
            s.write_long(-1);
        s.write_char(0);
        s.write_char(0);
        s.write_long(-1);
        s.write_char(0);
        for (int i = 0; i < 4; ++i) // fixture years and match date
            s.write_short(0);
        // As signed bytes 128 and 255 are -128 and -1. All their entries do follow, so a short
        // stream is not what makes the load fail.
        s.write_char(static_cast<uint8_t>(count));
        for (int i = 0; i < count; ++i)
            s.write_long(i);
        s.write_short(0);
        s.write_char(0);
        s.write_char(0);
        s.write_char(0);
        s.write_short(0);
        s.write_long(-1);
        s.position = 0;
        DATABASE database;
        TEAM side;
        EXPECT_EQ(side.load(s, false, database, table_ids::teams, 0, true), count <= 127) << count;
        if (count <= 127) {
            EXPECT_EQ(side.get_physio_staff().get_count(), count);
        }
    }
}

TEST(SideFiles, ARecordCutAnywhereAnswersFalse)
{
    SIDE_FILE f;
    const std::vector<uint8_t> whole = side_record(f);
    // Each proper prefix is tried, from the code byte alone to one byte short of the whole.
    for (size_t length = 1; length < whole.size(); ++length) {
        DATABASE database;
        database.set_version(f.version);
        BYTE_STREAM stream(1, std::vector<uint8_t>(whole.begin(), whole.begin() + length));
        TEAM side;
        EXPECT_FALSE(record_fixture::load_after_code(side, stream, database, table_ids::teams, 0, true))
            << length;
    }
}

TEST(SideFiles, OwnersAndPersonsAreLinkedByThePassAndEmptyEntriesLeave)
{
    DATABASE database;
    CLUB *club = new CLUB;
    ASSERT_TRUE(database.get_table(table_ids::clubs)->set_record(club, 0, true));
    SIDE_FILE f;
    BYTE_STREAM stream(1, side_record(f));
    // The last 12 bytes are three longs, the first being the owner index, written as -1. All four
    // of its bytes must be cleared to name index 0, where the club was put.
    stream.bytes[stream.bytes.size() - 12] = 0; // owner index 0
    stream.bytes[stream.bytes.size() - 11] = 0;
    stream.bytes[stream.bytes.size() - 10] = 0;
    stream.bytes[stream.bytes.size() - 9] = 0;
    auto side = std::make_unique<TEAM>();
    ASSERT_TRUE(record_fixture::load_after_code(*side, stream, database, table_ids::teams, 0, true));
    TEAM *loaded = side.release();
    EXPECT_EQ(loaded->get_owner(), nullptr);
    database.resolve_tables(1);
    EXPECT_EQ(loaded->get_owner(), club);
    // The persons come with the people file; none of the indices names one.
    EXPECT_EQ(loaded->get_players().get_count(), 2);
    // Players 10 and 11 and coach 3 find no person in this pass, so their entries are dropped.
    database.resolve_tables(2);
    EXPECT_EQ(loaded->get_players().get_count(), 0);
    EXPECT_EQ(loaded->get_coaching_staff().get_count(), 0);
}

TEST(NewSides, TakeAnIdAboveEveryLoadedOne)
{
    DATABASE database;
    SIDE_FILE f;
    const TEAM *loaded = loaded_side(database, f);
    ASSERT_TRUE(loaded);
    CLUB club;
    club.set_unique_id(42);
    TEAM first;
    // A first team shares its club's id, 42, while the other kinds get ids of their own. The youth
    // id must also pass that of the reserves, though this test puts neither side in a table.
    first.setup_new_side(database, &club, TEAM_BASE::first_team, 1, nullptr);
    EXPECT_EQ(first.get_unique_id(), 42);
    TEAM reserves;
    TEAM youth;
    reserves.setup_new_side(database, &club, 1, 1, nullptr);
    youth.setup_new_side(database, &club, 11, 1, nullptr);
    EXPECT_GT(reserves.get_unique_id(), loaded->get_unique_id());
    EXPECT_GT(youth.get_unique_id(), reserves.get_unique_id());
    EXPECT_EQ(reserves.get_reputation(), 100);
    EXPECT_EQ(reserves.get_owner(), &club);
    EXPECT_EQ(reserves.get_first_fixture_year(), 10000);
}
