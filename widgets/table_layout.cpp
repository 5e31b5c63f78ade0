// The table on screen: the layout pass, the placing of the shown rows' cell widgets, the
// drawing of the table's own backgrounds and the mouse.
#include "widgets/table.h"

#include "foundation/text_align_flags.h"
#include "foundation/typed_value.h"
#include "platform/image_base.h"
#include "screen_framework/skin_manager.h"
#include "widgets/box_style.h"
#include "widgets/column_heading.h"
#include "widgets/event.h"
#include "widgets/scroll_bar.h"
#include "widgets/state_image_set.h"

#include <algorithm>

namespace {

constexpr uint32_t modifiers_key = 0x6D6F6473u;     // 'mods'
constexpr uint32_t column_key = 0x636F6C20u;        // 'col '
constexpr uint32_t filled_key = 0x696E7464u;        // 'intd'
constexpr uint32_t column_span_key = 0x636C7370u;   // 'clsp'
constexpr uint32_t row_span_key = 0x72777370u;      // 'rwsp'
constexpr uint32_t image_mode_key = 0x696D6F64u;    // 'imod'
// Bits of the 'mods' value. In on_click shift keeps the other selected rows and control sets add;
// in a heading's sort event shift makes the column a further sort key instead of the main one.
constexpr uint32_t shift_bit = 1;
constexpr uint32_t control_bit = 2;

// A skin without table pictures still marks every second row and the selection: a faint
// shade and a tint of the selection colour.
constexpr uint32_t plain_stripe_colour = 0xFF000000u;
constexpr uint8_t plain_stripe_opacity = 14;
constexpr uint8_t plain_hilight_opacity = 90;

// The set is made on first use and not deleted, so the reference stays good for the rest of the
// run.
STATE_IMAGE_SET &plain_box_images()
{
    static STATE_IMAGE_SET *set = new STATE_IMAGE_SET(RAW_STRING("boxes/plain"), false, false, false);
    return *set;
}

bool has_picture(STATE_IMAGE_SET &set)
{
    set.ensure_loaded();
    return set.image_for(WIDGET_FLAGS::enabled).mode != COMPOSITE_IMAGE::nothing;
}

// The picture of the skin wins; the plain colour stands in only when the set has none, and an
// opacity of 0 then draws nothing.
void draw_look(IMAGE_BASE &image, STATE_IMAGE_SET &set, const RECTANGLE &box, COLOUR plain, uint8_t opacity)
{
    if (has_picture(set))
        set.draw(image, box, WIDGET_FLAGS::enabled);
    else if (opacity > 0)
        image.fill_rectangle(box, plain, opacity);
}

// Reads a span. No widget, no answer, and an answer of 0 or below all count as 1, which
// draw_row_backgrounds relies on: it steps by the span and would not get past a cell with span 0.
int32_t answer_or_one(const WIDGET *widget, uint32_t key)
{
    TYPED_VALUE value;
    if (!widget || !widget->get_property(key, value))
        return 1;
    return std::max(value.get_long(), 1);
}

// Rectangles hold 16-bit values, so sums are made in 32 bits and held to the range here; 40000
// becomes 32767 instead of wrapping to a negative coordinate.
int16_t to_short(int64_t value)
{
    return static_cast<int16_t>(std::clamp<int64_t>(value, -32768, 32767));
}

} // namespace

// The part of the table that rows and scroll bar may use: the whole rectangle, less the borders of
// the box picture when fill_table draws one.
void TABLE::get_area(RECTANGLE &out) const
{
    out = get_rectangle();
    if (!table_flags.has(TABLE_FLAGS::fill_table))
        return;
    const COMPOSITE_IMAGE::BORDERS &borders = plain_box_images().get_borders(WIDGET_FLAGS::enabled);
    out.left = to_short(int32_t(out.left) + borders.left);
    out.top = to_short(int32_t(out.top) + borders.top);
    out.width = to_short(int32_t(out.width) - borders.left - borders.right);
    out.height = to_short(int32_t(out.height) - borders.top - borders.bottom);
}

// Width kept free at the right edge. A shown bar of 12 pixels reserves 17, or last_column_inset if
// that is larger. The result depends on whether the bar is shown, so update_scroll_bar has to run
// before widths are worked out from it.
int32_t TABLE::get_reserved_right_width() const
{
    if (scroll_bar && scroll_bar->is_shown())
        return std::max(scroll_bar->get_bar_width() + 5, last_column_inset);
    return last_column_inset;
}

bool TABLE::handle_event(uint32_t type, EVENT &event)
{
    switch (type) {
    case EVENT::click_type:
        return on_click(event);
    case EVENT::double_click_type:
        return on_double_click(event);
    case layout_type: {
        CONTAINER::handle_event(type, event);
        // A real pass brings headings and row order up to date before anything is placed. A sizing
        // pass skips both, and goes on to the layout only when the table sets its own height.
        if (!event.get_bool(sizing_key)) {
            refresh_heading_cells();
            sort_rows();
        } else if (!has_flags(WIDGET_FLAGS::automatic_height)) {
            return true;
        }
        compute_layout();
        place_children();
        return true;
    }
    case COLUMN_HEADING::sort_type:
        // With manual_sort the table leaves its sort keys alone and the event only travels on.
        // Otherwise the keys change now, while the rows are sorted in the layout pass requested
        // below.
        if (!table_flags.has(TABLE_FLAGS::manual_sort))
            if (LAYOUT *first = get_first_layout()) {
                first->set_sort_column(event.get_value(column_key).get_long(),
                                       (event.get_value(modifiers_key).get_unsigned_long() & shift_bit) == 0);
                table_flags.add(TABLE_FLAGS::sort_pending);
            }
        request_layout();
        return CONTAINER::handle_event(type, event);
    case SCROLL_BAR::changed_type: {
        // The row count may have dropped since the bar last heard of it, so its value is held to
        // the data rows there are.
        const int32_t top = clamp_to_data_rows(event.get_value(SCROLL_BAR::value_key).get_long());
        // The bar also reports the position the table gave it itself.
        if (top != first_shown_row) {
            first_shown_row = top;
            place_children();
            invalidate();
        }
        return CONTAINER::handle_event(type, event);
    }
    case EVENT::wheel_type:
        if (scroll_bar && scroll_bar->is_shown())
            return scroll_bar->handle_event(type, event);
        return CONTAINER::handle_event(type, event);
    default:
        return CONTAINER::handle_event(type, event);
    }
}

// An empty table gives 0, not -1, because the upper end is held at 0 or more; std::clamp needs its
// upper end not below its lower one.
int32_t TABLE::clamp_to_data_rows(int32_t row) const
{
    return std::clamp(row, 0, std::max(count_data_rows() - 1, 0));
}

// Returns false only when the table selects neither cells nor rows. Otherwise the click counts as
// handled, even on a heading or on no row, where the selection stays as it was.
bool TABLE::on_click(EVENT &event)
{
    if (!table_flags.has(TABLE_FLAGS::select_cells) && !table_flags.has(TABLE_FLAGS::select_rows))
        return false;
    bool keep_others = false;
    bool add = false;
    // Without select_multiple the modifier keys are ignored, so both arguments of
    // toggle_row_selection stay false.
    if (table_flags.has(TABLE_FLAGS::select_multiple)) {
        const uint32_t modifiers = event.get_value(modifiers_key).get_unsigned_long();
        keep_others = (modifiers & shift_bit) != 0;
        add = (modifiers & control_bit) != 0;
    }
    bool heading = false;
    ROW *row = row_at_point(event.get_value(position_key).get_coordinate(), heading);
    if (!row || heading)
        return true;
    if (table_flags.has(TABLE_FLAGS::select_rows))
        toggle_row_selection(row, keep_others, add, false);
    return true;
}

bool TABLE::on_double_click(EVENT &event)
{
    if (!table_flags.has(TABLE_FLAGS::select_cells) && !table_flags.has(TABLE_FLAGS::select_rows))
        return false;
    bool heading = false;
    const ROW *row = row_at_point(event.get_value(position_key).get_coordinate(), heading);
    if (!row || heading)
        return true;
    // The event sent is the one stored in double_click_event; without one the double click is
    // reported as not handled.
    if (!double_click_event)
        return false;
    return route_event_to_target(*double_click_event);
}

// Turns a height on screen into a position in the row list, undoing the order used by
// place_children: top headings, shown data rows, footers. The list itself keeps the footers before
// the data rows, so each band needs its own offset.
ROW *TABLE::row_at_point(POINT point, bool &heading) const
{
    heading = false;
    if (rows.get_count() == 0 || point.y < get_y())
        return nullptr;
    const int32_t line = (int32_t(point.y) - get_y()) / (info.row_height + row_gap);
    int32_t position;
    if (line < info.top_heading_rows) {
        position = line;
        heading = true;
    } else if (line < info.top_heading_rows + shown_row_count) {
        position = line + info.footer_rows + first_shown_row;
    } else {
        position = line - shown_row_count;
        heading = true;
    }
    return row_at_position(position);
}

// Both ends are included, and they go out as row numbers, not list positions.
void TABLE::request_rows(int32_t first_position, int32_t last_position)
{
    EVENT request(get_rows_type, 0);
    request.set_value(from_row_key, TYPED_VALUE::construct_long(row_number_of(first_position)));
    request.set_value(to_row_key, TYPED_VALUE::construct_long(row_number_of(last_position)));
    post_event(request);
}

// Depends on shown_row_count as compute_layout has just worked it out from the height. The bar's
// visibility decided here in turn sets the width left for the columns.
void TABLE::update_scroll_bar()
{
    if (!scroll_bar)
        return;
    const int32_t data_rows = count_data_rows();
    if (shown_row_count < data_rows) {
        scroll_bar->set_property(SCROLL_BAR::page_key, TYPED_VALUE::construct_long(shown_row_count));
        // The largest first row that still fills the view: 100 data rows with 10 shown scroll from
        // 0 to 90.
        scroll_bar->set_property(SCROLL_BAR::maximum_key, TYPED_VALUE::construct_long(data_rows - shown_row_count));
        scroll_bar->set_property(SCROLL_BAR::value_key, TYPED_VALUE::construct_long(first_shown_row));
        scroll_bar->show();
        scroll_bar->enable();
    } else if (keep_scroll_bar) {
        // The bar is only disabled, so one already on screen goes on reserving its width and the
        // columns do not jump when the rows come to fit.
        scroll_bar->disable();
    } else {
        scroll_bar->hide();
    }
}

// Height that shows every row, headings included, without scrolling. Gaps lie only between rows,
// so the last one is taken off: five rows of 20 with a gap of 1 need 5 * 21 - 1 = 104.
int16_t TABLE::get_preferred_height() const
{
    int32_t height = (info.row_height + row_gap) * rows.get_count() - row_gap;
    if (table_flags.has(TABLE_FLAGS::fill_table)) {
        const COMPOSITE_IMAGE::BORDERS &borders = plain_box_images().get_borders(WIDGET_FLAGS::enabled);
        height += borders.top + borders.bottom;
    }
    return static_cast<int16_t>(height);
}

// Works in a fixed order: rows that fit, the table's own height, the first shown row, the scroll
// bar, and last the column widths, which need to know whether the bar takes space. It moves no
// cell; place_children does that from the numbers left here.
void TABLE::compute_layout()
{
    RECTANGLE area;
    get_area(area);
    if (area.height < 1)
        return;
    const int32_t pitch = info.row_height + row_gap;
    // The last row needs no gap below it, so one gap is added before dividing. In a height of 100
    // with rows of 20 and a gap of 1, 101 / 21 gives 4 rows.
    const int32_t fitting = (area.height + row_gap) / pitch;
    shown_row_count = std::max(fitting - heading_row_count, 0);
    // Cuts off the strip below the last whole row. In the same example 4 rows take 4 * 21 - 1 = 83
    // pixels, so the table becomes 17 lower. If not even one row fits, the height stays.
    if (!keep_height && fitting > 0) {
        RECTANGLE cut = get_rectangle();
        cut.height = to_short(int32_t(cut.height) - (area.height - (fitting * pitch - row_gap)));
        set_rectangle(cut);
    }
    // Scrolls just far enough to show the wanted row. With rows 10 to 14 in view, row 17 makes the
    // first row 17 - 5 + 1 = 13, while row 8 becomes the first row itself. The request is then
    // used up, so later passes leave the user's scrolling alone.
    if (row_to_show >= 0) {
        if (row_to_show < first_shown_row)
            first_shown_row = row_to_show;
        else if (row_to_show >= first_shown_row + shown_row_count)
            first_shown_row = row_to_show - shown_row_count + 1;
        row_to_show = -1;
    }
    update_scroll_bar();
    const int32_t available = area.width - get_reserved_right_width() - first_column_inset;
    // Without a visible bar every data row counts as shown. This must follow update_scroll_bar,
    // which compares the number that fits with the number of rows.
    if (!scroll_bar || !scroll_bar->is_shown())
        shown_row_count = count_data_rows();
    for (int32_t i = 0; i < layouts.get_count(); ++i)
        (*layouts.get_element_address(i))->compute_widths(available, column_gap);
}

// Rebuilds the placed children from scratch, for the rows in view only. One rectangle runs through
// all three place_rows calls and moves down with each row, so the order of the calls is the order
// on screen. A false from any of them ends the pass, since the row list may have changed.
void TABLE::place_children()
{
    restart_children();
    place_scroll_bar();
    RECTANGLE area;
    get_area(area);
    RECTANGLE row_rectangle(area.left, area.top, area.width, info.row_height);
    if (rows.get_count() == 0)
        return;
    if (!place_rows(0, info.top_heading_rows, row_rectangle, true))
        return;
    // With two heading rows in all, one of them a footer, first_shown_row 10 and five shown, the
    // calls place positions 0, then 12 to 16, then 1.
    const int32_t first_data = heading_row_count + first_shown_row;
    if (shown_row_count != 0 && !place_rows(first_data, first_data + shown_row_count, row_rectangle, false))
        return;
    place_rows(info.top_heading_rows, heading_row_count, row_rectangle, true);
}

void TABLE::place_scroll_bar()
{
    if (!scroll_bar || !scroll_bar->is_shown())
        return;
    RECTANGLE area;
    get_area(area);
    const int16_t width = scroll_bar->get_bar_width();
    const RECTANGLE bar(to_short(int32_t(area.left) + area.width - width),
                        to_short(int32_t(area.top) + int32_t(info.row_height) * info.top_heading_rows), width,
                        to_short(int32_t(area.height) - int32_t(info.row_height) * heading_row_count));
    scroll_bar->set_layout_rectangle(bar);
}

// Places the cells row by row and notes which rows are not filled yet. Only after the whole run
// are those asked for, in a single request; if cells arrived during the answer, that stretch is
// placed a second time. On return row_rectangle has its old left edge and, after a full run, the
// top of the next row.
bool TABLE::place_rows(int32_t first_position, int32_t end_position, RECTANGLE &row_rectangle, bool heading)
{
    const int16_t saved_left = row_rectangle.left;
    // Headings start at the very edge and cover the inset themselves; data cells start after it.
    const int32_t start_x = row_rectangle.left + (heading ? 0 : first_column_inset);
    const int32_t reserved = get_reserved_right_width();
    const int32_t pitch = info.row_height + row_gap;
    int32_t first_unfilled = -1;
    int32_t last_unfilled = -1;
    RECTANGLE unfilled_rectangle;
    const int32_t end = std::min(end_position, rows.get_count());
    for (int32_t p = std::max(first_position, 0); p < end; ++p) {
        ROW *row = row_at_position(p);
        const LAYOUT *layout = row->layout;
        if (!layout) {
            row_rectangle.left = saved_left;
            return false;
        }
        // The top of the first unfilled row is kept, so that the second placement can start there.
        // Filled rows between the first and the last unfilled one are asked for again with them.
        if (!row->get_bool(filled_key)) {
            if (first_unfilled < 0) {
                first_unfilled = p;
                unfilled_rectangle = row_rectangle;
            }
            last_unfilled = p;
        }
        int32_t x = start_x;
        const int32_t limit = std::min(row->count_cells(), layout->count_columns());
        for (int32_t c = 0; c < limit; ++c) {
            CELL *cell = row->get_cell(c);
            COLUMN *column = layout->get_column(c);
            // A missing cell still takes up its column, so the cells after it stay in line.
            if (!cell) {
                x += column_gap + column->width;
                continue;
            }
            WIDGET *widget = cell->widget;
            // A span reaching past the last column is cut to the columns left, so get_column below
            // finds a column for each index.
            const int32_t span = std::min(answer_or_one(widget, column_span_key), layout->count_columns() - c);
            const int32_t row_span = answer_or_one(widget, row_span_key);
            int32_t width = (span - 1) * column_gap;
            for (int32_t s = c; s < c + span; ++s)
                width += layout->get_column(s)->width;
            // Share columns get a negative width when the fixed widths exceed the space, and
            // placement ends at such a cell.
            if (width < 0) {
                row_rectangle.left = saved_left;
                return false;
            }
            int32_t advance = column_gap;
            // Headings meet in the middle of the gaps, leaving none open. With a gap of 4, an
            // inset of 10, columns of 100, 80 and 60 and 20 reserved, they run 0 to 112, 112 to
            // 196 and 196 to 278, while the data cells lie at 10 to 110, 114 to 194 and 198 to
            // 258.
            if (heading) {
                if (c == 0) {
                    width += first_column_inset + column_gap / 2;
                    advance = first_column_inset + column_gap / 2;
                } else if (c == limit - 1) {
                    width += column_gap - column_gap / 2 + reserved;
                } else {
                    width += column_gap;
                }
            }
            // A cell over several rows also covers the gaps between them: two rows of 20 with a
            // gap of 1 give 41.
            const int32_t height = info.row_height + int64_t(pitch) * (row_span - 1);
            if (widget)
                fit_cell_widget(widget, column, RECTANGLE(to_short(x), row_rectangle.top, to_short(width),
                                                          to_short(height)),
                                heading);
            // Moves by this column alone, even after a spanning cell, because the loop visits the
            // covered columns too.
            x += advance + column->width;
        }
        row_rectangle.top = to_short(int32_t(row_rectangle.top) + pitch);
    }
    row_rectangle.left = saved_left;
    // While a request is being answered, a nested placement must not send another, or rows left
    // unfilled would be asked for without end.
    if (first_unfilled < 0 || table_flags.has(TABLE_FLAGS::answering_request))
        return true;
    table_flags.add(TABLE_FLAGS::answering_request);
    table_flags.remove(TABLE_FLAGS::placed_while_answering);
    const int32_t rows_before = rows.get_count();
    // These pointers are only compared after the request, not followed, as the rows may be gone by
    // then.
    const ROW *first_before = row_at_position(first_unfilled);
    const ROW *last_before = row_at_position(last_unfilled);
    request_rows(first_unfilled, last_unfilled);
    // The owner may have cleared or removed rows while it answered: the placement stops
    // there and a new pass starts from what the table holds now.
    if (rows.get_count() < rows_before || row_at_position(first_unfilled) != first_before ||
        row_at_position(last_unfilled) != last_before) {
        table_flags.remove(TABLE_FLAGS::answering_request | TABLE_FLAGS::placed_while_answering);
        restart_children();
        request_layout();
        return false;
    }
    bool placed = true;
    // The flag answering_request is still set here, so this second round places the new cells
    // without asking again.
    if (table_flags.has(TABLE_FLAGS::placed_while_answering))
        placed = place_rows(first_unfilled, last_unfilled + 1, unfilled_rectangle, heading);
    table_flags.remove(TABLE_FLAGS::answering_request | TABLE_FLAGS::placed_while_answering);
    return placed;
}

// Gives the widget its place and makes it a child on first placement. Headings, and columns
// without an alignment, fill the cell; in aligned columns the widget lays itself out first, and
// its own size is then centred and held to the cell.
void TABLE::fit_cell_widget(WIDGET *widget, COLUMN *column, const RECTANGLE &cell, bool heading)
{
    RECTANGLE placed = cell;
    if (!heading && column && column->cell_alignment != 0) {
        widget->request_own_layout();
        placed = widget->get_rectangle();
        if (column->cell_alignment & TEXT_ALIGN_FLAGS::centre_x)
            placed.left = to_short(int32_t(cell.left) + cell.width / 2 - placed.width / 2);
        if (column->cell_alignment & TEXT_ALIGN_FLAGS::centre_y)
            placed.top = to_short(int32_t(cell.top) + cell.height / 2 - placed.height / 2);
        // Kept inside the cell, across and then down.
        auto keep_inside = [](int16_t &start, int16_t &length, int32_t cell_start, int32_t cell_length) {
            // For a cell from 10 to 59: a start of 0 with length 30 becomes 10 with length 20, and
            // a start of 70 becomes 59 with length 1. A widget ending before the cell keeps one
            // pixel at its first edge.
            const int32_t cell_last = cell_start + cell_length - 1;
            int32_t s = start;
            int32_t l = length;
            if (s < cell_start) {
                l = std::max(l - (cell_start - s), 0);
                s = cell_start;
            } else if (s > cell_last) {
                s = cell_last;
            }
            if (s + l - 1 > cell_last)
                l = cell_last - s + 1;
            else if (s + l - 1 < cell_start)
                l = cell_start - s + 1;
            start = to_short(s);
            length = to_short(l);
        };
        keep_inside(placed.left, placed.width, cell.left, cell.width);
        keep_inside(placed.top, placed.height, cell.top, cell.height);
    }
    widget->set_layout_rectangle(placed);
    if (!has_child(widget))
        CONTAINER::add_child(widget, true, -1);
    // Initialised only after it has its rectangle and its parent.
    if (!widget->is_initialised())
        widget->send_init();
}

// Tells each heading widget, footers included, its column and sort state. The settings come from
// current_layout, so it has to run again whenever the sort keys change; the layout pass does this.
void TABLE::refresh_heading_cells()
{
    if (heading_row_count == 0 || rows.get_count() == 0 || !current_layout)
        return;
    const int32_t heading_rows = std::min(heading_row_count, rows.get_count());
    for (int32_t p = 0; p < heading_rows; ++p) {
        const ROW *row = row_at_position(p);
        const int32_t limit = std::min(current_layout->count_columns(), row->count_cells());
        bool first = true;
        for (int32_t c = 0; c < limit; ++c) {
            const CELL *cell = row->get_cell(c);
            WIDGET *widget = cell ? cell->widget : nullptr;
            if (!widget)
                continue;
            if (first)
                widget->set_property(COLUMN_HEADING::first_column_key, TYPED_VALUE::construct_long(1));
            first = false;
            widget->set_property(COLUMN_HEADING::column_key, TYPED_VALUE::construct_long(c));
            const COLUMN *column = current_layout->get_column(c);
            widget->set_property(COLUMN_HEADING::sort_order_key, TYPED_VALUE::construct_long(column->sort_order));
            // Only the main sort column is told the direction; the others keep what they had.
            if (column->sort_order == 0)
                widget->set_property(COLUMN_HEADING::ascending_key,
                                     TYPED_VALUE::construct_bool(current_layout->ascending));
            if (column->sort_order == COLUMN::sorting_disabled)
                widget->disable();
            else
                widget->enable();
            if (c == limit - 1)
                widget->set_property(COLUMN_HEADING::last_column_key, TYPED_VALUE::construct_long(1));
        }
    }
}

// Paints backgrounds only, from back to front: the table box, the columns, then the rows.
void TABLE::draw(IMAGE_BASE &image)
{
    if (table_flags.has(TABLE_FLAGS::fill_table))
        plain_box_images().draw(image, get_rectangle(), WIDGET_FLAGS::enabled);
    RECTANGLE area;
    get_area(area);
    const RECTANGLE rows_area(to_short(int32_t(area.left) + first_column_inset), area.top,
                              to_short(int32_t(area.width) - first_column_inset - get_reserved_right_width()),
                              area.height);
    if (table_flags.has(TABLE_FLAGS::fill_columns))
        draw_column_backgrounds(image, rows_area);
    draw_row_backgrounds(image, rows_area);
}

void TABLE::draw_column_backgrounds(IMAGE_BASE &image, const RECTANGLE &rows_area)
{
    const LAYOUT *layout = get_first_layout();
    if (!layout)
        return;
    int32_t x = rows_area.left;
    const int32_t count = layout->count_columns();
    for (int32_t c = 0; c < count; ++c) {
        COLUMN *column = layout->get_column(c);
        int32_t left = x;
        int32_t width = column->width;
        if (c == 0) {
            left += first_column_inset;
            // Left edge and width change by the same amount, so the first column's right edge, and
            // with it the next column's start, stays put.
            width -= first_column_inset;
        }
        if (c == count - 1)
            width -= last_column_inset;
        if (STATE_IMAGE_SET *set = column->background_images.get()) {
            set->ensure_loaded();
            TYPED_VALUE mode;
            const bool boxed = set->get_image_property(get_flags().get_value(), image_mode_key, mode) &&
                               mode.get_long() == 1;
            if (!boxed)
                set->draw(image, RECTANGLE(to_short(left), rows_area.top, to_short(width), rows_area.height),
                          WIDGET_FLAGS::enabled);
        }
        x = left + width + column_gap;
    }
}

// Covers the data rows in view; heading rows get no background here. Within a row each layer goes
// over the one before: cell boxes, row picture, stripe, selection.
void TABLE::draw_row_backgrounds(IMAGE_BASE &image, const RECTANGLE &rows_area)
{
    RECTANGLE row_box(rows_area.left, to_short(int32_t(rows_area.top) + int32_t(info.row_height) * info.top_heading_rows),
                      rows_area.width, info.row_height);
    const int32_t first = heading_row_count + first_shown_row;
    const int32_t end = std::min(first + shown_row_count, rows.get_count());
    const COLOUR selection = SKIN_MANAGER::get_instance()->get_selection_colour();
    for (int32_t p = std::max(first, 0); p < end; ++p) {
        const ROW *row = row_at_position(p);
        if (table_flags.has(TABLE_FLAGS::fill_cells) && !row->selected && row->layout) {
            int32_t x = row_box.left;
            const int32_t limit = std::min(row->layout->count_columns(), row->count_cells());
            const int32_t columns = row->layout->count_columns();
            for (int32_t c = 0; c < limit;) {
                const CELL *cell = row->get_cell(c);
                // A cell spanning columns has one box across them, as its widget has.
                const int32_t span = std::min(answer_or_one(cell ? cell->widget : nullptr, column_span_key), columns - c);
                int32_t width = (span - 1) * column_gap;
                for (int32_t s = c; s < c + span; ++s)
                    width += row->layout->get_column(s)->width;
                draw_box(image, RECTANGLE(to_short(x), row_box.top, to_short(width), info.row_height),
                         BOX_STYLE_FLAGS(info.cell_box_style), cell && cell->selected ? selection : info.cell_colour,
                         1.0);
                x += width + column_gap;
                // Covered columns are skipped, or their own boxes would be drawn over the spanning
                // one.
                c += span;
            }
        }
        if (table_flags.has(TABLE_FLAGS::fill_rows))
            (row->row_images ? *row->row_images : get_row_images()).draw(image, row_box, WIDGET_FLAGS::enabled);
        // Counted by data row number rather than by place on screen, so a row keeps its shade
        // while scrolling: rows 0, 2, 4 are marked. A table with heading rows is striped even
        // without the flag.
        if ((table_flags.has(TABLE_FLAGS::stripe_rows) || heading_row_count > 0) && (p - heading_row_count) % 2 == 0)
            draw_look(image, get_stripe_images(), row_box, COLOUR(plain_stripe_colour), plain_stripe_opacity);
        if (row->selected)
            draw_look(image, get_hilight_images(), row_box, selection, plain_hilight_opacity);
        row_box.top = to_short(int32_t(row_box.top) + info.row_height + row_gap);
    }
}
