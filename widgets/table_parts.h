// The pieces a table is made of: its switches, its row metrics, the layouts that give the
// column widths and keep the sort keys, and the rows with their cells.
#pragma once

#include "foundation/del_array.h"
#include "foundation/property_list.h"
#include "foundation/rectangle_base.h"
#include "platform/colour.h"
#include "widgets/flags.h"

#include <cstdint>
#include <memory>

class RAW_STRING;
class STATE_IMAGE_SET;
class WIDGET;

class TABLE_FLAGS : public FLAGS
{
public:
    enum : uint32_t
    {
        select_cells = 0x1,
        select_rows = 0x2,
        select_multiple = 0x4,
        fill_cells = 0x8,
        fill_rows = 0x10,
        fill_table = 0x20,
        fill_columns = 0x40,
        // The table's own bits: the insets were read from a heading, a 'gtrd' request is
        // being answered, a cell was placed since it began, a sort is pending.
        insets_read = 0x80,
        answering_request = 0x100,
        placed_while_answering = 0x200,
        sort_pending = 0x400,
        manual_sort = 0x800,
        stripe_rows = 0x1000,
    };

    TABLE_FLAGS() = default;
    explicit TABLE_FLAGS(uint32_t value) : FLAGS(value) {}

    bool has(uint32_t bits) const { return (get_value() & bits) == bits; }
    void add(uint32_t bits) { set_value(get_value() | bits); }
    void remove(uint32_t bits) { set_value(get_value() & ~bits); }
    // "select_cells", "select_rows", "select_multiple", "fill_cells", "fill_rows",
    // "fill_table", "fill_columns", "manual_sort", "stripe_rows".
    int32_t get_names(const FLAG_NAME *&table) const override;
};

struct TABLE_INFO
{
    RECTANGLE rectangle;
    uint32_t word = 0;
    int32_t top_heading_rows = 0;
    int32_t footer_rows = 0;
    int16_t row_height = 0;
    COLOUR cell_colour{0xFF000000u};
    uint16_t cell_box_style = 0x50; // no border, darkened
    uint8_t style_byte = 2;
};

class COLUMN
{
public:
    static constexpr int32_t not_sorted = 10000;
    static constexpr int32_t sorting_disabled = 100001;

    COLUMN(int32_t index, int16_t width_specification);
    ~COLUMN();

    uint32_t id;
    int32_t index;
    int16_t width_specification;
    int16_t width = 0;
    int32_t sort_order = not_sorted;
    bool ascending_first = true;
    bool hidden = false;
    PROPERTY_LIST cell_properties;
    uint32_t cell_alignment = 0;
    std::unique_ptr<STATE_IMAGE_SET> background_images;
};

using COLUMN_LIST = DEL_STEP_ARRAY<COLUMN *, int32_t, 10>;

class LAYOUT
{
public:
    // One column per value of the text: a value is a run of '-' and digits, anything else
    // separates values.
    explicit LAYOUT(const RAW_STRING &widths);
    ~LAYOUT();

    int32_t count_columns() const { return columns.get_count(); }
    COLUMN *get_column(int32_t index) const;
    // The sort keys chosen by a click on a heading or restored: as the first key the
    // column becomes the only key (or turns the direction when it is the first already);
    // as a further key it joins the keys at the end, or leaves them.
    void set_sort_column(int32_t index, bool first_key);
    // The columns by sort order, the keys numbered 0, 1, 2 ... up to the first column
    // that is not a key, and the key count theirs.
    void settle_sort_keys();
    // The widths for the space the columns share, left-over pixels handed out from the
    // first column on.
    void compute_widths(int32_t available_width, int32_t column_gap);

    COLUMN_LIST columns;
    // The same columns by sort order; it owns none of them.
    STEP_ARRAY<COLUMN *, int32_t, 10> sort_columns;
    int32_t sort_key_count = 0;
    bool ascending = true;
    int16_t fixed_width_total = 0;
    int16_t share_total = 0;
};

using LAYOUT_LIST = DEL_STEP_ARRAY<LAYOUT *, int32_t, 5>;

class CELL
{
public:
    CELL() = default;
    // The widget goes to the current screen for deletion.
    ~CELL();
    CELL(const CELL &) = delete;
    CELL &operator=(const CELL &) = delete;

    // Hands the old widget over for deletion and keeps the new one.
    void replace_widget(WIDGET *new_widget);

    WIDGET *widget = nullptr;
    int32_t sort_key = 0;
    bool selected = false;
    bool sort_key_known = false;
};

using CELL_LIST = DEL_STEP_ARRAY<CELL *, int32_t, 10>;

// The row's own properties are the list it is: 'id  ', '!sel', 'intd' and any a screen sets.
class ROW : public PROPERTY_LIST
{
public:
    ROW(LAYOUT *layout, int32_t creation_index);
    ~ROW() override;

    // None beyond the row's cells.
    CELL *get_cell(int32_t column) const;
    int32_t count_cells() const { return cells.get_count(); }

    LAYOUT *layout;
    CELL_LIST cells;
    bool selected = false;
    int32_t creation_index;
    uint32_t id;
    ROW *next_selected = nullptr;
    std::unique_ptr<STATE_IMAGE_SET> row_images;
};

using ROW_LIST = DEL_STEP_ARRAY<ROW *, int32_t, 10>;

// A widget that leaves a table goes to the current screen for deletion after the event in
// progress; with no screen there is nobody to do that later, so it goes at once.
void discard_cell_widget(WIDGET *widget);
