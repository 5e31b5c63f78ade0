/*
 * Turns an outline into a coverage map in three calls that must come in the order create, fill,
 * free. Creating checks the points, sizes the row and column lists from their box and walks the
 * contours; curves are halved into short lines, and each line leaves its crossings in sorted
 * lists, one per pixel row and one per pixel column. Filling derives the map's bounds from those
 * crossings, writes the row estimates and then mixes the column estimates into them. The crossings
 * come from a pool that is given back in whole blocks, never singly.
 */
#include "platform/scan_converter.h"

#include "platform/fixed_point.h"
#include "platform/scaler_memory.h"

#include <cstring>
#include <new>

namespace {

// Coordinates beyond 4 million pixels: no glyph of a drawable size reaches them, and sums of
// a few of them must stay within 32 bits.
constexpr int32_t coordinate_limit = 1 << 28;
// A place inside a pixel runs from 0 to 63 and counts double, so 63 * 2 = 126 is the most a pixel
// can hold.
constexpr int32_t full = 126;

// The centre line of pixel row or column k, 26.6.
int32_t centre(int32_t k)
{
    // Row 0 has its centre at 32 and row -1 at -32.
    return k * 64 + 32;
}

// The first row or column whose centre lies at or above v.
int32_t first_centre_from(int32_t v)
{
    // The bias of 31 makes a centre count as its own row: 32 gives 0, 33 gives 1.
    return (v + 31) >> 6;
}

int32_t coordinate_of(const SCAN_CROSSING *crossing)
{
    // The shift drops the direction bit and rounds down, so negative places come back whole: -5
    // rightward is stored as -9, and -9 >> 1 is -5.
    return crossing->value >> 1;
}

// +1 or -1 by the crossing's direction bit.
int32_t winding_of(const SCAN_CROSSING *crossing)
{
    // add_line sets the bit for lines that run rightward or upward.
    return (crossing->value & 1) ? 1 : -1;
}

// Hands out the next crossing of the current block with both fields unset; insert fills them. When
// the block is used up a further one is allocated and noted in the block list, which is how free
// finds it.
SCAN_CROSSING *new_crossing(SCAN_CONVERTER *converter)
{
    if (converter->free_left == 0) {
        SCALER_MEMORY *memory = converter->memory;
        if (converter->block_count == converter->block_capacity) {
            const int32_t capacity = converter->block_capacity * 2;
            const uint32_t size = static_cast<uint32_t>(capacity) * sizeof(SCAN_CROSSING *);
            // The first list is an array inside the record, not a block of its own, so it cannot
            // be resized: its entries are copied to a new block. Later doublings, from 64 to 128
            // and on, can use reallocate.
            if (converter->blocks == converter->stored_block_list) {
                SCAN_CROSSING **blocks = static_cast<SCAN_CROSSING **>(SCALER_MEMORY::allocate(memory, size));
                std::memcpy(blocks, converter->blocks, converter->block_count * sizeof(SCAN_CROSSING *));
                converter->blocks = blocks;
            } else {
                converter->blocks =
                    static_cast<SCAN_CROSSING **>(SCALER_MEMORY::reallocate(memory, converter->blocks, size));
            }
            converter->block_capacity = capacity;
        }
        const int32_t count = converter->further_block_crossings;
        SCAN_CROSSING *block = static_cast<SCAN_CROSSING *>(
            SCALER_MEMORY::allocate(memory, static_cast<uint32_t>(count) * sizeof(SCAN_CROSSING)));
        // Noted at once, so that free can release it; the block inside the record is never listed
        // here.
        converter->blocks[converter->block_count++] = block;
        converter->next_free = block;
        converter->free_left = count;
    }
    --converter->free_left;
    return converter->next_free++;
}

// Into the list in ascending order, after the equal values.
void insert(SCAN_CONVERTER *converter, SCAN_CROSSING **lists, int32_t list_count, int32_t index,
            int32_t value)
{
    // Every crossing of the outline lies within the ranges the point box gave.
    if (index < 0 || index >= list_count)
        return;
    // Taken after the range check, so a dropped crossing costs nothing from the pool.
    SCAN_CROSSING *crossing = new_crossing(converter);
    crossing->value = value;
    // link is the pointer to be changed, be it the list head or some crossing's next, so the front
    // and the end of a list need no case of their own. The direction bit takes part in the order:
    // at place 7 a crossing of value 14 comes before one of value 15.
    SCAN_CROSSING **link = &lists[index];
    while (*link && (*link)->value <= value)
        link = &(*link)->next;
    crossing->next = *link;
    *link = crossing;
}

// The place along one axis where the line from (a, a_other) to (b, b_other) crosses the
// centre line at c, a < c < b.
int32_t interpolate(const SCAN_CONVERTER *converter, int32_t c, int32_t a, int32_t a_other, int32_t b,
                    int32_t b_other)
{
    const int32_t along = b - a;
    const int32_t across = b_other - a_other;
    // Up to 46,339 on both axes the product below is at most 46,339 * 46,339 = 2,147,302,921,
    // which fits in 32 bits. Beyond that the quotient is taken first and then scaled. The large
    // flag spares small glyphs the three comparisons.
    if (converter->large && (along >= 46340 || across < -46339 || across > 46339))
        return a_other + fixed_multiply(across, fixed_divide(converter->memory, c - a, along));
    // From (1, 1) to (129, 65) at the centre 32: 1 + 31 * 64 / 128 = 16, the division dropping the
    // half. The caller orders the ends so that along is above 0.
    return a_other + (c - a) * across / along;
}

// Up to 32 lists use the array inside the record, more take a block; free compares the pointers to
// tell which it was.
SCAN_CROSSING **list_heads(SCALER_MEMORY *memory, int32_t count, SCAN_CROSSING **stored)
{
    SCAN_CROSSING **heads = stored;
    if (count > SCAN_CONVERTER::stored_lists)
        heads = static_cast<SCAN_CROSSING **>(
            SCALER_MEMORY::allocate(memory, static_cast<uint32_t>(count) * sizeof(SCAN_CROSSING *)));
    // The lists must start out empty, and an allocated block arrives with arbitrary contents.
    std::memset(heads, 0, static_cast<size_t>(count) * sizeof(SCAN_CROSSING *));
    return heads;
}

void split_curve(SCAN_CONVERTER *converter, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t x2,
                 int32_t y2, int32_t depth)
{
    // At depth 0 the chord stands for the curve, so a depth of 3 ends in 8 lines.
    if (depth == 0) {
        SCAN_CONVERTER::add_line(converter, x0, y0, x2, y2);
        return;
    }
    // The point at the curve's middle, taken from the three given points in one rounding. Both
    // halves use it, so they meet exactly: for 0, 100, 100 it is 302 >> 2 = 75, and the halves get
    // the control points 50 and 100.
    const int32_t middle_x = (x0 + 2 * x1 + x2 + 2) >> 2;
    const int32_t middle_y = (y0 + 2 * y1 + y2 + 2) >> 2;
    split_curve(converter, x0, y0, (x0 + x1 + 1) >> 1, (y0 + y1 + 1) >> 1, middle_x, middle_y, depth - 1);
    split_curve(converter, middle_x, middle_y, (x1 + x2 + 1) >> 1, (y1 + y2 + 1) >> 1, x2, y2, depth - 1);
}

int32_t midpoint(int32_t a, int32_t b)
{
    // A half rounds towards the higher value: 3 and 4 give 4, -3 and -4 give -3.
    return (a + b + 1) >> 1;
}

// One contour, from its first on-curve point (or the one its ends imply) round to it again.
void walk_contour(SCAN_CONVERTER *converter, int32_t start, int32_t end, const int32_t *x, const int32_t *y,
                  const uint8_t *on_curve)
{
    // The walk visits the points after the beginning in order and ends on the beginning,
    // so the last point visited is always on the curve.
    int32_t begin_x = 0;
    int32_t begin_y = 0;
    int32_t first = start;
    int32_t last = end;
    // The beginning must lie on the curve. If the start point does, the walk goes on from the next
    // one. If only the end point does, the walk begins there and leaves it out of the visits, as
    // the closing visit stands for it. If neither does, the beginning is the point implied midway
    // between them and both are visited.
    if (on_curve[start]) {
        begin_x = x[start];
        begin_y = y[start];
        first = start + 1;
    } else if (on_curve[end]) {
        begin_x = x[end];
        begin_y = y[end];
        last = end - 1;
    } else {
        begin_x = midpoint(x[end], x[start]);
        begin_y = midpoint(y[end], y[start]);
    }
    // Visit i runs from first to last + 1, the closing visit being the beginning itself.
    const auto visit_x = [&](int32_t i) { return i > last ? begin_x : x[i]; };
    // Any index past last answers with the beginning, so looking one point ahead from the last one
    // never reads another contour's points.
    const auto visit_y = [&](int32_t i) { return i > last ? begin_y : y[i]; };
    const auto visit_on = [&](int32_t i) { return i > last || on_curve[i] != 0; };
    int32_t current_x = begin_x;
    int32_t current_y = begin_y;
    for (int32_t i = first; i <= last + 1;) {
        if (visit_on(i)) {
            SCAN_CONVERTER::add_line(converter, current_x, current_y, visit_x(i), visit_y(i));
            current_x = visit_x(i);
            current_y = visit_y(i);
            ++i;
            continue;
        }
        // An off-curve point is only a control point, so the end of its curve depends on the point
        // after it.
        const int32_t control_x = visit_x(i);
        const int32_t control_y = visit_y(i);
        int32_t to_x = visit_x(i + 1);
        int32_t to_y = visit_y(i + 1);
        // An on-curve point ends the curve and is used up with it. Two off-curve points in a row
        // imply an on-curve point midway: controls at 10 and 20 end this curve at 15, and stepping
        // by one leaves 20 as the control point of the next.
        if (visit_on(i + 1)) {
            i += 2;
        } else {
            to_x = midpoint(control_x, to_x);
            to_y = midpoint(control_y, to_y);
            i += 1;
        }
        SCAN_CONVERTER::add_curve(converter, current_x, current_y, control_x, control_y, to_x, to_y);
        current_x = to_x;
        current_y = to_y;
    }
}

// The first and last list in range that hold a crossing, as absolute rows or columns;
// false when none does.
bool used_range(SCAN_CROSSING *const *lists, int32_t first, int32_t count, int32_t &from, int32_t &to)
{
    from = 0;
    to = -1;
    for (int32_t index = 0; index < count; ++index)
        if (lists[index]) {
            // Still in the empty state, so this is the first list found; from stays put afterwards
            // and only to moves on.
            if (to < from)
                from = first + index;
            to = first + index;
        }
    return to >= from;
}

// Both tests run for each value, so a box started inside out takes both its bounds from the first
// one.
void take_in(int32_t value, int32_t &low, int32_t &high)
{
    if (value < low)
        low = value;
    if (value > high)
        high = value;
}

// Rows give the vertical extent by their centres and the horizontal one by their crossings;
// columns do the same the other way round. The box starts as the middle of the point box, so an
// outline without crossings still yields one point, from which fill makes a map of a single pixel.
void find_bounds(SCAN_CONVERTER *converter)
{
    const int32_t middle_x = (converter->point_x_min + converter->point_x_max) >> 1;
    const int32_t middle_y = (converter->point_y_min + converter->point_y_max) >> 1;
    converter->x_min = converter->x_max = middle_x;
    converter->y_min = converter->y_max = middle_y;
    int32_t from = 0;
    int32_t to = -1;
    if (used_range(converter->row_lists, converter->first_row, converter->row_count, from, to)) {
        take_in(centre(from), converter->y_min, converter->y_max);
        take_in(centre(to), converter->y_min, converter->y_max);
        for (int32_t row = from; row <= to; ++row) {
            const SCAN_CROSSING *crossing = converter->row_lists[row - converter->first_row];
            if (!crossing)
                continue;
            // The lists are sorted, so the first and the last crossing are the extremes of the
            // row.
            take_in(coordinate_of(crossing), converter->x_min, converter->x_max);
            while (crossing->next)
                crossing = crossing->next;
            take_in(coordinate_of(crossing), converter->x_min, converter->x_max);
        }
    }
    // With no crossings these stay 0 and -1, and the loop in fill_rows does not run.
    converter->used_first_row = from;
    converter->used_last_row = to;
    from = 0;
    to = -1;
    if (used_range(converter->column_lists, converter->first_column, converter->column_count, from, to)) {
        take_in(centre(from), converter->x_min, converter->x_max);
        take_in(centre(to), converter->x_min, converter->x_max);
        for (int32_t column = from; column <= to; ++column) {
            const SCAN_CROSSING *crossing = converter->column_lists[column - converter->first_column];
            if (!crossing)
                continue;
            take_in(coordinate_of(crossing), converter->y_min, converter->y_max);
            while (crossing->next)
                crossing = crossing->next;
            take_in(coordinate_of(crossing), converter->y_min, converter->y_max);
        }
    }
    converter->used_first_column = from;
    converter->used_last_column = to;
    converter->box_found = true;
}

// The two estimates of a pixel cut by an edge, the one nearer half coverage weighing more;
// a full or an empty estimate weighs 1. Estimates are held to 0-126, where every weight is
// positive, so the sum of the weights is never 0.
int32_t mix(int32_t a, int32_t b)
{
    // Column estimates can arrive as sums of several spans, hence the limits before the weights
    // are formed.
    a = a < 0 ? 0 : a > full ? full : a;
    b = b < 0 ? 0 : b > full ? full : b;
    // For 126 and 60 the weights are 1 and 1 + 60 * 66 = 3961, which gives 60: the cut estimate
    // wins. For 126 and 0 both weigh 1, which gives 63.
    const int32_t weight_a = 1 + a * (full - a);
    const int32_t weight_b = 1 + b * (full - b);
    return (a * weight_a + b * weight_b) / (weight_a + weight_b);
}

// Each span of a list by the nonzero winding rule, from its first to its last crossing.
template <class SPAN> void for_each_span(const SCAN_CROSSING *crossing, SPAN span)
{
    // A crossing left without a partner makes no span.
    while (crossing && crossing->next) {
        const SCAN_CROSSING *first = crossing;
        int32_t count = winding_of(first);
        const SCAN_CROSSING *last = first;
        crossing = first->next;
        do {
            last = crossing;
            count += winding_of(crossing);
            crossing = crossing->next;
        } while (count != 0 && crossing);
        span(coordinate_of(first), coordinate_of(last));
    }
}

void fill_rows(SCAN_CONVERTER *converter)
{
    const int32_t width = converter->row_bytes;
    int32_t last = converter->used_last_row;
    if (last >= converter->top)
        last = converter->top - 1;
    for (int32_t row = converter->used_first_row; row <= last; ++row) {
        if (row < converter->bottom)
            continue;
        // The map has its top row first, so row top - 1 lies at offset 0.
        uint8_t *pixels = converter->coverage + static_cast<size_t>(converter->top - 1 - row) * width;
        for_each_span(converter->row_lists[row - converter->first_row], [&](int32_t xa, int32_t xb) {
            const int32_t ca = (xa >> 6) - converter->left;
            const int32_t cb = (xb >> 6) - converter->left;
            // A span that reaches outside the map is dropped whole, not cut to fit.
            if (ca < 0 || cb >= width)
                return;
            const int32_t fa = xa & 63;
            const int32_t fb = xb & 63;
            // Both ends in one pixel: from 10 to 30 adds 40. It is added because several spans may
            // share a pixel; spans of one list do not overlap, so the sum stays within 126.
            if (ca == cb) {
                pixels[ca] = static_cast<uint8_t>(pixels[ca] + (fb - fa) * 2);
                return;
            }
            // From 80 to 208: pixel 1 gains 126 - 32 = 94, pixel 2 is set to 126, and pixel 3
            // gains 32.
            pixels[ca] = static_cast<uint8_t>(pixels[ca] + full - fa * 2);
            for (int32_t column = ca + 1; column < cb; ++column)
                pixels[column] = full;
            pixels[cb] = static_cast<uint8_t>(pixels[cb] + fb * 2);
        });
    }
}

// Must run after fill_rows, because mix takes the byte already in the map as the row estimate.
// Pixels strictly between the two ends of a span keep the value from the rows.
void fill_columns(SCAN_CONVERTER *converter)
{
    const int32_t width = converter->row_bytes;
    for (int32_t column = converter->used_first_column; column <= converter->used_last_column; ++column) {
        const int32_t at = column - converter->left;
        if (at < 0 || at >= width)
            continue;
        const auto pixel = [&](int32_t y) -> uint8_t * {
            const int32_t row = converter->top - 1 - (y >> 6);
            return row < 0 || row >= converter->height
                       ? nullptr
                       : converter->coverage + static_cast<size_t>(row) * width + at;
        };
        // The mix is not additive, so a pixel shared by several spans must be mixed once, with
        // their sum. pending is the pixel whose column estimate is still being gathered.
        uint8_t *pending = nullptr;
        uint8_t *in_hand = nullptr;
        int32_t pending_coverage = 0;
        for_each_span(converter->column_lists[column - converter->first_column], [&](int32_t ya, int32_t yb) {
            uint8_t *start = pixel(ya);
            uint8_t *end = pixel(yb);
            if (!start || !end)
                return;
            // This span starts in another pixel, so the gathered estimate is complete and goes
            // into the map.
            if (pending && pending != start) {
                *pending = static_cast<uint8_t>(mix(*pending, pending_coverage));
                pending_coverage = 0;
            }
            // Spans 10 to 30 and 40 to 100 show both cases. The first stays in one pixel and
            // leaves 40 pending. The second leaves that pixel, which is mixed with 40 + 126 - 80 =
            // 86, and 36 * 2 = 72 becomes pending for the pixel above.
            if ((ya >> 6) == (yb >> 6)) {
                pending_coverage += ((yb & 63) - (ya & 63)) * 2;
                in_hand = start;
            } else {
                *start = static_cast<uint8_t>(mix(*start, pending_coverage + full - (ya & 63) * 2));
                in_hand = end;
                pending_coverage = (yb & 63) * 2;
            }
            pending = in_hand;
        });
        // No further span comes to settle the last pixel, so it is mixed here.
        if (in_hand)
            *in_hand = static_cast<uint8_t>(mix(*in_hand, pending_coverage));
    }
}

} // namespace

SCAN_CONVERTER *SCAN_CONVERTER::create(SCALER_MEMORY *memory, int32_t contour_count,
                                       const uint16_t *contour_starts, const uint16_t *contour_ends,
                                       const int32_t *x, const int32_t *y, const uint8_t *on_curve,
                                       int32_t grey_level, int32_t curve_kind, int32_t dropout_flags,
                                       int32_t curve_tolerance)
{
    void *record = SCALER_MEMORY::get_buffer(memory, sizeof(SCAN_CONVERTER), scaler_slot_scan_converter);
    // The buffer may hold an earlier glyph's record. Value-initialising clears it, so the coverage
    // pointer is null, the block count 0 and the box not yet found.
    SCAN_CONVERTER *converter = new (record) SCAN_CONVERTER{};
    converter->memory = memory;
    converter->grey_level = grey_level;
    converter->curve_kind = curve_kind;
    converter->dropout_flags = dropout_flags;
    converter->columns_wanted = true;
    converter->curve_tolerance = curve_tolerance < fewest_curve_tolerance ? fewest_curve_tolerance
                                 : curve_tolerance > most_curve_tolerance ? most_curve_tolerance
                                                                          : curve_tolerance;
    // These pointers lead into the record itself, so it must not be copied or moved.
    converter->blocks = converter->stored_block_list;
    converter->block_capacity = stored_blocks;
    converter->next_free = converter->first_block;
    converter->free_left = first_block_crossings;
    converter->row_lists = converter->stored_row_lists;
    converter->column_lists = converter->stored_column_lists;

    // The last contour's end point is taken as the highest point index, so the contours must come
    // in ascending order.
    const int32_t point_count = contour_count > 0 ? contour_ends[contour_count - 1] + 1 : 0;
    // The box starts inside out; the first point sets both bounds.
    converter->point_x_min = converter->point_y_min = coordinate_limit;
    converter->point_x_max = converter->point_y_max = -coordinate_limit;
    for (int32_t point = 0; point < point_count; ++point) {
        // Checked before any difference is formed: within 2^28 either way, the width and height
        // below cannot overflow.
        if (x[point] < -coordinate_limit || x[point] > coordinate_limit || y[point] < -coordinate_limit ||
            y[point] > coordinate_limit)
            SCALER_MEMORY::fail(memory, scaler_font_data_out_of_bounds);
        take_in(x[point], converter->point_x_min, converter->point_x_max);
        take_in(y[point], converter->point_y_min, converter->point_y_max);
    }
    if (point_count == 0)
        converter->point_x_min = converter->point_x_max = converter->point_y_min = converter->point_y_max = 0;
    const int32_t width = converter->point_x_max - converter->point_x_min;
    const int32_t height = converter->point_y_max - converter->point_y_min;
    if (width > largest_extent || height > largest_extent)
        SCALER_MEMORY::fail(memory, scaler_font_data_out_of_bounds);
    converter->large = width > large_extent || height > large_extent;
    // A box of 640 by 640, ten pixels each way, gives 20 + 256 = 276 crossings per further block.
    converter->further_block_crossings = (width + height) / 64 + 256;

    // One pixel of margin on either side: points from 0 to 640 give columns -1 to 11, 13 lists.
    // Ends moved by rounding or made odd in add_line thus still find their list.
    converter->first_column = (converter->point_x_min - 64) >> 6;
    converter->column_count = ((converter->point_x_max + 64) >> 6) - converter->first_column + 1;
    converter->first_row = (converter->point_y_min - 64) >> 6;
    converter->row_count = ((converter->point_y_max + 64) >> 6) - converter->first_row + 1;
    converter->row_lists = list_heads(memory, converter->row_count, converter->stored_row_lists);
    converter->column_lists = list_heads(memory, converter->column_count, converter->stored_column_lists);

    for (int32_t contour = 0; contour < contour_count; ++contour)
        walk_contour(converter, contour_starts[contour], contour_ends[contour], x, y, on_curve);
    return converter;
}

void SCAN_CONVERTER::fill(SCAN_CONVERTER *converter)
{
    if (!converter->box_found)
        find_bounds(converter);
    // The right and top bounds are one past the last pixel: crossings from 70 to 200 give left 1
    // and right 4, so columns 1 to 3.
    converter->left = converter->x_min >> 6;
    converter->right = (converter->x_max + 64) >> 6;
    converter->bottom = converter->y_min >> 6;
    converter->top = (converter->y_max + 64) >> 6;
    converter->row_bytes = converter->right - converter->left;
    converter->height = converter->top - converter->bottom;
    converter->top_edge = converter->y_max + 64;
    converter->left_edge = converter->x_min;
    const uint32_t size =
        static_cast<uint32_t>(converter->row_bytes) * static_cast<uint32_t>(converter->height);
    // Given back before the next request, so that a repeated fill can reuse the slot's buffer. On
    // the first call the pointer is null and is ignored.
    SCALER_MEMORY::give_back_buffer(converter->memory, converter->coverage, scaler_slot_coverage);
    converter->coverage =
        static_cast<uint8_t *>(SCALER_MEMORY::get_buffer(converter->memory, size, scaler_slot_coverage));
    // A reused buffer still holds old bytes, and fill_rows adds to what it finds.
    std::memset(converter->coverage, 0, size);
    fill_rows(converter);
    fill_columns(converter);
}

void SCAN_CONVERTER::free(SCAN_CONVERTER *converter)
{
    if (!converter)
        return;
    // Copied out, because the record that holds it is given back last.
    SCALER_MEMORY *memory = converter->memory;
    SCALER_MEMORY::give_back_buffer(memory, converter->coverage, scaler_slot_coverage);
    // The blocks go before the list that names them.
    for (int32_t block = 0; block < converter->block_count; ++block)
        SCALER_MEMORY::release(memory, converter->blocks[block]);
    if (converter->blocks != converter->stored_block_list)
        SCALER_MEMORY::release(memory, converter->blocks);
    if (converter->row_lists != converter->stored_row_lists)
        SCALER_MEMORY::release(memory, converter->row_lists);
    if (converter->column_lists != converter->stored_column_lists)
        SCALER_MEMORY::release(memory, converter->column_lists);
    SCALER_MEMORY::give_back_buffer(memory, converter, scaler_slot_scan_converter);
}

void SCAN_CONVERTER::add_line(SCAN_CONVERTER *converter, int32_t x0, int32_t y0, int32_t x1, int32_t y1)
{
    // Odd ends never lie on a centre line, so no end is counted twice or not at all.
    x0 |= 1;
    y0 |= 1;
    x1 |= 1;
    y1 |= 1;
    // A vertical line crosses no column centre and leaves nothing here. The ends are put in
    // ascending order, as interpolate needs, while the original direction is kept for the winding.
    if (x0 != x1) {
        const bool rightward = x0 < x1;
        const int32_t xa = rightward ? x0 : x1;
        const int32_t ya = rightward ? y0 : y1;
        const int32_t xb = rightward ? x1 : x0;
        const int32_t yb = rightward ? y1 : y0;
        // From (1, 1) to (129, 65) the centres 32 and 96 are met at heights 16 and 48; running
        // rightward they are stored as 33 and 97.
        for (int32_t column = first_centre_from(xa); centre(column) <= xb; ++column) {
            const int32_t y = interpolate(converter, centre(column), xa, ya, xb, yb);
            insert(converter, converter->column_lists, converter->column_count,
                   column - converter->first_column, y * 2 + (rightward ? 1 : 0));
        }
    }
    // The same with the axes exchanged: that line meets row centre 32 at x = 1 + 31 * 128 / 64 =
    // 63, stored as 127.
    if (y0 != y1) {
        const bool upward = y0 < y1;
        const int32_t ya = upward ? y0 : y1;
        const int32_t xa = upward ? x0 : x1;
        const int32_t yb = upward ? y1 : y0;
        const int32_t xb = upward ? x1 : x0;
        for (int32_t row = first_centre_from(ya); centre(row) <= yb; ++row) {
            const int32_t x = interpolate(converter, centre(row), ya, xa, yb, xb);
            insert(converter, converter->row_lists, converter->row_count, row - converter->first_row,
                   x * 2 + (upward ? 1 : 0));
        }
    }
}

void SCAN_CONVERTER::add_curve(SCAN_CONVERTER *converter, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                               int32_t x2, int32_t y2)
{
    // How far the control point pulls the curve off its chord decides how often it is
    // halved: each halving quarters that distance.
    const int32_t gx = x0 + x2 - 2 * x1;
    const int32_t gy = y0 + y2 - 2 * y1;
    // A quarter of the second difference is the distance between the curve's middle and the
    // chord's middle along this axis.
    const int32_t hx = gx < 0 ? -(gx >> 2) : gx >> 2;
    const int32_t hy = gy < 0 ? -(gy >> 2) : gy >> 2;
    int32_t reach = hx > hy ? hx : hy;
    int32_t depth = 0;
    // With x values 0, 256, 0 and a tolerance of 4, reach goes 128, 32, 8, 2, so the depth is 3
    // and the curve becomes 8 lines. The tolerance is at least 4 from create, so the loop ends.
    while (reach > converter->curve_tolerance) {
        reach >>= 2;
        ++depth;
    }
    split_curve(converter, x0, y0, x1, y1, x2, y2, depth);
}
