/*
 * Checks a club that stands for a league: it answers names and reputation from that league, and
 * saves its own fields in front of the ordinary club data. The stream test saves a body, loads it
 * back, resolves its league from the stored index and compares a second save byte for byte.
 */
#include "database/clubs/team_container.h"

#include "../../foundation/byte_stream.h"
#include "competitions/comp.h"
#include "database/database.h"
#include "database/database_file_format.h"
#include "database/database_table.h"

#include <gtest/gtest.h>

#include <vector>

TEST(LeagueBodyClub, ReputationAndTextComeFromItsLeague)
{
    LEAGUE_BODY_CLUB body;
    RAW_STRING text("left over");
    // Without a league the reputation is 0, and the text is emptied, not left as the caller passed
    // it.
    EXPECT_EQ(body.get_first_team_reputation(), 0);
    EXPECT_EQ(body.get_text(text, "short"), 0);
    EXPECT_TRUE(text.is_empty());

    COMP league;
    league.set_short_name("USL");
    league.set_long_name("United Soccer League");
    league.set_reputation_level(12);
    body.set_league_comp(&league);
    // Level 12 is answered as 6000, which is 500 times the level.
    EXPECT_EQ(body.get_first_team_reputation(), 6000);
    body.get_text(text, "long");
    EXPECT_STREQ(text.get_text(), "United Soccer League");
    EXPECT_TRUE(body.is_league_body());
}

TEST(LeagueBodyClub, StreamsItsOwnFieldsBeforeTheClubPart)
{
    DATABASE database;
    database.set_version(database_versions::current);
    COMP *league = new COMP;
    // Index 2 is what the saved body holds for its league, as the first four bytes 2, 0, 0, 0
    // show.
    database.get_table(table_ids::competitions)->set_record(league, 2, true);
    LEAGUE_BODY_CLUB body;
    body.set_league_comp(league);
    body.money_amount = 750000;
    body.body_flag = 1;
    body.set_index(0);

    // Without whole only the three own fields.
    BYTE_STREAM own;
    ASSERT_TRUE(body.save(own, false, true));
    // Longs are stored with the lowest byte first: 750000 is 0x0B71B0, hence B0 71 0B 00. The flag
    // follows as one byte.
    EXPECT_EQ(own.bytes, (std::vector<uint8_t>{2, 0, 0, 0, 0xB0, 0x71, 0x0B, 0x00, 1}));

    BYTE_STREAM whole;
    ASSERT_TRUE(body.save(whole, true, true));
    ASSERT_GT(whole.bytes.size(), 10u);
    // A whole save begins with the type code 12. It is cut off below because load expects the
    // bytes after it.
    EXPECT_EQ(whole.bytes[0], 12);
    const std::vector<uint8_t> record(whole.bytes.begin() + 1, whole.bytes.end());
    EXPECT_EQ(std::vector<uint8_t>(record.begin(), record.begin() + 9), own.bytes);

    auto *read = new LEAGUE_BODY_CLUB;
    BYTE_STREAM stream(1, record);
    ASSERT_TRUE(read->load(stream, true, database, table_ids::clubs, 0, true));
    EXPECT_TRUE(stream.at_end());
    EXPECT_EQ(database.get_table(table_ids::clubs)->get_record(0), read);
    EXPECT_EQ(read->money_amount, 750000);
    EXPECT_EQ(read->body_flag, 1);
    // Loading leaves only the league's index; the pointer is there after resolve, which needs the
    // competition to be in the table.
    database.set_load_phase(0);
    ASSERT_TRUE(read->resolve(true, database, true));
    EXPECT_EQ(read->get_league_comp(), league);
    BYTE_STREAM again;
    ASSERT_TRUE(read->save(again, true, true));
    EXPECT_EQ(again.bytes, whole.bytes);

    // Cut anywhere, in its own fields or in the club and container parts, it does not load.
    for (size_t cut = 0; cut < record.size(); ++cut) {
        LEAGUE_BODY_CLUB part;
        BYTE_STREAM cut_stream(1, std::vector<uint8_t>(record.begin(), record.begin() + cut));
        EXPECT_FALSE(part.load(cut_stream, true, database, table_ids::clubs, 1, true)) << cut;
    }
    // None of the failed loads entered its record at index 1, so the table still has only the
    // first.
    EXPECT_EQ(database.get_table(table_ids::clubs)->get_count(), 1);
}
