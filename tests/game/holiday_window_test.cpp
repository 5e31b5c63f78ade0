// The program started for real on SDL's offscreen driver loads a game the headless driver
// made of the tiny world with one human manager. From the game status screen he asks to go
// on holiday: the game's answer opens the holiday dialog, where pushed clicks tick the
// return date, choose four weeks and confirm; the game keeps his options and return date
// and the info bar reads "On Holiday".
#include "competitions/actual_comp.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/human_non_player.h"
#include "foundation/error_reporter.h"
#include "foundation/folder.h"
#include "foundation/typed_value.h"
#include "game/game_processes.h"
#include "game/startup.h"
#include "game_panels/dialogs/go_on_holiday_dialog.h"
#include "game_screens/game_status_screen.h"
#include "game_screens/global_screen.h"
#include "game_screens/setup_screen.h"
#include "kernel/game_discovery.h"
#include "kernel/kernel.h"
#include "managers/client_records/client_human.h"
#include "managers/edit_sessions/add_manager_edit_session.h"
#include "open_test_rules.h"
#include "platform/command_line.h"
#include "platform/dynlib.h"
#include "platform/main_loop.h"
#include "platform/program_entry.h"
#include "loaded_game_window.h"
#include "png_writer.h"
#include "program_window.h"
#include "pushed_clicks.h"
#include "report_capture.h"
#include "scoped_variable.h"
#include "text_helpers.h"
#include "tiny_world.h"
#include "tools/headless/headless_game.h"
#include "tools/world_builder/world_manifest.h"
#include "widgets/dialog.h"
#include "widgets/event.h"
#include "widgets/menu_item.h"
#include "widgets/modal_menu.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {

// Carries the run's progress and findings between the test body and the main-loop callback. The
// callback is handed only a CONTROL, so it reaches this record through the pointer below; the
// checks are made after the program has returned.
struct HOLIDAY_RUN
{
    fs::path saves;
    fs::path holiday_picture;
    int passes = 0;
    int stage = 0;
    int wait = 0;
    bool answered = false;
    bool dialog_seen = false;
    // Starts at a value the test does not expect: the check wants 0, so a dialog that was never
    // read cannot pass for one offering no options. stored_options starts at -1 for the same
    // reason.
    uint16_t offered_options = 0xFFFF;
    QV_SHORT_DATE today;
    QV_SHORT_DATE chosen_return;
    int16_t stored_options = -1;
    QV_SHORT_DATE stored_return;
    bool went_away = false;
    std::string holiday_face;
};

// Set just before the program runs and cleared once it returns. The callback dereferences it
// without a check, so it must not be called outside that span.
HOLIDAY_RUN *running = nullptr;

// Recognises the screen by id 10 and sends the client on to a new game status screen. A true
// result means the screen is being replaced, so callers end their pass at once and do not go on
// using the shown pointer.
bool leave_club_screen(SCREEN_CLIENT &client, const SCREEN *shown)
{
    if (!shown || shown->get_screen_id() != 10)
        return false;
    EVENT next(WIDGET::goto_type, 0);
    next.set_value(WIDGET::screen_key, TYPED_VALUE::construct_pointer(new GAME_STATUS_SCREEN(0, 0)));
    client.go_to(next);
    return true;
}

// A state machine run once per pass of the main loop. Each stage looks for what it needs and
// returns if it is not there yet, so the same stage is tried again on the next pass; nothing here
// blocks, as waiting inside would stop the program being watched.
void watch_holiday(CONTROL *)
{
    HOLIDAY_RUN &run = *running;
    WINDOW_PASS pass;
    if (!next_window_pass(run.passes, 30000, "The holiday run did not end.", pass))
        return;
    SCREEN_CLIENT *client = pass.client;
    QV_WINDOW_PLATFORM *window = pass.window;
    SCREEN *shown = pass.shown;
    CLIENT_GAME_STATE &state = get_client_game_state();
    switch (run.stage) {
    case 0:
        if (open_saved_game_step(pass, run.saves, "holiday"))
            run.stage = 1;
        return;
    case 1: {
        if (leave_club_screen(*client, shown))
            return;
        auto *status = dynamic_cast<GAME_STATUS_SCREEN *>(shown);
        WIDGET *face = bar_child(code("infp"), code("cont"));
        if (status && face && face->is_enabled() && ask_to_resume(*status, *client))
            run.stage = 2;
        return;
    }
    case 2: {
        // Dirty rectangles mean the screen still has drawing to do, so the pass is given up until
        // they are gone. The later stages that click wait in the same way.
        if (!shown || shown->count_dirty_rectangles() != 0 || answer_yes_step(*shown, window, run.wait, run.answered))
            return;
        if (!run.answered || !state.own_human || leave_club_screen(*client, shown))
            return;
        if (dynamic_cast<GAME_STATUS_SCREEN *>(shown) && own_human() && own_human()->is_active())
            run.stage = 3;
        return;
    }
    case 3: {
        // The game menu's "Go On Holiday" raises HOLS on the status screen.
        ACTION_EVENT holiday(0x484F4C53u); // 'HOLS'
        // Advances without checking the result, since the dialog comes with the game's answer and
        // not from this call. The next stage does the waiting.
        shown->handle_action(0x484F4C53u, holiday);
        run.stage = 4;
        return;
    }
    case 4: {
        GO_ON_HOLIDAY_DIALOG *dialog = find_on_top<GO_ON_HOLIDAY_DIALOG>(*shown->get_window_root());
        if (!dialog || shown->count_dirty_rectangles() != 0)
            return;
        run.dialog_seen = true;
        // Read before the click on the date box has gone through, so these are the options the
        // dialog opened with. Today's date is taken here too, as the base for the expected return
        // date.
        run.offered_options = dialog->collect_options();
        run.today = QV_SHORT_DATE(state.game_date);
        if (WIDGET *box = dialog->find_child(code("rtdt")); box && click_step(run.wait, window, box->get_rectangle()))
            run.stage = 5;
        return;
    }
    case 5: {
        GO_ON_HOLIDAY_DIALOG *dialog = find_on_top<GO_ON_HOLIDAY_DIALOG>(*shown->get_window_root());
        WIDGET *menu = dialog ? dialog->find_child(code("rtdm")) : nullptr;
        // The date menu must be enabled as well as found; until then a click on its rectangle
        // would choose nothing.
        if (!menu || !menu->is_enabled() || shown->count_dirty_rectangles() != 0)
            return;
        if (click_step(run.wait, window, menu->get_rectangle()))
            run.stage = 6;
        return;
    }
    case 6: {
        MODAL_MENU *open = find_on_top<MODAL_MENU>(*shown->get_window_root());
        MENU_ITEM_SOURCE *source = open ? open->get_source() : nullptr;
        MENU_ITEM *item = source ? source->find_item_by_id(code("rtnm"), false) : nullptr;
        if (!item)
            return;
        // The item is highlighted and chosen by calls on the open menu, so its position on the
        // screen does not matter.
        open->highlight_item(item);
        open->choose();
        run.stage = 7;
        return;
    }
    case 7: {
        GO_ON_HOLIDAY_DIALOG *dialog = find_on_top<GO_ON_HOLIDAY_DIALOG>(*shown->get_window_root());
        if (!dialog || shown->count_dirty_rectangles() != 0)
            return;
        // A zero date counts as not yet recorded. The picture is written again when the dialog's
        // date differs from the last one noted, so the file ends up showing the date that is
        // confirmed, without being rewritten on each pass.
        if (!run.chosen_return.get_value() || run.chosen_return.get_value() != dialog->get_return_date().get_value()) {
            run.chosen_return = dialog->get_return_date();
            write_png(run.holiday_picture, *window);
        }
        if (WIDGET *go = dialog->find_child(DIALOG::ok_id); go && click_step(run.wait, window, go->get_rectangle()))
            run.stage = 8;
        return;
    }
    case 8: {
        // Going away, he is shown his club's screen, which has no class of its own.
        if (leave_club_screen(*client, shown))
            return;
        HUMAN_NON_PLAYER *human = own_human();
        WIDGET *face = bar_child(code("infp"), code("cont"));
        // All the signs must agree before anything is recorded: the human is away, the info bar
        // has its new text and the drawing is finished. Reading earlier could catch the old state
        // of one of them.
        if (!human || !human->is_away() || !face || text_of_key(face, WIDGET::text_key) != "On Holiday" ||
            shown->count_dirty_rectangles() != 0)
            return;
        run.went_away = true;
        run.stored_options = human->away_options;
        run.stored_return = human->away_until;
        run.holiday_face = text_of_key(face, WIDGET::text_key);
        ACTION_EVENT leave(0x65786974u); // 'exit'
        // Asks the program to end. Stage 9 has no case of its own, so passes that still come fall
        // to the default and do nothing.
        shown->post_event(leave);
        run.stage = 9;
        return;
    }
    default:
        return;
    }
}

} // namespace

TEST(HolidayWindow, AManagerGoesOnHolidayForFourWeeksFromTheGameStatusScreen)
{
    TINY_WORLD world;
    ASSERT_TRUE(world.written);
    PROGRAM_HOMES home;
    SAVED_TINY_GAME game;
    game.name = "holiday";
    // The saved game must exist before the program starts, because stage 0 opens it from the saves
    // folder by the same name, "holiday".
    ASSERT_TRUE(save_tiny_game(world, game));
    HOLIDAY_RUN run;
    run.saves = game.saves;
    run.holiday_picture = home.homes.path / "holiday_window.png";
    running = &run;
    EXPECT_TRUE(run_program_on_saved_game(world, watch_holiday));
    running = nullptr;
    // Stage 9 is reached only through all the earlier ones, so another number here tells where the
    // run got stuck.
    EXPECT_EQ(run.stage, 9);
    EXPECT_TRUE(run.dialog_seen) << "the game's answer opened the holiday dialog";
    EXPECT_EQ(run.offered_options, 0) << "his stored options: none yet";
    // Four weeks are 4 * 7 = 28 days from the game date noted when the dialog was open.
    EXPECT_EQ(run.chosen_return.get_value(), run.today.add_days(28).get_value());
    EXPECT_TRUE(run.went_away);
    EXPECT_EQ(run.stored_options, 0x0200) << "the return date ticked, not the next fixture";
    EXPECT_EQ(run.stored_return.get_value(), run.today.add_days(28).get_value());
    EXPECT_EQ(run.holiday_face, "On Holiday");
    EXPECT_TRUE(fs::exists(run.holiday_picture));
    EXPECT_LT(run.passes, 30000);
}
