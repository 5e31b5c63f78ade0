/*
 * Turns one glyph's bytes, in TrueType form or a compressed one, into a record of contour ranges
 * and points in font units, with two phantom points behind the last outline point. In both forms
 * the contour count comes first: zero gives an empty glyph, a negative count a composite whose
 * component records are kept as raw words, a positive one contours and points. The record and its
 * points use reusable slots of the scaler's memory, while component words and larger contour
 * arrays are allocated separately, and free hands back each kind in its own way.
 */
#include "platform/glyph_outline.h"

#include "platform/font_stream.h"
#include "platform/scaler_memory.h"

#include <cstring>
#include <new>

namespace {

constexpr uint32_t first_component_words = 1024;
// A record takes at most eight words: flags, glyph index, two arguments and four scales. Ten free
// words therefore always hold the next one.
constexpr int32_t component_room = 10;

// The flags of a component record.
constexpr uint16_t component_word_arguments = 0x0001;
constexpr uint16_t component_one_scale = 0x0008;
constexpr uint16_t component_more = 0x0020;
constexpr uint16_t component_two_scales = 0x0040;
constexpr uint16_t component_two_by_two = 0x0080;
constexpr uint16_t component_instructions = 0x0100;

// The flags of a simple glyph's points.
constexpr uint8_t point_on_curve = 0x01;
constexpr uint8_t point_x_short = 0x02;
constexpr uint8_t point_y_short = 0x04;
constexpr uint8_t point_repeat = 0x08;
// With the short bit set, this bit is the sign of the one-byte step: set for plus, clear for
// minus. Without the short bit, set means an unchanged coordinate with no bytes stored, clear a
// signed 16-bit step. The y bit works alike.
constexpr uint8_t point_x_same = 0x10;
constexpr uint8_t point_y_same = 0x20;

GLYPH_OUTLINE *new_record(SCALER_MEMORY *memory)
{
    void *buffer = SCALER_MEMORY::get_buffer(memory, sizeof(GLYPH_OUTLINE), scaler_slot_glyph_record);
    GLYPH_OUTLINE *glyph = new (buffer) GLYPH_OUTLINE{};
    glyph->memory = memory;
    // These point into the record itself, so a plain copy of the record would still refer to the
    // old one. grow and free compare contour_starts with stored_starts to tell whether the arrays
    // were allocated.
    glyph->contour_starts = glyph->stored_starts;
    glyph->contour_ends = glyph->stored_ends;
    glyph->curve_kind = GLYPH_OUTLINE::quadratic;
    return glyph;
}

// The n outline points and the two phantom points, all zero.
void allocate_points(GLYPH_OUTLINE *glyph, int32_t point_count)
{
    // One buffer holds five arrays, widest elements first, so that each starts aligned without
    // padding. An entry takes 4 + 4 + 2 + 2 + 1 = 13 bytes: 10 points make 12 entries and 156
    // bytes, with y at byte 48, font_x at 96, font_y at 120 and on_curve at 144.
    const uint32_t entries = static_cast<uint32_t>(point_count) + 2;
    const uint32_t size = entries * (2 * sizeof(int32_t) + 2 * sizeof(int16_t) + 1);
    uint8_t *bytes =
        static_cast<uint8_t *>(SCALER_MEMORY::get_buffer(glyph->memory, size, scaler_slot_glyph_points));
    std::memset(bytes, 0, size);
    glyph->point_count = point_count;
    // x is also the start of the buffer, and so the pointer that grow and free give back.
    glyph->x = reinterpret_cast<int32_t *>(bytes);
    glyph->y = glyph->x + entries;
    glyph->font_x = reinterpret_cast<int16_t *>(glyph->y + entries);
    glyph->font_y = glyph->font_x + entries;
    glyph->on_curve = reinterpret_cast<uint8_t *>(glyph->font_y + entries);
}

void allocate_contours(GLYPH_OUTLINE *glyph, int32_t contour_count)
{
    glyph->contour_count = static_cast<int16_t>(contour_count);
    if (contour_count <= GLYPH_OUTLINE::stored_contours)
        return;
    const uint32_t size = static_cast<uint32_t>(contour_count) * 2 * sizeof(uint16_t);
    // One allocation serves both arrays, the ends behind the starts, so releasing contour_starts
    // releases both.
    glyph->contour_starts = static_cast<uint16_t *>(SCALER_MEMORY::allocate(glyph->memory, size));
    glyph->contour_ends = glyph->contour_starts + contour_count;
}

// Origin at the left side bearing from the glyph's left edge, advance point one advance
// width further; both on the baseline.
void set_phantom_points(GLYPH_OUTLINE *glyph, int32_t left_side_bearing, int32_t advance_width)
{
    const int32_t n = glyph->point_count;
    // x_min must be set before this. An x_min of 50 and a bearing of 30 put the origin at 20; an
    // advance of 600 puts the second point at 620.
    glyph->font_x[n] = static_cast<int16_t>(glyph->x_min - left_side_bearing);
    glyph->font_y[n] = 0;
    glyph->font_x[n + 1] = static_cast<int16_t>(glyph->font_x[n] + advance_width);
    glyph->font_y[n + 1] = 0;
}

// Copies the records one after another with no separators, so a reader of component_words has to
// walk them by their flags as this loop does. Flags 0x0029 mean word arguments, one scale and more
// to come: five words, then another record.
void read_components(GLYPH_OUTLINE *glyph, FONT_STREAM *window, bool with_instructions)
{
    SCALER_MEMORY *memory = glyph->memory;
    glyph->component_words =
        static_cast<uint16_t *>(SCALER_MEMORY::allocate(memory, first_component_words * sizeof(uint16_t)));
    glyph->component_word_capacity = static_cast<int32_t>(first_component_words);
    uint16_t flags = 0;
    // Each record takes at least four bytes of the window, which bounds the loop.
    do {
        // Room is made before a record is begun, since growing may move the array that words
        // points into. With 1024 words this happens once 1015 are used, and gives 1536.
        if (glyph->component_word_capacity - glyph->component_word_count < component_room) {
            const int32_t capacity = glyph->component_word_capacity + glyph->component_word_capacity / 2;
            glyph->component_words = static_cast<uint16_t *>(SCALER_MEMORY::reallocate(
                memory, glyph->component_words, static_cast<uint32_t>(capacity) * sizeof(uint16_t)));
            glyph->component_word_capacity = capacity;
        }
        uint16_t *words = glyph->component_words + glyph->component_word_count;
        int32_t count = 0;
        flags = FONT_STREAM::read_short(window);
        words[count++] = flags;
        words[count++] = FONT_STREAM::read_short(window);
        // Holds both arguments as bytes, or the first of two when they are words.
        words[count++] = FONT_STREAM::read_short(window);
        if (flags & component_word_arguments)
            words[count++] = FONT_STREAM::read_short(window);
        // If several scale bits are set, the first in this order decides how many words are read.
        const int32_t scales = (flags & component_one_scale)    ? 1
                               : (flags & component_two_scales) ? 2
                               : (flags & component_two_by_two) ? 4
                                                                : 0;
        for (int32_t scale = 0; scale < scales; ++scale)
            words[count++] = FONT_STREAM::read_short(window);
        glyph->component_word_count += count;
    } while (flags & component_more);
    // flags is that of the last record here, so its instruction bit alone counts. The inner read
    // takes the length, and the skip passes over that many bytes.
    if (with_instructions && (flags & component_instructions))
        FONT_STREAM::skip(window, FONT_STREAM::read_short(window));
    // A composite has no points of its own, but its two phantom points need the arrays.
    allocate_points(glyph, 0);
}

} // namespace

// Both readers come here for a contour count of 0. A box already read is not passed on, so the
// origin is worked out from the new record's own x_min.
GLYPH_OUTLINE *GLYPH_OUTLINE::make_empty(SCALER_MEMORY *memory, int32_t left_side_bearing,
                                         int32_t advance_width)
{
    GLYPH_OUTLINE *glyph = new_record(memory);
    allocate_points(glyph, 0);
    set_phantom_points(glyph, left_side_bearing, advance_width);
    return glyph;
}

// The parts must be read in the order they are stored: count, box, contour ends, instructions,
// flags, x steps, y steps. The last end gives the number of flags, and the flags give the size of
// each step.
GLYPH_OUTLINE *GLYPH_OUTLINE::read_truetype(SCALER_MEMORY *memory, FONT_STREAM *window,
                                            int32_t left_side_bearing, int32_t advance_width)
{
    const int16_t contour_count = static_cast<int16_t>(FONT_STREAM::read_short(window));
    const int16_t x_min = static_cast<int16_t>(FONT_STREAM::read_short(window));
    const int16_t y_min = static_cast<int16_t>(FONT_STREAM::read_short(window));
    const int16_t x_max = static_cast<int16_t>(FONT_STREAM::read_short(window));
    const int16_t y_max = static_cast<int16_t>(FONT_STREAM::read_short(window));
    if (contour_count == 0)
        return make_empty(memory, left_side_bearing, advance_width);
    GLYPH_OUTLINE *glyph = new_record(memory);
    glyph->x_min = x_min;
    glyph->y_min = y_min;
    glyph->x_max = x_max;
    glyph->y_max = y_max;
    if (contour_count < 0) {
        // The count stays negative as the mark of a composite; grow takes it as no contours.
        glyph->contour_count = contour_count;
        read_components(glyph, window, true);
        set_phantom_points(glyph, left_side_bearing, advance_width);
        return glyph;
    }

    FONT_STREAM::require(window, 2 * static_cast<uint64_t>(contour_count));
    allocate_contours(glyph, contour_count);
    // Starting at -1 makes the first contour begin at point 0. Ends of 3 and 7 give the contours
    // 0-3 and 4-7, and n = 8.
    int32_t previous_end = -1;
    for (int32_t contour = 0; contour < contour_count; ++contour) {
        const int32_t end = FONT_STREAM::read_short(window);
        // Falling end points would give a contour running backwards over other contours'
        // points; the last end must leave room for the phantom points.
        if (end <= previous_end || end + 1 >= point_limit)
            SCALER_MEMORY::fail(memory, scaler_font_data_out_of_bounds);
        glyph->contour_starts[contour] = static_cast<uint16_t>(previous_end + 1);
        glyph->contour_ends[contour] = static_cast<uint16_t>(end);
        previous_end = end;
    }
    const int32_t n = previous_end + 1;
    // Glyphs are never grid-fitted: the instructions are passed over.
    FONT_STREAM::skip(window, FONT_STREAM::read_short(window));
    // At least one flag byte for each point must follow.
    FONT_STREAM::require(window, static_cast<uint64_t>(n));
    allocate_points(glyph, n);

    // The full flags live in the on-curve array until both coordinates are read.
    uint8_t *flags = glyph->on_curve;
    // The byte after a repeat flag counts further points with the same flag: 0x09 followed by 3
    // fills four points. A count running past n is cut off there, before the phantom points'
    // entries.
    for (int32_t point = 0; point < n;) {
        const uint8_t flag = FONT_STREAM::read_byte(window);
        flags[point++] = flag;
        if (flag & point_repeat)
            for (int32_t repeat = FONT_STREAM::read_byte(window); repeat > 0 && point < n; --repeat)
                flags[point++] = flag;
    }
    // Each coordinate is a step from the point before, the first from 0. From x = 100, a short
    // step of 20 with the sign bit clear leads to 80.
    int32_t x = 0;
    for (int32_t point = 0; point < n; ++point) {
        const uint8_t flag = flags[point];
        if (flag & point_x_short) {
            const int32_t delta = FONT_STREAM::read_byte(window);
            x += (flag & point_x_same) ? delta : -delta;
        } else if (!(flag & point_x_same)) {
            x += static_cast<int16_t>(FONT_STREAM::read_short(window));
        }
        // Held to 16 bits after each step, so the running value agrees with what font_x stores:
        // 32767 + 1 goes on from -32768.
        x = static_cast<int16_t>(x);
        glyph->font_x[point] = static_cast<int16_t>(x);
    }
    int32_t y = 0;
    for (int32_t point = 0; point < n; ++point) {
        const uint8_t flag = flags[point];
        if (flag & point_y_short) {
            const int32_t delta = FONT_STREAM::read_byte(window);
            y += (flag & point_y_same) ? delta : -delta;
        } else if (!(flag & point_y_same)) {
            y += static_cast<int16_t>(FONT_STREAM::read_short(window));
        }
        y = static_cast<int16_t>(y);
        glyph->font_y[point] = static_cast<int16_t>(y);
    }
    // Leaves 0 or 1 for each outline point. The phantom entries are still 0 from allocate_points.
    for (int32_t point = 0; point < n; ++point)
        flags[point] &= point_on_curve;
    set_phantom_points(glyph, left_side_bearing, advance_width);
    return glyph;
}

// Unlike the TrueType form, this one stores each point's step and curve mark together, so a single
// pass reads the points.
GLYPH_OUTLINE *GLYPH_OUTLINE::read_compressed(SCALER_MEMORY *memory, FONT_STREAM *window,
                                              int32_t left_side_bearing, int32_t advance_width)
{
    const int16_t contour_count = static_cast<int16_t>(FONT_STREAM::read_short(window));
    if (contour_count == 0)
        return make_empty(memory, left_side_bearing, advance_width);
    GLYPH_OUTLINE *glyph = new_record(memory);
    if (contour_count < 0) {
        glyph->contour_count = contour_count;
        read_components(glyph, window, false);
        set_phantom_points(glyph, left_side_bearing, advance_width);
        return glyph;
    }

    // Each contour's count takes at least one byte.
    FONT_STREAM::require(window, static_cast<uint64_t>(contour_count));
    allocate_contours(glyph, contour_count);
    int64_t start = 0;
    for (int32_t contour = 0; contour < contour_count; ++contour) {
        // The stored number is one less than the contour's points: 3 and then 4 give the contours
        // 0-3 and 4-8, and n = 9. The sum is 64 bits wide because read_number can return a full
        // 32-bit value.
        const int64_t end = start + FONT_STREAM::read_number(window);
        if (end + 1 >= point_limit)
            SCALER_MEMORY::fail(memory, scaler_font_data_out_of_bounds);
        glyph->contour_starts[contour] = static_cast<uint16_t>(start);
        glyph->contour_ends[contour] = static_cast<uint16_t>(end);
        start = end + 1;
    }
    const int32_t n = static_cast<int32_t>(start);
    // Every point's code takes at least two bytes.
    FONT_STREAM::require(window, 2 * static_cast<uint64_t>(n));
    allocate_points(glyph, n);

    int32_t x = 0;
    int32_t y = 0;
    int32_t x_min = 32767;
    int32_t y_max = -32767;
    for (int32_t point = 0; point < n; ++point) {
        int32_t dx = 0;
        int32_t dy = 0;
        bool on_curve = false;
        read_compressed_point(window, dx, dy, on_curve);
        x = static_cast<int16_t>(x + dx);
        y = static_cast<int16_t>(y + dy);
        glyph->font_x[point] = static_cast<int16_t>(x);
        glyph->font_y[point] = static_cast<int16_t>(y);
        glyph->on_curve[point] = on_curve ? 1 : 0;
        if (x < x_min)
            x_min = x;
        if (y > y_max)
            y_max = y;
    }
    // The compressed form stores no bounding box; only these two edges are worked out.
    glyph->x_min = static_cast<int16_t>(x_min);
    glyph->y_max = static_cast<int16_t>(y_max);
    set_phantom_points(glyph, left_side_bearing, advance_width);
    return glyph;
}

// Decodes a point's step from 2, 3, 4 or 6 bytes. The top two bits of the first word give a
// quarter turn, and the range of the other 14 picks the form. Except for the literal form, the
// result is a pair a, b that is turned into place; its x is stored doubled, with the curve mark in
// the lowest bit.
void GLYPH_OUTLINE::read_compressed_point(FONT_STREAM *window, int32_t &dx, int32_t &dy, bool &on_curve)
{
    const uint16_t word = FONT_STREAM::read_short(window);
    const int32_t quadrant = word >> 14;
    const int32_t v = word & 0x3FFF;
    int32_t a = 0;
    int32_t b = 0;
    if (v < 2200) {
        // The literal form, for steps of any 16-bit size: two signed words follow, and the
        // quadrant tells on-curve (0) from off-curve (1). In quadrants 2 and 3 a v of 0 is an
        // ordinary step of nothing, on the curve.
        if (v == 0 && quadrant <= 1) {
            dx = static_cast<int16_t>(FONT_STREAM::read_short(window));
            dy = static_cast<int16_t>(FONT_STREAM::read_short(window));
            on_curve = quadrant == 0;
            return;
        }
        // b stays 0, so the step runs along one axis. In quadrant 0, v = 100 gives dx 50 on the
        // curve and v = 101 gives dx 50 off it; in quadrant 1, v = 100 gives dy 100.
        a = v;
    } else if (v < 12604) {
        // The 102 * 102 = 10404 values of this range give a and b from 1 to 102. The 1 is added
        // because the form above already covers a b of 0. v = 2303 gives 103, so a = 2 and b = 2.
        a = (v - 2200) / 102 + 1;
        b = (v - 2200) % 102 + 1;
    } else if (v < 14652) {
        // One more byte extends the range: v = 12605 with a byte of 0 makes g = 256, so a = 1 and
        // b = 257.
        const int32_t g = ((v - 12604) << 8) + FONT_STREAM::read_byte(window);
        a = g / 724 + 1;
        b = g % 724 + 1;
    } else {
        // Read in two statements because the order of two calls within one expression is not
        // fixed.
        const int32_t high = FONT_STREAM::read_byte(window);
        const int32_t low = FONT_STREAM::read_byte(window);
        // g stays below 2^27, as v - 14652 is at most 1731. No 1 is added here: v = 14652 with the
        // bytes 0x29 0x9A makes g = 10650, so a = 1 and b = 0.
        const int32_t g = ((v - 14652) << 16) + (high << 8) + low;
        a = g / 10650;
        b = g % 10650;
    }
    // Quarter turns counter-clockwise: a = 4, b = 6 becomes (-6, 4) in quadrant 1, (-4, -6) in 2
    // and (6, -4) in 3. The turn must come before the halving, since the curve mark belongs to the
    // turned x.
    int32_t turned_x = a;
    int32_t turned_y = b;
    switch (quadrant) {
    case 1:
        turned_x = -b;
        turned_y = a;
        break;
    case 2:
        turned_x = -a;
        turned_y = -b;
        break;
    case 3:
        turned_x = b;
        turned_y = -a;
        break;
    default:
        break;
    }
    // The shift rounds down, which fits the mark for negative values too: -5 is 2 * -3 + 1, so dx
    // is -3 and the point is off the curve.
    dx = turned_x >> 1;
    dy = turned_y;
    on_curve = (turned_x & 1) == 0;
}

// Raises the counts and keeps the old points and contours. point_count must not be below the old
// one, or the copies would run past the new arrays. Added points are zero; added contour ranges
// are for the caller to fill.
void GLYPH_OUTLINE::grow(GLYPH_OUTLINE *glyph, int32_t point_count, int32_t contour_count)
{
    SCALER_MEMORY *memory = glyph->memory;
    // Taken first, because allocate_points overwrites the count and all five pointers.
    const int32_t old_count = glyph->point_count;
    int32_t *old_x = glyph->x;
    int32_t *old_y = glyph->y;
    int16_t *old_font_x = glyph->font_x;
    int16_t *old_font_y = glyph->font_y;
    uint8_t *old_on_curve = glyph->on_curve;
    allocate_points(glyph, point_count);
    const auto copy = [&](auto *to, const auto *from) {
        std::memcpy(to, from, static_cast<size_t>(old_count) * sizeof(*from));
        // The phantom points stay last: growing from 10 to 15 points moves them from entries 10
        // and 11 to 15 and 16.
        to[point_count] = from[old_count];
        to[point_count + 1] = from[old_count + 1];
    };
    copy(glyph->x, old_x);
    copy(glyph->y, old_y);
    copy(glyph->font_x, old_font_x);
    copy(glyph->font_y, old_font_y);
    copy(glyph->on_curve, old_on_curve);
    // Given back after the last copy, as the old arrays all lie in this buffer.
    SCALER_MEMORY::give_back_buffer(memory, old_x, scaler_slot_glyph_points);

    // A composite's negative count must not reach the copy sizes below, where it would turn into a
    // huge number.
    const int32_t old_contours = glyph->contour_count > 0 ? glyph->contour_count : 0;
    if (contour_count > GLYPH_OUTLINE::stored_contours && contour_count > old_contours) {
        uint16_t *old_starts = glyph->contour_starts;
        uint16_t *old_ends = glyph->contour_ends;
        const uint32_t size = static_cast<uint32_t>(contour_count) * 2 * sizeof(uint16_t);
        glyph->contour_starts = static_cast<uint16_t *>(SCALER_MEMORY::allocate(memory, size));
        // The ends start contour_count entries in, so their place depends on the new count and the
        // two halves are copied separately.
        glyph->contour_ends = glyph->contour_starts + contour_count;
        std::memcpy(glyph->contour_starts, old_starts, static_cast<size_t>(old_contours) * sizeof(uint16_t));
        std::memcpy(glyph->contour_ends, old_ends, static_cast<size_t>(old_contours) * sizeof(uint16_t));
        if (old_starts != glyph->stored_starts)
            SCALER_MEMORY::release(memory, old_starts);
    }
    glyph->contour_count = static_cast<int16_t>(contour_count);
}

void GLYPH_OUTLINE::free(GLYPH_OUTLINE *glyph)
{
    if (!glyph)
        return;
    SCALER_MEMORY *memory = glyph->memory;
    SCALER_MEMORY::give_back_buffer(memory, glyph->x, scaler_slot_glyph_points);
    if (glyph->contour_starts != glyph->stored_starts)
        SCALER_MEMORY::release(memory, glyph->contour_starts);
    SCALER_MEMORY::release(memory, glyph->component_words);
    // The record goes last, since the pointers given back above are read from it.
    SCALER_MEMORY::give_back_buffer(memory, glyph, scaler_slot_glyph_record);
}
