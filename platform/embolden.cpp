#include "platform/embolden.h"

#include "platform/fixed_point.h"
#include "platform/glyph_outline.h"
#include "platform/scaler_memory.h"

namespace {

// How far each edge moves, in font units: the strength's share beyond 1 of a twelfth of
// the em.
int32_t edge_move(int32_t units_per_em, const int32_t *parameters)
{
    const int32_t twelfth = units_per_em / 12;
    return fixed_multiply(parameters[0], twelfth) - twelfth;
}

int64_t magnitude(int64_t value)
{
    return value < 0 ? -value : value;
}

// A sloped edge moves sideways to the left of its direction: outward from an outer contour,
// which runs clockwise, and into a counter, which runs the other way. Level edges stay.
int32_t edge_shift(int32_t from_y, int32_t to_y, int32_t move)
{
    if (from_y > to_y)
        return move;
    if (from_y < to_y)
        return -move;
    return 0;
}

// Each point goes to where its two moved edges cross, held within the move limit.
void move_points(GLYPH_OUTLINE *glyph, const int16_t *old_x, const int16_t *old_y, int32_t move)
{
    const int64_t limit = magnitude(2 * static_cast<int64_t>(move));
    for (int32_t contour = 0; contour < glyph->contour_count; ++contour) {
        const int32_t first = glyph->contour_starts[contour];
        const int32_t last = glyph->contour_ends[contour];
        for (int32_t point = first; point <= last; ++point) {
            const int32_t before = point == first ? last : point - 1;
            const int32_t after = point == last ? first : point + 1;
            const int64_t px = old_x[point];
            const int64_t py = old_y[point];
            const int64_t vy = old_y[before];
            const int64_t nx = old_x[after];
            const int64_t ny = old_y[after];
            const int64_t shift_in = edge_shift(old_y[before], old_y[point], move);
            const int64_t shift_out = edge_shift(old_y[point], old_y[after], move);
            const int64_t w = px + shift_in;
            const int64_t moved_vx = old_x[before] + shift_in;
            const int64_t u = px + shift_out;
            const int64_t a = nx + shift_out;
            int64_t new_x = w;
            int64_t new_y = py;
            if (w != u) {
                // Products of two coordinate differences need more than 32 bits.
                const int64_t b = (ny - py) * (w - moved_vx);
                const int64_t d = (a - u) * (py - vy) - b;
                if (d == 0) {
                    new_x = (w + u) / 2;
                } else {
                    const int32_t t = fixed_divide_wide(glyph->memory, -((py - vy) * (u - w)), d);
                    new_x = u + fixed_multiply(static_cast<int32_t>(a - u), t);
                    new_y = py + fixed_multiply(static_cast<int32_t>(ny - py), t);
                }
            }
            int64_t dx = new_x - px;
            int64_t dy = new_y - py;
            const int64_t larger = magnitude(dx) > magnitude(dy) ? magnitude(dx) : magnitude(dy);
            const int64_t smaller = magnitude(dx) > magnitude(dy) ? magnitude(dy) : magnitude(dx);
            const int64_t distance = larger + smaller / 2;
            // A sharp corner's crossing lies far out; it is pulled back toward the point.
            if (distance > limit) {
                dx = dx * limit / distance;
                dy = dy * limit / distance;
            }
            glyph->font_x[point] = static_cast<int16_t>(px + dx);
            glyph->font_y[point] = static_cast<int16_t>(py + dy);
        }
    }
}

// A point the move carried past its predecessor, against their unmoved order, is held level
// with it, so that no stretch of the outline turns round.
void keep_order(GLYPH_OUTLINE *glyph, const int16_t *old_x, const int16_t *old_y)
{
    for (int32_t contour = 0; contour < glyph->contour_count; ++contour) {
        const int32_t first = glyph->contour_starts[contour];
        const int32_t last = glyph->contour_ends[contour];
        for (int32_t point = first; point <= last; ++point) {
            const int32_t before = point == first ? last : point - 1;
            int16_t *moved[2] = {glyph->font_x, glyph->font_y};
            const int16_t *unmoved[2] = {old_x, old_y};
            for (int32_t axis = 0; axis < 2; ++axis) {
                const bool was_below = unmoved[axis][point] < unmoved[axis][before];
                const bool was_above = unmoved[axis][point] > unmoved[axis][before];
                if ((was_below && moved[axis][point] > moved[axis][before]) ||
                    (was_above && moved[axis][point] < moved[axis][before]))
                    moved[axis][point] = moved[axis][before];
            }
        }
    }
}

// Points that shared an x before share one after: a vertical edge stays vertical.
void keep_vertical_edges(GLYPH_OUTLINE *glyph, const int16_t *old_x)
{
    for (int32_t contour = 0; contour < glyph->contour_count; ++contour) {
        const int32_t first = glyph->contour_starts[contour];
        const int32_t last = glyph->contour_ends[contour];
        // The scan runs end, start, start + 1, ..., end, so that a run of equal x wrapping
        // round the contour's start is one group.
        const int32_t steps = last - first + 2;
        const auto point_at = [&](int32_t step) { return step == 0 ? last : first + step - 1; };
        int32_t group = 0;
        for (int32_t step = 1; step < steps; ++step) {
            const int32_t point = point_at(step);
            if (old_x[point] == old_x[point_at(group)])
                continue;
            if (step - group >= 2) {
                int64_t sum = 0;
                for (int32_t member = group; member < step; ++member)
                    sum += glyph->font_x[point_at(member)];
                const int16_t average = static_cast<int16_t>(sum / (step - group));
                for (int32_t member = group; member < step; ++member)
                    glyph->font_x[point_at(member)] = average;
            }
            group = step;
        }
    }
}

} // namespace

SFNT_STYLING emboldening(int32_t strength)
{
    return SFNT_STYLING{embolden_glyph, embolden_metrics, {strength, 0, 0, 0}};
}

void embolden_metrics(uint16_t *advance_widths, int32_t count, int32_t units_per_em,
                      const int32_t *parameters)
{
    const int64_t widening = 2 * static_cast<int64_t>(edge_move(units_per_em, parameters));
    for (int32_t glyph = 0; glyph < count; ++glyph) {
        const int64_t advance = advance_widths[glyph] + widening;
        // The advance stays a 16-bit width, never wrapping round to a narrow one.
        advance_widths[glyph] = static_cast<uint16_t>(advance < 0 ? 0 : advance > 0xFFFF ? 0xFFFF : advance);
    }
}

void embolden_glyph(GLYPH_OUTLINE *glyph, int32_t units_per_em, const int32_t *parameters)
{
    const int32_t move = edge_move(units_per_em, parameters);
    if (move == 0 || glyph->contour_count <= 0)
        return;
    SCALER_MEMORY *memory = glyph->memory;
    const uint32_t n = static_cast<uint32_t>(glyph->point_count);
    int16_t *old_x = static_cast<int16_t *>(SCALER_MEMORY::allocate(memory, 2 * n * sizeof(int16_t)));
    int16_t *old_y = old_x + n;
    for (uint32_t point = 0; point < n; ++point) {
        old_x[point] = glyph->font_x[point];
        old_y[point] = glyph->font_y[point];
    }
    move_points(glyph, old_x, old_y, move);
    keep_order(glyph, old_x, old_y);
    keep_vertical_edges(glyph, old_x);
    SCALER_MEMORY::release(memory, old_x);
}
