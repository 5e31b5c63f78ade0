// What the window tests over a saved game share: the game the headless driver saves of the
// tiny world with one human manager, the program run over it with the reports it gives
// beyond the world's own, the dialogs and menus on top of the window, and the steps that
// give the loaded game's manager his club again.
#pragma once

#include "program_window.h"
#include "pushed_clicks.h"
#include "report_capture.h"
#include "text_helpers.h"
#include "tiny_world.h"

#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/human_non_player.h"
#include "foundation/error_reporter.h"
#include "foundation/typed_value.h"
#include "game_screens/setup_screen.h"
#include "game_screens/global_screen.h"
#include "managers/client_records/client_human.h"
#include "open_test_rules.h"
#include "platform/dynlib.h"
#include "screen_framework/screen.h"
#include "tools/headless/headless_game.h"
#include "tools/world_builder/world_manifest.h"
#include "widgets/container.h"
#include "widgets/dialog.h"
#include "widgets/event.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>

// A shown widget of that class on one of the window's layers, the first found.
template <class T> T *find_on_top(CONTAINER &root)
{
    for (int32_t i = 0; i < root.count_children(); ++i)
        if (auto *layer = dynamic_cast<CONTAINER *>(root.get_child(i)))
            for (int32_t k = 0; k < layer->count_children(); ++k)
                if (auto *found = dynamic_cast<T *>(layer->get_child(k)); found && found->is_shown())
                    return found;
    return nullptr;
}

// The window's own manager, as the game keeps him.
inline HUMAN_NON_PLAYER *own_human()
{
    const CLIENT_HUMAN *own = get_client_game_state().own_human;
    const DATABASE_TABLE *persons = get_database() ? get_database()->get_table(table_ids::persons) : nullptr;
    return own && persons ? dynamic_cast<HUMAN_NON_PLAYER *>(persons->get_person(own->person)) : nullptr;
}

// A game of the tiny world started on 15 March 2002 whose first club side Ann Lee manages,
// saved under saves/<name> beside the world.
struct SAVED_TINY_GAME
{
    std::filesystem::path saves;
    std::string name;
    int32_t team_id = 0;
    std::string team_name;
};

inline testing::AssertionResult save_tiny_game(const TINY_WORLD &world, SAVED_TINY_GAME &game)
{
    game.saves = world.root / "saves";
    DYNLIB::register_table({world_ids::test_nation_code, open_test_rules::entry_points, 4});
    HEADLESS_GAME driver(world.program.string(), HEADLESS_GAME::default_start_ticks, nullptr);
    const QV_SHORT_DATE start(15, 3, 2002, 0);
    if (!driver.create_new_game({{world_ids::test_nation_code, true, -1}}, &start))
        return testing::AssertionFailure() << driver.get_failure();
    TEAM *side = first_club_side();
    if (!side)
        return testing::AssertionFailure() << "the tiny world has no club side";
    game.team_id = side->get_unique_id();
    RAW_STRING short_name("<%team#1-short>");
    short_name.insert_client(1, side, -1);
    game.team_name = text_of(short_name);
    if (!driver.add_human("Ann Lee", side->get_unique_id()) || !driver.save((game.saves / game.name).string()))
        return testing::AssertionFailure() << driver.get_failure();
    return testing::AssertionSuccess();
}

// Runs the program with the world's data folder and the test association's rules until it
// ends. What the tiny world tells every game made of it (rules it lacks) is told again as
// the game loads, and so is a report naming the text given (when given); anything else is
// a failure, as is an exit code other than 0.
inline testing::AssertionResult run_program_on_saved_game(const TINY_WORLD &world, MAIN_LOOP_STEP_OBSERVER observer,
                                                          const char *also_told = nullptr)
{
    DYNLIB::register_table({world_ids::test_nation_code, open_test_rules::entry_points, 4});
    std::set<std::string> told_before;
    for (const CAPTURED_REPORT &report : get_captured_reports())
        told_before.insert(report.body);
    if (!copy_folder_as_it_stands(BW4_DATA_FOLDER, world.program / "data"))
        return testing::AssertionFailure() << "the program's data folder could not be copied";
    clear_captured_reports();
    const int exit_code = run_watched_program(observer);
    DYNLIB::release_registrations();
    testing::AssertionResult result = exit_code == 0 ? testing::AssertionSuccess()
                                                     : testing::AssertionFailure() << "exit code " << exit_code;
    for (const CAPTURED_REPORT &report : get_captured_reports())
        if (!told_before.count(report.body) && (!also_told || report.body.find(also_told) == std::string::npos)) {
            if (result)
                result = testing::AssertionFailure();
            result << report.caption << ": " << report.body << "\n";
        }
    return result;
}

// One pass of a watched run: its window and the screen shown. False while the program has
// no window yet, and once the run has gone past its bound of passes (told once, as the
// run's failure).
struct WINDOW_PASS
{
    SCREEN_CLIENT *client = nullptr;
    QV_WINDOW_PLATFORM *window = nullptr;
    SCREEN *shown = nullptr;
};

inline bool next_window_pass(int &passes, int bound, const char *overrun, WINDOW_PASS &pass)
{
    if (++passes > bound) {
        if (passes == bound + 1)
            report_error(false, overrun, 0);
        return false;
    }
    pass.client = first_window();
    if (!pass.client || !pass.client->get_window())
        return false;
    pass.window = pass.client->get_window();
    pass.shown = pass.client->get_current();
    return true;
}

// The opening screen, once shown, opens the saved game of that name; true once asked.
inline bool open_saved_game_step(const WINDOW_PASS &pass, const std::filesystem::path &saves, const char *name)
{
    auto *opening = dynamic_cast<SETUP_SCREEN *>(pass.shown);
    if (!opening || !pass.client->was_shown())
        return false;
    open_saved_game(*opening, saves, name);
    return true;
}

// The loaded game keeps its manager absent until he takes his club again: the status
// screen's request for him ('ADMC'), answered by a click on the question's Yes.
inline bool ask_to_resume(GLOBAL_SCREEN &status, const SCREEN_CLIENT &client)
{
    const DATABASE_TABLE *persons = get_database() ? get_database()->get_table(table_ids::persons) : nullptr;
    const CLIENT_GAME_STATE &state = get_client_game_state();
    PERSON *person = persons && state.humans && state.humans->get_count() == 1
                         ? persons->get_person(state.humans->get(0)->person)
                         : nullptr;
    if (!person || !client.was_shown() || status.count_dirty_rectangles() != 0)
        return false;
    constexpr uint32_t attach_action = 0x41444D43u; // 'ADMC'
    ACTION_EVENT attach(attach_action);
    attach.set_value(0x70657273u, TYPED_VALUE::construct_pointer(person)); // 'pers'
    status.handle_action(attach_action, attach);
    return true;
}

// One step of clicking the shown question's Yes; answered is set once the click is in.
// True while a question is shown.
inline bool answer_yes_step(SCREEN &shown, const QV_WINDOW_PLATFORM *window, int &wait, bool &answered)
{
    YES_NO_DIALOG *question = find_on_top<YES_NO_DIALOG>(*shown.get_window_root());
    if (!question)
        return false;
    if (WIDGET *yes = question->find_child(DIALOG::yes_id); yes && !answered)
        answered = click_step(wait, window, yes->get_rectangle());
    return true;
}
