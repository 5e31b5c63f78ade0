// The notes screen as its window shows it: the notes table, the details of the note being
// edited, and the save.
#include "game_screens/notes_screen.h"

#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/person.h"
#include "platform/colour.h"
#include "foundation/message.h"
#include "foundation/typed_list.h"
#include "foundation/typed_value.h"
#include "game_panels/dialogs/date_dialog.h"
#include "kernel/process.h"
#include "managers/client_records/client_human.h"
#include "widgets/column_heading.h"
#include "widgets/dialog.h"
#include "widgets/edit_box.h"
#include "widgets/event.h"
#include "widgets/label.h"
#include "widgets/menu_item.h"
#include "widgets/popup_button.h"
#include "widgets/table.h"

namespace {

constexpr uint32_t background_key = 0x62636F6Cu;   // 'bcol'
constexpr uint32_t translucency_key = 0x6274726Eu; // 'btrn'
constexpr uint32_t top_headings_key = 0x746F7068u; // 'toph'
constexpr int32_t align_centre = 3;
constexpr int32_t align_left = 4;
// The history index for going back: leave passes it to goto_history_screen and handle_event
// compares a goto with it, so both must use one value.
constexpr int32_t going_back = -3;

RAW_STRING translated(const char *key)
{
    RAW_STRING out;
    out.translate(key, 0);
    return out;
}

RAW_STRING date_text(const QV_SHORT_DATE &date, const char *format)
{
    RAW_STRING text(format);
    text.insert_client(1, &date);
    return text;
}

// The client's own manager, as his person record.
PERSON *own_person()
{
    const CLIENT_HUMAN *own = GLOBAL_SCREEN::get_client_human(true);
    DATABASE *database = get_database();
    const DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
    // The manager's person is an index into the persons table; a negative one, like a missing
    // record, database or table, gives null without a lookup.
    return own && persons && own->person >= 0 ? persons->get_person(own->person) : nullptr;
}

QV_SHORT_DATE game_day()
{
    return QV_SHORT_DATE(get_client_game_state().game_date);
}

struct CODE_NAME
{
    uint32_t code;
    const char *name;
};

// The order here is the order in the popups. The general note must stay first, because type_name
// falls back to entry 0 for a code it does not find.
constexpr CODE_NAME type_names[] = {
    {NOTES_SCREEN::general_type, "General note"},   {NOTES_SCREEN::contract_type, "Contract note"},
    {NOTES_SCREEN::discipline_type, "Discipline note"}, {NOTES_SCREEN::injury_type, "Injury note"},
    {NOTES_SCREEN::match_type, "Match note"},       {NOTES_SCREEN::training_type, "training note"},
};

constexpr CODE_NAME trigger_names[] = {
    {NOTES_SCREEN::no_trigger, "No reminder"},
    {NOTES_SCREEN::chosen_date_trigger, "reminder date"},
    {NOTES_SCREEN::contract_end_trigger, "end of contract"},
    {NOTES_SCREEN::protection_end_trigger, "end of contract protection"},
    {NOTES_SCREEN::season_end_trigger, "end of season"},
};

struct REPEAT_RATE
{
    uint32_t code;
    const char *name;
    int16_t days;
};

// A month counts as 31 days, and the longer steps are multiples of it: 3 x 31 = 93, 6 x 31 = 186,
// 12 x 31 = 372. The null name leaves the table's repeat column blank, while the popup supplies a
// text of its own.
constexpr REPEAT_RATE repeat_rates[] = {
    {NOTES_SCREEN::repeat_once, nullptr, 0},
    {NOTES_SCREEN::repeat_weekly, "Repeat weekly", 7},
    {NOTES_SCREEN::repeat_monthly, "Repeat monthly", 31},
    {NOTES_SCREEN::repeat_quarterly, "Repeat every 3 months", 93},
    {NOTES_SCREEN::repeat_half_yearly, "Repeat every 6 months", 186},
    {NOTES_SCREEN::repeat_yearly, "Repeat yearly", 372},
};

const REPEAT_RATE *find_rate(uint32_t code)
{
    for (const REPEAT_RATE &rate : repeat_rates)
        if (rate.code == code)
            return &rate;
    return nullptr;
}

// This and the next three setters take find_child's result as it comes: a widget the layout lacks
// is null and is passed over.
void set_bool(WIDGET *widget, uint32_t key, bool value)
{
    if (widget)
        widget->set_property(key, TYPED_VALUE::construct_bool(value));
}

void set_text(WIDGET *widget, const RAW_STRING &text)
{
    if (widget)
        widget->set_property(WIDGET::text_key, TYPED_VALUE::construct_string(text));
}

void select_code(WIDGET *widget, uint32_t code)
{
    if (widget)
        widget->set_property(POPUP_BUTTON::selected_key, TYPED_VALUE::construct_unsigned_long(code));
}

// A popup's items, each its code as its id.
void fill_items(WIDGET *popup, const MENU_ITEM_REF &items)
{
    if (popup)
        popup->set_property(POPUP_BUTTON::items_key, TYPED_VALUE::construct_pointer(items.get()));
}

PROPERTY_LIST cell_properties(const RAW_STRING &text, int32_t alignment)
{
    PROPERTY_LIST cell(WIDGET::text_key, TYPED_VALUE::construct_string(text));
    cell.set_value(WIDGET::alignment_key, TYPED_VALUE::construct_long(alignment));
    return cell;
}

// The note's text on one line.
RAW_STRING one_line(const STRING &text)
{
    RAW_STRING line(text);
    // Each break becomes one space and the length stays the same, so it is read once. A carriage
    // return followed by a line feed gives two spaces.
    const int32_t length = line.get_length();
    for (int32_t i = 0; i < length; ++i)
        if (line.get_char(i) == '\r' || line.get_char(i) == '\n')
            line.set_char(i, ' ');
    return line;
}

} // namespace

NOTES_SCREEN::NOTES_SCREEN(PERSON *person) : XML_BASED_SCREEN(screen_id), person(person)
{
    register_for_updates();
}

// The delegated constructor registers the screen with no person yet; the read then fills the
// person in, and a failed read puts null back. The message must hold what write_request wrote: one
// person reference.
NOTES_SCREEN::NOTES_SCREEN(MESSAGE &arguments) : NOTES_SCREEN(static_cast<PERSON *>(nullptr))
{
    if (DATABASE *database = get_database(); !database || !database->read_person_reference(person, arguments))
        person = nullptr;
}

void NOTES_SCREEN::get_layout_name(TYPED_VALUE &value) const
{
    value = TYPED_VALUE::construct_text("notes");
}

void NOTES_SCREEN::write_request(MESSAGE &message)
{
    if (const DATABASE *database = get_database())
        database->write_person_reference(person, message, 0);
}

// The flag is set before the call and not cleared again, so repeated calls send one request; undo
// asks again by calling request_refresh itself. True is returned without waiting for the reply,
// which read_data takes in later.
bool NOTES_SCREEN::ensure_data_requested()
{
    if (!requested) {
        requested = true;
        request_refresh();
    }
    return true;
}

void NOTES_SCREEN::request_refresh()
{
    const DATABASE *database = get_database();
    QVOS_MSG message;
    // The person goes first and the manager second, as server_receive reads them for this code.
    // The chain stops at the first failed write, and then nothing is sent.
    if (database && begin_message(message, refresh_request) && database->write_person_reference(person, message, 0) &&
        database->write_person_reference(own_person(), message, 0))
        send_message(message, process_ids::screen_server);
}

void NOTES_SCREEN::read_data(int32_t code, MESSAGE &message)
{
    if (code != data_reply)
        return;
    // The list is emptied before the items are read, because the reply for a person without notes
    // has no notes item and the old ones would otherwise stay. Unsaved edits go with them, which
    // is what undo relies on.
    notes.clear(true, false);
    for (int32_t item = 0; item < most_items && !message.at_end(); ++item) {
        uint32_t tag = 0;
        if (!message.read_unsigned_long(tag))
            break;
        bool read = false;
        switch (tag) {
        case season_end_tag:
            read = season_end.unpack(message);
            break;
        case contract_end_tag:
            read = contract_end.unpack(message);
            break;
        case protection_end_tag:
            read = protection_end.unpack(message);
            break;
        case notes_tag:
            read = notes.read(message);
            break;
        default:
            break;
        }
        // What follows an item that cannot be read cannot be told apart.
        if (!read)
            break;
    }
    // Keeps the selection inside the new list: with selected 5 and 3 notes it becomes 2, and with
    // no notes -1.
    if (selected > notes.get_count() - 1)
        selected = notes.get_count() - 1;
    // The reply can come before or after the layout is built. Before it, the data is only stored
    // and build_view shows it later; after it, the widgets are refilled here.
    if (view_built) {
        // The dates a reminder may follow have come with the reply.
        fill_popups();
        select_from(selected < 0 ? 0 : selected);
        build_table();
        build_details();
        build_delete_button();
        refresh_buttons();
        request_layout();
    }
    built = true;
}

// Day 0 of 1900 is what the screen's three date members start with, so a date that no reply has
// set tests true.
bool NOTES_SCREEN::is_no_date(const QV_SHORT_DATE &date)
{
    return date.get_year() == 1900 && date.get_day_of_year() == 0;
}

RAW_STRING NOTES_SCREEN::type_name(uint32_t type)
{
    for (const CODE_NAME &entry : type_names)
        if (entry.code == type)
            return translated(entry.name);
    return translated(type_names[0].name);
}

RAW_STRING NOTES_SCREEN::trigger_name(uint32_t trigger)
{
    for (const CODE_NAME &entry : trigger_names)
        if (entry.code == trigger)
            return translated(entry.name);
    return RAW_STRING();
}

RAW_STRING NOTES_SCREEN::repeat_name(uint32_t repeat)
{
    const REPEAT_RATE *rate = find_rate(repeat);
    return rate && rate->name ? translated(rate->name) : RAW_STRING();
}

int16_t NOTES_SCREEN::repeat_days(uint32_t repeat)
{
    const REPEAT_RATE *rate = find_rate(repeat);
    return rate ? rate->days : 0;
}

bool NOTES_SCREEN::passes_filter(const NOTE &note) const
{
    return filter == all_types || note.category == filter;
}

const NOTE &NOTES_SCREEN::note_at(int32_t index) const
{
    // Static, so that the returned reference stays valid after the call.
    static const NOTE empty;
    // The list reports an index outside it.
    const NOTE *note = notes.get(index);
    return note ? *note : empty;
}

// Selects a note that is neither deleted nor filtered out, looking from the index to the end first
// and then back to the start, and loads it into edited. With notes 0 to 4 and index 3 deleted, it
// tries 4, then 2, 1 and 0. If none fits, selected is -1 and edited is a blank note.
void NOTES_SCREEN::select_from(int32_t index)
{
    selected = -1;
    const int32_t count = notes.get_count();
    for (int32_t i = index < 0 ? 0 : index; i < count && selected < 0; ++i)
        if (const NOTE *note = notes.get(i); note && !note->deleted && passes_filter(*note))
            selected = i;
    // An index past the end starts the search back at the last note: with 3 notes and index 7 it
    // begins at 2. After a negative index this loop does nothing, as the first one has already
    // seen the whole list.
    for (int32_t i = (index < count ? index : count) - 1; i >= 0 && selected < 0; --i)
        if (const NOTE *note = notes.get(i); note && !note->deleted && passes_filter(*note))
            selected = i;
    if (selected < 0) {
        NOTE fresh;
        edited.copy(fresh);
    } else {
        edited.copy(note_at(selected));
    }
    edited.changed = false;
}

// Puts edited back into the list after each change, so another row can be picked without losing
// anything. A caller that changed something sets edited.changed first; without it the note is
// still copied, but dirty is not raised.
void NOTES_SCREEN::commit_edited()
{
    const bool was_changed = edited.changed;
    if (selected < 0) {
        auto *note = new NOTE;
        note->copy(edited);
        notes.insert(note, 0);
        selected = 0;
        if (!dirty && was_changed)
            dirty = true;
        edited.changed = false;
        // Every row below the new note has moved: the table is built again.
        if (view_built)
            build_table();
        return;
    }
    if (NOTE *note = notes.get(selected))
        note->copy(edited);
    if (!dirty && was_changed)
        dirty = true;
    edited.changed = false;
    rebuild_selected_row();
}

void NOTES_SCREEN::build_view()
{
    RAW_STRING heading = translated("Note details for <%person#1-long>:");
    heading.insert_client(1, person);
    set_text(find_child(heading_id), heading);

    RAW_STRING title = translated("Notes for <%person#1-long>");
    title.insert_client(1, person);
    set_plain_title(title);

    // The popups get their items before build_details selects codes in them. Once view_built is
    // set, read_data and commit_edited update the widgets too.
    fill_popups();
    view_built = true;
    select_from(selected < 0 ? 0 : selected);
    build_table();
    build_details();
    build_delete_button();
    refresh_buttons();
}

void NOTES_SCREEN::fill_popups()
{
    MENU_ITEM_REF types(new MENU_ITEM_SOURCE(false, 0));
    for (const CODE_NAME &entry : type_names)
        types->add_item(translated(entry.name), entry.code);
    fill_items(find_child(type_id), types);

    // The filter lists the kinds again, behind an entry for all of them. The current filter is
    // selected again after the items are replaced, as this also runs when a reply arrives.
    MENU_ITEM_REF kinds(new MENU_ITEM_SOURCE(false, 0));
    kinds->add_item(translated("All notes"), all_types);
    for (const CODE_NAME &entry : type_names)
        kinds->add_item(translated(entry.name), entry.code);
    fill_items(find_child(filter_id), kinds);
    select_code(find_child(filter_id), filter);

    MENU_ITEM_REF triggers(new MENU_ITEM_SOURCE(false, 0));
    for (const CODE_NAME &entry : trigger_names) {
        MENU_ITEM *item = triggers->add_item(translated(entry.name), entry.code);
        // A date the reply did not bring cannot be followed.
        const bool missing = (entry.code == contract_end_trigger && is_no_date(contract_end)) ||
                             (entry.code == season_end_trigger && is_no_date(season_end)) ||
                             (entry.code == protection_end_trigger && is_no_date(protection_end));
        if (item && missing)
            item->set_value(MENU_ITEM::disabled_key, TYPED_VALUE::construct_bool(true));
    }
    fill_items(find_child(trigger_id), triggers);

    MENU_ITEM_REF rates(new MENU_ITEM_SOURCE(false, 0));
    for (const REPEAT_RATE &rate : repeat_rates)
        rates->add_item(rate.name ? translated(rate.name) : translated("Remind once"), rate.code);
    fill_items(find_child(repeat_id), rates);
}

// Rebuilds the rows from the list, which is needed when indexes move or notes drop out, since each
// row keeps its note's index as its id. Deleted and filtered notes take no row: with notes 0, 1
// and 2 and note 1 deleted, rows 0 and 1 carry the ids 0 and 2.
void NOTES_SCREEN::build_table()
{
    auto *table = dynamic_cast<TABLE *>(find_child(table_id));
    if (!table)
        return;
    table->clear(true);
    // The clear took the heading row too.
    table->set_property(top_headings_key, TYPED_VALUE::construct_long(1));
    table->add_column_heading_text(0, translated("Created"), RAW_STRING());
    table->add_column_heading_text(1, translated("Note"), RAW_STRING());
    table->add_column_heading_text(2, translated("R<Reminder repeat rate>"), translated("Reminder repeat rate"));
    table->add_column_heading_text(3, translated("Reminder"), RAW_STRING());
    table->set_column_property(0, background_key, TYPED_VALUE::construct_colour(COLOUR(first_column_colour)));
    table->set_column_property(0, translucency_key, TYPED_VALUE::construct_double(0.2));
    int32_t row = 0;
    for (int32_t i = 0; i < notes.get_count(); ++i) {
        const NOTE *note = notes.get(i);
        if (!note || note->deleted || !passes_filter(*note))
            continue;
        build_row(*table, row, i);
        ++row;
    }
    if (selected >= 0)
        table->select_rows(TYPED_VALUE::construct_unsigned_long(static_cast<uint32_t>(selected)), true);
}

void NOTES_SCREEN::build_row(TABLE &table, int32_t row, int32_t index)
{
    const NOTE &note = note_at(index);
    PROPERTY_LIST created = cell_properties(date_text(note.created, "<%date#1-short>"), align_centre);
    created.set_value(WIDGET::colour_key, TYPED_VALUE::construct_colour(COLOUR(0xFFFFFFFFu)));
    // The cell shows the date as text but sorts by its value, as the short text need not sort in
    // order of time.
    table.create_cell_with_sort_key(0, row, LABEL::class_code, created, static_cast<int32_t>(note.created.get_value()));

    PROPERTY_LIST text = cell_properties(one_line(note.text), align_left);
    text.set_value(WIDGET::hint_key, TYPED_VALUE::construct_string(type_name(note.category)));
    table.create_cell(1, row, LABEL::class_code, text);

    const bool reminds = note.reminder_kind != no_trigger;
    const RAW_STRING rate = repeat_name(note.repeat);
    PROPERTY_LIST repeat =
        cell_properties(reminds && rate.get_length() > 0 ? translated("R<Reminder repeat rate>") : RAW_STRING(),
                        align_centre);
    repeat.set_value(WIDGET::hint_key, TYPED_VALUE::construct_string(rate));
    table.create_cell(2, row, LABEL::class_code, repeat);

    // A reminder for today has not passed yet: only an earlier day shows as inactive, in grey.
    const bool passed = note.reminder_date.is_before(game_day());
    PROPERTY_LIST reminder = cell_properties(
        reminds ? (passed ? translated("Inactive") : date_text(note.reminder_date, "<%date#1-short>")) : RAW_STRING(),
        align_left);
    reminder.set_value(WIDGET::hint_key, TYPED_VALUE::construct_string(trigger_name(note.reminder_kind)));
    reminder.set_value(WIDGET::colour_key, TYPED_VALUE::construct_colour(COLOUR(passed ? inactive_colour : reminder_colour)));
    table.create_cell_with_sort_key(3, row, LABEL::class_code, reminder,
                                    static_cast<int32_t>(note.reminder_date.get_value()));
    table.set_row_property(row, WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(static_cast<uint32_t>(index)));
}

// Writes the cells of one row again and selects it, which spares building the table for each typed
// character. When the note has no row, as under a filter that hides it, the lookup fails and the
// whole table is built instead.
void NOTES_SCREEN::rebuild_selected_row()
{
    auto *table = view_built ? dynamic_cast<TABLE *>(find_child(table_id)) : nullptr;
    if (!table || selected < 0)
        return;
    const int32_t row = table->find_row_index(static_cast<uint32_t>(selected));
    if (row < 0) {
        build_table();
        return;
    }
    build_row(*table, row, selected);
    table->select_rows(TYPED_VALUE::construct_unsigned_long(static_cast<uint32_t>(selected)), true);
}

// Shows edited, not the list, so edited must be loaded first, as select_from, pick_row and
// start_new_note do. With no note selected the panel is disabled and the creation date left blank.
void NOTES_SCREEN::build_details()
{
    const bool none = selected < 0;
    set_bool(find_child(details_id), WIDGET::disabled_key, none);
    if (auto *editor = dynamic_cast<EDIT_BOX *>(find_child(text_id))) {
        // The text being typed keeps its caret: only another note's text is put in.
        if (!RAW_STRING(editor->get_text()).equals(RAW_STRING(edited.text)))
            editor->set_property(WIDGET::text_key, TYPED_VALUE::construct_string(RAW_STRING(edited.text)));
        if (!none)
            editor->take_focus();
    }
    set_text(find_child(created_id), none ? RAW_STRING() : date_text(edited.created, "<%date#1-short>"));
    select_code(find_child(type_id), edited.category);
    select_code(find_child(trigger_id), edited.reminder_kind);
    refresh_reminder();
}

// Without a reminder the date is hidden, but the repeat rate stays visible and disabled, with its
// value kept.
void NOTES_SCREEN::refresh_reminder()
{
    const bool reminds = edited.reminder_kind != no_trigger;
    if (WIDGET *date = find_child(reminder_id)) {
        set_bool(date, WIDGET::hidden_key, !reminds);
        if (reminds)
            set_text(date, date_text(edited.reminder_date, "<%date#1-long>"));
    }
    if (WIDGET *repeat = find_child(repeat_id)) {
        set_bool(repeat, WIDGET::disabled_key, !reminds);
        select_code(repeat, edited.repeat);
    }
}

// The wording follows the table's selection, so a table that is rebuilt must come before this
// call: 2 selected rows give the plural, 1 or 0 the singular.
void NOTES_SCREEN::build_delete_button()
{
    WIDGET *button = find_child(delete_id);
    if (!button)
        return;
    const auto *table = dynamic_cast<TABLE *>(find_child(table_id));
    const int32_t rows = table ? table->count_selected_rows() : 0;
    set_bool(button, WIDGET::disabled_key, selected < 0);
    set_text(button, translated(rows > 1 ? "Delete notes" : "Delete note"));
}

void NOTES_SCREEN::refresh_buttons()
{
    set_bool(find_child(undo_id), WIDGET::disabled_key, !dirty);
    set_bool(find_child(cancel_id), WIDGET::disabled_key, !dirty);
}

void NOTES_SCREEN::start_new_note()
{
    // The rate of the note edited before carries over to the new one. Both dates start at the
    // game's current day, and while they are equal choose_repeat can move the reminder on.
    const uint32_t repeat = edited.repeat;
    NOTE fresh;
    edited.copy(fresh);
    edited.created = game_day();
    edited.reminder_date = game_day();
    edited.reminder_kind = no_trigger;
    edited.category = general_type;
    edited.repeat = repeat;
    edited.changed = false;
    // With -1, commit_edited inserts a note at the front instead of writing over the selected one.
    // dirty is set by hand, because commit_edited raises it only when edited.changed is set, and
    // that was just cleared.
    selected = -1;
    dirty = true;
    commit_edited();
    build_table();
    build_details();
    build_delete_button();
}

// Sets the reminder's date from the source chosen. The two contract dates also turn the note into
// a contract note, so the kind popup is set again below; the season's end keeps the kind. No
// reminder and a chosen date both start from the game's current day.
void NOTES_SCREEN::choose_trigger(uint32_t trigger)
{
    edited.reminder_kind = trigger;
    switch (trigger) {
    case protection_end_trigger:
        edited.category = contract_type;
        edited.reminder_date = protection_end;
        break;
    case contract_end_trigger:
        edited.category = contract_type;
        edited.reminder_date = contract_end;
        break;
    case season_end_trigger:
        edited.reminder_date = season_end;
        break;
    default:
        edited.reminder_date = game_day();
        break;
    }
    edited.changed = true;
    select_code(find_child(type_id), edited.category);
    refresh_reminder();
    commit_edited();
}

// For a note made on day 100 with its reminder also on day 100, weekly moves the reminder to day
// 107. Choosing monthly after that leaves it there, as the two dates now differ. The once rate
// gives 0 days and moves nothing.
void NOTES_SCREEN::choose_repeat(uint32_t repeat)
{
    edited.repeat = repeat;
    edited.changed = true;
    // A reminder still on the note's first day moves on by the rate.
    if (edited.reminder_date.get_value() == edited.created.get_value())
        if (const int16_t days = repeat_days(repeat); days > 0)
            edited.reminder_date = edited.reminder_date.add_days(days);
    refresh_reminder();
    commit_edited();
}

void NOTES_SCREEN::pick_row(EVENT &event)
{
    // The event brings the note's index as the selected value or, when that is a list or absent,
    // as the id.
    TYPED_VALUE picked = event.get_value(POPUP_BUTTON::selected_key);
    if (picked.get_type() == TYPED_VALUE::type_typed_list || !event.has_property(POPUP_BUTTON::selected_key))
        picked = event.get_value(WIDGET::id_key);
    // The low 16 bits are read as a signed number: 65535 becomes -1, for which the list has no
    // note, and the selection stays as it was.
    const auto index = static_cast<int32_t>(static_cast<int16_t>(picked.get_unsigned_long()));
    const NOTE *note = notes.get(index);
    if (!note || note->deleted)
        return;
    last_row = index;
    selected = index;
    edited.copy(*note);
    edited.changed = false;
    build_details();
    build_delete_button();
}

// Marks the notes instead of removing them: the rows' ids are indexes that must hold through the
// loop, and save still has to send the deleted notes.
void NOTES_SCREEN::delete_selected_rows()
{
    auto *table = dynamic_cast<TABLE *>(find_child(table_id));
    TYPED_LIST rows;
    if (table)
        table->get_selected_rows(rows);
    int32_t last = -1;
    for (int32_t i = 0; i < rows.get_count(); ++i) {
        // Each chosen row comes as its description: its id is the note's place.
        const TYPED_VALUE *row = rows.get(i);
        const auto index =
            row ? static_cast<int32_t>(row->get_property_list().get_value(WIDGET::id_key).get_unsigned_long()) : -1;
        if (NOTE *note = notes.get(index)) {
            note->deleted = true;
            note->changed = true;
            last = index;
        }
    }
    if (last >= 0)
        dirty = true;
    // Moves on from the last note deleted: with 2 gone, 3 is tried next, and the notes before it
    // only when none after it fits. If nothing was deleted, the current selection is loaded again.
    select_from(last >= 0 ? last : selected);
    build_table();
    build_details();
    build_delete_button();
}

// Sends copies of the notes marked changed, split into two lists; a deleted note goes into the
// deleted list alone, though it is marked changed too. With both lists empty no message is sent.
void NOTES_SCREEN::save()
{
    NOTE_LIST changed;
    NOTE_LIST deleted;
    for (int32_t i = 0; i < notes.get_count(); ++i) {
        const NOTE *note = notes.get(i);
        if (!note || !note->changed)
            continue;
        auto *copy = new NOTE;
        copy->copy(*note);
        (note->deleted ? deleted : changed).add(copy);
    }
    const DATABASE *database = get_database();
    // The manager is written before the person here, unlike in request_refresh, because
    // server_receive reads a save in that order.
    QVOS_MSG message;
    if ((changed.get_count() > 0 || deleted.get_count() > 0) && database && begin_message(message, save_request) &&
        database->write_person_reference(own_person(), message, 0) && database->write_person_reference(person, message, 0) &&
        changed.write(message) && deleted.write(message))
        send_message(message, process_ids::screen_server);
}

void NOTES_SCREEN::ask_to_discard()
{
    if (!dirty) {
        leave();
        return;
    }
    ask_to_discard_changes(discard_action);
}

void NOTES_SCREEN::ask_to_discard_changes(uint32_t yes_action)
{
    show_yes_no_dialog(translated("Cancel Changes?"), translated("Do you want to discard all your changes?"),
                       yes_action, 0);
}

// The flag is set first, so that the goto which follows passes handle_event without a second
// question: dirty may still be set after a save or a confirmed discard.
void NOTES_SCREEN::leave()
{
    leaving = true;
    goto_history_screen(going_back);
}

bool NOTES_SCREEN::handle_event(uint32_t type, EVENT &event)
{
    if (type == built_type) {
        build_view();
    } else if (type == text_changed_type && view_built) {
        if (auto *editor = dynamic_cast<EDIT_BOX *>(find_child(text_id))) {
            // Text equal to the edited note's is no change, so text that build_details itself put
            // into the editor does not make the screen dirty.
            const RAW_STRING typed(editor->get_text());
            if (!RAW_STRING(edited.text).equals(typed)) {
                edited.text = typed;
                edited.changed = true;
                commit_edited();
                build_delete_button();
                refresh_buttons();
            }
        }
        return true;
    } else if (type == goto_type && !leaving && event.get_value(history_index_key).get_long() == going_back &&
               event.has_property(history_index_key)) {
        // Going back with changes asks first.
        if (dirty) {
            ask_to_discard();
            return true;
        }
        leaving = true;
    }
    // The built event and a goto that may go ahead reach the base class too, after the work above.
    return XML_BASED_SCREEN::handle_event(type, event);
}

bool NOTES_SCREEN::handle_action(uint32_t action, EVENT &event)
{
    const uint32_t choice = event.get_value(POPUP_BUTTON::selected_key).get_unsigned_long();
    bool handled = true;
    switch (action) {
    case new_note_action:
        start_new_note();
        break;
    case type_action:
        edited.category = choice;
        edited.changed = true;
        commit_edited();
        break;
    case trigger_action:
        choose_trigger(choice);
        break;
    case reminder_action:
        // Nothing changes yet: the date picked arrives later as date_chosen_action, which stores
        // and commits it.
        DATE_DIALOG::open(edited.reminder_date, game_day(), nullptr);
        break;
    case date_chosen_action: {
        QV_SHORT_DATE chosen;
        chosen.set_from_value(event.get_value(DATE_DIALOG::date_key).get_unsigned_long());
        edited.reminder_date = chosen;
        edited.changed = true;
        refresh_reminder();
        commit_edited();
        break;
    }
    case repeat_action:
        choose_repeat(choice);
        break;
    case filter_action:
        // Only the table is rebuilt; the note in the details stays selected even if the filter now
        // hides its row.
        filter = choice;
        build_table();
        break;
    case row_action:
        pick_row(event);
        break;
    case delete_action:
        delete_selected_rows();
        break;
    case undo_action:
        // The edited notes stay on show until read_data replaces them with the reply, while dirty
        // is cleared at once, so the undo and cancel buttons are disabled by the refresh below.
        request_refresh();
        dirty = false;
        break;
    case confirm_action:
        // The save is sent before leaving, and leave then goes back without asking about changes.
        save();
        leave();
        break;
    case cancel_action:
        ask_to_discard();
        break;
    case discard_action:
        leave();
        break;
    default:
        handled = false;
        break;
    }
    if (!handled)
        return XML_BASED_SCREEN::handle_action(action, event);
    refresh_buttons();
    request_layout();
    return true;
}
