// What the person panels share: setting a child's text, showing or hiding a line with its
// caption, joining texts, and reading a colour or a number the layout may give.
#pragma once

#include "foundation/raw_string.h"
#include "widgets/widget.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

class COLOUR;
class PROPERTY_LIST;
class TABLE;

namespace panel_support {

constexpr uint32_t white = 0xFFFFFFFFu;
constexpr uint32_t yellow = 0xFFFFF000u;
// The ground of the attribute tables' cells.
constexpr uint32_t attribute_cell_grey = 0xFF605F5Cu;

constexpr uint32_t colour_key = WIDGET::colour_key;
constexpr uint32_t style_key = 0x73706563u;     // the font record's style flags
constexpr uint32_t alignment_key = WIDGET::alignment_key;
constexpr uint32_t span_key = 0x636C7370u;      // 'clsp'
constexpr uint32_t title_key = 0x7469746Cu;     // 'titl'
constexpr uint32_t excellent_key = 0x65786361u; // 'exca'

// The text style 'text' of the font flags, and the alignments the panels' cells use.
constexpr int32_t text_style = 4;
constexpr int32_t align_centre = 3;
constexpr int32_t align_left = 4;
constexpr int32_t align_right = 8;

// Nothing when the widget is none.
void set_text(WIDGET *widget, const RAW_STRING &text);
void set_text(WIDGET *widget, const char *untranslated);
void show_line(WIDGET *line, bool shown);

// The texts in order with the separator between them.
RAW_STRING join(const std::vector<RAW_STRING> &texts, const char *separator);

// The colour the widget's property holds, else the fallback; present tells which.
uint32_t read_colour(const WIDGET &widget, uint32_t key, uint32_t fallback, bool *present = nullptr);
// The unsigned byte of the widget's property, else the fallback.
uint8_t read_byte(const WIDGET &widget, uint32_t key, uint8_t fallback);
// The pointer the widget's property holds; none when it is absent or null.
void *read_pointer(const WIDGET &widget, uint32_t key, bool *present = nullptr);
int32_t read_long(const WIDGET &widget, uint32_t key, int32_t fallback);
bool read_bool(const WIDGET &widget, uint32_t key);

// A label's properties: the text style, the text, its alignment and colour.
void label_properties(PROPERTY_LIST &list, const RAW_STRING &text, int32_t alignment, uint32_t colour);
// The indexes of the names in the order of the names, equal names in index order.
template <size_t N>
std::array<int32_t, N> order_by_name(const std::array<RAW_STRING, N> &names)
{
    std::array<int32_t, N> order;
    for (size_t i = 0; i < N; ++i)
        order[i] = static_cast<int32_t>(i);
    std::stable_sort(order.begin(), order.end(),
                     [&names](int32_t a, int32_t b) { return names[size_t(a)].compare(names[size_t(b)]) < 0; });
    return order;
}
// An attribute's row below the table's last: its name in white, its value (a dash below 1)
// centred in the colour given.
void add_attribute_row(TABLE &table, const RAW_STRING &name, int8_t value, uint32_t colour);
// The attribute tables' cells, white or in an attribute's colour: on a grey dark enough for
// the white to read at 6.4:1 and the yellow at 5.4:1. The table's own darkened cells halve the
// light ground to 120,119,115, on which white read at 4.4:1 and yellow at 3.7:1.
void use_attribute_cells(TABLE &table);
// Cells of dark body text: none drawn, so that the text reads on the table's light rows,
// where the darkened cells left black at 4.2:1.
void use_plain_cells(TABLE &table);

} // namespace panel_support
