#include "match/match_player.h"

#include "competitions/fixture.h"
#include "match/match.h"
#include "match/match_stats.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

namespace {

// A man short of fitness is judged by his fit alone, e x 100 + X - 25000 with X his
// condition in hundredths: a player at 50% reads back the fit the ratings give him.
int32_t probed_fit(MATCH_PLAYER &player, uint16_t flags, uint32_t terms = 0, uint16_t second = 0)
{
    player.condition_fine = 500000;
    player.pending_exertion = 0;
    return (player.get_position_suitability(flags, terms, 0, 0, 0, second) + 20000) / 100;
}

void rate(MATCH_PLAYER &player, std::initializer_list<int8_t> ratings)
{
    int32_t item = 0;
    for (const int8_t r : ratings)
        player.playing_data.set_item(item++, r);
}

TEST(MatchPlayerSuitability, TheFitComesFromThePositionAndSideRatings)
{
    struct CASE
    {
        const char *name;
        std::initializer_list<int8_t> ratings; // bytes 0-11
        uint16_t flags;
        uint32_t terms;
        uint16_t second;
        int32_t fit;
    } cases[] = {
        // Every byte 10 centrally: the role fits 0 and the middle column 10 x b11 - 100.
        {"even central midfielder", {10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10}, 0x210, 0, 0, 0},
        {"even central, b11 14", {10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 14}, 0x210, 0, 0, 40},
        // A keeper at 20 fits 100, and no side is asked of him (100 more).
        {"keeper in goal", {20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0x001, 0, 0, 200},
        {"keeper in defence", {20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 20}, 0x204, 0, 0, -350 + 100 / 9},
        // No listed role: -100, and a negative fit divides the side fit.
        {"nobody at the back", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 20}, 0x204, 0, 0, -250 + 100 / 7},
        {"left winger", {0, 0, 0, 0, 12, 0, 18, 0, 0, 0, 16, 0}, 0x090, 0, 0, 20 + 60},
        {"right forward", {0, 0, 0, 0, 10, 14, 15, 0, 0, 17, 0, 0}, 0x840, 0, 0, 50 + 70},
        {"plain defensive midfielder", {0, 0, 12, 11, 16, 0, 0, 18, 0, 0, 0, 0}, 0x008, 0, 0, 80 + 100},
        {"role fit skipped", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 15}, 0x204, 0x400, 0, 50},
        {"side fit skipped", {0, 0, 18, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0x204, 0x200, 0, 80 + 100},
        // A second position is averaged in: (L + 2 e) / 3 without dividing its side fit.
        {"second position", {0, 0, 18, 0, 0, 0, 12, 0, 0, 0, 0, 10}, 0x204, 0, 0x240, (20 + 2 * 80) / 3},
    };
    for (const CASE &c : cases) {
        MATCH_PLAYER player;
        rate(player, c.ratings);
        player.match_influence = 10;
        EXPECT_EQ(probed_fit(player, c.flags, c.terms, c.second), c.fit) << c.name;
    }
}

// His listed positions are kept between judgements: ratings changed in between are read.
TEST(MatchPlayerSuitability, RatingsChangedBetweenJudgementsAreJudgedAnew)
{
    MATCH_PLAYER player;
    player.match_influence = 10;
    rate(player, {20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 20});
    EXPECT_EQ(probed_fit(player, 0x204), -350 + 100 / 9);
    rate(player, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 20});
    EXPECT_EQ(probed_fit(player, 0x204), -250 + 100 / 7);
    rate(player, {0, 0, 18, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(probed_fit(player, 0x204, 0x200), 80 + 100);
}

TEST(MatchPlayerSuitability, PenaltiesDominateAndAnEmptyPlaceDoesNotDivide)
{
    MATCH_PLAYER player;
    rate(player, {0, 0, 20, 0, 0, 0, 0, 0, 0, 0, 0, 20});
    player.match_influence = 10;
    player.person_id = 7;
    const uint32_t terms = 0x10 | 0x08;
    player.condition_fine = 1000000;
    const int32_t fit = player.get_position_suitability(0x204, terms, 0, 0, 0, 0);
    EXPECT_GT(fit, 0);
    // Not fit enough: below every fit judgement, and far below once at 35% or less.
    player.condition_fine = 574900;
    const int32_t tired = player.get_position_suitability(0x204, terms, 0, 0, 0, 0);
    EXPECT_EQ(tired, 200 * 100 + 5749 - 25000);
    EXPECT_LT(tired, fit);
    player.condition_fine = 349900;
    EXPECT_EQ(player.get_position_suitability(0x204, terms, 0, 0, 0, 0), 200 * 100 + 3499 - 25000 - 500000);

    // A cup tie takes a tireder man, and one not fit even for it scores at most
    // e x 100 - 21250.
    MATCH match;
    match.quick_simulation = 1;
    match.stats->result.fixture_kind = 3;
    player.match = &match;
    player.condition_fine = 574900;
    EXPECT_GT(player.get_position_suitability(0x204, terms, 0, 0, 0, 0), 0);
    player.condition_fine = 374900;
    EXPECT_EQ(player.get_position_suitability(0x204, terms, 0, 0, 0, 0), 200 * 100 - 21251);
    player.match = nullptr;
    player.condition_fine = 1000000;

    // No manager holds a skew of his judgement, so an empty place (-1), whose
    // variation would take a remainder by 0, is judged as a man is.
    player.person_id = -1;
    EXPECT_EQ(player.get_position_suitability(0x204, terms, 0, 0, 0, 0), fit);

    // Lying hurt with a kind he cannot play on with.
    player.pitch_status = pitch_statuses::injured_on_pitch;
    for (const int32_t kind : {1, 2, 5}) {
        player.injury_severity = kind;
        EXPECT_EQ(player.get_position_suitability(0x204, terms, 0, 0, 0, 0), -100000000) << kind;
    }
    player.injury_severity = 3;
    EXPECT_GT(player.get_position_suitability(0x204, terms, 0, 0, 0, 0), 0);
}

// The form term with the bench and the clock: a substitute counts less early on and more
// as the match runs out (P = 3000 + 150 x (minutes left - 55), at least -2000; 3500 more
// for a keeper by his ratings; -2000 in a cup tie), a man on the pitch counts more before
// the 80th minute (P = 40 x minute - 3200, three times in his own position, where he also
// fits 100 at least). Form = (6000 - P x (terms counted before + 2)) / 50.
TEST(MatchPlayerSuitability, TheFormTermWeighsTheBenchAndTheClock)
{
    struct CASE
    {
        const char *name;
        uint8_t status;
        int8_t keeper;
        uint16_t flags;
        int32_t minute;
        int32_t left;
        uint8_t fixture_kind;
        uint32_t terms;
        int32_t fit;
        int32_t quality;
    } cases[] = {
        {"bench at kick-off", pitch_statuses::on_bench, 0, 0x204, 0, 90, 2, 0, 50, (6000 - 8250 * 2) / 50},
        {"bench, 30 left", pitch_statuses::on_bench, 0, 0x204, 60, 30, 2, 0, 50, (6000 + 750 * 2) / 50},
        // (200 x 15 - 2250) / 10 + 150: a quality above 150 is spread.
        {"bench, 4 left", pitch_statuses::on_bench, 0, 0x204, 86, 4, 2, 0, 50, 225},
        {"bench keeper, 30 left", pitch_statuses::on_bench, 15, 0x001, 60, 30, 2, 0, 25, (6000 - 2750 * 2) / 50},
        {"bench in a cup tie", pitch_statuses::on_bench, 0, 0x204, 0, 90, 5, 0, 50, 225},
        {"bench after a reputation", pitch_statuses::on_bench, 0, 0x204, 60, 30, 2, 0x10, 50,
         (0 + (6000 + 750 * 3) / 50) / 2},
        {"own place, minute 20", pitch_statuses::on_pitch, 0, 0x404, 20, 70, 2, 0, 100,
         ((6000 + 7200 * 2) / 50 * 15 - 2250) / 10 + 150},
        {"other place, minute 20", pitch_statuses::on_pitch, 0, 0x204, 20, 70, 2, 0, 50,
         ((6000 + 2400 * 2) / 50 * 15 - 2250) / 10 + 150},
        {"minute 85", pitch_statuses::on_pitch, 0, 0x404, 85, 5, 2, 0, 50, 6000 / 50},
    };
    for (const CASE &c : cases) {
        MATCH match;
        match.quick_simulation = 1;
        match.quick_minute = c.minute;
        match.quick_period_end_minute = c.minute + c.left;
        match.stats->result.fixture_kind = c.fixture_kind;
        MATCH_PLAYER player;
        player.match = &match;
        // Listed as a sweeper, rated 5 in defence and judged without his sides: a
        // defender fits 50, a keeper at 15 fits 25 in goal.
        rate(player, {c.keeper, 10, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        player.match_influence = 10;
        player.rating_points = 6000;
        player.pitch_status = c.status;
        player.position_flags = 0x404;
        const uint32_t terms = c.terms | 0x01 | 0x200 | 0x800;
        const int32_t expected =
            c.quality + 50 > 0 ? c.fit * (c.quality + 50) * 4 / 5 : c.fit + c.quality + 50;
        EXPECT_EQ(player.get_position_suitability(c.flags, terms, 0, 0, 0, 0), expected) << c.name;
    }
}

TEST(MatchPlayerSuitability, TheAskedTermsRankTheBetterMan)
{
    MATCH_PLAYER known, unknown;
    for (MATCH_PLAYER *p : {&known, &unknown}) {
        rate(*p, {0, 0, 0, 0, 0, 0, 18, 0, 0, 0, 0, 16});
        p->match_influence = 10;
        p->person_id = 3;
    }
    known.world_reputation = 9000;
    unknown.world_reputation = 1000;
    EXPECT_GT(known.get_position_suitability(0x240, 0x10, 0, 0, 0, 0),
              unknown.get_position_suitability(0x240, 0x10, 0, 0, 0, 0));
    // A passing instruction favours the better passer.
    known.world_reputation = unknown.world_reputation;
    known.match_passing = 28;
    unknown.match_passing = 7;
    EXPECT_EQ(known.get_position_suitability(0x240, 0x10, 0, 0, 0, 0),
              unknown.get_position_suitability(0x240, 0x10, 0, 0, 0, 0));
    EXPECT_GT(known.get_position_suitability(0x240, 0x10 | 0x8000, 0x4, 0, 0, 0),
              unknown.get_position_suitability(0x240, 0x10 | 0x8000, 0x4, 0, 0, 0));
    // A keeper comes first when the terms ask for it.
    known.position_flags = 0x1;
    EXPECT_EQ(known.get_position_suitability(0x240, 0x10 | 0x4000000, 0, 0, 0, 0) -
                  known.get_position_suitability(0x240, 0x10, 0, 0, 0, 0),
              100000);
}

// Giving up the target of his action clears the mark and the cover on both sides, and
// the marked man keeps the count of his other markers.
TEST(MatchPlayerTarget, DroppingItClearsTheMarkAndTheCoverOnBothSides)
{
    MATCH_PLAYER marker, other_marker, marked, covered;
    marker.current.action = ME_MOVE_TO_MARK_PLAYER;
    marker.marked_player = &marked;
    other_marker.current.action = ME_MOVE_TO_MARK_PLAYER;
    other_marker.marked_player = &marked;
    marked.marker_count = 2;
    marked.first_marker = &marker;
    marker.covered_teammate = &covered;
    covered.covered_by = &marker;

    marker.drop_action_target();
    EXPECT_EQ(marker.marked_player, nullptr);
    EXPECT_EQ(marked.marker_count, 1);
    EXPECT_EQ(marked.first_marker, nullptr);
    EXPECT_EQ(marker.covered_teammate, nullptr);
    EXPECT_EQ(covered.covered_by, nullptr);

    // The last marker leaves the count at nothing, and a second call changes nothing.
    marked.marker_count = 0;
    other_marker.drop_action_target();
    other_marker.drop_action_target();
    EXPECT_EQ(marked.marker_count, 0);
    EXPECT_EQ(other_marker.marked_player, nullptr);
}

TEST(MatchPlayerFouls, EachOffenceHasItsDescription)
{
    const struct
    {
        int32_t code, event_id;
    } cases[] = {{501, 8171}, {504, 8170}, {506, 8421}, {507, 8417}, {510, 8418},
                 {511, 8459}, {513, 8180}, {512, 8169}, {500, 8169}, {514, 8169}};
    for (const auto &c : cases)
        EXPECT_EQ(MATCH_PLAYER::get_foul_event(c.code), c.event_id) << c.code;
}

} // namespace
