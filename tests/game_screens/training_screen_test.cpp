// The training screen in a window on SDL's offscreen driver over a game the headless driver
// made of the tiny world, with Ann Lee at the first team of a club: it asks the game for
// its data through the game's own screen server, builds its views from the layout, is
// edited by drops between its widgets and by its actions as the layout's buttons and
// dialogs send them, and sends its save back, which the game's training model takes.
#include "club_side.h"
#include "game_screen_window.h"
#include "png_writer.h"
#include "tiny_managed_game.h"

#include "competitions/actual_comp.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "foundation/message.h"
#include "foundation/typed_value.h"
#include "game/screen_factory.h"
#include "game/widget_classes.h"
#include "game_panels/filters/squad_filter.h"
#include "game_screens/training_screen.h"
#include "managers/edit_sessions/add_manager_edit_session.h"
#include "managers/training/training_manager.h"
#include "screen_framework/screen_settings.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/boxes.h"
#include "widgets/dialog.h"
#include "widgets/drag_record.h"
#include "widgets/event.h"
#include "widgets/filter_panel.h"
#include "widgets/icon_button.h"
#include "widgets/table.h"
#include "widgets/table_parts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using SCREEN_ACTIONS = TRAINING_SCREEN::actions;

// Four letters make one number, the first in the highest byte, so "edit" is 0x65646974. The
// screen's child widgets and the values carried by its events are looked up by such numbers.
constexpr uint32_t code_of(const char (&text)[5])
{
    return uint32_t(uint8_t(text[0])) << 24 | uint32_t(uint8_t(text[1])) << 16 | uint32_t(uint8_t(text[2])) << 8 |
           uint32_t(uint8_t(text[3]));
}

// Gives an empty string for a null widget as well as for one without the property, so a missing
// widget fails a comparison with a real word and does not crash the test.
std::string text_of(const WIDGET *widget, uint32_t key = WIDGET::text_key)
{
    TYPED_VALUE value;
    RAW_STRING text;
    if (widget && const_cast<WIDGET *>(widget)->get_property(key, value))
        text.assign_value(value);
    return text.get_text();
}

// The cast also takes a null pointer, so a missing cell and a cell that is not an icon button both
// give an empty name.
std::string file_of(const WIDGET *widget)
{
    const auto *icon = dynamic_cast<const ICON_BUTTON *>(widget);
    return icon ? icon->get_file_name().get_text() : std::string();
}

// The screen with its builders at hand and its requests kept as they go.
class SEEN_SCREEN : public TRAINING_SCREEN
{
public:
    using TRAINING_SCREEN::TRAINING_SCREEN;
    // Notes the code of each message on its way out, then hands it to the real screen, so requests
    // still reach the game.
    bool send_message(MESSAGE &message, uint8_t process) override
    {
        int32_t code = 0;
        // The request code is read at byte 12. The position must be moved back to 0 afterwards, or
        // the base class would start from the middle of the message.
        message.seek(12);
        message.read_long(code);
        sent.push_back(code);
        message.seek(0);
        return TRAINING_SCREEN::send_message(message, process);
    }
    using TRAINING_SCREEN::fill_player_table;
    // Request codes in the order sent, which lets a test ask which came first and how often one
    // was sent.
    std::vector<int32_t> sent;
};

// The game is made once for the suite, the window anew for each test. Changes to the training
// model therefore last from test to test, while screens and their widgets do not.
class TrainingScreen : public testing::Test
{
protected:
    static void SetUpTestSuite() { made = make_tiny_managed_game(world, driver, side, squad_side) && driver->continue_days(1); }
    static void TearDownTestSuite() { end_tiny_managed_game(world, driver); }
    void SetUp() override
    {
        ASSERT_TRUE(made) << driver->get_failure();
        set_console_server(false);
        // Both sets of widget classes are registered before the window and its screens exist, so
        // that layouts can be built from them.
        register_toolkit_classes();
        register_widget_classes();
        window = std::make_unique<GAME_SCREEN_WINDOW>(true, 1024, 768);
        ASSERT_NE(window->offscreen.window, nullptr);
    }
    void TearDown() override { window.reset(); }

    // A first team a new manager may take with the most players.
    static TEAM *squad_side()
    {
        ACTUAL_COMP *running = running_competition();
        const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
        TEAM *best = nullptr;
        // Without a running competition the loop is skipped and null is returned.
        for (int32_t i = 0; running && i < teams->get_count(); ++i) {
            auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
            if (!team || team->is_national() || !team->get_club() || team->get_club()->get_first_team() != team ||
                (running->get_nation() && team->get_nation() != running->get_nation()))
                continue;
            // Set ahead of the check so that `can_take_team` sees the team in the running
            // competition; teams that are not chosen keep the division too.
            team->set_division(running);
            // Only a larger squad replaces the best so far, so of two equal ones the earlier in
            // the table is kept.
            if (ADD_MANAGER_EDIT_SESSION::can_take_team(team) &&
                (!best || team->get_players().get_count() > best->get_players().get_count()))
                best = team;
        }
        return best;
    }
    static TRAINING_MANAGER &training() { return *get_training_manager(); }

    // Goes to the screen and gives it back only if it really became the current one; null
    // otherwise, which callers catch with a fatal check.
    template <class T> T *open(T *screen)
    {
        window->settle();
        SCREEN::get_current_screen()->goto_screen(screen);
        // The longer settling leaves time for the data request to go to the game and its reply to
        // come back before the test looks at the screen.
        window->settle(10);
        return SCREEN::get_current_screen() == screen ? screen : nullptr;
    }
    // Calls the screen's handler directly with the value a button or dialog would have attached,
    // then lets the window settle. A key of 0 means that the action carries no value.
    void act(TRAINING_SCREEN &screen, uint32_t action, uint32_t key = 0, const TYPED_VALUE &value = TYPED_VALUE())
    {
        ACTION_EVENT event(action);
        if (key)
            event.set_value(key, value);
        screen.handle_action(action, event);
        window->settle(2);
    }
    // A drop of the source on the target as the drag record reports it.
    bool drop(TRAINING_SCREEN &screen, WIDGET *source, WIDGET *target)
    {
        // A missing widget gives false, which the callers assert on. True says only that the drop
        // was delivered, not that the screen did anything with it.
        if (!source || !target)
            return false;
        DRAG_RECORD record(source, 0, 0);
        record.move(target, POINT{0, 0});
        EVENT event(DRAG_RECORD::drop_type, 0);
        // The event carries a bare pointer to the local record, so the drop must be handled within
        // this call; the record is gone once the function returns.
        event.set_value(DRAG_RECORD::record_key, TYPED_VALUE::construct_pointer(&record));
        screen.handle_event(DRAG_RECORD::drop_type, event);
        return true;
    }
    // Looks exactly two levels down, at the children of the root's containers, and returns the
    // dialogs in child order, so the last one found is in the last layer that has any.
    static std::vector<DIALOG *> open_dialogs(SCREEN &screen)
    {
        std::vector<DIALOG *> found;
        CONTAINER *root = screen.get_window_root();
        for (int32_t i = 0; i < root->count_children(); ++i)
            if (auto *layer = dynamic_cast<CONTAINER *>(root->get_child(i)))
                for (int32_t k = 0; k < layer->count_children(); ++k)
                    if (auto *dialog = dynamic_cast<DIALOG *>(layer->get_child(k)))
                        found.push_back(dialog);
        return found;
    }
    static std::string last_dialog_title(SCREEN &screen)
    {
        const std::vector<DIALOG *> dialogs = open_dialogs(screen);
        return dialogs.empty() ? std::string() : text_of(dialogs.back(), TITLED_BOX::title_key);
    }
    static void close_dialogs(SCREEN &screen)
    {
        // The list is complete before the first dialog is closed, so closing does not disturb the
        // walk through the children.
        for (DIALOG *dialog : open_dialogs(screen))
            dialog->close(true);
    }
    // True needs both the menu item and its disabled flag; a missing menu or item also gives
    // false.
    static bool cancel_disabled(TRAINING_SCREEN &screen)
    {
        MENU_ITEM_SOURCE *menu = screen.get_actions_menu();
        MENU_ITEM *item = menu ? menu->find_item_by_id(SCREEN_ACTIONS::cancel, false) : nullptr;
        return item && item->get_value(MENU_ITEM::disabled_key).get_bool();
    }

    std::unique_ptr<GAME_SCREEN_WINDOW> window;
    static std::unique_ptr<TINY_WORLD> world;
    static std::unique_ptr<HEADLESS_GAME> driver;
    static bool made;
    static TEAM *side;
};

std::unique_ptr<TINY_WORLD> TrainingScreen::world;
std::unique_ptr<HEADLESS_GAME> TrainingScreen::driver;
bool TrainingScreen::made = false;
TEAM *TrainingScreen::side = nullptr;

TEST_F(TrainingScreen, ShowsTheClubsPlayersSchedulesAndRatingsFromTheGame)
{
    SEEN_SCREEN *screen = open(new SEEN_SCREEN(side));
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->is_data_received());
    ASSERT_FALSE(screen->sent.empty());
    // The very first message has to be the data request, since all the views are filled from its
    // reply.
    EXPECT_EQ(screen->sent.front(), TRAINING_SCREEN::data_request);
    EXPECT_EQ(screen->get_schedules().get_count(), training().get_schedules().get_count());
    EXPECT_EQ(screen->get_activities().get_count(), training().get_activities().get_count());
    // Fatal because the cell checks below use rows 0 to 2.
    ASSERT_GE(screen->get_rows().size(), 3u);

    RAW_STRING title("<%team#1-long> training");
    // The expected title goes through the same text substitution as the screen's own, so the test
    // does not depend on how the team's name is written.
    title.insert_client(1, side, -1);
    TYPED_VALUE shown;
    ASSERT_TRUE(screen->get_property(SCREEN::title_key, shown));
    RAW_STRING shown_title;
    shown_title.assign_value(shown);
    EXPECT_STREQ(shown_title.get_text(), title.get_text());

    auto *table = dynamic_cast<TABLE *>(screen->find_child(code_of("trtb")));
    ASSERT_NE(table, nullptr);
    std::string widths;
    // Joins the widths of the layout's columns with commas, so one comparison covers their number,
    // order and size. Without a layout the string stays empty and the check fails.
    for (int32_t i = 0; table->get_current_layout() && i < table->get_current_layout()->count_columns(); ++i)
        widths += (i ? "," : "") + std::to_string(table->get_current_layout()->get_column(i)->width_specification);
    EXPECT_EQ(widths, "-3,150,100,40,-2,70");

    // The improvement and new-position cells follow the values, whatever they are.
    auto &rows = screen->get_rows();
    // One value for each outcome: 0 reads as "Same", -3 as "Down" and 4 as "Up". Only the middle
    // row gets a position mask, so only it may show the picture for a position in training.
    const int32_t changes[] = {0, -3, 4};
    for (int32_t i = 0; i < 3; ++i) {
        rows[std::size_t(i)]->improvement[0] = changes[i];
        rows[std::size_t(i)]->training = i == 1 ? 0x0102 : 0;
    }
    // The values were changed behind the screen's back, so the table has to be filled again before
    // its cells show them.
    screen->fill_player_table();
    const char *const words[] = {"Same", "Down", "Up"};
    const char *const pictures[] = {"training_same", "training_down", "training_up"};
    for (int32_t i = 0; i < 3; ++i) {
        // The table may show players in another order than `rows`, so the line is looked up by the
        // row's number; a negative result means it is not shown.
        const int32_t row = table->find_row_index(uint32_t(i));
        ASSERT_GE(row, 0) << i;
        EXPECT_EQ(text_of(table->get_cell(5, row)), words[i]);
        EXPECT_EQ(file_of(table->get_cell(5, row)), pictures[i]);
        EXPECT_EQ(file_of(table->get_cell(3, row)), i == 1 ? "training_pos" : "training_no_pos");
    }
    EXPECT_TRUE(write_png(window->offscreen.temp.path / "training.png", *window->offscreen.window));

    // The active schedules count every player, also the ones the filter hides.
    const uint32_t key = rows[0]->key;
    // Counted from the screen's rows before the filter is changed, as the number that the
    // schedule's line must go on showing.
    int32_t following = 0;
    for (const auto &row : rows)
        following += row->key == key ? 1 : 0;
    auto *positions = dynamic_cast<POSITION_FILTER_RULE *>(screen->get_squad_filter()->get_rule(1));
    ASSERT_NE(positions, nullptr);
    // An empty mask lets no position through, so the event sent next must leave the player table
    // without a single line.
    positions->positions = POSITION_MASK(0);
    EVENT updated(FILTER_PANEL::updated_type, 0);
    screen->handle_event(FILTER_PANEL::updated_type, updated);
    EXPECT_EQ(table->count_data_rows(), 0);
    CONTAINER *active = screen->find_container(code_of("csch"));
    ASSERT_NE(active, nullptr);
    // The lines of the active schedules carry the schedule's key as their widget id.
    WIDGET *line = active->find_child(key);
    ASSERT_NE(line, nullptr);
    RAW_STRING count;
    count.assign_number(following);
    bool counted = false;
    auto *box = dynamic_cast<CONTAINER *>(line);
    // Every child of the line is tried, so the check does not depend on where in the line the
    // count stands.
    for (int32_t i = 0; box && i < box->count_children(); ++i)
        counted = counted || text_of(box->get_child(i)) == count.get_text();
    EXPECT_TRUE(counted);

    // A history record whose schedule place is outside the list builds at the general one.
    QVOS_MSG history;
    screen->write_request(history);
    QVOS_MSG changed;
    history.seek(0);
    TEAM_BASE *team = nullptr;
    // Team, view and position are read in the order they were written, so that the record can be
    // rebuilt with only the position replaced.
    get_database()->read_team_reference(team, history);
    uint32_t view = 0;
    int16_t position = 0;
    history.read_unsigned_long(view);
    history.read_short(position);
    DATABASE::write_team_reference(team, changed, 0, false);
    changed.write_unsigned_long(view);
    changed.write_short(900);
    // Copies the rest of the record byte by byte without interpreting it; the loop ends when
    // `read_char` finds nothing more.
    for (uint8_t byte = 0; history.read_char(byte);)
        changed.write_char(byte);
    changed.seek(0);
    auto *again = reinterpret_cast<TRAINING_SCREEN *>(create_screen(TRAINING_SCREEN::screen_id, 2, &changed, nullptr));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->get_team(), side);
    // The odd position is kept as read until the screen is opened with its data. Only then is
    // there a schedule list to hold it against, and it becomes 1.
    EXPECT_EQ(again->get_position(), 900);
    auto *reopened = open(again);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(again->get_position(), 1);
}

TEST_F(TrainingScreen, IsEditedByDropsAndActionsAndConfirmSendsItAllToTheGame)
{
    // A second activity in the library, for a slot to change to.
    auto *sprints = new TRAINING_ACTIVITY(0);
    // Added before the screen is opened, because the screen works on the activities that came with
    // its data reply and would not see a later one.
    sprints->type.assign_text("outfield");
    sprints->display_name.assign_text("Sprints");
    training().get_activities().add(sprints);
    SEEN_SCREEN *screen = open(new SEEN_SCREEN(side));
    ASSERT_NE(screen, nullptr);
    // Rows 3 and 4 are used below, so five are needed.
    ASSERT_GE(screen->get_rows().size(), 5u);
    auto &rows = screen->get_rows();
    // Nothing has been edited yet, so there is nothing to cancel; the first drop must enable the
    // item.
    EXPECT_TRUE(cancel_disabled(*screen));

    // The goalkeeping schedule's button dropped on a player's schedule cell.
    auto *buttons = dynamic_cast<TABLE *>(screen->find_child(code_of("cslt")));
    auto *players = dynamic_cast<TABLE *>(screen->find_child(code_of("trtb")));
    ASSERT_NE(buttons, nullptr);
    ASSERT_NE(players, nullptr);
    const int32_t player_row = players->find_row_index(3);
    ASSERT_GE(player_row, 0);
    // Cells are named by column and line: the third line of the schedule buttons is the schedule
    // with key 2, and the target is the schedule column of the player table.
    ASSERT_TRUE(drop(*screen, buttons->get_cell(0, 2), players->get_cell(1, player_row)));
    EXPECT_EQ(rows[3]->key, 2u);
    EXPECT_TRUE(rows[3]->changed);
    EXPECT_FALSE(cancel_disabled(*screen));

    // An activity of the library dropped on a slot of the week replaces it.
    act(*screen, GLOBAL_SCREEN::sub_panel_action, WIDGET::id_key,
        TYPED_VALUE::construct_unsigned_long(TRAINING_SCREEN::schedules_view));
    // Looked up only after the view was switched, when the schedules view is the one in front.
    auto *library = dynamic_cast<TABLE *>(screen->find_child(code_of("altb")));
    auto *week = dynamic_cast<TABLE *>(screen->find_child(code_of("sctb")));
    ASSERT_NE(library, nullptr);
    ASSERT_NE(week, nullptr);
    int32_t sprints_index = -1;
    for (int32_t i = 0; i < screen->get_activities().get_count(); ++i)
        if (screen->get_activities().get(i)->display_name.equals(RAW_STRING("Sprints")))
            sprints_index = i;
    ASSERT_GE(sprints_index, 0);
    ASSERT_TRUE(drop(*screen, library->get_cell(sprints_index % 5, sprints_index / 5), week->get_cell(2, 3)));
    EXPECT_STREQ(screen->get_edited().get_activity(4, 1)->display_name.get_text(), "Sprints");
    EXPECT_EQ(text_of(week->get_cell(2, 3)), "Sprints");
    EXPECT_TRUE(screen->get_edited().changed);
    EXPECT_TRUE(write_png(window->offscreen.temp.path / "training_schedules.png", *window->offscreen.window));

    // New schedules by name: the name offered skips those taken, a taken one is refused.
    const int32_t before = screen->get_schedules().get_count();
    act(*screen, SCREEN_ACTIONS::add_schedule, code_of("edit"), TYPED_VALUE::construct_text("New"));
    act(*screen, SCREEN_ACTIONS::add_schedule, code_of("edit"), TYPED_VALUE::construct_text("New 1"));
    ASSERT_EQ(screen->get_schedules().get_count(), before + 2);
    act(*screen, SCREEN_ACTIONS::new_schedule);
    const std::vector<DIALOG *> asked = open_dialogs(*screen);
    // Must hold before `back()` is used on the list, which is undefined for an empty one.
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(text_of(asked.back(), code_of("edit")), "New 2");
    close_dialogs(*screen);
    act(*screen, SCREEN_ACTIONS::add_schedule, code_of("edit"), TYPED_VALUE::construct_text("New"));
    EXPECT_EQ(last_dialog_title(*screen), "Schedule already exists");
    EXPECT_EQ(screen->get_schedules().get_count(), before + 2);
    close_dialogs(*screen);

    // Deleting the middle one of the two: its player follows the "None" schedule, and
    // the next new schedule takes a key no schedule has.
    const int32_t middle = screen->get_schedules().get(before)->id;
    // The player is made to follow the schedule directly, without a drop; what matters is what the
    // deletion does to him.
    rows[4]->key = uint32_t(middle);
    act(*screen, SCREEN_ACTIONS::select_schedule, code_of("slct"), TYPED_VALUE::construct_long(before));
    ASSERT_EQ(screen->get_position(), before);
    act(*screen, SCREEN_ACTIONS::delete_schedule);
    EXPECT_EQ(screen->get_schedules().get_count(), before + 1);
    EXPECT_EQ(screen->find_position(middle), -1);
    EXPECT_EQ(rows[4]->key, 0u);
    EXPECT_TRUE(rows[4]->changed);
    act(*screen, SCREEN_ACTIONS::add_schedule, code_of("edit"), TYPED_VALUE::construct_text("Fresh"));
    // Adding a schedule also selects it, so the edited one is the new one.
    const int32_t fresh = screen->get_edited().id;
    EXPECT_EQ(screen->get_edited().display_name.compare(RAW_STRING("Fresh")), 0);
    // Leaves out the last entry, which is the new schedule itself, and compares its key with all
    // the others.
    for (int32_t i = 0; i < screen->get_schedules().get_count() - 1; ++i)
        EXPECT_NE(screen->get_schedules().get(i)->id, fresh) << i;
    // A built-in schedule is never deleted.
    act(*screen, SCREEN_ACTIONS::select_schedule, code_of("slct"), TYPED_VALUE::construct_long(1));
    act(*screen, SCREEN_ACTIONS::delete_schedule);
    // Two were added, one deleted and one added again, so the count is back at `before + 2` if the
    // built-in one has stayed.
    EXPECT_EQ(screen->get_schedules().get_count(), before + 2);

    // The rest period: a start after its end moves the end, an end before the start stays.
    act(*screen, SCREEN_ACTIONS::rest_period, code_of("valu"), TYPED_VALUE::construct_long(1));
    EXPECT_EQ(screen->get_options().break_flag, 1);
    const QV_SHORT_DATE late = screen->get_options().break_end.add_days(10);
    // This action settles which of the two dates `date_chosen` will set, as that event carries
    // only a date. The dialog is closed and the choice sent by hand.
    act(*screen, SCREEN_ACTIONS::rest_start);
    close_dialogs(*screen);
    act(*screen, SCREEN_ACTIONS::date_chosen, code_of("date"), TYPED_VALUE::construct_unsigned_long(late.get_value()));
    EXPECT_EQ(screen->get_options().break_start.get_value(), late.get_value());
    EXPECT_EQ(screen->get_options().break_end.get_value(), late.get_value());
    // Thirty days before `late` is twenty days before the original end, so the new end differs
    // from both earlier values and lies before the start.
    const QV_SHORT_DATE early = late.subtract_days(30);
    act(*screen, SCREEN_ACTIONS::rest_end);
    close_dialogs(*screen);
    act(*screen, SCREEN_ACTIONS::date_chosen, code_of("date"), TYPED_VALUE::construct_unsigned_long(early.get_value()));
    EXPECT_EQ(screen->get_options().break_end.get_value(), early.get_value());
    EXPECT_EQ(screen->get_options().break_start.get_value(), late.get_value());

    // A back step with changes asks first and stays.
    EVENT back(WIDGET::goto_type, 0);
    back.set_value(WIDGET::history_index_key, TYPED_VALUE::construct_long(-3));
    // A true result means that the screen has dealt with the step itself, so it is not carried out
    // behind the dialog.
    EXPECT_TRUE(screen->handle_event(WIDGET::goto_type, back));
    window->settle(2);
    EXPECT_EQ(last_dialog_title(*screen), "Cancel Changes?");
    EXPECT_EQ(SCREEN::get_current_screen(), screen);
    close_dialogs(*screen);

    // Confirming sends it all; the game's model holds the new schedule and the player's.
    PERSON *moved = rows[3]->person;
    act(*screen, SCREEN_ACTIONS::confirm);
    // More settling than other actions get, so that the save can reach the game before the model
    // is read.
    window->settle(6);
    const TRAINING_SCHEDULE *held = training().find_schedule(fresh);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->display_name.compare(RAW_STRING("Fresh")), 0);
    EXPECT_EQ(training().find_schedule(middle), nullptr);
    EXPECT_EQ(training().get_player_schedule(moved), 2);
    EXPECT_TRUE(screen->is_leaving_confirmed());
    // Exactly one save for all the edits above: none of them may send anything to the game on its
    // own.
    EXPECT_EQ(std::count(screen->sent.begin(), screen->sent.end(), TRAINING_SCREEN::save_request), 1);
}

TEST_F(TrainingScreen, ThePanelsAndTheFilterButtonToggle)
{
    SEEN_SCREEN *screen = open(new SEEN_SCREEN(side));
    ASSERT_NE(screen, nullptr);
    WIDGET *comments = screen->find_child(code_of("cctb"));
    WIDGET *options = screen->find_child(code_of("totb"));
    WIDGET *filter = screen->find_child(code_of("filt"));
    ASSERT_TRUE(comments && options && filter);
    // The comments panel is open from the start, so choosing its item first must close it.
    EXPECT_EQ(screen->get_panel(), TRAINING_SCREEN::comments_panel);
    EXPECT_TRUE(comments->is_shown());

    // The ticked comments item chosen again hides its panel and leaves none shown; the
    // options item shows its own and hides the comments.
    const auto choose = [&](uint32_t item) {
        act(*screen, SCREEN_ACTIONS::view, code_of("slct"), TYPED_VALUE::construct_unsigned_long(item));
    };
    choose(TRAINING_SCREEN::comments_panel);
    EXPECT_EQ(screen->get_panel(), 0u);
    EXPECT_FALSE(comments->is_shown());
    choose(TRAINING_SCREEN::options_panel);
    EXPECT_EQ(screen->get_panel(), TRAINING_SCREEN::options_panel);
    EXPECT_TRUE(options->is_shown());
    EXPECT_FALSE(comments->is_shown());
    choose(TRAINING_SCREEN::comments_panel);
    EXPECT_TRUE(comments->is_shown());
    EXPECT_FALSE(options->is_shown());

    // A rating cell's click shows the player's comment under his name.
    act(*screen, SCREEN_ACTIONS::show_comment, code_of("plyi"), TYPED_VALUE::construct_long(0));
    RAW_STRING heading("Coaching comments : <%person#1>");
    heading.insert_client(1, screen->get_rows()[0]->person, -1);
    EXPECT_EQ(text_of(comments), heading.get_text());

    // The button names the panel that is not showing.
    act(*screen, SCREEN_ACTIONS::filter);
    EXPECT_EQ(text_of(filter), "Schedules");
    EXPECT_TRUE(screen->find_child(code_of("filp"))->is_shown());
    // The second press undoes the first: the schedules panel returns and the button reads "Filter"
    // again.
    act(*screen, SCREEN_ACTIONS::filter);
    EXPECT_EQ(text_of(filter), "Filter");
    EXPECT_TRUE(screen->find_child(code_of("schp"))->is_shown());
}

} // namespace
