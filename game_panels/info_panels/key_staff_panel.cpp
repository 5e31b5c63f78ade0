/*
 * Turns a staff list into rows of two tables, one for entries with a contract and one for the
 * rest. A list arrives through set_info, which keeps a pointer to it and fills the tables;
 * handle_action changes the view and fills again from the same pointer. attach only picks up the
 * popup's choice and draws nothing, so that choice shows at the next fill. fill measures the list
 * once, then passes the same view and attribute count to the heading and row helpers, whose column
 * numbers must agree.
 */
#include "game_panels/info_panels/key_staff_panel.h"

#include "database/persons/contract.h"
#include "database/persons/job.h"
#include "database/persons/non_playing_data.h"
#include "foundation/class_info.h"
#include "foundation/property_list.h"
#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "game_panels/buttons/record_buttons.h"
#include "game_panels/info_panels/panel_support.h"
#include "managers/client_records/key_staff.h"
#include "widgets/event.h"
#include "widgets/label.h"
#include "widgets/popup_button.h"
#include "widgets/table.h"

#include <string>

namespace {

constexpr uint32_t layout_key = 0x6C61796Fu;       // 'layo'
constexpr uint32_t top_headings_key = 0x746F7068u; // 'toph'
// format_wage_text's long amount with the long period words.
constexpr uint8_t wage_long = 0x02;

RAW_STRING translated(const char *key)
{
    RAW_STRING text;
    text.translate(key, 0);
    return text;
}

// Day 0 of 1900 is the mark of no contract; any other day of that year is a contract.
bool under_contract(const KEY_STAFF_ENTRY &entry)
{
    return entry.contract_end.get_year() != 1900 || entry.contract_end.get_day_of_year() != 0;
}

// The widest entry's attributes, so that no entry's cells fall outside the columns.
int32_t attribute_columns(const KEY_STAFF_LIST &staff)
{
    int32_t widest = 0;
    for (int32_t i = 0; i < staff.get_count(); ++i)
        if (const KEY_STAFF_ENTRY *entry = staff.get(i); entry && entry->ratings.get_count() > widest)
            widest = entry->ratings.get_count();
    // A list with no entries gives 0, and a longer set of ratings than rating_count is cut to it,
    // so the result also bounds the attribute indexes used for headings and cells.
    return widest < KEY_STAFF_ENTRY::rating_count ? widest : KEY_STAFF_ENTRY::rating_count;
}

void set_headings(TABLE &table, uint32_t view, int32_t attributes)
{
    table.clear(false);
    // The layout needs one item for each column: with three attributes it becomes "-3, -2, 40, 40,
    // 40", matching Name, Job and the three headings added below.
    std::string layout = view == KEY_STAFF_PANEL::contracts_view ? "-3, -2, -2, -2, -2" : "-3, -2";
    if (view == KEY_STAFF_PANEL::attributes_view)
        for (int32_t i = 0; i < attributes; ++i)
            layout += ", 40";
    table.set_property(layout_key, TYPED_VALUE::construct_string(RAW_STRING(layout.c_str())));
    // The clear took the heading row too.
    table.set_property(top_headings_key, TYPED_VALUE::construct_long(1));
    table.add_column_heading_text(0, translated("Name"), RAW_STRING());
    table.add_column_heading_text(1, translated("Job"), RAW_STRING());
    if (view == KEY_STAFF_PANEL::contracts_view) {
        const char *const headings[] = {"Type", "Wages", "Expires"};
        for (int32_t i = 0; i < 3; ++i)
            table.add_column_heading_text(2 + i, translated(headings[i]), RAW_STRING());
        return;
    }
    // Name and Job take columns 0 and 1, so attribute 0 goes in column 2; add_row uses the same
    // offset.
    for (int32_t i = 0; i < attributes; ++i) {
        RAW_STRING short_name;
        RAW_STRING long_name;
        NON_PLAYING_DATA::staff_attribute_name(i, short_name, 1);
        NON_PLAYING_DATA::staff_attribute_name(i, long_name, 2);
        PROPERTY_LIST heading(WIDGET::text_key, TYPED_VALUE::construct_string(short_name));
        heading.set_value(WIDGET::hint_key, TYPED_VALUE::construct_string(long_name));
        table.add_column_heading(2 + i, &heading);
        table.set_column_cell_property(2 + i, panel_support::alignment_key,
                                       TYPED_VALUE::construct_long(panel_support::align_centre));
    }
}

// The sort key is a pointer so that null can mean no key, while 0 and negative numbers remain
// usable as keys.
void add_label(TABLE &table, int32_t column, int32_t row, const RAW_STRING &text, const int32_t *sort_key)
{
    PROPERTY_LIST cell(WIDGET::text_key, TYPED_VALUE::construct_string(text));
    if (sort_key)
        table.create_cell_with_sort_key(column, row, LABEL::class_code, cell, *sort_key);
    else
        table.create_cell(column, row, LABEL::class_code, cell);
}

void add_row(TABLE &table, int32_t row, const KEY_STAFF_ENTRY &entry, uint32_t view, int32_t attributes)
{
    PROPERTY_LIST none;
    // If the cell made is not a PERSON_BUTTON, the cast gives null and only the name's setup is
    // skipped; the rest of the row is still filled.
    if (auto *name = dynamic_cast<PERSON_BUTTON *>(table.create_cell(0, row, PERSON_BUTTON::class_code, none)))
        name->setup(entry.person, "<%person#1-reversed_initial>");
    RAW_STRING job;
    job_title_text(job, entry.job, false);
    add_label(table, 1, row, job, nullptr);

    if (view == KEY_STAFF_PANEL::attributes_view) {
        // A board member's attributes are his own unless he lets them be seen.
        const bool hidden = !entry.board_ratings && (job_is_director(entry.job) || job_is_chairman(entry.job));
        // An entry may have fewer ratings than the table has columns. With 3 ratings and 5
        // attributes, columns 2 to 4 get cells and columns 5 and 6 get none in this row.
        const int32_t count = entry.ratings.get_count() < attributes ? entry.ratings.get_count() : attributes;
        for (int32_t i = 0; i < count; ++i) {
            // The rating is read as a signed byte, so a stored 200 becomes -56 and, like 0, shows
            // as a dash.
            const int32_t value = int8_t(entry.ratings.get(i));
            RAW_STRING text;
            if (hidden || value < 1) {
                text.assign_text("-");
            } else {
                text.translate("<%number#1>", 0);
                text.insert_number(1, value);
            }
            add_label(table, 2 + i, row, text, &value);
        }
        return;
    }

    // A row without a contract still gets all three cells, with the type and wage left blank and a
    // single space for the expiry.
    const bool contracted = under_contract(entry);
    add_label(table, 2, row,
              contracted ? translated(entry.contract_kind ? "Full Time Contract" : "Part Time Contract") : RAW_STRING(),
              nullptr);
    RAW_STRING wage;
    if (contracted)
        format_wage_text(entry.wage, wage, wage_long);
    // Sorting uses the wage itself, not the formatted text, whose characters would not order by
    // amount.
    add_label(table, 3, row, wage, &entry.wage);
    RAW_STRING expires;
    if (contracted) {
        expires.translate("<%date#1-short>", 0);
        expires.insert_client_ref(1, entry.contract_end);
    } else {
        expires.assign_text(" ");
    }
    // The expiry column likewise sorts on the date's stored value instead of the short date text.
    const int32_t packed = int32_t(entry.contract_end.get_value());
    add_label(table, 4, row, expires, &packed);
}

} // namespace

PERSISTENT *KEY_STAFF_PANEL::CLASS_INFO::create() const
{
    return new KEY_STAFF_PANEL;
}

const PERSISTANT_CLASS_INFO &KEY_STAFF_PANEL::get_static_class_info()
{
    // Created on the first call and never deleted, so the reference returned stays valid even
    // while other statics are being destroyed at exit.
    static const CLASS_INFO *record = new CLASS_INFO;
    return *record;
}

bool KEY_STAFF_PANEL::get_property(uint32_t key, TYPED_VALUE &value) const
{
    return answer_layout_name(key, "key staff", value) || CONTAINER::get_property(key, value);
}

bool KEY_STAFF_PANEL::handle_action(uint32_t action, EVENT &event)
{
    if (action != view_action)
        return false;
    // The code is stored unchecked; fill ignores one that is neither of the two views.
    view = event.get_value(POPUP_BUTTON::selected_key).get_unsigned_long();
    // Before a list has arrived, the choice is only remembered, and set_info's fill then uses it.
    // The action counts as handled either way.
    if (info)
        fill();
    return true;
}

void KEY_STAFF_PANEL::attach(TEAM_BASE *shown)
{
    team = shown;
    POPUP_BUTTON *popup = view_popup.get(*this);
    if (!popup)
        return;
    // A popup with nothing chosen leaves the view as it was, which is the attributes view on a new
    // panel.
    const uint32_t chosen = popup->get_selection();
    if (chosen != POPUP_BUTTON::undecided && chosen != POPUP_BUTTON::no_selection)
        view = chosen;
    popup->set_property(WIDGET::save_current_key, TYPED_VALUE::construct_long(1));
}

void KEY_STAFF_PANEL::set_info(const DATA_STREAM_CLIENT *data)
{
    // Null or data of another type gives null here, and the list held and its rows stay as they
    // are.
    const auto *staff = dynamic_cast<const KEY_STAFF_PANEL_INFO *>(data);
    if (!staff)
        return;
    // Later view changes read through this pointer again, so the list must outlive its use here or
    // be replaced by another call first.
    info = staff;
    fill();
}

// Needs a list in info, which it dereferences without a test; both callers make sure of that.
void KEY_STAFF_PANEL::fill()
{
    if (view != attributes_view && view != contracts_view)
        return;
    const KEY_STAFF_LIST &staff = info->staff;
    if (staff.get_count() == 0)
        return;
    TABLE *with_contract = contract_table.get(*this);
    TABLE *without_contract = no_contract_table.get(*this);
    // Measured over the whole list, not per table, so both tables get the same columns.
    const int32_t attributes = attribute_columns(staff);
    if (with_contract)
        set_headings(*with_contract, view, attributes);
    if (without_contract)
        set_headings(*without_contract, view, attributes);

    // Each table numbers its own rows from 0. Entries with, without and with a contract become
    // contract rows 0 and 1 and other row 0.
    int32_t contract_rows = 0;
    int32_t other_rows = 0;
    bool caretaker_shown = false;
    for (int32_t i = 0; i < staff.get_count(); ++i) {
        const KEY_STAFF_ENTRY *entry = staff.get(i);
        if (!entry)
            continue;
        // Only the first caretaker manager in list order gets a row, whichever table it falls in;
        // later ones are skipped before either counter moves.
        if (job_is_caretaker_manager(entry->job)) {
            if (caretaker_shown)
                continue;
            caretaker_shown = true;
        }
        if (under_contract(*entry)) {
            if (with_contract)
                add_row(*with_contract, contract_rows, *entry, view, attributes);
            ++contract_rows;
        } else {
            if (without_contract)
                add_row(*without_contract, other_rows, *entry, view, attributes);
            ++other_rows;
        }
    }
}

namespace {

// Nothing refers to this object by name; it exists for what its constructor does during static
// initialisation.
const CLASS_INFO_ENTRY entered_key_staff_panel(class_entry_kinds::widgets,
                                               &KEY_STAFF_PANEL::get_static_class_info);

} // namespace
