// The program started for real on SDL's offscreen driver loads a game the headless driver
// made of the tiny world with one human manager. His club's screen comes up with its squad
// tab: he picks a player the side lacks, confirms the selection and plays the next day,
// after which the game's selection for his team still holds the player. The squad tab's
// picture is written.
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/human_non_player.h"
#include "database/persons/person.h"
#include "foundation/error_reporter.h"
#include "game_panels/buttons/state_icons.h"
#include "game_screens/game_status_screen.h"
#include "game_screens/global_screen.h"
#include "game_screens/picking_panels.h"
#include "game_screens/team_screen.h"
#include "kernel/kernel.h"
#include "platform/dynlib.h"
#include "managers/client_records/client_human.h"
#include "managers/tactics/tactics_manager.h"
#include "open_test_rules.h"
#include "loaded_game_window.h"
#include "png_writer.h"
#include "program_window.h"
#include "pushed_clicks.h"
#include "report_capture.h"
#include "tiny_world.h"
#include "tools/headless/headless_game.h"
#include "tools/world_builder/world_manifest.h"
#include "widgets/dialog.h"
#include "widgets/event.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {

// Holds the progress of the scripted run and what it saw. The callback fills it in over many
// passes, and the test checks it once the program has ended.
struct CLUB_RUN
{
    fs::path saves;
    fs::path picture;
    int passes = 0;
    int stage = 0;
    // Shared by the steps that answer the question and click the button, each of which takes
    // several passes.
    int wait = 0;
    bool answered = false;
    bool opened = false;
    int32_t team_id = -1;
    TEAM_BASE *team = nullptr;
    PERSON *picked = nullptr;
    // Stays -1 until stage 5 finds the place the pick went to.
    int32_t place = -1;
    bool shown_on_screen = false;
    int32_t strip_buttons = 0;
    bool strip_shows_place = false;
    bool menu_shown = false;
    bool held_before_day = false;
    uint32_t day = 0;
    bool held_after_day = false;
};

// The callback receives only a control, so it reaches the run through this pointer. It must be set
// before the program starts and points to a local of the test.
CLUB_RUN *running = nullptr;

// Asks the game's tactics, not the screen, and gives null when there is no tactics manager.
PLAYER *selected(const TEAM_BASE *team, int32_t place)
{
    TACTICS_MANAGER *tactics = get_tactics_manager();
    return tactics ? tactics->get_selected_player(team, place, TACTICS_MANAGER::current_set) : nullptr;
}

// Compares one place only: a player moved to another place counts as not held. It is false until
// both the team and the place are known.
bool game_holds(const CLUB_RUN &run)
{
    return run.team && run.place >= 0 && selected(run.team, run.place) == run.picked;
}

// A state machine run once per pass. A stage that isn't finished returns and is tried again on the
// next pass, so nothing here may block, and a stage moves on only when its condition is met.
void watch_club(CONTROL *)
{
    CLUB_RUN &run = *running;
    WINDOW_PASS pass;
    // The limit on passes ends a run whose stage never gets what it waits for, with this message.
    if (!next_window_pass(run.passes, 40000, "The club screen run did not end.", pass))
        return;
    SCREEN_CLIENT *client = pass.client;
    QV_WINDOW_PLATFORM *window = pass.window;
    SCREEN *shown = pass.shown;
    CLIENT_GAME_STATE &state = get_client_game_state();
    auto *club = dynamic_cast<TEAM_SCREEN *>(shown);
    switch (run.stage) {
    case 0:
        if (open_saved_game_step(pass, run.saves, "club"))
            run.stage = 1;
        return;
    case 1: {
        // He takes his club again: the loaded game keeps him absent until then.
        if (auto *status = dynamic_cast<GLOBAL_SCREEN *>(shown); status && ask_to_resume(*status, *client))
            run.stage = 2;
        return;
    }
    case 2: {
        // Rectangles still to be drawn mean the screen isn't settled, so neither the question nor
        // the club's data is looked at yet.
        if (!shown || shown->count_dirty_rectangles() != 0 || answer_yes_step(*shown, window, run.wait, run.answered))
            return;
        if (!run.answered || !state.own_human)
            return;
        // His club's screen, whichever screen the game brought up.
        if (!club || !club->is_data_received() || !club->is_own_team()) {
            const DATABASE_TABLE *teams = get_database() ? get_database()->get_table(table_ids::teams) : nullptr;
            TEAM_BASE *own = nullptr;
            // Matched by unique identifier, as the team's index in the table need not be the same
            // number.
            for (int32_t i = 0; teams && i < teams->get_count() && !own; ++i)
                if (auto *team = dynamic_cast<TEAM_BASE *>(teams->get_record(i)); team && team->get_unique_id() == run.team_id)
                    own = team;
            // Once: the screen shows when its data has come.
            if (!club && client->was_shown() && own && !run.opened) {
                run.opened = true;
                EVENT next(WIDGET::goto_type, 0);
                next.set_value(WIDGET::screen_key, TYPED_VALUE::construct_pointer(new TEAM_SCREEN(own, nullptr)));
                client->go_to(next);
            }
            return;
        }
        // Kept because the game's selection is asked for by team in later passes, even when
        // another screen is shown.
        run.team = club->get_team();
        // The first player of the squad the side leaves out, into the first free place; with
        // every place taken the last place is freed first.
        const TEAM_SELECTION &places = club->get_selection();
        for (int32_t i = 0; i < club->get_squad_rows().get_count() && !run.picked; ++i) {
            PERSON *person = club->get_squad_rows().get(i)->person;
            bool placed = false;
            for (const TS_PLAYER_SELECTION &place : places.places)
                placed = placed || place.person == person;
            if (person && !placed)
                run.picked = person;
        }
        // With no player left out the run stays in this stage.
        if (!run.picked)
            return;
        // Place 22 is the last of the 23. Looking at it alone is enough: once it is empty, the
        // pick has at least one place to go to.
        if (places.places[22].person) {
            club->place_player(-1, 22);
            run.stage = 3;
            return;
        }
        run.stage = 4;
        return;
    }
    // Waits until the screen's own selection shows the place empty before anything is picked.
    case 3:
        if (club && !club->get_selection().places[22].person)
            run.stage = 4;
        return;
    case 4: {
        if (!club)
            return;
        // The event names the player by index and gives no place, so the screen chooses one and
        // stage 5 has to search for it.
        ACTION_EVENT pick(TEAM_SCREEN::actions::pick);
        pick.set_value(code("pers"), TYPED_VALUE::construct_long(run.picked->get_index()));
        club->handle_action(TEAM_SCREEN::actions::pick, pick);
        run.stage = 5;
        return;
    }
    case 5: {
        if (!club || shown->count_dirty_rectangles() != 0)
            return;
        for (int32_t place = 0; place < team_screen_rows::place_count && run.place < 0; ++place)
            if (club->get_selection().places[place].person == run.picked)
                run.place = place;
        if (run.place < 0)
            return;
        run.shown_on_screen = true;
        // The strip above the list shows the place filled, under the place's label.
        if (auto *strip = dynamic_cast<PICKING_PANEL *>(shown->find_child(TEAM_SCREEN::picking_panel_id));
            strip && strip->is_shown()) {
            run.strip_buttons = strip->count_buttons();
            // This state is the button's property and hides the game state of the same name until
            // the block ends.
            TYPED_VALUE state, text;
            WIDGET *button = strip->get_button(run.place);
            // The button has to report the filled state and also carry the label of the position
            // at that same place.
            run.strip_shows_place = button && button->get_property(state_key, state) &&
                                    state.get_long() == PICKED_BUTTON::filled_place &&
                                    button->get_property(WIDGET::text_key, text) &&
                                    std::string(text.get_string().get_text()) ==
                                        club->get_selection().places[run.place].position.get_text();
        }
        if (WIDGET *menu = shown->find_child(TEAM_SCREEN::picking_menu_id))
            run.menu_shown = menu->is_shown();
        // Read before the confirm action, so it shows that the pick alone reaches the game's
        // selection.
        run.held_before_day = game_holds(run);
        write_png(run.picture, *window);
        ACTION_EVENT confirm(TEAM_SCREEN::actions::confirm_selection);
        club->handle_action(TEAM_SCREEN::actions::confirm_selection, confirm);
        // The date before the day is played, against which stage 7 sees that it has moved on.
        run.day = QV_SHORT_DATE(state.game_date).get_value();
        run.stage = 6;
        return;
    }
    case 6: {
        // Looked up on each pass, and clicked only when enabled and drawn, since it may be missing
        // or disabled for a while.
        WIDGET *face = bar_child(code("infp"), code("cont"));
        if (!face || !face->is_enabled() || !shown || shown->count_dirty_rectangles() != 0)
            return;
        if (click_step(run.wait, window, face->get_rectangle()))
            run.stage = 7;
        return;
    }
    case 7: {
        // Both are needed: the date can change while the game is still running, and the selection
        // is read only after it has stopped.
        if (QV_SHORT_DATE(state.game_date).get_value() == run.day || state.game_running)
            return;
        run.held_after_day = game_holds(run);
        ACTION_EVENT leave(0x65786974u); // 'exit'
        shown->post_event(leave);
        // The final stage does nothing more while the program closes.
        run.stage = 8;
        return;
    }
    default:
        return;
    }
}

} // namespace

// The world must be written before the game is saved from it, and the save made before the program
// can load it, so the first steps are asserted and stop the test on failure.
TEST(ClubScreenWindow, AManagerPicksAPlayerIntoHisSideAndTheDayKeepsHim)
{
    TINY_WORLD world;
    ASSERT_TRUE(world.written);
    PROGRAM_HOMES home;
    SAVED_TINY_GAME game;
    game.name = "club";
    ASSERT_TRUE(save_tiny_game(world, game));
    CLUB_RUN run;
    run.saves = game.saves;
    run.team_id = game.team_id;
    run.picture = home.homes.path / "club_screen_squad.png";
    running = &run;
    // The tiny world has no continental competitions for the day's seeding to fill.
    EXPECT_TRUE(run_program_on_saved_game(world, watch_club, "EUR_SEEDING"));
    running = nullptr;
    // Any lower number names the stage the run got stuck in, which is the first thing to look at
    // when the checks below fail too.
    EXPECT_EQ(run.stage, 8);
    EXPECT_TRUE(run.shown_on_screen) << "the screen's places hold the picked player";
    // One button for each place, 0 to 22.
    EXPECT_EQ(run.strip_buttons, 23);
    EXPECT_TRUE(run.strip_shows_place);
    EXPECT_TRUE(run.menu_shown);
    EXPECT_TRUE(run.held_before_day) << "the game's selection holds him";
    EXPECT_TRUE(run.held_after_day) << "the day's step kept him";
    EXPECT_TRUE(fs::exists(run.picture));
}
