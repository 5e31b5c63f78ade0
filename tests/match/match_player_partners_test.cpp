/*
 * Checks whom a player picks to mark, who counts as his side's deepest man and how his pass
 * partners are ranked. The tests run on one league match started once for the whole suite, so any
 * position, pitch status or manager value a test writes is still there for the next one. Each test
 * therefore writes the state its expectations rest on straight into the players, team or manager,
 * then calls the player's method. Side 0 is the side under test and side 1 its opponents, whose
 * line-up the marking tests rebuild before choosing.
 */
#include "match/match_player.h"

#include "match_world.h"

#include "match/match.h"
#include "match/match_manager.h"
#include "match/match_team.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class MatchPlayerPartners : public testing::Test
{
protected:
    // Starting the match once spares each test the cost; the price is that changes made by a test
    // carry over.
    static void SetUpTestSuite()
    {
        world = std::make_unique<MATCH_WORLD>();
        match = world->start_league_match();
    }
    static void TearDownTestSuite()
    {
        // The match goes before the world that started it.
        match.reset();
        world.reset();
    }

    // A fatal failure here keeps the test body from running, so a match that failed to start is
    // reported instead of dereferenced.
    void SetUp() override { ASSERT_TRUE(match); }

    static MATCH_TEAM &side(int32_t n) { return *match->teams[n]; }

    // The opposing side holds its keeper in entry 0 and then the given positions, all in
    // play; every later entry sits on the bench.
    static void line_up_opponents(const std::vector<uint16_t> &positions)
    {
        MATCH_TEAM &other = side(1);
        for (int32_t i = 0; i < other.squad_size; ++i) {
            MATCH_PLAYER &p = *other.squad[i];
            const bool listed = i >= 1 && i <= static_cast<int32_t>(positions.size());
            // Given {0x808, 0x820}, entries 1 and 2 take those positions and entry 3 onwards gets
            // 0x240. A centre back prefers 0x240, so a choice that ignored pitch status would pick
            // a man from the bench and fail the cases.
            p.position_flags = i == 0 ? 0x201 : listed ? positions[i - 1] : 0x240;
            p.pitch_status = i == 0 || listed ? pitch_statuses::on_pitch : pitch_statuses::on_bench;
        }
    }

    static inline std::unique_ptr<MATCH_WORLD> world;
    static inline std::unique_ptr<MATCH> match;
};

// Each case: the marker's position, the touchline state, the data version, the opposing
// positions in list order, and the place in that order of the man he picks (-1 none).
TEST_F(MatchPlayerPartners, ChoosesTheMarkingTargetByPosition)
{
    struct CASE
    {
        const char *what;
        uint16_t own;
        // Turned into manager counts in the loop: three opposing central attackers against two own
        // central defenders when true, two against two when false.
        bool outnumbered;
        bool pressed;
        uint16_t version;
        std::vector<uint16_t> opponents;
        // Index into opponents, not into the squad: the keeper in entry 0 shifts it by one.
        int32_t expected;
    };
    // A first-pass match beats a second-pass one standing earlier in the list: 0x84 takes 0x820 at
    // index 1 over 0x808 at index 0, yet takes 0x808 when it is alone. Versions 101 and 102 sit on
    // either side of the change for outnumbered wide backs.
    const CASE cases[] = {
        {"left back prefers a first-pass winger over a second-pass wing back", 0x84, false, false, 105,
         {0x808, 0x820}, 1},
        {"left back falls back to the right wing back in the second pass", 0x84, false, false, 105, {0x808}, 0},
        {"right back takes a left winger", 0x804, false, false, 105, {0x10, 0xC0}, 1},
        {"outnumbered left back before version 102 takes the inside-right attacker", 0x84, true, false, 101,
         {0x820, 0x440}, 1},
        {"outnumbered right back before version 102 takes the inside-left attacker", 0x808, true, false, 101,
         {0x140}, 0},
        {"outnumbered wide back from version 102 marks nobody", 0x84, true, false, 102, {0x440, 0x840}, -1},
        {"outnumbered right back from version 102 marks nobody", 0x804, true, false, 105, {0x140}, -1},
        {"outnumbered inside defender marks nobody", 0x104, true, false, 105, {0x440}, -1},
        {"inside defender takes the mirrored attacker", 0x104, false, false, 105, {0x140, 0x440}, 1},
        {"centre back takes a centre forward in the first pass", 0x204, true, false, 105, {0x220, 0x240}, 1},
        {"centre back takes the centre playmaker in the second pass", 0x204, false, false, 105, {0x220}, 0},
        {"left midfielder under pressure tracks the right winger", 0x90, false, true, 105, {0x804, 0x820}, 1},
        {"left midfielder otherwise takes the right back", 0x90, false, false, 105, {0x804, 0x820}, 0},
        {"left midfielder's second pass reaches the right forward", 0x90, true, false, 105, {0x840}, 0},
        {"left attacking midfielder's second pass has no right forward", 0xA0, true, false, 105, {0x840}, -1},
        {"right midfielder otherwise takes the left wing back", 0x810, false, false, 105, {0x88}, 0},
        {"right midfielder under pressure takes an inside-left midfielder late", 0x810, false, true, 105,
         {0x84, 0x110}, 1},
        {"holding midfielder takes the facing attacking midfielder", 0x108, false, false, 105, {0x120, 0x420}, 1},
        {"centre forward takes the centre back", 0x240, false, false, 105, {0x104, 0x204}, 1},
        {"sweeper takes the centre forward", 0x202, true, false, 105, {0x240}, 0},
        {"a goalkeeper marks nobody", 0x201, false, false, 105, {0x240}, -1},
    };
    MATCH_PLAYER &marker = *side(0).squad[5];
    MATCH_MANAGER &manager = *side(0).manager;
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.what);
        line_up_opponents(c.opponents);
        marker.position_flags = c.own;
        manager.opposing_central_attackers = c.outnumbered ? 3 : 2;
        manager.own_central_defenders = 2;
        manager.under_pressure = c.pressed ? 1 : 0;
        match->data_version = c.version;
        // An expected index of 1 means squad entry 2.
        MATCH_PLAYER *expected = c.expected < 0 ? nullptr : side(1).squad[1 + c.expected];
        EXPECT_EQ(marker.choose_marking_target(), expected);
    }
    // The match is shared, so the version and the pressure flag must not leak into later tests.
    match->data_version = MATCH::data_version_now;
    manager.under_pressure = 0;
}

// The opposing keeper and men out of play are passed over; one lying hurt on the pitch
// is still marked.
TEST_F(MatchPlayerPartners, MarkingSkipsKeepersAndMenOutOfPlay)
{
    // All three hold the same suitable position, so only their eligibility can decide between
    // them.
    line_up_opponents({0x840, 0x840, 0x840});
    // Bit 0x1, also set in the usual keeper position 0x201, still marks him as the keeper. With
    // 0x840 added he would otherwise be the first suitable man in the list.
    side(1).squad[0]->position_flags = 0x840 | 0x1;
    side(1).squad[1]->pitch_status = pitch_statuses::sent_off;
    side(1).squad[2]->pitch_status = pitch_statuses::injured_on_pitch;
    MATCH_PLAYER &marker = *side(0).squad[4];
    marker.position_flags = 0x84;
    side(0).manager->opposing_central_attackers = 2;
    // Entry 0 is passed over as keeper and entry 1 as sent off, which leaves the injured man in
    // entry 2.
    EXPECT_EQ(marker.choose_marking_target(), side(1).squad[2]);
    side(1).squad[2]->pitch_status = pitch_statuses::substituted;
    EXPECT_EQ(marker.choose_marking_target(), side(1).squad[3]);
}

// Without the flag only the deepest man himself qualifies; with it, so does a team-mate less than
// 50 from him along the pitch, on either side.
TEST_F(MatchPlayerPartners, TellsTheDeepestManAndThoseLevelWithHim)
{
    MATCH_TEAM &own = side(0);
    MATCH_PLAYER &last = *own.squad[3];
    MATCH_PLAYER &other = *own.squad[4];
    // Set by hand, so the test does not depend on how the team works out its deepest man.
    own.deepest_player = &last;
    last.y = 400;
    EXPECT_TRUE(last.is_deepest_player(false));
    EXPECT_FALSE(other.is_deepest_player(false));
    // Around 400, the values 449 and 351 are 49 away and count as level, while 450 and 350 are
    // exactly 50 away and do not.
    for (const auto &[at, level] : {std::pair{449, true}, {450, false}, {351, true}, {350, false}}) {
        other.y = at;
        EXPECT_EQ(other.is_deepest_player(true), level) << at;
    }
    // With no deepest man recorded nobody qualifies, whichever way the flag is set.
    own.deepest_player = nullptr;
    EXPECT_FALSE(last.is_deepest_player(false));
    EXPECT_FALSE(other.is_deepest_player(true));
}

// The ranking covers the side's whole list, bench included, so that a substitute who comes
// on after the list was made is there to receive a pass and climbs it as he gets them.
TEST_F(MatchPlayerPartners, RanksPassPartnersOverTheWholeSquad)
{
    MATCH_TEAM &own = side(0);
    MATCH_PLAYER &kicker = *own.squad[6];
    for (int32_t &count : kicker.passes_to)
        count = 0;
    // Emptying the first place is enough for the next call to lay out the list afresh.
    kicker.pass_partners[0] = nullptr;
    const int32_t size = own.squad_size;
    // Entry 15 is used below as the substitute, so the squad needs at least 16 men.
    ASSERT_GT(size, 15);

    // No receiver means no pass is counted. With all counts at zero the order is the squad's own,
    // closing up over the kicker: place 5 holds entry 5, place 6 holds entry 7, and he himself
    // comes last.
    kicker.sort_pass_partners(nullptr);
    for (int32_t i = 0; i + 1 < size; ++i)
        EXPECT_EQ(kicker.pass_partners[i], own.squad[i < 6 ? i : i + 1]) << i;
    EXPECT_EQ(kicker.pass_partners[size - 1], &kicker);
    for (int32_t i = size; i < MATCH_PLAYER::squad_places; ++i)
        EXPECT_EQ(kicker.pass_partners[i], nullptr);

    MATCH_PLAYER &substitute = *own.squad[15];
    EXPECT_EQ(substitute.pitch_status, pitch_statuses::on_bench);
    substitute.pitch_status = pitch_statuses::on_pitch;
    // Counts for entries 9 and 15 run 1-0, 1-1, 2-1, 2-2, 2-3. The last pass breaks the tie, so
    // the expected order does not hang on how equal counts are sorted.
    for (MATCH_PLAYER *receiver : {own.squad[9], &substitute, own.squad[9], &substitute, &substitute})
        kicker.sort_pass_partners(receiver);
    EXPECT_EQ(kicker.passes_to[15], 3);
    EXPECT_EQ(kicker.passes_to[9], 2);
    EXPECT_EQ(kicker.pass_partners[0], &substitute);
    EXPECT_EQ(kicker.pass_partners[1], own.squad[9]);
    EXPECT_EQ(kicker.pass_partners[size - 1], &kicker);
    // Moving men up must neither lose a place nor fill one beyond the squad's size.
    int32_t listed = 0;
    for (MATCH_PLAYER *mate : kicker.pass_partners)
        listed += mate ? 1 : 0;
    EXPECT_EQ(listed, size);
    substitute.pitch_status = pitch_statuses::on_bench;
}

} // namespace
