/*
 * Rebuilds the caret cells each time the text is wrapped, in one flat list that runs through the
 * lines in order.
 */
#include "widgets/editable_text.h"

#include "foundation/array.h"
#include "foundation/text_fonts.h"

void EDITABLE_TEXT::wrap(const RECTANGLE &box)
{
    CLICKABLE_TEXT::wrap(box);
    // Old cells must go first, or the new ones would be added behind them and every index would be
    // off.
    cells.clear();
    for (int32_t i = 0; i < get_line_count(); ++i)
        if (const STRING *line = get_line(i))
            add_line_cells(*line, i);
}

// Adds one cell more than the line has characters. For widths 6 and 4 the cells start at x = 0 and
// 6, and the end cell at 10; the next line's first cell then has index 3.
void EDITABLE_TEXT::add_line_cells(const RAW_STRING &line, int32_t line_number)
{
    const int32_t height = get_font_line_height();
    const int32_t top = line_number * (height + get_line_spacing());
    int32_t x = 0;
    // Each cell is as wide as its character's whole advance, so the cells of a line meet.
    for (int32_t i = 0; i < line.get_length(); ++i) {
        const int32_t width = get_text_width(RAW_STRING(static_cast<char>(line.get_char(i))), get_font(), true);
        cells.push_back(RECTANGLE(static_cast<int16_t>(x), static_cast<int16_t>(top), static_cast<int16_t>(width),
                                  static_cast<int16_t>(height + 1)));
        x += width;
    }
    cells.push_back(
        RECTANGLE(static_cast<int16_t>(x), static_cast<int16_t>(top), 1, static_cast<int16_t>(height + 1)));
}

const RECTANGLE *EDITABLE_TEXT::get_cell(int32_t index) const
{
    if (index < 0) {
        report_array_out_of_bounds();
        return nullptr;
    }
    // The count itself is an ordinary miss, so a caller can step through the cells until it gets
    // null.
    if (index >= cell_count())
        return nullptr;
    return &cells[static_cast<size_t>(index)];
}
