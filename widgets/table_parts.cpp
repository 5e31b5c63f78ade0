/*
 * Holds the parts a table is built from: columns grouped in a layout, and rows of cells that own
 * their widgets. A layout reads its columns from a width text, where numbers from 0 up are fixed
 * pixels and negative ones are shares of the free space, and turns them into real widths once the
 * table knows its available width. It also keeps the sort keys, numbered from 0 for the main key
 * without holes. Cell widgets are let go through one function, which takes them out of their
 * parent before they are deleted.
 */
#include "widgets/table_parts.h"

#include "foundation/chunk_parser.h"
#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "screen_framework/screen.h"
#include "widgets/container.h"
#include "widgets/state_image_set.h"
#include "widgets/widget.h"

#include <algorithm>

namespace {

// The working flags sort_pending, answering_request and placed_while_answering are not in this
// list, so they cannot be reached by name.
const FLAG_NAME names[] = {
    {"select_cells", TABLE_FLAGS::select_cells},   {"select_rows", TABLE_FLAGS::select_rows},
    {"select_multiple", TABLE_FLAGS::select_multiple}, {"fill_cells", TABLE_FLAGS::fill_cells},
    {"fill_rows", TABLE_FLAGS::fill_rows},         {"fill_table", TABLE_FLAGS::fill_table},
    {"fill_columns", TABLE_FLAGS::fill_columns},   {"manual_sort", TABLE_FLAGS::manual_sort},
    {"stripe_rows", TABLE_FLAGS::stripe_rows},
};

// Splits a width text into its numbers: every character but '-' and the digits separates.
class WIDTH_PARSER : public VALUE_PARSER
{
public:
    // The chunk as a number: negative when it starts with '-', the digits after the signs,
    // held to what a width specification can take.
    int16_t value() const
    {
        const char *text = chunk.get_text();
        const int32_t length = chunk.get_length();
        int32_t p = 0;
        const bool negative = length > 0 && text[0] == '-';
        while (p < length && text[p] == '-')
            ++p;
        int32_t number = 0;
        // Held at 32767 after every digit, so a long run of digits cannot overflow; the sign is
        // put on afterwards. "--12" gives -12, and a lone "-" gives 0.
        for (; p < length && text[p] >= '0' && text[p] <= '9'; ++p)
            number = std::min(number * 10 + (text[p] - '0'), 32767);
        return static_cast<int16_t>(negative ? -number : number);
    }
};

// The list sorts pointers, so each argument points to a COLUMN pointer. Comparing instead of
// subtracting avoids overflow, whatever values mark unsorted columns.
int compare_sort_order(const void *a, const void *b)
{
    const COLUMN *first = *static_cast<COLUMN *const *>(a);
    const COLUMN *second = *static_cast<COLUMN *const *>(b);
    return (first->sort_order > second->sort_order) - (first->sort_order < second->sort_order);
}

} // namespace

int32_t TABLE_FLAGS::get_names(const FLAG_NAME *&table) const
{
    table = names;
    return static_cast<int32_t>(sizeof names / sizeof names[0]);
}

COLUMN::COLUMN(int32_t index, int16_t width_specification)
    : id(null_code), index(index), width_specification(width_specification)
{
}

COLUMN::~COLUMN() = default;

// The text "100,-1,-2" makes three columns, with a fixed_width_total of 100 and a share_total of
// 3. Each column goes into both lists: columns keeps the order on screen, sort_columns is
// reordered by sort key.
LAYOUT::LAYOUT(const RAW_STRING &widths)
{
    WIDTH_PARSER parser;
    parser.reset();
    // Each step moves past the chunk it took, so the loop ends with the text.
    while (widths.next_chunk(parser)) {
        const int16_t specification = parser.value();
        auto *column = new COLUMN(columns.get_count(), specification);
        columns.add(column);
        sort_columns.add(column);
        if (specification >= 0)
            fixed_width_total = static_cast<int16_t>(fixed_width_total + specification);
        else
            share_total = static_cast<int16_t>(share_total - specification);
    }
}

LAYOUT::~LAYOUT()
{
    // Both lists hold the same COLUMN objects, so these may be deleted through one of them only.
    sort_columns.clear(false, true);
}

COLUMN *LAYOUT::get_column(int32_t index) const
{
    if (index < 0 || index >= columns.get_count())
        return nullptr;
    return *columns.get_element_address(index);
}

// As main key, a column that was not main starts in its own ascending_first direction and drops
// the other keys; one that already was main just turns the direction round. As further key, an
// unsorted column is added at the end and a sorted one is taken out. An unknown index changes
// nothing.
void LAYOUT::set_sort_column(int32_t index, bool first_key)
{
    COLUMN *given = get_column(index);
    if (!given)
        return;
    if (first_key) {
        if (given->sort_order != 0) {
            ascending = given->ascending_first;
            sort_key_count = 1;
            for (int32_t i = 0; i < columns.get_count(); ++i) {
                COLUMN *column = get_column(i);
                if (column->sort_order != COLUMN::sorting_disabled)
                    column->sort_order = column == given ? 0 : COLUMN::not_sorted;
            }
        } else {
            ascending = !ascending;
        }
    } else if (given->sort_order == COLUMN::not_sorted) {
        given->sort_order = sort_key_count++;
    } else if (given->sort_order != COLUMN::sorting_disabled) {
        given->sort_order = COLUMN::not_sorted;
        --sort_key_count;
    }
    settle_sort_keys();
}

// Closes the hole a removed key leaves: of keys 0, 1 and 2 without 1, the last becomes 1; without
// 0, the next key becomes the main one. The count is set only on meeting a column that is no key.
// If all columns are keys the loop runs out, and the count kept by set_sort_column stands.
void LAYOUT::settle_sort_keys()
{
    sort_columns.sort(compare_sort_order);
    for (int32_t i = 0; i < sort_columns.get_count(); ++i) {
        COLUMN *column = sort_columns.get(i);
        if (column->sort_order == COLUMN::not_sorted || column->sort_order == COLUMN::sorting_disabled) {
            sort_key_count = i;
            return;
        }
        column->sort_order = i;
    }
}

// With widths 100, -1 and -2, 411 pixels available and gaps of 5, the space is 401 and 301 are
// free. The shares round down to 100 and 200, and the one pixel left goes to the first column.
// Three fixed columns of 100 in a space of 350 become 117, 117 and 116.
void LAYOUT::compute_widths(int32_t available_width, int32_t column_gap)
{
    const int32_t count = columns.get_count();
    // No column can take the left-over pixels.
    if (count == 0)
        return;
    const int32_t space = available_width - (count - 1) * column_gap;
    const int32_t free = space - fixed_width_total;
    int32_t used = 0;
    for (int32_t i = 0; i < count; ++i) {
        COLUMN *column = get_column(i);
        if (column->hidden)
            continue;
        if (column->width_specification >= 0)
            column->width = column->width_specification;
        else if (share_total > 0)
            column->width = static_cast<int16_t>(-column->width_specification * free / share_total);
        used += column->width;
    }
    const int32_t left_over = space - used;
    if (left_over <= 0)
        return;
    // Every column takes left_over / count pixels, the first left_over % count one more.
    for (int32_t i = 0; i < count; ++i) {
        COLUMN *column = get_column(i);
        column->width = static_cast<int16_t>(column->width + left_over / count + (i < left_over % count ? 1 : 0));
    }
}

// The parent must forget the widget first, or it would keep a pointer to a deleted child. With a
// current screen the deletion is left to its queue; without one it happens at once.
void discard_cell_widget(WIDGET *widget)
{
    if (!widget)
        return;
    if (CONTAINER *parent = widget->get_parent_container())
        parent->forget_child(widget);
    widget->set_parent(nullptr);
    if (SCREEN *screen = SCREEN::get_current_screen())
        screen->queue_delete(widget);
    else
        delete widget;
}

CELL::~CELL()
{
    discard_cell_widget(widget);
}

void CELL::replace_widget(WIDGET *new_widget)
{
    // Giving a cell the widget it already holds must not discard it, or the cell would be left
    // with a widget on its way to deletion.
    if (widget != new_widget)
        discard_cell_widget(widget);
    widget = new_widget;
}

ROW::ROW(LAYOUT *layout, int32_t creation_index) : layout(layout), creation_index(creation_index), id(null_code)
{
}

ROW::~ROW() = default;

// Gives null for a column past the row's last cell, so a row may have fewer cells than its layout
// has columns.
CELL *ROW::get_cell(int32_t column) const
{
    if (column < 0 || column >= cells.get_count())
        return nullptr;
    return *cells.get_element_address(column);
}
