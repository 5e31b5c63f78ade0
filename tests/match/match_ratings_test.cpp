#include "match/match.h"

#include "match_world.h"

#include "match/match_player.h"
#include "match/match_stats.h"
#include "match/match_team.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class MatchRatings : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        world = std::make_unique<MATCH_WORLD>();
        grounds[0] = world->add_ground(world->cities[0], 191);
        grounds[1] = world->add_ground(world->cities[1], 192);
        sides[0] = world->add_club_side(world->nations[0], grounds[0], 16);
        sides[1] = world->add_club_side(world->nations[1], grounds[1], 16);
    }

    static void TearDownTestSuite() { world.reset(); }

    // A match over after 90 minutes whose every listed player has the running rating.
    void SetUp() override
    {
        match = std::make_unique<MATCH>();
        match->setup_from_fixture(MATCH_WORLD::make_fixture(nullptr, sides[0], sides[1], grounds[0]),
                                  RANDOM_SEED(5, 6), false, true);
        ASSERT_TRUE(match->is_usable());
        for (MATCH_TEAM *side : match->teams)
            side->prepare_kick_off(match.get());
        match->state_flags = 0x4220200;
        match->period_end_minute = 90;
        for (int32_t side = 0; side < 2; ++side)
            for (int32_t entry = 0; entry < match->list_size; ++entry)
                player(side, entry).rating_points = 6000;
    }

    MATCH_PLAYER &player(int32_t side, int32_t entry) { return *match->teams[side]->players[entry]; }
    MATCH_PLAYER_STATS &record(int32_t side, int32_t entry) { return *player(side, entry).match_stats; }

    static std::unique_ptr<MATCH_WORLD> world;
    static STADIUM *grounds[2];
    static TEAM *sides[2];
    std::unique_ptr<MATCH> match;
};

std::unique_ptr<MATCH_WORLD> MatchRatings::world;
STADIUM *MatchRatings::grounds[2] = {};
TEAM *MatchRatings::sides[2] = {};

TEST_F(MatchRatings, RunningRatingsRoundToMarksFromOneToTen)
{
    ASSERT_GE(match->list_size, 12);
    const struct
    {
        int32_t running;
        uint8_t mark;
    } cases[] = {{5499, 5}, {5500, 6}, {-700, 1}, {499, 1}, {12000, 10}, {10499, 10}, {9499, 9}, {1500, 2}};
    int32_t entry = 0;
    for (const auto &c : cases) {
        player(1, entry).rating_points = c.running;
        player(1, entry).rating_byte = static_cast<uint8_t>(40 + entry);
        ++entry;
    }
    match->rate_players();
    entry = 0;
    for (const auto &c : cases) {
        EXPECT_EQ(record(1, entry).rating, c.mark) << c.running;
        EXPECT_EQ(record(1, entry).spare_byte, 40 + entry) << c.running;
        ++entry;
    }
    // A substitute who never came on is marked too.
    EXPECT_EQ(record(0, 12).rating, 6);
}

TEST_F(MatchRatings, ManOfTheMatchIsTheFirstBestStarterOrEarlySubstitute)
{
    const struct
    {
        int32_t side;
        int32_t entry;
        uint8_t brought_on;
        int32_t running;
    } best[][2] = {
        {{0, 11, 61, 9000}, {1, 4, 0, 8000}},
        {{0, 11, 60, 9000}, {1, 4, 0, 8000}},
        {{0, 12, 0, 9000}, {1, 3, 0, 6001}},
        // A tie keeps the player met first: home before away, list order.
        {{1, 2, 0, 8000}, {0, 9, 0, 8000}},
        {{1, 2, 0, 8000}, {1, 1, 0, 8000}},
    };
    const struct
    {
        int32_t side;
        int32_t entry;
    } chosen[] = {{1, 4}, {0, 11}, {1, 3}, {0, 9}, {1, 1}};
    for (int32_t i = 0; i < 5; ++i) {
        SetUp();
        for (const auto &b : best[i]) {
            player(b.side, b.entry).rating_points = b.running;
            record(b.side, b.entry).minute_brought_on = b.brought_on;
        }
        match->rate_players();
        MATCH_PLAYER *expected = &player(chosen[i].side, chosen[i].entry);
        EXPECT_EQ(match->man_of_the_match, expected) << i;
        EXPECT_EQ(match->stats->man_of_the_match, expected->match_stats->person) << i;
    }
}

TEST_F(MatchRatings, SidesAreRatedByMarksWeightedByMinutes)
{
    for (int32_t side = 0; side < 2; ++side)
        for (int32_t entry = 0; entry < 11; ++entry)
            record(side, entry).rating = 7;
    // The home side plays at its own ground.
    EXPECT_EQ(match->compute_side_rating(0), 6990);
    EXPECT_EQ(match->compute_side_rating(1), 7020);

    // Off at 60 for a substitute marked 9; one sent off after 30; a substitute whose
    // recorded exit comes before his entry counts nothing.
    record(0, 0).minute_taken_off = 60;
    record(0, 11).minute_brought_on = 60;
    record(0, 11).rating = 9;
    record(0, 1).minute_sent_off = 30;
    record(0, 12).minute_brought_on = 80;
    record(0, 12).minute_injured = 70;
    record(0, 12).rating = 1;
    // 9 x 90 x 7 + 60 x 7 + 30 x 7 + 30 x 9 = 6,570 over 930 minutes.
    EXPECT_EQ(match->compute_side_rating(0), 6570 * 1000 / 930 - 10);

    // Settling the statistics brings the condition in percent into the record.
    player(1, 3).condition = 8765;
    match->compute_side_rating(1);
    EXPECT_EQ(record(1, 3).condition, 87);

    // Nobody with minutes: the side is rated 0.
    for (int32_t entry = 0; entry < match->list_size; ++entry)
        player(1, entry).set_person(match.get(), nullptr);
    EXPECT_EQ(match->compute_side_rating(1), 0);
}

} // namespace
