// The pixel blocks and the primitives of images, fills and lines. The integer formulas
// differ from one primitive to the next on purpose: each is the arithmetic the skins'
// pictures were made against.
#include "platform/image_base.h"

#include "platform/surface_lock.h"

#include <cstdlib>
#include <cstring>

namespace {

// A pixel packs four 8-bit channels: shifts 0, 8 and 16 reach the colour bytes and shift 24 the
// alpha. Loops that stop at 16 leave alpha out, while those that run to 24 mix alpha like any
// other channel.
uint32_t channel(uint32_t pixel, int32_t shift)
{
    return (pixel >> shift) & 0xFFu;
}

// A straight line's, outline's or grid's pixel: the colour as it is when opaque, else
// its red, green and blue weighed by the opacity with exact division, alpha 255.
uint32_t line_pixel(uint32_t destination, COLOUR colour, uint8_t opacity)
{
    // Here the colour's own top byte goes into the pixel as it is, while the mixed path below sets
    // that byte to 255.
    if (opacity == 255)
        return colour.get_value();
    // The two weights add up to 255 and the division is by 255, so no channel can overflow and a
    // colour equal to the destination comes back unchanged. With opacity 128, colour channel 200
    // and destination 100: (25600 + 12700) / 255 = 150.
    const uint32_t a = opacity;
    uint32_t out = 0xFF000000u;
    for (int32_t shift = 0; shift <= 16; shift += 8)
        out |= ((channel(colour.get_value(), shift) * a + channel(destination, shift) * (255 - a)) / 255)
               << shift;
    return out;
}

} // namespace

// Strides are counted in pixels, not bytes; only the memcpy size is turned into bytes, at four a
// pixel. Alpha is copied with the rest, and the source and destination rows must not overlap.
void copy_pixels(int16_t width, int16_t height, const uint32_t *source, int16_t source_stride,
                 uint32_t *destination, int16_t destination_stride)
{
    // A negative width cast to size_t would become a huge byte count, so this test has to come
    // before the memcpy. The loops of the other pixel functions simply do not run for such sizes.
    if (width <= 0 || height <= 0)
        return;
    for (int32_t y = 0; y < height; ++y)
        std::memcpy(destination + static_cast<int64_t>(y) * destination_stride,
                    source + static_cast<int64_t>(y) * source_stride, static_cast<size_t>(width) * 4);
}

// Weighs each source pixel by its own alpha, reduced by the opacity, against a destination weight
// of 256 - a. At a = 0 the destination is therefore left exactly as it was, since d * 256 >> 8 is
// d. At a = 255 one part of the destination remains: 255 over 0 gives 65025 >> 8 = 254.
void blend_pixels(int16_t width, int16_t height, const uint32_t *source, int16_t source_stride,
                  uint32_t *destination, int16_t destination_stride, uint8_t opacity)
{
    for (int32_t y = 0; y < height; ++y) {
        const uint32_t *from = source + static_cast<int64_t>(y) * source_stride;
        uint32_t *to = destination + static_cast<int64_t>(y) * destination_stride;
        for (int32_t x = 0; x < width; ++x) {
            const uint32_t s = from[x];
            const uint32_t d = to[x];
            // Opacity 255 is taken apart because the shift by 8 would lower the alpha even then:
            // 255 * 255 >> 8 is 254. At opacity 128 an alpha of 255 becomes 127.
            const uint32_t a = opacity == 255 ? s >> 24 : ((s >> 24) * opacity) >> 8;
            uint32_t out = 0;
            for (int32_t shift = 0; shift <= 24; shift += 8)
                out |= ((channel(d, shift) * (256 - a) + channel(s, shift) * a) >> 8) << shift;
            to[x] = out;
        }
    }
}

// The alpha argument alone sets the weight; the colour's own alpha is just the fourth channel that
// is stored or mixed in. Callers that want it to count must work it into the argument first, as
// fill_pixels_with_colour does.
void fill_pixels(int16_t width, int16_t height, COLOUR colour, uint8_t alpha, uint32_t *destination,
                 int16_t stride)
{
    const uint32_t c = colour.get_value();
    for (int32_t y = 0; y < height; ++y) {
        uint32_t *to = destination + static_cast<int64_t>(y) * stride;
        if (alpha == 255) {
            for (int32_t x = 0; x < width; ++x)
                to[x] = c;
            continue;
        }
        // The weights add up to 255 but the shift divides by 256, so results round down harder
        // than in blend_pixels. Even alpha 0 takes one off every channel that is not zero: 100 *
        // 255 >> 8 = 99.
        for (int32_t x = 0; x < width; ++x) {
            const uint32_t d = to[x];
            uint32_t out = 0;
            for (int32_t shift = 0; shift <= 24; shift += 8)
                out |= ((channel(d, shift) * (255u - alpha) + channel(c, shift) * alpha) >> 8) << shift;
            to[x] = out;
        }
    }
}

void fill_pixels_with_colour(int16_t width, int16_t height, COLOUR colour, uint32_t *destination,
                             int16_t stride, uint8_t opacity)
{
    // Below opacity 255 the colour's alpha is scaled by it: alpha 200 at opacity 128 gives 25600
    // >> 8 = 100.
    const uint8_t alpha = opacity == 255 ? 255 : static_cast<uint8_t>((colour.get_alpha() * opacity) >> 8);
    fill_pixels(width, height, colour, alpha, destination, stride);
}

// Any mode other than blend is treated as a copy, and a copy ignores the opacity.
void IMAGE_BASE::draw_image(int16_t x, int16_t y, IMAGE_BASE &source, int32_t mode, uint8_t opacity)
{
    if (mode == draw_modes::blend)
        blend_image(x, y, source, opacity);
    else
        copy_image(x, y, source);
}

// The frame shared by the blended, plain and keyed draws: it clips, locks both surfaces and hands
// draw two locks whose first pixels correspond. The draw callback runs before this returns, so it
// may capture the caller's locals by reference.
template <typename DRAW> void IMAGE_BASE::draw_source_at(int16_t x, int16_t y, IMAGE_BASE &source, DRAW draw)
{
    if (source.get_width() <= 0)
        return;
    // The area begins as the whole source placed at x, y. The offsets from the clipping then
    // choose the part of the source to read: with dx 10 and width 40, source columns 10 to 49 are
    // used.
    RECTANGLE area(x, y, source.get_width(), source.get_height());
    int16_t dx = 0, dy = 0, width = 0, height = 0;
    if (!clip_for_drawing(area, dx, dy, width, height))
        return;
    SURFACE_LOCK from(source, RECTANGLE(dx, dy, width, height), lock_modes::read);
    SURFACE_LOCK to(*this, area, lock_modes::write);
    // Either lock can come back without pixels, and then nothing is drawn. Both locks stay alive
    // until draw has returned.
    if (from.pixels && to.pixels)
        draw(from, to, width, height);
}

void IMAGE_BASE::blend_image(int16_t x, int16_t y, IMAGE_BASE &source, uint8_t opacity)
{
    draw_source_at(x, y, source, [&](SURFACE_LOCK &from, SURFACE_LOCK &to, int16_t width, int16_t height) {
        if (source.is_single_colour()) {
            // At opacity 255 the colour replaces the destination, its own alpha not weighed.
            COLOUR colour;
            source.get_single_colour(colour);
            fill_pixels_with_colour(width, height, colour, to.pixels, to.stride, opacity);
            return;
        }
        blend_pixels(width, height, from.pixels, from.stride, to.pixels, to.stride, opacity);
    });
}

void IMAGE_BASE::copy_image(int16_t x, int16_t y, IMAGE_BASE &source)
{
    draw_source_at(x, y, source, [](SURFACE_LOCK &from, SURFACE_LOCK &to, int16_t width, int16_t height) {
        copy_pixels(width, height, from.pixels, from.stride, to.pixels, to.stride);
    });
}

// The key is compared with the whole 32-bit pixel, alpha included, so a pixel with the key's red,
// green and blue but another alpha is still copied. Pixels that match leave the destination
// untouched; the others replace it without blending.
void IMAGE_BASE::copy_image_keyed(int16_t x, int16_t y, IMAGE_BASE &source, COLOUR key)
{
    draw_source_at(x, y, source, [key](SURFACE_LOCK &from, SURFACE_LOCK &to, int16_t width, int16_t height) {
        for (int32_t row = 0; row < height; ++row) {
            const uint32_t *s = from.row(row);
            uint32_t *d = to.row(row);
            for (int32_t column = 0; column < width; ++column)
                if (s[column] != key.get_value())
                    d[column] = s[column];
        }
    });
}

// Repeats the source from the top left corner of the rectangle asked for, not of its visible part,
// so the pattern stays in place when the clipping changes. Unlike draw_image, a mode that is
// neither copy nor blend draws nothing.
void IMAGE_BASE::tile_image(const RECTANGLE &rectangle, IMAGE_BASE &source, int32_t mode)
{
    const int16_t source_width = source.get_width();
    const int16_t source_height = source.get_height();
    if (source_width <= 0 || source_height <= 0 || (mode != draw_modes::copy && mode != draw_modes::blend))
        return;
    RECTANGLE area = rectangle;
    int16_t dx = 0, dy = 0, width = 0, height = 0;
    if (!clip_for_drawing(area, dx, dy, width, height))
        return;
    SURFACE_LOCK to(*this, area, lock_modes::write);
    if (!to.pixels)
        return;
    // A source of one colour needs no tiling, so it is filled directly and the source is never
    // locked.
    if (source.is_single_colour()) {
        COLOUR colour;
        source.get_single_colour(colour);
        // Alpha 255 makes fill_pixels store the colour outright, which is what a copy needs. In
        // blend mode the colour's own alpha is the weight.
        fill_pixels(width, height, colour, mode == draw_modes::copy ? 255 : colour.get_alpha(), to.pixels,
                    to.stride);
        return;
    }
    SURFACE_LOCK from(source, RECTANGLE(0, 0, source_width, source_height), lock_modes::read);
    if (!from.pixels)
        return;
    // The offset is reduced to a position inside one tile: with dy 20 and a source 16 high, the
    // first visible row comes from source row 4. The size test at the top keeps the divisor from
    // being zero.
    int32_t source_row = dy % source_height;
    const int32_t first_column = dx % source_width;
    for (int32_t row = 0; row < height; ++row) {
        const uint32_t *s = from.row(source_row);
        uint32_t *d = to.row(row);
        int32_t source_column = first_column;
        for (int32_t column = 0; column < width; ++column) {
            const uint32_t pixel = s[source_column];
            if (mode == draw_modes::copy) {
                d[column] = pixel;
            } else {
                // Weights of a and 255 - a with a shift by 8 round lower than blend_pixels does:
                // an opaque 255 is stored as 254, and under a fully transparent pixel a
                // destination channel of 100 becomes 99.
                const uint32_t a = pixel >> 24;
                uint32_t out = 0;
                for (int32_t shift = 0; shift <= 24; shift += 8)
                    out |= ((channel(pixel, shift) * a + channel(d[column], shift) * (255 - a)) >> 8)
                           << shift;
                d[column] = out;
            }
            // Wrapping by comparison keeps the column within the source without a division for
            // each pixel. Every row starts again from first_column.
            if (++source_column == source_width)
                source_column = 0;
        }
        if (++source_row == source_height)
            source_row = 0;
    }
}

// Covers the rectangle with pixels or blocks taken from random places in the source. The pixels
// are copied as they are, alpha included, with no blending.
void IMAGE_BASE::scatter_image(const RECTANGLE &rectangle, IMAGE_BASE &source, int16_t block_width,
                               int16_t block_height)
{
    const int32_t source_width = source.get_width();
    const int32_t source_height = source.get_height();
    RECTANGLE area = rectangle;
    int16_t dx = 0, dy = 0, width = 0, height = 0;
    // The source sizes are tested before any drawing because they serve as divisors of the random
    // numbers below.
    if (!clip_for_drawing(area, dx, dy, width, height) || source_width <= 0 || source_height <= 0)
        return;
    SURFACE_LOCK from(
        source, RECTANGLE(0, 0, static_cast<int16_t>(source_width), static_cast<int16_t>(source_height)),
        lock_modes::read);
    SURFACE_LOCK to(*this, area, lock_modes::write);
    if (!from.pixels || !to.pixels)
        return;
    // The texture's draws are the C runtime's sequence, not the game's generator: the
    // look of a texture is no part of the game.
    if (block_width <= 1 && block_height <= 1) {
        for (int32_t row = 0; row < height; ++row) {
            uint32_t *d = to.row(row);
            for (int32_t column = 0; column < width; ++column) {
                // The row is drawn before the column. Swapping the two calls would give another
                // texture from the same random sequence.
                const int32_t source_row = std::rand() % source_height;
                const int32_t source_column = std::rand() % source_width;
                d[column] = from.row(source_row)[source_column];
            }
        }
        return;
    }
    // One side may still be below 1 here, as in a block of 8 by 0, which becomes 8 by 1. A step of
    // 0 would keep the loops from ever advancing.
    const int32_t step_x = block_width < 1 ? 1 : block_width;
    const int32_t step_y = block_height < 1 ? 1 : block_height;
    for (int32_t top = 0; top < height; top += step_y) {
        // The last row of blocks is cut to what is left: height 10 with step 4 gives blocks of 4,
        // 4 and 2 rows. The columns are cut the same way.
        const int32_t rows = height - top < step_y ? height - top : step_y;
        for (int32_t left = 0; left < width; left += step_x) {
            const int32_t columns = width - left < step_x ? width - left : step_x;
            // A block as large as the source has only the corner 0 to come from, and
            // copies no more of it than the source holds.
            const int32_t corner_x = source_width > step_x ? std::rand() % (source_width - step_x) : 0;
            // The strict comparison keeps the divisor above zero. A source 64 high with step 16
            // gives corners 0 to 47, so a full block fits below each of them.
            const int32_t corner_y = source_height > step_y ? std::rand() % (source_height - step_y) : 0;
            // Only a source smaller than the block makes this limit count: with 5 source rows and
            // a step of 8, five rows are copied and the other three keep their old pixels.
            const int32_t copy_rows = rows < source_height - corner_y ? rows : source_height - corner_y;
            const int32_t copy_columns =
                columns < source_width - corner_x ? columns : source_width - corner_x;
            for (int32_t y = 0; y < copy_rows; ++y)
                std::memcpy(to.row(top + y) + left, from.row(corner_y + y) + corner_x,
                            static_cast<size_t>(copy_columns) * 4);
        }
    }
}

// The opacity goes to fill_pixels as its alpha, so the colour's own alpha does not weaken the
// fill. At 255 the colour is stored as it is.
void IMAGE_BASE::fill_rectangle(const RECTANGLE &rectangle, COLOUR colour, uint8_t opacity)
{
    RECTANGLE area = rectangle;
    int16_t dx = 0, dy = 0, width = 0, height = 0;
    if (!clip_for_drawing(area, dx, dy, width, height))
        return;
    SURFACE_LOCK to(*this, area, lock_modes::write);
    if (to.pixels)
        fill_pixels(width, height, colour, opacity, to.pixels, to.stride);
}

void IMAGE_BASE::darken_rectangle(const RECTANGLE &rectangle)
{
    RECTANGLE area = rectangle;
    int16_t dx = 0, dy = 0, width = 0, height = 0;
    if (!clip_for_drawing(area, dx, dy, width, height))
        return;
    SURFACE_LOCK to(*this, area, lock_modes::write);
    if (!to.pixels)
        return;
    // Halves red, green and blue in one shift and keeps alpha. The mask removes the low bit that
    // each byte passes to the one below: 0xFF804020 shifted is 0x7FC02010, masked 0x00402010, and
    // with alpha put back 0xFF402010.
    for (int32_t row = 0; row < height; ++row) {
        uint32_t *d = to.row(row);
        for (int32_t column = 0; column < width; ++column)
            d[column] = (d[column] & 0xFF000000u) | ((d[column] >> 1) & 0x007F7F7Fu);
    }
}

// The rectangle's height decides the direction: exactly 1 means a horizontal line, anything else a
// vertical one. A thicker line is spread around the rectangle's top row or left column.
void IMAGE_BASE::draw_straight_line(const RECTANGLE &rectangle, int16_t thickness, COLOUR colour,
                                    uint8_t opacity)
{
    RECTANGLE area = rectangle;
    bool left_column_only = false;
    if (rectangle.height == 1) {
        // Thickness 3 at top 10 covers rows 9 to 11, and thickness 4 rows 8 to 11, the extra row
        // going above.
        if (thickness > 1)
            area = RECTANGLE(rectangle.left, static_cast<int16_t>(rectangle.top - thickness / 2),
                             rectangle.width, thickness);
    } else if (thickness < 2) {
        left_column_only = true;
    } else {
        area = RECTANGLE(static_cast<int16_t>(rectangle.left - thickness / 2), rectangle.top, thickness,
                         rectangle.height);
    }
    int16_t dx = 0, dy = 0, width = 0, height = 0;
    if (!clip_for_drawing(area, dx, dy, width, height))
        return;
    // The narrowing comes after the clipping, so the line is drawn in the first column of the
    // rectangle that remains visible. Both widths must change together, as one sizes the lock and
    // the other bounds the loop.
    if (left_column_only)
        width = area.width = 1;
    SURFACE_LOCK to(*this, area, lock_modes::write);
    if (!to.pixels)
        return;
    for (int32_t row = 0; row < height; ++row) {
        uint32_t *d = to.row(row);
        for (int32_t column = 0; column < width; ++column)
            d[column] = line_pixel(d[column], colour, opacity);
    }
}

// A thin outline is made of four straight lines; a thick one calls this method again with
// thickness 1 for each of its nested rings.
void IMAGE_BASE::draw_rectangle(const RECTANGLE &rectangle, int16_t thickness, COLOUR colour, uint8_t opacity)
{
    if (thickness <= 1) {
        const int16_t left = rectangle.left;
        const int16_t top = rectangle.top;
        const int16_t width = rectangle.width;
        const int16_t height = rectangle.height;
        draw_straight_line(RECTANGLE(left, top, width, 1), 1, colour, opacity);
        draw_straight_line(RECTANGLE(left, static_cast<int16_t>(top + height - 1), width, 1), 1, colour,
                           opacity);
        if (height > 1) {
            // The sides leave out the top and bottom rows, so with partial opacity the corners are
            // not mixed a second time. At height 3 inner is 1, and draw_straight_line then takes
            // its horizontal branch, which for width 1 draws the same single pixel.
            const int16_t inner = static_cast<int16_t>(height - 2);
            draw_straight_line(RECTANGLE(left, static_cast<int16_t>(top + 1), 1, inner), 1, colour, opacity);
            draw_straight_line(
                RECTANGLE(static_cast<int16_t>(left + width - 1), static_cast<int16_t>(top + 1), 1, inner), 1,
                colour, opacity);
        }
        return;
    }
    // The first ring lies half the thickness outside the rectangle and each later one a pixel
    // further in. For left 10, width 20 and thickness 3 the rings start at 9, 10 and 11 with
    // widths 22, 20 and 18.
    const int16_t s = static_cast<int16_t>(thickness >> 1);
    RECTANGLE outline(static_cast<int16_t>(rectangle.left - s), static_cast<int16_t>(rectangle.top - s),
                      static_cast<int16_t>(rectangle.width + 2 * s),
                      static_cast<int16_t>(rectangle.height + 2 * s));
    for (int32_t k = 0; k < thickness; ++k) {
        draw_rectangle(outline, 1, colour, opacity);
        outline =
            RECTANGLE(static_cast<int16_t>(outline.left + 1), static_cast<int16_t>(outline.top + 1),
                      static_cast<int16_t>(outline.width - 2), static_cast<int16_t>(outline.height - 2));
    }
}

void IMAGE_BASE::draw_grid(const RECTANGLE &rectangle, int16_t horizontal_spacing, int16_t vertical_spacing,
                           int16_t thickness, COLOUR colour, uint8_t opacity)
{
    // A spacing below 1 leaves that direction out and also keeps the division from failing. Both
    // ends of the count are included: width 100 with spacing 25 gives five lines, from left + 0 to
    // left + 100.
    if (horizontal_spacing >= 1)
        for (int32_t k = 0; k <= rectangle.width / horizontal_spacing; ++k)
            draw_straight_line(RECTANGLE(static_cast<int16_t>(rectangle.left + k * horizontal_spacing),
                                         rectangle.top, 1, rectangle.height),
                               thickness, colour, opacity);
    if (vertical_spacing >= 1)
        for (int32_t k = 0; k <= rectangle.height / vertical_spacing; ++k)
            draw_straight_line(RECTANGLE(rectangle.left,
                                         static_cast<int16_t>(rectangle.top + k * vertical_spacing),
                                         rectangle.width, 1),
                               thickness, colour, opacity);
}

// Draws from the rectangle's top left to its bottom right corner, storing the colour without any
// opacity. Thick lines are split into thin ones first, and each thin line then goes to the method
// for its direction.
void IMAGE_BASE::draw_line(const RECTANGLE &rectangle, COLOUR colour, int16_t thickness, bool dashed)
{
    const int32_t left = rectangle.left;
    const int32_t top = rectangle.top;
    const int32_t right = rectangle.get_right();
    const int32_t bottom = rectangle.get_bottom();
    if (thickness > 1) {
        // Parallel one-pixel lines across the line's direction.
        const bool wide = rectangle.width > rectangle.height;
        for (int32_t k = 0; k < thickness; ++k) {
            // The copies are moved up and down for a wide line, otherwise left and right.
            // Thickness 3 gives offsets -1, 0 and 1; thickness 4 gives -2 to 1.
            const int32_t o = k - thickness / 2;
            const int32_t x1 = wide ? left : left + o;
            const int32_t y1 = wide ? top + o : top;
            const int32_t x2 = wide ? right : right + o;
            const int32_t y2 = wide ? bottom + o : bottom;
            const int32_t line_left = x1 < x2 ? x1 : x2;
            const int32_t line_top = y1 < y2 ? y1 : y2;
            // Right and bottom name the last pixel, so the size is the distance plus one.
            // Thickness 1 ends the recursion after one level.
            draw_line(RECTANGLE(static_cast<int16_t>(line_left), static_cast<int16_t>(line_top),
                                static_cast<int16_t>(std::abs(x2 - x1) + 1),
                                static_cast<int16_t>(std::abs(y2 - y1) + 1)),
                      colour, 1, dashed);
        }
        return;
    }
    // Height is tested first, so a rectangle of one pixel is drawn as a horizontal line.
    if (rectangle.height == 1)
        draw_horizontal_line(rectangle, colour, dashed);
    else if (rectangle.width == 1)
        draw_vertical_line(rectangle, colour, dashed);
    else
        draw_line_between(POINT(static_cast<int16_t>(left), static_cast<int16_t>(top)),
                          POINT(static_cast<int16_t>(right), static_cast<int16_t>(bottom)), colour, dashed);
}

// Dashes draw four pixels and skip three, counted from the clipped line's first pixel.
void IMAGE_BASE::draw_horizontal_line(const RECTANGLE &rectangle, COLOUR colour, bool dashed)
{
    RECTANGLE area = rectangle;
    int16_t dx = 0, dy = 0, width = 0, height = 0;
    if (!clip_for_drawing(area, dx, dy, width, height))
        return;
    area.height = 1;
    SURFACE_LOCK to(*this, area, lock_modes::write);
    if (!to.pixels)
        return;
    // Ten visible pixels of a dashed line give 0 to 3 drawn, 4 to 6 skipped and 7 to 9 drawn.
    for (int32_t k = 0; k < width; ++k)
        if (!dashed || k % 7 < 4)
            to.pixels[k] = colour.get_value();
}

void IMAGE_BASE::draw_vertical_line(const RECTANGLE &rectangle, COLOUR colour, bool dashed)
{
    RECTANGLE area = rectangle;
    int16_t dx = 0, dy = 0, width = 0, height = 0;
    if (!clip_for_drawing(area, dx, dy, width, height))
        return;
    area.width = 1;
    SURFACE_LOCK to(*this, area, lock_modes::write);
    if (!to.pixels)
        return;
    // Dashes follow the same count as in the horizontal line, but each pixel is reached through
    // its row because the stride lies between them.
    for (int32_t k = 0; k < height; ++k)
        if (!dashed || k % 7 < 4)
            to.row(k)[0] = colour.get_value();
}

// Steps one pixel at a time along the longer axis and lets an integer error term decide when to
// move along the shorter one. Clipping limits only what is stored, so a partly hidden line keeps
// the same pixels as the whole one.
void IMAGE_BASE::draw_line_between(POINT a, POINT b, COLOUR colour, bool dashed)
{
    const int32_t dx = std::abs(b.x - a.x);
    const int32_t dy = std::abs(b.y - a.y);
    const bool steep = dx < dy;
    // From the end nearer the start of the stepping axis.
    if (steep ? a.y > b.y : a.x > b.x) {
        // After the swap the longer axis always runs upwards, so the loop only has to increment
        // it. The dashes also start from this end.
        const POINT swap = a;
        a = b;
        b = swap;
    }
    // The points that can be plotted: the line's box inside the clip rectangle, worked
    // out wide, for a line may be longer than a rectangle can be.
    if (get_width() == 0 || clip.width == -1)
        return;
    const int32_t box_left = a.x < b.x ? a.x : b.x;
    const int32_t box_top = a.y < b.y ? a.y : b.y;
    const int32_t left = box_left > clip.left ? box_left : clip.left;
    const int32_t top = box_top > clip.top ? box_top : clip.top;
    const int32_t right = box_left + dx < clip.get_right() ? box_left + dx : clip.get_right();
    const int32_t bottom = box_top + dy < clip.get_bottom() ? box_top + dy : clip.get_bottom();
    if (left > right || top > bottom)
        return;
    // Only the visible box is locked. Its sides lie within the clip rectangle by now, so the casts
    // to 16 bits lose nothing.
    SURFACE_LOCK to(*this,
                    RECTANGLE(static_cast<int16_t>(left), static_cast<int16_t>(top),
                              static_cast<int16_t>(right - left + 1), static_cast<int16_t>(bottom - top + 1)),
                    lock_modes::write);
    if (!to.pixels)
        return;
    // Turns surface coordinates into positions within the locked box and refuses those outside it,
    // which would write beyond the lock. The result tells whether the point was drawn.
    auto plot = [&](int32_t x, int32_t y) {
        if (x < left || x > right || y < top || y > bottom)
            return false;
        to.row(y - top)[x - left] = colour.get_value();
        return true;
    };

    const int32_t major = steep ? dy : dx;
    const int32_t minor = steep ? dx : dy;
    const int32_t other_step = steep ? (b.x > a.x ? 1 : -1) : (b.y > a.y ? 1 : -1);
    int32_t x = a.x;
    int32_t y = a.y;
    // For 5 across and 2 down e starts at -1 and then runs 3, -3, 1, -5, -1. The shorter axis
    // moves on steps 2 and 4, giving y = 0, 0, 1, 1, 2, 2. With a minor distance of 0, e stays
    // negative and other_step is never used.
    int32_t e = 2 * minor - major;
    // The first point starts the dash count only when it is drawn.
    int32_t counter = plot(x, y) ? 1 : 0;
    for (int32_t step = 0; step < major; ++step) {
        if (steep)
            ++y;
        else
            ++x;
        if (e < 0) {
            e += 2 * minor;
        } else {
            if (steep)
                x += other_step;
            else
                y += other_step;
            e += 2 * (minor - major);
        }
        // The counter also rises for points outside the box, so dashes are measured along the line
        // and not from its visible part as in the straight lines. With the first point drawn,
        // points 0 to 3 show and 4 to 6 do not; otherwise point 1 begins the count at 0.
        if (!dashed || counter % 7 < 4)
            plot(x, y);
        ++counter;
    }
}
