// The geometry every figure and the ball work in: whole pitch units (a tenth of a yard)
// and whole-degree directions 0-359, 0 towards growing y and 90 towards growing x, so
// that directions grow from +y towards +x.
//
// Directions, distances and movement steps are read from tables that the first kick-off
// preparation of a run builds (MATCH::build_tables) and that live until the program ends,
// shared by every match. The many calls a tick makes are then look-ups, integer roots and
// 16-bit angle sums: floating point is used only while the tables are built.
#pragma once

#include <cmath>
#include <cstdint>

// An offset of a given length along a direction.
struct STEP_OFFSET
{
    int32_t x = 0;
    int32_t y = 0;
};

// An offset along a direction with its components rounded to tens, what the rounding
// left over, and the length in tens.
struct ROUNDED_STEP
{
    int32_t x = 0;
    int32_t y = 0;
    int32_t x_rest = 0;
    int32_t y_rest = 0;
    int32_t length = 0;
};

namespace geometry_tables {
// The direction and distance tables span these steps of ten units.
constexpr int32_t x_steps = 300;
constexpr int32_t y_steps = 400;
constexpr int32_t lowest_x_step = -150;
constexpr int32_t lowest_y_step = -200;
constexpr int32_t square_root_entries = 50000;
constexpr int32_t rounded_steps = 40;
constexpr int32_t short_steps = 5;
constexpr int32_t shortest_short_step = 15;
constexpr int32_t long_steps = 100;
// The long step table is scaled from this entry beyond its end.
constexpr int32_t long_scale_entry = 50;
} // namespace geometry_tables

namespace geometry_tables {
// The tables read on every step of every figure, built with the others at the first
// kick-off preparation and read where they are asked for.
struct STEP_TABLES
{
    int16_t direction[x_steps][y_steps];
    int32_t coarse_trigonometry[360][2];
    STEP_OFFSET short_step[360][short_steps];
    STEP_OFFSET long_step[360][long_steps];
    // Whole roots below square_root_entries: every pressure reading takes some.
    uint8_t square_root[square_root_entries];
};

extern STEP_TABLES step_tables;

// A direction folded into 0-359.
inline int32_t fold_degrees(int32_t d)
{
    if (static_cast<uint32_t>(d) < 360u)
        return d;
    d %= 360;
    return d < 0 ? d + 360 : d;
}

inline int32_t hold_index(int32_t index, int32_t entries)
{
    return index < 0 ? 0 : (index >= entries ? entries - 1 : index);
}

// Whole steps of ten units, halves away from zero, for a value well inside 32 bits.
inline int32_t nearest_step(int32_t v)
{
    const auto steps = static_cast<int32_t>((static_cast<uint32_t>(v < 0 ? -v : v) + 5) / 10);
    return v < 0 ? -steps : steps;
}
} // namespace geometry_tables

// A direction folded into 0-359.
inline int16_t fold_direction(int32_t d)
{
    return static_cast<int16_t>(geometry_tables::fold_degrees(d));
}

// The direction of a difference by the full working: rescaled near zero steps and halved
// beyond the table.
int16_t get_difference_direction(int64_t dx, int64_t dy);

// The direction from the first point to the second; 0 when they are the same point.
// Most differences lie inside the table and are a step or more along both: the cell is
// read at once.
inline int16_t get_direction(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    using namespace geometry_tables;
    const int64_t dx = int64_t(x2) - x1;
    const int64_t dy = int64_t(y2) - y1;
    if (dx >= -1494 && dx <= 1494 && dy >= -1994 && dy <= 1994) {
        const int32_t i = nearest_step(static_cast<int32_t>(dx));
        const int32_t j = nearest_step(static_cast<int32_t>(dy));
        if (i != 0 && j != 0)
            return step_tables.direction[i - lowest_x_step][j - lowest_y_step];
    }
    return get_difference_direction(dx, dy);
}
// The same, and through alternative the direction of the neighbouring table cell when a
// component lies near a cell boundary (otherwise the direction itself).
int16_t get_direction_with_alternative(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int16_t &alternative);
// The square root rounded down.
uint32_t get_square_root(uint32_t value);

namespace geometry_tables {
// The whole roots below 16,384, read from a table built when the program is compiled.
constexpr int32_t small_root_entries = 1 << 14;

struct ROOT_TABLES
{
    uint8_t small[small_root_entries];
};

extern const ROOT_TABLES root_tables;
} // namespace geometry_tables

// The length of a vector, rounded down. Every figure measures many lengths a tick: the
// work is done where it is asked for. Short lengths come from the small table; up to 2^24
// the processor's root is taken, which costs less than a second table of 128 kB read
// from memory all over the pitch.
inline int32_t get_length(int32_t dx, int32_t dy)
{
    using namespace geometry_tables;
    const int64_t squared = int64_t(dx) * dx + int64_t(dy) * dy;
    if (squared < small_root_entries)
        return root_tables.small[squared];
    // Below 2^52 the rounded double root of a whole number never reaches the next whole
    // root, so its whole part is the root rounded down.
    if (squared < (int64_t(1) << 24))
        return static_cast<int32_t>(std::sqrt(static_cast<double>(squared)));
    // Beyond the pitch the short root would go wrong: take the full one.
    return static_cast<int32_t>(
        get_square_root(squared < UINT32_MAX ? static_cast<uint32_t>(squared) : UINT32_MAX));
}

inline int32_t get_distance(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    return get_length(x2 - x1, y2 - y1);
}
// The distance through the square-root table; a squared distance beyond the table is
// halved, with a warning each time, until it fits.
int32_t get_table_distance(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

// 0-180 between two directions; the signed difference a - b folded into -180..180.
inline int16_t get_angle_difference(int16_t a, int16_t b)
{
    int32_t difference = int32_t(a) - b;
    if (difference < 0)
        difference = -difference;
    if (difference > 180)
        difference = 360 - difference;
    return static_cast<int16_t>(difference);
}

inline int16_t get_signed_angle_difference(int16_t a, int16_t b)
{
    int32_t difference = int32_t(a) - b;
    if (difference < -180)
        difference += 360;
    else if (difference > 180)
        difference -= 360;
    return static_cast<int16_t>(difference);
}
// Whether the direction lies on the arc from from to to, clockwise.
bool is_direction_between(int16_t direction, int16_t from, int16_t to);
// The bisector of the smaller arc between a and b; a side other than 0 asks for the
// bisector on a's negative (side < 0) or positive (side > 0) side, trying the other arc
// when the two are nearly opposite, else answers a.
int16_t bisect_direction(int16_t a, int16_t b, int8_t side);

// The offset of n units along direction d: exact below 100, scaled from 50 beyond; and
// the coarse one, rounded to tens, exact below 40 and scaled from 20 beyond.
inline int32_t direction_offset_x(int16_t d, int32_t n);
inline int32_t direction_offset_y(int16_t d, int32_t n);
int32_t direction_offset_x_coarse(int16_t d, int32_t n);
int32_t direction_offset_y_coarse(int16_t d, int32_t n);

// The tables themselves. A direction is folded into 0-359 and an index held to its
// table, so a bad value reads a wrong entry rather than memory outside the table.
// The distance in units of a difference of (10 i, 10 j).
int32_t get_step_distance(int32_t i, int32_t j);
inline int32_t get_table_square_root(int32_t n)
{
    using namespace geometry_tables;
    return step_tables.square_root[n < 0 ? 0 : (n >= square_root_entries ? square_root_entries - 1 : n)];
}
// 16,384 and 1,024 times the sine and cosine of a direction, truncated.
int32_t get_fine_sine(int16_t d);
int32_t get_fine_cosine(int16_t d);
inline int32_t get_coarse_sine(int16_t d)
{
    return geometry_tables::step_tables.coarse_trigonometry[geometry_tables::fold_degrees(d)][0];
}
inline int32_t get_coarse_cosine(int16_t d)
{
    return geometry_tables::step_tables.coarse_trigonometry[geometry_tables::fold_degrees(d)][1];
}
// The offset of length 15 + index (index 0-4).
inline const STEP_OFFSET &get_short_step(int16_t d, int32_t index)
{
    using namespace geometry_tables;
    return step_tables.short_step[fold_degrees(d)][hold_index(index, short_steps)];
}
// The rounded offset of step index (0-39): length trunc(trunc(10 index / 2) x 10 / 8).
const ROUNDED_STEP &get_rounded_step(int16_t d, int32_t index);
// The offset of length 0-99.
inline const STEP_OFFSET &get_long_step(int16_t d, int32_t length)
{
    using namespace geometry_tables;
    return step_tables.long_step[fold_degrees(d)][hold_index(length, long_steps)];
}

inline int32_t direction_offset_x(int16_t d, int32_t n)
{
    using namespace geometry_tables;
    if (n < long_steps)
        return get_long_step(d, n).x;
    return n * get_long_step(d, long_scale_entry).x / long_scale_entry;
}

inline int32_t direction_offset_y(int16_t d, int32_t n)
{
    using namespace geometry_tables;
    if (n < long_steps)
        return get_long_step(d, n).y;
    return n * get_long_step(d, long_scale_entry).y / long_scale_entry;
}
