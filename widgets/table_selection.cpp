// The table's selection, its sorting and the state a screen saves and restores for it.
#include "widgets/table.h"

#include "foundation/raw_string.h"
#include "foundation/sorter.h"
#include "foundation/typed_list.h"
#include "foundation/typed_value.h"
#include "widgets/event.h"
#include "widgets/scroll_bar.h"

#include <algorithm>

namespace {

// A row whose own value under this key is not zero is passed over by toggle_row_selection, so
// select_rows, select_all and a restored state leave it unselected.
constexpr uint32_t cannot_select_key = 0x2173656Cu; // '!sel'
// Serves twice: for the chosen row inside a sent selection event, and for the list of selected
// rows inside a saved state.
constexpr uint32_t select_key = 0x736C6374u;        // 'slct'
constexpr uint32_t index_key = 0x696E6478u;         // 'indx'
constexpr uint32_t item_key = 0x6974656Du;          // 'item'
constexpr uint32_t cell_key = 0x63656C6Cu;          // 'cell'
constexpr uint32_t top_row_key = 0x746F7072u;       // 'topr'
constexpr uint32_t sort_state_key = 0x73727473u;    // 'srts'
// Within a sort state this holds the number of keys; the keys themselves stand under the plain
// numbers 0, 1, 2 and so on.
constexpr uint32_t items_key = 0x69746D73u;         // 'itms'
constexpr uint32_t sort_order_key = 0x7372746Fu;    // 'srto'

// Orders two rows by the sort keys of a layout: each key compares the cells' sort keys,
// then their texts; a row without the key's cell, or a cell without a widget, goes first.
class ROW_SORTER : public SORTER<ROW *>
{
public:
    // The direction is settled once by swapping the two results: ascending gives less = -1 and
    // greater = 1, descending the reverse. It turns the whole order, so rows with a missing cell
    // or widget go last in a descending sort.
    ROW_SORTER(const LAYOUT &layout)
        : layout(layout), greater(layout.ascending ? 1 : -1), less(layout.ascending ? -1 : 1)
    {
    }

    int32_t compare_elements(ROW *const &a, ROW *const &b) const override
    {
        const int32_t keys = std::min(layout.sort_key_count, int32_t(layout.sort_columns.get_count()));
        for (int32_t k = 0; k < keys; ++k) {
            const COLUMN *column = layout.sort_columns.get(k);
            // Keys stand at the front of sort_columns, so the first column that is no key ends the
            // comparison and leaves the rows equal.
            if (column->sort_order == COLUMN::not_sorted || column->sort_order == COLUMN::sorting_disabled)
                return 0;
            // Rows may hold fewer cells than the layout has columns: a missing cell is no cell.
            CELL *first = a->get_cell(column->index);
            CELL *second = b->get_cell(column->index);
            if (!first && !second)
                continue;
            if (!first || !second)
                return first ? greater : less;
            // The numeric key decides before the text: keys 2 and 10 sort as numbers, whatever the
            // texts say. Cells that supply no key count as 0, so two of them are ordered by their
            // texts.
            const int32_t first_key = key_of(*first);
            const int32_t second_key = key_of(*second);
            if (first_key != second_key)
                return first_key < second_key ? less : greater;
            if (!first->widget && !second->widget)
                continue;
            if (!first->widget || !second->widget)
                return first->widget ? greater : less;
            TYPED_VALUE first_text;
            TYPED_VALUE second_text;
            first->widget->get_property(WIDGET::sort_text_key, first_text);
            second->widget->get_property(WIDGET::sort_text_key, second_text);
            const int32_t order = first_text.get_string().compare(second_text.get_string());
            if (order != 0)
                return order < 0 ? less : greater;
        }
        return 0;
    }

private:
    static int32_t key_of(CELL &cell)
    {
        // The widget is asked once and the answer kept in the cell, since a sort compares the same
        // cell many times. A new key in the widget counts only after sort_key_known is false
        // again.
        if (!cell.sort_key_known) {
            TYPED_VALUE key;
            cell.sort_key = cell.widget && cell.widget->get_property(sort_order_key, key) ? key.get_long() : 0;
            cell.sort_key_known = true;
        }
        return cell.sort_key;
    }

    const LAYOUT &layout;
    int32_t greater;
    int32_t less;
};

// The sorter of the sort in progress, for the plain comparison function the array takes.
const ROW_SORTER *active_sorter = nullptr;

// The array passes bare element addresses and no layout, so the sorter is reached through
// active_sorter, which must be set for as long as the sort runs. One shared pointer allows one
// such sort at a time.
int compare_rows(const void *a, const void *b)
{
    return active_sorter->compare_values(a, b);
}

} // namespace

// The number is derived from the creation index, not from the row's place after a sort. The item
// is the row's address and is good only while the row lives.
void TABLE::describe_row(const ROW &row, PROPERTY_LIST &out) const
{
    out.set_value(id_key, TYPED_VALUE::construct_unsigned_long(row.id));
    out.set_value(index_key, TYPED_VALUE::construct_long(row_number_of(row.creation_index)));
    out.set_value(item_key, TYPED_VALUE::construct_pointer(const_cast<ROW *>(&row)));
}

// Walks the links rather than the rows, so the head and a middle row are cut out by the same
// assignment: with C, B, A chained, removing B makes C point to A, and removing C makes
// selected_rows point to B. A row that is not in the chain just has its own fields reset.
void TABLE::take_out_of_selection(ROW *row)
{
    ROW **link = &selected_rows;
    // The chain holds each row at most once: it cannot be longer than the row list.
    for (int32_t steps = 0; *link && steps <= rows.get_count(); ++steps) {
        if (*link == row) {
            *link = row->next_selected;
            break;
        }
        link = &(*link)->next_selected;
    }
    row->selected = false;
    row->next_selected = nullptr;
}

// With neither keep_others nor add, the old selection goes first, this row included, so the row
// ends up selected even if it was before. With either of them, a row already selected is taken
// out. A null or unselectable row returns before that, and the old selection stays.
void TABLE::toggle_row_selection(ROW *row, bool keep_others, bool add, bool silent)
{
    if (!row || row->get_value(cannot_select_key).get_long() != 0)
        return;
    if (selected_rows && !keep_others && !add)
        clear_selection();
    if (row->selected) {
        take_out_of_selection(row);
    } else {
        // A new row goes to the head of the chain, which is where get_selected_row looks, so the
        // latest choice is the one reported.
        row->selected = true;
        row->next_selected = selected_rows;
        selected_rows = row;
    }
    // Sent once the chain is up to date. Taking out the last selected row sends nothing; taking
    // out one of several reports the row now at the head.
    if (selected_rows && selection_event && !silent) {
        TYPED_VALUE chosen;
        get_selected_row(chosen);
        EVENT sent(selection_event->get_type(), *selection_event, selection_event->get_flags());
        sent.set_value(select_key, chosen);
        route_event_to_target(sent);
    }
    invalidate();
}

void TABLE::bring_into_view(ROW *row)
{
    // Positions count the heading rows, first_shown_row does not. With 2 heading rows, position 7
    // is data row 5; if rows 0 to 4 are shown, 5 >= 0 + 5 asks for a layout with row_to_show = 5.
    // A heading row is not found here and moves nothing.
    for (int32_t p = heading_row_count; p < rows.get_count(); ++p) {
        if (row_at_position(p) != row)
            continue;
        const int32_t number = p - heading_row_count;
        if (shown_row_count == 0 || number < first_shown_row || number >= first_shown_row + shown_row_count) {
            row_to_show = number;
            request_layout();
        }
        return;
    }
}

void TABLE::select_rows(const TYPED_VALUE &value, bool silent)
{
    if (value.get_type() != TYPED_VALUE::type_typed_list) {
        // The id is compared again after the lookup, so a row with a different id is not toggled
        // in its place.
        ROW *row = get_row(find_row_index(value.get_unsigned_long()));
        if (row && row->id == value.get_unsigned_long()) {
            toggle_row_selection(row, false, false, silent);
            bring_into_view(row);
        }
        return;
    }
    const TYPED_LIST &list = value.get_typed_list();
    const int32_t count = list.get_count();
    for (int32_t i = 0; i < count; ++i) {
        const TYPED_VALUE &element = list.value_at(i);
        if (element.get_type() != TYPED_VALUE::type_property_list)
            continue;
        const PROPERTY_LIST &own = element.get_property_list();
        // Elements that name a cell are not row choices and are passed over.
        if (own.has_property(cell_key))
            continue;
        const uint32_t id = own.get_value(id_key).get_unsigned_long();
        ROW *row = nullptr;
        for (int32_t p = 0; p < rows.get_count() && !row; ++p)
            if (row_at_position(p)->id == id)
                row = row_at_position(p);
        if (!row)
            continue;
        // Index 0 replaces the old selection and later elements join it. Each but the last is
        // silent, so a list of many rows does not send an event for each. A row listed twice would
        // be toggled off again.
        toggle_row_selection(row, i > 0, false, i != count - 1);
        bring_into_view(row);
    }
}

void TABLE::select_all()
{
    // Emptying the chain first matters: the rows are toggled with add set, so one that was still
    // selected would be turned off.
    clear_selection();
    for (int32_t p = 0; p < rows.get_count(); ++p)
        toggle_row_selection(row_at_position(p), false, true, p != rows.get_count() - 1);
}

// Resets each row as it leaves the chain, so no row keeps a stale link. It neither sends an event
// nor redraws; that is left to the caller.
void TABLE::clear_selection()
{
    for (int32_t steps = 0; selected_rows && steps <= rows.get_count(); ++steps) {
        ROW *row = selected_rows;
        selected_rows = row->next_selected;
        row->selected = false;
        row->next_selected = nullptr;
    }
    selected_rows = nullptr;
}

// With nothing selected, out is left as it came, so a caller should pass in an empty value to tell
// the cases apart.
void TABLE::get_selected_row(TYPED_VALUE &out) const
{
    const ROW *row = selected_rows;
    for (int32_t steps = 0; row && !row->selected && steps <= rows.get_count(); ++steps)
        row = row->next_selected;
    if (!row || !row->selected)
        return;
    PROPERTY_LIST description;
    describe_row(*row, description);
    out = TYPED_VALUE::construct_property_list(description);
}

void TABLE::get_selected_rows(TYPED_LIST &out) const
{
    out.clear(true, true);
    const ROW *row = selected_rows;
    for (int32_t steps = 0; row && steps <= rows.get_count(); ++steps, row = row->next_selected) {
        PROPERTY_LIST description;
        describe_row(*row, description);
        out.add_copy(TYPED_VALUE::construct_property_list(description));
    }
}

int32_t TABLE::count_selected_rows() const
{
    int32_t count = 0;
    for (const ROW *row = selected_rows; row && count <= rows.get_count(); row = row->next_selected)
        ++count;
    return count;
}

void TABLE::scroll_to_end()
{
    // With 20 data rows and 6 shown, the first is 14; with fewer rows than fit, the difference is
    // negative and 0 is taken.
    first_shown_row = std::max(count_data_rows() - shown_row_count, 0);
    update_scroll_bar();
}

bool TABLE::is_scrolled_to_end() const
{
    return rows.get_count() == 0 || first_shown_row + shown_row_count >= rows.get_count();
}

void TABLE::get_shown_rows(int32_t &first, int32_t &last) const
{
    first = first_shown_row;
    // Both ends are inclusive: first 3 with 5 rows shown gives last 7. With no row shown, last is
    // one less than first.
    last = first_shown_row + shown_row_count - 1;
}

void TABLE::get_state(TYPED_VALUE &out) const
{
    PROPERTY_LIST state(top_row_key, TYPED_VALUE::construct_long(first_shown_row));
    if (scroll_bar)
        state.set_value(SCROLL_BAR::value_key, TYPED_VALUE::construct_long(scroll_bar->get_position()));
    // Stored with the screen, the selection keeps the rows' ids and creation rows: an
    // address means nothing to the next run, and a pointer cannot be written.
    TYPED_LIST selected;
    const ROW *row = selected_rows;
    for (int32_t steps = 0; row && steps <= rows.get_count(); ++steps, row = row->next_selected) {
        PROPERTY_LIST description;
        describe_row(*row, description);
        description.remove_property(item_key);
        selected.add_copy(TYPED_VALUE::construct_property_list(description));
    }
    state.set_value(select_key, TYPED_VALUE::construct_typed_list(selected));
    TYPED_VALUE sort;
    get_sort_state(sort);
    // Without a layout get_sort_state leaves the value untouched, and the state then carries no
    // sort entry.
    if (sort.get_type() == TYPED_VALUE::type_property_list)
        state.set_value(sort_state_key, sort);
    out = TYPED_VALUE::construct_property_list(state);
}

bool TABLE::set_state(const TYPED_VALUE &value)
{
    // A saved state comes from the preferences file: each part is held to the table as
    // it is now, and anything that is not a saved state is left alone.
    if (value.get_type() != TYPED_VALUE::type_property_list)
        return false;
    const PROPERTY_LIST &state = value.get_property_list();
    if (state.has_property(select_key))
        select_rows(state.get_value(select_key), false);
    // Set after the selection, since the saved top row is clamped to the data rows the table has
    // now, which may be fewer than when it was saved.
    first_shown_row = clamp_to_data_rows(state.get_value(top_row_key).get_long());
    if (scroll_bar && state.has_property(SCROLL_BAR::value_key)) {
        const int32_t position = clamp_to_data_rows(state.get_value(SCROLL_BAR::value_key).get_long());
        // The maximum is raised before the position is set, so that the position lies within the
        // bar's range.
        if (scroll_bar->get_range() < position)
            scroll_bar->set_property(SCROLL_BAR::maximum_key, TYPED_VALUE::construct_long(position));
        scroll_bar->set_property(SCROLL_BAR::value_key, TYPED_VALUE::construct_long(position));
    }
    if (state.has_property(sort_state_key))
        set_sort_state(state.get_value(sort_state_key));
    request_layout();
    return true;
}

// With column 3 as first key and column 1 as second, the result holds the count 2, then 0 -> 3 and
// 1 -> 1. The direction is not part of it.
void TABLE::get_sort_state(TYPED_VALUE &out) const
{
    const LAYOUT *layout = get_first_layout();
    if (!layout)
        return;
    PROPERTY_LIST sort(items_key, TYPED_VALUE::construct_long(layout->sort_key_count));
    for (int32_t k = 0; k < layout->sort_columns.get_count(); ++k) {
        const COLUMN *column = layout->sort_columns.get(k);
        if (column->sort_order == COLUMN::not_sorted || column->sort_order == COLUMN::sorting_disabled)
            break;
        sort.set_value(uint32_t(k), TYPED_VALUE::construct_long(column->index));
    }
    out = TYPED_VALUE::construct_property_list(sort);
}

void TABLE::set_sort_state(const TYPED_VALUE &value)
{
    LAYOUT *layout = get_first_layout();
    if (!layout || value.get_type() != TYPED_VALUE::type_property_list)
        return;
    const PROPERTY_LIST &sort = value.get_property_list();
    const int32_t columns = layout->count_columns();
    layout->sort_key_count = std::clamp(sort.get_value(items_key).get_long(), 0, columns);
    // The keys must be applied in rising order: key 0 becomes the only key, and each later one
    // joins at the end. Numbers that are missing or name no column are skipped.
    for (int32_t i = 0; i < columns; ++i) {
        if (!sort.has_property(uint32_t(i)))
            continue;
        const int32_t index = sort.get_value(uint32_t(i)).get_long();
        COLUMN *column = layout->get_column(index);
        if (!column)
            continue;
        // Restored, the first key takes its column's own first direction, as it does on a
        // table not sorted by it yet: a second restore must not turn the direction.
        if (i == 0 && column->sort_order == 0)
            column->sort_order = COLUMN::not_sorted;
        layout->set_sort_column(index, i == 0);
    }
    // A count larger than the keys restored names no column.
    layout->settle_sort_keys();
    // Only marks the work; sort_rows reorders the rows when it is next called.
    table_flags.add(TABLE_FLAGS::sort_pending);
}

void TABLE::sort_rows()
{
    if (!table_flags.has(TABLE_FLAGS::sort_pending))
        return;
    const LAYOUT *layout = get_first_layout();
    if (layout && rows.get_count() > 1 && layout->sort_key_count != 0) {
        // The data rows are requested before any comparison, because the sorter reads their cells
        // and widgets.
        if (rows.get_count() > heading_row_count)
            request_rows(heading_row_count, rows.get_count() - 1);
        // The rows are sorted in a copy, as writing back overwrites pointers that are still to be
        // placed. Heading rows are left out and keep their positions.
        STEP_ARRAY<ROW *, int32_t, 100> data;
        for (int32_t p = heading_row_count; p < rows.get_count(); ++p)
            data.add(row_at_position(p));
        const ROW_SORTER sorter(*layout);
        active_sorter = &sorter;
        data.sort(compare_rows);
        active_sorter = nullptr;
        // The same pointers return in a new order, so during this loop a row can stand at two
        // positions at once; none may be deleted here.
        for (int32_t i = 0; i < data.get_count(); ++i)
            rows.set(data.get(i), heading_row_count + i, false);
    }
    // Cleared even when there was nothing to sort, so a later call returns at once until a sort is
    // marked again.
    table_flags.remove(TABLE_FLAGS::sort_pending);
}
