// The long operations as deferred commands, and the progress display that announces
// them to every client.

#include "game/deferred_command.h"

#include "database/database.h"
#include "foundation/error_reporter.h"
#include "foundation/file_stream.h"
#include "foundation/message.h"
#include "game/game.h"
#include "game/game_screen_side.h"
#include "kernel/kernel.h"
#include "kernel/screen_side.h"
#include "match/match_event_handler.h"
#include "platform/preferences.h"
#include "platform/program_entry.h"

FILE_TYPE GAME::saved_game_type(bool quick_start)
{
    return FILE_TYPE(quick_start ? ".qs4" : ".bw4");
}

// Progress displays exist only where there is a local window: a console server shows
// none and tells no remote client of one either.
bool has_progress_display()
{
    const SCREEN_SIDE &screens = get_screen_side();
    // The hook itself may be unset, so it is tested before it is called; an unset one counts as no
    // local window.
    return screens.has_local_window && screens.has_local_window();
}

// The local display is updated through two sets of hooks, the kernel's and the game screens', and
// only while the local window shows a screen. This comes before the body is packed, so a packing
// failure costs only the broadcast. Clients must read the body in the order written: kind, text,
// done, total, running.
void GAME::send_progress_text(uint8_t kind, const RAW_STRING &text, int32_t done, int32_t total)
{
    if (!has_progress_display())
        return;
    const SCREEN_SIDE &screens = get_screen_side();
    if (screens.local_window_shows_screen && screens.local_window_shows_screen()) {
        if (screens.show_local_progress)
            screens.show_local_progress(kind, text, done, total);
        if (get_game_screen_side().show_progress)
            get_game_screen_side().show_progress(kind, text, done, total);
    }
    QVOS_MSG body;
    if (!body.write_char(kind) || !text.pack(body) || !body.write_long(done) || !body.write_long(total) ||
        !body.write_char(running))
        return;
    if (screens.broadcast) {
        SEND_GUARD guard(*this);
        screens.broadcast(&body, game_server_codes::progress_text);
    }
}

void GAME::send_progress_step()
{
    if (!has_progress_display())
        return;
    const SCREEN_SIDE &screens = get_screen_side();
    if (screens.local_window_shows_screen && screens.local_window_shows_screen()) {
        if (screens.step_local_progress)
            screens.step_local_progress();
        if (get_game_screen_side().step_progress)
            get_game_screen_side().step_progress(1);
    }
    if (screens.broadcast) {
        // Holds back the handling of closed links during the broadcast; link_closed then queues
        // them instead of deleting windows.
        SEND_GUARD guard(*this);
        screens.broadcast(nullptr, game_server_codes::progress_step);
    }
}

void GAME::end_progress()
{
    if (!has_progress_display())
        return;
    const SCREEN_SIDE &screens = get_screen_side();
    if (screens.local_window_shows_screen && screens.local_window_shows_screen()) {
        if (screens.end_local_progress)
            screens.end_local_progress();
        if (get_game_screen_side().end_progress)
            get_game_screen_side().end_progress();
    }
    if (screens.broadcast) {
        SEND_GUARD guard(*this);
        screens.broadcast(nullptr, game_server_codes::progress_end);
    }
}

// Passed to load_world as a plain function pointer, which carries no object, so the game is looked
// up on each call. Without a game the step is dropped.
void GAME::progress_step_callback()
{
    if (GAME *game = get_game())
        game->send_progress_step();
}

void GAME::run_deferred_command()
{
    const uint8_t command = deferred_command;
    // Cleared before the command runs, so that a command scheduled during the run is kept;
    // clearing it afterwards would wipe that one out.
    deferred_command = deferred_commands::none;
    switch (command) {
    case deferred_commands::load_game:
        load_game(nullptr, nullptr, false, quick_start_save != 0);
        break;
    case deferred_commands::join_game:
        join_network_game(false);
        break;
    case deferred_commands::load_database:
        load_new_game_database(false);
        break;
    case deferred_commands::create_game:
        create_new_game(false);
        break;
    // save_step has no case here, so it ends in this branch and nothing is run for it.
    default:
        break;
    }
}

// Called twice for one join. With schedule true it only counts the parts, announces the progress
// display and sets the countdown; run_deferred_command then calls it with false to do the loading.
// True from the first call means scheduled, not loaded.
bool GAME::join_network_game(bool schedule)
{
    DATABASE *database = get_database();
    const FOLDER world_folder(FOLDER::database_folder);
    if (schedule) {
        deferred_command = deferred_commands::join_game;
        countdown = deferred_commands::schedule_countdown;
        int32_t parts = 0;
        // This pass has no progress callback and fills parts for the total below; the real load
        // passes false in its place. Without a database parts stays 0.
        if (database)
            database->load_world(world_folder, true, true, parts, nullptr);
        // The extra part is the step sent after the match events are loaded: 12 parts are
        // announced as a total of 13.
        send_progress_text(progress_kinds::loading_client_database, RAW_STRING(), 0, parts + 1);
        return true;
    }
    int32_t parts = 0;
    if (!database || !database->load_world(world_folder, true, false, parts, progress_step_callback)) {
        // A failed load may leave part of the world behind, so the database is emptied before the
        // user is told.
        if (database)
            database->clear();
        show_message_box(RAW_STRING().translate("Join Network Game", 0),
                         RAW_STRING().translate("The client database could not be loaded", 0));
        return false;
    }
    // The commentary of the matches the client watches; a file that cannot be read is
    // told when the first match is made.
    MATCH_EVENT_HANDLER::load_events();
    // Accounts for the one part added to the total when the join was scheduled, and so has to come
    // before end_progress.
    send_progress_step();
    end_progress();
    if (get_game_screen_side().show_join)
        get_game_screen_side().show_join();
    return true;
}
