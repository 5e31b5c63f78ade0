/*
 * Checks the match statistics record: its byte layout, its reading back in both byte orders and
 * from a message, and the answers it works out from its counts. Most of the streaming tests fill a
 * record, pack it, look at fixed offsets and unpack it into another record, then compare the
 * packed bytes of the two. The offsets are counted from the end of the embedded result, whose size
 * is measured at run time. The share, index and on-pitch tests need no world and use plain
 * records.
 */
#include "match/match_stats.h"

#include "../competitions/fixture_world.h"
#include "../foundation/byte_stream.h"
#include "../foundation/file_fixture.h"
#include "foundation/message.h"
#include "report_capture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class MatchStats : public FILE_FIXTURE
{
protected:
    // The base fixture is set up before the world and torn down after it. Reports are cleared
    // last, so a test that expects none is not misled by earlier ones.
    void SetUp() override
    {
        FILE_FIXTURE::SetUp();
        world = std::make_unique<FIXTURE_WORLD>();
        clear_captured_reports();
    }
    void TearDown() override
    {
        world.reset();
        FILE_FIXTURE::TearDown();
    }

    // Two records count as equal here when their packed bytes match. Fields that the stream leaves
    // out are therefore not compared and need checks of their own.
    static BYTES packed(const MATCH_STATS &stats)
    {
        BYTE_STREAM stream;
        EXPECT_TRUE(stats.pack(stream));
        return stream.bytes;
    }

    std::unique_ptr<FIXTURE_WORLD> world;
};

// Measures the result by packing it alone, so the offsets in the tests hold whatever its size is.
int32_t result_size(const RESULT &result)
{
    BYTE_STREAM stream;
    EXPECT_TRUE(result.pack(stream, 0));
    return static_cast<int32_t>(stream.bytes.size());
}

// Puts four bytes together, lowest first, so 0x90, 1, 0, 0 gives 400. The top byte is made
// unsigned before the shift because a value of 0x80 or more would not fit a signed int. The caller
// must leave three bytes after the position.
int32_t read_long_at(const BYTES &bytes, size_t at)
{
    return static_cast<int32_t>(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
                                static_cast<uint32_t>(bytes[at + 3]) << 24);
}

TEST_F(MatchStats, AClearedRecordTakesTheMeasuredSizeAndReadsBackEqual)
{
    MATCH_STATS stats;
    stats.clear(true);
    const BYTES bytes = packed(stats);
    const int32_t r = result_size(stats.result);
    // The 4598 bytes are 113 ahead of the incidents, 50 incidents of 16, two sides of 1836 and 13
    // at the end. A side is 180 bytes and 23 players of 72.
    EXPECT_EQ(static_cast<int32_t>(bytes.size()), 1 + r + 4598);
    EXPECT_EQ(MATCH_STATS::initialise(), 1 + r + 4598);
    EXPECT_EQ(bytes[0], 1);

    MATCH_STATS back;
    // These differ from the cleared values, so finding 11 and -1 afterwards shows that reading
    // overwrote them.
    back.squad_size = 16;
    back.man_of_the_match = 12;
    BYTE_STREAM stream(1, bytes);
    ASSERT_TRUE(back.unpack(stream));
    EXPECT_EQ(packed(back), bytes);
    EXPECT_EQ(back.squad_size, 11);
    EXPECT_EQ(back.man_of_the_match, -1);
    EXPECT_EQ(back.wind_direction, -1);
    EXPECT_EQ(back.sides[1].players[22].person, -1);
    EXPECT_TRUE(get_captured_reports().empty());
}

TEST_F(MatchStats, AFilledRecordKeepsEveryStreamedFieldInItsPlace)
{
    MATCH_STATS stats;
    stats.result.home_team = world->teams[0];
    stats.result.away_team = world->teams[1];
    stats.result.home.goals = 2;
    stats.home_defending_third[0] = 400;
    stats.attendance = 31000;
    stats.full_match = 0;
    stats.final_minute = 93;
    stats.add_incident(1, 9, 1, 67, 8040, 3, 0x100000);
    MATCH_TEAM_STATS &away = stats.sides[1];
    away.goals_for = 2;
    away.passes_completed = 311;
    away.possession[2] = 1234;
    // Colours are streamed in 16 bits with five for red: 0xF8 becomes 31, which shifted up by ten
    // is 0x7C00. The low three bits of 0xF8 are zero, so nothing is lost and the colour reads back
    // equal.
    away.colour_1 = COLOUR(0xFFF80000u);
    away.team_rating = 6120;
    away.players[22].person = 77;
    away.players[22].condition = -4;
    away.players[22].rating = 7;
    away.players[22].interceptions = 5;
    stats.weather[2] = 0xF6;
    stats.squad_size = 16;
    stats.set_match_number(4321);

    const BYTES bytes = packed(stats);
    const size_t after_result = 1 + static_cast<size_t>(result_size(stats.result));
    ASSERT_EQ(bytes.size(), after_result + 4598);
    // The offsets of the stream form, counted from the first byte after the result.
    EXPECT_EQ(read_long_at(bytes, after_result + 0), 400);
    EXPECT_EQ(read_long_at(bytes, after_result + 80), 31000);
    EXPECT_EQ(bytes[after_result + 104], 0);
    EXPECT_EQ(bytes[after_result + 105], 93);
    EXPECT_EQ(bytes[after_result + 112], 1);
    EXPECT_EQ(bytes[after_result + 113], 1);
    // The second incident slot was never filled, yet it is in the stream and starts with 255.
    EXPECT_EQ(bytes[after_result + 113 + 16], 255);
    // The away side follows the 113 leading bytes, the 800 bytes of incidents and the 1836 of the
    // home side.
    const size_t away_at = after_result + 2749;
    EXPECT_EQ(bytes[away_at + 4], 2);
    EXPECT_EQ(bytes[away_at + 23] | bytes[away_at + 24] << 8, 311);
    // The periods are 16 bytes apart, because possession is only one of the values kept for a
    // period. The third therefore starts 32 bytes after the first.
    EXPECT_EQ(read_long_at(bytes, away_at + 35 + 2 * 16), 1234);
    EXPECT_EQ(bytes[away_at + 115] | bytes[away_at + 116] << 8, 0x7C00);
    EXPECT_EQ(bytes[away_at + 178] | bytes[away_at + 179] << 8, 6120);
    const size_t last_player = away_at + 180 + 22 * 72;
    EXPECT_EQ(read_long_at(bytes, last_player), 77);
    EXPECT_EQ(bytes[last_player + 20], 0xFC);
    EXPECT_EQ(bytes[last_player + 49], 7);
    EXPECT_EQ(bytes[last_player + 71], 5);
    EXPECT_EQ(read_long_at(bytes, after_result + 4585), 4321);
    EXPECT_EQ(bytes[after_result + 4591], 0xF6);
    EXPECT_EQ(bytes.back(), 16);

    MATCH_STATS back;
    BYTE_STREAM stream(1, bytes);
    ASSERT_TRUE(back.unpack(stream));
    EXPECT_EQ(packed(back), bytes);
    EXPECT_EQ(back.result.home_team, world->teams[0]);
    EXPECT_EQ(back.result.stats_key, 4321);
    EXPECT_EQ(back.sides[1].colour_1, COLOUR(0xFFF80000u));
    EXPECT_EQ(back.incidents[0].value_2, 0x100000);
    EXPECT_TRUE(back.incidents[0].is_goal());

    // An incident count past the fifty slots is a damaged record.
    BYTES damaged = bytes;
    // The count stands just before the first slot. Fifty is the highest it may be, since the
    // record has no slot for a 51st incident.
    damaged[after_result + 112] = 51;
    MATCH_STATS refused;
    BYTE_STREAM damaged_stream(1, damaged);
    EXPECT_FALSE(refused.unpack(damaged_stream));

    // A cut record fails wherever it is cut.
    for (const size_t keep : {size_t{0}, after_result, after_result + 500, bytes.size() - 1}) {
        MATCH_STATS cut;
        BYTE_STREAM short_stream(1, BYTES(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(keep)));
        EXPECT_FALSE(cut.unpack(short_stream)) << keep;
    }
}

TEST_F(MatchStats, AReversedStreamTurnsEveryPlayersAndIncidentsValueRound)
{
    MATCH_STATS stats;
    stats.result.home_team = world->teams[0];
    stats.result.away_team = world->teams[1];
    stats.add_incident(1, 9, 1, 67, 0x0A0B0C0D, 3, 4);
    MATCH_PLAYER_STATS &player = stats.sides[1].players[22];
    player.person = 0x01020304;
    player.condition = -4;
    player.counters[1] = 0x0506;
    player.interceptions = 5;

    BYTE_STREAM native;
    ASSERT_TRUE(stats.pack(native));
    BYTE_STREAM reversed(2);
    ASSERT_TRUE(stats.pack(reversed));
    ASSERT_EQ(reversed.bytes.size(), native.bytes.size());
    const size_t after_result = 1 + static_cast<size_t>(result_size(stats.result));
    // The tick lies three bytes into its slot.
    const size_t tick_at = after_result + 113 + 3;
    EXPECT_EQ(BYTES(reversed.bytes.begin() + tick_at, reversed.bytes.begin() + tick_at + 4), (BYTES{10, 11, 12, 13}));
    EXPECT_EQ(BYTES(native.bytes.begin() + tick_at, native.bytes.begin() + tick_at + 4), (BYTES{13, 12, 11, 10}));
    const size_t last_player = after_result + 2749 + 180 + 22 * 72;
    EXPECT_EQ(BYTES(reversed.bytes.begin() + last_player, reversed.bytes.begin() + last_player + 4), (BYTES{1, 2, 3, 4}));
    // Single bytes look the same in both orders; only values of two or four bytes are turned
    // round.
    EXPECT_EQ(reversed.bytes[last_player + 20], 0xFC);
    EXPECT_EQ(reversed.bytes[last_player + 56], 5);
    EXPECT_EQ(reversed.bytes[last_player + 57], 6);
    EXPECT_EQ(native.bytes[last_player + 56], 6);
    EXPECT_EQ(reversed.bytes[last_player + 71], 5);

    MATCH_STATS back;
    BYTE_STREAM stream(2, reversed.bytes);
    ASSERT_TRUE(back.unpack(stream));
    EXPECT_EQ(back.incidents[0].tick, 0x0A0B0C0D);
    EXPECT_EQ(back.sides[1].players[22].person, 0x01020304);
    EXPECT_EQ(back.sides[1].players[22].counters[1], 0x0506);
    // Packing the record natively after a reversed read gives the native bytes, so no value was
    // left turned round.
    EXPECT_EQ(packed(back), native.bytes);
}

TEST_F(MatchStats, AMessageCarriesEachPlayersPersonBeforeHisEntry)
{
    MATCH_STATS stats;
    stats.sides[0].players[0].person = 0;
    stats.sides[1].players[5].rating = 8;
    stats.set_match_number(12);
    MESSAGE message(0);
    ASSERT_TRUE(stats.pack(message));
    const int32_t end = message.tell();
    BYTE_STREAM local;
    // The message form holds extra person references, so the comparison at the end uses the plain
    // stream form of both records.
    ASSERT_TRUE(stats.pack(local));
    // Each of the 46 entries is preceded by a person reference; an empty one is an index
    // of -1 and a kind byte, five bytes before the entry.
    const int32_t last_entry = end - (4 + 4 + 2 + 2 + 1) - MATCH_PLAYER_STATS::stream_size;
    message.seek(last_entry - 5);
    int32_t index = 0;
    ASSERT_TRUE(message.read_long(index));
    EXPECT_EQ(index, -1);
    // Reading starts at the current position, which the look at the last reference has moved.
    message.seek(0);
    MATCH_STATS back;
    ASSERT_TRUE(back.unpack(message));
    EXPECT_EQ(packed(back), local.bytes);
}

TEST_F(MatchStats, FiftyIncidentsAreKeptAndTheStreamCarriesFifty)
{
    MATCH_STATS stats;
    // The 51st incident is dropped and does not push out an earlier one: the last slot still holds
    // minute 50, from the 50th call.
    for (int32_t i = 0; i < 51; ++i)
        stats.add_incident(0, 3, 4, static_cast<uint8_t>(i + 1), i, i, -1);
    EXPECT_EQ(stats.incident_count, 50);
    EXPECT_EQ(stats.incidents[49].minute, 50);
    const BYTES full = packed(stats);
    stats.clear(false);
    // An empty record is as long as a full one, because unused slots are written too.
    EXPECT_EQ(packed(stats).size(), full.size());
}

TEST(MatchStatsShares, ThirdsAndPossessionSplitAsTheScreensShowThem)
{
    MATCH_STATS stats;
    uint8_t d = 9, m = 9, a = 9;
    // With nothing counted there are no shares: the call returns false and overwrites the nines
    // with zeros.
    EXPECT_FALSE(stats.get_third_shares(share_selectors::whole_match, d, m, a));
    EXPECT_EQ(d + m + a, 0);
    stats.home_defending_third[0] = stats.middle_third[0] = stats.home_attacking_third[0] = 1;
    ASSERT_TRUE(stats.get_third_shares(share_selectors::whole_match, d, m, a));
    EXPECT_EQ(d, 33);
    EXPECT_EQ(m, 33);
    // A third of 100 rounds down to 33 twice, and the last share takes what is left, 34, so the
    // three add up to 100.
    EXPECT_EQ(a, 34);
    // Extra time adds its two halves; an unknown selector shares nothing.
    stats.home_defending_third[3] = 1;
    stats.home_attacking_third[4] = 3;
    ASSERT_TRUE(stats.get_third_shares(share_selectors::extra_time, d, m, a));
    // Entries 3 and 4 together hold 1 defending and 3 attacking out of 4.
    EXPECT_EQ(d, 25);
    EXPECT_EQ(a, 75);
    EXPECT_FALSE(stats.get_third_shares(7, d, m, a));

    EXPECT_EQ(stats.get_team_share(share_selectors::whole_match, 0), 50);
    stats.sides[0].possession[1] = 3;
    stats.sides[1].possession[1] = 1;
    // Three of four counts give 75. Where there is nothing to divide, or the side index is neither
    // 0 nor 1, the answer is an even 50.
    EXPECT_EQ(stats.get_team_share(share_selectors::first_half, 0), 75);
    EXPECT_EQ(stats.get_team_share(share_selectors::first_half, 4), 50);
    EXPECT_EQ(stats.get_team_share(0, 0), 50);
}

TEST_F(MatchStats, ACopyKeepsWhatAStreamDropsAndTheTargetsOwnMarks)
{
    MATCH_STATS stats;
    stats.sides[0].crosses_attempted = 14;
    stats.sides[0].colour_3 = COLOUR(0xFF112233u);
    stats.sides[0].players[3].display_name_form = 2;
    stats.marker = 9;

    MATCH_STATS copy;
    // Assignment leaves the target's marker and third colour alone and brings over the rest
    // checked here, including two fields that a stream does not carry.
    copy.marker = 4;
    copy.sides[0].colour_3 = COLOUR(0xFF445566u);
    copy = stats;
    EXPECT_EQ(copy.sides[0].crosses_attempted, 14);
    EXPECT_EQ(copy.sides[0].players[3].display_name_form, 2);
    EXPECT_EQ(copy.marker, 4);
    EXPECT_EQ(copy.sides[0].colour_3, COLOUR(0xFF445566u));

    MATCH_STATS streamed;
    BYTE_STREAM stream(1, packed(stats));
    ASSERT_TRUE(streamed.unpack(stream));
    EXPECT_EQ(streamed.sides[0].crosses_attempted, 0);
    EXPECT_EQ(streamed.sides[0].players[3].display_name_form, 0);
}

TEST(MatchPlayerStats, StatisticsByIndex)
{
    MATCH_PLAYER_STATS player;
    player.pass_attempts = 200;
    player.interceptions = 4;
    player.condition = -3;
    player.goals = 2;
    // 200 would turn negative if it were taken as a signed byte, while the condition must stay
    // negative. Indexes outside 0 to 19 give 0.
    const struct { int32_t index; int16_t value; } cases[] = {{0, 200}, {12, 4}, {17, -3}, {19, 2}, {20, 0}, {-1, 0}};
    for (const auto &c : cases)
        EXPECT_EQ(player.get_stat(c.index), c.value) << c.index;
}

TEST(MatchTeamStats, APlayerIsOnThePitchUntilHeLeavesIt)
{
    MATCH_TEAM_STATS side;
    side.players[2].minute_injured = 30;
    side.players[12].minute_brought_on = 30;
    side.players[5].minute_sent_off = 70;
    // The first eleven are on from the start unless injured or sent off; a later index needs a
    // minute brought on. 13 never came on, and 23 is past the last slot, 22.
    const struct { int32_t index; bool on; } cases[] = {{0, true}, {2, false}, {5, false}, {12, true}, {13, false}, {23, false}};
    for (const auto &c : cases)
        EXPECT_EQ(side.is_on_pitch(c.index), c.on) << c.index;
}

} // namespace
