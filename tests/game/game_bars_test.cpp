// The program started for real on SDL's offscreen driver loads a game the headless driver
// made of the tiny world with one human manager: the game status screen shows in its bars
// the manager, his team and the date, and the info bar's Continue plays the game on to a
// later day; the menu bar's help button opens the screen's help page.
#include "competitions/actual_comp.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/person.h"
#include "managers/client_records/client_human.h"
#include "foundation/error_reporter.h"
#include "foundation/folder.h"
#include "foundation/typed_value.h"
#include "game/game_processes.h"
#include "game/startup.h"
#include "game_panels/bars/bw4_menubar_panel.h"
#include "game_panels/bars/bw4_titlebar_panel.h"
#include "game_panels/bars/infobar_panel.h"
#include "game_panels/dialogs/help_dialog.h"
#include "game_screens/game_status_screen.h"
#include "game_screens/global_screen.h"
#include "game_screens/setup_screen.h"
#include "kernel/game_discovery.h"
#include "kernel/kernel.h"
#include "kernel/process.h"
#include "managers/edit_sessions/add_manager_edit_session.h"
#include "open_test_rules.h"
#include "platform/command_line.h"
#include "platform/control.h"
#include "platform/dynlib.h"
#include "platform/host/host_window.h"
#include "platform/main_loop.h"
#include "platform/program_entry.h"
#include "platform/qv_window_platform.h"
#include "loaded_game_window.h"
#include "png_writer.h"
#include "program_window.h"
#include "pushed_clicks.h"
#include "report_capture.h"
#include "scoped_variable.h"
#include "screen_framework/screen.h"
#include "screen_framework/screen_client.h"
#include "screen_framework/screen_client_manager.h"
#include "text_helpers.h"
#include "tiny_world.h"
#include "tools/headless/headless_game.h"
#include "tools/world_builder/world_manifest.h"
#include "widgets/dialog.h"
#include "widgets/popup_button.h"
#include "widgets/menu_item.h"
#include "widgets/event.h"
#include "widgets/modal_menu.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct BARS_RUN
{
    fs::path saves;
    fs::path first_picture;
    fs::path later_picture;
    int passes = 0;
    int stage = 0;
    int wait = 0;
    uint32_t first_date = 0;
    uint32_t later_date = 0;
    std::string manager;
    std::string team;
    std::string first_date_text;
    std::string later_date_text;
    std::string first_title_date;
    std::string later_title_date;
    std::string first_face;
    std::string later_face;
    bool first_enabled = false;
    bool later_enabled = false;
    std::string help_title;
    bool turned = false;
    std::string resume_question;
    bool answered = false;
    std::string running_face;
    bool running_enabled = true;
    std::vector<std::string> game_menu;
    fs::file_time_type saved_before;
    bool saved = false;
};

BARS_RUN *running = nullptr;

// The shown date: the game date's text in the menu bar, and the title bar's line.
std::string menu_date()
{
    auto *date = dynamic_cast<CONTAINER *>(bar_child(code("bwmp"), code("gamd")));
    return date ? text_of_key(date->find_child(code("date")), code("valu")) : "(none)";
}

std::string title_date()
{
    auto *date = dynamic_cast<CONTAINER *>(bar_child(code("bwtp"), code("date")));
    return date ? text_of_key(date->find_child(code("date")), code("valu")) : "(none)";
}

// The first shown widget of the class on a layer over the screen (a dialog's or a menu's
// sheet), if any.
// When the newest file of the saved games' folder was written.
fs::file_time_type newest_save(const fs::path &folder)
{
    fs::file_time_type newest = fs::file_time_type::min();
    std::error_code failed;
    for (const fs::directory_entry &entry : fs::directory_iterator(folder, failed))
        if (entry.is_regular_file(failed))
            newest = std::max(newest, entry.last_write_time(failed));
    return newest;
}

// His club's screen, which a load, a return or a new day opens, has no class of its own:
// he turns to the game status screen. True when he turned.
bool leave_club_screen(SCREEN_CLIENT &client, const SCREEN *shown)
{
    if (!shown || shown->get_screen_id() != 10)
        return false;
    EVENT next(WIDGET::goto_type, 0);
    next.set_value(WIDGET::screen_key, TYPED_VALUE::construct_pointer(new GAME_STATUS_SCREEN(0, 0)));
    client.go_to(next);
    return true;
}

void watch_bars(CONTROL *)
{
    BARS_RUN &run = *running;
    WINDOW_PASS pass;
    if (!next_window_pass(run.passes, 20000, "The game bars' run did not end.", pass))
        return;
    SCREEN_CLIENT *client = pass.client;
    QV_WINDOW_PLATFORM *window = pass.window;
    SCREEN *shown = pass.shown;
    CLIENT_GAME_STATE &state = get_client_game_state();
    // The club screen the game brings up shows once its data has come, which may be at any
    // later step: each leaves it for the game status screen.
    if (run.stage >= 6 && leave_club_screen(*client, shown))
        return;
    switch (run.stage) {
    case 0:
        if (open_saved_game_step(pass, run.saves, "bars"))
            run.stage = 1;
        return;
    case 1: {
        if (!run.turned && leave_club_screen(*client, shown)) {
            run.turned = true;
            return;
        }
        auto *status = dynamic_cast<GAME_STATUS_SCREEN *>(shown);
        WIDGET *face = bar_child(code("infp"), code("cont"));
        if (!status || !face || status->count_dirty_rectangles() != 0 || menu_date() == "(none)" ||
            text_of_key(face, WIDGET::text_key) != "Continue Game" || !face->is_enabled())
            return;
        run.first_date = state.game_date.get_value();
        run.first_date_text = menu_date();
        run.first_title_date = title_date();
        run.first_face = text_of_key(face, WIDGET::text_key);
        run.first_enabled = face->is_enabled();
        // He takes his club again, as the screen listing the game's managers will have it
        // done (the loaded game keeps him absent until then).
        if (ask_to_resume(*status, *client))
            run.stage = 2;
        return;
    }
    case 2: {
        // He is asked whether he resumes control of his club, and says yes.
        if (!shown || shown->count_dirty_rectangles() != 0)
            return;
        if (YES_NO_DIALOG *question = find_on_top<YES_NO_DIALOG>(*shown->get_window_root()); question && run.resume_question.empty())
            run.resume_question = text_of_key(question->find_child(DIALOG::text_id), WIDGET::text_key);
        if (answer_yes_step(*shown, window, run.wait, run.answered))
            return;
        if (run.resume_question.empty() || !state.own_human)
            return;
        if (leave_club_screen(*client, shown))
            return;
        if (dynamic_cast<GAME_STATUS_SCREEN *>(shown))
            run.stage = 3;
        return;
    }
    case 3:
        if (WIDGET *face = bar_child(code("infp"), code("cont")); face && click_step(run.wait, window, face->get_rectangle()))
            run.stage = 4;
        return;
    case 4: {
        // The game plays on, day after day, under the busy sheet; once a day has turned
        // he clicks the sheet, which stops the clock.
        if (leave_club_screen(*client, shown))
            return;
        WIDGET *face = bar_child(code("infp"), code("cont"));
        if (!shown || !face || !state.game_running || (state.game_date.get_value() >> 8) <= (run.first_date >> 8))
            return;
        if (run.running_face.empty()) {
            run.running_face = text_of_key(face, WIDGET::text_key);
            run.running_enabled = face->is_enabled();
        }
        if (click_step(run.wait, window, shown->get_rectangle()))
            run.stage = 5;
        return;
    }
    case 5: {
        // Stopped: the bars show the later day, and Continue plays on again.
        if (leave_club_screen(*client, shown))
            return;
        WIDGET *face = bar_child(code("infp"), code("cont"));
        const uint32_t now = state.game_date.get_value();
        if (!face || state.game_running || text_of_key(face, WIDGET::text_key) != "Continue Game" ||
            !face->is_enabled() || menu_date() == run.first_date_text || shown->count_dirty_rectangles() != 0)
            return;
        run.later_date = now;
        run.later_date_text = menu_date();
        run.later_title_date = title_date();
        run.later_face = text_of_key(face, WIDGET::text_key);
        run.later_enabled = face->is_enabled();
        run.stage = 6;
        return;
    }
    case 6: {
        // He is still this window's manager after the day.
        const std::string manager = text_of_key(bar_child(code("bwmp"), code("mang")), WIDGET::text_key);
        if (!dynamic_cast<GAME_STATUS_SCREEN *>(shown) || shown->count_dirty_rectangles() != 0 || !state.own_human ||
            manager == "Manager Options")
            return;
        run.manager = manager;
        // The team's name is its link: what the bar shows is the name.
        RAW_STRING team_text(text_of_key(bar_child(code("bwtp"), code("team")), code("valu")).c_str());
        team_text.strip_link_markup();
        run.team = text_of(team_text);
        write_png(run.first_picture, *window);
        // The game is held here: its menu offers saving, and he saves from it.
        auto *game_menu = dynamic_cast<POPUP_BUTTON *>(bar_child(code("bwmp"), code("gmop")));
        MENU_ITEM_REF items;
        if (game_menu)
            game_menu->get_menu_source(items);
        for (int32_t i = 0; items && i < items->count_items(); ++i)
            if (const MENU_ITEM *item = items->get_item(i); item && !item->get_value(MENU_ITEM::disabled_key).get_bool())
                run.game_menu.push_back(text_of(item->get_text()));
        run.saved_before = newest_save(run.saves);
        run.stage = 7;
        return;
    }
    case 7: {
        // He opens the game menu and chooses Save Game in it.
        auto *game_menu = dynamic_cast<POPUP_BUTTON *>(bar_child(code("bwmp"), code("gmop")));
        MODAL_MENU *open = find_on_top<MODAL_MENU>(*shown->get_window_root());
        if (!open) {
            if (game_menu && game_menu->is_enabled())
                click_step(run.wait, window, game_menu->get_rectangle());
            return;
        }
        MENU_ITEM_SOURCE *source = open->get_source();
        for (int32_t i = 0; source && i < source->count_items(); ++i)
            if (MENU_ITEM *item = source->get_item(i); item && text_of(item->get_text()) == "Save Game") {
                open->highlight_item(item);
                open->choose();
                run.wait = 0;
                run.stage = 8;
                return;
            }
        return;
    }
    case 8:
        // The save is written in the game's own time.
        if (newest_save(run.saves) <= run.saved_before || !shown || shown->count_dirty_rectangles() != 0)
            return;
        run.saved = true;
        run.stage = 9;
        return;
    case 9:
        if (WIDGET *help = bar_child(code("bwmp"), code("help")); help && help->is_enabled() &&
            click_step(run.wait, window, help->get_rectangle()))
            run.stage = 10;
        return;
    case 10: {
        HELP_DIALOG *help = find_on_top<HELP_DIALOG>(*shown->get_window_root());
        if (!help || shown->count_dirty_rectangles() != 0)
            return;
        run.help_title = text_of(help->get_page().title);
        write_png(run.later_picture, *window);
        ACTION_EVENT leave(0x65786974u); // 'exit'
        shown->post_event(leave);
        run.stage = 11;
        return;
    }
    default:
        return;
    }
}

} // namespace

TEST(GameBars, ALoadedGameShowsItsManagerAndDateAndContinuePlaysTheNextDay)
{
    TINY_WORLD world;
    ASSERT_TRUE(world.written);
    PROGRAM_HOMES home;
    SAVED_TINY_GAME game;
    game.name = "bars";
    ASSERT_TRUE(save_tiny_game(world, game));
    const std::string &team_name = game.team_name;
    BARS_RUN run;
    run.saves = game.saves;
    run.first_picture = home.homes.path / "game_bars.png";
    run.later_picture = home.homes.path / "game_bars_help.png";
    running = &run;
    EXPECT_TRUE(run_program_on_saved_game(world, watch_bars));
    running = nullptr;
    EXPECT_EQ(run.stage, 11);
    EXPECT_EQ(run.resume_question, "Resume control of " + team_name + "?");
    EXPECT_EQ(run.manager, "Ann Lee");
    EXPECT_EQ(run.team, team_name);
    EXPECT_EQ(run.first_face, "Continue Game");
    EXPECT_TRUE(run.first_enabled);
    EXPECT_GT(run.later_date >> 8, run.first_date >> 8) << "a later day";
    EXPECT_NE(run.later_date_text, run.first_date_text);
    EXPECT_NE(run.later_title_date, run.first_title_date);
    EXPECT_EQ(run.running_face, "Processing");
    EXPECT_FALSE(run.running_enabled);
    EXPECT_EQ(run.later_face, "Continue Game");
    EXPECT_TRUE(run.later_enabled);
    // Quit is there inside a game too.
    EXPECT_EQ(run.game_menu, (std::vector<std::string>{"Add Manager", "Settings", "Game Status", "Chat", "Save Game",
                                                        "Save Game As", "Quit"}));
    EXPECT_TRUE(run.saved) << "saved from the game menu";
    EXPECT_EQ(run.help_title, "Game Status") << "screen 6's page";
    EXPECT_TRUE(fs::exists(run.first_picture));
    EXPECT_TRUE(fs::exists(run.later_picture));
    EXPECT_LT(run.passes, 20000);
}
