// A new game started through the program's real start-up on SDL's offscreen driver, by
// pushed input only: the preferences open from the opening screen and Cancel goes back;
// Start New Game on the opening screen loads the tiny world, whose two
// nations the new-game screen lists; both are chosen, the second's start is picked and
// Finish among the screen's actions creates the game, which opens on the game status screen.
#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "competitions/transfer_rules.h"
#include "database/clubs/nation.h"
#include "foundation/error_reporter.h"
#include "foundation/typed_value.h"
#include "game/game.h"
#include "game/game_processes.h"
#include "game/startup.h"
#include "game_screens/game_status_screen.h"
#include "game_screens/settings_screen.h"
#include "game_screens/setup_screen.h"
#include "game_screens/start_new_game_screen.h"
#include "kernel/game_discovery.h"
#include "kernel/kernel.h"
#include "platform/command_line.h"
#include "platform/control.h"
#include "platform/dynlib.h"
#include "platform/main_loop.h"
#include "platform/program_entry.h"
#include "png_writer.h"
#include "program_window.h"
#include "pushed_clicks.h"
#include "report_capture.h"
#include "scoped_variable.h"
#include "screen_framework/screen.h"
#include "text_helpers.h"
#include "tiny_world.h"
#include "tools/world_builder/world_manifest.h"
#include "widgets/event.h"
#include "widgets/menu_item.h"
#include "widgets/popup_button.h"
#include "widgets/table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {

// Rules for the tiny world's two nations that any number of teams can play, each with its
// top league.
class OPEN_TRANSFER_RULES : public TRANSFER_RULES
{
public:
    // Changes nothing, so the rules stay as the base class constructs them.
    void setup_rules(uint16_t) override {}
};

// Allocates new settings on every call and returns a raw pointer without keeping a copy, so it is
// up to the caller to free them.
RULE_GROUP_SETTINGS *eng_get_settings()
{
    auto *settings = new RULE_GROUP_SETTINGS;
    settings->add_league_id(world_ids::english_top_division);
    return settings;
}

RULE_GROUP_SETTINGS *usa_get_settings()
{
    auto *settings = new RULE_GROUP_SETTINGS;
    settings->add_league_id(world_ids::united_states_league);
    return settings;
}

TRANSFER_RULES *open_transfer_rules()
{
    return new OPEN_TRANSFER_RULES;
}

// These three leave their arguments untouched, so whatever the caller has put in the structures
// stands. Both nations' tables share them.
void no_comps(RULE_GROUP *, uint8_t) {}
void any_teams(uint8_t, DIVISION_MIN_COUNTS *) {}
void default_discipline(uint8_t, DISCIPLINE_RULES *) {}

// Brings functions of different signatures to the one pointer type a table row holds. The cast
// drops the signature, so the compiler can't check it: the function behind a name must have the
// exact type its caller casts back to, or the call is undefined.
template <class F> DYNLIB::FUNCTION entry(F function)
{
    return reinterpret_cast<DYNLIB::FUNCTION>(function);
}

const DYNLIB::ENTRY_POINT eng_entry_points[] = {
    {"eng_get_settings", entry(eng_get_settings)},
    {"eng_setup_transfer_rules", entry(open_transfer_rules)},
    {"eng_setup_comps", entry(no_comps)},
    {"eng_get_minimum_division_teams", entry(any_teams)},
    {"eng_setup_discipline_rules", entry(default_discipline)},
};
const DYNLIB::ENTRY_POINT usa_entry_points[] = {
    {"usa_get_settings", entry(usa_get_settings)},
    {"usa_setup_transfer_rules", entry(open_transfer_rules)},
    {"usa_setup_comps", entry(no_comps)},
    {"usa_get_minimum_division_teams", entry(any_teams)},
    {"usa_setup_discipline_rules", entry(default_discipline)},
};

// What the run carries from one pass to the next. The watcher fills it in while the program runs
// and the test reads it afterwards, so nothing is asserted from inside the main loop.
struct START_RUN
{
    fs::path pictures;
    int passes = 0;
    // The steps run in the order 0, 20, 21, then 1 to 10; the preferences' two steps are numbered
    // out of sequence.
    int stage = 0;
    // Progress of the click under way, handed to click_step. Steps 0 and 20 take zero to mean that
    // the click has not begun.
    int wait = 0;
    int rows = 0;
    int currencies = 0;
    bool back_from_preferences = false;
    std::string nations;
    std::string cleared_help;
    bool finish_disabled_when_cleared = false;
    bool finish_enabled_when_chosen = false;
    // Starts at a value that is neither a row nor -1, so a run that stops before step 7 can't pass
    // the check for row 1.
    int start_row = -2;
    bool both_modelled = false;
    bool created = false;
    // This and the chosen start both begin at 0, so their being equal proves something only when
    // the game was also created.
    uint32_t game_start = 0;
    uint32_t chosen_start = 0;
};

// The watcher's signature has no room for the run's state, so it goes through this pointer. It
// must be set before the program starts, as the watcher follows it without a check.
START_RUN *running = nullptr;

const MENU_ITEM *finish_item(START_NEW_GAME_SCREEN &screen)
{
    return screen.get_actions_menu()->find_item_by_id(START_NEW_GAME_SCREEN::finish_action, false);
}

// A row without a group counts as not modelled.
bool is_modelled_row(const START_NEW_GAME_SCREEN &screen, int32_t row)
{
    const RULE_GROUP *group = screen.get_row(row);
    return group && group->active;
}

// A click on the cell of the league table, once it is laid out.
bool click_cell(START_RUN &run, const QV_WINDOW_PLATFORM *window, START_NEW_GAME_SCREEN &screen, int32_t column,
                int32_t row)
{
    // A missing table or cell, or one with no width yet, gives false, and the caller's step simply
    // tries again on the next pass.
    auto *table = dynamic_cast<TABLE *>(screen.find_child(START_NEW_GAME_SCREEN::table_id));
    WIDGET *cell = table ? table->get_cell(column, row) : nullptr;
    return cell && cell->get_width() > 0 && click_step(run.wait, window, cell->get_rectangle());
}

// Does at most one step's work per call and returns instead of waiting, because the program has to
// go on running for the screen to answer the input. A step whose condition does not hold yet is
// repeated on the next pass.
void watch_start(CONTROL *)
{
    START_RUN &run = *running;
    // Bounds a run that gets stuck. From pass 20001 on, no step is taken, and the count left
    // behind also fails the test's last check.
    if (++run.passes > 20000) {
        report_error(false, "The new game's run did not end.", 0);
        return;
    }
    SCREEN_CLIENT *client = first_window();
    if (!client || !client->get_window())
        return;
    QV_WINDOW_PLATFORM *window = client->get_window();
    SCREEN *shown = client->get_current();
    // Null while another screen is shown, which is what holds back steps 1 to 7 until the new-game
    // screen is there.
    auto *setting_up = dynamic_cast<START_NEW_GAME_SCREEN *>(shown);
    GAME *game = get_game();
    // No dirty rectangles means that painting has caught up, so a picture shows the finished
    // screen and not a half-drawn one.
    const bool drawn = shown && client->was_shown() && shown->count_dirty_rectangles() == 0;
    switch (run.stage) {
    case 0: {
        // The preferences first, and back from them.
        auto *opening = dynamic_cast<SETUP_SCREEN *>(shown);
        WIDGET *preferences = opening ? opening->find_child(code("pref")) : nullptr;
        if (!drawn || !preferences)
            return;
        // The step is entered on several passes while the click is made; this takes the picture
        // before it starts.
        if (run.wait == 0)
            write_png(run.pictures / "opening.png", *window);
        if (click_step(run.wait, window, preferences->get_rectangle()))
            run.stage = 20;
        return;
    }
    case 20: {
        auto *settings = dynamic_cast<SETTINGS_SCREEN *>(shown);
        auto *currencies = settings ? dynamic_cast<POPUP_BUTTON *>(settings->find_child(code("curr"))) : nullptr;
        WIDGET *cancel = settings ? settings->find_child(code("canc")) : nullptr;
        if (!drawn || !currencies || !cancel)
            return;
        // The currencies are counted before the click on Cancel, which takes this screen away. A
        // button without a menu counts as 0.
        if (run.wait == 0) {
            MENU_ITEM_REF items;
            currencies->get_menu_source(items);
            run.currencies = items ? items->count_items() : 0;
            write_png(run.pictures / "preferences.png", *window);
        }
        if (click_step(run.wait, window, cancel->get_rectangle()))
            run.stage = 21;
        return;
    }
    case 21: {
        auto *opening = dynamic_cast<SETUP_SCREEN *>(shown);
        WIDGET *start = opening ? opening->find_child(code("newg")) : nullptr;
        if (!drawn || !start)
            return;
        // Reaching this line is the proof: the opening screen and its button are showing again
        // after Cancel.
        run.back_from_preferences = true;
        if (click_step(run.wait, window, start->get_rectangle()))
            run.stage = 1;
        return;
    }
    case 1: {
        if (!setting_up || !drawn)
            return;
        run.rows = setting_up->count_rows();
        // Joins the codes with spaces, so rows of ENG and USA would give "ENG USA"; a row without
        // a nation adds "?".
        for (int32_t r = 0; r < run.rows; ++r) {
            const NATION *nation = setting_up->get_row(r)->get_nation();
            run.nations += std::string(r ? " " : "") + (nation ? nation->three_letter_code.get_text() : "?");
        }
        write_png(run.pictures / "new_game.png", *window);
        run.stage = 2;
        return;
    }
    case 2:
        if (WIDGET *clear = setting_up ? setting_up->find_child(code("dsel")) : nullptr;
            clear && click_step(run.wait, window, clear->get_rectangle()))
            run.stage = 3;
        return;
    case 3: {
        // Waits until the click has cleared both rows and the screen is repainted. Without this
        // the help text and Finish could be read in their earlier state.
        if (!setting_up || is_modelled_row(*setting_up, 0) || is_modelled_row(*setting_up, 1) || !drawn)
            return;
        run.cleared_help = text_of_key(setting_up->find_child(START_NEW_GAME_SCREEN::help_id), WIDGET::text_key);
        const MENU_ITEM *finish = finish_item(*setting_up);
        // A missing item leaves this false, so the test fails instead of taking absence for
        // disabled.
        run.finish_disabled_when_cleared = finish && finish->get_value(MENU_ITEM::disabled_key).get_bool();
        write_png(run.pictures / "new_game_cleared.png", *window);
        run.stage = 4;
        return;
    }
    case 4:
        if (setting_up && click_cell(run, window, *setting_up, 0, 0))
            run.stage = 5;
        return;
    case 5:
        // The second row is clicked only after the first shows as modelled, so a lost first click
        // halts the run here and the step number tells where.
        if (setting_up && is_modelled_row(*setting_up, 0) && drawn && click_cell(run, window, *setting_up, 0, 1))
            run.stage = 6;
        return;
    case 6:
        // Column 2 picks the start, where column 0 chose the nation; step 7 confirms it by the
        // game's start choice becoming 1.
        if (setting_up && is_modelled_row(*setting_up, 1) && drawn && click_cell(run, window, *setting_up, 2, 1))
            run.stage = 7;
        return;
    case 7: {
        // The cast reads the choice as a signed byte, so 0xFF compares as -1 and not as 255.
        if (!setting_up || !game || static_cast<int8_t>(game->get_start_choice()) != 1 || !drawn)
            return;
        run.start_row = static_cast<int8_t>(game->get_start_choice());
        run.both_modelled = is_modelled_row(*setting_up, 0) && is_modelled_row(*setting_up, 1);
        // Taken from the second row while the list still exists, to be compared with the created
        // game's start date in step 9.
        run.chosen_start = START_NEW_GAME_SCREEN::get_group_start_date(setting_up->get_row(1)).get_value();
        const MENU_ITEM *finish = finish_item(*setting_up);
        run.finish_enabled_when_chosen = finish && !finish->get_value(MENU_ITEM::disabled_key).get_bool();
        write_png(run.pictures / "new_game_chosen.png", *window);
        run.stage = 8;
        return;
    }
    case 8: {
        // Finish, from the screen's actions in the info bar.
        auto *actions = dynamic_cast<CONTAINER *>(bar_child(code("infp"), code("acts")));
        // The button is found by its English label. The tests before click_step short-circuit, so
        // other buttons don't touch the shared click progress, and a disabled Finish is looked for
        // again on the next pass.
        for (int32_t i = 0; actions && i < actions->count_children(); ++i)
            if (WIDGET *button = actions->get_child(i);
                button && text_of_key(button, WIDGET::text_key) == "Finish" && button->is_enabled() &&
                click_step(run.wait, window, button->get_rectangle())) {
                run.stage = 9;
                return;
            }
        return;
    }
    case 9: {
        if (!game || !game->is_game_in_progress() || !dynamic_cast<GAME_STATUS_SCREEN *>(shown) || !drawn)
            return;
        run.created = true;
        run.game_start = game->get_start_date().get_value();
        write_png(run.pictures / "new_game_status.png", *window);
        // Asks the program to leave through its own event; step 10 then does nothing on any
        // further passes.
        ACTION_EVENT leave(code("exit"));
        shown->post_event(leave);
        run.stage = 10;
        return;
    }
    default:
        return;
    }
}

} // namespace

TEST(NewGameStart, StartNewGameListsTheWorldsNationsAndFinishCreatesTheChosenGame)
{
    TINY_WORLD world;
    ASSERT_TRUE(world.written);
    PROGRAM_HOMES home;
    const TEMP_FOLDER &homes = home.homes;
    // Has to be in place before the program starts, since the run looks for "Finish" and the test
    // compares an English help sentence.
    SCOPED_VARIABLE language("LC_ALL", "en_GB.UTF-8");
    // The two nations' rules come before the program's own.
    DYNLIB::register_table({"ENG", eng_entry_points, 5});
    // The last value is the table's row count and must change with its rows.
    DYNLIB::register_table({"USA", usa_entry_points, 5});
    // The program's data: the layouts, skins, fonts and help pages.
    ASSERT_TRUE(copy_folder_as_it_stands(BW4_DATA_FOLDER, world.program / "data"));
    // Drops earlier reports, so that the loop below judges those made from here on.
    clear_captured_reports();
    START_RUN run;
    run.pictures = homes.path;
    running = &run;
    EXPECT_EQ(run_watched_program(watch_start), 0);
    // The run is a local, so the pointer must not outlast it.
    running = nullptr;
    DYNLIB::release_registrations();
    // What the tiny world tells every game made of it: the groups it has no rules for, and
    // Europe's cups, which it lacks.
    const char *const told_by_the_world[] = {"rule groups without rules", "The world has no competition for",
                                             "allocate_places() - competition missing"};
    // A report passes if its body contains one of the phrases above. Others are listed one by one
    // without stopping the test; the watcher's own timeout text matches none of them.
    for (const CAPTURED_REPORT &report : get_captured_reports()) {
        bool known = false;
        for (const char *told : told_by_the_world)
            known = known || report.body.find(told) != std::string::npos;
        if (!known)
            ADD_FAILURE() << report.caption << ": " << report.body;
    }
    // On a failure the value names the step where the run stopped.
    EXPECT_EQ(run.stage, 10);
    EXPECT_EQ(run.currencies, 25);
    EXPECT_TRUE(run.back_from_preferences);
    EXPECT_EQ(run.rows, 2);
    EXPECT_EQ(run.cleared_help, "You must select at least one nation before you can create a new game.");
    EXPECT_TRUE(run.finish_disabled_when_cleared);
    EXPECT_TRUE(run.both_modelled);
    EXPECT_EQ(run.start_row, 1);
    EXPECT_TRUE(run.finish_enabled_when_chosen);
    EXPECT_TRUE(run.created);
    EXPECT_EQ(run.game_start, run.chosen_start) << "the second nation's start";
    EXPECT_TRUE(fs::exists(run.pictures / "new_game_chosen.png"));
    EXPECT_LT(run.passes, 20000);
}
