// The tactics screen's team sheet in a window on SDL's offscreen driver, built from its
// layout over a working tactic published as the screen's details: before a match from a
// side of the match tests' world, during one from a live session's copy of the side.
#include "../match/match_server_world.h"
#include "offscreen_window.h"
#include "png_writer.h"
#include "staged_screen.h"

#include "database/persons/player.h"
#include "foundation/typed_value.h"
#include "game/widget_classes.h"
#include "game_screens/team_selection_panel.h"
#include "match/match.h"
#include "match/match_manager.h"
#include "match/match_tactic_edit_session.h"
#include "match/match_team.h"
#include "match/tactics.h"
#include "match/ts_tactics_details.h"
#include "screen_framework/resources.h"
#include "screen_framework/skin_manager.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/drag_record.h"
#include "widgets/event.h"
#include "widgets/state_image_set.h"
#include "widgets/table.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Property that holds a cell's state; the read-only test expects 3 under it in the name and
// captain columns.
constexpr uint32_t state_key = 0x73746174u; // 'stat'

// A test fills details through pick or pick_in_match and then calls open, which hands the panel
// the address of details. Drags go through DRAG_RECORD to the panel, which writes its changes into
// details.working, and the tests read the outcome from there as well as from the table's cells.
class TeamSelectionPanel : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.world.templates_written);
        // open creates the panel by its class code, so the classes have to be registered before it
        // runs.
        register_widget_classes();
        SKIN_MANAGER::get_instance()->load_skin(RAW_STRING("retro"), false);
        // pick keeps this tactic and just fills its slots, while pick_in_match replaces the whole
        // info, tactic included, with the session's copy.
        details.working.info.tactic = TACTICS(3);
        details.working.info.tactic.update_positions();
    }
    void TearDown() override
    {
        // The screen in the window holds a pointer to details. Members are destroyed in reverse
        // order, which would end details before offscreen, so the window is closed here while both
        // still exist.
        offscreen.close();
        unload_all_state_images();
        clear_resources();
    }

    // The first side's first players in the first slots, the rest empty.
    void pick(int32_t players)
    {
        TEAM *side = server.sides[0];
        // Each slot is written twice, as an index in info and as a TS_PLAYER in players, and the
        // two must agree. With pick(16), slots 0 to 15 get the side's players 0 to 15, and from
        // slot 16 on the index is -1 and the TS_PLAYER blank.
        for (int32_t slot = 0; slot < TACTICS_INFO::selection_count; ++slot) {
            PLAYER *player = slot < players ? side->get_players().get(slot).get() : nullptr;
            details.working.info.set_selected_player(slot, player ? player->get_index() : -1);
            details.working.players[slot] = TS_PLAYER();
            if (player)
                details.working.players[slot].set(player);
        }
    }

    // A live session's copy of the home side, as the tactic server sends it.
    void pick_in_match(uint8_t substitutions_left)
    {
        session = server.open_session(server.fixture, false);
        ASSERT_NE(session, nullptr);
        // The record is local to this helper, so its working tactic and players are assigned into
        // details before it goes.
        MATCH_TACTIC_EDIT_SESSION record(nullptr, session, 0);
        details.working.info = record.working;
        for (int32_t slot = 0; slot < TACTICS_INFO::selection_count; ++slot)
            details.working.players[slot] = record.players[slot];
        // Side 0 matches the 0 given to the record above.
        details.side = 0;
        details.substitutions_allowed = substitutions_left;
        details.set_match_stats(session->get_match()->stats);
        ASSERT_TRUE(details.is_match_mode());
    }

    // Call it once details is filled. The panel is staged and stepped before its table is looked
    // up, and details is published last; after two more steps the panel must report the same
    // pointer.
    void open()
    {
        panel = dynamic_cast<TEAM_SELECTION_PANEL *>(create_widget_by_code(TEAM_SELECTION_PANEL::class_code));
        ASSERT_NE(panel, nullptr);
        auto *screen = new STAGED_SCREEN(0x74737470u);
        screen->stage(panel);
        offscreen.open(screen, 800, 600);
        ASSERT_NE(offscreen.window, nullptr);
        offscreen.step();
        panel->set_rectangle(RECTANGLE(160, 60, 420, 520));
        table = dynamic_cast<TABLE *>(panel->find_child(TEAM_SELECTION_PANEL::table_id));
        ASSERT_NE(table, nullptr);
        // The property carries the address of details, not a copy, so a change made by the panel
        // shows at once in the member the tests read.
        SCREEN::set_current_screen_property(TEAM_SELECTION_PANEL::details_key, TYPED_VALUE::construct_pointer(&details));
        offscreen.step();
        offscreen.step();
        ASSERT_EQ(panel->get_details(), &details);
    }

    // Row n stands for selection slot n and row -1 is the header. The tests rely on column 0 being
    // the position button, 2 the instructions, 3 the name, 4 the armband and 5 the rating.
    WIDGET *cell(int32_t column, int32_t row) const { return table->get_cell(column, row); }
    // A null widget and one without a text property both read as the empty string.
    std::string text_of(const WIDGET *widget) const
    {
        TYPED_VALUE value;
        return widget && widget->get_property(WIDGET::text_key, value) ? value.get_string().get_text() : "";
    }
    // A cell that does not exist counts as not shown.
    bool shown(int32_t column, int32_t row) const { return cell(column, row) && cell(column, row)->is_shown(); }

    // A row's cell dragged onto another's, as the screen's drag does.
    bool drag(WIDGET *from, WIDGET *onto)
    {
        // The drag runs from one cell's top left corner to the other's. False means that it could
        // not start; true says that the drop was made, not that the panel accepted it, so callers
        // check details afterwards. The step comes before they look.
        DRAG_RECORD record(from, 0, 1);
        if (!record.start(POINT(from->get_rectangle().left, from->get_rectangle().top)))
            return false;
        record.drop(onto, POINT(onto->get_rectangle().left, onto->get_rectangle().top));
        offscreen.step();
        return true;
    }
    // An empty slot gives -1, as pick stores it.
    int32_t person_in(int32_t slot) const { return details.working.info.get_selected_player(slot); }

    SEEDED_MATCH_SERVER server;
    OFFSCREEN_WINDOW offscreen;
    TS_TACTICS_DETAILS details;
    MATCH_SESSION *session = nullptr;
    // Null until open has run; the match test uses that to open the window on its first pass
    // alone.
    TEAM_SELECTION_PANEL *panel = nullptr;
    TABLE *table = nullptr;
};

// With sixteen men picked, slots 0, 3, 5 and 7 serve as starters, 12 and 13 as substitutes and 20
// as an empty slot. The steps share one sheet, so each starts from what the previous drag left.
TEST_F(TeamSelectionPanel, BeforeAMatchTheFirstManOnThePitchCaptainsAndStartersChangePlacesOnly)
{
    pick(16);
    // There must be no captain before the panel opens, or the armband found later would not show
    // that the panel gave it.
    ASSERT_EQ(details.get_captain(), nullptr);
    open();
    // Empty slots have rows too: 23 rows for 16 men.
    EXPECT_EQ(table->count_data_rows(), 23);
    // No captain: the first man on the pitch takes the armband.
    ASSERT_NE(details.get_captain(), nullptr);
    EXPECT_EQ(details.get_captain()->get_index(), person_in(0));
    EXPECT_EQ(text_of(cell(4, 0)), "Capt");
    EXPECT_EQ(text_of(cell(4, 1)), "");
    // The names of the men on the pitch and off it read on their light faces.
    const COLOUR ground = SKIN_MANAGER::get_instance()->get_background_colour();
    for (const int32_t row : {0, 12}) {
        ASSERT_NE(cell(3, row), nullptr) << row;
        TYPED_VALUE ink;
        ASSERT_TRUE(cell(3, row)->get_property(0x636F6C72u, ink)) << row; // 'colr'
        EXPECT_GE(COLOUR::contrast(ink.get_colour(), ground), COLOUR::legible_contrast) << row;
    }
    EXPECT_EQ(panel->get_view(), TEAM_SELECTION_PANEL::position_view);
    // The view change is sent straight to the panel's handler, with the wanted view as the event's
    // value. Column 5 is then headed "Avg.Rat", where a match in progress gives "Rat".
    EVENT view(0x61637469u, 0);
    view.set_value(0x736C6374u, TYPED_VALUE::construct_unsigned_long(TEAM_SELECTION_PANEL::rating_view));
    panel->handle_action(0x76696573u, view);
    EXPECT_EQ(text_of(table->get_cell(5, -1)), "Avg.Rat");
    // An empty slot shows only its button, with its position.
    EXPECT_TRUE(shown(0, 20));
    EXPECT_EQ(text_of(cell(0, 20)), "SB10");
    for (int32_t column = 1; column < TEAM_SELECTION_PANEL::column_count; ++column)
        EXPECT_FALSE(shown(column, 20)) << column;
    EXPECT_TRUE(shown(2, 3)) << "a starter's instructions";
    EXPECT_FALSE(shown(2, 13)) << "a substitute has none";

    // A starter onto a substitute changes nothing; onto a starter they change places.
    const int32_t third = person_in(3);
    const int32_t seventh = person_in(7);
    const uint16_t third_cell = details.working.info.tactic.get_position_flags(3);
    ASSERT_TRUE(drag(cell(3, 3), cell(3, 12)));
    EXPECT_EQ(person_in(3), third);
    EXPECT_EQ(person_in(12), server.sides[0]->get_players().get(12).get()->get_index());
    EXPECT_EQ(details.working.info.tactic.get_position_flags(3), third_cell);
    // Changing places moves the positions and not the men: slot 7 takes the position flags that
    // slot 3 had, while both slots keep the same person. A check on person_in alone would not
    // notice the swap.
    ASSERT_TRUE(drag(cell(0, 3), cell(3, 7)));
    EXPECT_EQ(details.working.info.tactic.get_position_flags(7), third_cell);
    EXPECT_EQ(person_in(3), third);
    EXPECT_EQ(person_in(7), seventh);
    EXPECT_GE(details.get_undo_count(), 1);

    // The armband dragged onto another man on the pitch.
    ASSERT_TRUE(drag(cell(4, 0), cell(4, 5)));
    ASSERT_NE(details.get_captain(), nullptr);
    EXPECT_EQ(details.get_captain()->get_index(), person_in(5));
    EXPECT_EQ(text_of(cell(4, 5)), "Capt");
    EXPECT_EQ(text_of(cell(4, 0)), "");
    EXPECT_TRUE(write_png(offscreen.temp.path / "team_selection.png", *offscreen.window));
}

TEST_F(TeamSelectionPanel, AReadOnlySheetTakesNoDropAndOffersNoInstructions)
{
    pick(16);
    // This mark makes the sheet read-only, and it is set before open so that the panel is built
    // with it.
    details.mark = 1;
    open();
    // Taken after open, because opening can itself write to details, as the armband in the test
    // above shows.
    const TS_TACTICS_DETAILS_INFO before = details.working;
    for (int32_t slot = 0; slot < 16; ++slot) {
        TYPED_VALUE state;
        ASSERT_TRUE(cell(3, slot)->get_property(state_key, state));
        EXPECT_EQ(state.get_long(), 3);
        ASSERT_TRUE(cell(4, slot)->get_property(state_key, state));
        EXPECT_EQ(state.get_long(), 3);
        EXPECT_FALSE(shown(2, slot));
    }
    EXPECT_FALSE(drag(cell(0, 3), cell(0, 7))) << "no drag starts";
    // A drop made anyway changes nothing.
    DRAG_RECORD record(cell(0, 3), 0, 1);
    record.drop(cell(0, 7), POINT(0, 0));
    offscreen.step();
    EXPECT_TRUE(details.working == before);
    EXPECT_EQ(details.get_undo_count(), 0);
}

// One window and one panel serve both passes, first with three substitutions left and then with
// none.
TEST_F(TeamSelectionPanel, InAMatchASubstitutesNameOnAStarterPlansASubstitutionWhileAnyAreLeft)
{
    for (const uint8_t left : {3, 0}) {
        SCOPED_TRACE(int(left));
        // pick_in_match replaces info and players but not the planned substitutions. Without this
        // reset the first pass's plan, 12 for 4, would still be in substitutions[0] when the
        // second pass expects it blank.
        details.working = TS_TACTICS_DETAILS_INFO();
        pick_in_match(left);
        if (!panel)
            open();
        else {
            // The pointer is the same as before, but what it points to was refilled, so it is
            // published again for the panel to take up the new session's side.
            SCREEN::set_current_screen_property(TEAM_SELECTION_PANEL::details_key,
                                                TYPED_VALUE::construct_pointer(&details));
            offscreen.step();
        }
        EXPECT_EQ(panel->get_view(), TEAM_SELECTION_PANEL::rating_view);
        EXPECT_EQ(text_of(table->get_cell(5, -1)), "Rat");
        // Slot 12 must hold a man, or the drag below would have nobody to bring on.
        ASSERT_TRUE(details.get_selected_person(12));
        ASSERT_TRUE(drag(cell(3, 12), cell(3, 4)));
        if (left > 0) {
            // The plan records slots, not person indices: the man dragged from row 12 onto row 4
            // gives 12 on and 4 off, and is_player_on_pitch already answers as if the change were
            // made.
            EXPECT_EQ(details.working.substitutions[0].brought_on, 12);
            EXPECT_EQ(details.working.substitutions[0].taken_off, 4);
            EXPECT_TRUE(details.is_player_on_pitch(12));
            EXPECT_FALSE(details.is_player_on_pitch(4));
        } else {
            EXPECT_EQ(details.working.substitutions[0], TS_SUBSTITUTION());
            EXPECT_TRUE(details.is_player_on_pitch(4));
            // The refusal is said in a dialog over the screen.
            EXPECT_TRUE(write_png(offscreen.temp.path / "team_selection_no_substitutions.png", *offscreen.window));
        }
        // The next pass opens a new session on the same fixture, so this one is ended first.
        server.clear_sessions();
    }
}

} // namespace
