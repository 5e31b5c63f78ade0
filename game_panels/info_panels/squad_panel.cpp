/*
 * Shows the squad in one of two tables on the same panel: a column view with one player a line,
 * three fixed columns and the chosen ones, or a list view with two players a line and one value
 * for each. Each fill hides the other table and rebuilds its own from the rows and selection in
 * FILL, with the value cells' contents coming from squad_cell_text. set_options belongs before a
 * fill, since it decides what can be edited and makes the column view start afresh. The column
 * view remembers its last column count to decide whether to keep its sort and scroll place.
 */
#include "game_panels/info_panels/squad_panel.h"

#include "database/persons/person.h"
#include "foundation/class_info.h"
#include "foundation/typed_value.h"
#include "game_panels/buttons/column_labels.h"
#include "game_panels/buttons/record_buttons.h"
#include "game_panels/buttons/state_icons.h"
#include "game_screens/team_screen_rows.h"
#include "widgets/table.h"

#include <algorithm>
#include <string>

namespace {

constexpr uint32_t top_headings_key = 0x746F7068u;    // 'toph'
constexpr uint32_t auto_row_height_key = 0x61737277u; // 'asrw'
constexpr uint32_t layout_key = 0x6C61796Fu;          // 'layo'
constexpr uint32_t top_row_key = 0x746F7072u;         // 'topr'
constexpr uint32_t sort_state_key = 0x73727473u;      // 'srts'
constexpr uint32_t ascending_first_key = 0x73727461u; // 'srta'
constexpr uint32_t text_style_key = 0x73706563u;      // the font record's style flags
constexpr uint32_t name_style = 0x104;
// Tested against a row's status_flags; name_format then adds an asterisk to the name.
constexpr uint64_t starred_flag = 8;

// The list view's columns of a player slot; the second slot is the same further on.
constexpr uint32_t selection_column_id = 0x73656C65u; // 'sele'
constexpr uint32_t status_column_id = 0x696E666Fu;    // 'info'
constexpr uint32_t name_column_id = 0x6E616D65u;      // 'name'
constexpr uint32_t value_column_id = 0x706F736Eu;     // 'posn'
// The distance from a column of the first slot to its twin in the second. Only the first slot is
// looked up by id, so the layout must repeat the columns in the same order.
constexpr int32_t slot_width = 5;

constexpr int32_t selection_column = 0;
constexpr int32_t status_column = 1;
constexpr int32_t name_column = 2;
// Chosen column j sits at 3 + j; the width list, the headings and the cells all depend on this.
constexpr int32_t first_chosen_column = 3;

RAW_STRING translated(const char *text)
{
    RAW_STRING out;
    out.translate(text, 0);
    return out;
}

const char *name_format(bool starred)
{
    return starred ? "<%person#1-reversed_initial>*" : "<%person#1-reversed_initial>";
}

PROPERTY_LIST row_properties(const TS_SQUAD_PLAYER &row)
{
    // A row without a person gets -1 as an unsigned id, which is 4294967295.
    return PROPERTY_LIST(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(
                                             uint32_t(row.person ? row.person->get_index() : -1)));
}

// The place of the selection that holds the row's person, or none.
int32_t place_of(const SQUAD_PANEL::FILL &fill, const TS_SQUAD_PLAYER &row)
{
    // Compares pointers, so the selection and the rows must refer to the same person objects.
    for (int32_t i = 0; fill.selection && row.person && i < fill.selection_count; ++i)
        if (fill.selection[i].person == row.person)
            return i;
    return -1;
}

// The i-th row to be filled, in array order or from the last.
TS_SQUAD_PLAYER &row_to_fill(const SQUAD_PANEL::FILL &fill, int32_t i)
{
    // With 5 rows and in_order false, 0 gives row 4 and 4 gives row 0. The index must be below
    // row_count.
    return fill.rows[fill.in_order ? i : fill.row_count - 1 - i];
}

PERSON_BUTTON *add_name(TABLE &table, int32_t column, int32_t line, const PROPERTY_LIST &properties,
                        const TS_SQUAD_PLAYER &row, bool starred)
{
    auto *name =
        dynamic_cast<PERSON_BUTTON *>(table.create_cell(column, line, PERSON_BUTTON::class_code, properties));
    // Null tells the caller to stop; both fills end their row loop on it.
    if (!name)
        return nullptr;
    name->setup(row.person, name_format(starred));
    name->set_flag_colour(row.status_flags);
    return name;
}

// Takes the properties by value, so the text and tooltip are added to this cell's own list and the
// row's list can be used again for its next cell.
void add_value_label(TABLE &table, int32_t column, int32_t line, PROPERTY_LIST properties, SQUAD_COLUMN shown,
                     const TS_SQUAD_PLAYER &row)
{
    RAW_STRING text;
    RAW_STRING tooltip;
    int32_t sort_key = 0;
    squad_cell_text(shown.type, shown.kind, row, text, sort_key, tooltip);
    properties.set_value(WIDGET::text_key, TYPED_VALUE::construct_string(text));
    properties.set_value(WIDGET::hint_key, TYPED_VALUE::construct_string(tooltip));
    table.create_cell_with_sort_key(column, line, STANDARD_COLUMN_LABEL::class_code, properties, sort_key);
}

// The codes the list view sorts by; any other leaves the order as it is.
bool is_sort_code(uint8_t code)
{
    // Leaves out squad status (16), attributes (17), status values (18) and notes (20).
    return code <= 15 || code == 19 || code == 21 || code == 22;
}

} // namespace

PERSISTENT *SQUAD_PANEL::CLASS_INFO::create() const
{
    return new SQUAD_PANEL;
}

const PERSISTANT_CLASS_INFO &SQUAD_PANEL::get_static_class_info()
{
    // Made on the first call and never deleted, so it can be asked for while other static objects
    // are still being set up, and references to it stay valid until the program ends.
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

bool SQUAD_PANEL::get_property(uint32_t key, TYPED_VALUE &value) const
{
    // A key that answer_layout_name does not answer goes on to CONTAINER.
    return answer_layout_name(key, "squad", value) || CONTAINER::get_property(key, value);
}

void SQUAD_PANEL::set_options(bool mark_flagged, bool editable, bool open)
{
    // Read by fill_list; fill_columns stars flagged players without asking it.
    mark_option = mark_flagged;
    selection_editable = editable;
    selection_open = open;
    // With the count at 0, the next fill_columns that has any columns skips the restore and drops
    // the former sort and scroll place.
    shown_column_count = 0;
}

void SQUAD_PANEL::fill_columns(const FILL &fill, const SQUAD_COLUMN *columns, uint8_t column_count)
{
    if (TABLE *list = list_view.get(*this))
        list->hide();
    TABLE *table = column_view.get(*this);
    if (!table)
        return;
    table->show();
    if (WIDGET *marker = list_marker.get(*this))
        marker->hide();

    // The same columns keep the table's sort and scroll place.
    const bool restore = column_count == shown_column_count;
    TYPED_VALUE top_row;
    TYPED_VALUE sort_state;
    if (restore) {
        // Both are read before the table is cleared and put back once the rows are in again.
        table->get_property(top_row_key, top_row);
        table->get_property(sort_state_key, sort_state);
    } else {
        shown_column_count = column_count;
    }

    table->clear(false);
    // One comma-separated list of widths in column order. The pick_side view with form and age
    // chosen gives "40, 40, -2, 80, 40".
    std::string widths = fill.view_type == squad_views::pick_side ? "40, 40, -2" : "80, 40, -2";
    for (int32_t j = 0; columns && j < column_count; ++j)
        widths += ", " + std::to_string(squad_column_width(columns[j]));
    table->set_property(layout_key, TYPED_VALUE::construct_string(RAW_STRING(widths.c_str())));
    table->set_property(top_headings_key, TYPED_VALUE::construct_long(1));
    table->set_property(auto_row_height_key, TYPED_VALUE::construct_long(1));
    table->set_property(WIDGET::save_current_key, TYPED_VALUE::construct_long(1));
    table->set_column_cell_property(name_column, text_style_key,
                                    TYPED_VALUE::construct_unsigned_long(name_style));

    if (fill.view_type == squad_views::pick_side)
        table->add_column_heading_text(selection_column, translated("Pkd<short for picked>"),
                                       translated("Place in current squad"));
    else
        table->add_column_heading_text(selection_column, translated("Squad"), translated("Squad"));
    table->add_column_heading_text(status_column, translated("Inf<short for information>"),
                                   translated("Status information"));
    table->add_column_heading_text(name_column, translated("Name"), translated("Name"));
    for (int32_t j = 0; columns && j < column_count; ++j) {
        const uint8_t type = columns[j].type;
        // Positions, contract expiry and squad status get true here, and every other chosen column
        // is set to false explicitly.
        table->set_column_property(first_chosen_column + j, ascending_first_key,
                                   TYPED_VALUE::construct_bool(type == squad_columns::positions ||
                                                               type == squad_columns::contract_expiry ||
                                                               type == squad_columns::squad_status));
        // New strings for each column, because squad_column_heading leaves its output alone for a
        // type without a heading; such a column gets an empty one.
        RAW_STRING heading;
        RAW_STRING tooltip;
        squad_column_heading(type, columns[j].kind, true, heading);
        squad_column_heading(type, columns[j].kind, false, tooltip);
        table->add_column_heading_text(first_chosen_column + j, heading, tooltip);
    }

    // Turns false when a status or name button cannot be made, which also ends the loop.
    bool whole = true;
    for (int32_t i = 0; fill.rows && i < fill.row_count; ++i) {
        const TS_SQUAD_PLAYER &row = row_to_fill(fill, i);
        const PROPERTY_LIST properties = row_properties(row);

        WIDGET *cell = nullptr;
        if (fill.view_type == squad_views::pick_side) {
            const int32_t place = place_of(fill, row);
            // Picked players sort by their place and the others share row_count as their key: with
            // 25 rows, places 0 to 17 come before the 25 of everyone else.
            cell = table->create_cell_with_sort_key(selection_column, i, PICKED_BUTTON::class_code,
                                                    properties, place >= 0 ? place : fill.row_count);
        } else if (fill.view_type == squad_views::squad_numbers) {
            // Sorts by the number as shown, so a stored -12 counts as 10; a player without a
            // number has -1.
            cell = table->create_cell_with_sort_key(selection_column, i, PICKED_BUTTON::class_code,
                                                    properties, shown_squad_number(row.squad_number));
        } else {
            cell = table->create_cell(selection_column, i, PICKED_BUTTON::class_code, properties);
        }
        // A missing picked button is passed over, unlike a missing status or name button, which
        // ends the fill.
        if (auto *picked = dynamic_cast<PICKED_BUTTON *>(cell))
            picked->setup(fill.selection, fill.selection_count, row, fill.view_type, selection_editable);

        auto *status = dynamic_cast<PLAYER_STATUS_BUTTON *>(table->create_cell_with_sort_key(
            status_column, i, PLAYER_STATUS_BUTTON::class_code, properties, row.get_status(fill.view_type)));
        if (!status) {
            whole = false;
            break;
        }
        status->setup(row, fill.view_type);

        if (!add_name(*table, name_column, i, properties, row, (row.status_flags & starred_flag) != 0)) {
            whole = false;
            break;
        }
        // Each cell carries the sort key from squad_cell_text, so a column can be ordered by its
        // values rather than by their text.
        for (int32_t j = 0; columns && j < column_count; ++j)
            add_value_label(*table, first_chosen_column + j, i, properties, columns[j], row);
    }

    // The old sort and scroll place go back only onto a complete set of rows; after a broken-off
    // fill the table is left as rebuilt.
    if (restore && whole) {
        table->set_property(sort_state_key, sort_state);
        table->set_property(top_row_key, top_row);
    }
}

void SQUAD_PANEL::fill_list(const FILL &fill, bool sort, SQUAD_COLUMN sort_column)
{
    if (TABLE *columns = column_view.get(*this))
        columns->hide();
    TABLE *table = list_view.get(*this);
    if (!table)
        return;
    table->show();
    if (WIDGET *marker = list_marker.get(*this))
        marker->show();
    table->clear(true);

    // Reorders the caller's own array. Equal rows keep their order, but with in_order false
    // row_to_fill reads the sorted array backwards, which turns equal rows round as well.
    if (sort && fill.rows && fill.row_count > 1 && is_sort_code(sort_column.type))
        std::stable_sort(fill.rows, fill.rows + fill.row_count,
                         [&](const TS_SQUAD_PLAYER &a, const TS_SQUAD_PLAYER &b) {
                             return TS_SQUAD_PLAYER::compare(a, b, sort_column.type, sort_column.kind) < 0;
                         });

    // A column the layout lacks is skipped in both slots.
    const int32_t selection_at = table->find_column_index(selection_column_id);
    const int32_t status_at = table->find_column_index(status_column_id);
    const int32_t name_at = table->find_column_index(name_column_id);
    const int32_t value_at = table->find_column_index(value_column_id);
    // Sorted by name, the value column shows the positions.
    const SQUAD_COLUMN shown =
        sort_column.type == squad_columns::name ? SQUAD_COLUMN{squad_columns::positions, 0} : sort_column;
    // In the pick_side view the buttons also need selection_open; in the other views
    // selection_editable alone decides.
    const bool editable =
        selection_editable && !(fill.view_type == squad_views::pick_side && !selection_open);

    for (int32_t i = 0; fill.rows && i < fill.row_count; ++i) {
        const TS_SQUAD_PLAYER &row = row_to_fill(fill, i);
        const int32_t line = i / 2;
        const int32_t offset = slot_width * (i % 2);
        const PROPERTY_LIST properties = row_properties(row);

        if (selection_at >= 0)
            if (auto *picked = dynamic_cast<PICKED_BUTTON *>(
                    table->create_cell(selection_at + offset, line, PICKED_BUTTON::class_code, properties)))
                picked->setup(fill.selection, fill.selection_count, row, fill.view_type, editable);
        // The star needs mark_option here as well as the flag. If the name cannot be made the fill
        // ends, and the players already placed stay.
        if (name_at >= 0 && !add_name(*table, name_at + offset, line, properties, row,
                                      mark_option && (row.status_flags & starred_flag) != 0))
            return;
        if (status_at >= 0) {
            auto *status = dynamic_cast<PLAYER_STATUS_BUTTON *>(
                table->create_cell(status_at + offset, line, PLAYER_STATUS_BUTTON::class_code, properties));
            if (!status)
                return;
            status->setup(row, fill.view_type);
        }
        // Every row shows the same column, the one passed as the sort column, even when that
        // column leaves the order unchanged.
        if (value_at >= 0)
            add_value_label(*table, value_at + offset, line, properties, shown, row);
    }
}

namespace {

// Constructed at program start for its effect, as nothing here uses it by name. It takes the
// function rather than the class info, which is made when that function is first called.
const CLASS_INFO_ENTRY entered_squad_panel(class_entry_kinds::widgets, &SQUAD_PANEL::get_static_class_info);

} // namespace
