// The notes list as its window shows it: one row a person, deletions marked until the
// list is confirmed.
#include "game_screens/notes_list_screen.h"

#include "database/database.h"
#include "foundation/message.h"
#include "foundation/typed_list.h"
#include "foundation/typed_value.h"
#include "game_panels/buttons/column_labels.h"
#include "game_panels/buttons/record_buttons.h"
#include "game_screens/notes_screen.h"
#include "kernel/process.h"
#include "platform/colour.h"
#include "widgets/event.h"
#include "widgets/table.h"

namespace {

constexpr uint32_t background_key = 0x62636F6Cu;   // 'bcol'
constexpr uint32_t translucency_key = 0x6274726Eu; // 'btrn'
constexpr uint32_t top_headings_key = 0x746F7068u; // 'toph'
// The history index for one step back, used both when leave asks for it and when handle_event
// recognises it.
constexpr int32_t going_back = -3;
// More persons than a note book holds; a reply that goes on is read no further.
constexpr int16_t most_entries = 10000;

RAW_STRING translated(const char *key)
{
    RAW_STRING out;
    out.translate(key, 0);
    return out;
}

// Ignores a null widget, so the result of find_child can be passed straight in when a layout lacks
// the button.
void set_bool(WIDGET *widget, uint32_t key, bool value)
{
    if (widget)
        widget->set_property(key, TYPED_VALUE::construct_bool(value));
}

PROPERTY_LIST label(const RAW_STRING &text)
{
    return PROPERTY_LIST(WIDGET::text_key, TYPED_VALUE::construct_string(text));
}

} // namespace

NOTES_LIST_SCREEN::NOTES_LIST_SCREEN() : XML_BASED_SCREEN(screen_id)
{
    register_for_updates();
}

NOTES_LIST_SCREEN::NOTES_LIST_SCREEN(MESSAGE &) : NOTES_LIST_SCREEN() {}

void NOTES_LIST_SCREEN::get_layout_name(TYPED_VALUE &value) const
{
    value = TYPED_VALUE::construct_text("notes list");
}

// The flag is set before the request goes, so later calls do not ask again. Later refreshes go
// through request_refresh, which does not look at it.
bool NOTES_LIST_SCREEN::ensure_data_requested()
{
    if (!requested) {
        requested = true;
        request_refresh();
    }
    return true;
}

void NOTES_LIST_SCREEN::request_refresh()
{
    QVOS_MSG message;
    if (begin_message(message, refresh_request))
        send_message(message, process_ids::screen_server);
}

// Replaces the entries with the game side's list, so marks set on the old entries go with them. If
// the count cannot be read, the old list stays as it was.
void NOTES_LIST_SCREEN::read_data(int32_t code, MESSAGE &message)
{
    if (code != data_reply)
        return;
    DATABASE *database = get_database();
    int16_t count = 0;
    if (!database || !message.read_short(count))
        return;
    entries.clear(true, false);
    for (int16_t i = 0; i < count && i < most_entries; ++i) {
        auto *entry = new NOTE_DATA;
        // The order is that of write_entry: person, club, position, count, latest day. An entry
        // that breaks off is deleted here, as the list does not hold it yet, and the ones before
        // it are kept and shown.
        if (!database->read_person_reference(entry->person, message) ||
            !database->read_club_reference(entry->club, message) || !entry->position.unpack(message) ||
            !message.read_short(entry->count) || !entry->last_updated.unpack(message)) {
            delete entry;
            break;
        }
        entries.add(entry);
    }
    received = true;
    build_table();
    // Comes after build_table because it counts the selected rows of the table as rebuilt.
    build_delete_button();
    refresh_buttons();
    request_layout();
}

// Rebuilds the table from the entries, leaving out those marked as deleted. It runs on the built
// event, after a reply, and after marking or undoing. Before any reply has come it shows the
// headings alone.
void NOTES_LIST_SCREEN::build_table()
{
    auto *table = dynamic_cast<TABLE *>(find_child(table_id));
    if (!table)
        return;
    table->clear(true);
    // The clear took the heading row too.
    table->set_property(top_headings_key, TYPED_VALUE::construct_long(1));
    // The list keeps its sort from visit to visit.
    table->set_property(WIDGET::save_current_key, TYPED_VALUE::construct_long(1));
    table->set_column_property(0, background_key, TYPED_VALUE::construct_colour(COLOUR(first_column_colour)));
    table->set_column_property(0, translucency_key, TYPED_VALUE::construct_double(0.2));
    table->add_column_heading_text(0, translated("Last updated"), RAW_STRING());
    table->add_column_heading_text(1, translated("No."), translated("Number of notes"));
    table->add_column_heading_text(2, translated("Name"), RAW_STRING());
    table->add_column_heading_text(3, translated("Club"), RAW_STRING());
    table->add_column_heading_text(4, translated("Position"), RAW_STRING());
    const PROPERTY_LIST none;
    // Counts shown rows apart from the entry index, so that skipped entries leave no gaps.
    int32_t row = 0;
    for (int32_t i = 0; i < entries.get_count(); ++i) {
        const NOTE_DATA *entry = entries.get(i);
        if (!entry || entry->deleted)
            continue;
        RAW_STRING day("<%date#1-short>");
        day.insert_client(1, &entry->last_updated);
        // The sort key is the date's number: sorted as text, the days would not come out in
        // calendar order.
        table->create_cell_with_sort_key(0, row, STANDARD_COLUMN_LABEL::class_code, label(day),
                                         static_cast<int32_t>(entry->last_updated.get_value()));
        RAW_STRING number = translated("<%number#1>");
        number.insert_number(1, entry->count);
        if (WIDGET *count = table->create_cell(1, row, STANDARD_COLUMN_LABEL::class_code, label(number))) {
            ACTION_EVENT open(open_notes_action);
            // The person travels in the event under person_key, where the open_notes_action case
            // of handle_action picks him up.
            open.set_value(person_key, TYPED_VALUE::construct_pointer(entry->person));
            count->set_property(WIDGET::click_event_key, TYPED_VALUE::construct_pointer(&open));
        }
        // The cast covers both a cell that was not created and one of another class; the button is
        // then filled by setup, not by properties.
        if (auto *name = dynamic_cast<PERSON_BUTTON *>(table->create_cell(2, row, PERSON_BUTTON::class_code, none)))
            name->setup(entry->person, "<%person#1-reversed_initial>");
        if (auto *club = dynamic_cast<CLUB_BUTTON *>(table->create_cell(3, row, CLUB_BUTTON::class_code, none)))
            club->setup(entry->club);
        table->create_cell(4, row, STANDARD_COLUMN_LABEL::class_code, label(entry->position));
        // Ties the row to its entry. With entries 0, 1 and 2 and entry 1 deleted, the rows are 0
        // and 1 but their ids are 0 and 2; mark_selected_rows relies on this.
        table->set_row_property(row, WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(static_cast<uint32_t>(i)));
        ++row;
    }
}

// Matches the button to the selection: disabled with no row chosen or no table, "Delete note" for
// none or one, "Delete notes" from two up.
void NOTES_LIST_SCREEN::build_delete_button()
{
    WIDGET *button = find_child(delete_id);
    if (!button)
        return;
    const auto *table = dynamic_cast<TABLE *>(find_child(table_id));
    const int32_t rows = table ? table->count_selected_rows() : 0;
    set_bool(button, WIDGET::disabled_key, rows == 0);
    button->set_property(WIDGET::text_key,
                         TYPED_VALUE::construct_string(translated(rows > 1 ? "Delete notes" : "Delete note")));
}

// Undo and cancel can be used only while there are marks to take back. This does not touch the
// confirm button.
void NOTES_LIST_SCREEN::refresh_buttons()
{
    set_bool(find_child(undo_id), WIDGET::disabled_key, !dirty);
    set_bool(find_child(cancel_id), WIDGET::disabled_key, !dirty);
}

void NOTES_LIST_SCREEN::mark_selected_rows()
{
    auto *table = dynamic_cast<TABLE *>(find_child(table_id));
    TYPED_LIST rows;
    if (table)
        table->get_selected_rows(rows);
    for (int32_t i = 0; i < rows.get_count(); ++i) {
        // Each chosen row comes as its description: its id is the entry's place.
        const TYPED_VALUE *row = rows.get(i);
        // The id is used because the row number is no guide to the entry once rows are left out or
        // sorted.
        const uint32_t id = row ? row->get_property_list().get_value(WIDGET::id_key).get_unsigned_long() : 0;
        if (NOTE_DATA *entry = row ? entries.get(static_cast<int32_t>(id)) : nullptr) {
            // The entry is only marked, not removed: save still needs its person, and undo can
            // bring it back.
            entry->deleted = true;
            dirty = true;
        }
    }
    // The rebuild takes the marked rows out of sight.
    build_table();
}

// Sends the persons of the marked entries. The game side reads the count before the references, so
// the marked entries are counted first, and both loops must use the same test. With nothing marked
// a count of 0 goes out, which the game side accepts.
void NOTES_LIST_SCREEN::save()
{
    const DATABASE *database = get_database();
    int16_t count = 0;
    for (int32_t i = 0; i < entries.get_count(); ++i)
        if (const NOTE_DATA *entry = entries.get(i); entry && entry->deleted)
            ++count;
    QVOS_MSG message;
    bool written = database && begin_message(message, save_request) && message.write_short(count);
    // Stops at the first reference that fails, and the message is then not sent, so the game side
    // never gets a list shorter than its count.
    for (int32_t i = 0; written && i < entries.get_count(); ++i)
        if (const NOTE_DATA *entry = entries.get(i); entry && entry->deleted)
            written = database->write_person_reference(entry->person, message, 0);
    if (written)
        send_message(message, process_ids::screen_server);
}

// Reached from the cancel action and from going back. Without marks it leaves at once; otherwise
// it passes on discard_action, whose case in handle_action leaves without saving.
void NOTES_LIST_SCREEN::ask_to_discard()
{
    if (!dirty) {
        leave();
        return;
    }
    NOTES_SCREEN::ask_to_discard_changes(discard_action);
}

void NOTES_LIST_SCREEN::leave()
{
    // Set before the move: handle_event asks its question only while this is false, so a
    // going-back event that follows from here is passed on and does not ask a second time.
    leaving = true;
    goto_history_screen(going_back);
}

bool NOTES_LIST_SCREEN::handle_event(uint32_t type, EVENT &event)
{
    if (type == built_type) {
        // The bar names this screen, not the one shown before it.
        set_plain_title(translated("Notes"));
        set_subtitle(RAW_STRING());
        build_table();
        build_delete_button();
        refresh_buttons();
    } else if (type == TABLE::selection_type) {
        // Choosing rows changes only the delete button, so the table is not rebuilt, and the event
        // ends here.
        build_delete_button();
        return true;
    } else if (type == goto_type && !leaving && event.has_property(history_index_key) &&
               event.get_value(history_index_key).get_long() == going_back) {
        // Going back with deletions not yet saved asks first.
        if (dirty) {
            ask_to_discard();
            // The event counts as handled and does not reach the base class while the question is
            // open.
            return true;
        }
        // With nothing to lose the move goes on to the base class, and a repeated event is not
        // examined again.
        leaving = true;
    }
    return XML_BASED_SCREEN::handle_event(type, event);
}

bool NOTES_LIST_SCREEN::handle_action(uint32_t action, EVENT &event)
{
    switch (action) {
    case delete_action:
        mark_selected_rows();
        break;
    case undo_action:
        // Takes back every mark, not just the latest, so the list is unchanged again and dirty can
        // be cleared.
        for (int32_t i = 0; i < entries.get_count(); ++i)
            if (NOTE_DATA *entry = entries.get(i))
                entry->deleted = false;
        dirty = false;
        build_table();
        break;
    case open_notes_action: {
        auto *person = static_cast<PERSON *>(event.get_value(person_key).get_pointer());
        if (person)
            goto_screen(new NOTES_SCREEN(person));
        break;
    }
    case confirm_action:
        // Must come before leave, as the message is written from this screen's entries.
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
        return XML_BASED_SCREEN::handle_action(action, event);
    }
    // Every action handled above ends here, so the buttons follow the new marks and selection.
    // Unknown actions have already gone to the base class.
    build_delete_button();
    refresh_buttons();
    request_layout();
    return true;
}
