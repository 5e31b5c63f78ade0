// The text of an edit box: a wrapped text that also keeps one cell per character of each
// line and a 1-pixel cell at each line's end, where the caret stands after the line's last
// character. Cells are relative to where the first line is drawn; cell i is the place of
// character i of the text, the end cell of a line standing for the break that ends it.
#pragma once

#include "widgets/clickable_text.h"

#include <cstdint>
#include <vector>

class EDITABLE_TEXT : public CLICKABLE_TEXT
{
public:
    void wrap(const RECTANGLE &box) override;

    int32_t cell_count() const { return static_cast<int32_t>(cells.size()); }
    // Null at or beyond the count; a negative index is reported as out of bounds.
    const RECTANGLE *get_cell(int32_t index) const;

private:
    void add_line_cells(const RAW_STRING &line, int32_t line_number);

    std::vector<RECTANGLE> cells;
};
