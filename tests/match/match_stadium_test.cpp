/*
 * Checks how a MATCH_STADIUM is filled from a fixture, turns weather into condition flags, picks
 * the side at home and streams itself. The tests go through set_up, which puts two sides into a
 * match before the ground is set up from a fixture made for the case. They then compare the
 * record's fields, the returned side or the packed bytes with fixed values. The streamed form also
 * depends on the data version of the match that the record points to.
 */
#include "match/match_stadium.h"

#include "../foundation/byte_stream.h"
#include "match_world.h"

#include "match/match.h"
#include "match/match_team.h"

#include <gtest/gtest.h>

namespace {

using BYTES = std::vector<uint8_t>;

// The ground is set up inside a match with two sides, as the match's set-up does it.
class MatchStadium : public testing::Test
{
protected:
    // Returns what setup returns: the side at home on the ground, or null. The sides go into the
    // match first because setup is given no other way to reach them, and the tests compare the
    // result with the addresses of home and away.
    MATCH_TEAM *set_up(const FIXTURE &fixture)
    {
        match.teams[0] = &home;
        match.teams[1] = &away;
        return stadium.setup(&match, fixture);
    }
    // The sides are members of the fixture and are destroyed before the match, which is declared
    // ahead of them. Taking the pointers out here keeps the match's destructor from meeting
    // dangling ones.
    void TearDown() override { match.teams[0] = match.teams[1] = nullptr; }

    MATCH_WORLD world;
    MATCH match;
    MATCH_TEAM home;
    MATCH_TEAM away;
    MATCH_STADIUM stadium;
};

TEST_F(MatchStadium, TakesGoalDepthRoofAndCapacityFromTheGround)
{
    // The depths fit 10 plus the id's remainder by 17: 6800 leaves 0 and gives 10, 6816 leaves 16
    // and gives 26, 6805 leaves 5 and gives 15. The roof follows the lowest flag bit, so flags 3
    // gives 1 and not 3.
    const struct
    {
        int32_t id;
        uint8_t flags;
        int32_t depth;
        uint8_t roof;
    } cases[] = {{17 * 400, 0, 10, 0}, {17 * 400 + 16, 1, 26, 1}, {17 * 400 + 5, 3, 15, 1}};
    for (const auto &c : cases) {
        STADIUM *ground = world.add_ground(world.cities[0], c.id, c.flags, 31000);
        FIXTURE fixture = MATCH_WORLD::make_fixture(nullptr, nullptr, nullptr, ground);
        fixture.home_attendance = 9000;
        fixture.away_attendance = 800;
        set_up(fixture);
        EXPECT_EQ(stadium.goal_depth, c.depth) << c.id;
        EXPECT_EQ(stadium.roof, c.roof) << c.id;
        EXPECT_EQ(stadium.capacity, 31000);
        EXPECT_EQ(stadium.attendance, 9800);
        EXPECT_EQ(stadium.length, 1100);
        EXPECT_EQ(stadium.width, 750);
        EXPECT_EQ(stadium.centre_x, 375);
        EXPECT_EQ(stadium.centre_y, 550);
        EXPECT_EQ(stadium.second_length, 1100);
    }

    // Without a ground the nets are 15 deep and the crowd sets the capacity, at least
    // 10,000.
    FIXTURE none = MATCH_WORLD::make_fixture(nullptr, nullptr, nullptr, nullptr);
    // A crowd of 9,800 is below the floor, so the capacity is 10,000. With 1,500 away supporters
    // the crowd is 10,500, which is above it and is taken as it stands.
    none.home_attendance = 9000;
    none.away_attendance = 800;
    EXPECT_EQ(set_up(none), nullptr);
    EXPECT_EQ(stadium.goal_depth, 15);
    EXPECT_EQ(stadium.capacity, 10000);
    none.away_attendance = 1500;
    set_up(none);
    EXPECT_EQ(stadium.capacity, 10500);
}

TEST_F(MatchStadium, TheWeatherGivesThePlayingConditionsOfAnOpenGround)
{
    // Codes add up: kind 5 gives 8, and a temperature of exactly 1 adds 16 to make 24, while 0 and
    // 2 add nothing. Kind 3 also changes its own part, from 1 at 8 degrees to 2 at 1 degree, hence
    // 18. For kind 0, 6 degrees gives 64 although 5 and 7 give 4.
    const struct
    {
        uint8_t kind;
        int8_t temperature;
        uint16_t code;
    } cases[] = {
        {5, 1, 24}, {5, 10, 8},  {3, 8, 1},  {4, 8, 1},   {6, -2, 1}, {3, 1, 18}, {1, 8, 2},  {2, 1, 18},
        {8, 0, 32}, {9, 1, 48},  {7, 8, 0},  {0, 6, 64},  {0, 5, 4},  {0, 7, 4},  {0, 30, 4}, {0, 1, 16},
        {0, 2, 0},  {0, 4, 0},   {0, 0, 0},  {0, -5, 0},  {8, 6, 32},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(MATCH_STADIUM::compute_weather_flags(false, c.kind, c.temperature), c.code)
            << int(c.kind) << " at " << int(c.temperature);
        EXPECT_EQ(MATCH_STADIUM::compute_weather_flags(true, c.kind, c.temperature), 0);
    }
    STADIUM *covered = world.add_ground(world.cities[0], 10, 1);
    set_up(MATCH_WORLD::make_fixture(nullptr, nullptr, nullptr, covered));
    match.weather[1] = 5;
    match.weather[2] = 1;
    stadium.set_weather_flags(&match);
    EXPECT_EQ(stadium.conditions, 0);
    // Only the record's copy of the roof is cleared; the ground keeps its flag. The same weather
    // then gives 24, as in the first row of the table, so the flags are worked out from the record
    // and not from the ground.
    stadium.roof = 0;
    stadium.set_weather_flags(&match);
    EXPECT_EQ(stadium.conditions, 24);
}

TEST_F(MatchStadium, ASideIsAtHomeOnlyOnItsOwnGround)
{
    STADIUM *grounds[3] = {world.add_ground(world.cities[0], 1), world.add_ground(world.cities[0], 2),
                           world.add_ground(world.cities[1], 3)};
    TEAM *club_home = world.add_club_side(world.nations[0], grounds[0], 0);
    TEAM *club_away = world.add_club_side(world.nations[0], grounds[1], 0);
    TEAM *nation_home = world.add_national_side(world.nations[0]);
    TEAM *nation_away = world.add_national_side(world.nations[1]);
    // A club is matched by its own ground, a national side by where the ground lies: the ground in
    // the second city makes the second nation's side the home one, in whichever place it is
    // listed. Two sides of the first nation on that ground leave nobody at home.
    const struct
    {
        TEAM *home_team;
        TEAM *away_team;
        STADIUM *ground;
        MATCH_TEAM *side;
    } cases[] = {
        {club_home, club_away, grounds[0], &home},     {club_home, club_away, grounds[1], &away},
        {club_home, club_away, grounds[2], nullptr},   {nation_home, nation_away, grounds[0], &home},
        {nation_home, nation_away, grounds[2], &away}, {nation_away, nation_home, grounds[2], &home},
        {nation_home, nation_home, grounds[2], nullptr},
    };
    for (const auto &c : cases)
        EXPECT_EQ(set_up(MATCH_WORLD::make_fixture(nullptr, c.home_team, c.away_team, c.ground)), c.side)
            << c.ground->get_unique_id() << " " << c.home_team->is_national();
}

TEST_F(MatchStadium, StreamsItsGroundAndReadsTheCapacityOfOlderMatchesAsTheCrowd)
{
    // Id 36 leaves 2 when divided by 17, so the nets are 12 deep, the value expected in the
    // stream.
    STADIUM *ground = world.add_ground(world.cities[0], 36, 1, 45000);
    FIXTURE fixture = MATCH_WORLD::make_fixture(nullptr, nullptr, nullptr, ground);
    fixture.home_attendance = 30000;
    fixture.away_attendance = 2000;
    set_up(fixture);

    BYTE_STREAM stream;
    ASSERT_TRUE(stadium.pack(stream));
    // Values are written lowest byte first: 0x4C, 4 is 1100 and 0x00, 0x7D is 32000. The crowd
    // comes as total, home and away, followed by the net depth.
    const BYTES expected = {
        0, 0,                                                  // the ground's index
        0x4C, 4, 0, 0, 0xEE, 2, 0, 0, 0x77, 1, 0, 0, 0x26, 2, 0, 0, 0x4C, 4, 0, 0, // pitch
        1,                                                     // roof
        0x00, 0x7D, 0, 0, 0x30, 0x75, 0, 0, 0xD0, 7, 0, 0, 12, 0, 0, 0, // crowd and nets
        0xC8, 0xAF, 0, 0,                                      // capacity
    };
    EXPECT_EQ(stream.bytes, expected);

    MATCH_STADIUM back;
    // This record never went through setup, so it needs its match set by hand before reading: the
    // match's data version decides whether a capacity is expected.
    back.match = &match;
    BYTE_STREAM in(1, stream.bytes);
    ASSERT_TRUE(back.unpack(in));
    EXPECT_EQ(back.stadium, ground);
    EXPECT_EQ(back.capacity, 45000);
    EXPECT_EQ(back.goal_depth, 12);
    EXPECT_EQ(back.roof, 1);

    // Version 103 has no capacity, so the stream is four bytes shorter and the reader falls back
    // on the crowd, 30,000 plus 2,000.
    match.data_version = 103;
    BYTE_STREAM old_stream;
    ASSERT_TRUE(stadium.pack(old_stream));
    EXPECT_EQ(old_stream.bytes.size(), expected.size() - 4);
    BYTE_STREAM old_in(1, old_stream.bytes);
    ASSERT_TRUE(back.unpack(old_in));
    EXPECT_EQ(back.capacity, 32000);

    // A pitch without a length cannot be read.
    BYTES broken = expected;
    // These are the two low bytes of the length. The upper two are zero already, so the length
    // becomes 0. The version goes back to 105 so that the capacity is expected again and the
    // length is the only thing wrong.
    broken[2] = broken[3] = 0;
    match.data_version = 105;
    BYTE_STREAM broken_in(1, broken);
    EXPECT_FALSE(back.unpack(broken_in));
    BYTE_STREAM short_in(1, BYTES(expected.begin(), expected.end() - 1));
    EXPECT_FALSE(back.unpack(short_in));
}

} // namespace
