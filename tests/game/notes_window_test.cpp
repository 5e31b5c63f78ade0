// The program started for real on SDL's offscreen driver loads a game of the tiny world
// with one human manager. He opens his notes on one of his players, starts a new note,
// types it and confirms: the game's notes manager files it as his note 1 on that player.
// The notes list then shows the player with one note, and his link's menu there offers
// "Notes On ...", which opens the filed note again.
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/human_non_player.h"
#include "database/persons/person.h"
#include "foundation/error_reporter.h"
#include "foundation/typed_value.h"
#include "game_panels/buttons/column_labels.h"
#include "game_screens/game_status_screen.h"
#include "game_screens/global_screen.h"
#include "game_screens/notes_list_screen.h"
#include "game_screens/notes_screen.h"
#include "game_screens/setup_screen.h"
#include "managers/human_managers/notes_manager.h"
#include "loaded_game_window.h"
#include "png_writer.h"
#include "text_helpers.h"
#include "widgets/event.h"
#include "widgets/menu_item.h"
#include "widgets/table.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

// One text serves as the source of the keystrokes and as the expected value in the form, in the
// filed note and in the reopened one.
constexpr const char *typed_note = "Watch his left foot";

// What the watcher keeps between passes of the main loop, and what it found. The test reads it
// only after the program has ended, when the screens can no longer be asked. The defaults differ
// from the expected results, so a stage that was not reached shows up as a failed check.
struct NOTES_RUN
{
    fs::path saves;
    fs::path notes_picture;
    fs::path list_picture;
    int passes = 0;
    int stage = 0;
    // Counts passes within a stage. The clicks, the answer to the question and the typing share
    // it, so a stage that needs a fresh count has to find it at 0.
    int wait = 0;
    bool answered = false;
    PERSON *player = nullptr;
    bool form_started = false;
    int32_t filed_id = 0;
    std::string filed_text;
    int16_t listed_count = 0;
    std::string count_cell;
    std::string menu_item;
    std::string reopened_text;
};

// The observer is a plain function without a data argument, so it reaches the run through this
// pointer. It must be set for as long as the program runs.
NOTES_RUN *running = nullptr;

// The loaded game shows his club's screen first, which is not what this test looks at.
bool leave_club_screen(SCREEN_CLIENT &client, const SCREEN *shown)
{
    if (!shown || shown->get_screen_id() != 10)
        return false;
    EVENT next(WIDGET::goto_type, 0);
    next.set_value(WIDGET::screen_key, TYPED_VALUE::construct_pointer(new GAME_STATUS_SCREEN(0, 0)));
    client.go_to(next);
    // True means a change of screen was asked for. The caller then ends its pass and does not go
    // on working with the screen that is being left.
    return true;
}

// Returns the first person in table order who is a player and whose club team is this very object.
// A null team or a missing table stops the loop before its first step and gives null.
PERSON *player_of(const TEAM_BASE *team)
{
    const DATABASE_TABLE *persons = get_database()->get_table(table_ids::persons);
    for (int32_t i = 0; team && persons && i < persons->get_count(); ++i)
        if (PERSON *person = persons->get_person(i); PERSON::as_player(person) && person->get_club_team() == team)
            return person;
    return nullptr;
}

// Changes screen through a goto event that carries the new screen as a pointer, and not by
// pressing a button.
void go_to(SCREEN_CLIENT &client, SCREEN *screen)
{
    EVENT next(WIDGET::goto_type, 0);
    next.set_value(WIDGET::screen_key, TYPED_VALUE::construct_pointer(screen));
    client.go_to(next);
}

void type_text(const QV_WINDOW_PLATFORM *window, const char *text)
{
    // The text goes into SDL's event queue and reaches the form on a later turn of the loop, so
    // the caller can't expect it in the field at once. The copy is cut to the size of the event's
    // buffer.
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    event.text.windowID = host::get_window_id(window->get_handle());
    SDL_strlcpy(event.text.text, text, sizeof(event.text.text));
    SDL_PushEvent(&event);
}

// Nothing is waiting to be redrawn. The stages wait for this before they use a widget's rectangle
// or take a picture; no screen at all counts as not settled.
bool settled(const SCREEN *shown)
{
    return shown && shown->count_dirty_rectangles() == 0;
}

// Called once for each pass of the main loop. It must not block, because the program only moves on
// after it returns: each stage checks whether its condition holds, returns if not, and is tried
// again on the next pass.
void watch_notes(CONTROL *)
{
    NOTES_RUN &run = *running;
    WINDOW_PASS pass;
    if (!next_window_pass(run.passes, 30000, "The notes run did not end.", pass))
        return;
    SCREEN_CLIENT *client = pass.client;
    QV_WINDOW_PLATFORM *window = pass.window;
    SCREEN *shown = pass.shown;
    CLIENT_GAME_STATE &state = get_client_game_state();
    switch (run.stage) {
    case 0:
        if (open_saved_game_step(pass, run.saves, "notes"))
            run.stage = 1;
        return;
    case 1: {
        if (leave_club_screen(*client, shown))
            return;
        if (auto *status = dynamic_cast<GAME_STATUS_SCREEN *>(shown); status && ask_to_resume(*status, *client))
            run.stage = 2;
        return;
    }
    case 2: {
        // The question is dealt with over several passes, and run.answered carries the result from
        // one pass to the next.
        if (!settled(shown) || answer_yes_step(*shown, window, run.wait, run.answered))
            return;
        // After the answer the game still has to come up: the human must be known, and the club's
        // screen, if it shows, is left before the status screen can be used.
        if (!run.answered || !state.own_human || leave_club_screen(*client, shown))
            return;
        HUMAN_NON_PLAYER *human = own_human();
        if (!dynamic_cast<GAME_STATUS_SCREEN *>(shown) || !human || !human->is_active())
            return;
        run.player = player_of(human->get_club_team());
        if (!run.player) {
            report_error(false, "His club has no player.", 0);
            // No case has this number, so later passes do nothing and the test's check for stage
            // 10 fails.
            run.stage = 99;
            return;
        }
        go_to(*client, new NOTES_SCREEN(run.player));
        run.stage = 3;
        return;
    }
    case 3: {
        auto *notes = dynamic_cast<NOTES_SCREEN *>(shown);
        WIDGET *start = notes ? notes->find_child(NOTES_SCREEN::new_note_id) : nullptr;
        if (!start || !settled(notes))
            return;
        // A click is spread over passes and reports true once it is complete, so the stage is
        // repeated until then.
        if (click_step(run.wait, window, start->get_rectangle()))
            run.stage = 4;
        return;
    }
    case 4: {
        auto *notes = dynamic_cast<NOTES_SCREEN *>(shown);
        // Selection 0 shows that the new note is in the form; letters sent earlier would have
        // nowhere to go.
        if (!notes || notes->get_selected() != 0 || !settled(notes))
            return;
        // Once true it stays true, so the result does not depend on how the note looks on later
        // passes.
        run.form_started = run.form_started || (notes->get_notes().get_count() == 1 && notes->is_dirty());
        // A key a pass, as a person types.
        const int typed = run.wait++ / 3;
        const int length = static_cast<int>(std::strlen(typed_note));
        // One letter goes out every three passes. With wait at 0, typed is 0 and wait becomes 1,
        // so the first letter is sent; the next two passes send nothing, and at wait 3 typed is 1
        // and the second letter follows.
        if (run.wait % 3 == 1 && typed < length) {
            const char letter[2] = {typed_note[typed], 0};
            type_text(window, letter);
        } else if (typed > length) {
            // Reset because the next stage takes its picture only while wait is 0.
            run.wait = 0;
            run.stage = 5;
        }
        return;
    }
    case 5: {
        auto *notes = dynamic_cast<NOTES_SCREEN *>(shown);
        WIDGET *confirm = notes ? notes->find_child(NOTES_SCREEN::confirm_id) : nullptr;
        // The letters arrive through the event queue, so Confirm is pressed only when the form
        // holds the whole text.
        if (!confirm || text_of(notes->get_edited().text) != typed_note || !settled(notes))
            return;
        // Taken before the click starts counting, so the picture is written once and shows the
        // finished form.
        if (run.wait == 0)
            write_png(run.notes_picture, *window);
        if (click_step(run.wait, window, confirm->get_rectangle()))
            run.stage = 6;
        return;
    }
    case 6: {
        NOTES_MANAGER *filed = get_notes_manager();
        PERSON_NOTES *found = nullptr;
        // Asks the game's own notes manager and not the screen, and keeps asking until the note is
        // there. The order of the conditions matters: found is used only after the lookup has
        // succeeded.
        if (!filed || !filed->get_person_notes(own_human(), run.player, found) || found->get_count() == 0)
            return;
        run.filed_id = found->get(0)->id;
        run.filed_text = text_of(found->get(0)->text);
        go_to(*client, new NOTES_LIST_SCREEN());
        run.stage = 7;
        return;
    }
    case 7: {
        auto *list = dynamic_cast<NOTES_LIST_SCREEN *>(shown);
        auto *table = list ? dynamic_cast<TABLE *>(list->find_child(NOTES_LIST_SCREEN::table_id)) : nullptr;
        // The list's rows come with a reply, so an empty table may just mean that it has not
        // arrived yet.
        if (!table || !list->has_received() || table->count_data_rows() == 0 || !settled(list))
            return;
        // More or fewer than one entry gives -1, so a list that shows others besides him fails the
        // check for 1.
        run.listed_count = list->get_entries().get_count() == 1 ? list->get_entries().get(0)->count : -1;
        run.count_cell = text_of_key(table->get_cell(1, 0), WIDGET::text_key);
        write_png(run.list_picture, *window);
        run.stage = 8;
        return;
    }
    case 8: {
        // The person link's menu, as a context click on his name opens it: the first asks
        // the game for his actions, a later one shows them.
        auto *list = dynamic_cast<NOTES_LIST_SCREEN *>(shown);
        if (!list)
            return;
        auto *items = new MENU_ITEM_SOURCE(false, MENU_ITEM::no_id);
        // This reference keeps the items alive while the screen handles the event. It is given
        // back by the release below, whether or not the item was found.
        items->add_reference();
        ACTION_EVENT link(0x47455441u); // 'GETA'
        link.set_value(0x70657273u, TYPED_VALUE::construct_long(run.player->get_index())); // 'pers'
        link.set_value(MENU_ITEM::items_key, TYPED_VALUE::construct_pointer(items));
        list->handle_action(0x47455441u, link);
        constexpr uint32_t notes_item = 0x63706E23u; // 'cpn#'
        // Until the game has sent his actions the item is not there. The stage then stays as it
        // is, and the next pass asks again with a new, empty menu.
        if (const MENU_ITEM *item = items->find_item_by_id(notes_item, true)) {
            run.menu_item = text_of(item->get_value(MENU_ITEM::text_key).get_string());
            ACTION_EVENT chosen(notes_item);
            list->handle_action(notes_item, chosen);
            run.stage = 9;
        }
        items->release();
        return;
    }
    case 9: {
        auto *notes = dynamic_cast<NOTES_SCREEN *>(shown);
        // The person is compared as well, which proves that the menu item led to his notes. The
        // note count stays 0 until the screen's reply has come.
        if (!notes || notes->get_person() != run.player || notes->get_notes().get_count() == 0 || !settled(notes))
            return;
        run.reopened_text = text_of(notes->get_notes().get(0)->text);
        ACTION_EVENT leave(0x65786974u); // 'exit'
        shown->post_event(leave);
        // Nothing handles stage 10, so the passes left before the program ends change no result.
        run.stage = 10;
        return;
    }
    default:
        return;
    }
}

} // namespace

TEST(NotesWindow, ANoteTypedOnAPlayerIsFiledAndTheListShowsHim)
{
    TINY_WORLD world;
    ASSERT_TRUE(world.written);
    PROGRAM_HOMES home;
    SAVED_TINY_GAME game;
    game.name = "notes";
    ASSERT_TRUE(save_tiny_game(world, game));
    NOTES_RUN run;
    run.saves = game.saves;
    run.notes_picture = home.homes.path / "notes.png";
    run.list_picture = home.homes.path / "notes_list.png";
    // The run is a local of this test, so the pointer is cleared as soon as the program has
    // returned.
    running = &run;
    EXPECT_TRUE(run_program_on_saved_game(world, watch_notes));
    running = nullptr;
    EXPECT_EQ(run.stage, 10) << "passes " << run.passes;
    EXPECT_TRUE(run.form_started) << "'New Note' put an empty note at the top, unsaved";
    // The note had no number while it was on the form; the manager gave it 1 as the first note on
    // this player.
    EXPECT_EQ(run.filed_id, 1);
    EXPECT_EQ(run.filed_text, typed_note);
    EXPECT_EQ(run.listed_count, 1);
    EXPECT_EQ(run.count_cell, "1");
    // Searching backwards from position 0 can only match at the very start, so this tests the
    // prefix and leaves the rest of the text open.
    EXPECT_EQ(run.menu_item.rfind("Notes On ", 0), 0u) << run.menu_item;
    EXPECT_EQ(run.reopened_text, typed_note) << "his actions' Notes On opened the note the game filed";
    EXPECT_TRUE(fs::exists(run.notes_picture));
    EXPECT_TRUE(fs::exists(run.list_picture));
}
