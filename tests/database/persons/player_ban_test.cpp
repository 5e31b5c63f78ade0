/*
 * Checks a player's ban: the sentence describing it, its scope, copying, and its two stream forms.
 * A scope is a kind plus an index into a database table, so its record is looked up when asked
 * for, and tests that need a nation put one in the table first. The ban owns the match it was
 * given for, which matters when it is copied or read into again. After reading, resolve is called
 * before the scope and match are used.
 */
#include "database/persons/player_ban.h"

#include "../../foundation/byte_stream.h"
#include "competitions/fixture_reference.h"
#include "database/clubs/nation.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/raw_string.h"
#include "text_helpers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::string ban_text(const PLAYER_BAN &ban)
{
    RAW_STRING text;
    ban.get_ban_text(text);
    return text.get_text();
}

// Gives a ban with a match attached, for the tests on copying and streaming. No scope is set here,
// so a test that needs one sets it afterwards.
std::unique_ptr<PLAYER_BAN> sample_ban()
{
    auto ban = std::make_unique<PLAYER_BAN>();
    ban->rule = 4;
    ban->matches = 3;
    ban->matches_served = 1;
    ban->time_length = -1;
    ban->reason = ban_reasons::sending_off;
    ban->reason_count = 1;
    ban->until_date = QV_SHORT_DATE(40, 2003);
    ban->offence_grade = 3;
    auto *match = new SHORT_FIXTURE;
    match->date = QV_SHORT_DATE(30, 2003);
    match->goals_for = 2;
    match->goals_against = 1;
    match->stats_key = 77;
    ban->set_match(match);
    return ban;
}

} // namespace

TEST(PlayerBans, TextsNameTheLengthScopeAndReason)
{
    DATABASE database;
    PLAYER_BAN ban;
    ban.matches = 3;
    ban.reason = ban_reasons::sending_off;
    // Without a nation the text falls back on the word "domestic". A nation would put its own
    // nationality there.
    ban.set_nation_scope(ban_scopes::nation_league, nullptr);
    EXPECT_EQ(ban_text(ban), "Banned for 3 domestic league matches (Sending off).");

    // A single match, or a ban not counted in matches, is "one match".
    for (const int8_t matches : {1, 0, -1}) {
        ban.matches = matches;
        EXPECT_EQ(ban_text(ban), "Banned for one domestic league match (Sending off).") << int(matches);
    }

    const struct
    {
        uint8_t scope;
        const char *text;
    } scopes[] = {{ban_scopes::competition, "competition"}, {ban_scopes::nation_cups, "domestic cup"},
                  {ban_scopes::nation, "domestic"},         {ban_scopes::continent, "continental"},
                  {ban_scopes::international, "international"}, {ban_scopes::global, "global"},
                  {7, ""}};
    for (const auto &c : scopes) {
        ban.scope = c.scope;
        // Index 5 names no record in this fresh database, so each scope must fall back on its
        // general word. The unknown scope 7 gives an empty text.
        ban.scope_index = 5;
        RAW_STRING text;
        ban.get_scope_text(text);
        EXPECT_EQ(std::string(text.get_text()), c.text) << int(c.scope);
    }

    const struct
    {
        uint8_t reason;
        const char *text;
    } reasons[] = {{ban_reasons::yellow_cards, "5 yellow cards"},
                   {ban_reasons::points, "5 points"},
                   {ban_reasons::three_in_ten, "3 bookings in last 10 matches"},
                   {9, "Invalid ban reason"}};
    // The count shows in the texts for yellow cards and points only. The three_in_ten text keeps
    // its own 3 although the count is 5.
    ban.reason_count = 5;
    for (const auto &c : reasons) {
        ban.reason = c.reason;
        RAW_STRING text;
        ban.get_reason_text(text);
        EXPECT_EQ(std::string(text.get_text()), c.text) << int(c.reason);
    }
}

TEST(PlayerBans, ScopeSettersKeepToTheirOwnScopesAndLookUpTheirRecords)
{
    DATABASE database;
    NATION *nation = new NATION;
    nation->nationality.assign_text("Valdorian");
    database.get_table(table_ids::nations)->set_record(nation, 0, true);
    PLAYER_BAN ban;
    // A scope that is not one of the nation's own, such as 7, becomes the plain nation scope. The
    // index is the nation's place in the table, here 0.
    ban.set_nation_scope(7, nation);
    EXPECT_EQ(ban.scope, ban_scopes::nation);
    EXPECT_EQ(ban.scope_index, 0);
    EXPECT_EQ(ban.get_scope_nation(), nation);
    // Index 0 alone would not tell a nation from a competition. The scope decides which lookup may
    // answer, and the other returns null.
    EXPECT_EQ(ban.get_scope_comp(), nullptr);
    RAW_STRING text;
    ban.get_scope_text(text);
    EXPECT_STREQ(text.get_text(), "Valdorian");
    ban.set_nation_scope(ban_scopes::nation_cups, nation);
    EXPECT_EQ(ban.scope, ban_scopes::nation_cups);
    // An index past the table names nothing.
    ban.scope_index = 3;
    EXPECT_EQ(ban.get_scope_nation(), nullptr);

    ban.set_world_scope(0);
    EXPECT_EQ(ban.scope, ban_scopes::international);
    // World scopes point at no record, so the index left by the nation must be cleared to -1. A
    // null continent below gives the same -1.
    EXPECT_EQ(ban.scope_index, -1);
    ban.set_world_scope(ban_scopes::global);
    EXPECT_EQ(ban.scope, ban_scopes::global);
    ban.set_continent_scope(nullptr);
    EXPECT_EQ(ban.scope, ban_scopes::continent);
    EXPECT_EQ(ban.scope_index, -1);
}

TEST(PlayerBans, ACopyHasNoMatchAndLeavesTheOriginalsAlone)
{
    DATABASE database;
    std::unique_ptr<PLAYER_BAN> ban = sample_ban();
    auto *copy = new PLAYER_BAN(*ban);
    EXPECT_EQ(copy->get_match(), nullptr);
    EXPECT_EQ(copy->matches, 3);
    EXPECT_EQ(copy->offence_grade, 3);
    // Deleting the copy before looking at the original is the point: had the two shared one match,
    // it would be gone by now.
    delete copy;
    ASSERT_NE(ban->get_match(), nullptr);
    EXPECT_EQ(ban->get_match()->stats_key, 77);
}

TEST(PlayerBans, BothFormsRoundTripAndAWorldScopeSendsNoReference)
{
    DATABASE database;
    NATION *nation = new NATION;
    database.get_table(table_ids::nations)->set_record(nation, 0, true);
    std::unique_ptr<PLAYER_BAN> ban = sample_ban();
    ban->set_nation_scope(ban_scopes::nation, nation);

    for (const bool file : {true, false}) {
        BYTE_STREAM out;
        ASSERT_TRUE(file ? ban->write_file(out) : ban->pack(out));
        PLAYER_BAN read;
        BYTE_STREAM in(1, out.bytes);
        ASSERT_TRUE(file ? read.read_file(in, database) : read.unpack(in)) << file;
        // Ending exactly at the size shows that the reader took as many bytes as the writer made.
        // A difference would shift whatever follows the ban in a longer stream.
        EXPECT_EQ(in.position, int32_t(out.bytes.size()));
        // Both forms carry the nation as a reference, so resolve runs before the lookup, also
        // after unpack, which is given no database.
        read.resolve(database);
        EXPECT_EQ(read.get_scope_nation(), nation);
        ASSERT_NE(read.get_match(), nullptr);
        EXPECT_EQ(read.get_match()->stats_key, 77);
        BYTE_STREAM again;
        ASSERT_TRUE(file ? read.write_file(again) : read.pack(again));
        EXPECT_EQ(again.bytes, out.bytes) << file;
    }

    // Between the scope and the grade a world scope has nothing; then the match flag.
    PLAYER_BAN plain;
    plain.set_world_scope(ban_scopes::international);
    plain.matches = 2;
    plain.offence_grade = 0;
    BYTE_STREAM out;
    ASSERT_TRUE(plain.pack(out));
    // The second byte is the 2 matches. The last three are the scope (20), the grade (0) and the
    // match flag (0), side by side because a world scope writes no index between scope and grade.
    const std::vector<uint8_t> expected = {0xFF, 2, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0x6C, 0x07, 20, 0, 0};
    EXPECT_EQ(out.bytes, expected);
}

TEST(PlayerBans, ReadingAgainReplacesTheMatchItHeld)
{
    DATABASE database;
    std::unique_ptr<PLAYER_BAN> ban = sample_ban();
    BYTE_STREAM out;
    ASSERT_TRUE(ban->write_file(out));
    // The old match must go, not leak (the leak checker would tell), and the new one
    // takes its place; a stream without a match leaves none.
    BYTE_STREAM in(1, out.bytes);
    ASSERT_TRUE(ban->read_file(in, database));
    ASSERT_NE(ban->get_match(), nullptr);
    PLAYER_BAN plain;
    BYTE_STREAM none;
    ASSERT_TRUE(plain.write_file(none));
    BYTE_STREAM in_none(1, none.bytes);
    ASSERT_TRUE(ban->read_file(in_none, database));
    EXPECT_EQ(ban->get_match(), nullptr);
    // A stream that ends early fails.
    std::vector<uint8_t> cut(out.bytes.begin(), out.bytes.end() - 3);
    BYTE_STREAM in_cut(1, cut);
    EXPECT_FALSE(ban->read_file(in_cut, database));
}
