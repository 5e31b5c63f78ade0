/*
 * Breaks text into lines for a box and records where its clickable stretches lie, with a separate
 * rectangle on each line a stretch runs over. CLICKABLE_TEXT::wrap drives the work: it calls
 * begin_wrap before the first line and line_done as each line is finished, and EDITABLE_TEXT uses
 * these calls to keep a cell for each character. Hot spots are measured on left-aligned lines and
 * shifted at the end, so look them up only after a wrap.
 */
#include "widgets/clickable_text.h"

#include "foundation/array.h"
#include "foundation/text_align_flags.h"
#include "foundation/text_fonts.h"
#include "screen_framework/embedded_parser.h"

namespace {

// Saturates instead of wrapping round: 40000 becomes 32767, where a plain cast would give -25536.
int16_t clamp16(int64_t value)
{
    return static_cast<int16_t>(value < -32768 ? -32768 : value > 32767 ? 32767 : value);
}

} // namespace

void CLICKABLE_TEXT::set_text(const RAW_STRING &new_text)
{
    take_text(new_text);
}

const HOT_SPOT *CLICKABLE_TEXT::get_hot_spot(int32_t index) const
{
    HOT_SPOT *const *slot = hot_spots.get_element_address(index);
    return slot ? *slot : nullptr;
}

const HOT_SPOT *CLICKABLE_TEXT::find_hot_spot(POINT point, POINT origin) const
{
    // Hot spots lie where the lines were wrapped; a text scrolled down by its first
    // visible line is drawn that many lines higher.
    const int64_t pitch = int64_t(get_font_line_height()) + get_line_spacing();
    const int64_t px = int64_t(point.x) - origin.x;
    const int64_t py = int64_t(point.y) - origin.y + pitch * get_top_line() + get_line_spacing();
    for (int32_t i = 0; i < hot_spots.get_count(); ++i) {
        const HOT_SPOT *spot = hot_spots.get(i);
        const RECTANGLE &r = spot->rectangle;
        if (px >= r.left && px <= int64_t(r.left) + r.width - 1 && py >= r.top && py <= int64_t(r.top) + r.height - 1)
            return spot;
    }
    return nullptr;
}

void CLICKABLE_TEXT::wrap(const RECTANGLE &box)
{
    begin_lines(box);
    hot_spots.clear(true, false);
    const FONT_SPEC &font = get_font();
    const int64_t width = box.width;
    const int64_t blank = get_text_width(RAW_STRING(" "), font, true);
    const int32_t height = get_line_height(font);
    const int32_t spacing = get_line_spacing();

    STRING *line = new STRING;
    int64_t x = 0;
    int64_t y = 0;
    HOT_SPOT *open = nullptr;
    // A height of 12 gives a cell at 0 and 13 high; -12 gives one at -12, also 13 high, so the
    // cell's height stays positive.
    RECTANGLE cell = height >= 0 ? RECTANGLE(0, 0, 1, clamp16(int64_t(height) + 1))
                                 : RECTANGLE(0, clamp16(height), 1, clamp16(1 - int64_t(height)));
    auto close = [this, &open](int64_t right) {
        // The right edge is inclusive, matching find_hot_spot: left 10 and right 50 give width 41,
        // which hits 10 to 50. An open spot is in no list until this runs.
        open->rectangle.width = clamp16(right - open->rectangle.left + 1);
        if (hot_spots.add(open) < 0)
            delete open;
        open = nullptr;
    };
    begin_wrap();

    EMBEDDED_PARSER parser;
    parser.reset();
    const STRING &source = get_text();
    // Every pass takes at least one character of the text, or ends the loop.
    for (;;) {
        const bool got = source.next_chunk(parser);
        const int32_t breaks = parser.get_line_break_count();
        const int32_t blanks = parser.get_blank_count();
        // The separators after the last word still end lines and add blanks.
        if (!got && breaks == 0 && blanks == 0)
            break;
        const RAW_STRING word = got ? RAW_STRING(parser.get_chunk()) : RAW_STRING();
        const int32_t state = got ? parser.get_state() : int32_t(EMBEDDED_PARSER::plain_text);
        const bool starts = state == EMBEDDED_PARSER::first_word || state == EMBEDDED_PARSER::only_word;
        const bool in_stretch = state >= EMBEDDED_PARSER::first_word && parser.get_properties().get_count() > 0;

        // Here x is still the end of the previous word, so the blanks before this word stay
        // outside the closed spot.
        if (open && (starts || !in_stretch))
            close(x);
        const int64_t x0 = x;
        const bool line_was_empty = line->is_empty();
        for (int32_t i = 0; i < blanks; ++i)
            line->append_char(' ');
        int64_t spot_x = x0 + int64_t(blanks) * blank;
        line->append(word);
        x = get_text_width(*line, font, false);

        // A word too wide for the box that begins the text stays on its line: breaking
        // before it would leave an empty line and move every later character's place.
        int32_t ends = breaks;
        if (breaks == 0 && is_multi_line() && x > width && !line_was_empty)
            ends = 1;
        if (ends > 0) {
            line->truncate(line->get_length() - word.get_length());
            // At a wrap one blank gives way to the end cell that line_done adds. "ab cd" wrapped
            // after "ab" makes the cells a, b, end, c, d, end, so c keeps index 3 as in the text.
            if (breaks == 0 && line->get_length() > 0 && line->get_char(line->get_length() - 1) == ' ')
                line->truncate(line->get_length() - 1);
            for (int32_t i = 0; i < ends; ++i) {
                y += spacing + height;
                STRING *next = new STRING;
                if (open) {
                    // A stretch that runs over the line end is split. Its properties are copied
                    // first because close may delete the spot and clears the pointer.
                    PROPERTY_LIST properties(open->properties);
                    close(x0);
                    open = new HOT_SPOT{RECTANGLE(0, clamp16(y), 0, clamp16(height)), next, properties};
                }
                line_done(*line, cell, height);
                add_line(line);
                line = next;
            }
            line->append(word);
            x = get_text_width(*line, font, false);
            spot_x = 0;
        }
        // A stretch without words draws nothing and has nowhere to be clicked.
        if (starts && !word.is_empty())
            open = new HOT_SPOT{RECTANGLE(clamp16(spot_x), clamp16(y), 0, clamp16(height)), line,
                                parser.get_properties()};
        if (!got)
            break;
    }
    // This runs even when the loop took nothing, so empty text still yields one line.
    line_done(*line, cell, height);
    add_line(line);
    if (open)
        close(x);

    if (hot_spots.get_count() == 0)
        return;
    const int64_t dy = get_first_line_top(box, font) - box.top;
    const uint32_t alignment = get_alignment().get_value();
    for (int32_t i = 0; i < hot_spots.get_count(); ++i) {
        HOT_SPOT *spot = hot_spots.get(i);
        int64_t dx = 0;
        // Each spot moves with its own line, measured now that the line is complete: in a box 200
        // wide, a line of 120 moves 40 when centred and 80 when right-aligned.
        const int64_t line_width = spot->line ? get_text_width(*spot->line, font, false) : 0;
        if (alignment & TEXT_ALIGN_FLAGS::centre_x)
            dx = (width - line_width) / 2;
        else if (alignment & TEXT_ALIGN_FLAGS::right)
            dx = width - line_width;
        spot->rectangle.left = clamp16(spot->rectangle.left + dx);
        spot->rectangle.top = clamp16(spot->rectangle.top + dy);
    }
}

const RECTANGLE *EDITABLE_TEXT::get_cell(int32_t index) const
{
    if (index < 0) {
        report_array_out_of_bounds();
        return nullptr;
    }
    // The cell belongs to the list that the next wrap empties, so the pointer must not be kept
    // past it.
    RECTANGLE *const *slot = cells.get_element_address(index);
    return slot ? *slot : nullptr;
}

void EDITABLE_TEXT::begin_wrap()
{
    // Cells left from an earlier wrap would push the new ones to wrong indexes.
    cells.clear(true, false);
}

void EDITABLE_TEXT::line_done(const STRING &line, RECTANGLE &cell, int32_t line_height)
{
    const FONT_SPEC &font = get_font();
    for (int32_t i = 0; i < line.get_length(); ++i) {
        // Followed by a blank, the character counts its whole advance.
        RAW_STRING pair;
        pair.append_char(line.get_char(i));
        pair.append_char(' ');
        cell.width = clamp16(get_text_width(pair, font, false));
        RECTANGLE *kept = new RECTANGLE(cell);
        if (cells.add(kept) < 0)
            delete kept;
        cell.left = clamp16(int64_t(cell.left) + cell.width);
    }
    // One more cell, 1 wide, marks the place after the last character, so even an empty line has a
    // cell.
    cell.width = 1;
    RECTANGLE *end = new RECTANGLE(cell);
    if (cells.add(end) < 0)
        delete end;
    // The cell carries over to the next line, moving down by the same step as y in wrap.
    cell.top = clamp16(int64_t(cell.top) + line_height + get_line_spacing());
    cell.left = 0;
}
