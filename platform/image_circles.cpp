// The anti-aliased circles and the tinted frame. Both keep static work areas shared by
// every surface: all drawing runs on the one main thread.
#include "platform/image_base.h"

#include "platform/surface_lock.h"

#include <cstring>

namespace {

// The supersample grid of the circles: three cells a pixel each way, rows 6R + 3 cells
// long, so a circle of outer radius R needs (6R + 3) squared cells.
constexpr int32_t grid_cells = 640000;
// Each cell is 0 or 1. Radius 132 needs 795 x 795 = 632,025 cells, while 133 would need 641,601,
// more than there are, so grid_cells and max_circle_radius have to change together.
uint8_t grid[grid_cells];

// The shades of the tinted frame and the tint they were made from.
COLOUR tint_palette[256];
COLOUR palette_tint;
// Needed besides palette_tint, since the first tint asked for could equal that colour's initial
// value while no shade has been made yet.
bool palette_built = false;

uint32_t channel(uint32_t pixel, int32_t shift)
{
    return (pixel >> shift) & 0xFFu;
}

// Shade 128 has the tint's own lightness. Below it the channels scale down to black, so a channel
// of 200 is 100 at shade 64. Above it the lightness rises by 1/256 a step and stops at 1.0, which
// a tint of lightness 0.7 reaches at shade 205.
void build_tint_palette(COLOUR tint)
{
    const HSL hsl = COLOUR::to_hsl(tint);
    for (int32_t i = 0; i < 128; ++i)
        tint_palette[i] = COLOUR(0xFF000000u | (((i * tint.get_red()) >> 7) << 16) |
                                 (((i * tint.get_green()) >> 7) << 8) | ((i * tint.get_blue()) >> 7));
    for (int32_t i = 128; i < 256; ++i) {
        HSL shade = hsl;
        shade.lightness = hsl.lightness + (i - 128) / 256.0;
        if (shade.lightness < 0.0)
            shade.lightness = 0.0;
        if (shade.lightness > 1.0)
            shade.lightness = 1.0;
        tint_palette[i] = COLOUR::from_hsl(shade);
    }
    palette_tint = tint;
    palette_built = true;
}

// Each channel of a and b weighed k to 9 - k of nine, exact division.
uint32_t mix_ninths(uint32_t destination, uint32_t colour, uint32_t k)
{
    uint32_t out = 0;
    for (int32_t shift = 0; shift <= 24; shift += 8)
        out |= ((channel(destination, shift) * (9 - k) + channel(colour, shift) * k) / 9) << shift;
    return out;
}

// Each channel: (colour x a + destination x (255 - a)) / 255.
uint32_t mix_opacity(uint32_t destination, uint32_t colour, uint32_t a)
{
    uint32_t out = 0;
    for (int32_t shift = 0; shift <= 24; shift += 8)
        out |= ((channel(colour, shift) * a + channel(destination, shift) * (255 - a)) / 255) << shift;
    return out;
}

} // namespace

void IMAGE_BASE::fill_circle(int16_t centre_x, int16_t centre_y, int16_t radius, COLOUR colour,
                             uint8_t opacity)
{
    draw_circle(centre_x, centre_y, radius, 0, colour, opacity, false);
}

void IMAGE_BASE::draw_ring(int16_t centre_x, int16_t centre_y, int16_t radius, int16_t thickness,
                           COLOUR colour, uint8_t opacity)
{
    // The outline straddles the radius: radius 10 and thickness 3 give an outer radius of 11, with
    // runs of 9 cells, or 3 pixels, inwards. The size limit applies to this outer value.
    draw_circle(centre_x, centre_y, radius + thickness / 2, thickness, colour, opacity, true);
}

// Draws by coverage. The shape is marked in the grid, then each pixel counts its nine cells, and
// that count k weighs the colour against the destination. The grid describes the whole circle even
// when only part of it is visible; dx and dy pick out the visible part.
void IMAGE_BASE::draw_circle(int16_t centre_x, int16_t centre_y, int32_t outer_radius, int16_t thickness,
                             COLOUR colour, uint8_t opacity, bool ring)
{
    // The grid holds no larger circle; a negative radius has none.
    if (outer_radius < 0 || outer_radius > max_circle_radius)
        return;
    const int32_t r = outer_radius;
    RECTANGLE square(static_cast<int16_t>(centre_x - r), static_cast<int16_t>(centre_y - r),
                     static_cast<int16_t>(2 * r + 1), static_cast<int16_t>(2 * r + 1));
    int16_t dx = 0, dy = 0, width = 0, height = 0;
    if (!clip_for_drawing(square, dx, dy, width, height))
        return;

    const int32_t row_length = 6 * r + 3;
    // The shared grid still holds marks of the circle before; only the cells this radius uses are
    // cleared.
    std::memset(grid, 0, static_cast<size_t>(row_length) * row_length);
    // This is the middle cell of the middle pixel. Marks reach at most 3r cells from it, so with r
    // = 2 they lie in 1 to 13 of cells 0 to 14, and the writes below need no range test.
    const int32_t centre = 3 * r + 1;
    auto mark_span = [&](int32_t row, int32_t from, int32_t to) {
        std::memset(grid + static_cast<int64_t>(row) * row_length + from, 1,
                    static_cast<size_t>(to - from + 1));
    };
    // A run of cells from a point of the circle towards the centre, along its row and
    // along its column, never past the centre.
    const int32_t run = 3 * thickness;
    auto mark_runs = [&](int32_t x, int32_t y) {
        const int32_t step_x = x > centre ? -1 : 1;
        const int32_t step_y = y > centre ? -1 : 1;
        for (int32_t k = 0, cx = x; k < run; ++k, cx += step_x) {
            grid[static_cast<int64_t>(y) * row_length + cx] = 1;
            if (cx == centre)
                break;
        }
        for (int32_t k = 0, cy = y; k < run; ++k, cy += step_y) {
            grid[static_cast<int64_t>(cy) * row_length + x] = 1;
            if (cy == centre)
                break;
        }
    };

    // The midpoint circle of radius 6R, its points halved: radius 3R cells.
    const int32_t big = 6 * r;
    int32_t x = 0;
    int32_t y = big;
    int32_t d = 1 - big;
    // One eighth of the circle is walked and mirrored. For r = 1 the halved points are (0,3),
    // (0,3), (1,3), (1,2), (2,2). Both x and y change by at most one a step, so the halved values
    // skip no row and the filled spans join without gaps.
    while (x <= y) {
        const int32_t a = x / 2;
        const int32_t b = y / 2;
        if (ring) {
            const int32_t points[8][2] = {{a, b}, {-a, b}, {a, -b}, {-a, -b},
                                          {b, a}, {-b, a}, {b, -a}, {-b, -a}};
            for (const auto &p : points)
                mark_runs(centre + p[0], centre + p[1]);
        } else {
            mark_span(centre + b, centre - a, centre + a);
            mark_span(centre - b, centre - a, centre + a);
            mark_span(centre + a, centre - b, centre + b);
            mark_span(centre - a, centre - b, centre + b);
        }
        if (d < 0) {
            d += 2 * x + 3;
        } else {
            d += 2 * (x - y) + 5;
            --y;
        }
        ++x;
    }

    SURFACE_LOCK to(*this, square, lock_modes::write);
    if (!to.pixels)
        return;
    const uint32_t c = colour.get_value();
    for (int32_t row = 0; row < height; ++row) {
        uint32_t *out = to.row(row);
        // Rows and columns count from the clipped corner; adding dy and dx leads back to the whole
        // square, so dx 4 and column 2 start at cell 18.
        const int32_t cell_row = 3 * (dy + row);
        for (int32_t column = 0; column < width; ++column) {
            const int32_t cell_column = 3 * (dx + column);
            uint32_t k = 0;
            for (int32_t i = 0; i < 3; ++i) {
                const uint8_t *cells = grid + static_cast<int64_t>(cell_row + i) * row_length + cell_column;
                k += cells[0] + cells[1] + cells[2];
            }
            if (k == 0)
                continue;
            const uint32_t destination = out[column];
            uint32_t pixel = 0;
            // Below opacity 255 the colour is mixed by opacity first and by coverage second: 255
            // over 0 at opacity 128 gives 128, and k = 3 leaves 42. A ring's alpha is forced to
            // 255 except where a fully covered pixel stores the colour itself; filled circles keep
            // the mixed alpha.
            if (opacity == 255) {
                pixel = k == 9 ? c : mix_ninths(destination, c, k);
                if (ring && k != 9)
                    pixel |= 0xFF000000u;
            } else {
                const uint32_t weighed = mix_opacity(destination, c, opacity);
                pixel = k == 9 ? weighed : mix_ninths(destination, weighed, k);
                if (ring)
                    pixel |= 0xFF000000u;
            }
            out[column] = pixel;
        }
    }
}

void IMAGE_BASE::draw_tinted_frame(const RECTANGLE &rectangle, IMAGE_BASE &mask, int16_t border, COLOUR tint,
                                   uint8_t opacity)
{
    // The shades are kept between calls, so a run of frames in one tint builds them once.
    if (!palette_built || tint != palette_tint)
        build_tint_palette(tint);
    const RECTANGLE grown(static_cast<int16_t>(rectangle.left - border),
                          static_cast<int16_t>(rectangle.top - border),
                          static_cast<int16_t>(rectangle.width + 2 * border),
                          static_cast<int16_t>(rectangle.height + 2 * border));
    if (!overlaps_clip_rectangle(grown))
        return;
    const int32_t mask_width = mask.get_width();
    const int32_t mask_height = mask.get_height();
    if (mask_width <= 0 || mask_height <= 0)
        return;
    RECTANGLE area = rectangle;
    int16_t dx = 0, dy = 0, width = 0, height = 0;
    if (!clip_for_drawing(area, dx, dy, width, height))
        return;
    // The mask is locked whole because its rows and columns are worked out from the unclipped
    // frame.
    SURFACE_LOCK from(mask,
                      RECTANGLE(0, 0, static_cast<int16_t>(mask_width), static_cast<int16_t>(mask_height)),
                      lock_modes::read);
    SURFACE_LOCK to(*this, area, lock_modes::write);
    if (!from.pixels || !to.pixels)
        return;

    const int32_t frame_width = rectangle.width;
    const int32_t frame_height = rectangle.height;
    // The mask's halves keep their size; its middle column and row stretch.
    const int32_t half_width = (frame_width < mask_width ? frame_width : mask_width) / 2;
    const int32_t half_height = (frame_height < mask_height ? frame_height : mask_height) / 2;
    for (int32_t row = 0; row < height; ++row) {
        const int32_t n = dy + row;
        // A mask 20 high on a frame 50 high has half 10: n 0 to 10 use their own row, 11 to 40
        // repeat row 10, and 41 to 49 use rows 11 to 19. A frame smaller than the mask leaves out
        // the mask's middle.
        const int32_t mask_row =
            n <= half_height
                ? n
                : (n > frame_height - half_height ? n - frame_height + mask_height : half_height);
        // With border 3 and height 50 these are rows 0 to 2 and 47 to 49; other rows draw only
        // their left and right border columns.
        const bool band_row = n < border || n >= frame_height - border;
        const uint32_t *mask_line = from.row(mask_row);
        uint32_t *out = to.row(row);
        for (int32_t column = 0; column < width; ++column) {
            const int32_t m = dx + column;
            if (!band_row && m >= border && m < frame_width - border)
                continue;
            const int32_t mask_column =
                m <= half_width ? m
                                : (m > frame_width - half_width ? m - frame_width + mask_width : half_width);
            // Shade and coverage lie in the mask's green and blue bytes.
            const uint32_t pixel = mask_line[mask_column];
            // Green 101 above blue gives 100. Equal bytes wrap to 255, full coverage; green one
            // above blue gives 0, and skipping that pixel also keeps the division below from zero.
            const uint32_t k = (channel(pixel, 8) - channel(pixel, 0) - 1) & 0xFFu;
            if (k == 0)
                continue;
            const uint32_t shade = tint_palette[(((pixel >> 8) * 255) / k) & 0xFFu].get_value();
            const uint32_t destination = out[column];
            const uint32_t t =
                opacity == 255 ? shade : mix_opacity(destination, shade, opacity) | 0xFF000000u;
            if (k == 255) {
                out[column] = t;
                continue;
            }
            // Only the three colour channels are blended, the alpha starting at 255: destination
            // 100, t 200 and k 51 give 120.
            uint32_t blended = 0xFF000000u;
            for (int32_t shift = 0; shift <= 16; shift += 8)
                blended |= ((channel(destination, shift) * (255 - k) + channel(t, shift) * k) / 255) << shift;
            out[column] = blended;
        }
    }
}
