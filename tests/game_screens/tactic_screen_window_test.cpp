// The tactics screen over a real game, in a window on SDL's offscreen driver: the manager of
// a tiny world's club opens his team's tactics, moves a man to another cell of the pitch,
// changes a team instruction with a click and names a penalty taker, then keeps the changes
// when asked, and the game's stored tactic holds all three.
#include "game_screen_window.h"
#include "offscreen_window.h"
#include "png_writer.h"
#include "report_capture.h"
#include "tiny_managed_game.h"
#include "tiny_world.h"

#include "competitions/actual_comp.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/player.h"
#include "foundation/property_list.h"
#include "foundation/typed_value.h"
#include "game/widget_classes.h"
#include "game_screens/pitch_with_tactics.h"
#include "game_screens/set_piece_takers_panel.h"
#include "game_screens/tactic_screen.h"
#include "game_screens/team_selection_panel.h"
#include "managers/edit_sessions/add_manager_edit_session.h"
#include "managers/tactics/tactics_manager.h"
#include "match/tactic_roles.h"
#include "match/tactics.h"
#include "match/tactics_info.h"
#include "match/team_tactics.h"
#include "match/ts_tactics_details.h"
#include "screen_framework/screen.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/dialog.h"
#include "widgets/drag_record.h"
#include "widgets/event.h"
#include "widgets/table.h"
#include "widgets/scrolling_box.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

constexpr uint32_t zonal_marking_id = 0x63747A6Du; // 'ctzm'
constexpr uint32_t team_page = 0x746D7462u;        // 'tmtb'
constexpr uint32_t penalties_page = 0x70657462u;   // 'petb'
constexpr uint32_t penalties_id = 0x70656E74u;     // 'pent'
constexpr uint32_t select_key = 0x736C6374u;       // 'slct'

// The world, the game and the managed side are made once and shared by the tests of this suite.
// What one test commits stays in the game's stored tactic for the next, so each test first sets
// the selection it needs and reads the positions afresh.
class TacticScreenWindow : public testing::Test
{
protected:
    // a_side is handed over as a function, because a team can be chosen only once the world
    // exists. Whether it all worked is kept in made, and SetUp stops each test there before it can
    // use a null side.
    static void SetUpTestSuite() { made = make_tiny_managed_game(world, driver, side, a_side); }
    static void TearDownTestSuite() { end_tiny_managed_game(world, driver); }
    void SetUp() override
    {
        ASSERT_TRUE(made);
        set_console_server(false);
        register_toolkit_classes();
        register_widget_classes();
    }

    static TEAM *a_side()
    {
        const DATABASE_TABLE *comps = get_database()->get_table(table_ids::competitions);
        ACTUAL_COMP *running = nullptr;
        for (int32_t i = 0; i < comps->get_count() && !running; ++i)
            if (auto *comp = dynamic_cast<ACTUAL_COMP *>(comps->get_record(i)); comp && comp->is_active(true))
                running = comp;
        const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
        for (int32_t i = 0; running && i < teams->get_count(); ++i) {
            // Accepts a club's first team that has a nation and at least 14 players, and no
            // national side.
            auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
            if (!team || team->is_national() || !team->get_club() || team->get_club()->get_first_team() != team ||
                !team->get_nation() || team->get_players().get_count() < 14)
                continue;
            // The division is set before the question whether a manager can take the team, so that
            // the team is judged as a member of a running competition. The first team to pass is
            // returned, and null if none does or no competition is active.
            team->set_division(running);
            if (ADD_MANAGER_EDIT_SESSION::can_take_team(team))
                return team;
        }
        return nullptr;
    }

    // His own club's players picked, as the club screen would have them (the list may hold
    // a man another club has lent it, whom the game does not let him pick).
    static void pick_own_players()
    {
        // Writes into the game's own stored tactic, not into a copy, so it has to run before the
        // screen is opened and fetches it.
        TACTICS_INFO *stored = get_tactics_manager()->get_tactics_info(side, TACTICS_MANAGER::current_set);
        ASSERT_NE(stored, nullptr);
        // The slot moves on only when a man is accepted, so the selection has no gaps. If the
        // second man on the list belongs to another club, slot 1 goes to the third.
        int32_t slot = 0;
        for (int32_t i = 0; i < side->get_players().get_count() && slot < TACTICS_INFO::selection_count; ++i)
            if (const PLAYER *player = side->get_players().get(i).get(); player->get_club() == side->get_owner())
                stored->set_selected_player(slot++, player->get_index());
        ASSERT_GE(slot, 14);
        // Slots left over are set to -1, nobody, so that no one picked by an earlier test remains
        // there.
        while (slot < TACTICS_INFO::selection_count)
            stored->set_selected_player(slot++, -1);
        stored->roles.captain = stored->get_selected_player(0);
    }

    // Sends the action that choosing a page would send, with the page's id under the select key,
    // so the test does not depend on where the tabs are drawn.
    static void show_page(TACTIC_SCREEN &screen, uint32_t page)
    {
        EVENT chosen(ACTION_EVENT::action_type, 0);
        chosen.set_value(select_key, TYPED_VALUE::construct_unsigned_long(page));
        screen.handle_action(TACTIC_SCREEN::actions::show_panel, chosen);
    }

    static std::unique_ptr<TINY_WORLD> world;
    static std::unique_ptr<HEADLESS_GAME> driver;
    static TEAM *side;
    static bool made;
};

std::unique_ptr<TINY_WORLD> TacticScreenWindow::world;
std::unique_ptr<HEADLESS_GAME> TacticScreenWindow::driver;
TEAM *TacticScreenWindow::side = nullptr;
bool TacticScreenWindow::made = false;

TEST_F(TacticScreenWindow, HisMovesInstructionsAndTakersAreKeptWhenHeConfirms)
{
    pick_own_players();
    // A copy by value, taken before the screen can change anything. The stored tactic itself is
    // overwritten by the commit and could not serve for comparison at the end.
    const TACTICS_INFO before = *get_tactics_manager()->get_tactics_info(side, TACTICS_MANAGER::current_set);

    GAME_SCREEN_WINDOW game_window(true, 1024, 768);
    ASSERT_NE(game_window.offscreen.window, nullptr);
    auto *screen = new TACTIC_SCREEN(side, 0, -1);
    SCREEN::get_current_screen()->goto_screen(screen);
    // The screen asks the game for its data after it opens, and its details exist only when the
    // reply has been read. The window must therefore run before get_details is of use.
    game_window.settle(10);
    ASSERT_EQ(SCREEN::get_current_screen(), screen);
    TS_TACTICS_DETAILS *details = screen->get_details();
    ASSERT_NE(details, nullptr);
    ASSERT_EQ(details->mark, 0) << "his own team's tactic is his to edit";
    EXPECT_EQ(screen->get_selected_view(), TEAM_SELECTION_PANEL::position_view);
    auto *pitch = dynamic_cast<PITCH_WITH_TACTICS *>(screen->find_child(TACTIC_SCREEN::pitch_id));
    auto *sheet = dynamic_cast<TEAM_SELECTION_PANEL *>(screen->find_child(TACTIC_SCREEN::sheet_id));
    ASSERT_NE(pitch, nullptr);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(pitch->get_details(), details) << "the panels work on the screen's copy";
    EXPECT_EQ(sheet->get_details(), details);
    // The selected man's instructions are titled with his name and his position.
    TYPED_VALUE title;
    WIDGET *player_title = screen->find_child(0x6C706C69u); // 'lpli'
    ASSERT_NE(player_title, nullptr);
    ASSERT_TRUE(player_title->get_property(0x7469746Cu, title)); // 'titl'
    const std::string titled = title.get_string().get_text();
    // Searching backwards from position 0 can match only at the start, so this checks the
    // beginning of the title. Empty brackets, looked for next, would mean that the position is
    // missing.
    EXPECT_EQ(titled.rfind("Instructions for ", 0), 0u) << titled;
    EXPECT_EQ(titled.find("()"), std::string::npos) << titled;
    // Every row of his instructions shows inside their page, the last ("Hold Up Ball")
    // among them once the rows' box scrolls to it.
    WIDGET *last_row = screen->find_child(0x686F7562u); // 'houb'
    ASSERT_NE(last_row, nullptr);
    SCROLLING_BOX *rows_box = nullptr;
    // Climbs from the row to the nearest scrolling box around it, and ends with null if there is
    // none.
    for (CONTAINER *holder = last_row->get_parent_container(); holder && !rows_box;
         holder = holder->get_parent_container())
        rows_box = dynamic_cast<SCROLLING_BOX *>(holder);
    ASSERT_NE(rows_box, nullptr) << "the rows scroll in a box of their own";
    rows_box->bring_into_view(*last_row);
    game_window.settle(2);
    // What shows of it is what every box round it leaves inside.
    int32_t lowest = game_window.offscreen.window->get_height();
    for (CONTAINER *holder = last_row->get_parent_container(); holder; holder = holder->get_parent_container()) {
        RECTANGLE inside;
        holder->get_client_rectangle(inside);
        lowest = std::min<int32_t>(lowest, inside.top + inside.height);
    }
    const RECTANGLE row = last_row->get_rectangle();
    EXPECT_LE(row.top + row.height, lowest) << "the last instruction is cut";
    EXPECT_EQ(count_captured_reports("null string"), 0);
    EXPECT_TRUE(write_png(game_window.offscreen.temp.path / "tactic_screen_opened.png", *game_window.offscreen.window));

    // A man dragged onto another's cell: the two change places.
    const uint16_t fifth = details->working.info.tactic.get_position_flags(5);
    const uint16_t ninth = details->working.info.tactic.get_position_flags(9);
    {
        // The record lives in a block of its own, so the drag is over and cleaned up before the
        // window runs on. Positions are points on the pitch and have to be turned into screen
        // points for it.
        DRAG_RECORD drag(pitch, 0, 1);
        ASSERT_TRUE(drag.start(pitch->match_to_screen(pitch->get_position_point(fifth))));
        drag.drop(pitch, pitch->match_to_screen(pitch->get_position_point(ninth)));
    }
    game_window.settle(2);
    ASSERT_EQ(details->find_position(ninth), 5);

    // A click on the team's zonal marking row.
    show_page(*screen, team_page);
    game_window.settle(3);
    WIDGET *zonal = screen->find_child(zonal_marking_id);
    ASSERT_NE(zonal, nullptr);
    ASSERT_TRUE(zonal->is_shown());
    TEAM_TACTICS team_before;
    before.tactic.get_team_tactics(team_before);
    const RECTANGLE box = zonal->get_rectangle();
    game_window.offscreen.click_at(box.left + 6, box.top + box.height / 2);
    game_window.settle(3);
    EXPECT_TRUE(write_png(game_window.offscreen.temp.path / "tactic_screen_team.png", *game_window.offscreen.window));

    // The sheet's eighth man dropped on the penalty takers.
    show_page(*screen, penalties_page);
    game_window.settle(3);
    auto *takers = dynamic_cast<SET_PIECE_TAKERS_PANEL *>(screen->find_child(penalties_id));
    auto *table = dynamic_cast<TABLE *>(sheet->find_child(TEAM_SELECTION_PANEL::table_id));
    ASSERT_NE(takers, nullptr);
    ASSERT_NE(table, nullptr);
    // A new taker goes to the end of the list. With two takers before, the count becomes 3 and he
    // stands at index 2, which is the old count.
    const int16_t takers_before = details->get_set_piece_taker_count(set_piece_kinds::penalty);
    // Rows count from 0, so 7 is the eighth man, and he is compared below with the player selected
    // in slot 7.
    WIDGET *name = table->get_cell(3, 7);
    WIDGET *heading = takers->find_child(SET_PIECE_TAKERS_PANEL::heading_id);
    ASSERT_NE(name, nullptr);
    ASSERT_NE(heading, nullptr);
    {
        DRAG_RECORD drag(name, 0, 1);
        ASSERT_TRUE(drag.start(POINT(name->get_rectangle().left + 4, name->get_rectangle().top + 4)));
        drag.drop(heading, POINT(heading->get_rectangle().left + 4, heading->get_rectangle().top + 4));
    }
    game_window.settle(3);
    const int32_t taker = details->working.info.get_selected_player(7);
    ASSERT_EQ(details->get_set_piece_taker_count(set_piece_kinds::penalty), takers_before + 1);
    EXPECT_EQ(details->get_set_piece_taker(set_piece_kinds::penalty, takers_before), taker);
    EXPECT_TRUE(write_png(game_window.offscreen.temp.path / "tactic_screen_takers.png", *game_window.offscreen.window));

    // Going back asks, and his yes keeps it all.
    EVENT confirm(ACTION_EVENT::action_type, 0);
    EXPECT_TRUE(screen->handle_action(TACTIC_SCREEN::actions::confirm, confirm));
    game_window.settle(2);
    EXPECT_TRUE(write_png(game_window.offscreen.temp.path / "tactic_screen_confirm.png", *game_window.offscreen.window));
    // The question belongs to the top layer of the current screen. Its yes is then clicked with
    // the mouse at its centre, so the button must really be visible and within reach.
    auto *layer = dynamic_cast<CONTAINER *>(SCREEN::get_current_screen()->get_top_layer());
    WIDGET *yes = layer ? layer->find_child(DIALOG::yes_id) : nullptr;
    ASSERT_NE(yes, nullptr) << "Confirm Changes? is asked";
    const RECTANGLE button = yes->get_rectangle();
    game_window.offscreen.click_at(button.left + button.width / 2, button.top + button.height / 2);
    game_window.settle(10);

    // Read again from the game's manager and not from the screen's copy, which proves that the
    // commit reached the game.
    const TACTICS_INFO *kept = get_tactics_manager()->get_tactics_info(side, TACTICS_MANAGER::current_set);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->tactic.find_slot_by_position(ninth), 5) << "the moved man";
    TEAM_TACTICS team_kept;
    kept->tactic.get_team_tactics(team_kept);
    // The marking is a field of two bits at bit 26. The test asks just for a different value, so
    // it holds whatever the tactic had before the click.
    EXPECT_NE((team_kept.instructions >> 26) & 3, (team_before.instructions >> 26) & 3) << "the zonal marking row";
    const TACTIC_ROLES &roles = kept->roles;
    bool named = false;
    // Looks through all the penalty takers instead of one index, since the order in the stored
    // roles is not what is tested here.
    for (int16_t n = 0; n < roles.get_set_piece_taker_count(set_piece_kinds::penalty); ++n)
        named = named || roles.get_set_piece_taker_index(set_piece_kinds::penalty, n) == taker;
    EXPECT_TRUE(named) << "the penalty taker";
    EXPECT_TRUE(screen->has_left()) << "nothing more to commit on leaving";
}

TEST_F(TacticScreenWindow, AScreenLeftWithoutConfirmingCommitsItsCopy)
{
    pick_own_players();
    // The smallest window the game opens.
    GAME_SCREEN_WINDOW game_window(true, 800, 600);
    ASSERT_NE(game_window.offscreen.window, nullptr);
    auto *screen = new TACTIC_SCREEN(side, 0, -1);
    SCREEN::get_current_screen()->goto_screen(screen);
    game_window.settle(10);
    ASSERT_EQ(SCREEN::get_current_screen(), screen);
    TS_TACTICS_DETAILS *details = screen->get_details();
    ASSERT_NE(details, nullptr);
    auto *pitch = dynamic_cast<PITCH_WITH_TACTICS *>(screen->find_child(TACTIC_SCREEN::pitch_id));
    ASSERT_NE(pitch, nullptr);
    // Read from the tactic as it is now, since an earlier test may have moved men about and kept
    // the result.
    const uint16_t second = details->working.info.tactic.get_position_flags(2);
    const uint16_t seventh = details->working.info.tactic.get_position_flags(7);
    {
        DRAG_RECORD drag(pitch, 0, 1);
        ASSERT_TRUE(drag.start(pitch->match_to_screen(pitch->get_position_point(second))));
        drag.drop(pitch, pitch->match_to_screen(pitch->get_position_point(seventh)));
    }
    game_window.settle(2);
    ASSERT_EQ(details->find_position(seventh), 2);
    EXPECT_TRUE(write_png(game_window.offscreen.temp.path / "tactic_screen_small.png", *game_window.offscreen.window));

    // Another screen takes its place; the tactics screen goes and commits on its way.
    screen->goto_screen(new STAGED_SCREEN);
    game_window.settle(10);
    // After the change of screens the old pointer is compared but not followed, because the screen
    // may be gone. What it committed is read from the game.
    ASSERT_NE(SCREEN::get_current_screen(), screen);
    const TACTICS_INFO *kept = get_tactics_manager()->get_tactics_info(side, TACTICS_MANAGER::current_set);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->tactic.find_slot_by_position(seventh), 2);
}

TEST_F(TacticScreenWindow, WithNobodyPickedTheSideIsPickedForHimAndConfirmingAsksNothing)
{
    // A new game's sheet: nobody picked.
    TACTICS_INFO *stored = get_tactics_manager()->get_tactics_info(side, TACTICS_MANAGER::current_set);
    ASSERT_NE(stored, nullptr);
    // The stored sheet is emptied by hand, because the shared game still holds the sides picked by
    // other tests.
    for (int32_t slot = 0; slot < TACTICS_INFO::selection_count; ++slot)
        stored->set_selected_player(slot, -1);
    stored->roles.captain = -1;

    GAME_SCREEN_WINDOW game_window(true, 1024, 768);
    ASSERT_NE(game_window.offscreen.window, nullptr);
    auto *screen = new TACTIC_SCREEN(side, 0, -1);
    SCREEN::get_current_screen()->goto_screen(screen);
    game_window.settle(10);
    ASSERT_EQ(SCREEN::get_current_screen(), screen);
    TS_TACTICS_DETAILS *details = screen->get_details();
    ASSERT_NE(details, nullptr);
    EXPECT_TRUE(details->has_goalkeeper());
    for (int32_t slot = 0; slot < 11; ++slot)
        EXPECT_GE(details->working.info.get_selected_player(slot), 0) << "slot " << slot;
    // The pointer leads to the game's own record, so this shows that the side was picked in the
    // game and not merely filled in on the screen's copy.
    EXPECT_GE(stored->get_selected_player(0), 0) << "the game's own sheet holds the side";
    EXPECT_TRUE(write_png(game_window.offscreen.temp.path / "tactic_screen_picked.png", *game_window.offscreen.window));

    // Nothing changed: confirming keeps the side and leaves without a question.
    EVENT confirm(ACTION_EVENT::action_type, 0);
    screen->handle_action(TACTIC_SCREEN::actions::confirm, confirm);
    game_window.settle(10);
    // With no question the top layer may be missing or may simply hold no yes button. Both give
    // null.
    auto *layer = dynamic_cast<CONTAINER *>(SCREEN::get_current_screen()->get_top_layer());
    EXPECT_EQ(layer ? layer->find_child(DIALOG::yes_id) : nullptr, nullptr) << "no question, no refusal";
    EXPECT_TRUE(screen->has_left()) << "his unchanged copy kept, as the game accepts it";
}

TEST_F(TacticScreenWindow, AManDraggedWithTheMouseOntoAnothersCellChangesPlacesWithHim)
{
    pick_own_players();
    GAME_SCREEN_WINDOW game_window(true, 1024, 768);
    ASSERT_NE(game_window.offscreen.window, nullptr);
    auto *screen = new TACTIC_SCREEN(side, 0, -1);
    SCREEN::get_current_screen()->goto_screen(screen);
    game_window.settle(10);
    ASSERT_EQ(SCREEN::get_current_screen(), screen);
    TS_TACTICS_DETAILS *details = screen->get_details();
    ASSERT_NE(details, nullptr);
    auto *pitch = dynamic_cast<PITCH_WITH_TACTICS *>(screen->find_child(TACTIC_SCREEN::pitch_id));
    ASSERT_NE(pitch, nullptr);
    const uint16_t fifth = details->working.info.tactic.get_position_flags(5);
    const uint16_t ninth = details->working.info.tactic.get_position_flags(9);
    // The men are noted by player index for each position, so the check at the end covers both
    // halves of the exchange and not just the man who was dragged.
    const int32_t fifth_man = details->get_player_for_position(fifth);
    const int32_t ninth_man = details->get_player_for_position(ninth);
    ASSERT_GE(fifth_man, 0);
    ASSERT_GE(ninth_man, 0);
    const POINT from = pitch->match_to_screen(pitch->get_position_point(fifth));
    const POINT to = pitch->match_to_screen(pitch->get_position_point(ninth));
    // Pressed on his marker, moved across in steps as a hand moves, let go on the other's.
    game_window.offscreen.move(from.x, from.y);
    game_window.settle(2);
    game_window.offscreen.press(true);
    game_window.settle(2);
    for (int32_t i = 1; i <= 8; ++i) {
        // Multiplying before dividing keeps the whole-number steps even and makes the last one
        // exact. From 100 to 190 the first step is 100 + 90 / 8 = 111, and the eighth is 190.
        game_window.offscreen.move(from.x + (to.x - from.x) * i / 8, from.y + (to.y - from.y) * i / 8);
        game_window.settle(1);
    }
    game_window.offscreen.press(false);
    game_window.settle(4);
    EXPECT_TRUE(write_png(game_window.offscreen.temp.path / "tactic_screen_mouse_drag.png", *game_window.offscreen.window));
    EXPECT_EQ(details->get_player_for_position(ninth), fifth_man);
    EXPECT_EQ(details->get_player_for_position(fifth), ninth_man);
}

} // namespace
