#include "match/match_geometry.h"

#include "foundation/error_reporter.h"
#include "match/match.h"
#include "match/match_player.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace {

using namespace geometry_tables;

constexpr int32_t directions = 360;
constexpr int32_t highest_x_step = lowest_x_step + x_steps - 1;
constexpr int32_t highest_y_step = lowest_y_step + y_steps - 1;
// The rounded step table is scaled from this entry beyond its end.
constexpr int32_t rounded_scale_entry = 20;

// One copy for the whole program, shared by every match without locking: the program
// runs its matches on its one thread.
struct TABLES
{
    // Kept in the narrowest type their values fit (distances up to 2,500, roots up to
    // 223): the hot look-ups then touch a quarter or half the memory.
    uint16_t distance[x_steps][y_steps];
    int32_t fine_trigonometry[directions][2];
    ROUNDED_STEP rounded_step[directions][rounded_steps];
};

TABLES tables;
// Set until the first kick-off preparation of the run has built the tables.
bool tables_wanted = true;

double radians(int32_t degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

// Whole steps of ten units, halves away from zero.
int64_t round_to_step(int64_t v)
{
    if (v > 0)
        return (v + 5) / 10;
    if (v < 0)
        return (v - 5) / 10;
    return 0;
}

int32_t round_to_tens(int32_t v)
{
    return v >= 0 ? (v + 5) / 10 * 10 : -((-v + 5) / 10 * 10);
}

// A difference beyond the table (off the pitch by more than its length) is halved until
// it fits: the direction stays near enough, and no read leaves the table.
int16_t look_up_direction(int64_t i, int64_t j)
{
    while (i < lowest_x_step || i > highest_x_step || j < lowest_y_step || j > highest_y_step) {
        i /= 2;
        j /= 2;
    }
    return step_tables.direction[i - lowest_x_step][j - lowest_y_step];
}

// The offset of length L along direction d, worked in d's quadrant with the angle q
// inside it: x follows sin d and y follows cos d.
STEP_OFFSET offset_along(int32_t d, int32_t length)
{
    int32_t q = 0;
    int32_t x_sign = 1;
    int32_t y_sign = 1;
    if (d <= 90) {
        q = 90 - d;
    } else if (d <= 180) {
        q = d - 90;
        y_sign = -1;
    } else if (d <= 270) {
        q = 270 - d;
        x_sign = -1;
        y_sign = -1;
    } else {
        q = d - 270;
        x_sign = -1;
    }
    const auto c = static_cast<int32_t>(std::trunc(100.0 * std::cos(radians(q))));
    const auto s = static_cast<int32_t>(std::trunc(100.0 * std::sin(radians(q))));
    STEP_OFFSET offset;
    offset.x = x_sign * (c * length / 100);
    offset.y = y_sign * (s * length / 100);
    return offset;
}

// The digit-by-digit root on bit pairs from the pair whose low bit is given.
constexpr uint32_t root_from(uint32_t value, uint32_t first_bit)
{
    uint32_t rest = value;
    uint32_t root = 0;
    for (uint32_t bit = first_bit; bit != 0; bit >>= 2) {
        if (rest >= root + bit) {
            rest -= root + bit;
            root = (root >> 1) + bit;
        } else {
            root >>= 1;
        }
    }
    return root;
}

// The whole root of value, walked up from a root at or below it.
constexpr uint32_t root_up_from(uint32_t root, uint32_t value)
{
    while ((root + 1) * (root + 1) <= value)
        ++root;
    return root;
}

// The whole-root table get_length reads. Roots rise with their squares, so each entry's
// root is walked up from the one before: the compiler's work is one step per entry and
// per root, where the digit-by-digit root for every entry would outrun the step limit of
// some compilers' constant evaluation.
constexpr ROOT_TABLES make_root_tables()
{
    ROOT_TABLES t{};
    uint32_t root = 0;
    for (uint32_t n = 0; n < uint32_t(small_root_entries); ++n) {
        root = root_up_from(root, n);
        t.small[n] = static_cast<uint8_t>(root);
    }
    return t;
}

} // namespace

// The root table, worked out by the compiler.
extern constexpr geometry_tables::ROOT_TABLES geometry_tables::root_tables = make_root_tables();
// Shared by every match without locking, as the others are.
geometry_tables::STEP_TABLES geometry_tables::step_tables;

namespace {

// The direction of the difference and, when asked for, that of the neighbouring table cell
// where a component lies near a cell boundary (otherwise the direction itself).
int16_t direction_of(int64_t dx, int64_t dy, int16_t *alternative)
{
    if (dx == 0 && dy == 0) {
        if (alternative)
            *alternative = 0;
        return 0;
    }
    int64_t i = round_to_step(dx);
    int64_t j = round_to_step(dy);
    bool rescaled = false;
    if (i == 0 && j == 0) {
        // Both under half a step: grow the vector by fives until it shows.
        int64_t x_sum = 0;
        int64_t y_sum = 0;
        while (i == 0 && j == 0) {
            x_sum += 5 * dx;
            y_sum += 5 * dy;
            i = round_to_step(x_sum);
            j = round_to_step(y_sum);
        }
        rescaled = true;
    } else if (i == 0 && dx != 0 && std::llabs(j) < 20) {
        // Nearly straight along: at the finer scale the small component still counts.
        i = round_to_step(5 * dx);
        j = round_to_step(5 * dy);
        rescaled = true;
    } else if (j == 0 && i != 0 && dy != 0 && std::llabs(i) < 20) {
        i = round_to_step(5 * dx);
        j = round_to_step(5 * dy);
        rescaled = true;
    }
    const int16_t direction = look_up_direction(i, j);
    if (!alternative)
        return direction;
    // A component whose remainder lies at a cell boundary could as well have rounded to
    // the neighbouring cell.
    const auto shift_of = [](int64_t v) -> int64_t {
        const int64_t rest = v % 10;
        if (rest == -6 || rest == -5 || rest == 4)
            return 6;
        if (rest == -4 || rest == 5 || rest == 6)
            return -6;
        return 0;
    };
    const int64_t x_shift = shift_of(dx);
    const int64_t y_shift = shift_of(dy);
    if ((x_shift != 0 || y_shift != 0) && !rescaled)
        *alternative = look_up_direction(round_to_step(dx + x_shift), round_to_step(dy + y_shift));
    else
        *alternative = direction;
    return direction;
}

} // namespace

int16_t get_difference_direction(int64_t dx, int64_t dy)
{
    return direction_of(dx, dy, nullptr);
}

int16_t get_direction_with_alternative(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int16_t &alternative)
{
    return direction_of(int64_t(x2) - x1, int64_t(y2) - y1, &alternative);
}

uint32_t get_square_root(uint32_t value)
{
    return root_from(value, 1u << 30);
}

int32_t get_table_distance(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    const int64_t dx = int64_t(x2) - x1;
    const int64_t dy = int64_t(y2) - y1;
    int64_t n = dx * dx + dy * dy;
    while (n < 0 || n >= square_root_entries) {
        report_error(true, "Match square root table parameter too big", 0);
        n /= 2;
    }
    return step_tables.square_root[n];
}

bool is_direction_between(int16_t direction, int16_t from, int16_t to)
{
    int32_t d = direction;
    int32_t start = from;
    if (to < from) {
        // The arc passes 0: measure it from below 0.
        start -= 360;
        if (d > to)
            d -= 360;
    }
    return start <= d && d <= to;
}

int16_t bisect_direction(int16_t a, int16_t b, int8_t side)
{
    const int32_t apart = std::abs(int32_t(a) - b);
    // The smaller arc first: from the lower direction up, or from the higher one up
    // through 0.
    bool from_lower = apart <= 180;
    bool other_arc_tried = false;
    for (;;) {
        const int32_t span = from_lower ? apart : 360 - apart;
        const int32_t start = from_lower ? std::min(a, b) : std::max(a, b);
        const auto bisector = static_cast<int16_t>(fold_direction(start + span / 2));
        if (side == 0)
            return bisector;
        const int16_t off = get_signed_angle_difference(a, bisector);
        if (side < 0 ? off <= 0 : off >= 0)
            return bisector;
        if (other_arc_tried || span < 150 || span > 210)
            return a;
        other_arc_tried = true;
        from_lower = !from_lower;
    }
}

int32_t direction_offset_x_coarse(int16_t d, int32_t n)
{
    if (n < rounded_steps)
        return get_rounded_step(d, n).x;
    return n * get_rounded_step(d, rounded_scale_entry).x / rounded_scale_entry;
}

int32_t direction_offset_y_coarse(int16_t d, int32_t n)
{
    if (n < rounded_steps)
        return get_rounded_step(d, n).y;
    return n * get_rounded_step(d, rounded_scale_entry).y / rounded_scale_entry;
}

int32_t get_step_distance(int32_t i, int32_t j)
{
    i = std::clamp(i, lowest_x_step, highest_x_step);
    j = std::clamp(j, lowest_y_step, highest_y_step);
    return tables.distance[i - lowest_x_step][j - lowest_y_step];
}

int32_t get_fine_sine(int16_t d)
{
    return tables.fine_trigonometry[fold_direction(d)][0];
}

int32_t get_fine_cosine(int16_t d)
{
    return tables.fine_trigonometry[fold_direction(d)][1];
}

const ROUNDED_STEP &get_rounded_step(int16_t d, int32_t index)
{
    return tables.rounded_step[fold_direction(d)][std::clamp(index, 0, rounded_steps - 1)];
}

void MATCH::build_tables()
{
    if (!tables_wanted)
        return;
    build_direction_table();
    build_distance_table();
    build_short_step_table();
    build_step_tables();
    build_long_step_table();
    build_square_root_table();
    tables_wanted = false;
}

void MATCH::build_direction_table()
{
    for (int32_t i = lowest_x_step; i <= highest_x_step; ++i)
        for (int32_t j = lowest_y_step; j <= highest_y_step; ++j) {
            int32_t d = 0;
            if (i == 0) {
                d = j < 0 ? 180 : 0;
            } else if (j == 0) {
                d = i > 0 ? 90 : 270;
            } else {
                const double a = std::atan(std::fabs(double(i) / j)) * 180.0 / std::numbers::pi;
                const double b = std::atan(std::fabs(double(j) / i)) * 180.0 / std::numbers::pi;
                if (i > 0 && j > 0)
                    d = static_cast<int32_t>(std::trunc(a + 0.5));
                else if (i > 0)
                    d = static_cast<int32_t>(std::trunc(b + 90.5));
                else if (j < 0)
                    d = static_cast<int32_t>(std::trunc(a + 180.5));
                else
                    d = static_cast<int32_t>(std::trunc(b + 270.5));
                if (d > 359)
                    d = 0;
            }
            step_tables.direction[i - lowest_x_step][j - lowest_y_step] = static_cast<int16_t>(d);
        }
}

void MATCH::build_distance_table()
{
    for (int32_t i = lowest_x_step; i <= highest_x_step; ++i)
        for (int32_t j = lowest_y_step; j <= highest_y_step; ++j)
            tables.distance[i - lowest_x_step][j - lowest_y_step] =
                static_cast<uint16_t>(get_square_root(static_cast<uint32_t>((i * i + j * j) * 100)));
}

void MATCH::build_short_step_table()
{
    for (int32_t d = 0; d < directions; ++d)
        for (int32_t k = 0; k < short_steps; ++k)
            step_tables.short_step[d][k] = offset_along(d, shortest_short_step + k);
}

void MATCH::build_step_tables()
{
    for (int32_t d = 0; d < directions; ++d) {
        const double r = radians(d);
        tables.fine_trigonometry[d][0] = static_cast<int32_t>(std::trunc(16384.0 * std::sin(r)));
        tables.fine_trigonometry[d][1] = static_cast<int32_t>(std::trunc(16384.0 * std::cos(r)));
        step_tables.coarse_trigonometry[d][0] = static_cast<int32_t>(std::trunc(1024.0 * std::sin(r)));
        step_tables.coarse_trigonometry[d][1] = static_cast<int32_t>(std::trunc(1024.0 * std::cos(r)));
        for (int32_t n = 0; n < rounded_steps; ++n) {
            const int32_t k = 10 * n;
            const STEP_OFFSET offset = offset_along(d, k / 2 * 10 / 8);
            ROUNDED_STEP &step = tables.rounded_step[d][n];
            step.x = round_to_tens(offset.x);
            step.y = round_to_tens(offset.y);
            step.x_rest = offset.x - step.x;
            step.y_rest = offset.y - step.y;
            const auto squared = static_cast<uint32_t>(offset.x * offset.x + offset.y * offset.y);
            step.length = (static_cast<int32_t>(get_square_root(squared)) + 5) / 10;
        }
    }
}

void MATCH::build_long_step_table()
{
    for (int32_t d = 0; d < directions; ++d)
        for (int32_t length = 0; length < long_steps; ++length)
            step_tables.long_step[d][length] = offset_along(d, length);
}

void MATCH::build_square_root_table()
{
    for (int32_t n = 0; n < square_root_entries; ++n)
        step_tables.square_root[n] = static_cast<uint8_t>(get_square_root(static_cast<uint32_t>(n)));
}

bool MATCH::are_tables_built()
{
    return !tables_wanted;
}

int32_t MATCH::random_hundredths(int32_t n)
{
    return random.get_number(100 * n) / 100;
}

int32_t MATCH::random_between_in_hundredths(int32_t a, int32_t b)
{
    const int32_t low = 100 * std::min(a, b);
    const int32_t high = 100 * std::max(a, b);
    return (low + random.get_number(high - low)) / 100;
}

void MATCH::get_ball_at_feet_position(int32_t &at_x, int32_t &at_y, int16_t facing, bool exact)
{
    MATCH_PLAYER *holder = ball_player;
    if (!holder)
        return;
    // A player who took the ball with more control keeps it closer.
    const int32_t index = std::clamp(5 - holder->possession_score / 50, 0, 4);
    const int32_t lift = std::max(20 - ball_z, 0);
    if (exact) {
        const STEP_OFFSET &step = get_short_step(facing, 0);
        at_x += step.x;
        at_y += step.y;
    } else {
        // A ball in the air is nearer his body; from 20 high it is at his own position.
        const STEP_OFFSET &step = get_short_step(facing, index);
        at_x += step.x * lift / 20;
        at_y += step.y * lift / 20;
    }

    const int32_t max_x = holder->pitch_max_x;
    const int32_t max_y = holder->pitch_max_y;
    if (at_x <= max_x && at_x >= 0 && at_y <= max_y && at_y >= 0)
        return;
    const int32_t pull = std::max(5 - holder->get_threat_value() / std::max(holder->get_technique() + 1, 1), 0);
    const auto keep_y_in = [&] {
        if (at_y > max_y)
            at_y = std::max(at_y - pull, max_y);
        else if (at_y < 0)
            at_y = std::min(at_y + pull, 0);
    };
    if (at_x > max_x) {
        at_x = std::max(at_x - pull, max_x);
        keep_y_in();
    } else if (at_x < 0) {
        at_x = std::min(at_x + pull, 0);
        keep_y_in();
    } else {
        keep_y_in();
    }
}
