// The notes screens built from their layouts, fed replies as the game side writes them:
// the reminder's repeat rate, a passed reminder, deleting the last note, a kind filter
// that hides notes but keeps them, and the list's delete button and undo.
#include "database/database.h"
#include "foundation/message.h"
#include "foundation/qv_date.h"
#include "foundation/typed_value.h"
#include "game/shared_screen_state.h"
#include "game/widget_classes.h"
#include "game_screens/global_screen.h"
#include "game_screens/notes_list_screen.h"
#include "game_screens/notes_screen.h"
#include "managers/human_managers/notes_manager.h"
#include "platform/control.h"
#include "report_capture.h"
#include "scoped_variable.h"
#include "screen_framework/resources.h"
#include "screen_framework/widget_xml_parser.h"
#include "temp_folder.h"
#include "text_helpers.h"
#include "widgets/event.h"
#include "widgets/popup_button.h"
#include "widgets/table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Its run_step does nothing and returns false, since these tests call the screens directly and no
// main loop is started.
class DATA_CONTROL : public CONTROL
{
public:
    DATA_CONTROL() : CONTROL("Benchwright 4") {}
    bool run_step() override { return false; }
};

// 10 April 2003, written day, month, year. SetUp makes it the game's date, so the tests' earlier
// and later dates are counted from it.
const QV_SHORT_DATE today(10, 4, 2003, 0);

// A missing widget or property gives "(none)", so a comparison fails with readable text and no
// null pointer is followed.
std::string text_of_key(const WIDGET *widget, uint32_t key)
{
    TYPED_VALUE value;
    RAW_STRING out;
    if (!widget || !widget->get_property(key, value))
        return "(none)";
    out.assign_value(value);
    return text_of(out);
}

// The rows are brace-initialised, so the order of these fields is the order of the values in each
// feed call. The trigger is a NOTES_SCREEN code, and the reminder needs a date even when the code
// is no_trigger.
struct NOTE_ROW
{
    const char *text;
    uint32_t type;
    QV_SHORT_DATE created;
    uint32_t trigger;
    QV_SHORT_DATE reminder;
};

class NotesScreenViews : public testing::Test
{
protected:
    // The config and runtime folders are set inside the test's own temporary folder, while the
    // program folder is the parent of the data folder fixed at build time.
    NotesScreenViews()
        : config("XDG_CONFIG_HOME", (temp.path / "config").string().c_str()),
          runtime("XDG_RUNTIME_DIR", temp.path.string().c_str()),
          program("BW4_PROGRAM_FOLDER", fs::path(BW4_DATA_FOLDER).parent_path().string().c_str())
    {
    }
    void SetUp() override
    {
        // The caching state is forgotten here as well as in TearDown, so a test does not depend on
        // what ran before it in the same process.
        forget_xml_caching_state();
        register_toolkit_classes();
        register_widget_classes();
        scan_base_folders();
        QV_DATE now;
        // The year goes in from bit 17 up and the day of the year from bit 8, which leaves nine
        // bits for the day: enough for 366, as nine bits hold up to 511. For 2003 the year part is
        // 2003 * 131072 = 262537216.
        now.set_from_value((uint32_t(today.get_year()) << 17) | (uint32_t(today.get_day_of_year()) << 8) | 1);
        get_client_game_state().game_date = now;
    }
    void TearDown() override
    {
        // A test's screen is a local of its body, so it is already destroyed here. The shared
        // panels go next, before the client state and the resources are cleared.
        SCREEN::delete_global_panels();
        reset_client_state();
        clear_resources();
        forget_xml_caching_state();
    }

    // Reply 2 as the game side writes it: the season's end and the notes, last first.
    static void feed(NOTES_SCREEN &screen, const std::vector<NOTE_ROW> &rows)
    {
        NOTE_LIST list;
        for (const NOTE_ROW &row : rows) {
            auto *note = new NOTE;
            // The count is read before the note is added, so the ids run 1, 2, 3 in the order of
            // the rows.
            note->id = list.get_count() + 1;
            note->text = row.text;
            note->category = row.type;
            note->created = row.created;
            note->reminder_kind = row.trigger;
            note->reminder_date = row.reminder;
            list.add(note);
        }
        QVOS_MSG reply;
        // A tag precedes each part of the reply: first the season's end as a packed date, then the
        // note list. The first test relies on this date for its season-end reminder.
        reply.write_unsigned_long(NOTES_SCREEN::season_end_tag);
        QV_SHORT_DATE(31, 5, 2003, 0).pack(reply);
        reply.write_unsigned_long(NOTES_SCREEN::notes_tag);
        list.write(reply);
        // Writing leaves the position at the end of the message, so it is rewound for the screen
        // to read from the first tag.
        reply.seek(0);
        screen.read_data(NOTES_SCREEN::data_reply, reply);
    }

    // Builds the event a popup button would send: the action, with the chosen item's code stored
    // under selected_key.
    static ACTION_EVENT choice(uint32_t action, uint32_t code)
    {
        ACTION_EVENT event(action);
        event.set_value(POPUP_BUTTON::selected_key, TYPED_VALUE::construct_unsigned_long(code));
        return event;
    }

    // A widget that is not found gives false, so a check that expects true also proves that the
    // widget exists.
    static bool disabled(SCREEN &screen, uint32_t id)
    {
        const WIDGET *widget = screen.find_child(id);
        return widget && !widget->is_enabled();
    }

    // Gives null when the id is absent or belongs to another kind of widget. The tests look the
    // table up again after an action that changes its rows, so they don't rely on an older
    // pointer.
    static TABLE *table_of(SCREEN &screen, uint32_t id) { return dynamic_cast<TABLE *>(screen.find_child(id)); }

    // This must stay the first member: config and runtime are initialised from its path. Members
    // are destroyed in reverse order, so the folder also outlives the variables that name it.
    TEMP_FOLDER temp;
    SCOPED_VARIABLE config;
    SCOPED_VARIABLE runtime;
    SCOPED_VARIABLE program;
    DATA_CONTROL control;
    // The reader's person and club references.
    DATABASE database;
};

} // namespace

TEST_F(NotesScreenViews, AMonthlyRepeatMovesOnlyAReminderStillOnItsFirstDay)
{
    NOTES_SCREEN screen(nullptr);
    // The layout is built before the reply is fed, so the widgets are there when the notes arrive.
    screen.rebuild();
    feed(screen, {{"Renew him", NOTES_SCREEN::general_type, today, NOTES_SCREEN::chosen_date_trigger, today}});
    // The only note is selected by the reply itself, without a click, and the actions below work
    // on that selection.
    ASSERT_EQ(screen.get_selected(), 0);
    ACTION_EVENT monthly = choice(NOTES_SCREEN::repeat_action, NOTES_SCREEN::repeat_monthly);
    screen.handle_action(NOTES_SCREEN::repeat_action, monthly);
    // The reminder still stood on the day the note was created, so choosing monthly moves it on 31
    // days, from 10 April to 11 May.
    EXPECT_EQ(screen.get_edited().reminder_date.get_value(), today.add_days(31).get_value());
    EXPECT_TRUE(screen.is_dirty());
    // The same choice again finds the reminder on 11 May, no longer on its first day, and must
    // leave it there instead of adding another 31 days.
    screen.handle_action(NOTES_SCREEN::repeat_action, monthly);
    EXPECT_EQ(screen.get_edited().reminder_date.get_value(), today.add_days(31).get_value()) << "already moved on";
    // The edited copy and the note in the list are separate checks: the new date has reached the
    // list too, though no confirm action was sent.
    EXPECT_EQ(screen.get_notes().get(0)->reminder_date.get_value(), today.add_days(31).get_value()) << "committed";
    EXPECT_FALSE(disabled(screen, NOTES_SCREEN::undo_id));

    // The season's end comes from the reply; a contract's dates did not come.
    ACTION_EVENT season = choice(NOTES_SCREEN::trigger_action, NOTES_SCREEN::season_end_trigger);
    screen.handle_action(NOTES_SCREEN::trigger_action, season);
    // The date fed with the reply, 31 May, replaces the 11 May that the monthly repeat had set.
    EXPECT_EQ(screen.get_edited().reminder_date.get_value(), QV_SHORT_DATE(31, 5, 2003, 0).get_value());
    auto *trigger = dynamic_cast<POPUP_BUTTON *>(screen.find_child(NOTES_SCREEN::trigger_id));
    ASSERT_NE(trigger, nullptr);
    TYPED_VALUE items;
    ASSERT_TRUE(trigger->get_property(POPUP_BUTTON::items_key, items));
    // The property holds the menu's items as a bare pointer, so the cast relies on items_key
    // holding a MENU_ITEM_SOURCE.
    auto *source = static_cast<MENU_ITEM_SOURCE *>(items.get_pointer());
    ASSERT_NE(source, nullptr);
    for (const uint32_t code : {NOTES_SCREEN::contract_end_trigger, NOTES_SCREEN::protection_end_trigger,
                                NOTES_SCREEN::season_end_trigger}) {
        const MENU_ITEM *item = source->find_item_by_id(code, false);
        ASSERT_NE(item, nullptr);
        // The expected value comes from the code itself: true for the contract and protection
        // ends, which have no date here, and false for the season's end.
        EXPECT_EQ(item->get_value(MENU_ITEM::disabled_key).get_bool(), code != NOTES_SCREEN::season_end_trigger)
            << code;
    }
}

TEST_F(NotesScreenViews, APassedReminderIsInactiveAndDeletingTheOnlyNoteLeavesNothingToEdit)
{
    NOTES_SCREEN screen(nullptr);
    screen.rebuild();
    // The note dates from 31 March and its reminder from 9 April, one day before the game's date,
    // which is enough to count as passed.
    const QV_SHORT_DATE earlier = today.subtract_days(10);
    feed(screen, {{"Call his agent", NOTES_SCREEN::contract_type, earlier, NOTES_SCREEN::chosen_date_trigger,
                   today.subtract_days(1)}});
    TABLE *table = table_of(screen, NOTES_SCREEN::table_id);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->count_data_rows(), 1);
    // Cells are asked for by column, then row: this is column 3 of the only row.
    const WIDGET *reminder = table->get_cell(3, 0);
    EXPECT_EQ(text_of_key(reminder, WIDGET::text_key), "Inactive");
    TYPED_VALUE colour;
    ASSERT_TRUE(reminder->get_property(0x636F6C72u, colour)); // 'colr'
    EXPECT_EQ(colour.get_colour().get_value(), NOTES_SCREEN::inactive_colour);
    EXPECT_EQ(text_of_key(table->get_cell(1, 0), WIDGET::hint_key), "Contract note");

    ACTION_EVENT remove(NOTES_SCREEN::delete_action);
    screen.handle_action(NOTES_SCREEN::delete_action, remove);
    EXPECT_EQ(screen.get_selected(), -1);
    // The row disappears from the table, but the note stays in the screen's list with its deleted
    // flag set, so a row count and a note count can differ.
    EXPECT_EQ(table_of(screen, NOTES_SCREEN::table_id)->count_data_rows(), 0);
    EXPECT_TRUE(disabled(screen, NOTES_SCREEN::delete_id));
    EXPECT_TRUE(disabled(screen, NOTES_SCREEN::details_id));
    EXPECT_TRUE(screen.is_dirty());
    EXPECT_TRUE(screen.get_notes().get(0)->deleted) << "kept for the save";
}

TEST_F(NotesScreenViews, AKindFilterHidesNotesButKeepsThem)
{
    NOTES_SCREEN screen(nullptr);
    screen.rebuild();
    feed(screen, {{"Hurt his knee", NOTES_SCREEN::injury_type, today, NOTES_SCREEN::no_trigger, today},
                  {"Late again", NOTES_SCREEN::discipline_type, today, NOTES_SCREEN::no_trigger, today},
                  {"Back in training", NOTES_SCREEN::injury_type, today, NOTES_SCREEN::no_trigger, today}});
    ACTION_EVENT injuries = choice(NOTES_SCREEN::filter_action, NOTES_SCREEN::injury_type);
    screen.handle_action(NOTES_SCREEN::filter_action, injuries);
    TABLE *table = table_of(screen, NOTES_SCREEN::table_id);
    ASSERT_NE(table, nullptr);
    // Two of the three notes are injuries, so the table shows two rows while the list behind it
    // still counts three.
    EXPECT_EQ(table->count_data_rows(), 2);
    EXPECT_EQ(screen.get_notes().get_count(), 3);
    ACTION_EVENT every = choice(NOTES_SCREEN::filter_action, NOTES_SCREEN::all_types);
    screen.handle_action(NOTES_SCREEN::filter_action, every);
    // Choosing all_types brings the hidden row back from the same list, with no second reply.
    EXPECT_EQ(table_of(screen, NOTES_SCREEN::table_id)->count_data_rows(), 3);

    // A new note stands at the top, selected, with today's date.
    ACTION_EVENT fresh(NOTES_SCREEN::new_note_action);
    screen.handle_action(NOTES_SCREEN::new_note_action, fresh);
    EXPECT_EQ(screen.get_selected(), 0);
    EXPECT_EQ(screen.get_notes().get_count(), 4);
    EXPECT_EQ(screen.get_notes().get(0)->created.get_value(), today.get_value());
    // The fed notes carry ids 1 to 3. A note started on the screen holds the unfiled mark in place
    // of a number.
    EXPECT_EQ(screen.get_notes().get(0)->id, NOTE::unfiled);
    // The new note gets a row because the filter was set back to all_types above.
    EXPECT_EQ(table_of(screen, NOTES_SCREEN::table_id)->count_data_rows(), 4);
}

TEST_F(NotesScreenViews, TheListsDeleteButtonCountsTheChosenRowsAndUndoBringsThemBack)
{
    NOTES_LIST_SCREEN screen;
    screen.rebuild();
    QVOS_MSG reply;
    // The reply opens with a 16-bit row count. The fields of each row follow in a fixed order, and
    // one left out would shift what is read after it.
    reply.write_short(3);
    for (int16_t i = 0; i < 3; ++i) {
        reply.write_long(-1); // a person reference that names nobody
        reply.write_char(0);
        reply.write_long(-1); // no club
        RAW_STRING("M").pack(reply);
        // The three rows carry the note counts 1, 2 and 3.
        reply.write_short(static_cast<int16_t>(i + 1));
        today.pack(reply);
    }
    reply.seek(0);
    screen.read_data(NOTES_LIST_SCREEN::data_reply, reply);
    ASSERT_TRUE(screen.has_received());
    TABLE *table = table_of(screen, NOTES_LIST_SCREEN::table_id);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->count_data_rows(), 3);
    EXPECT_TRUE(disabled(screen, NOTES_LIST_SCREEN::delete_id)) << "no row chosen";

    // The label follows the number of chosen rows: one gives the singular, three the plural.
    const struct
    {
        int rows;
        const char *text;
    } cases[] = {{1, "Delete note"}, {3, "Delete notes"}};
    for (const auto &c : cases) {
        // Each case starts with no row chosen, so row 0 is not left over from the first case when
        // the second one toggles it.
        table->clear_selection();
        for (int32_t r = 0; r < c.rows; ++r)
            table->toggle_row_selection(table->get_row(r), true, true, false);
        // The selection is changed on the table directly, so the screen is told by a hand-made
        // event and updates its button from that.
        EVENT changed(TABLE::selection_type, 0);
        screen.handle_event(TABLE::selection_type, changed);
        EXPECT_FALSE(disabled(screen, NOTES_LIST_SCREEN::delete_id)) << c.rows;
        EXPECT_EQ(text_of_key(screen.find_child(NOTES_LIST_SCREEN::delete_id), WIDGET::text_key), c.text);
    }
    // The last case left all three rows chosen, so this one delete empties the table.
    ACTION_EVENT remove(NOTES_LIST_SCREEN::delete_action);
    screen.handle_action(NOTES_LIST_SCREEN::delete_action, remove);
    EXPECT_EQ(table_of(screen, NOTES_LIST_SCREEN::table_id)->count_data_rows(), 0);
    EXPECT_TRUE(screen.is_dirty());
    ACTION_EVENT undo(NOTES_LIST_SCREEN::undo_action);
    screen.handle_action(NOTES_LIST_SCREEN::undo_action, undo);
    EXPECT_EQ(table_of(screen, NOTES_LIST_SCREEN::table_id)->count_data_rows(), 3);
    // Undo puts back the rows and also clears the unsaved state, as nothing differs from the reply
    // any more.
    EXPECT_FALSE(screen.is_dirty());
}
