// The training debug screen in a window on SDL's offscreen driver over a game the headless
// driver made of the tiny world, with Ann Lee at the first team of a club: it asks the game
// for its data through the game's own screen server, fills its table by view, and filters
// the rows it holds by position and by the schedule chosen.
#include "club_side.h"
#include "game_screen_window.h"
#include "png_writer.h"
#include "tiny_managed_game.h"

#include "competitions/actual_comp.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/playing_data.h"
#include "foundation/message.h"
#include "foundation/typed_value.h"
#include "game/widget_classes.h"
#include "game_screens/training_debug_screen.h"
#include "game_screens/training_screen.h"
#include "managers/edit_sessions/add_manager_edit_session.h"
#include "managers/training/training_manager.h"
#include "screen_framework/screen_settings.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/dialog.h"
#include "widgets/event.h"
#include "widgets/table.h"
#include "widgets/table_parts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using DEBUG_ACTIONS = TRAINING_DEBUG_SCREEN::actions;

// Packs the first letter highest, so "goal" becomes 0x676F616C. Widget ids, action choices and
// column codes in these tests are all written this way.
constexpr uint32_t code_of(const char (&text)[5])
{
    return uint32_t(uint8_t(text[0])) << 24 | uint32_t(uint8_t(text[1])) << 16 | uint32_t(uint8_t(text[2])) << 8 |
           uint32_t(uint8_t(text[3]));
}

// A null widget or a missing property gives an empty string, so a caller can pass the result of
// `get_cell` without checking it first. The const is cast away only to call `get_property`.
std::string text_of(const WIDGET *widget, uint32_t key = WIDGET::text_key)
{
    TYPED_VALUE value;
    RAW_STRING text;
    if (widget && const_cast<WIDGET *>(widget)->get_property(key, value))
        text.assign_value(value);
    return text.get_text();
}

// A property that is missing reads as false, the same as one that is set to false. The widget
// itself must not be null.
bool flag_of(WIDGET *widget, uint32_t key)
{
    TYPED_VALUE value;
    return widget->get_property(key, value) && value.get_bool();
}

// Joins the widths of the current layout in column order, so one comparison covers the number of
// columns, their order and their sizes. A table without a layout gives an empty string.
std::string widths_of(TABLE &table)
{
    std::string widths;
    for (int32_t i = 0; table.get_current_layout() && i < table.get_current_layout()->count_columns(); ++i)
        widths += (i ? "," : "") + std::to_string(table.get_current_layout()->get_column(i)->width_specification);
    return widths;
}

// Counts from row 0 until column 2 has no cell, which relies on the shown rows standing without
// gaps. The bound of 1000 ends the loop should the table give a cell for any row asked.
int32_t shown_rows(TABLE &table)
{
    int32_t count = 0;
    while (count < 1000 && table.get_cell(2, count))
        ++count;
    return count;
}

// The game is made once for the suite, while each test gets a window of its own. A test opens a
// screen with `open`, drives it with `act`, and reads the result from the screen's rows and from
// the table's cells, so both the data held and what is drawn from it are checked.
class TrainingDebugScreen : public testing::Test
{
protected:
    static void SetUpTestSuite() { made = make_tiny_managed_game(world, driver, side, squad_side) && driver->continue_days(1); }
    static void TearDownTestSuite() { end_tiny_managed_game(world, driver); }
    void SetUp() override
    {
        ASSERT_TRUE(made) << driver->get_failure();
        set_console_server(false);
        // This runs before every test in the same process, so both registrations have to bear
        // being repeated. They come ahead of the window and of any screen in it.
        register_toolkit_classes();
        register_widget_classes();
        window = std::make_unique<GAME_SCREEN_WINDOW>(true, 1024, 768);
        ASSERT_NE(window->offscreen.window, nullptr);
    }
    // The window goes after each test, while the game its screens read from still exists; the game
    // ends only with the suite.
    void TearDown() override { window.reset(); }

    // A first team a new manager may take with the most players.
    static TEAM *squad_side()
    {
        // Without a running competition the loop is never entered and null is returned.
        ACTUAL_COMP *running = running_competition();
        const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
        TEAM *best = nullptr;
        for (int32_t i = 0; running && i < teams->get_count(); ++i) {
            auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
            // Keeps only a club's own first team, and only from the competition's nation when the
            // competition has one.
            if (!team || team->is_national() || !team->get_club() || team->get_club()->get_first_team() != team ||
                (running->get_nation() && team->get_nation() != running->get_nation()))
                continue;
            // Set before `can_take_team` is asked. It changes the record of every candidate that
            // gets this far, and those not chosen stay in the division too.
            team->set_division(running);
            // The comparison is strict, so the earlier team wins a tie: of squads of 18, 22 and 22
            // the second is taken.
            if (ADD_MANAGER_EDIT_SESSION::can_take_team(team) &&
                (!best || team->get_players().get_count() > best->get_players().get_count()))
                best = team;
        }
        return best;
    }

    // Settling after the change gives the screen time to send its data request and take the reply.
    // Null is returned when another screen is the current one, which the callers assert against.
    TRAINING_DEBUG_SCREEN *open(TRAINING_DEBUG_SCREEN *screen)
    {
        window->settle();
        SCREEN::get_current_screen()->goto_screen(screen);
        window->settle(10);
        return SCREEN::get_current_screen() == screen ? screen : nullptr;
    }
    // Hands the action straight to the screen with the choice under "slct", as a control would
    // report it, so no mouse position is involved. It settles before returning because a choice
    // may send a new request to the game.
    void act(TRAINING_DEBUG_SCREEN &screen, uint32_t action, uint32_t choice)
    {
        ACTION_EVENT event(action);
        event.set_value(code_of("slct"), TYPED_VALUE::construct_unsigned_long(choice));
        screen.handle_action(action, event);
        window->settle(10);
    }

    std::unique_ptr<GAME_SCREEN_WINDOW> window;
    static std::unique_ptr<TINY_WORLD> world;
    static std::unique_ptr<HEADLESS_GAME> driver;
    static bool made;
    static TEAM *side;
};

std::unique_ptr<TINY_WORLD> TrainingDebugScreen::world;
std::unique_ptr<HEADLESS_GAME> TrainingDebugScreen::driver;
bool TrainingDebugScreen::made = false;
TEAM *TrainingDebugScreen::side = nullptr;

// Needs no world or window, as `change_filter` works on the two values alone.
TEST(TrainingDebugFilter, EachChoiceChangesItsBitsOnly)
{
    // 4095 is 0x0FFF with every low bit set. A position choice replaces the bits 0x7F: "goal"
    // keeps 0x0F80 and adds 0x01, giving 0x0F81, while "defn" adds 0x0E and also 0x2000. A side
    // choice replaces 0x0F81: "left" keeps 0x7E and adds 0x0180, giving 0x01FE. The bit 0x01
    // belongs to both groups, which is why "alls" turns it on. An unknown choice changes nothing.
    const struct
    {
        uint16_t from;
        const char *choice;
        uint16_t to;
    } cases[] = {
        {4095, "goal", 0x0F81}, {4095, "defn", 0x2F8E}, {4095, "midf", 0x0FB8}, {4095, "attk", 0x0FE0},
        {0x0F01, "allp", 0x0F7F}, {4095, "left", 0x01FE}, {4095, "cent", 0x077E}, {4095, "righ", 0x0C7E},
        {0x0100, "alls", 0x0F81}, {0x0123, "what", 0x0123},
    };
    for (const auto &each : cases) {
        // Packed by hand because the choice is a plain pointer here, and `code_of` accepts only an
        // array of five.
        const uint32_t choice = uint32_t(uint8_t(each.choice[0])) << 24 | uint32_t(uint8_t(each.choice[1])) << 16 |
                                uint32_t(uint8_t(each.choice[2])) << 8 | uint32_t(uint8_t(each.choice[3]));
        EXPECT_EQ(TRAINING_DEBUG_SCREEN::change_filter(each.from, choice), each.to) << each.choice;
    }
}

// The steps build on one another in a single screen: each filter, view and group stays in force
// until a later action changes it, so moving a step changes what the following counts mean.
TEST_F(TrainingDebugScreen, ShowsTheTeamByViewAndFiltersItsRows)
{
    TRAINING_DEBUG_SCREEN *screen = open(new TRAINING_DEBUG_SCREEN(side));
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->is_data_received());
    ASSERT_EQ(screen->get_rows().size(), std::size_t(side->get_players().get_count()));
    ASSERT_GE(screen->get_rows().size(), 3u);

    // The schedules arrive last first.
    const TRAINING_SCHEDULE_LIST &held = get_training_manager()->get_schedules();
    const TRAINING_SCHEDULE_LIST &shown = screen->get_schedules();
    ASSERT_EQ(shown.get_count(), held.get_count());
    ASSERT_GE(shown.get_count(), 2);
    // With three schedules, index 0 on the screen is index 2 in the manager's list.
    for (int32_t i = 0; i < shown.get_count(); ++i)
        EXPECT_EQ(shown.get(i)->id, held.get(held.get_count() - 1 - i)->id) << i;

    // The expected title is expanded from the same kind of template for the same team, so the test
    // does not depend on what the team is called.
    RAW_STRING title("<%team#1-long> training");
    title.insert_client(1, side, -1);
    TYPED_VALUE value;
    ASSERT_TRUE(screen->get_property(SCREEN::title_key, value));
    RAW_STRING shown_title;
    shown_title.assign_value(value);
    EXPECT_STREQ(shown_title.get_text(), title.get_text());

    auto *table = dynamic_cast<TABLE *>(screen->find_child(code_of("trtb")));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(widths_of(*table), "90,30,-1,80,40,50,90,40,90");
    // Taken before any filter is chosen; the later counts are measured against it.
    const int32_t everyone = shown_rows(*table);
    EXPECT_EQ(everyone, int32_t(screen->get_rows().size()));
    EXPECT_FALSE(text_of(table->get_cell(0, 0)).empty());
    EXPECT_NE(text_of(table->get_cell(7, 0)).find('%'), std::string::npos);
    // The picture goes to the path in this variable when it is set, otherwise into the window's
    // own temporary folder.
    const char *out = std::getenv("BW4_PNG_OUT");
    EXPECT_TRUE(write_png(out ? std::filesystem::path(out) : window->offscreen.temp.path / "training_debug.png",
                          *window->offscreen.window));

    // The goalkeepers alone, from the rows held; nothing is asked of the game.
    int32_t keepers = 0;
    // Bit 0x01 of the positions is the one the "goal" filter leaves on among the position bits, so
    // this count is worked out from the rows without using the table.
    for (const auto &row : screen->get_rows())
        keepers += (row->numbers.at(code_of("posi")) & 0x01) ? 1 : 0;
    act(*screen, DEBUG_ACTIONS::filter, code_of("goal"));
    EXPECT_EQ(screen->get_filter(), 0x0F81);
    EXPECT_EQ(shown_rows(*table), keepers);
    // Without a player who is no goalkeeper, a filter that did nothing would pass the check above.
    EXPECT_LT(keepers, everyone);
    act(*screen, DEBUG_ACTIONS::filter, code_of("allp"));
    EXPECT_EQ(shown_rows(*table), everyone);

    // The goalkeeping attributes ask for their columns again; the trailing positions are
    // asked for but form no column, and still filter.
    act(*screen, DEBUG_ACTIONS::view, TRAINING_DEBUG_SCREEN::improvements_view);
    // The same code "goal" means a group of attributes here and a position under the filter
    // action; the action decides which.
    act(*screen, DEBUG_ACTIONS::group, code_of("goal"));
    // The nine columns of 30 after the -1 are the attributes, matching the nine values each row
    // holds below.
    EXPECT_EQ(widths_of(*table), "90,30,-1,30,30,30,30,30,30,30,30,30,90");
    ASSERT_EQ(shown_rows(*table), everyone);
    EXPECT_EQ(screen->get_rows().front()->attributes.size(), 9u);
    EXPECT_EQ(screen->get_rows().front()->numbers.count(code_of("posi")), 1u);
    RAW_STRING handling;
    player_attribute_name(4, handling, 1);
    // Row -1 is the heading. The attribute columns begin at index 3, so column 5 is the third of
    // them.
    EXPECT_EQ(text_of(table->get_cell(5, -1)), handling.get_text());
    // Repeated after the new request to show that the fresh rows can still be filtered by
    // position, although no column shows it.
    act(*screen, DEBUG_ACTIONS::filter, code_of("goal"));
    EXPECT_EQ(shown_rows(*table), keepers);

    // A schedule chosen shows only its players.
    act(*screen, DEBUG_ACTIONS::filter, code_of("allp"));
    // The choice is an index into the list as the screen holds it. The last one here is the first
    // in the manager's own list.
    act(*screen, GLOBAL_SCREEN::sub_panel_action, uint32_t(shown.get_count() - 1));
    // Compares each row's "type" number with the schedule's id, not with its index. All positions
    // were let in again above, so only the schedule narrows the rows.
    int32_t on_it = 0;
    for (const auto &row : screen->get_rows())
        on_it += row->numbers.at(code_of("type")) == shown.get(shown.get_count() - 1)->id ? 1 : 0;
    EXPECT_EQ(shown_rows(*table), on_it);
}

// The training screen offers its debug choice, which sends its lists as they stand and
// opens the debug screen for its team.
TEST_F(TrainingDebugScreen, OpensFromTheTrainingScreensDebugChoice)
{
    // Goes through the same steps as `open`, which takes only the debug screen.
    auto *training = new TRAINING_SCREEN(side);
    window->settle();
    SCREEN::get_current_screen()->goto_screen(training);
    window->settle(10);
    ASSERT_EQ(SCREEN::get_current_screen(), training);
    // The screen offers the choice among its options.
    SUB_OPTION_BLOCK options;
    ASSERT_TRUE(training->get_sub_options(options));
    bool offered = false;
    // Both the id and the action must match in one entry; an option with the right id under
    // another action would not reach the handler used below.
    for (int32_t i = 0; i < options.count; ++i)
        offered = offered ||
                  (options.entries[i].get_value(MENU_ITEM::id_key).get_unsigned_long() == TRAINING_SCREEN::debug_view &&
                   options.entries[i].get_value(MENU_ITEM::action_key).get_unsigned_long() ==
                       GLOBAL_SCREEN::sub_panel_action);
    EXPECT_TRUE(offered);
    ACTION_EVENT event(GLOBAL_SCREEN::sub_panel_action);
    // The choice travels under the widget's id key here, not under "slct" as in `act`.
    event.set_value(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(TRAINING_SCREEN::debug_view));
    training->handle_action(GLOBAL_SCREEN::sub_panel_action, event);
    window->settle(10);
    // The cast gives null if the training screen is still the current one, so the assertion below
    // also proves the change of screen.
    auto *shown = dynamic_cast<TRAINING_DEBUG_SCREEN *>(SCREEN::get_current_screen());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->get_team(), side);
    EXPECT_TRUE(shown->is_data_received());
}

// The controls follow the view and the schedule chosen, and the coaches and the chosen
// schedule open their dialogs.
TEST_F(TrainingDebugScreen, ControlsFollowTheChoicesAndOpenTheDialogs)
{
    TRAINING_DEBUG_SCREEN *screen = open(new TRAINING_DEBUG_SCREEN(side));
    ASSERT_NE(screen, nullptr);
    ASSERT_GE(screen->get_schedules().get_count(), 2);
    // The three controls are looked up once and used to the end, so the test relies on the screen
    // showing and hiding them and not making them anew.
    WIDGET *group = screen->find_child(code_of("attr"));
    WIDGET *coaches = screen->find_child(code_of("coch"));
    WIDGET *edit = screen->find_child(code_of("edit"));
    ASSERT_TRUE(group && coaches && edit);
    // Looks exactly two levels below the window's root, at the children of each layer; a dialog
    // nested deeper is not counted. The checks use the difference from a first count, so dialogs
    // already there do no harm.
    const auto dialogs = [&] {
        int32_t count = 0;
        CONTAINER *root = screen->get_window_root();
        for (int32_t i = 0; i < root->count_children(); ++i)
            if (auto *layer = dynamic_cast<CONTAINER *>(root->get_child(i)))
                for (int32_t k = 0; k < layer->count_children(); ++k)
                    count += dynamic_cast<DIALOG *>(layer->get_child(k)) ? 1 : 0;
        return count;
    };
    // The state before any choice: no attribute group to pick and no schedule to edit, only the
    // coaches.
    EXPECT_FALSE(group->is_shown());
    EXPECT_TRUE(coaches->is_shown());
    EXPECT_FALSE(edit->is_shown());
    act(*screen, DEBUG_ACTIONS::view, TRAINING_DEBUG_SCREEN::values_view);
    EXPECT_TRUE(group->is_shown());
    act(*screen, DEBUG_ACTIONS::view, TRAINING_DEBUG_SCREEN::categories_view);
    EXPECT_FALSE(group->is_shown());

    const int32_t before = dialogs();
    act(*screen, DEBUG_ACTIONS::coaches, 0);
    EXPECT_EQ(dialogs(), before + 1);
    // Choosing a schedule puts the edit control in place of the coaches one. Index 1 exists
    // because at least two schedules were asserted above.
    act(*screen, GLOBAL_SCREEN::sub_panel_action, 1);
    EXPECT_FALSE(coaches->is_shown());
    EXPECT_TRUE(edit->is_shown());
    EXPECT_FALSE(flag_of(edit, WIDGET::disabled_key));
    act(*screen, DEBUG_ACTIONS::edit, 0);
    // The coaches dialog is still open, so the second dialog brings the count to two more than at
    // the start.
    EXPECT_EQ(dialogs(), before + 2);
    // Index 0 is the last schedule in the manager's list, as the screen holds them reversed. For
    // this one the edit control is disabled.
    act(*screen, GLOBAL_SCREEN::sub_panel_action, 0);
    EXPECT_TRUE(flag_of(edit, WIDGET::disabled_key));
}

} // namespace
