// The tactics pitch and the team sheet over a real game, in a window on SDL's offscreen
// driver: a screen standing in for the tactics screen asks the game for its manager's
// tactic the way the tactics screen does, fills its working copy from the reply and
// publishes it to the two panels, which show it and take the manager's drags.
#include "game_screen_window.h"
#include "offscreen_window.h"
#include "png_writer.h"
#include "tiny_managed_game.h"
#include "tiny_world.h"

#include "competitions/actual_comp.h"
#include "database/clubs/team_container.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/person.h"
#include "foundation/message.h"
#include "foundation/typed_value.h"
#include "game/widget_classes.h"
#include "game_screens/pitch_with_tactics.h"
#include "game_screens/tactic_screen.h"
#include "game_screens/tactic_server.h"
#include "game_screens/team_selection_panel.h"
#include "database/persons/player.h"
#include "managers/edit_sessions/add_manager_edit_session.h"
#include "managers/tactics/tactics_manager.h"
#include "match/tactics.h"
#include "match/ts_player.h"
#include "match/ts_tactics_details.h"
#include "screen_framework/screen.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/drag_record.h"
#include "widgets/table.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Screen 25 as far as its panels need it: request 2 once it is shown, reply 7 read into
// its working copy, published as 'deta'.
class TACTICS_STAND_IN : public SCREEN
{
public:
    explicit TACTICS_STAND_IN(TEAM_BASE *team) : SCREEN(TACTIC_SCREEN::screen_id), team(team) {}
    ~TACTICS_STAND_IN() override = default;

    // Sends the request once and reports whether the whole answer has been read. The requested
    // flag is set only when every write and the send succeed, so a failed attempt is made again on
    // the next call, while a sent one is never repeated. The result stays false until read_data
    // has reached the end of a reply.
    bool ensure_data_requested() override
    {
        if (!requested) {
            QVOS_MSG message;
            // The chain stops at the first write that fails, so a half-written message never
            // reaches send_message.
            requested = begin_message(message, tactic_requests::fetch) &&
                        DATABASE::write_team_reference(team, message, 0, false) && message.write_unsigned_long(0) &&
                        message.write_long(-1) && send_message(message, process_ids::screen_server);
        }
        return replied;
    }
    void build_contents() override
    {
        // Both panels are made from their class codes; a null or a widget of another type leaves
        // the pointer null, and the early return then publishes nothing.
        pitch = dynamic_cast<PITCH_WITH_TACTICS *>(create_widget_by_code(PITCH_WITH_TACTICS::class_code));
        sheet = dynamic_cast<TEAM_SELECTION_PANEL *>(create_widget_by_code(TEAM_SELECTION_PANEL::class_code));
        if (!pitch || !sheet)
            return;
        add_child(sheet, true, -1);
        add_child(pitch, true, -1);
        sheet->set_rectangle(RECTANGLE(0, 0, 380, 560));
        pitch->set_rectangle(RECTANGLE(390, 100, 460, 330));
        // What is published is the address of details, not a copy. The panels therefore work on
        // this screen's own member, read_data can fill it in place whenever the reply comes, and
        // the test sees a drag's result in the same object.
        set_current_screen_property(PITCH_WITH_TACTICS::details_key, TYPED_VALUE::construct_pointer(&details));
    }
    // Reads the reply strictly in the order of its fields: team, adviser, view, handle, tactic
    // info, the players, then the read-only byte. The first four are read only to step past them.
    // A reply that ends early returns with replied still false, though the working copy may by
    // then be partly overwritten.
    void read_data(int32_t code, MESSAGE &reply) override
    {
        if (code != tactic_replies::tactic)
            return;
        DATABASE *database = get_database();
        TEAM_BASE *sent_team = nullptr;
        PERSON *adviser = nullptr;
        int32_t view = 0;
        uint32_t handle = 0;
        if (!database || !database->read_team_reference(sent_team, reply) ||
            !database->read_person_reference(adviser, reply) || !reply.read_long(view) ||
            !reply.read_unsigned_long(handle) || !details.working.info.unpack(reply))
            return;
        // No count is read first: the loop takes exactly as many players as the working copy has
        // places.
        for (TS_PLAYER &player : details.working.players)
            if (!player.unpack(reply))
                return;
        // Starts at 1, so a value the read leaves untouched counts as read-only.
        uint8_t read_only = 1;
        replied = reply.read_char(read_only);
        details.mark = read_only;
        // Copied last, when the working copy is complete, so that both start out equal.
        details.second = details.working;
    }

    TEAM_BASE *team;
    TS_TACTICS_DETAILS details;
    PITCH_WITH_TACTICS *pitch = nullptr;
    TEAM_SELECTION_PANEL *sheet = nullptr;
    bool requested = false;
    bool replied = false;
};

class TacticsPanelsWindow : public testing::Test
{
protected:
    // One game serves the whole suite; a_side is handed over as the function that picks the team.
    static void SetUpTestSuite() { made = make_tiny_managed_game(world, driver, side, a_side); }
    static void TearDownTestSuite() { end_tiny_managed_game(world, driver); }
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running with a null side or driver.
        ASSERT_TRUE(made);
        set_console_server(false);
        register_toolkit_classes();
        register_widget_classes();
    }

    // Finds the first active competition, then the first club first team with a nation that a
    // manager can take. With no active competition the second loop never runs and the result is
    // null.
    static TEAM *a_side()
    {
        const DATABASE_TABLE *comps = get_database()->get_table(table_ids::competitions);
        ACTUAL_COMP *running = nullptr;
        for (int32_t i = 0; i < comps->get_count() && !running; ++i)
            if (auto *comp = dynamic_cast<ACTUAL_COMP *>(comps->get_record(i)); comp && comp->is_active(true))
                running = comp;
        const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
        for (int32_t i = 0; running && i < teams->get_count(); ++i) {
            auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
            // The club is tested before it is asked for its first team, so a team without one is
            // skipped and not dereferenced.
            if (!team || team->is_national() || !team->get_club() || team->get_club()->get_first_team() != team ||
                !team->get_nation())
                continue;
            // The division is set before can_take_team is asked. A team that is then refused keeps
            // this division.
            team->set_division(running);
            if (ADD_MANAGER_EDIT_SESSION::can_take_team(team))
                return team;
        }
        return nullptr;
    }

    static std::unique_ptr<TINY_WORLD> world;
    static std::unique_ptr<HEADLESS_GAME> driver;
    static TEAM *side;
    static bool made;
};

std::unique_ptr<TINY_WORLD> TacticsPanelsWindow::world;
std::unique_ptr<HEADLESS_GAME> TacticsPanelsWindow::driver;
TEAM *TacticsPanelsWindow::side = nullptr;
bool TacticsPanelsWindow::made = false;

TEST_F(TacticsPanelsWindow, TheManagersTacticShowsOnThePitchAndTheSheetAndTakesHisDrags)
{
    // A sheet of 23 as the club screen would have picked it; the tiny world's clubs keep
    // few players, so it is filled up from the world's (the screen only shows it).
    TACTICS_INFO *stored = get_tactics_manager()->get_tactics_info(side, TACTICS_MANAGER::current_set);
    ASSERT_NE(stored, nullptr);
    const DATABASE_TABLE *persons = get_database()->get_table(table_ids::persons);
    // Counts filled slots, not records looked at: it moves on only when a real player is stored.
    // Each record is visited once, so no man is put in twice.
    int32_t slot = 0;
    for (int32_t i = 0; i < persons->get_count() && slot < TACTICS_INFO::selection_count; ++i)
        if (const PLAYER *player = PERSON::as_player(dynamic_cast<PERSON *>(persons->get_record(i)));
            player && !player->is_virtual())
            stored->set_selected_player(slot++, player->get_index());
    ASSERT_EQ(slot, TACTICS_INFO::selection_count);

    GAME_SCREEN_WINDOW game_window(true, 1024, 768);
    ASSERT_NE(game_window.offscreen.window, nullptr);
    auto *screen = new TACTICS_STAND_IN(side);
    SCREEN::get_current_screen()->goto_screen(screen);
    // The request and its reply both have to pass during this settling, since replied is checked
    // straight after it.
    game_window.settle(10);
    ASSERT_EQ(SCREEN::get_current_screen(), screen);
    ASSERT_TRUE(screen->replied);
    ASSERT_EQ(screen->details.mark, 0) << "his own team's tactic is his to edit";
    ASSERT_NE(screen->pitch, nullptr);
    ASSERT_NE(screen->sheet, nullptr);
    // Comparing addresses shows that the panel holds the screen's own copy; the checks after each
    // drag depend on that.
    ASSERT_EQ(screen->pitch->get_details(), &screen->details);
    ASSERT_EQ(screen->sheet->get_details(), &screen->details);
    TS_TACTICS_DETAILS &details = screen->details;

    // The eleven stand on the pitch by their squad numbers; the sheet has a row a slot.
    screen->pitch->refresh_markers();
    int32_t labelled = 0;
    for (int32_t position = 0; position < TACTICS::slot_count; ++position) {
        const uint16_t cell = details.working.info.tactic.get_position_flags(position);
        // Markers are looked up by the cell a position occupies, not by the position's number. An
        // unfilled position must have one too, because this check comes before empty ones are
        // skipped.
        const int32_t marker = screen->pitch->find_marker(cell);
        ASSERT_GE(marker, 0) << position;
        const auto *icon = dynamic_cast<PLAYER_ICON *>(screen->pitch->get_icon(marker));
        ASSERT_NE(icon, nullptr);
        if (!details.get_selected_person(static_cast<uint8_t>(position)))
            continue;
        ++labelled;
        RAW_STRING label;
        icon->get_label(label);
        const uint8_t number = details.get_squad_number(static_cast<uint8_t>(position));
        // 0 and 255 are not compared with the label, but such a man has already been counted among
        // the eleven.
        if (number != 255 && number != 0) {
            RAW_STRING expected;
            expected.assign_number(number);
            EXPECT_STREQ(label.get_text(), expected.get_text()) << position;
        }
    }
    EXPECT_EQ(labelled, 11);
    auto *table = dynamic_cast<TABLE *>(screen->sheet->find_child(TEAM_SELECTION_PANEL::table_id));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->count_data_rows(), 23);
    EXPECT_EQ(screen->sheet->get_view(), TEAM_SELECTION_PANEL::position_view);
    // A name leads to its man.
    TYPED_VALUE link;
    ASSERT_NE(table->get_cell(3, 0), nullptr);
    EXPECT_TRUE(table->get_cell(3, 0)->get_property(0x636C6B65u, link)); // 'clke'

    // A marker dragged onto another's cell: the two positions change cells.
    const uint16_t fifth = details.working.info.tactic.get_position_flags(5);
    const uint16_t ninth = details.working.info.tactic.get_position_flags(9);
    {
        DRAG_RECORD drag(screen->pitch, 0, 1);
        // The points are worked out from the cells, so the drag does not depend on the pitch's
        // place in the window.
        const POINT from = screen->pitch->match_to_screen(screen->pitch->get_position_point(fifth));
        const POINT to = screen->pitch->match_to_screen(screen->pitch->get_position_point(ninth));
        ASSERT_TRUE(drag.start(from));
        drag.drop(screen->pitch, to);
    }
    game_window.settle(2);
    EXPECT_EQ(details.find_position(ninth), 5);
    EXPECT_EQ(details.find_position(fifth), 9);

    // The armband dragged to another man on the pitch.
    const PERSON *captain = details.get_captain();
    ASSERT_NE(captain, nullptr);
    // Looked up after the swap, so it is the captain's present slot. The other man is in slot 2,
    // or in 3 when the captain himself is in 2: a captain in slot 9 gives 2.
    const int32_t captain_slot = details.working.info.find_selected_player(captain->get_index());
    const int32_t other = captain_slot == 2 ? 3 : 2;
    {
        // Column 4 is dragged from and dropped on, with the selection slot used directly as the
        // row.
        WIDGET *armband = table->get_cell(4, captain_slot);
        WIDGET *onto = table->get_cell(4, other);
        ASSERT_NE(armband, nullptr);
        ASSERT_NE(onto, nullptr);
        DRAG_RECORD drag(armband, 0, 1);
        ASSERT_TRUE(drag.start(POINT(armband->get_rectangle().left, armband->get_rectangle().top)));
        drag.drop(onto, POINT(onto->get_rectangle().left, onto->get_rectangle().top));
    }
    game_window.settle(2);
    ASSERT_NE(details.get_captain(), nullptr);
    // The new captain is checked through the working copy, by the index stored in the slot whose
    // row took the drop.
    EXPECT_EQ(details.get_captain()->get_index(), details.working.info.get_selected_player(other));
    EXPECT_TRUE(write_png(game_window.offscreen.temp.path / "tactics_panels.png", *game_window.offscreen.window));
}

} // namespace
