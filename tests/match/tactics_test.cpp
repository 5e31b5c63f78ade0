/*
 * Checks a tactic of eleven slots on its own, from its defaults and position texts to packing,
 * formation templates, moves, sorting and the upgrade of old versions. A test starts from an empty
 * tactic or from a numbered template, changes it through the setters and reads it back through
 * slot_of and target, which work on copies. Position codes are the input and target coordinates
 * the result: update_positions derives one from the other, and on a tactic below the current
 * version it also sorts the slots and adds instruction words. Refusals show in the return value,
 * in the captured reports, or in both.
 */
#include "match/tactics.h"

#include "../foundation/byte_stream.h"
#include "report_capture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The one is widened before the shift because the instruction words use bits above 31, such as
// bit(44); shifting a plain int that far is undefined. The number must lie between 0 and 63.
constexpr uint64_t bit(int32_t number)
{
    return uint64_t(1) << number;
}

std::string position_text(const TACTICS &tactics, int32_t slot, const char *style)
{
    // The starting text separates a call that writes nothing from one that writes an empty text,
    // as slot 6 without a code does.
    STRING text("unchanged");
    tactics.get_position_string(slot, text, style);
    return text.get_text();
}

// Returns a copy of the slot. A change to it reaches the tactic only when it is handed back
// through set_player_tactics.
PLAYER_TACTICS slot_of(const TACTICS &tactics, int32_t slot)
{
    PLAYER_TACTICS player;
    tactics.get_player_tactics(slot, player);
    return player;
}

// The slot's target position of a phase, lateral zone and depth zone.
std::pair<int, int> target(const TACTICS &tactics, int32_t slot, int32_t phase, int32_t k, int32_t d)
{
    const TACTICS_POSITIONS &p =
        slot_of(tactics, slot).positions[PLAYER_TACTICS::get_position_entry(phase, k, d)];
    return {p.x, p.y};
}

} // namespace

TEST(Tactics, ANewTacticHoldsTheDefaults)
{
    // Unlike the tactic inside a new TACTICS_INFO, which is a four-four-two, a bare one has no
    // position codes.
    const TACTICS tactics;
    EXPECT_STREQ(tactics.name.get_text(), "unnamed");
    EXPECT_STREQ(tactics.tag.get_text(), "bw4");
    EXPECT_TRUE(tactics.description.is_empty());
    EXPECT_EQ(tactics.version, 10);
    EXPECT_EQ(tactics.stored_value, 0);
    EXPECT_EQ(tactics.stored_byte, 0);
    for (int32_t slot = 0; slot < TACTICS::slot_count; ++slot) {
        const PLAYER_TACTICS player = slot_of(tactics, slot);
        EXPECT_EQ(player.position_flags, 0);
        EXPECT_EQ(player.natural_position_flags, 0);
        EXPECT_EQ(player.instructions, 0u);
        EXPECT_EQ(player.set_piece_instructions, 0u);
        // 255 is the empty value of a target; reading a stream also puts it back where the option
        // group that goes with the target was empty.
        for (uint8_t target_byte : player.targets)
            EXPECT_EQ(target_byte, 255);
        EXPECT_EQ(player.trailing, 1);
    }
    TEAM_TACTICS team;
    // A nonzero start shows that the call really overwrites the word rather than leaving it alone.
    team.instructions = 1;
    tactics.get_team_tactics(team);
    EXPECT_EQ(team.instructions, 0u);
    EXPECT_EQ(team.set_pieces, 0u);
}

TEST(Tactics, PositionTexts)
{
    TACTICS tactics;
    tactics.set_position_flags(0, 0x0001);
    tactics.set_position_flags(1, 0x0104);
    tactics.set_position_flags(2, 0x0088);
    tactics.set_position_flags(3, 0x0202);
    tactics.set_position_flags(4, 0x0840);
    tactics.set_position_flags(5, 0x0420);
    const struct
    {
        // Slots 11 to 22 are the bench and are numbered from one, slot minus ten: 22 gives SB12.
        // The style is matched with its case: "no-sides" shortens DC to D, while "No-sides" leaves
        // AMC whole.
        int32_t slot;
        const char *style;
        const char *text;
    } cases[] = {
        {11, "", "SB1"},   {22, "no-sides", "SB12"}, {1, "", "DC"},  {1, "no-sides", "D"},
        {0, "", "GK"},     {0, "no-sides", "GK"},    {2, "", "DML"}, {3, "", "SW"},
        {4, "long", "FR"}, {5, "", "AMC"},           {6, "", ""},    {5, "No-sides", "AMC"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(position_text(tactics, c.slot, c.style), c.text) << c.slot << " " << c.style;
    EXPECT_TRUE(get_captured_reports().empty());

    // A slot off the sheet warns and answers for slot 0; a null style warns and leaves
    // the text alone.
    EXPECT_EQ(position_text(tactics, 23, ""), "GK");
    EXPECT_EQ(position_text(tactics, -1, ""), "GK");
    EXPECT_EQ(count_captured_reports(
                  "TACTICS::get_position_string() - Invalid index. Pure bollocks, and you know it."),
              2);
    EXPECT_EQ(position_text(tactics, 1, nullptr), "unchanged");
    EXPECT_EQ(count_captured_reports(
                  "TACTICS::get_position_string() - I am sorry but this is not acceptable: null string."),
              1);
}

TEST(Tactics, SlotsOutsideThePitchAreRefused)
{
    TACTICS tactics(3);
    PLAYER_TACTICS player;
    player.instructions = 0xFF;
    // A read outside 0 to 10 warns and answers with slot 0, here the goalkeeper of template 3,
    // however far out the slot is.
    for (int32_t slot : {11, -1, -200}) {
        tactics.get_player_tactics(slot, player);
        EXPECT_EQ(player.position_flags, 0x0001) << slot;
    }
    EXPECT_EQ(count_captured_reports("TACTICS::get_player_tactics() - Invalid index"), 3);

    // A write outside the eleven falls back to slot 0 as well, so bit 4 sent to slot -1 is found
    // on slot 0. The code 0x0001 is kept in the record so that slot 0 stays the goalkeeper.
    player.position_flags = 0x0001;
    player.instructions = bit(4);
    tactics.set_player_tactics(-1, player);
    EXPECT_EQ(count_captured_reports("TACTICS::set_player_tactics() - Invalid index"), 1);
    EXPECT_TRUE(tactics.has_player_instruction(0, bit(4)));

    // These smaller calls do not fall back to slot 0: they answer 0 or false, and they do it
    // without a report.
    for (int32_t slot : {11, -1, 1000}) {
        EXPECT_EQ(tactics.get_position_flags(slot), 0) << slot;
        EXPECT_EQ(tactics.get_natural_position_flags(slot), 0) << slot;
        EXPECT_FALSE(tactics.set_position_flags(slot, 0x0004)) << slot;
        EXPECT_FALSE(tactics.has_player_instruction(slot, ~uint64_t(0))) << slot;
        EXPECT_FALSE(tactics.has_set_piece_instruction(slot, ~uint64_t(0))) << slot;
    }
    // Three reads and one write reported; the fifteen calls in the loop above added nothing.
    EXPECT_EQ(get_captured_reports().size(), 4u);
}

TEST(Tactics, TeamInstructionsSelectOneOptionOfTheirGroup)
{
    TACTICS tactics;
    TEAM_TACTICS team;
    // Two options from different groups. Choosing 0x40000 replaces 0x20000 in its own group and
    // leaves 0x1 alone, which gives 0x00040001.
    team.instructions = 0x00020000 | 0x1;
    tactics.set_team_tactics(team);
    EXPECT_TRUE(tactics.set_team_instruction(0x40000));
    tactics.get_team_tactics(team);
    EXPECT_EQ(team.instructions, 0x00040001u);
    // These two share a group, so the later 0x4000000 replaces 0x8000000. In the same way 0x8 then
    // takes the place of 0x1, and the word ends as 0x04040008.
    EXPECT_TRUE(tactics.set_team_instruction(0x8000000));
    EXPECT_TRUE(tactics.set_team_instruction(0x4000000));
    EXPECT_TRUE(tactics.set_team_instruction(0x8));
    tactics.get_team_tactics(team);
    EXPECT_EQ(team.instructions, 0x04040008u);

    // The argument has to be a single known option. Zero, two options at once (0x3) and bits
    // outside the groups are refused with a report, and the word keeps its value.
    for (uint32_t value : {0x10000000u, 0u, 0x3u, 0x80000000u}) {
        EXPECT_FALSE(tactics.set_team_instruction(value)) << value;
        tactics.get_team_tactics(team);
        EXPECT_EQ(team.instructions, 0x04040008u);
    }
    EXPECT_EQ(count_captured_reports("Unknown Team Instruction Set"), 4);
}

TEST(Tactics, ReadingFillsNaturalCodesAndEmptyOptionGroups)
{
    TACTICS written(3);
    written.name.assign_text("Counter");
    written.description.assign_text("Wait and strike");
    written.stored_value = 0x01020304;
    written.stored_byte = 9;
    PLAYER_TACTICS player;
    written.get_player_tactics(1, player);
    // With no natural code in the stream, reading has to take the slot's current code instead,
    // 0x0104 here.
    player.natural_position_flags = 0;
    player.targets[0] = 7;
    player.targets[2] = 7;
    player.targets[3] = 7;
    // Hard tackling chosen, and a defending corner option: those groups keep their bit.
    player.instructions = bit(14);
    player.set_piece_instructions = bit(18);
    written.set_player_tactics(1, player);
    // Loading slot 2 first means that its own code 0x0404 is written back, not the one left over
    // from slot 1.
    written.get_player_tactics(2, player);
    player.natural_position_flags = 0;
    written.set_player_tactics(2, player);

    BYTE_STREAM stream;
    ASSERT_TRUE(written.pack(stream));
    // Three texts ("Counter", "bw4", "Wait and strike"), the two stored values, eleven
    // slots and the team words.
    EXPECT_EQ(stream.bytes.size(), size_t(4 + 16 + 4 + 8 + 4 + 32 + 4 + 1 + 11 * 74 + 12));

    TACTICS read;
    // The version is not part of the stream. Reading leaves the 9 in place, so the upgrade is
    // still due on the next update_positions.
    read.version = 9;
    ASSERT_TRUE(read.unpack(stream));
    EXPECT_STREQ(read.name.get_text(), "Counter");
    EXPECT_STREQ(read.description.get_text(), "Wait and strike");
    EXPECT_EQ(read.stored_value, 0x01020304);
    EXPECT_EQ(read.stored_byte, 9);
    EXPECT_EQ(read.version, 9);
    EXPECT_EQ(read.get_natural_position_flags(1), 0x0104);
    EXPECT_EQ(read.get_natural_position_flags(2), 0x0404);

    // One bit for each option group that gets a default. Slot 0 was written without instructions,
    // so it must come back with exactly these.
    const uint64_t player_defaults = bit(0) | bit(5) | bit(7) | bit(13) | bit(15) | bit(23) | bit(24) |
                                     bit(26) | bit(29) | bit(34) | bit(36) | bit(38) | bit(40) | bit(42) |
                                     bit(44);
    const uint64_t set_piece_defaults = bit(0) | bit(7) | bit(15) | bit(24) | bit(36) | bit(43);
    const PLAYER_TACTICS plain = slot_of(read, 0);
    EXPECT_EQ(plain.instructions, player_defaults);
    EXPECT_EQ(plain.set_piece_instructions, set_piece_defaults);
    const PLAYER_TACTICS chosen = slot_of(read, 1);
    // Bits 13 and 14 belong to one group. Because 14 was chosen, the default 13 must not be added,
    // while the empty groups around it are still filled. Bits 15 and 18 of the set pieces behave
    // the same way.
    EXPECT_EQ(chosen.instructions, (player_defaults & ~bit(13)) | bit(14));
    EXPECT_EQ(chosen.set_piece_instructions, (set_piece_defaults & ~bit(15)) | bit(18));
    // The defending free-kick group was empty, the defending corner group was not.
    EXPECT_EQ(chosen.targets[0], 7);
    EXPECT_EQ(chosen.targets[2], 7);
    EXPECT_EQ(chosen.targets[3], 255);

    TEAM_TACTICS team;
    read.get_team_tactics(team);
    EXPECT_EQ(team.instructions, 0x002A9211u); // marking stays unset
    EXPECT_EQ(team.set_pieces, 0x44081041u);

    // Positions come back as they were written.
    for (int32_t entry = 0; entry < PLAYER_TACTICS::position_count; ++entry)
        EXPECT_EQ(chosen.positions[entry], slot_of(written, 1).positions[entry]) << entry;

    // A cut stream fails.
    BYTE_STREAM cut(1, std::vector<uint8_t>(stream.bytes.begin(), stream.bytes.end() - 1));
    TACTICS partial;
    // The missing byte belongs to the team words at the end, so everything before it could be read
    // and the call must still fail.
    EXPECT_FALSE(partial.unpack(cut));
}

TEST(Tactics, EqualityIgnoresTheDescriptionAndTheStoredByte)
{
    TACTICS one(4);
    TACTICS two(4);
    two.description.assign_text("Different");
    two.stored_byte = 3;
    EXPECT_EQ(one, two);
    // Works on a fresh copy for each change, so one difference cannot hide behind an earlier one.
    const auto differs = [&](auto change) {
        TACTICS other = one;
        change(other);
        return other != one;
    };
    EXPECT_TRUE(differs([](TACTICS &t) { t.name.assign_text("Other"); }));
    EXPECT_TRUE(differs([](TACTICS &t) { t.tag.assign_text("x"); }));
    EXPECT_TRUE(differs([](TACTICS &t) { t.stored_value = 1; }));
    // The version counts in the comparison although pack does not write it.
    EXPECT_TRUE(differs([](TACTICS &t) { t.version = 9; }));
    EXPECT_TRUE(differs([](TACTICS &t) { t.set_team_instruction(0x2); }));
    EXPECT_TRUE(differs([](TACTICS &t) { t.set_position_flags(10, 0x0840); }));

    TACTICS copy;
    copy = two;
    // The comparison ignores these two members, so it cannot show that assignment copied them;
    // they are checked one by one.
    EXPECT_STREQ(copy.description.get_text(), "Different");
    EXPECT_EQ(copy.stored_byte, 3);
}

TEST(Formations, FourFourTwoTargetPositions)
{
    TACTICS tactics(3);
    tactics.update_positions();
    const struct
    {
        // Phase 0 is defending and phase 1 attacking, k is the lateral zone, and by_depth lists x
        // and y for depth zones 0 to 3. Attacking, the goalkeeper moves 8 across and 6 forward per
        // zone, so k 0 at depth 2 gives 52,12. Slot 1 moves forward by 15 each time, 25, 40, 55,
        // and is then held at 57 instead of 70. The forward in slot 9 goes 77, 92, 107 and is held
        // at 117 instead of 122.
        int32_t slot, phase, k;
        std::pair<int, int> by_depth[4];
    } cases[] = {
        {0, 0, 0, {{60, 0}, {60, 0}, {60, 0}, {60, 0}}},
        {0, 0, 2, {{60, 0}, {60, 0}, {60, 0}, {60, 0}}},
        {0, 1, 0, {{60, 0}, {52, 6}, {52, 12}, {52, 18}}},
        {0, 1, 2, {{60, 0}, {68, 6}, {68, 12}, {68, 18}}},
        {1, 0, 0, {{35, 3}, {35, 10}, {35, 25}, {35, 40}}},
        {1, 0, 1, {{55, 3}, {50, 10}, {50, 25}, {50, 40}}},
        {1, 0, 2, {{65, 3}, {65, 10}, {65, 25}, {65, 40}}},
        {1, 1, 0, {{30, 25}, {30, 40}, {30, 55}, {30, 57}}},
        // A full-back is not held at 57 when attacking.
        {3, 1, 0, {{10, 25}, {10, 40}, {10, 55}, {10, 70}}},
        {9, 0, 0, {{33, 59}, {33, 62}, {33, 77}, {33, 92}}},
        {9, 1, 0, {{30, 77}, {30, 92}, {30, 107}, {30, 117}}},
    };
    for (const auto &c : cases)
        for (int32_t d = 0; d < 4; ++d)
            EXPECT_EQ(target(tactics, c.slot, c.phase, c.k, d), c.by_depth[d])
                << "slot " << c.slot << " phase " << c.phase << " zone " << c.k << "," << d;
}

TEST(Formations, LanesOfALine)
{
    // Three midfielders with a centre man: lanes 1, 3 and 5 of 7.
    TACTICS four_three_three(4);
    // With seven lanes a lane is 15 wide in this zone, so lanes 1, 3 and 5 give 15, 45 and 75.
    four_three_three.update_positions();
    EXPECT_EQ(target(four_three_three, 5, 1, 0, 0).first, 15); // 0x0110
    EXPECT_EQ(target(four_three_three, 7, 1, 0, 0).first, 45); // 0x0210
    EXPECT_EQ(target(four_three_three, 6, 1, 0, 0).first, 75); // 0x0410
    // Four defenders without a centre back: lanes 0 to 3 of 4.
    TACTICS four_four_two(3);
    // With four lanes the step is 30: lanes 1, 2 and 3 give 30, 60 and 90. Lane 0 would give 0 and
    // is brought in to 10.
    four_four_two.update_positions();
    EXPECT_EQ(target(four_four_two, 3, 1, 0, 0).first, 10); // 0x0084, lane 0 clamped
    EXPECT_EQ(target(four_four_two, 1, 1, 0, 0).first, 30); // 0x0104
    EXPECT_EQ(target(four_four_two, 2, 1, 0, 0).first, 60); // 0x0404
    EXPECT_EQ(target(four_four_two, 4, 1, 0, 0).first, 90); // 0x0804
}

TEST(Formations, AnAlternativeOrNaturalPositionDecidesOnePhase)
{
    TACTICS tactics(3);
    // The left-centre back pushed up to midfield: he defends from his natural place.
    tactics.set_current_position(0x0104, 0x0110);
    PLAYER_TACTICS moved = slot_of(tactics, 1);
    // Only the current code changed. The call also brought the targets up to date, because no
    // update_positions follows it here.
    EXPECT_EQ(moved.natural_position_flags, 0x0104);
    TACTICS reference(3);
    reference.update_positions();
    EXPECT_EQ(target(tactics, 1, 0, 0, 2), target(reference, 1, 0, 0, 2));
    EXPECT_NE(target(tactics, 1, 1, 0, 2), target(reference, 1, 1, 0, 2));

    // A forward that drops into attacking midfield in defence only.
    TACTICS alternative(3);
    PLAYER_TACTICS forward = slot_of(alternative, 9);
    // The alternative code applies in the phase named by alt_phase, here 0 for defending.
    // Attacking targets therefore match the plain four-four-two, and the defending ones lie
    // deeper.
    forward.alt_position_flags = 0x0120;
    forward.alt_phase = 0;
    alternative.set_player_tactics(9, forward);
    EXPECT_EQ(target(alternative, 9, 1, 0, 3), target(reference, 9, 1, 0, 3));
    EXPECT_LT(target(alternative, 9, 0, 0, 1).second, target(reference, 9, 0, 0, 1).second);
}

TEST(Formations, TemplatesSetCodesAndNaturalCodes)
{
    TACTICS tactics(6);
    const uint16_t three_five_two[] = {0x0001, 0x0104, 0x0404, 0x0204, 0x0804, 0x0110,
                                       0x0410, 0x00C0, 0x0840, 0x0140, 0x0440};
    for (int32_t slot = 0; slot < TACTICS::slot_count; ++slot) {
        EXPECT_EQ(tactics.get_position_flags(slot), three_five_two[slot]) << slot;
        EXPECT_EQ(tactics.get_natural_position_flags(slot), three_five_two[slot]) << slot;
    }
    // Template 10 and unknown templates set no codes but still copy them to the natural codes.
    for (uint8_t formation : {uint8_t(10), uint8_t(13), uint8_t(255)}) {
        TACTICS kept(4);
        // Only the current code is changed here, so finding 0x0208 as the natural code below shows
        // that set_formation copied it.
        kept.set_position_flags(2, 0x0208);
        kept.set_formation(formation);
        EXPECT_EQ(kept.get_position_flags(2), 0x0208);
        EXPECT_EQ(kept.get_natural_position_flags(2), 0x0208);
        EXPECT_EQ(kept.get_position_flags(0), 0x0001);
    }
    TACTICS none(4);
    // Template 0 differs from the unknown ones: the natural codes that template 4 had set do not
    // survive it.
    none.set_formation(0);
    for (int32_t slot = 0; slot < TACTICS::slot_count; ++slot)
        EXPECT_EQ(none.get_natural_position_flags(slot), 0) << slot;
    // Built from template 10 there are no earlier codes to keep, so the slot stays at 0.
    EXPECT_EQ(TACTICS(10).get_position_flags(0), 0);
}

TEST(Formations, MovingPlayersBetweenPositions)
{
    TACTICS tactics(3);
    PLAYER_TACTICS back = slot_of(tactics, 1);
    // A mark on the man in slot 1, so that the swap can be followed beyond the position codes.
    back.instructions = bit(12);
    tactics.set_player_tactics(1, back);

    // Onto an occupied position: the two slots swap everything.
    EXPECT_TRUE(tactics.move_position(0x0104, 0x0440));
    EXPECT_EQ(tactics.get_position_flags(1), 0x0440);
    EXPECT_EQ(tactics.get_position_flags(10), 0x0104);
    EXPECT_TRUE(tactics.has_player_instruction(10, bit(12)));

    // Onto a free one: both codes of the moving slot change and positions follow.
    EXPECT_TRUE(tactics.move_position(0x0104, 0x0208));
    EXPECT_EQ(tactics.get_position_flags(10), 0x0208);
    EXPECT_EQ(tactics.get_natural_position_flags(10), 0x0208);
    EXPECT_EQ(target(tactics, 10, 1, 0, 0), std::make_pair(45, 38));
    EXPECT_EQ(tactics.find_slot_by_position(0x0208), 10);

    // The last move emptied 0x0104. With nobody to move the call answers false, although 0x0404 is
    // occupied.
    EXPECT_FALSE(tactics.move_position(0x0104, 0x0404));
    EXPECT_EQ(tactics.find_slot_by_position(0x0104), TACTICS::no_slot);
    EXPECT_EQ(tactics.find_slot_by_position(0), TACTICS::no_slot);
    // The goalkeeper is found by his line alone.
    EXPECT_EQ(tactics.find_slot_by_position(0x0201), 0);

    // False means nothing changed: slot 10 already has this natural code. The slot is looked up by
    // its current code, which is why 0x0208 still finds it.
    EXPECT_FALSE(tactics.set_natural_position(0x0208, 0x0208));
    EXPECT_TRUE(tactics.set_natural_position(0x0208, 0x0204));
    EXPECT_EQ(tactics.get_natural_position_flags(10), 0x0204);
    EXPECT_FALSE(tactics.set_current_position(0x0120, 0x0004));
    EXPECT_TRUE(get_captured_reports().empty());
}

TEST(Formations, LineTests)
{
    const TACTICS four_four_two(3);
    // The four defenders of template 3 have nobody at 0x0204, while the midfield of template 4 has
    // a man at 0x0210, and the two answers differ accordingly.
    EXPECT_FALSE(four_four_two.check_position_line(0x0004));
    EXPECT_TRUE(four_four_two.check_position_line(0x0001));
    const TACTICS four_three_three(4);
    EXPECT_TRUE(four_three_three.check_position_line(0x0010));
    // No one at sweeper; forwards only wide and at the centre.
    EXPECT_FALSE(four_three_three.check_position_line(0x0002));
    EXPECT_TRUE(four_three_three.check_position_line(0x0840));
    // Four-two-four: the forwards are wide and at left- and right-centre.
    EXPECT_FALSE(TACTICS(5).check_position_line(0x0040));
    EXPECT_TRUE(TACTICS(8).check_position_line(0x0040));
}

TEST(Formations, AnOldTacticIsUpgradedOnItsNextUpdate)
{
    TACTICS tactics(3);
    // Out of order, as an old file may hold them.
    tactics.swap_players(0, 10);
    tactics.swap_players(1, 7);
    tactics.version = 9;
    TEAM_TACTICS team;
    team.instructions = 0x8;
    team.set_pieces = bit(40) | bit(1);
    tactics.set_team_tactics(team);
    bool changed = false;
    tactics.update_positions(&changed);
    EXPECT_TRUE(changed);
    EXPECT_EQ(tactics.version, 10);

    const struct
    {
        // Rows stand in the order the sort leaves: by line, and within a line by side in the order
        // 0x0800, 0x0080, 0x0400, 0x0100. The template had no instructions, so the words come from
        // the upgrade.
        uint16_t code;
        uint64_t instructions;
        uint64_t set_pieces;
    } expected[] = {
        {0x0001, 0x0000155425808921, 0x0000081001008081}, {0x0804, 0x0000155426808921, 0x0000102004080208},
        {0x0084, 0x0000155426808921, 0x0000102004100208}, {0x0404, 0x0000155425808921, 0x0001020008200208},
        {0x0104, 0x0000155425808921, 0x0001020008200208}, {0x0810, 0x00001594268088A1, 0x0000201008010410},
        {0x0090, 0x00001594268088A1, 0x0000084008010410}, {0x0410, 0x00001554258088A1, 0x0000201004010410},
        {0x0110, 0x00001554258088A1, 0x0000084004010410}, {0x0440, 0x00001554258088A1, 0x0000201040020410},
        {0x0140, 0x00001554258088A1, 0x0000084080020410},
    };
    for (int32_t slot = 0; slot < TACTICS::slot_count; ++slot) {
        const PLAYER_TACTICS player = slot_of(tactics, slot);
        EXPECT_EQ(player.position_flags, expected[slot].code) << slot;
        EXPECT_EQ(player.instructions, expected[slot].instructions) << slot;
        EXPECT_EQ(player.set_piece_instructions, expected[slot].set_pieces) << slot;
    }
    tactics.get_team_tactics(team);
    // What the tactic held before is still set after the upgrade: 0x8 here, and bits 40 and 1 in
    // the set pieces.
    EXPECT_EQ(team.instructions, 0x042A9219u);
    EXPECT_EQ(team.set_pieces, bit(40) | 0x44081043u);

    // A current tactic keeps its words.
    TACTICS current(3);
    PLAYER_TACTICS player = slot_of(current, 4);
    player.instructions = bit(3);
    current.set_player_tactics(4, player);
    // Cleared again because the upgrade above left it true.
    changed = false;
    current.update_positions(&changed);
    EXPECT_FALSE(changed);
    EXPECT_EQ(slot_of(current, 4).instructions, bit(3));
}

TEST(Formations, OtherPositionsTakeTheUpgradeWordsOfTheirLine)
{
    const struct
    {
        // The sweeper 0x0202 gets the same words as the centre backs 0x0104 and 0x0404, and 0x0820
        // the same as 0x0810. A code without a line, 0x0000, is treated as a forward, in step with
        // get_line_index.
        uint16_t code;
        uint64_t instructions;
        uint64_t set_pieces;
    } cases[] = {
        {0x0808, 0x0000156426808921, 0x0000102004080208}, {0x0088, 0x0000156426808921, 0x0000102004100208},
        {0x0208, 0x00001554258088A1, 0x0000204008010410}, {0x0202, 0x0000155425808921, 0x0001020008200208},
        {0x0240, 0x00001554258088A1, 0x0000081010020410}, {0x0000, 0x00001554258088A1, 0x0000081010020410},
        {0x0820, 0x00001594268088A1, 0x0000201008010410},
    };
    for (const auto &c : cases) {
        // Every slot in the position, so the upgrade's sort cannot move it away from slot 0.
        TACTICS tactics;
        for (int32_t slot = 0; slot < TACTICS::slot_count; ++slot)
            tactics.set_position_flags(slot, c.code);
        tactics.version = 0;
        tactics.update_positions();
        const PLAYER_TACTICS player = slot_of(tactics, 0);
        EXPECT_EQ(player.instructions, c.instructions) << c.code;
        EXPECT_EQ(player.set_piece_instructions, c.set_pieces) << c.code;
    }
}

TEST(Formations, SortingOrdersByLineThenSide)
{
    TACTICS tactics;
    const uint16_t codes[] = {0x0440, 0x0104, 0x0001, 0x0110, 0x0210, 0x0810,
                              0x0090, 0x0410, 0x0204, 0x0000, 0x0184};
    for (int32_t slot = 0; slot < TACTICS::slot_count; ++slot)
        tactics.set_position_flags(slot, codes[slot]);
    // Slots without a code go ahead of the goalkeeper. Within a line the sides rank 0x0800,
    // 0x0080, 0x0400, 0x0200, 0x0100, as the five midfielders show.
    tactics.sort_slots_by_position();
    const uint16_t sorted[] = {0x0000, 0x0001, 0x0204, 0x0104, 0x0184, 0x0810,
                               0x0090, 0x0410, 0x0210, 0x0110, 0x0440};
    // 0x0184 has two side bits: it ranks equal to every other defender, so only its line
    // is certain.
    for (int32_t slot = 0; slot < TACTICS::slot_count; ++slot)
        if (slot < 2 || slot > 4)
            EXPECT_EQ(tactics.get_position_flags(slot), sorted[slot]) << slot;
        else
            EXPECT_EQ(tactics.get_position_flags(slot) & position_bits::lines, 0x0004) << slot;
}

TEST(Formations, LineIndexAndSplitting)
{
    const struct
    {
        // The index counts the line bit from zero, so 0x0020 gives 5; without a line bit it is 6,
        // the same as for forwards. Of two side bits the lower one is answered: 0x0884 gives
        // 0x0080 and 0x0600 gives 0x0200. The goalkeeper has no side bit and is given 0x0200.
        uint16_t code;
        int32_t line_index;
        uint16_t line;
        uint16_t side;
    } cases[] = {
        {0x0001, 0, 0x0001, 0x0200}, {0x0202, 1, 0x0002, 0x0200}, {0x0884, 2, 0x0004, 0x0080},
        {0x0418, 3, 0x0008, 0x0400}, {0x0820, 5, 0x0020, 0x0800}, {0x0140, 6, 0x0040, 0x0100},
        {0x0000, 6, 0x0000, 0x0000}, {0x0600, 6, 0x0000, 0x0200},
    };
    for (const auto &c : cases) {
        // Neither value can be a real answer, so the zeros expected for code 0x0000 must come from
        // the call.
        uint16_t line = 0xFFFF;
        uint16_t side = 0xFFFF;
        split_position_code(c.code, line, side);
        EXPECT_EQ(get_line_index(c.code), c.line_index) << c.code;
        EXPECT_EQ(line, c.line) << c.code;
        EXPECT_EQ(side, c.side) << c.code;
    }
}
