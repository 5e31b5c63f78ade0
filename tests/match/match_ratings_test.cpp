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

    // Once the play is over, settling the statistics leaves the condition the whistle
    // recorded, whatever the walk off gave back; a man still at play is recorded at his
    // present condition, the exertion along his plot charged.
    player(1, 3).condition = 9900;
    player(1, 3).condition_fine = 876543;
    player(1, 3).pending_exertion = 12345;
    record(1, 3).condition = 61;
    match->compute_side_rating(1);
    EXPECT_EQ(record(1, 3).condition, 61);
    match->state_flags = match_states::timed_play | match_states::normal_time | match_states::second_half;
    match->compute_side_rating(1);
    EXPECT_EQ(record(1, 3).condition, 86);
    // A man off the pitch keeps what his leaving recorded.
    player(1, 4).pitch_status = pitch_statuses::sent_off;
    record(1, 4).condition = 55;
    match->compute_side_rating(1);
    EXPECT_EQ(record(1, 4).condition, 55);
    match->state_flags = 0x4220200;

    // Nobody with minutes: the side is rated 0.
    for (int32_t entry = 0; entry < match->list_size; ++entry)
        player(1, entry).set_person(match.get(), nullptr);
    EXPECT_EQ(match->compute_side_rating(1), 0);
}

TEST_F(MatchRatings, PlayingOutOfPositionLeavesAMarkOnceHeHasPlayedEnough)
{
    // The match is over: its minute is the 90th.
    ASSERT_EQ(player(0, 0).get_current_minute(), 90);
    const struct
    {
        int32_t entry;
        uint8_t taken_off;
        uint8_t brought_on;
        int32_t unfamiliarity_minutes;
        uint8_t mark;
    } cases[] = {
        {0, 0, 0, 31 * 90, rating_flags::far_out_of_position},
        {1, 0, 0, 31 * 90 - 1, rating_flags::out_of_position},
        {2, 0, 0, 21 * 90 - 1, rating_flags::somewhat_out_of_position},
        {3, 0, 0, 11 * 90 - 1, 0},
        // A starter needs more than 45 minutes, a substitute more than 60.
        {4, 45, 0, 60 * 45, 0},
        {5, 46, 0, 31 * 46, rating_flags::far_out_of_position},
        {11, 0, 30, 40 * 60, 0},
        {12, 0, 29, 40 * 61, rating_flags::far_out_of_position},
    };
    for (const auto &c : cases) {
        MATCH_PLAYER &p = player(0, c.entry);
        record(0, c.entry).minute_taken_off = c.taken_off;
        record(0, c.entry).minute_brought_on = c.brought_on;
        p.unfamiliarity_minutes = c.unfamiliarity_minutes;
        p.unfamiliarity_tick = match->now;
        p.rate_for_team();
        EXPECT_EQ(p.rating_byte, c.mark) << c.entry;
        EXPECT_EQ(record(0, c.entry).spare_byte, c.mark) << c.entry;
    }
}

TEST_F(MatchRatings, AManTakenOffMayTakeItBadly)
{
    const auto flagged = [this](int32_t side) {
        int32_t count = 0;
        for (int32_t entry = 0; entry < 11; ++entry)
            count += (player(side, entry).rating_byte & rating_flags::upset_at_substitution) != 0;
        return count;
    };
    // A fine display, fit and unhappy: most take it badly; tired after a poor one, none.
    for (int32_t entry = 0; entry < 11; ++entry) {
        MATCH_PLAYER &happy = player(0, entry);
        happy.rating_points = 1000000;
        happy.condition_fine = 1000000;
        happy.unhappiness_reasons = 0x400000;
        happy.roll_substitution_upset(&player(0, 11));
        MATCH_PLAYER &tired = player(1, entry);
        tired.condition_fine = 400000;
        tired.roll_substitution_upset(&player(1, 11));
    }
    EXPECT_GE(flagged(0), 9);
    EXPECT_EQ(flagged(1), 0);
    EXPECT_EQ(record(0, 0).spare_byte & rating_flags::upset_at_substitution,
              player(0, 0).rating_byte & rating_flags::upset_at_substitution);

    // Once upset, or with no minutes yet, nothing more is drawn.
    int32_t upset = 0;
    while (upset < 11 && !(player(0, upset).rating_byte & rating_flags::upset_at_substitution))
        ++upset;
    ASSERT_LT(upset, 11);
    RANDOM before = match->random;
    player(0, upset).roll_substitution_upset(nullptr);
    record(1, 12).minute_brought_on = 90;
    player(1, 12).roll_substitution_upset(nullptr);
    EXPECT_EQ(match->random.get_number(1 << 30), before.get_number(1 << 30));
}

TEST_F(MatchRatings, TheAfterMatchRollNeedsIncidentsAndAScoreAboveNothing)
{
    const auto roll = [this](int32_t entry, uint8_t goals, int16_t counter) {
        MATCH_PLAYER &p = player(0, entry);
        p.work_rate_bias = 110; // his temper always answers
        record(0, entry).goals = goals;
        record(0, entry).counters[0] = counter;
        p.rating_byte = 0;
        p.roll_after_match(90);
        return (p.rating_byte & rating_flags::after_match_roll) != 0;
    };
    // One goal is not enough to roll at all.
    RANDOM before = match->random;
    EXPECT_FALSE(roll(0, 1, 90));
    EXPECT_EQ(match->random.get_number(1 << 30), before.get_number(1 << 30));
    // Two goals with his minutes far from the counter score below nothing.
    int32_t raised = 0;
    for (int32_t entry = 0; entry < 11; ++entry)
        raised += roll(entry, 2, 0);
    EXPECT_EQ(raised, 0);
    // Forty goals with the counter at his minutes score 2,000: most rolls succeed.
    raised = 0;
    for (int32_t entry = 0; entry < 11; ++entry)
        raised += roll(entry, 40, 90);
    EXPECT_GE(raised, 6);
}

} // namespace

namespace {

// A league match of two sides of twenty played to its end from the seed: the starters who
// played it through are recorded tired, and every substitute who came on in the last half
// hour and stayed ends fresher than they do on average. Answers how many such substitutes
// there were.
int32_t expect_late_substitutes_fresher(MATCH_WORLD &world, uint32_t seed)
{
    STADIUM *grounds[2] = {world.add_ground(world.cities[0], 194), world.add_ground(world.cities[1], 195)};
    TEAM *sides[2] = {world.add_club_side(world.nations[0], grounds[0], 20),
                      world.add_club_side(world.nations[0], grounds[1], 20)};
    MATCH match;
    match.setup_from_fixture(MATCH_WORLD::make_fixture(world.league, sides[0], sides[1], grounds[0]),
                             RANDOM_SEED(8, seed), false, true);
    EXPECT_TRUE(match.is_usable());
    if (!match.is_usable())
        return 0;
    match.prepare_kick_off(0, false);
    match.run(5, 0, 0, 0, -1);
    EXPECT_TRUE(match.state_flags & match_states::finished) << seed;
    int32_t late = 0;
    for (const MATCH_TEAM *side : match.teams) {
        int32_t sum = 0;
        int32_t count = 0;
        const auto played_on = [](const MATCH_PLAYER_STATS &record) {
            return !record.minute_taken_off && !record.minute_sent_off && !record.minute_injured;
        };
        for (int32_t entry = 0; entry < 11; ++entry) {
            const MATCH_PLAYER_STATS *record = side->players[entry] ? side->players[entry]->match_stats : nullptr;
            if (!record || !played_on(*record))
                continue;
            EXPECT_LT(record->condition, side->players[entry]->condition / 100) << seed << " " << entry;
            sum += record->condition;
            ++count;
        }
        for (int32_t entry = 11; entry < match.list_size && entry < MATCH_TEAM::player_slots; ++entry) {
            const MATCH_PLAYER_STATS *record = side->players[entry] ? side->players[entry]->match_stats : nullptr;
            if (!record || record->minute_brought_on < 60 || !played_on(*record) || count == 0)
                continue;
            EXPECT_GT(record->condition * count, sum) << seed << " " << entry;
            ++late;
        }
    }
    return late;
}

} // namespace

TEST(MatchCondition, ASubstituteWhoCameOnLateEndsFresherThanTheMenWhoPlayedItThrough)
{
    MATCH_WORLD world;
    int32_t late = 0;
    for (uint32_t seed = 9; seed < 12 && late == 0; ++seed)
        late += expect_late_substitutes_fresher(world, seed);
    EXPECT_GT(late, 0);
}
