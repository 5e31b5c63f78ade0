#include "match/match_player.h"

#include "../foundation/byte_stream.h"
#include "database/database.h"
#include "match/match.h"
#include "match/match_manager.h"
#include "match/match_team.h"
#include "report_capture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

namespace {

const RANDOM_SEED seed(1234, 5678);

// How many draws the call took from the match's generator: the next number it gives is
// found along a second generator seeded alike.
int32_t draws_taken(MATCH &match, const std::function<void()> &call)
{
    match.random.set_seed(seed);
    call();
    const int32_t next = match.random.get_number(1 << 30);
    RANDOM reference(seed);
    for (int32_t count = 0; count < 1000; ++count)
        if (reference.get_number(1 << 30) == next)
            return count;
    return -1;
}

TEST(MatchPlayerActions, NamesEveryCodeAndNothingElse)
{
    const struct
    {
        uint32_t code;
        const char *name;
    } cases[] = {
        {0, "ME_NO_ACTION"},           {100, "ME_NORMAL_PASS"},       {2000, "ME_GET_ASSAULTED"},
        {1601, "ME_DEF_IFK_BACK"},     {433, "ME_MOVE_TO_BLOCK_THROW"}, {101, "UNKNOWN ACTION"},
        {1600, "UNKNOWN ACTION"},      {2001, "UNKNOWN ACTION"},      {0xFFFFFFFF, "UNKNOWN ACTION"},
        {0x80000000, "UNKNOWN ACTION"},
    };
    for (const auto &c : cases)
        EXPECT_STREQ(MATCH_PLAYER::get_action_name(c.code).get_text(), c.name) << c.code;
    int32_t named = 0;
    for (uint32_t code = 0; code <= 2100; ++code) {
        const std::string name = MATCH_PLAYER::get_action_name(code).get_text();
        if (name != "UNKNOWN ACTION") {
            ++named;
            EXPECT_EQ(name.rfind("ME_", 0), 0u) << code;
        }
    }
    EXPECT_EQ(named, 214);
}

TEST(MatchPlayerActions, MarkingCodesMarkOneOpponent)
{
    const struct
    {
        int32_t code;
        bool marks;
    } cases[] = {
        {ME_MOVE_TO_MARK_PLAYER, true}, {ME_MOVE_TO_CLOSE_DOWN_BALL_PLAYER, true},
        {ME_ATT_THROW_RIGHT_MARK_PLAYER, true}, {1202, true}, {417, false}, {419, false}, {1200, false},
        {1201, false}, {0, false},
    };
    for (const auto &c : cases) {
        DECISION record;
        record.action = c.code;
        EXPECT_EQ(MATCH_PLAYER::is_marking_code(record), c.marks) << c.code;
    }
    int32_t marking = 0;
    for (int32_t code = 0; code <= 2000; ++code) {
        DECISION record;
        record.action = code;
        marking += MATCH_PLAYER::is_marking_code(record) ? 1 : 0;
    }
    EXPECT_EQ(marking, 18);
}

std::vector<uint8_t> packed(const MATCH_PLAYER &player)
{
    BYTE_STREAM stream;
    EXPECT_TRUE(player.pack(stream));
    return stream.bytes;
}

// The stream repairs ratings, stops at the first element it cannot read and refuses a
// squad place past the side's list.
TEST(MatchPlayerStream, RepairsRatingsAndRefusesDamage)
{
    DATABASE database;
    MATCH_PLAYER player;
    player.team_list_index = 22;
    player.playing_data.set_item(0, 25);
    player.playing_data.set_item(5, -3);
    player.playing_data.set_item(12, 25);
    player.match_influence = 17;
    const std::vector<uint8_t> bytes = packed(player);
    // The extra byte comes first, then the 65 data bytes, then the squad place.
    ASSERT_GT(bytes.size(), 70u);
    EXPECT_EQ(bytes[1], 1);
    EXPECT_EQ(bytes[6], 1);
    EXPECT_EQ(bytes[13], 25);
    EXPECT_EQ(bytes[66], 22);
    EXPECT_EQ(player.playing_data.get_item(0), 1);

    MATCH_PLAYER back;
    back.match_decisions = 77;
    BYTE_STREAM whole(1, bytes);
    ASSERT_TRUE(back.unpack(whole));
    EXPECT_EQ(packed(back), bytes);
    EXPECT_EQ(back.match_decisions, 77);

    for (size_t length = 0; length < bytes.size(); ++length) {
        MATCH_PLAYER cut;
        BYTE_STREAM stream(1, std::vector<uint8_t>(bytes.begin(), bytes.begin() + length));
        EXPECT_FALSE(cut.unpack(stream)) << length;
    }
    for (int32_t limit = 0; limit < static_cast<int32_t>(bytes.size()); limit += 7) {
        BYTE_STREAM stream;
        stream.write_limit = limit;
        EXPECT_FALSE(player.pack(stream)) << limit;
    }

    const struct
    {
        uint8_t place;
        bool reads;
    } places[] = {{0, true}, {22, true}, {23, false}, {255, false}};
    for (const auto &c : places) {
        std::vector<uint8_t> changed = bytes;
        changed[66] = c.place;
        clear_captured_reports();
        MATCH_PLAYER other;
        BYTE_STREAM stream(1, changed);
        EXPECT_EQ(other.unpack(stream), c.reads) << int(c.place);
        EXPECT_EQ(count_captured_reports("squad place is out of range"), c.reads ? 0 : 1);
    }
}

TEST(MatchPlayerRolls, DrawOnceEachWhateverTheBound)
{
    MATCH match;
    MATCH_PLAYER player;
    player.match = &match;
    player.confidence = 1;
    player.match_flair = 5;
    int32_t flair = -1;
    EXPECT_EQ(draws_taken(match, [&] { flair = player.roll_flair(); }), 1);
    EXPECT_EQ(flair, 0);
    player.match_work_rate = 12;
    EXPECT_EQ(draws_taken(match, [&] { player.roll_work_rate(); }), 3);
    player.match_decisions = 3;
    for (int32_t i = 0; i < 50; ++i) {
        const int32_t roll = player.roll_decisions();
        EXPECT_TRUE(roll >= 0 && roll < 8) << roll;
    }
}

TEST(MatchPlayerQueries, ChannelsAndDecisionHold)
{
    MATCH_PLAYER player;
    const struct
    {
        uint8_t attacks_up;
        int32_t x;
        bool left;
        bool right;
    } cases[] = {
        {1, 200, false, false}, {1, 186, true, false}, {1, 281, false, true},
        {0, 300, true, false},  {0, 281, false, false}, {0, 187, false, true},
    };
    for (const auto &c : cases) {
        player.attacks_up = c.attacks_up;
        player.x = c.x;
        EXPECT_EQ(player.is_in_left_channel(), c.left) << c.x;
        EXPECT_EQ(player.is_in_right_channel(), c.right) << c.x;
    }
    player.set_next_decision(40, false);
    EXPECT_EQ(player.next_decision_tick, 40);
    EXPECT_EQ(player.may_decide_early, 1);
    player.set_next_decision(50, true);
    EXPECT_EQ(player.may_decide_early, 0);
}

// A side owns its manager and players.
struct MatchPlayerForm : ::testing::Test
{
    MatchPlayerForm()
    {
        for (MATCH_PLAYER *p : {&player, &captain}) {
            p->match = &match;
            p->team = &side;
            p->current_ability = 100;
            p->potential_ability = 150;
            p->form_term = static_cast<int16_t>(100 * 40 / 100 + 120);
        }
        player.team_list_index = 1;
    }

    MATCH match;
    MATCH_TEAM side;
    MATCH_MANAGER &manager = *(side.manager = new MATCH_MANAGER);
    MATCH_PLAYER &captain = *(side.players[0] = new MATCH_PLAYER);
    MATCH_PLAYER &player = *(side.players[1] = new MATCH_PLAYER);
};

// Each byte is blended with the ability where it is technical, shaped by the base rule
// and cut by the larger of the form sum's share and the ability beyond potential.
TEST_F(MatchPlayerForm, MatchAttributeFollowsItsFlags)
{
    player.playing_data.set_item(52, 20);
    player.playing_data.set_item(49, 15);
    player.playing_data.set_item(19, 10);
    const struct
    {
        int32_t index;
        uint32_t flags;
        int32_t value;
    } cases[] = {
        {52, 0x20008, 30},         // 20 x 20 / 13
        {49, 0, 15},    {49, 0x1, 22}, {49, 0x2, 17}, {49, 0x4, 12}, {49, 0x40, 22}, {49, 0x41, 22},
        {19, 0, 12},               // (2 x 10 + 100) / 10
        {19, 0x40000, 18},         // (20 + 160) / 10
        {19, 0xC0000, 15},         // (20 + 80 + 50) / 10
        {49, 0x20, 17},            // a form sum of -75 cuts by (-75 - 20) / 40 = -2: a rise
    };
    for (const auto &c : cases)
        EXPECT_EQ(player.compute_match_attribute(c.index, c.flags), c.value) << c.index << " " << c.flags;

    // Every form term lowers the value, the motivation raising it.
    player.motivation = 40;
    EXPECT_EQ(player.compute_match_attribute(49, 0x200), 17);
    player.motivation = 0;
    player.venue_term = 200;
    EXPECT_EQ(player.compute_match_attribute(49, 0x100), 7);
    EXPECT_EQ(player.compute_match_attribute(49, 0x4000), 7);
    EXPECT_EQ(player.compute_match_attribute(49, 0x100 | 0x4), 9);
    player.venue_term = 5000;
    for (const int32_t index : {0, 12, 49, 64})
        EXPECT_EQ(player.compute_match_attribute(index, 0x4100), 1) << index;
    player.venue_term = 0;

    // Tiredness: the condition spent, in 5000ths or 2500ths.
    player.condition_fine = MATCH_PERSON::full_condition - 100000;
    EXPECT_EQ(player.compute_match_attribute(49, 0x8), 14);
    EXPECT_EQ(player.compute_match_attribute(49, 0x10), 13);
    player.condition_fine = MATCH_PERSON::full_condition;

    // An ability far beyond potential costs more than the form sum.
    player.current_ability = 150;
    player.potential_ability = 100;
    player.motivation = -40;
    EXPECT_EQ(player.compute_match_attribute(49, 0x200), 11);
}

TEST_F(MatchPlayerForm, CaptainBlendsHisOwnValue)
{
    player.playing_data.set_item(56, 10);
    captain.playing_data.set_item(56, 20);
    captain.match_influence = 25;
    EXPECT_EQ(player.compute_match_attribute(56, 0x10000), 10);
    manager.captain_slot = 0;
    EXPECT_EQ(player.compute_match_attribute(56, 0x10000), 15);
    EXPECT_EQ(captain.compute_match_attribute(56, 0x10000), 20);
    EXPECT_EQ(player.compute_match_attribute(56, 0), 10);
}

TEST_F(MatchPlayerForm, KickAndShotAccuracy)
{
    player.match_passing = 30;
    player.match_crossing = 24;
    player.match_heading = 18;
    player.match_throw_ins = 6;
    player.match_kicking = 28;
    player.match_finishing = 30;
    player.match_long_shots = 12;
    const struct
    {
        uint16_t position;
        int32_t code;
        int32_t value;
    } kicks[] = {
        {0x10, ME_CLEARANCE, 20},       {0x10, ME_CLEARANCE_TO_HALFWAY, 20}, {0x10, ME_GOAL_KICK, 20},
        {0x10, ME_OVERHEAD_KICK_CLEARANCE, 20}, {0x1, ME_CLEARANCE, 14}, {0x1, ME_GOAL_KICK, 14},
        {0x1, ME_CLEARANCE_TO_HALFWAY, 20}, {0x10, ME_CROSS_INTO_AREA, 24}, {0x10, ME_HEADER_PASS, 18},
        {0x10, ME_THROW, 10},           {0x10, ME_THROW_DOWN_LINE, 6},      {0x10, ME_NORMAL_PASS, 30},
    };
    for (const auto &c : kicks) {
        player.position_flags = c.position;
        EXPECT_EQ(player.get_kick_accuracy(false, c.code), c.value) << c.code;
    }
    player.position_flags = 0x10;
    int32_t clearance = 0;
    EXPECT_EQ(draws_taken(match, [&] { clearance = player.get_kick_accuracy(true, ME_CLEARANCE); }), 0);
    EXPECT_EQ(clearance, 20);
    EXPECT_EQ(draws_taken(match, [&] { player.get_kick_accuracy(true, ME_NORMAL_PASS); }), 3);

    // Between 180 and 220 from goal the shot blends finishing into long shots.
    const struct
    {
        int32_t distance;
        int32_t value;
    } shots[] = {{100, 20}, {180, 20}, {200, 14}, {221, 8}};
    for (const auto &c : shots)
        EXPECT_EQ(player.get_shot_accuracy(c.distance, false), c.value) << c.distance;
    player.on_ball_flags = 0x200;
    player.match_penalty_taking = 26;
    EXPECT_EQ(player.get_shot_accuracy(500, false), 26);
    const int32_t draws = draws_taken(match, [&] { player.get_shot_accuracy(500, true); });
    EXPECT_EQ(draws, 2);
}

// His feet are his Left Foot and Right Foot bytes, whatever his goalkeeping byte says; the
// weaker is the smaller of the two. His turns and the commentary go by the same feet.
TEST_F(MatchPlayerForm, FeetAreTheFootBytes)
{
    const struct
    {
        int8_t keeping, left, right;
        int32_t weaker;
    } cases[] = {{1, 20, 6, 6}, {20, 3, 20, 3}, {1, 14, 14, 14}};
    for (const auto &c : cases) {
        player.playing_data.set_item(0, c.keeping);
        player.playing_data.set_item(37, c.left);
        player.playing_data.set_item(38, c.right);
        player.compute_match_attributes(0);
        EXPECT_EQ(player.match_left_foot, c.left) << int(c.keeping);
        EXPECT_EQ(player.match_right_foot, c.right) << int(c.keeping);
        EXPECT_EQ(player.match_weaker_foot, c.weaker) << int(c.keeping);
        EXPECT_EQ(player.left_foot, c.left) << int(c.keeping);
        EXPECT_EQ(player.right_foot, c.right) << int(c.keeping);
        EXPECT_EQ(player.weaker_foot, c.weaker) << int(c.keeping);
    }
}

TEST_F(MatchPlayerForm, StrikingFoot)
{
    player.x = 375;
    player.y = 500;
    player.match_technique = 20;
    player.on_ball_flags = 0;
    // A two-footed player strikes whichever way the ball is to go.
    player.match_left_foot = player.match_right_foot = 12;
    for (int16_t facing = 0; facing < 360; facing += 15) {
        player.direction = facing;
        int32_t foot = -1;
        EXPECT_TRUE(player.check_striking_foot(375, 900, &foot)) << facing;
        EXPECT_TRUE(foot == 0 || foot == 1);
    }
    // A one-footed player is refused somewhere round the circle, but not facing the point.
    player.match_left_foot = 5;
    int32_t refused = 0;
    for (int16_t facing = 0; facing < 360; facing += 15) {
        player.direction = facing;
        refused += player.check_striking_foot(375, 900, nullptr) ? 0 : 1;
    }
    EXPECT_GT(refused, 0);
    player.direction = player.get_direction_to(375, 900);
    int32_t foot = -1;
    EXPECT_TRUE(player.check_striking_foot(375, 900, &foot));
    EXPECT_EQ(foot, 0);
}

TEST_F(MatchPlayerForm, Unfamiliarity)
{
    const struct
    {
        uint16_t position;
        uint16_t second;
        int8_t ratings[12];
        int8_t versatility;
        int32_t unfamiliarity;
    } cases[] = {
        // A keeper: b0 above 15 is at home, 12 gives 20 - 14, not scaled.
        {0x1, 0, {20}, 0, 0},
        {0x1, 0, {12}, 0, 6},
        // A centre-forward without a second word takes the column term twice: 20 - 14 +
        // 20 - 12, scaled 140 / 5, then 10 - 6.
        {0x240, 0, {0, 0, 0, 0, 0, 0, 14, 0, 0, 0, 0, 12}, 15, 32},
        // A left-back: 20 - 18 + 20 - 16, 60 / 4, 10 - 8.
        {0x84, 0, {0, 0, 18, 0, 0, 0, 0, 0, 0, 0, 16}, 10, 17},
        // A wide defensive midfielder whose second word is a wide midfielder: 20 - b7.
        {0x808, 0x810, {0, 0, 0, 9, 15, 10, 0, 18, 0, 20}, 0, 2 * 10 / 2 + 10 - 15 / 2 + 10 - 10},
    };
    for (const auto &c : cases) {
        for (int32_t i = 0; i < 12; ++i)
            player.playing_data.set_item(i, c.ratings[i]);
        player.playing_data.set_item(62, c.versatility);
        player.position_flags = c.position;
        player.alt_position_flags = c.second;
        player.compute_unfamiliarity();
        EXPECT_EQ(player.unfamiliarity, c.unfamiliarity) << c.position;
    }
    // The minutes played out of position add up from the last look.
    player.position_flags = 0x1;
    player.alt_position_flags = 0;
    player.playing_data.set_item(0, 12);
    player.unfamiliarity_tick = 0;
    player.unfamiliarity_minutes = 0;
    match.now = 3 * 320 + 100;
    player.compute_unfamiliarity();
    EXPECT_EQ(player.unfamiliarity_minutes, 6 * 3);
    EXPECT_EQ(player.unfamiliarity_tick, match.now);
}

// Nothing stands between the final roll and the cut: no score, no captain, nothing
// competitive that draws.
TEST_F(MatchPlayerForm, MotivationIsCutToWhatPotentialAllows)
{
    match.competition_kind = competition_categories::friendly;
    player.team = nullptr;
    player.current_ability = 150;
    player.potential_ability = 160;
    player.motivation_base = 200;
    player.led_person_byte_16 = 10;
    for (uint32_t first = 1; first < 30; ++first) {
        const RANDOM_SEED pair(first, 77);
        match.random.set_seed(pair);
        player.compute_motivation(false);
        RANDOM reference(pair);
        for (int32_t i = 0; i < 3; ++i)
            reference.get_number(1);
        const int32_t roll = reference.get_number(100);
        EXPECT_EQ(player.motivation, roll + 150 > 180 ? 30 : roll) << first;
    }
}

// With every drawn term 0 the base is the dislike of the club alone: divided by 3 in a
// friendly, whole in a competitive match.
TEST_F(MatchPlayerForm, MotivationBaseOfAFriendlyIsAThird)
{
    manager.staff_attributes[25] = 10;
    side.importance = 10;
    player.led_person_byte_16 = 1;
    player.playing_data.set_item(53, 20);
    player.relationship_values[1] = 60;
    player.recent_form_rating = match.get_average_rating() / 10;
    ASSERT_EQ(match.get_average_rating() % 10, 0);
    player.contract_extra_byte = 0;
    // The seed must not give a starter the lowest keenness, which costs a further draw.
    RANDOM reference(seed);
    reference.get_number(1);
    reference.get_number(1);
    ASSERT_NE(reference.get_number(32), 0);
    for (const auto &c : {std::pair{competition_categories::friendly, -10}, std::pair{competition_categories::none, -30}}) {
        match.competition_kind = c.first;
        match.random.set_seed(seed);
        player.compute_motivation(true);
        EXPECT_EQ(player.motivation_base, c.second) << c.first;
        EXPECT_EQ(player.match_determination, 30);
    }
}

TEST_F(MatchPlayerForm, NervesOnlyWhereTheMatchCounts)
{
    match.competition_kind = competition_categories::friendly;
    player.nerves = 40;
    EXPECT_EQ(draws_taken(match, [&] { player.compute_nerves(); }), 0);
    EXPECT_EQ(player.nerves, 0);
    side.national_side = 1;
    player.club_appearances = 0;
    EXPECT_GT(draws_taken(match, [&] { player.compute_nerves(); }), 2);
    EXPECT_TRUE(player.nerves >= 0 && player.nerves <= 100) << player.nerves;
}

// The score's term draws only for a side that is not ahead: two draws after the three
// of keenness, then the final roll.
TEST_F(MatchPlayerForm, MotivationOfASideAheadGetsNothingForTheScore)
{
    MATCH_TEAM other;
    player.opposition = &other;
    player.motivation_base = 20;
    const struct
    {
        int8_t own;
        int8_t opposing;
        int32_t at_least;
        int32_t at_most;
    } cases[] = {{2, 1, 4, 4}, {1, 1, 5, 6}, {0, 1, 5, 6}};
    for (const auto &c : cases) {
        side.goals = c.own;
        other.goals = c.opposing;
        const int32_t draws = draws_taken(match, [&] { player.compute_motivation(false); });
        EXPECT_TRUE(draws >= c.at_least && draws <= c.at_most) << int(c.own) << " " << draws;
    }
}

// The quick simulation reads a byte's match value where the match works one out (Strength
// under its 0xA rule, not the plain one), the stored byte where it does not, and nothing
// outside the bytes; a refresh moves only the values it works out again.
TEST_F(MatchPlayerForm, TheEffectiveAttributeIsTheMatchValueOfItsByte)
{
    player.playing_data.set_item(49, 15);
    player.playing_data.set_item(52, 20);
    player.playing_data.set_item(22, 8);
    player.playing_data.set_item(57, 3);
    player.playing_data.set_item(6, 17);
    player.compute_match_attributes(0);
    const struct
    {
        int32_t byte;
        int32_t value;
    } cases[] = {{49, player.match_strength},
                 {18, player.match_off_the_ball},
                 {22, player.match_creativity},
                 {48, player.match_set_pieces},
                 {51, player.pace},
                 {52, 30},
                 {57, 3},
                 {6, 17},
                 {-1, 0},
                 {PLAYING_DATA::item_count, 0}};
    for (const auto &c : cases)
        EXPECT_EQ(player.get_effective_attribute(c.byte), c.value) << c.byte;
    EXPECT_EQ(player.get_effective_attribute(49), 17);
    EXPECT_NE(player.get_effective_attribute(49), player.match_strength_plain);
    // What no match value gives stays as the quick simulation had it.
    EXPECT_EQ(player.shooting, 100);
    EXPECT_EQ(player.penalty_value, 10);
    EXPECT_EQ(player.discipline_risk, 6);

    const int32_t creativity = player.match_creativity;
    player.playing_data.set_item(49, 20);
    player.playing_data.set_item(22, 20);
    player.compute_match_attributes(1);
    EXPECT_EQ(player.get_effective_attribute(49), 20);
    EXPECT_EQ(player.get_effective_attribute(22), creativity);
}

// The periodic refresh works each value out as compute_match_attribute does, whatever form
// terms, tiredness and captain the player has, the captain's own values included.
TEST_F(MatchPlayerForm, TheRefreshGivesEachValueItsFlagsGive)
{
    match.started = true;
    const int32_t bytes[] = {29, 30, 17, 32, 42, 54, 21, 52, 59, 58, 49, 55, 51, 47};
    for (MATCH_PLAYER *p : {&player, &captain})
        for (const int32_t byte : bytes)
            p->playing_data.set_item(byte, static_cast<int8_t>(byte % 17 + 3));
    captain.match_influence = 30;
    captain.motivation = 35;
    captain.unfamiliarity = 12;
    captain.condition_fine = MATCH_PERSON::full_condition - 300000;
    // The potential sets the floor a cut never goes below; exertion still to be taken
    // off counts as tiredness.
    const struct
    {
        int32_t slot, inconsistency, venue, confidence, unfamiliarity, nerves, spent, ability, potential, pending;
    } states[] = {
        {-1, 0, 0, 0, 0, 0, 0, 100, 200, 0},           {0, 0, 0, 0, 0, 0, 0, 100, 200, 0},
        {0, 6, -30, 40, 3, 25, 250000, 100, 200, 0},    {0, -4, 20, -20, 0, 60, 700000, 180, 200, 0},
        {-1, 10, 200, 100, 15, 100, 999999, 100, 200, 0}, {1, 2, 10, 5, 1, 5, 50000, 120, 200, 0},
        {0, -10, -150, -90, 2, 0, 0, 190, 100, 0},      {1, 3, 40, 10, 4, 30, 100000, 110, 160, 40000},
        {0, 0, 0, 0, 0, 0, 20000, 100, 100, 15000},
    };
    int32_t blended = 0;
    for (const auto &s : states) {
        manager.captain_slot = s.slot;
        player.inconsistency = s.inconsistency;
        player.venue_term = s.venue;
        player.confidence_term = s.confidence;
        player.unfamiliarity = s.unfamiliarity;
        player.nerves = s.nerves;
        player.condition_fine = MATCH_PERSON::full_condition - s.spent;
        player.current_ability = static_cast<int16_t>(s.ability);
        player.potential_ability = static_cast<int16_t>(s.potential);
        player.pending_exertion = s.pending;
        player.compute_match_attributes(1);
        const struct
        {
            int32_t value, byte;
            uint32_t flags;
        } values[] = {
            {player.match_anticipation, 29, 0x54029}, {player.match_decisions, 30, 0x5C029},
            {player.match_marking, 17, 0x54029},      {player.match_positioning, 32, 0x5C029},
            {player.match_tackling, 21, 0x44029},     {player.match_jumping, 52, 0x20008},
            {player.agility, 59, 0xA},                {player.match_aggression, 58, 0x20A},
            {player.match_strength, 49, 0xA},         {player.balance, 55, 0xA},
            {player.pace, 51, 0x8},                   {player.acceleration, 47, 0x8},
            {player.match_work_rate, 42, 0x10200},    {player.match_dirtiness, 54, 0x10200},
        };
        for (const auto &v : values) {
            EXPECT_EQ(v.value, player.compute_match_attribute(v.byte, v.flags))
                << "byte " << v.byte << ", captain slot " << s.slot << ", spent " << s.spent;
            if (s.slot >= 0 && (v.flags & 0x10000) &&
                v.value != player.compute_match_attribute(v.byte, v.flags & ~0x10000u))
                ++blended;
        }
    }
    // The captain's blend moved some values: the cases reached it.
    EXPECT_GT(blended, 0);

    // The full working out too, one value or more under each of its sets of flags.
    for (const int32_t byte : {15, 40, 48, 23, 27, 13, 22, 39, 20, 41})
        player.playing_data.set_item(byte, static_cast<int8_t>(byte % 13 + 4));
    for (const auto &s : states) {
        manager.captain_slot = s.slot;
        player.inconsistency = s.inconsistency;
        player.venue_term = s.venue;
        player.confidence_term = s.confidence;
        player.unfamiliarity = s.unfamiliarity;
        player.nerves = s.nerves;
        player.condition_fine = MATCH_PERSON::full_condition - s.spent;
        player.current_ability = static_cast<int16_t>(s.ability);
        player.compute_match_attributes(0);
        const struct
        {
            int32_t value, byte;
            uint32_t flags;
        } values[] = {
            {player.match_anticipation, 29, 0x54029}, {player.match_positioning, 32, 0x5C029},
            {player.match_heading, 15, 0x44021},      {player.match_marking, 17, 0x44029},
            {player.match_flair, 39, 0x4001},         {player.match_creativity, 22, 0x84021},
            {player.match_dribbling, 13, 0xA4020},    {player.match_penalty_taking, 20, 0x24000},
            {player.match_corners, 40, 0x4021},       {player.match_set_pieces, 48, 0x24020},
            {player.match_jumping, 52, 0x20008},      {player.match_handling, 23, 0x4022},
            {player.balance, 55, 0xA},                {player.match_aggression, 58, 0x20A},
            {player.match_kicking, 27, 0},            {player.acceleration, 47, 0x8},
            {player.match_dirtiness, 54, 0x10200},    {player.match_teamwork, 41, 0x10000},
        };
        for (const auto &v : values)
            EXPECT_EQ(v.value, player.compute_match_attribute(v.byte, v.flags))
                << "byte " << v.byte << ", captain slot " << s.slot << ", spent " << s.spent;
    }
}

// What the match's scheduling and ball fetching read of a player are the match values of
// the attributes they are named after.
TEST_F(MatchPlayerForm, ReactionsAndFetchingReadTheirOwnValues)
{
    player.match_reflexes = 11;
    player.match_flair = 12;
    player.match_determination = 13;
    player.pace = 14;
    player.match_work_rate = 15;
    // The values the getters once read, kept apart.
    player.match_dribbling = 21;
    player.match_anticipation = 22;
    player.match_teamwork = 23;
    player.match_set_pieces = 24;
    player.match_jumping = 25;
    const struct
    {
        const char *what;
        int32_t value, expected;
    } cases[] = {
        {"reaction", player.get_reaction(), 11},          {"finesse", player.get_finesse(), 12},
        {"keenness", player.get_fetching_keenness(), 13}, {"pace", player.get_fetching_pace(), 14},
        {"defensive work", player.get_defensive_fetching(), 15},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.value, c.expected) << c.what;
}

// The dribbling speeds lose the contact drag once he tires, the slow one 30 below the
// other; a man moving into position walks unless his manager is chasing the game, when
// he goes at the mean of his sprint and his run.
TEST_F(MatchPlayerForm, DribblingAndPositioningSpeeds)
{
    player.pace = 14;
    player.match_dribbling = 12;
    player.match_technique = 10;
    player.hindrance = 5;
    const struct
    {
        int32_t exertion;
        bool chasing;
        int32_t dribble, slow, positioning;
    } cases[] = {
        {0, false, 99, 69, 70},
        {2000, false, 90, 60, 60},
        {0, true, 99, 69, 147},
        {2000, true, 90, 60, 130},
    };
    for (const auto &c : cases) {
        player.recent_exertion = c.exertion;
        manager.chasing_game = c.chasing;
        EXPECT_EQ(player.get_dribble_speed(), c.dribble) << c.exertion;
        EXPECT_EQ(player.get_slow_dribble_speed(), c.slow) << c.exertion;
        EXPECT_EQ(player.get_positioning_speed(), c.positioning) << c.exertion << " " << c.chasing;
    }
}

} // namespace
