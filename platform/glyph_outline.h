// One loaded glyph: its contours and points in font units, room for the points scaled to
// pixels, and after the n outline points the two phantom points, n the origin and n + 1
// the advance point. A composite glyph has no points of its own, only its component
// records as 16-bit words.
#pragma once

#include <cstdint>

struct FONT_STREAM;
struct SCALER_MEMORY;

struct GLYPH_OUTLINE
{
    static constexpr int32_t stored_contours = 8;
    static constexpr int32_t quadratic = 2;
    // n + 2 entries must stay within 16-bit point numbers.
    static constexpr int32_t point_limit = 65534;

    SCALER_MEMORY *memory;
    // Negative for a composite.
    int16_t contour_count;
    uint16_t stored_starts[stored_contours];
    uint16_t stored_ends[stored_contours];
    // The stored arrays for up to eight contours, otherwise one allocation.
    uint16_t *contour_starts;
    uint16_t *contour_ends;
    int32_t point_count;
    // One allocation of n + 2 entries each.
    int32_t *x;
    int32_t *y;
    int16_t *font_x;
    int16_t *font_y;
    uint8_t *on_curve;
    uint16_t *component_words;
    int32_t component_word_count;
    int32_t component_word_capacity;
    int16_t x_min;
    int16_t y_min;
    int16_t x_max;
    int16_t y_max;
    int32_t glyph_index;
    int32_t curve_kind;

    // A glyph with no points but its phantom points, from the left side bearing and the
    // advance width.
    static GLYPH_OUTLINE *make_empty(SCALER_MEMORY *memory, int32_t left_side_bearing, int32_t advance_width);
    // Glyph data of the standard TrueType form, or of the compressed form, from a window
    // holding exactly one glyph's bytes.
    static GLYPH_OUTLINE *read_truetype(SCALER_MEMORY *memory, FONT_STREAM *window, int32_t left_side_bearing,
                                        int32_t advance_width);
    static GLYPH_OUTLINE *read_compressed(SCALER_MEMORY *memory, FONT_STREAM *window,
                                          int32_t left_side_bearing, int32_t advance_width);
    // One compressed point: its delta and whether it lies on the curve.
    static void read_compressed_point(FONT_STREAM *window, int32_t &dx, int32_t &dy, bool &on_curve);

    // Room for point_count outline points and contour_count contours (both at least as many
    // as it holds), keeping the points and contours it holds and moving its two phantom
    // points after the new last point. The renderer assembles composites with it.
    static void grow(GLYPH_OUTLINE *glyph, int32_t point_count, int32_t contour_count);

    // Gives back the point arrays, contour arrays, component words and the record.
    static void free(GLYPH_OUTLINE *glyph);
};
