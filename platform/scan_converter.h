// Turns one scaled glyph outline (26.6 points in contours, each on or off the quadratic
// curve) into a coverage map: a byte a pixel from 0 (outside) to 126 (inside). The outline is
// sampled along the centre line of every pixel row and of every pixel column and filled by
// the nonzero winding rule; a pixel an edge cuts mixes its row and its column estimate.
// Everything comes from the glyph's memory handler and fails through its exit.
#pragma once

#include <cstdint>

struct SCALER_MEMORY;

struct SCAN_CROSSING
{
    // The crossing's place along its line (26.6) times 2, plus the direction bit.
    int32_t value;
    SCAN_CROSSING *next;
};

struct SCAN_CONVERTER
{
    static constexpr int32_t stored_lists = 32;
    static constexpr int32_t first_block_crossings = 1024;
    static constexpr int32_t stored_blocks = 32;
    static constexpr int32_t fewest_curve_tolerance = 4;
    static constexpr int32_t most_curve_tolerance = 16;
    // Past this extent (26.6) a crossing's product of two differences leaves 32 bits.
    static constexpr int32_t large_extent = 46339;
    // A glyph wider or taller than 4,096 pixels is refused before any crossing is made:
    // its crossings and map would be bounded only by the memory handler's table.
    static constexpr int32_t largest_extent = 4096 * 64;

    // The map's pixel bounds: columns left to right - 1, rows bottom to top - 1.
    int32_t left;
    int32_t right;
    int32_t bottom;
    int32_t top;
    // 26.6: the map's top as found (ymax + 64) and its left (xmin).
    int32_t top_edge;
    int32_t left_edge;
    int32_t row_bytes;
    int32_t height;
    // Top row first; none once the scaler has taken it.
    uint8_t *coverage;
    bool box_found;
    // 26.6 box of all crossings.
    int32_t x_min;
    int32_t x_max;
    int32_t y_min;
    int32_t y_max;
    // 26.6 box of the outline points.
    int32_t point_x_min;
    int32_t point_x_max;
    int32_t point_y_min;
    int32_t point_y_max;
    bool large;
    // The rows and columns that hold crossings, found with the bounds (none: last < first).
    int32_t used_first_row;
    int32_t used_last_row;
    int32_t used_first_column;
    int32_t used_last_column;
    // A sorted list of crossings for each pixel row and column in range, the lists of up to
    // 32 rows or columns inside the record.
    int32_t first_row;
    int32_t row_count;
    SCAN_CROSSING **row_lists;
    SCAN_CROSSING *stored_row_lists[stored_lists];
    int32_t first_column;
    int32_t column_count;
    SCAN_CROSSING **column_lists;
    SCAN_CROSSING *stored_column_lists[stored_lists];
    // The crossing pool: the first block inside the record, each further one sized by the
    // point box; the list of blocks starts inside the record and doubles when full.
    SCAN_CROSSING first_block[first_block_crossings];
    SCAN_CROSSING **blocks;
    SCAN_CROSSING *stored_block_list[stored_blocks];
    int32_t block_count;
    int32_t block_capacity;
    int32_t further_block_crossings;
    SCAN_CROSSING *next_free;
    int32_t free_left;
    int32_t curve_tolerance;
    int32_t grey_level;
    int32_t curve_kind;
    int32_t dropout_flags;
    bool columns_wanted;
    SCALER_MEMORY *memory;

    // Builds the crossing lists of the whole outline: contour_count contours, each from its
    // start to its end point (indexes into x, y and on_curve). A point box past 4,096 pixels
    // raises 10010.
    static SCAN_CONVERTER *create(SCALER_MEMORY *memory, int32_t contour_count,
                                  const uint16_t *contour_starts, const uint16_t *contour_ends,
                                  const int32_t *x, const int32_t *y, const uint8_t *on_curve,
                                  int32_t grey_level, int32_t curve_kind, int32_t dropout_flags,
                                  int32_t curve_tolerance);
    // Computes the bounds and the coverage map.
    static void fill(SCAN_CONVERTER *converter);
    // Gives back the map (unless taken), the pool's blocks, the list arrays and the record.
    static void free(SCAN_CONVERTER *converter);

    static void add_line(SCAN_CONVERTER *converter, int32_t x0, int32_t y0, int32_t x1, int32_t y1);
    static void add_curve(SCAN_CONVERTER *converter, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                          int32_t x2, int32_t y2);
};
