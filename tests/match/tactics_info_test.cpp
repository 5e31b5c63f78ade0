/*
 * Checks a team sheet: 23 selections, roles, a tactic, a name, a manager and a team. Tests that
 * need a filled sheet take one from make_sheet, change or copy it, and compare the result with ==.
 * That comparison is under test too, because the bounds and streaming tests rely on it to show
 * that nothing changed or got lost. The test that counts warnings empties the captured reports
 * first.
 */
#include "match/tactics_info.h"

#include "../competitions/fixture_world.h"
#include "../foundation/byte_stream.h"
#include "database/persons/actual_persons.h"
#include "report_capture.h"

#include <gtest/gtest.h>

namespace {

using BYTES = std::vector<uint8_t>;

const uint16_t four_four_two[] = {0x0001, 0x0104, 0x0404, 0x0084, 0x0804, 0x0090,
                                  0x0810, 0x0110, 0x0410, 0x0140, 0x0440};

// Slots 0-4 picked, person 8 picked twice, two takers, a captain and a role byte.
TACTICS_INFO make_sheet()
{
    TACTICS_INFO sheet;
    for (int32_t slot = 0; slot < 5; ++slot)
        sheet.set_selected_player(slot, 10 + slot);
    sheet.set_selected_player(12, 8);
    // Written after slot 12, yet a search for person 8 answers 7: the lowest slot wins, not the
    // earliest write.
    sheet.set_selected_player(7, 8);
    // With index -1 on an empty list the person becomes the first taker, so 11 reads back at index
    // 0.
    sheet.roles.insert_set_piece_taker(set_piece_kinds::penalty, -1, 11);
    sheet.roles.insert_set_piece_taker(set_piece_kinds::corner_left, -1, 13);
    sheet.roles.captain = 12;
    sheet.roles.roles[4] = 2;
    return sheet;
}

} // namespace

TEST(TacticsInfo, ANewSetIsAnEmptyFourFourTwo)
{
    const TACTICS_INFO sheet;
    for (int32_t slot = 0; slot < TACTICS_INFO::selection_count; ++slot)
        EXPECT_EQ(sheet.get_selected_player(slot), -1) << slot;
    EXPECT_TRUE(sheet.roles == TACTIC_ROLES());
    EXPECT_EQ(sheet.roles.captain, -1);
    EXPECT_STREQ(sheet.name.get_text(), "Default Selection");
    EXPECT_EQ(sheet.manager, nullptr);
    EXPECT_EQ(sheet.get_team(), nullptr);
    for (int32_t slot = 0; slot < TACTICS::slot_count; ++slot) {
        PLAYER_TACTICS player;
        sheet.tactic.get_player_tactics(slot, player);
        EXPECT_EQ(player.position_flags, four_four_two[slot]) << slot;
        EXPECT_EQ(player.natural_position_flags, four_four_two[slot]) << slot;
        // The codes are set but no targets have been worked out yet; update_positions does that.
        for (const TACTICS_POSITIONS &position : player.positions)
            EXPECT_TRUE(position.x == 0 && position.y == 0) << slot;
    }
}

TEST(TacticsInfo, SlotsOutsideTheSheetWarn)
{
    clear_captured_reports();
    TACTICS_INFO sheet = make_sheet();
    const TACTICS_INFO before = sheet;
    // The valid slots are 0 to 22. Outside them a read answers slot 0's person, 10, while a write
    // is dropped.
    for (const int32_t slot : {-1, 23}) {
        EXPECT_EQ(sheet.get_selected_player(slot), 10) << slot;
        sheet.set_selected_player(slot, 99);
    }
    EXPECT_EQ(count_captured_reports("TACTICS_INFO::get_selected_player() - invalid index"), 2);
    EXPECT_EQ(count_captured_reports("TACTICS_INFO::set_selected_player() - invalid index"), 2);
    EXPECT_TRUE(sheet == before);
    EXPECT_EQ(sheet.find_selected_player(99), -1);
}

TEST(TacticsInfo, FindingClearingAndCopyingSelections)
{
    TACTICS_INFO sheet = make_sheet();
    EXPECT_EQ(sheet.find_selected_player(8), 7);
    EXPECT_EQ(sheet.find_selected_player(14), 4);
    EXPECT_EQ(sheet.find_selected_player(40), -1);

    TACTICS_INFO copy;
    copy.set_selected_players(sheet);
    for (int32_t slot = 0; slot < TACTICS_INFO::selection_count; ++slot)
        EXPECT_EQ(copy.get_selected_player(slot), sheet.get_selected_player(slot)) << slot;
    // Only the selections travel: the source has captain 12 and a penalty taker, but the copy
    // keeps its own empty roles.
    EXPECT_EQ(copy.roles.captain, -1);
    EXPECT_EQ(copy.roles.get_set_piece_taker_count(set_piece_kinds::penalty), 0);

    sheet.clear_selection();
    for (int32_t slot = 0; slot < TACTICS_INFO::selection_count; ++slot)
        EXPECT_EQ(sheet.get_selected_player(slot), -1) << slot;
    EXPECT_EQ(sheet.roles.captain, -1);
    // The captain goes with the selection, but takers 11 and 13 and the role byte stay, although
    // neither person is selected any more.
    EXPECT_EQ(sheet.roles.get_set_piece_taker_index(set_piece_kinds::penalty, 0), 11);
    EXPECT_EQ(sheet.roles.get_set_piece_taker_index(set_piece_kinds::corner_left, 0), 13);
    EXPECT_EQ(sheet.roles.roles[4], 2);
}

TEST(TacticsInfo, EqualityLooksAtEverythingButTheTacticsDescription)
{
    FIXTURE_WORLD world;
    const TACTICS_INFO sheet = make_sheet();
    TACTICS_INFO other = sheet;
    EXPECT_TRUE(other == sheet);
    other.tactic.description.assign_text("Wide");
    EXPECT_TRUE(other == sheet);

    TACTICS_INFO changed[5] = {sheet, sheet, sheet, sheet, sheet};
    // Slot 22 is the last and was empty, so the comparison has to reach the end of the list.
    changed[0].set_selected_player(22, 3);
    changed[1].roles.roles[0] = 1;
    changed[2].tactic.set_team_instruction(0x2);
    changed[3].name.assign_text("Cup side");
    changed[4].set_team(world.teams[1]);
    for (const TACTICS_INFO &each : changed)
        EXPECT_TRUE(each != sheet);
}

TEST(TacticsInfo, StreamsWithItsManagerAndTeam)
{
    FIXTURE_WORLD world;
    auto *manager = new ACTUAL_PLAYER;
    // The stream holds a reference, not the person himself, so he must be in the persons table for
    // unpack to find the same object.
    world.database.get_table(table_ids::persons)->add_record(manager);
    TACTICS_INFO sheet = make_sheet();
    sheet.manager = manager;
    sheet.set_team(world.teams[2]);
    sheet.name.assign_text("Cup side");
    // A tactic read back has every option group filled.
    sheet.tactic.normalise_after_reading();
    sheet.tactic.update_positions();

    BYTE_STREAM stream;
    ASSERT_TRUE(sheet.pack(stream));
    // The 23 selections lead, as plain numbers; the person and the team references of
    // kind and mode 0 close it.
    const BYTES head = {10, 0, 0, 0, 11, 0, 0, 0};
    EXPECT_EQ(BYTES(stream.bytes.begin(), stream.bytes.begin() + 8), head);
    const BYTES tail = {0, 0, 0, 0, 0, 0, 2, 0, 0, 0};
    EXPECT_EQ(BYTES(stream.bytes.end() - 10, stream.bytes.end()), tail);

    TACTICS_INFO back;
    ASSERT_TRUE(back.unpack(stream));
    EXPECT_TRUE(back == sheet);
    EXPECT_EQ(back.manager, manager);
    EXPECT_EQ(back.get_team(), world.teams[2]);

    // A stream cut anywhere answers false.
    for (size_t keep : {size_t(0), size_t(50), stream.bytes.size() - 1}) {
        // Twelve whole selections take 48 bytes, so a cut at 50 falls inside the thirteenth; the
        // last cut lacks a single byte.
        BYTE_STREAM cut(1, BYTES(stream.bytes.begin(), stream.bytes.begin() + keep));
        TACTICS_INFO partial;
        EXPECT_FALSE(partial.unpack(cut)) << keep;
    }
}
