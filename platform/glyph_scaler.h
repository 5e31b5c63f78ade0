// One font's current transformation (size, resolution and a 2 by 2 matrix) and the glyph
// rendered under it: the outline loaded, composites assembled, the points scaled to pixels
// and transformed, the advance worked out and the outline scan-converted into a coverage
// map. Glyphs are never grid-fitted: the font's instructions are not run. The ascender and
// descender at the current size are read straight from the record.
#pragma once

#include <cstdint>

struct GLYPH_OUTLINE;
struct SCALER_MEMORY;
struct SFNT_FONT;

// 16.16 entries: x' = xx x + xy y, y' = yx x + yy y.
struct SCALER_MATRIX
{
    int32_t xx;
    int32_t xy;
    int32_t yx;
    int32_t yy;
};

// Font units to 26.6 pixels along one axis at a whole number of pixels per em.
struct POINT_SCALING
{
    static constexpr int32_t by_shift = 0;
    static constexpr int32_t by_division = 1;
    static constexpr int32_t by_fixed_point = 2;

    int32_t numerator;
    int32_t shift;
    int32_t denominator;
    int32_t addend;
    int32_t factor;
    int32_t method;

    static POINT_SCALING make(SCALER_MEMORY *memory, int32_t pixels_per_em, int32_t units_per_em);
    static int32_t scale(const POINT_SCALING &scaling, int32_t value);
};

struct GLYPH_SCALER
{
    // Command bits of render_glyph.
    static constexpr uint32_t scan_convert = 0x02;
    static constexpr uint32_t keep_outline = 0x04;
    static constexpr uint32_t by_glyph_index = 0x08;
    static constexpr uint32_t fractional_pen = 0x10;
    static constexpr int32_t most_grey_level = 5;

    uint32_t start_stamp;
    SCALER_MEMORY *memory;
    int32_t xx;
    int32_t xy;
    int32_t yx;
    int32_t yy;
    bool identity;
    bool metrics_valid;
    // 16.16 pixels; the descender is negative as in the font.
    int32_t ascender;
    int32_t descender;
    // The current glyph's, 16.16 pixels.
    int32_t advance_x;
    int32_t advance_y;
    // The coverage map's top and left edge from the glyph's origin, 26.6 whole pixels.
    int32_t top;
    int32_t left;
    GLYPH_OUTLINE *glyph;
    int32_t width;
    int32_t height;
    int32_t row_bytes;
    uint8_t *coverage;
    int32_t x_pixels_per_em;
    int32_t y_pixels_per_em;
    int32_t x_pixels_per_em_fixed;
    int32_t y_pixels_per_em_fixed;
    // 16.16 pixels per font unit.
    int32_t x_scale;
    int32_t y_scale;
    POINT_SCALING x_scaling;
    POINT_SCALING y_scaling;
    int32_t curve_tolerance;
    int32_t units_per_em;
    SFNT_FONT *font;
    // The glyph index the last outer render found.
    int32_t glyph_index;
    uint32_t end_stamp;

    // Entry point: a scaler over the font, which then prefers no character map (-1, -1)
    // until told otherwise. No handler gives 10000 and no scaler.
    static GLYPH_SCALER *create(SCALER_MEMORY *memory, SFNT_FONT *font, int32_t &error);
    // Entry point: the size by resolution and matrix. Glyphs are never hinted and no font
    // here has embedded bitmaps, so both flags are taken and have no effect. No matrix
    // raises 10001, a resolution not above 0 10002.
    static void set_transformation(GLYPH_SCALER *scaler, bool set_up_hinting, int32_t x_dpi, int32_t y_dpi,
                                   const SCALER_MATRIX *matrix, bool use_embedded_bitmaps, int32_t &error);
    // Entry point: the glyph of a character code (or of a glyph index with by_glyph_index)
    // into the record's advance, left, top, width, height, row bytes and coverage map,
    // which stays the scaler's until release_glyph or the next render.
    static void render_glyph(GLYPH_SCALER *scaler, uint32_t code, int32_t fractional_x, int32_t fractional_y,
                             int32_t grey_level, uint32_t command, int32_t &error);
    // Entry point: gives back the outline, when still held, and the coverage map.
    static void release_glyph(GLYPH_SCALER *scaler, int32_t level, int32_t &error);
    // Entry point: checks the record's stamps (10007), then gives back the glyph, the map,
    // the six reusable buffers and the record.
    static void destroy(GLYPH_SCALER *scaler, int32_t &error);
};
