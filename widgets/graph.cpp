/*
 * Draws series of points as connected lines over a numbered grid. Callers set a range and add
 * points, each change invalidating the widget. draw then works out the plot rectangle from the
 * widget and text sizes and stores it; column_of and row_of use it to turn values into pixels, so
 * they depend on draw having set it and on a range with different ends.
 */
#include "widgets/graph.h"

#include "foundation/multi_line_string.h"
#include "foundation/raw_string.h"
#include "foundation/text_align_flags.h"
#include "foundation/text_fonts.h"
#include "foundation/typed_value.h"
#include "platform/image_base.h"

#include <cstdlib>

namespace {

// Holds a coordinate at the 16-bit limits instead of letting it wrap, so 40000 becomes 32767.
int16_t clamp16(int64_t value)
{
    return static_cast<int16_t>(value < INT16_MIN ? INT16_MIN : value > INT16_MAX ? INT16_MAX : value);
}

// The first step, counting up from 1, whose units lie more than 20 pixels apart; the
// whole span when none shorter does.
int32_t step_for(int32_t span, int32_t pixels)
{
    // For a span of 10 over 100 pixels, steps 1 and 2 lie 10 and 20 pixels apart, which is not
    // enough, so 3 is returned.
    for (int32_t k = 1; k < span; ++k)
        if (int64_t(k) * pixels / span > 20)
            return k;
    return span;
}

} // namespace

bool GRAPH_SERIES::add_point(int8_t x, int8_t y)
{
    auto *point = new GRAPH_POINT(x, y);
    // The list takes the point unless it answers a negative number, in which case the point is
    // deleted here.
    if (points.add(point) < 0) {
        delete point;
        return false;
    }
    return true;
}

PERSISTENT *GRAPH::CLASS_INFO::create() const
{
    return new GRAPH;
}

const PERSISTANT_CLASS_INFO &GRAPH::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

GRAPH::GRAPH()
{
    // Copies the skin's small text style as it is at construction.
    text_look.apply_style_flags(FONT_SPEC_FLAGS(FONT_SPEC_FLAGS::text | FONT_SPEC_FLAGS::small));
}

GRAPH::~GRAPH() = default;

void GRAPH::clear_series()
{
    series.clear(true, true);
    invalidate();
}

bool GRAPH::add_series(COLOUR colour)
{
    auto *line = new GRAPH_SERIES(colour);
    if (series.add(line) < 0) {
        delete line;
        return false;
    }
    invalidate();
    return true;
}

bool GRAPH::add_point(int8_t x, int8_t y)
{
    // A point needs a series to go into, so the first one starts a yellow series if none was
    // added. Later points join the newest series.
    if (series.get_count() == 0 && !add_series(colour_yellow))
        return false;
    if (!series.get(series.get_count() - 1)->add_point(x, y))
        return false;
    invalidate();
    return true;
}

void GRAPH::set_range(int8_t first, int8_t last, int8_t top, int8_t bottom)
{
    // The ends may run backwards, but a pair of equal ends makes draw show nothing.
    x_first = first;
    x_last = last;
    y_top = top;
    y_bottom = bottom;
    invalidate();
}

int32_t GRAPH::column_of(int32_t v) const
{
    // With left 20, width 100 and the range 0 to 10, the value 5 falls on column 70. A reversed
    // range works too, as both differences change sign.
    return plot.left + (v - x_first) * plot.width / (x_last - x_first);
}

int32_t GRAPH::row_of(int32_t v) const
{
    // Rows grow downward, so the offset is taken from the plot's last row: top 10, height 100 and
    // the range 0 to 10 put 0 on row 109 and 5 on row 59.
    return plot.top + plot.height - 1 - (v - y_bottom) * plot.height / (y_top - y_bottom);
}

void GRAPH::draw_text(IMAGE_BASE &image, const RAW_STRING &text, const RECTANGLE &box) const
{
    MULTI_LINE_STRING line;
    line.set_text(text);
    line.get_font() = text_look;
    line.set_alignment(TEXT_ALIGN_FLAGS(TEXT_ALIGN_FLAGS::centre_x));
    line.draw(&image, box, true, nullptr);
}

void GRAPH::draw(IMAGE_BASE &image)
{
    // Equal ends would make column_of or row_of divide by zero.
    if (x_first == x_last || y_top == y_bottom)
        return;
    const int32_t x = get_x(), y = get_y(), w = get_width(), h = get_height();
    const int32_t lh = get_line_height(text_look);

    const int32_t x_title_width = get_text_width(x_title, text_look, false);
    const int32_t x_title_top = y + h - lh - 5;
    draw_text(image, x_title,
              RECTANGLE(clamp16(x + (w - 1 - (x_title_width + 10)) / 2), clamp16(x_title_top),
                        clamp16(x_title_width + 10), clamp16(lh)));
    const int32_t y_title_width = get_text_width(y_title, text_look, false);
    draw_text(image, y_title, RECTANGLE(clamp16(x + 20), clamp16(y + 4), clamp16(y_title_width + 10), clamp16(lh)));

    const int32_t left = x + 20;
    const int32_t top = y + 4 + lh + 3;
    const int32_t right = x + w - 11;
    // Leaves room for the numbers between plot and title. With y 0, height 200 and line height 12,
    // the title starts at 183 and the plot runs from row 19 to 159, 141 rows.
    const int32_t bottom = x_title_top - 24;
    plot = RECTANGLE(clamp16(left), clamp16(top), clamp16(right - left + 1), clamp16(bottom - top + 1));
    // A widget too small for a plot still shows its two titles, drawn above.
    if (plot.width <= 0 || plot.height <= 0)
        return;
    const int32_t width = plot.width, height = plot.height;

    // The numbers run from the first value toward the last, backwards too.
    RAW_STRING number;
    const int32_t y_span = std::abs(y_top - y_bottom);
    // The sign makes the loop run from y_bottom toward y_top. The last value gets a number only if
    // a step lands on it: 0 to 10 by 3 shows 0, 3, 6 and 9.
    const int32_t y_step = step_for(y_span, height) * (y_top < y_bottom ? -1 : 1);
    for (int32_t v = y_bottom; y_step > 0 ? v <= y_top : v >= y_top; v += y_step) {
        number.assign_number(v);
        const int32_t tw = get_text_width(number, text_look, false);
        draw_text(image, number,
                  RECTANGLE(clamp16(left - tw - 4), clamp16(row_of(v) - lh / 2 + 2), clamp16(tw + 5), clamp16(lh)));
    }
    const int32_t x_span = std::abs(x_last - x_first);
    const int32_t x_step = step_for(x_span, width) * (x_last < x_first ? -1 : 1);
    for (int32_t v = x_first; x_step > 0 ? v <= x_last : v >= x_last; v += x_step) {
        number.assign_number(v);
        const int32_t tw = get_text_width(number, text_look, false);
        draw_text(image, number,
                  RECTANGLE(clamp16(column_of(v) - 7), clamp16(top + height + 3), clamp16(tw + 5), clamp16(lh)));
    }

    // Grid lines need a low and a high end whatever the direction. They stand at every whole value
    // between the ends, not just at the numbered ones.
    const int32_t x_low = x_first < x_last ? x_first : x_last, x_high = x_first < x_last ? x_last : x_first;
    for (int32_t v = x_low + 1; v < x_high; ++v)
        image.draw_vertical_line(RECTANGLE(clamp16(column_of(v)), plot.top, 1, plot.height), colour_grey, false);
    const int32_t y_low = y_bottom < y_top ? y_bottom : y_top, y_high = y_bottom < y_top ? y_top : y_bottom;
    for (int32_t v = y_low + 1; v < y_high; ++v)
        image.draw_horizontal_line(RECTANGLE(plot.left, clamp16(row_of(v)), plot.width, 1), colour_grey, false);
    image.draw_rectangle(plot, 1, colour_white, 255);

    // Points beyond the range are drawn where they fall, outside the plot.
    for (int32_t s = 0; s < series.get_count(); ++s) {
        const GRAPH_SERIES &line = *series.get(s);
        // Each pair of neighbours makes one line, so a series of fewer than two points draws
        // nothing.
        for (int32_t i = 0; i + 1 < line.count_points(); ++i) {
            const GRAPH_POINT a = line.get_point(i), b = line.get_point(i + 1);
            image.draw_line_between(POINT(clamp16(column_of(a.x)), clamp16(row_of(a.y))),
                                    POINT(clamp16(column_of(b.x)), clamp16(row_of(b.y))), line.get_colour(), false);
        }
    }
}

bool GRAPH::set_property(uint32_t key, const TYPED_VALUE &value)
{
    if (key == x_title_key || key == y_title_key) {
        (key == x_title_key ? x_title : y_title) = value.get_string();
        invalidate();
        return true;
    }
    return CONTAINER::set_property(key, value);
}

bool GRAPH::get_property(uint32_t key, TYPED_VALUE &value) const
{
    if (key == x_title_key || key == y_title_key) {
        value = TYPED_VALUE::construct_string(key == x_title_key ? x_title : y_title);
        return true;
    }
    return CONTAINER::get_property(key, value);
}
