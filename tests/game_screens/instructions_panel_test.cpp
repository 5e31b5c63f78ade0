// The tactics screen's four instruction panels in a window on SDL's offscreen driver, each
// built from its layout over a working tactic published as the screen's details, edited
// through their rows as a click and a choice would.
#include "../match/match_server_world.h"
#include "offscreen_window.h"
#include "png_writer.h"
#include "staged_screen.h"

#include "database/persons/player.h"
#include "foundation/typed_value.h"
#include "game/widget_classes.h"
#include "game_screens/instructions_panel.h"
#include "match/player_tactics.h"
#include "match/tactics.h"
#include "match/team_tactics.h"
#include "match/ts_tactics_details.h"
#include "screen_framework/resources.h"
#include "screen_framework/skin_manager.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/basic_button.h"
#include "widgets/event.h"
#include "widgets/menu_item.h"
#include "widgets/state_image_set.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The tick of a row's check box.
constexpr uint32_t selected_key = 0x736C7464u; // 'sltd'
// The id of the item chosen in a row's drop-down. For these panels it is a bit number in the
// instruction word, not a place in the list.
constexpr uint32_t select_key = 0x736C6374u;   // 'slct'

// Packs four letters with the first in the highest byte, so "cpss" gives 0x63707373. The array
// type holds four letters and the terminator, so a literal of another length does not compile.
constexpr uint32_t code(const char (&text)[5])
{
    return (uint32_t(uint8_t(text[0])) << 24) | (uint32_t(uint8_t(text[1])) << 16) |
           (uint32_t(uint8_t(text[2])) << 8) | uint32_t(uint8_t(text[3]));
}

// The same packing at run time, for ids kept as plain pointers in a table. It reads four
// characters without looking for the end, so the text must have at least four.
uint32_t code_of(const char *text)
{
    uint32_t value = 0;
    for (int32_t i = 0; i < 4; ++i)
        value = (value << 8) | uint8_t(text[i]);
    return value;
}

// The tests work at two levels: the rows as the panels show them, and the tactic in details where
// the panels store them. An edit reaches the tactic on a window step, so the helpers that click,
// choose or select end with one.
class InstructionsPanel : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.world.templates_written);
        register_toolkit_classes();
        register_widget_classes();
        SKIN_MANAGER::get_instance()->load_skin(RAW_STRING("retro"), false);
        details.working.info.tactic = TACTICS(3);
        details.working.info.tactic.update_positions();
        TEAM *side = server.sides[0];
        // Slots 0 to 13 take the side's first players in order. Later slots, and any without a
        // player, get -1 and a blank TS_PLAYER, so nothing stays behind from another selection.
        for (int32_t slot = 0; slot < TACTICS_INFO::selection_count; ++slot) {
            PLAYER *player = slot < 14 ? side->get_players().get(slot).get() : nullptr;
            details.working.info.set_selected_player(slot, player ? player->get_index() : -1);
            details.working.players[slot] = TS_PLAYER();
            if (player)
                details.working.players[slot].set(player);
        }
    }
    // The window is closed first, before the images and resources its widgets draw with are
    // unloaded. It also has to go before the fixture's members do: details is declared after
    // offscreen and so is destroyed earlier, while the panels were given its address.
    void TearDown() override
    {
        offscreen.close();
        unload_all_state_images();
        clear_resources();
    }

    // The four panels side by side, the details published and the slot selected.
    void open(int16_t slot)
    {
        auto *screen = new STAGED_SCREEN(0x74737470u);
        const uint32_t codes[] = {
            PLAYER_INSTRUCTIONS_PANEL::class_code, PLAYER_SET_PIECE_INSTRUCTIONS_PANEL::class_code,
            TEAM_INSTRUCTIONS_PANEL::class_code, TEAM_SET_PIECE_INSTRUCTIONS_PANEL::class_code};
        for (int32_t i = 0; i < 4; ++i) {
            // Creation by code relies on the classes registered in SetUp. A code that yields no
            // instruction panel leaves null here and stops the helper.
            panels[i] = dynamic_cast<INSTRUCTIONS_PANEL *>(create_widget_by_code(codes[i]));
            ASSERT_NE(panels[i], nullptr);
            panels[i]->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(codes[i]));
            screen->stage(panels[i]);
        }
        offscreen.open(screen, 1780, 520);
        ASSERT_NE(offscreen.window, nullptr);
        offscreen.step();
        // The left edges are 160, 560, 960 and 1360. At 390 wide the last panel ends at 1750,
        // inside the window's 1780, with gaps of 10 between them.
        for (int32_t i = 0; i < 4; ++i)
            panels[i]->set_rectangle(RECTANGLE(int16_t(160 + i * 400), 60, 390, 440));
        // The panels get the address of the fixture's own details, so what they store shows up in
        // player_word and team_word without being fetched back.
        SCREEN::set_current_screen_property(INSTRUCTIONS_PANEL::details_key,
                                            TYPED_VALUE::construct_pointer(&details));
        SCREEN::set_current_screen_property(INSTRUCTIONS_PANEL::selected_key,
                                            TYPED_VALUE::construct_short(slot));
        offscreen.step();
        offscreen.step();
        ASSERT_EQ(player_panel()->get_details(), &details);
    }
    // Publishes another slot as the screen would and runs one update, in which the panels store
    // the old slot and load the new one.
    void select(int16_t slot)
    {
        SCREEN::set_current_screen_property(INSTRUCTIONS_PANEL::selected_key,
                                            TYPED_VALUE::construct_short(slot));
        offscreen.step();
    }

    // The indexes follow the order of the codes in open: 0 player, 1 player set pieces, 2 team, 3
    // team set pieces.
    INSTRUCTIONS_PANEL *player_panel() const { return panels[0]; }
    INSTRUCTIONS_PANEL *team_panel() const { return panels[2]; }
    WIDGET *row(INSTRUCTIONS_PANEL *panel, const char (&id)[5]) const { return panel->find_child(code(id)); }
    // Finds the widget tied to a row's check box, such as its drop-down, which is enabled only
    // while the row is ticked.
    WIDGET *linked(INSTRUCTIONS_PANEL *panel, const char (&id)[5]) const
    {
        return panel->find_linked_widget(row(panel, id));
    }
    // A missing widget or an unset property also reads as false, so a false answer alone does not
    // show that the row exists.
    static bool flag(WIDGET *widget, uint32_t key)
    {
        TYPED_VALUE value;
        return widget && widget->get_property(key, value) && value.get_bool();
    }
    // Empty for a missing widget or text, as well as for a text that is empty.
    static std::string text_of(WIDGET *widget)
    {
        TYPED_VALUE value;
        return widget && widget->get_property(WIDGET::text_key, value) ? value.get_string().get_text() : "";
    }
    // A click on a row's check box, as the mouse gives it, then the screen's update.
    void click(INSTRUCTIONS_PANEL *panel, const char (&id)[5])
    {
        WIDGET *box = row(panel, id);
        ASSERT_NE(box, nullptr);
        EVENT click(EVENT::click_type, 0);
        box->handle_event(EVENT::click_type, click);
        offscreen.step();
    }
    // A choice in a row's drop-down, then the screen's update.
    void choose(INSTRUCTIONS_PANEL *panel, const char (&id)[5], uint32_t bit_number)
    {
        WIDGET *choice = linked(panel, id);
        ASSERT_NE(choice, nullptr);
        // The value is set before the event goes out, so whoever handles the choice already finds
        // the new item.
        choice->set_property(select_key, TYPED_VALUE::construct_unsigned_long(bit_number));
        EVENT chosen(INSTRUCTIONS_PANEL::choice_action, 0);
        choice->post_event(chosen);
        offscreen.step();
    }
    // Reads the word stored in the tactic, not the one the rows would give; read_word on the panel
    // answers the latter. The slot must be one that has tactics, or the test fails.
    uint64_t player_word(uint8_t slot) const
    {
        PLAYER_TACTICS tactics;
        EXPECT_TRUE(details.get_player_tactics(slot, tactics));
        return tactics.instructions;
    }
    TEAM_TACTICS team_word() const
    {
        TEAM_TACTICS team;
        details.get_team_tactics(team);
        return team;
    }
    // Reads the slot's tactics first, so that only the instructions change and the rest is written
    // back as it was. Called before open, it decides what the rows show at first.
    void set_player_word(uint8_t slot, uint64_t value)
    {
        PLAYER_TACTICS tactics;
        ASSERT_TRUE(details.get_player_tactics(slot, tactics));
        tactics.instructions = value;
        ASSERT_TRUE(details.set_player_tactics(slot, tactics));
    }

    SEEDED_MATCH_SERVER server;
    OFFSCREEN_WINDOW offscreen;
    TS_TACTICS_DETAILS details;
    INSTRUCTIONS_PANEL *panels[4] = {};
};

// Widened before the shift because the player's bits go beyond 31; a plain int could not hold bit
// 46.
constexpr uint64_t bit(int32_t number)
{
    return uint64_t(1) << number;
}

TEST_F(InstructionsPanel, CheckingARowStartsAtItsFirstChoiceTakesAnUndoSnapshotAndStoresOnTheNextUpdate)
{
    // Every player row on its team default: passing, closing, tackling, marking,
    // mentality (bit 23), keeper, crossing, and the lower bit of each yes/no pair.
    const uint64_t defaults = bit(0) | bit(7) | bit(11) | bit(15) | bit(23) | bit(44) | bit(26) | bit(29) |
                              bit(24) | bit(5) | bit(34) | bit(36) | bit(38) | bit(40) | bit(42);
    set_player_word(3, defaults);
    open(3);
    EXPECT_TRUE(player_panel()->is_enabled());
    EXPECT_EQ(player_panel()->read_word(), defaults);
    EXPECT_FALSE(flag(row(player_panel(), "cpss"), selected_key));
    EXPECT_FALSE(linked(player_panel(), "cpss")->is_enabled());

    // Counted after opening, so that only the edits below are measured.
    const int32_t undo_before = details.get_undo_count();
    click(player_panel(), "cpss");
    EXPECT_TRUE(flag(row(player_panel(), "cpss"), selected_key));
    EXPECT_TRUE(linked(player_panel(), "cpss")->is_enabled());
    EXPECT_EQ(details.get_undo_count(), undo_before + 1);
    // The first item of passing is bit 1: it replaces the default bit 0 in the tactic.
    EXPECT_EQ(player_word(3), (defaults & ~bit(0)) | bit(1));

    // A choice and a yes/no row: each a snapshot, stored on the update.
    choose(player_panel(), "cpss", 3);
    click(player_panel(), "lons");
    EXPECT_EQ(details.get_undo_count(), undo_before + 3);
    // Passing went from bit 0 to 1 with the click and to 3 with the choice, and the yes/no row
    // from 5 to 6. The three snapshots are the two clicks and the one choice.
    EXPECT_EQ(player_word(3), (defaults & ~(bit(0) | bit(5))) | bit(3) | bit(6));
    EXPECT_TRUE(linked(player_panel(), "lons")->is_shown());

    // Unchecked again: the team default is back.
    click(player_panel(), "cpss");
    // Only passing falls back, from bit 3 to bit 0; the yes/no row keeps its bit 6.
    EXPECT_EQ(player_word(3), (defaults & ~bit(5)) | bit(6));
}

TEST_F(InstructionsPanel, TickingTheTeamsMentalityKeepsNormalUntilAnotherIsChosen)
{
    TEAM_TACTICS team = team_word();
    // The mask covers bits 21 to 25, the five steps of the team's mentality. Clearing them all
    // before setting 21 keeps the scale at one bit.
    team.instructions = (uint32_t(team.instructions) & ~uint32_t(0x3E00000)) | (1u << 21); // Normal
    details.set_team_tactics(team);
    // The player's own mentality takes bits 18 to 23: five steps and, at 23, the team's default.
    set_player_word(3, (player_word(3) & ~(uint64_t(0x3F) << 18)) | bit(23)); // his own: the team's
    open(3);
    WIDGET *mentality = linked(team_panel(), "ctme");
    ASSERT_NE(mentality, nullptr);
    ASSERT_FALSE(flag(row(team_panel(), "ctme"), selected_key));

    // Ticked, the row stays ticked at Normal, the tactic unchanged and nothing to undo.
    const int32_t undo_before = details.get_undo_count();
    click(team_panel(), "ctme");
    // One more update than click already ran. The stored word is the same whether the row is
    // ticked at Normal or unticked, so a panel that simply reloaded its rows from the tactic would
    // lose the tick here.
    offscreen.step();
    EXPECT_TRUE(flag(row(team_panel(), "ctme"), selected_key));
    EXPECT_TRUE(mentality->is_enabled());
    TYPED_VALUE chosen;
    ASSERT_TRUE(mentality->get_property(select_key, chosen));
    EXPECT_EQ(chosen.get_unsigned_long(), 21u) << "Normal, not Ultra Defensive";
    EXPECT_EQ(details.get_undo_count(), undo_before);
    // Shifted down by 21, Normal is the lowest of five bits, hence 1.
    EXPECT_EQ((uint32_t(team_word().instructions) >> 21) & 0x1F, 1u);

    // Every choice of the scale is offered, Normal among them; Attacking is stored.
    TYPED_VALUE items;
    ASSERT_TRUE(mentality->get_property(MENU_ITEM::items_key, items));
    auto *source = static_cast<MENU_ITEM_SOURCE *>(items.get_pointer());
    ASSERT_NE(source, nullptr);
    ASSERT_EQ(source->count_items(), 5);
    // The item ids are the bit numbers 21 to 25, in the order of the scale.
    for (int32_t i = 0; i < 5; ++i)
        EXPECT_EQ(source->get_item(i)->get_id(), uint32_t(21 + i));
    choose(team_panel(), "ctme", 24);
    // Bit 24 is the fourth step: 24 - 21 = 3, so 1 << 3. The comparison with the whole field also
    // shows that Normal's bit was cleared.
    EXPECT_EQ((uint32_t(team_word().instructions) >> 21) & 0x1F, 1u << 3);
    EXPECT_EQ(details.get_undo_count(), undo_before + 1);
    // Normal chosen again: the row reads unticked, as the team's default.
    choose(team_panel(), "ctme", 21);
    EXPECT_EQ((uint32_t(team_word().instructions) >> 21) & 0x1F, 1u);
    EXPECT_FALSE(flag(row(team_panel(), "ctme"), selected_key));

    // A man's own mentality, ticked, starts at Normal too rather than Ultra Defensive.
    click(player_panel(), "cmen");
    EXPECT_TRUE(flag(row(player_panel(), "cmen"), selected_key));
    EXPECT_EQ((player_word(3) >> 18) & 0x3F, uint64_t(1) << 2) << "bit 20, Normal";
}

// The order matters on a change of slot: were the new slot loaded first, the unsaved rows of the
// old one would be lost, or end up with the wrong player.
TEST_F(InstructionsPanel, AnotherPlayerSelectedStoresTheOldSlotFirstAndASubstituteDisablesThePlayerPanels)
{
    set_player_word(2, bit(0));
    set_player_word(4, bit(2));
    open(2);
    // The rows of slot 2 changed but not yet stored (no update has run since).
    row(player_panel(), "cpss")->set_property(selected_key, TYPED_VALUE::construct_bool(true));
    // Set as bare properties, with no event and no step, so the tactic still holds bit 0 when the
    // slot changes.
    linked(player_panel(), "cpss")->set_property(select_key, TYPED_VALUE::construct_unsigned_long(4));
    select(4);
    // The mask 0x1F covers passing's bits 0 to 4. Slot 2 has the edited bit 4, and slot 4 still
    // has its own bit 2.
    EXPECT_EQ(player_word(2) & 0x1F, bit(4));
    EXPECT_EQ(player_word(4) & 0x1F, bit(2));
    TYPED_VALUE chosen;
    ASSERT_TRUE(linked(player_panel(), "cpss")->get_property(select_key, chosen));
    EXPECT_EQ(chosen.get_unsigned_long(), 2u);
    EXPECT_TRUE(player_panel()->is_enabled());

    // Slot 12 is on the bench: both player panels off, nothing stored for him, and slot
    // 4's rows stored as they stand on leaving him.
    select(12);
    const uint64_t before = player_word(4);
    EXPECT_EQ(before & 0x1F, bit(2));
    EXPECT_FALSE(player_panel()->is_enabled());
    EXPECT_FALSE(panels[1]->is_enabled());
    EXPECT_TRUE(team_panel()->is_enabled());
    click(player_panel(), "lons");
    EXPECT_EQ(player_word(4), before);
    PLAYER_TACTICS none;
    // A slot on the bench has no tactics to read, so player_word would fail the test for it.
    EXPECT_FALSE(details.get_player_tactics(12, none));
}

TEST_F(InstructionsPanel, UncheckedRowsTellWhatAppliesInstead)
{
    TEAM_TACTICS team = team_word();
    // Bit 1 is the team's short passing, 9 its closing down and 21 its normal mentality, the texts
    // the player's rows quote below.
    team.instructions = bit(1) | bit(9) | bit(21) | bit(12);
    details.set_team_tactics(team);
    // Each bit is the default of its row, so all four rows open unticked and tell what applies
    // instead.
    set_player_word(5, bit(0) | bit(7) | bit(23) | bit(26));
    open(5);
    // Rows that defer to the team put its setting in brackets; crossing below names its own
    // default without them.
    EXPECT_EQ(text_of(linked(player_panel(), "cpss")), "Team (Short)");
    EXPECT_EQ(text_of(linked(player_panel(), "cmen")), "Team (Normal)");
    EXPECT_EQ(text_of(linked(player_panel(), "ccrf")), "Mixed");
    // Closing down on the team's default reads its long text; without a team passing bit
    // the player's row names nothing.
    EXPECT_EQ(text_of(linked(player_panel(), "cprs")), "Team (Stand Off)");
    // The passing and mentality bits are gone and only closing down is left, written straight to
    // the details, which the panel does not notice by itself.
    team.instructions = bit(9);
    details.set_team_tactics(team);
    EVENT refresh(INSTRUCTIONS_PANEL::refresh_event, 0);
    // No step follows, so the texts must be renewed while the event is being handled.
    player_panel()->post_event(refresh);
    EXPECT_EQ(text_of(linked(player_panel(), "cpss")), "Team ()");
    EXPECT_EQ(text_of(linked(team_panel(), "cttk")), "Normal");
    EXPECT_EQ(text_of(linked(team_panel(), "ctpr")), "Stand Off");
    EXPECT_EQ(text_of(linked(panels[3], "cpcl")), "Mixed");
}

// Enabling and storing are separate: a row that is switched off for an outfield player still
// contributes its bit, so his word stays complete.
TEST_F(InstructionsPanel, TheKeepersDistributionRowIsEnabledOnlyForTheGoalkeeperYetAlwaysStored)
{
    set_player_word(0, bit(46));
    set_player_word(6, bit(45));
    open(0);
    EXPECT_TRUE(row(player_panel(), "cdst")->is_enabled());
    // Bits 44 to 47 belong to the distribution row; the comparison over all four shows that
    // exactly one is set.
    EXPECT_EQ(player_panel()->read_word() & (bit(44) | bit(45) | bit(46) | bit(47)), bit(46));
    select(6);
    EXPECT_FALSE(row(player_panel(), "cdst")->is_enabled());
    EXPECT_EQ(player_panel()->read_word() & (bit(44) | bit(45) | bit(46) | bit(47)), bit(45));
    // Ticking an unrelated row makes the panel store its whole word, which must carry bit 45 along
    // from the disabled row.
    click(player_panel(), "lons");
    EXPECT_EQ(player_word(6) & (bit(44) | bit(45) | bit(46) | bit(47)), bit(45));
}

TEST_F(InstructionsPanel, EachKindReadsItsRowsWithTheirDefaultsAndPairs)
{
    open(1);
    struct CASE
    {
        int32_t panel;
        const char *row;
        bool checked;
        // The bit that must be set in the panel's word once the row is in that state.
        uint64_t stored;
    };
    // The upper bit of a pair does not mean ticked everywhere: "ctzm" gives 26 ticked and 27
    // unticked, while "ctof" gives 16 ticked. Bit 43 appears in two different panels, so a bit
    // number means something only together with its panel.
    const CASE cases[] = {
        {2, "ctme", false, bit(21)}, {0, "cmen", false, bit(23)}, {2, "ctzm", true, bit(26)},
        {2, "ctzm", false, bit(27)}, {2, "ctof", true, bit(16)},  {1, "catr", false, bit(43)},
        {3, "cptr", false, bit(30)}, {0, "houb", true, bit(43)},
    };
    for (const CASE &each : cases) {
        INSTRUCTIONS_PANEL *panel = panels[each.panel];
        WIDGET *box = panel->find_child(code_of(each.row));
        ASSERT_NE(box, nullptr) << each.row;
        // read_word answers from the rows as they stand, so no update is needed between setting
        // the tick and reading the word.
        box->set_property(selected_key, TYPED_VALUE::construct_bool(each.checked));
        EXPECT_NE(panel->read_word() & each.stored, 0u)
            << each.row << (each.checked ? " checked" : " unchecked");
    }
    // The team kind answers a signed 32-bit word, the others a 64-bit one.
    TYPED_VALUE value;
    ASSERT_TRUE(team_panel()->get_property(INSTRUCTIONS_PANEL::instructions_key_value, value));
    EXPECT_EQ(value.get_type(), TYPED_VALUE::type_integer);
    // Going through uint32_t keeps the upper half zero. Widened directly, a word with bit 31 set
    // would be negative and fill bits 32 to 63 with ones, and would not match read_word.
    EXPECT_EQ(uint64_t(uint32_t(value.get_long())), team_panel()->read_word());
    // Written, the word is shown: zonal off, mentality attacking.
    team_panel()->set_property(INSTRUCTIONS_PANEL::instructions_key_value,
                               TYPED_VALUE::construct_long(int32_t(bit(27) | bit(24) | bit(0))));
    EXPECT_FALSE(flag(row(team_panel(), "ctzm"), selected_key));
    EXPECT_TRUE(flag(row(team_panel(), "ctme"), selected_key));
    // The mask is bits 21 to 25 again: of the whole scale only Attacking, bit 24, may be left.
    EXPECT_EQ(team_panel()->read_word() & 0x03E00000u, bit(24));
}

TEST_F(InstructionsPanel, AnotherPanelsStoreRequestOrAReadOnlyTacticChangesNothing)
{
    open(1);
    const TEAM_TACTICS before = team_word();
    // Ticked but not stored, which leaves the team panel something to write when it is asked.
    row(team_panel(), "ctof")->set_property(selected_key, TYPED_VALUE::construct_bool(true));
    // The store request names a panel by its class code. This one names the player panel, so the
    // team's ticked row must stay out of the tactic.
    SCREEN::set_current_screen_property(
        INSTRUCTIONS_PANEL::store_key,
        TYPED_VALUE::construct_unsigned_long(PLAYER_INSTRUCTIONS_PANEL::class_code));
    offscreen.step();
    EXPECT_EQ(team_word().instructions, before.instructions);
    SCREEN::set_current_screen_property(
        INSTRUCTIONS_PANEL::store_key,
        TYPED_VALUE::construct_unsigned_long(TEAM_INSTRUCTIONS_PANEL::class_code));
    offscreen.step();
    // The pair is compared as a whole: ticking moved it from bit 15 to 16, and both set would
    // fail.
    EXPECT_EQ(team_word().instructions & (bit(15) | bit(16)), bit(16));

    // Read-only: the panels are off and a click takes no snapshot.
    details.mark = 1;
    // The address is the one published before; setting it again is what brings the panels to look
    // at the changed mark.
    SCREEN::set_current_screen_property(INSTRUCTIONS_PANEL::details_key,
                                        TYPED_VALUE::construct_pointer(&details));
    offscreen.step();
    EXPECT_FALSE(team_panel()->is_enabled());
    const int32_t undo_before = details.get_undo_count();
    // Posted straight to the row instead of clicking the box, so that the panel itself has to turn
    // the edit down.
    EVENT check(INSTRUCTIONS_PANEL::check_event, 0);
    row(team_panel(), "ctca")->post_event(check);
    EXPECT_EQ(details.get_undo_count(), undo_before);
}

// A stray id must not reach the word as a shift: 70 lies beyond 64 bits, and 9 belongs to closing
// down.
TEST_F(InstructionsPanel, AChoiceOutsideItsRowsBitsStoresTheTeamDefault)
{
    set_player_word(2, bit(0));
    open(2);
    row(player_panel(), "cpss")->set_property(selected_key, TYPED_VALUE::construct_bool(true));
    // A stray item: 70 and 9 lie outside passing's bits 0-4.
    for (const uint32_t stray : {70u, 9u}) {
        linked(player_panel(), "cpss")->set_property(select_key, TYPED_VALUE::construct_unsigned_long(stray));
        TYPED_VALUE shown;
        linked(player_panel(), "cpss")->get_property(select_key, shown);
        // With the id refused there is nothing stray left to read back, so the case ends here
        // without a check.
        if (shown.get_unsigned_long() != stray)
            continue; // the drop-down refused the id itself
        // Bit 9 is in the mask beside passing's five, so the check fails both if the default is
        // missing and if the stray bit got through.
        EXPECT_EQ(player_panel()->read_word() & (0x1F | bit(9)), bit(0)) << stray;
    }
}

// Writes the panels as a picture to look at. The test itself checks only that the file could be
// written and that passing shows as ticked.
TEST_F(InstructionsPanel, FourPanelsPicture)
{
    TEAM_TACTICS team = team_word();
    team.instructions = bit(1) | bit(4) | bit(9) | bit(12) | bit(16) | bit(21) | bit(26);
    details.set_team_tactics(team);
    // Passing has bit 2 instead of its default 0, which is why its row is expected to be ticked at
    // the end.
    set_player_word(0, bit(2) | bit(7) | bit(11) | bit(15) | bit(23) | bit(46) | bit(26) | bit(29) | bit(25) |
                           bit(5) | bit(34) | bit(37) | bit(38) | bit(40) | bit(42));
    open(0);
    offscreen.step();
    EXPECT_TRUE(write_png(offscreen.temp.path / "instruction_panels.png", *offscreen.window));
    EXPECT_TRUE(flag(row(player_panel(), "cpss"), selected_key));
}

} // namespace
