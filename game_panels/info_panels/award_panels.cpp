/*
 * Unpacks award messages into rows of people and writes those rows into the tables of yearly,
 * monthly and team award panels. The init event runs setup_tables, which marks sorted columns and
 * makes fixed labels. read_msg then refills the rows list held by the base class, and fill_tables
 * copies from it, so it shows whatever the last read_msg left. A row's index decides where it
 * appears, so entries without a person stay in the list as gaps. Tables are looked up by id at
 * each use, and an absent one is passed over.
 */
#include "game_panels/info_panels/award_panels.h"

#include "database/clubs/reference_records.h"
#include "database/persons/person.h"
#include "database/persons/person_name.h"
#include "foundation/class_info.h"
#include "foundation/error_reporter.h"
#include "foundation/message.h"
#include "foundation/property_list.h"
#include "foundation/qv_date.h"
#include "foundation/typed_value.h"
#include "game_panels/buttons/column_labels.h"
#include "game_panels/buttons/record_buttons.h"
#include "managers/awards/award_data.h"
#include "managers/awards/award_person.h"
#include "managers/awards/year_award_history.h"
#include "match/tactics.h"
#include "match/ts_tactics_details.h"
#include "screen_framework/screen.h"
#include "widgets/event.h"
#include "widgets/table.h"

#include <memory>

namespace {

constexpr uint32_t sorted_key = 0x73727464u; // 'srtd'
constexpr uint8_t no_month = 255;
constexpr uint8_t default_formation = 3;
// A history can say any count; no award has more years than this.
constexpr int32_t max_history_years = 10000;

// The last column is included: 3 marks the four columns 0 to 3.
void mark_sorted(TABLE &table, int32_t last_column)
{
    for (int32_t c = 0; c <= last_column; ++c)
        table.set_column_property(c, sorted_key, TYPED_VALUE::construct_long(1));
}

// The cell there, made of the class when there is none yet.
WIDGET *cell_at(TABLE &table, int32_t column, int32_t row, uint32_t class_code)
{
    // A cell already there is reused whatever its class, so filling a table again updates its
    // cells. Callers that need a certain button must check the type themselves.
    if (WIDGET *cell = table.get_cell(column, row))
        return cell;
    return table.create_cell(column, row, class_code, PROPERTY_LIST());
}

bool set_text_cell(TABLE &table, int32_t column, int32_t row, uint32_t class_code, const RAW_STRING &text)
{
    WIDGET *cell = cell_at(table, column, row, class_code);
    if (!cell)
        return false;
    cell->set_property(WIDGET::text_key, TYPED_VALUE::construct_string(text));
    return true;
}

RAW_STRING number_text(const char *format, int32_t value)
{
    RAW_STRING text(format);
    // The 1 matches the #1 in the tag, so formats passed here must number their tag 1.
    text.insert_number(1, value);
    return text;
}

bool set_person_cell(TABLE &table, int32_t column, int32_t row, const PERSON *person)
{
    auto *button = dynamic_cast<PERSON_BUTTON *>(cell_at(table, column, row, PERSON_BUTTON::class_code));
    // Null covers both a cell that could not be made and an existing cell of another class.
    if (!button)
        return false;
    button->setup(person, "<%person#1>");
    return true;
}

// A person without a team leaves the cell empty.
bool set_team_cell(TABLE &table, int32_t column, int32_t row, const TEAM_BASE *team, const char *format)
{
    // Having no team counts as success: the yearly fill goes on to the value column only when this
    // returns true.
    if (!team)
        return true;
    auto *button = dynamic_cast<TEAM_BUTTON *>(cell_at(table, column, row, TEAM_BUTTON::class_code));
    if (!button)
        return false;
    button->setup(team, format);
    return true;
}

// Copies the pointers, not the people, names or team behind them. Value and year stay 0, as only
// the yearly panel uses them. The new row belongs to the caller until add_row takes it.
AS_PERSON *row_of(const AWARD_PERSON &entry)
{
    auto *row = new AS_PERSON;
    row->person = entry.person;
    row->first_name = entry.first_name;
    row->second_name = entry.second_name;
    row->common_name = entry.common_name;
    row->team = entry.team;
    return row;
}

} // namespace

RAW_STRING AS_PERSON::get_name() const
{
    if (common_name)
        return common_name->get_text();
    if (first_name && second_name) {
        RAW_STRING name(first_name->get_text());
        name.append_char(' ');
        name.append(second_name->get_text());
        return name;
    }
    if (second_name)
        return second_name->get_text();
    if (first_name)
        return first_name->get_text();
    return RAW_STRING();
}

// ---- the base

bool AWARD_PANEL::handle_event(uint32_t type, EVENT &event)
{
    // The call is virtual, so the derived panel's tables are prepared before the container handles
    // the event.
    if (type == init_type)
        setup_tables();
    return CONTAINER::handle_event(type, event);
}

// Can be lower than count_rows, since entries without a person are kept: three places with one
// vacant give 2 winners from 3 rows.
int16_t AWARD_PANEL::count_winners() const
{
    int16_t winners = 0;
    for (int32_t i = 0; i < rows.get_count(); ++i)
        if (rows.get(i)->person)
            ++winners;
    return winners;
}

TABLE *AWARD_PANEL::find_table(uint32_t id)
{
    return dynamic_cast<TABLE *>(find_child(id));
}

// Takes over the row. A negative result from add means it was not stored, so it is deleted here;
// callers must not use the pointer afterwards.
void AWARD_PANEL::add_row(AS_PERSON *row)
{
    if (rows.add(row) < 0)
        delete row;
}

// ---- a yearly award

PERSISTENT *AWARD_YEAR_PANEL::CLASS_INFO::create() const
{
    return new AWARD_YEAR_PANEL;
}

const PERSISTANT_CLASS_INFO &AWARD_YEAR_PANEL::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

void AWARD_YEAR_PANEL::read_msg(MESSAGE *message)
{
    if (!message) {
        report_error(true, "AWARD_YEAR_PANEL::read_msg - NULL message", 0);
        return;
    }
    int32_t count = 0;
    // Leaving before the clear keeps the previous rows when the count cannot be read. After the
    // clear, a year that fails to unpack leaves the rows read so far.
    if (!message->read_long(count))
        return;
    rows.clear(true, true);
    // The cap also keeps the list within its int16_t index: 10000 years make 3 + 9999 = 10002
    // rows. A negative count adds none.
    for (int32_t i = 0; i < count && i < max_history_years; ++i) {
        YEAR_AWARD_HISTORY year;
        if (!year.unpack(*message))
            return;
        // This year's three places, then each earlier year's winner.
        const int32_t places = i == 0 ? YEAR_AWARD_HISTORY::places : 1;
        // With a count of 4, the first year fills rows 0 to 2 and the three earlier years fill
        // rows 3 to 5. fill_tables depends on this split at 3.
        for (int32_t p = 0; p < places; ++p) {
            const YEAR_AWARD_HISTORY_ENTRY &entry = year.entries[p];
            auto *row = new AS_PERSON;
            row->person = entry.person;
            row->first_name = entry.first_name;
            row->second_name = entry.second_name;
            row->common_name = entry.common_name;
            row->team = entry.team;
            // Held unsigned in the row; fill_tables casts it back to int32_t before showing it.
            row->value = static_cast<uint32_t>(entry.value);
            row->year = year.year;
            add_row(row);
        }
    }
}

void AWARD_YEAR_PANEL::setup_tables()
{
    if (TABLE *current = find_table(current_table_id)) {
        mark_sorted(*current, 3);
        // Labels are made just where the cell is missing, so a second init adds no doubles. The
        // sort key counts from 0 while the label counts from 1: place 0 reads as first.
        for (int32_t place = 0; place < 3; ++place)
            if (!current->get_cell(0, place))
                current->create_cell_with_sort_key(
                    0, place, STANDARD_COLUMN_LABEL::class_code,
                    PROPERTY_LIST(WIDGET::text_key,
                                  TYPED_VALUE::construct_string(number_text("<%number#1-nth>", place + 1))),
                    place);
    }
    if (TABLE *history = find_table(history_table_id))
        mark_sorted(*history, 3);
}

void AWARD_YEAR_PANEL::fill_tables()
{
    TABLE *current = find_table(current_table_id);
    if (!current)
        return;
    for (int32_t r = 0; r < 3 && r < rows.get_count(); ++r) {
        const AS_PERSON &row = *rows.get(r);
        // Skipping keeps the index, so a vacant second place leaves table row 1 untouched and the
        // third place still lands in row 2.
        if (!row.person)
            continue;
        // The chain stops at the first cell that fails, so the columns after it are not written
        // for that row.
        if (!set_person_cell(*current, 1, r, row.person) || !set_team_cell(*current, 2, r, row.team, "<%team#1-short>") ||
            !set_text_cell(*current, 3, r, STANDARD_COLUMN_LABEL::class_code,
                           number_text("<%number#1>", static_cast<int32_t>(row.value))))
            continue;
    }
    TABLE *history = find_table(history_table_id);
    // The table test sits in the loop condition, so an absent history table ends the loop at once.
    for (int32_t k = 3; history && k < rows.get_count(); ++k) {
        const AS_PERSON &row = *rows.get(k);
        if (!row.person)
            continue;
        // Row 3 is the first earlier winner and goes to table row 0. A row without a person leaves
        // a gap here as well.
        const int32_t r = k - 3;
        // The person appears as plain text made from the names stored with the award, not as a
        // person button like in the current table.
        if (!set_text_cell(*history, 0, r, FIRST_COLUMN_LABEL::class_code, number_text("<%number#1>", row.year)) ||
            !set_text_cell(*history, 1, r, STANDARD_COLUMN_LABEL::class_code, row.get_name()) ||
            !set_team_cell(*history, 2, r, row.team, "<%team#1>"))
            continue;
        set_text_cell(*history, 3, r, STANDARD_COLUMN_LABEL::class_code,
                      number_text("<%number#1>", static_cast<int32_t>(row.value)));
    }
}

// ---- a monthly award

PERSISTENT *AWARD_MONTH_PANEL::CLASS_INFO::create() const
{
    return new AWARD_MONTH_PANEL;
}

const PERSISTANT_CLASS_INFO &AWARD_MONTH_PANEL::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

AWARD_MONTH_PANEL::AWARD_MONTH_PANEL()
{
    // Until a message is read, every month counts as none and fill_tables writes empty names.
    std::fill(std::begin(months), std::end(months), no_month);
}

void AWARD_MONTH_PANEL::read_msg(MESSAGE *message)
{
    if (!message) {
        report_error(true, "AWARD_YEAR_PANEL::read_msg - NULL message", 0);
        return;
    }
    // Read straight into the member, so a message that ends early can leave some months changed
    // while the rows are still the previous ones.
    for (uint8_t &month : months)
        if (!message->read_char(month))
            return;
    int16_t count = 0;
    if (!message->read_short(count))
        return;
    // Cleared before the count is judged, so a message with a count above 12 leaves no winners
    // rather than the old ones.
    rows.clear(true, true);
    // One winner a month of the season at most: a reply naming more is damaged.
    if (count > 12)
        return;
    for (int16_t i = 0; i < count; ++i) {
        AWARD_PERSON winner;
        if (!winner.unpack(*message))
            return;
        add_row(row_of(winner));
    }
}

void AWARD_MONTH_PANEL::setup_tables()
{
    if (TABLE *table = find_table(table_id))
        mark_sorted(*table, 2);
}

void AWARD_MONTH_PANEL::fill_tables()
{
    TABLE *table = find_table(table_id);
    if (!table)
        return;
    // All twelve month cells are written each time; a month of 255 gets an empty text, which
    // replaces any earlier name.
    for (int32_t r = 0; r < 12; ++r) {
        RAW_STRING name;
        if (months[r] != no_month)
            QV_SHORT_DATE::get_month_name(name, months[r], false);
        set_text_cell(*table, 0, r, FIRST_COLUMN_LABEL::class_code, name);
    }
    // The winners stand against the months in the order they came.
    for (int32_t r = 0; r < 12 && r < rows.get_count(); ++r) {
        const AS_PERSON &row = *rows.get(r);
        // The team is written only once the person cell has succeeded.
        if (row.person && set_person_cell(*table, 1, r, row.person))
            set_team_cell(*table, 2, r, row.team, "<%team#1-short>");
    }
}

// ---- a team of the season

PERSISTENT *AWARD_TEAM_PANEL::CLASS_INFO::create() const
{
    return new AWARD_TEAM_PANEL;
}

const PERSISTANT_CLASS_INFO &AWARD_TEAM_PANEL::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

AWARD_TEAM_PANEL::~AWARD_TEAM_PANEL()
{
    // The screen must not go on naming details that are gone.
    TYPED_VALUE published;
    // The property is reset only if it still holds this panel's pointer, because something else
    // may have been published under the key since. The type is checked before the pointer is read.
    if (details && SCREEN::get_current_screen_property(details_key, published) &&
        published.get_type() == TYPED_VALUE::type_pointer && published.get_pointer() == details)
        SCREEN::set_current_screen_property(details_key, TYPED_VALUE::construct_pointer(nullptr));
    delete details;
}

void AWARD_TEAM_PANEL::read_msg(MESSAGE *message)
{
    if (!message) {
        report_error(true, "AWARD_YEAR_PANEL::read_msg - NULL message", 0);
        return;
    }
    auto data = std::make_unique<TEAM_AWARD_DATA>();
    // Unpacked into a separate object first, so a failure leaves the rows, the details and the
    // published property as they were.
    if (!data->unpack(*message)) {
        report_error(true, "AWARD_TEAM_PANEL::read_msg - Error reading msg.", 0);
        return;
    }
    rows.clear(true, true);
    // Places without a person become rows too, which keeps row index and line-up slot the same
    // below.
    for (const AWARD_PERSON &place : data->places)
        add_row(row_of(place));
    // Made once and reused for later messages, so the published pointer stays the same for the
    // life of the panel, which deletes it.
    if (!details)
        details = new TS_TACTICS_DETAILS(this);
    // A missing award or a formation of 0 falls back to 3; a formation of 5 is used as it is.
    const uint8_t formation = data->award && data->award->formation >= 1 ? data->award->formation : default_formation;
    details->set_tactics(TACTICS(formation));
    for (int32_t slot = 0; slot < TACTICS::slot_count; ++slot) {
        // A slot past the last row, or one without a person, is set to -1, so no player from an
        // earlier message stays selected there.
        const PERSON *person = slot < rows.get_count() ? rows.get(slot)->person : nullptr;
        details->working.info.set_selected_player(slot, person ? person->get_index() : -1);
    }
    details->mark = 1;
    // Published after the slots are filled, so a reader of the property finds the new eleven. The
    // screen gets the pointer while ownership stays here.
    SCREEN::set_current_screen_property(details_key, TYPED_VALUE::construct_pointer(details));
}

void AWARD_TEAM_PANEL::setup_tables()
{
    TABLE *table = find_table(table_id);
    if (!table)
        return;
    mark_sorted(*table, 2);
    // Makes labels 1 to 16 with sort keys 0 to 15, and leaves existing cells alone on a repeated
    // init.
    for (int32_t r = 0; r < shown_rows; ++r)
        if (!table->get_cell(0, r))
            table->create_cell_with_sort_key(
                0, r, FIRST_COLUMN_LABEL::class_code,
                PROPERTY_LIST(WIDGET::text_key, TYPED_VALUE::construct_string(number_text("<%number#1>", r + 1))), r);
}

void AWARD_TEAM_PANEL::fill_tables()
{
    TABLE *table = find_table(table_id);
    if (!table)
        return;
    // Rows from index 16 on stay in the list and count as winners, but are not shown in this
    // table.
    for (int32_t r = 0; r < shown_rows && r < rows.get_count(); ++r) {
        const AS_PERSON &row = *rows.get(r);
        if (row.person && set_person_cell(*table, 1, r, row.person))
            set_team_cell(*table, 2, r, row.team, "<%team#1-short>");
    }
}

namespace {

// Each object passes its panel's class info getter to the entry's constructor, under the widgets
// kind; a new panel class here needs its own.
const CLASS_INFO_ENTRY entered_award_year_panel(class_entry_kinds::widgets,
                                                &AWARD_YEAR_PANEL::get_static_class_info);
const CLASS_INFO_ENTRY entered_award_month_panel(class_entry_kinds::widgets,
                                                 &AWARD_MONTH_PANEL::get_static_class_info);
const CLASS_INFO_ENTRY entered_award_team_panel(class_entry_kinds::widgets,
                                                &AWARD_TEAM_PANEL::get_static_class_info);

} // namespace
