// How a player takes a club in a new game, through the program's real start-up on SDL's
// offscreen driver: a new game of the tiny world is made from the opening screen, and its
// first window, in a game nobody manages yet, comes up with the add-manager screen. The player types his names, picks a date in the
// calendar and a first team from its nation's division, and confirms: the game adds him as
// that club's manager, the preferences keep him as a profile, and the game status screen
// lists him with his club.
#include "competitions/actual_comp.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_manager.h"
#include "competitions/comp_stats.h"
#include "competitions/rule_group_settings.h"
#include "competitions/transfer_rules.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/human_non_player.h"
#include "foundation/error_reporter.h"
#include "foundation/message.h"
#include "foundation/typed_value.h"
#include "game/game.h"
#include "game/game_processes.h"
#include "game/startup.h"
#include "game_panels/dialogs/date_dialog.h"
#include "game_screens/add_manager_screen.h"
#include "game_screens/game_status_screen.h"
#include "game_screens/setup_screen.h"
#include "game_screens/start_new_game_screen.h"
#include "kernel/kernel.h"
#include "managers/human_non_players.h"
#include "platform/command_line.h"
#include "platform/control.h"
#include "platform/dynlib.h"
#include "platform/main_loop.h"
#include "platform/preferences.h"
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

#include <SDL2/SDL.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Its setup_rules override leaves the season argument unused and adds nothing, so the competition
// set-up gets a rules object that holds no rule of its own.
class OPEN_TRANSFER_RULES : public TRANSFER_RULES
{
public:
    void setup_rules(uint16_t) override {}
};

// Allocates new settings per call and hands the pointer to the caller; nothing in this file
// deletes it. The league id is the one TOP_DIVISION is constructed with, so the settings and the
// competition name the same league, and a change to one has to be made to the other.
RULE_GROUP_SETTINGS *eng_get_settings()
{
    auto *settings = new RULE_GROUP_SETTINGS;
    settings->add_league_id(world_ids::english_top_division);
    return settings;
}

TRANSFER_RULES *open_transfer_rules()
{
    return new OPEN_TRANSFER_RULES;
}


// The division's table before its season starts: every English club's first team, as the
// season's start would enter them, so the add-manager screen has teams to offer.
void enter_english_clubs(ACTUAL_COMP *division)
{
    COMP_STATS *table = division->setup_comp_stats();
    const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
    // The null tests sit in the loop condition, so a missing stats table or team table means no
    // pass at all. Records that are not a TEAM, national sides, teams without a club, reserve or
    // youth sides (not their club's first team) and teams of other nations are skipped.
    for (int32_t i = 0; table && teams && i < teams->get_count(); ++i) {
        auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
        if (!team || team->is_national() || !team->get_club() || team->get_club()->get_first_team() != team ||
            team->get_nation() != division->get_nation())
            continue;
        // Both sides of the link are made here: the team is told its division, and the division's
        // table is asked for the team's stats. The second call is made for its effect, as its
        // result is dropped.
        team->set_division(division);
        table->get_team_stats(team, true);
    }
}

// England's top division, played without fixtures; the new game enters the clubs.
class TOP_DIVISION : public ACTUAL_COMP
{
public:
    TOP_DIVISION() : ACTUAL_COMP(world_ids::english_top_division, 0, 0) {}
    void create_first_stages(bool) override { enter_english_clubs(this); }
};

// Builds the group's one competition; a null group gets none.
void eng_setup_comps(RULE_GROUP *group, uint8_t)
{
    if (group)
        group->get_comps().add(new TOP_DIVISION);
}
// Leaves the counts as the caller passed them, so no minimum is set from here.
void any_teams(uint8_t, DIVISION_MIN_COUNTS *) {}
void default_discipline(uint8_t, DISCIPLINE_RULES *) {}

// Lets functions of different signatures share one table. The cast drops the signature, so the
// compiler can't check it: a listed function must have exactly the type its caller casts it back
// to, or the call is undefined behaviour.
template <class F> DYNLIB::FUNCTION entry(F function)
{
    return reinterpret_cast<DYNLIB::FUNCTION>(function);
}

// The names under which the functions above are found once the table is registered as "ENG". The
// test passes the number of entries as a literal 5, so adding or removing a row means changing
// that number too.
const DYNLIB::ENTRY_POINT eng_entry_points[] = {
    {"eng_get_settings", entry(eng_get_settings)},
    {"eng_setup_transfer_rules", entry(open_transfer_rules)},
    {"eng_setup_comps", entry(eng_setup_comps)},
    {"eng_get_minimum_division_teams", entry(any_teams)},
    {"eng_setup_discipline_rules", entry(default_discipline)},
};

// What watch_taking carries from one pass to the next and what the test reads after the program
// has ended. The defaults differ from the expected results: a stage that is never reached leaves,
// say, first_year at 0, and the expectation of 1950 then fails.
struct TAKING_RUN
{
    fs::path pictures;
    int passes = 0;
    int stage = 0;
    // One counter shared by the clicks, the typing and the timed waits. The typing stages and
    // stages 16 and 17 put it back to 0 before moving on, because the next user counts from there.
    int wait = 0;
    bool form_shown = false;
    int listed_teams = 0;
    // Compared with listed_teams after the run. Two zeros would be equal as well, which is why the
    // test also expects listed_teams to be above 0.
    int teams_shown_by_their_club = 0;
    std::string typed_first;
    std::string typed_last;
    int first_year = 0;
    int last_year = 0;
    uint32_t chosen_birth = 0;
    // Points at a team of the game's database and is used for look-ups while the program runs;
    // afterwards the test does no more than compare it with null.
    TEAM_BASE *chosen_team = nullptr;
    bool reply_added = false;
    bool registry_holds_him = false;
    std::string profile_name;
    std::string status_manager_team;
    bool status_lists_him = false;
    std::vector<std::string> status_values;
};

// The watcher's signature has no room for the run, so it finds it here. It is dereferenced without
// a test and must be set before run_watched_program starts.
TAKING_RUN *running = nullptr;

// The form's widgets are cells of its tables.
WIDGET *form_widget(CONTAINER &form, uint32_t id)
{
    // The first table that holds the id wins. A table that is absent is passed over, and null
    // comes back when none has the widget, which the stages take as a reason to try again on a
    // later pass.
    for (const uint32_t table : {ADD_MANAGER_SCREEN::profile_table_id, ADD_MANAGER_SCREEN::details_table_id,
                                 ADD_MANAGER_SCREEN::team_table_id})
        if (auto *cells = dynamic_cast<TABLE *>(form.find_child(table)))
            if (WIDGET *found = cells->find_child(id))
                return found;
    return nullptr;
}

// Depth-first search that tests a widget before its children, so the outermost match on the first
// matching branch is returned. A null start gives null, since dynamic_cast passes null through,
// and the depth limit of 32 bounds the recursion.
template <class T> T *find_widget(WIDGET *from, int depth = 0)
{
    if (auto *found = dynamic_cast<T *>(from))
        return found;
    auto *container = dynamic_cast<CONTAINER *>(from);
    for (int32_t i = 0; container && depth < 32 && i < container->count_children(); ++i)
        if (T *found = find_widget<T>(container->get_child(i), depth + 1))
            return found;
    return nullptr;
}

// Sends the text as SDL's own text input event, addressed by window id and not to a widget, so the
// box must have been clicked first. SDL_strlcpy cuts text that is too long for the event's fixed
// buffer and still terminates it. SDL_PushEvent copies the event, so the local may go out of
// scope.
void type_text(const QV_WINDOW_PLATFORM *window, const char *text)
{
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    event.text.windowID = host::get_window_id(window->get_handle());
    SDL_strlcpy(event.text.text, text, sizeof(event.text.text));
    SDL_PushEvent(&event);
}

bool is_modelled_row(const START_NEW_GAME_SCREEN &screen, int32_t row)
{
    const RULE_GROUP *group = screen.get_row(row);
    return group && group->active;
}

bool click_cell(TAKING_RUN &run, const QV_WINDOW_PLATFORM *window, START_NEW_GAME_SCREEN &screen, int32_t column,
                int32_t row)
{
    auto *table = dynamic_cast<TABLE *>(screen.find_child(START_NEW_GAME_SCREEN::table_id));
    WIDGET *cell = table ? table->get_cell(column, row) : nullptr;
    // A cell of zero width has no area to click, so it counts as not ready. False means "call
    // again next pass", whether the cell is missing or the click is still under way.
    return cell && cell->get_width() > 0 && click_step(run.wait, window, cell->get_rectangle());
}

// An item of the screen's actions in the info bar, clicked once it is enabled.
bool click_action(TAKING_RUN &run, const QV_WINDOW_PLATFORM *window, const char *label)
{
    auto *actions = dynamic_cast<CONTAINER *>(bar_child(code("infp"), code("acts")));
    for (int32_t i = 0; actions && i < actions->count_children(); ++i)
        if (WIDGET *button = actions->get_child(i); button && text_of_key(button, WIDGET::text_key) == label &&
                                                    button->is_enabled())
            return click_step(run.wait, window, button->get_rectangle());
    return false;
}

// The first team that may be chosen, from the first division submenu of a nation.
MENU_ITEM *first_open_team(const MENU_ITEM_SOURCE *menu, int depth = 0)
{
    // Depth counts the submenus entered: with nation, division and team levels, the nations are
    // seen at depth 0, the divisions at 1 and the teams at 2. Plain items at depths 0 and 1 are
    // therefore never returned, even when enabled, and nesting stops being followed at depth 4.
    for (int32_t i = 0; menu && depth < 4 && i < menu->count_items(); ++i) {
        MENU_ITEM *item = menu->get_item(i);
        if (auto *inner = dynamic_cast<MENU_ITEM_SOURCE *>(item)) {
            if (MENU_ITEM *found = first_open_team(inner, depth + 1))
                return found;
        } else if (depth >= 2 && !item->get_value(MENU_ITEM::disabled_key).get_bool()) {
            return item;
        }
    }
    return nullptr;
}

// Looks the manager up afresh from the registry. The test for a null team matters: without it, a
// human whose club team is null would match.
HUMAN_NON_PLAYER *manager_of(const TEAM_BASE *team)
{
    const HUMAN_NON_PLAYERS *registry = get_human_registry();
    for (int32_t i = 0; registry && team && i < registry->get_count(); ++i)
        if (HUMAN_NON_PLAYER *human = registry->get_human(i); human && human->get_club_team() == team)
            return human;
    return nullptr;
}

// Called again and again while the program runs, and does at most one stage's work per call, so
// that the program can handle the pushed input in between. A stage that finds its screen or widget
// not ready returns without changing the stage and is tried again on the next pass.
void watch_taking(CONTROL *)
{
    TAKING_RUN &run = *running;
    // Counted before the window is looked for, so a program that never opens one reaches the limit
    // too.
    if (++run.passes > 30000) {
        report_error(false, "The run that takes a club did not end.", 0);
        return;
    }
    SCREEN_CLIENT *client = first_window();
    if (!client || !client->get_window())
        return;
    QV_WINDOW_PLATFORM *window = client->get_window();
    SCREEN *shown = client->get_current();
    // At most one of these casts fits the screen on show in practice, and the other is null.
    // Testing the pointer in a stage therefore also tests that the right screen is up.
    auto *setting_up = dynamic_cast<START_NEW_GAME_SCREEN *>(shown);
    auto *form = dynamic_cast<ADD_MANAGER_SCREEN *>(shown);
    GAME *game = get_game();
    // The screen has been shown and has nothing left to repaint. Clicks aim at widget rectangles
    // and the pictures copy the window, so both wait for a settled screen.
    const bool drawn = shown && client->was_shown() && shown->count_dirty_rectangles() == 0;
    switch (run.stage) {
    case 0: {
        auto *opening = dynamic_cast<SETUP_SCREEN *>(shown);
        WIDGET *start = opening ? opening->find_child(code("newg")) : nullptr;
        if (drawn && start && click_step(run.wait, window, start->get_rectangle()))
            run.stage = 1;
        return;
    }
    case 1:
        if (WIDGET *clear = setting_up && drawn ? setting_up->find_child(code("dsel")) : nullptr;
            clear && click_step(run.wait, window, clear->get_rectangle()))
            run.stage = 2;
        return;
    // The row must first read as not modelled, which shows that the click of stage 1 has taken
    // effect. Clicking a row that was still active could switch it off, and stage 3 would then
    // wait in vain.
    case 2:
        if (setting_up && drawn && !is_modelled_row(*setting_up, 0) && click_cell(run, window, *setting_up, 0, 0))
            run.stage = 3;
        return;
    case 3:
        if (setting_up && drawn && is_modelled_row(*setting_up, 0) && click_action(run, window, "Finish"))
            run.stage = 4;
        return;
    case 4:
        // The game is made: its first window, nobody managing yet, brings up the form.
        if (game && game->is_game_in_progress())
            run.stage = 5;
        return;
    case 5: {
        // Being drawn is not enough: the form must also have received its data, because the team
        // list is counted once, here, and not looked at again.
        if (!form || !drawn || !form->has_received())
            return;
        run.form_shown = true;
        for (const auto &comp : get_add_manager_team_list())
            for (const ADD_MANAGER_CLUB &entry : comp->clubs) {
                ++run.listed_teams;
                if (entry.club && entry.team && entry.team->get_club() == entry.club)
                    ++run.teams_shown_by_their_club;
            }
        write_png(run.pictures / "add_manager.png", *window);
        run.stage = 6;
        return;
    }
    // Stages 6 and 8 click a name box and stages 7 and 9 type into it. Incrementing the stage
    // leads from one to the next: 6 to 7 for the first name, 8 to 9 for the last name, then 10.
    case 6:
    case 8: {
        WIDGET *box = form ? form_widget(*form, run.stage == 6 ? ADD_MANAGER_SCREEN::first_name_id
                                                                : ADD_MANAGER_SCREEN::last_name_id)
                           : nullptr;
        if (box && click_step(run.wait, window, box->get_rectangle()))
            ++run.stage;
        return;
    }
    case 7:
    case 9: {
        // A key a pass, as a person types.
        const char *name = run.stage == 7 ? "Ann" : "Lee";
        // Starting from 0, the letters go out on passes 1, 4 and 7, when the raised counter leaves
        // 1 on division by 3. For "Ann" those are A, n and n. Passes 10 to 12 have typed at 3 and
        // do nothing, which leaves time for the last letter, and pass 13 reaches 4, clears the
        // counter and moves on. The literal 3 is the length of both names.
        const int typed = run.wait++ / 3;
        if (run.wait % 3 == 1 && typed < 3) {
            const char letter[2] = {name[typed], 0};
            type_text(window, letter);
        } else if (typed >= 4) {
            run.wait = 0;
            ++run.stage;
        }
        return;
    }
    case 10:
        if (WIDGET *birth = form ? form_widget(*form, ADD_MANAGER_SCREEN::birth_date_id) : nullptr;
            birth && click_step(run.wait, window, birth->get_rectangle()))
            run.stage = 11;
        return;
    case 11: {
        // The calendar is looked for among the global panels first and then inside the current
        // screen, so the stage works wherever the dialog has been attached.
        auto *calendar = find_widget<DATE_DIALOG>(SCREEN::get_global_panels());
        if (!calendar && shown)
            calendar = find_widget<DATE_DIALOG>(shown);
        auto *grid = calendar ? dynamic_cast<TABLE *>(calendar->find_child(DATE_DIALOG::grid_id)) : nullptr;
        if (!grid || !drawn)
            return;
        run.first_year = calendar->get_first_year();
        run.last_year = calendar->get_last_year();
        // Takes the first cell reading "15", a day that occurs once in a month, whereas low and
        // high day numbers could also appear for neighbouring months. Month and year are left as
        // the calendar opened. The return after click_step keeps the click on this same cell from
        // pass to pass.
        for (int32_t row = 0; row < 8; ++row)
            for (int32_t column = 0; column < 7; ++column)
                if (WIDGET *cell = grid->get_cell(column, row);
                    cell && cell->get_width() > 0 && text_of_key(cell, WIDGET::text_key) == "15") {
                    if (click_step(run.wait, window, cell->get_rectangle()))
                        run.stage = 12;
                    return;
                }
        return;
    }
    case 12: {
        auto *calendar = find_widget<DATE_DIALOG>(SCREEN::get_global_panels());
        if (!calendar && shown)
            calendar = find_widget<DATE_DIALOG>(shown);
        // The dialog is confirmed once it reports day 15 itself; confirming earlier could hand
        // over the date that was selected before the click.
        WIDGET *choose = calendar && calendar->get_selected_date().get_day_of_month() == 15
                             ? calendar->find_child(DATE_DIALOG::select_id)
                             : nullptr;
        if (choose && drawn && click_step(run.wait, window, choose->get_rectangle()))
            run.stage = 13;
        return;
    }
    case 13: {
        // The date in the form's data is the sign that the dialog's choice has arrived. It is read
        // here along with both names, before the team is chosen.
        if (!form || !form->get_data().has_date_of_birth() || !drawn)
            return;
        run.chosen_birth = form->get_data().date_of_birth.get_value();
        RAW_STRING typed;
        if (auto *details = dynamic_cast<TABLE *>(form->find_child(ADD_MANAGER_SCREEN::details_table_id))) {
            details->get_child_value(ADD_MANAGER_SCREEN::first_name_id, typed);
            run.typed_first = text_of(typed);
            details->get_child_value(ADD_MANAGER_SCREEN::last_name_id, typed);
            run.typed_last = text_of(typed);
        }
        // The team from its nation's division submenu, as the menu's choice delivers it.
        auto *teams = dynamic_cast<POPUP_BUTTON *>(form_widget(*form, ADD_MANAGER_SCREEN::team_popup_id));
        MENU_ITEM_REF items;
        if (teams)
            teams->get_menu_source(items);
        MENU_ITEM *team = first_open_team(items.get());
        if (!team)
            return;
        // A team can be found only in a menu that the popup button supplied, so teams is not null
        // here. The item belongs to the menu held by items, which stays in scope until its id has
        // been read below.
        teams->select_item(team, false);
        const DATABASE *database = get_database();
        // The menu item's id is the team's unique id, which gives the test the database's own team
        // to compare with later.
        run.chosen_team = database ? database->find_team_by_unique_id(static_cast<int32_t>(team->get_id())) : nullptr;
        run.stage = 14;
        return;
    }
    case 14:
        // The choice shows as a team id above 0 in the form's data. Waiting for it keeps Confirm
        // from being clicked on a form without a team, and the picture then shows the completed
        // form.
        if (form && drawn && form->get_data().team_id > 0) {
            write_png(run.pictures / "add_manager_filled.png", *window);
            run.stage = 15;
        }
        return;
    case 15:
        if (form && drawn && click_action(run, window, "Confirm"))
            run.stage = 16;
        return;
    case 16: {
        HUMAN_NON_PLAYER *taken = manager_of(run.chosen_team);
        if (!taken)
            return;
        // He is the game's one manager: no other was made on the way.
        run.registry_holds_him = get_human_registry()->get_count() == 1;
        // Reply 8 follows the game's news of him to the window.
        run.reply_added = form && form->get_profiles().size() == 1;
        // The manager can be in the registry before his profile reaches the form, so up to 300
        // passes are allowed for it. After that the run goes on regardless, and the test reports
        // the missing profile through reply_added instead of hanging here.
        if (!run.reply_added && ++run.wait < 300)
            return;
        run.wait = 0;
        RAW_STRING name;
        // If the preference can't be read, profile_name stays empty and the comparison with "Ann"
        // fails.
        if (read_preference(RAW_STRING("Manager 0"), RAW_STRING("firstname"), name))
            run.profile_name = text_of(name);
        ACTION_EVENT status(code("STAT"));
        shown->handle_action(code("STAT"), status);
        run.stage = 17;
        return;
    }
    case 17: {
        auto *status = dynamic_cast<GAME_STATUS_SCREEN *>(shown);
        // The counter comes last in the chain, so it rises only on passes where the screen is up,
        // filled and drawn. The sixtieth such pass goes on to read the values.
        if (!status || !status->has_received() || !drawn || status->get_managers().empty() || ++run.wait < 60)
            return;
        run.wait = 0;
        const GS_MANAGER_INFO &row = status->get_managers().front();
        // The row has to name both the person the registry gives for the team and the team itself,
        // so a right club beside a wrong manager is not accepted.
        run.status_lists_him = row.person == manager_of(run.chosen_team) && row.club_team == run.chosen_team;
        auto *table = dynamic_cast<TABLE *>(status->find_child(GAME_STATUS_SCREEN::managers_id));
        run.status_manager_team = table ? text_of_key(table->get_cell(1, 0), WIDGET::text_key) : "(no table)";
        // The value of each information row, beside its caption.
        if (CONTAINER *rows = status->find_container(GAME_STATUS_SCREEN::information_id))
            for (int32_t i = 0; i < rows->count_children(); ++i)
                if (auto *row = dynamic_cast<CONTAINER *>(rows->get_child(i)); row && row->count_children() == 2)
                    run.status_values.push_back(text_of_key(row->get_child(1), WIDGET::text_key));
        write_png(run.pictures / "game_status.png", *window);
        ACTION_EVENT leave(code("exit"));
        shown->post_event(leave);
        // No case handles 18, so further passes fall to the default and do nothing while the
        // program leaves. The test takes this number as proof that the whole path was walked.
        run.stage = 18;
        return;
    }
    default:
        return;
    }
}

} // namespace

TEST(AddManagerWindow, ANewGamesPlayerTypesHisDetailsPicksATeamAndIsAddedAsItsManager)
{
    TINY_WORLD world;
    ASSERT_TRUE(world.written);
    PROGRAM_HOMES home;
    SCOPED_VARIABLE language("LC_ALL", "en_GB.UTF-8");
    // Must come before the run, since the program looks up the nation's functions while it makes
    // the game.
    DYNLIB::register_table({"ENG", eng_entry_points, 5});
    ASSERT_TRUE(copy_folder_as_it_stands(BW4_DATA_FOLDER, world.program / "data"));
    clear_captured_reports();
    // The list is global and outlives a run, so it is emptied before, to count this game's teams
    // alone, and again after, so that no entries pointing at this game's clubs and teams are left
    // behind.
    get_add_manager_team_list().clear();
    TAKING_RUN run;
    run.pictures = home.homes.path;
    running = &run;
    EXPECT_EQ(run_watched_program(watch_taking), 0);
    running = nullptr;
    DYNLIB::release_registrations();
    get_add_manager_team_list().clear();
    // Parts of reports that the tiny world is known to cause. A captured report containing none of
    // them is a failure, but a non-fatal one, so the remaining reports and expectations are still
    // checked.
    const char *const told_by_the_world[] = {"rule groups without rules", "The world has no competition for",
                                             "allocate_places() - competition missing"};
    for (const CAPTURED_REPORT &report : get_captured_reports()) {
        bool known = false;
        for (const char *told : told_by_the_world)
            known = known || report.body.find(told) != std::string::npos;
        if (!known)
            ADD_FAILURE() << report.caption << ": " << report.body;
    }
    EXPECT_EQ(run.stage, 18) << "passes " << run.passes;
    EXPECT_TRUE(run.form_shown);
    EXPECT_GT(run.listed_teams, 0);
    EXPECT_EQ(run.teams_shown_by_their_club, run.listed_teams) << "the tiny world numbers teams and clubs apart";
    EXPECT_EQ(run.typed_first, "Ann");
    EXPECT_EQ(run.typed_last, "Lee");
    EXPECT_EQ(run.first_year, 1950);
    EXPECT_EQ(run.last_year, 1996);
    // The fifteenth of month 0 in 1950, the calendar's first year: the calendar opens on its
    // earliest month, and the run clicks nothing but the day.
    EXPECT_EQ(run.chosen_birth, QV_SHORT_DATE(15, 0, 1950, 0).get_value());
    ASSERT_NE(run.chosen_team, nullptr);
    EXPECT_TRUE(run.registry_holds_him);
    EXPECT_TRUE(run.reply_added) << "reply 8 saved his profile";
    EXPECT_EQ(run.profile_name, "Ann");
    EXPECT_TRUE(run.status_lists_him);
    EXPECT_FALSE(run.status_manager_team.empty());
    // An ASSERT, because the lines below index the vector; with too few rows the test stops here
    // instead of reading past its end.
    ASSERT_GE(run.status_values.size(), 6u);
    EXPECT_EQ(run.status_values[0], "Not Saved");
    EXPECT_EQ(run.status_values[1], "Not Saved");
    EXPECT_TRUE(fs::exists(run.pictures / "add_manager_filled.png"));
    EXPECT_TRUE(fs::exists(run.pictures / "game_status.png"));
}
