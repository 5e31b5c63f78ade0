// The grid widget: heading rows above and footer rows below a scrolling run of data rows
// whose cells hold ordinary widgets, laid out in columns that take fixed widths or shares
// of the free width. Rows the owner has not filled are asked for ('gtrd') as they come
// into view; clicks select rows, headings sort by one or more columns, and the scroll
// position, selection and sort are saved with the screen.
//
// Row numbers: data rows count 0, 1, 2 ... from the first data row; heading rows (top and
// footer alike) count -1, -2 ...; all rows sit in one list, the heading rows first.
#pragma once

#include "foundation/class_info.h"
#include "widgets/container.h"
#include "widgets/table_parts.h"

#include <cstdint>
#include <memory>

class EVENT;
class SCROLL_BAR;
class TYPED_LIST;

class TABLE : public CONTAINER
{
public:
    static constexpr uint32_t class_code = 0x7461626Cu; // 'tabl'
    static constexpr uint32_t get_rows_type = 0x67747264u;   // 'gtrd'
    static constexpr uint32_t selection_type = 0x6974736Cu;  // 'itsl'
    static constexpr uint32_t from_row_key = 0x66726D72u;    // 'frmr'
    static constexpr uint32_t to_row_key = 0x746F7277u;      // 'torw'
    static constexpr uint32_t scroll_bar_id = 0x56424152u;   // 'VBAR'
    // Data rows beyond this many are refused, so that no count a reply gives can take
    // all the memory.
    static constexpr int32_t max_data_rows = 100000;

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(TABLE::class_code, widget_category, "TABLE") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    TABLE();
    ~TABLE() override;

    bool handle_event(uint32_t type, EVENT &event) override;
    void draw(IMAGE_BASE &image) override;
    int16_t get_preferred_height() const override;
    // Only the cell widgets are searched, row by row.
    WIDGET *find_child(uint32_t id) override;
    // A widget that answers 'row ' and 'col ' goes into that cell, which then owns it;
    // without such a cell it is not taken.
    bool add_child(WIDGET *child, bool send_init, int32_t position) override;
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

    virtual STATE_IMAGE_SET &get_stripe_images() const;
    virtual STATE_IMAGE_SET &get_row_images() const;
    virtual STATE_IMAGE_SET &get_hilight_images() const;

    // Layouts.
    void add_layout(const RAW_STRING &widths);
    void clear_layouts();
    int32_t find_column_index(uint32_t id) const;
    LAYOUT *get_current_layout() const { return current_layout; }
    LAYOUT *get_first_layout() const;

    // Cells and rows.
    WIDGET *create_cell(int32_t column, int32_t row, uint32_t class_code, const PROPERTY_LIST &properties);
    WIDGET *create_cell_with_sort_key(int32_t column, int32_t row, uint32_t class_code,
                                      const PROPERTY_LIST &properties, int32_t sort_key);
    // None, with the warning, for a column outside the current layout or without one.
    CELL *place_cell(int32_t column, int32_t row, WIDGET *widget);
    WIDGET *get_cell(int32_t column, int32_t row) const;
    WIDGET *add_column_heading(int32_t column, const PROPERTY_LIST *properties);
    WIDGET *add_column_heading_text(int32_t column, const RAW_STRING &text, const RAW_STRING &hint);
    WIDGET *add_footer_cell(int32_t column, const PROPERTY_LIST *properties);
    void set_headings(const TYPED_LIST &list);
    void set_footers(const TYPED_LIST &list);
    int32_t count_rows() const { return rows.get_count(); }
    int32_t count_data_rows() const { return rows.get_count() - heading_row_count; }
    void remove_row(int32_t row);
    void remove_data_rows();
    void clear(bool keep_layouts);
    int32_t find_row_index(uint32_t id) const;
    bool set_row_property(int32_t row, uint32_t key, const TYPED_VALUE &value);
    bool get_row_property(int32_t row, uint32_t key, TYPED_VALUE &out) const;
    void set_row_properties(const TYPED_LIST &list);
    // None for an unknown row number.
    ROW *get_row(int32_t row) const;

    // Columns of the current layout.
    bool set_column_property(int32_t column, uint32_t key, const TYPED_VALUE &value);
    bool set_column_cell_property(int32_t column, uint32_t key, const TYPED_VALUE &value);
    void set_column_properties(const TYPED_LIST &list);
    void set_column_cell_properties(const TYPED_LIST &list);

    // Selection.
    void toggle_row_selection(ROW *row, bool keep_others, bool add, bool silent);
    void select_rows(const TYPED_VALUE &value, bool silent);
    void select_all();
    void clear_selection();
    void get_selected_row(TYPED_VALUE &out) const;
    void get_selected_rows(TYPED_LIST &out) const;
    int32_t count_selected_rows() const;

    // Scrolling and the saved state.
    void scroll_to_end();
    bool is_scrolled_to_end() const;
    void get_shown_rows(int32_t &first, int32_t &last) const;
    void get_state(TYPED_VALUE &out) const;
    // Restores what get_state gave, each part held to the table as it is now.
    bool set_state(const TYPED_VALUE &value);
    void get_sort_state(TYPED_VALUE &out) const;
    void set_sort_state(const TYPED_VALUE &value);
    void sort_rows();

    // Layout and interaction.
    bool on_click(EVENT &event);
    bool on_double_click(EVENT &event);
    // The row under the point, and whether it is a heading row.
    ROW *row_at_point(POINT point, bool &heading) const;
    void request_rows(int32_t first_position, int32_t last_position);
    void update_scroll_bar();
    void compute_layout();
    void place_children();
    void place_scroll_bar();
    // Places the rows of the positions; false when the rows changed under it (an owner
    // answering the request cleared them), which ends the placement.
    bool place_rows(int32_t first_position, int32_t end_position, RECTANGLE &row_rectangle, bool heading);
    void fit_cell_widget(WIDGET *widget, COLUMN *column, const RECTANGLE &cell, bool heading);
    void refresh_heading_cells();

    const TABLE_FLAGS &get_table_flags() const { return table_flags; }
    const TABLE_INFO &get_info() const { return info; }
    // The boxes drawn under the cells with fill_cells: a BOX_STYLE_FLAGS value and its colour.
    void set_cell_look(uint16_t box_style, COLOUR colour)
    {
        info.cell_box_style = box_style;
        info.cell_colour = colour;
        invalidate();
    }
    SCROLL_BAR *get_scroll_bar() const { return scroll_bar; }
    int32_t get_heading_row_count() const { return heading_row_count; }
    int32_t get_shown_row_count() const { return shown_row_count; }
    int32_t get_first_shown_row() const { return first_shown_row; }
    int16_t get_row_height() const { return info.row_height; }
    int32_t get_first_column_inset() const { return first_column_inset; }
    int32_t get_last_column_inset() const { return last_column_inset; }

    // Row number and position, either way; -1 for a row number no row can have.
    int32_t position_of(int32_t row) const;
    int32_t row_number_of(int32_t position) const;

private:
    ROW *row_at_position(int32_t position) const;
    // Appends empty rows until the list holds count rows; false, with the warning, when
    // that would pass the limit of data rows.
    bool grow_rows(int32_t count, const char *operation);
    // A property list of 'id  ', 'indx' and 'item' for the row.
    void describe_row(const ROW &row, PROPERTY_LIST &out) const;
    void take_out_of_selection(ROW *row);
    void bring_into_view(ROW *row);
    WIDGET *make_heading(int32_t column, int32_t row, const PROPERTY_LIST *properties);
    void set_heading_list(const TYPED_LIST &list, bool footers);
    void get_area(RECTANGLE &out) const;
    int32_t get_reserved_right_width() const;
    void make_scroll_bar();
    void restart_children();
    void draw_row_backgrounds(IMAGE_BASE &image, const RECTANGLE &area);
    void draw_column_backgrounds(IMAGE_BASE &image, const RECTANGLE &rows_area);
    // Keeps the number inside the data rows.
    int32_t clamp_to_data_rows(int32_t row) const;

    TABLE_FLAGS table_flags{TABLE_FLAGS::fill_cells};
    LAYOUT_LIST layouts;
    LAYOUT *current_layout = nullptr;
    ROW_LIST rows;
    int32_t heading_row_count = 0;
    int32_t shown_row_count = 0;
    int32_t first_shown_row = 0;
    int32_t row_to_show = -1;
    SCROLL_BAR *scroll_bar = nullptr;
    bool keep_scroll_bar = false;
    TABLE_INFO info;
    int32_t column_gap = 1;
    int32_t row_gap = 1;
    bool keep_height = false;
    bool auto_row_height = false;
    ROW *selected_rows = nullptr;
    int32_t first_column_inset = 0;
    int32_t last_column_inset = 0;
    std::unique_ptr<EVENT> selection_event;
    std::unique_ptr<EVENT> double_click_event;
};
