/*
 * Draws on small images and compares single pixels and the number of changed pixels with values
 * worked out by hand. Clipping is checked first, because the drawing calls are limited by the clip
 * rectangle, and then a table runs the primitives, each on a fresh image. Further tests cover the
 * symmetry of circles, the pairing of locks with unlocks, and a picture written as PNG. The
 * primitives do not share one blending formula: some shift right by 8 and others divide by 255, so
 * results can differ by one or two and are compared exactly.
 */
#include "platform/image.h"

#include "platform_fixture.h"
#include "image_pixels.h"
#include "png_writer.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using platform_fixture::TEMP_FOLDER;

namespace {

// A picture of the given width from its pixels, row by row.
void make_picture(IMAGE &image, int16_t width, const std::vector<uint32_t> &values)
{
    // The height follows from the number of values, which must be a multiple of the width. Four
    // values at width 2 make a 2 x 2 picture, and value 3 lands at x = 3 % 2 = 1, y = 3 / 2 = 1.
    image.set_size(width, static_cast<int16_t>(values.size() / width));
    for (size_t i = 0; i < values.size(); ++i)
        set_pixel(image, static_cast<int16_t>(i % width), static_cast<int16_t>(i / width), values[i]);
}

// Counts pixels that differ from the background. It catches stray drawing outside the expected
// shape, which checks of single pixels would miss.
int32_t count_changed(IMAGE &image, uint32_t background)
{
    int32_t changed = 0;
    for (int16_t y = 0; y < image.get_height(); ++y)
        for (int16_t x = 0; x < image.get_width(); ++x)
            changed += pixel_at(image, x, y) != background;
    return changed;
}

struct PIXEL
{
    int16_t x;
    int16_t y;
    uint32_t value;
};

} // namespace

TEST(Drawing, ClipRectanglesAreClampedIntoTheSurface)
{
    // A rectangle partly or wholly outside is pulled to the nearest edge and keeps at least one
    // pixel: left 120 on a surface 100 wide becomes 99 with width 1. An empty rectangle at (5, 3)
    // stays empty, but one at the origin becomes 1 x 1. In the last case 32000 + 32000 = 64000
    // does not fit in 16 bits.
    const struct
    {
        RECTANGLE set;
        RECTANGLE clamped;
    } cases[] = {
        {RECTANGLE(-10, 5, 4, 20), RECTANGLE(0, 5, 1, 20)},
        {RECTANGLE(120, 5, 10, 20), RECTANGLE(99, 5, 1, 20)},
        {RECTANGLE(0, 0, 0, 0), RECTANGLE(0, 0, 1, 1)},
        {RECTANGLE(5, 3, 0, 0), RECTANGLE(5, 3, 0, 0)},
        {RECTANGLE(-5, -5, 200, 200), RECTANGLE(0, 0, 100, 50)},
        // Far beyond a small surface the sums must not wrap.
        {RECTANGLE(32000, 0, 32000, 10), RECTANGLE(99, 0, 1, 10)},
    };
    IMAGE image;
    image.set_size(100, 50);
    for (const auto &c : cases) {
        image.set_clip_rectangle(c.set);
        const RECTANGLE &clip = image.get_clip_rectangle();
        EXPECT_EQ(clip, c.clamped) << c.set.left << "," << c.set.top << " gave " << clip.left << ","
                                   << clip.top << "," << clip.width << "," << clip.height;
    }

    // Columns 10 to 29 meet 25 to 74 in 25 to 29, and rows 10 to 29 meet 0 to 14 in 10 to 14,
    // which gives 5 x 5. Rectangles that do not meet give all zeros, not a leftover position.
    image.set_clip_rectangle(RECTANGLE(10, 10, 20, 20));
    image.intersect_clip_rectangle(RECTANGLE(25, 0, 50, 15));
    EXPECT_EQ(image.get_clip_rectangle(), RECTANGLE(25, 10, 5, 5));
    image.intersect_clip_rectangle(RECTANGLE(60, 0, 5, 5));
    EXPECT_EQ(image.get_clip_rectangle(), RECTANGLE(0, 0, 0, 0));

    image.set_clip_rectangle(RECTANGLE(10, 10, 20, 20));
    // The area loses 5 columns on the left and 2 rows at the top. dx and dy report that loss, so a
    // caller can skip the same part of its source. At the bottom it is cut from row 38 to row 30,
    // leaving a height of 20.
    RECTANGLE area(5, 8, 10, 30);
    int16_t dx = 0, dy = 0, width = 0, height = 0;
    ASSERT_TRUE(image.clip_to_clip_rectangle(area, dx, dy, width, height));
    EXPECT_EQ(area, RECTANGLE(10, 10, 5, 20));
    EXPECT_EQ(dx, 5);
    EXPECT_EQ(dy, 2);
    // The clip rectangle ends before column 30, so an area that starts there merely touches it and
    // nothing is visible.
    area = RECTANGLE(30, 10, 5, 5);
    EXPECT_FALSE(image.clip_to_clip_rectangle(area, dx, dy, width, height));
}

TEST(Drawing, EachPrimitiveGivesItsOwnArithmetic)
{
    // A source that is not single-coloured: blending goes through its pixels.
    auto white_pixels = [](IMAGE &source) { make_picture(source, 2, {0xFFFFFFFFu, 0xFFFFFFFFu}); };
    // Equal opacity does not mean equal results. A white fill at 128 over opaque black gives (255
    // x 128) >> 8 = 127 per channel and alpha (255 x 128 + 255 x 127) >> 8 = 254, while a straight
    // line at 128 divides by 255, gives exactly 128 and stays opaque.
    const struct
    {
        const char *what;
        // Zero is transparent black. Cases that depend on the destination's alpha start from
        // opaque black instead.
        uint32_t background;
        std::function<void(IMAGE &)> draw;
        // The counts follow from the shapes. The outline of thickness 3 around a 5 x 5 rectangle
        // fills 7 x 7 pixels except the middle one, 48. The grid has three lines of 10 pixels each
        // way, 60, less the 4 crossings, 56; its lines at 10 lie just past the rectangle and do
        // not reach (10, 10).
        std::vector<PIXEL> expected;
        int32_t changed; // pixels unlike the background; -1 unchecked
    } cases[] = {
        {"blend at 255: 255 over 0 gives 254",
         0,
         [&](IMAGE &image) {
             IMAGE source;
             white_pixels(source);
             // Opacity 255 does not reproduce the source: (255 x 255) >> 8 is 254, in the alpha
             // channel as well.
             image.blend_image(1, 1, source, 255);
         },
         {{1, 1, 0xFEFEFEFEu}, {2, 1, 0xFEFEFEFEu}},
         2},
        {"blend at 128: a = 127, (255 x 127) >> 8 = 126",
         0,
         [&](IMAGE &image) {
             IMAGE source;
             white_pixels(source);
             image.draw_image(1, 1, source, draw_modes::blend, 128);
         },
         {{1, 1, 0x7E7E7E7Eu}},
         2},
        {"fill at alpha 128",
         0xFF000000u,
         [](IMAGE &image) { image.fill_rectangle(RECTANGLE(2, 2, 3, 3), colour_white, 128); },
         {{2, 2, 0xFE7F7F7Fu}, {4, 4, 0xFE7F7F7Fu}},
         9},
        {"straight line at 128: exact division, opaque",
         0,
         [](IMAGE &image) { image.draw_straight_line(RECTANGLE(0, 5, 10, 1), 1, colour_white, 128); },
         {{0, 5, 0xFF808080u}, {9, 5, 0xFF808080u}},
         10},
        {"vertical line of thickness 1: the left column",
         0,
         [](IMAGE &image) { image.draw_straight_line(RECTANGLE(3, 3, 4, 5), 1, colour_white, 255); },
         {{3, 3, 0xFFFFFFFFu}, {3, 7, 0xFFFFFFFFu}, {4, 3, 0}},
         5},
        {"thickness 3 outline centred on the edge",
         0,
         [](IMAGE &image) { image.draw_rectangle(RECTANGLE(10, 10, 5, 5), 3, colour_white, 255); },
         {{9, 9, 0xFFFFFFFFu}, {15, 15, 0xFFFFFFFFu}, {11, 13, 0xFFFFFFFFu}, {12, 12, 0}, {8, 8, 0}},
         48},
        {"grid: the last lines may lie past the rectangle",
         0,
         [](IMAGE &image) { image.draw_grid(RECTANGLE(0, 0, 10, 10), 5, 5, 1, colour_white, 255); },
         {{10, 9, 0xFFFFFFFFu}, {9, 10, 0xFFFFFFFFu}, {10, 10, 0}},
         56},
        {"dashes: four drawn, three skipped",
         0,
         [](IMAGE &image) { image.draw_horizontal_line(RECTANGLE(0, 0, 10, 1), colour_white, true); },
         {{0, 0, 0xFFFFFFFFu},
          {3, 0, 0xFFFFFFFFu},
          {4, 0, 0},
          {6, 0, 0},
          {7, 0, 0xFFFFFFFFu},
          {9, 0, 0xFFFFFFFFu}},
         7},
        {"dashes start at the clipped line's first pixel",
         0,
         [](IMAGE &image) {
             // The line starts at row -3 but is visible in rows 0 to 6. The dash pattern begins at
             // row 0, so rows 0 to 3 are drawn and 4 to 6 skipped. Counted from row -3, the gap
             // would fall on rows 1 to 3.
             image.set_clip_rectangle(RECTANGLE(2, 0, 30, 32));
             image.draw_vertical_line(RECTANGLE(2, -3, 1, 10), colour_white, true);
         },
         {{2, 0, 0xFFFFFFFFu}, {2, 3, 0xFFFFFFFFu}, {2, 4, 0}},
         4},
        {"line between (0, 0) and (3, 1)",
         0,
         [](IMAGE &image) { image.draw_line_between(POINT(3, 1), POINT(0, 0), colour_white, false); },
         {{0, 0, 0xFFFFFFFFu}, {1, 0, 0xFFFFFFFFu}, {2, 1, 0xFFFFFFFFu}, {3, 1, 0xFFFFFFFFu}},
         4},
        {"line across the whole coordinate range stays inside",
         0,
         [](IMAGE &image) {
             // The ends are 65535 apart, more than 16 bits with a sign can hold, so the difference
             // has to be taken in a wider type.
             image.draw_line_between(POINT(-32768, -32768), POINT(32767, 32767), colour_white, true);
         },
         {{0, 0, 0xFFFFFFFFu}},
         -1},
        {"draw_line vertical",
         0,
         [](IMAGE &image) { image.draw_line(RECTANGLE(5, 5, 1, 10), colour_white, 1, false); },
         {{5, 5, 0xFFFFFFFFu}, {5, 14, 0xFFFFFFFFu}},
         10},
        {"draw_line horizontal",
         0,
         [](IMAGE &image) { image.draw_line(RECTANGLE(5, 5, 10, 1), colour_white, 1, false); },
         {{5, 5, 0xFFFFFFFFu}, {14, 5, 0xFFFFFFFFu}},
         10},
        {"draw_line diagonal",
         0,
         [](IMAGE &image) { image.draw_line(RECTANGLE(5, 5, 4, 4), colour_white, 1, false); },
         {{5, 5, 0xFFFFFFFFu}, {6, 6, 0xFFFFFFFFu}, {8, 8, 0xFFFFFFFFu}},
         4},
        {"draw_line of thickness 3: parallel lines across it",
         0,
         [](IMAGE &image) { image.draw_line(RECTANGLE(5, 5, 10, 1), colour_white, 3, false); },
         {{5, 4, 0xFFFFFFFFu}, {14, 6, 0xFFFFFFFFu}},
         30},
        {"darken halves red, green and blue",
         0x80FF7F01u,
         [](IMAGE &image) { image.darken_rectangle(RECTANGLE(0, 0, 1, 1)); },
         {{0, 0, 0x807F3F00u}},
         1},
        {"mode 2 copies, alpha included",
         0xFF000000u,
         [](IMAGE &image) {
             IMAGE source;
             // A translucent pixel tells copying from blending: a copy hands over alpha 0x40
             // unchanged, while a blend would mix it with the opaque black below.
             make_picture(source, 1, {0x40FF0000u});
             image.draw_image(3, 3, source, 2, 255);
         },
         {{3, 3, 0x40FF0000u}},
         1},
        {"a single-coloured source of alpha 0 replaces the destination",
         0xFF000000u,
         [](IMAGE &image) {
             IMAGE source;
             source.create(2, 2, COLOUR(0x00123456u));
             // The search for a single colour comes before the drawing. With such a source at full
             // opacity even blend mode writes the colour as it is, so its alpha of 0 reaches the
             // destination instead of leaving it unchanged.
             source.find_single_colour();
             image.draw_image(3, 3, source, draw_modes::blend, 255);
         },
         {{3, 3, 0x00123456u}, {4, 4, 0x00123456u}},
         4},
        {"keyed copy leaves the key's pixels",
         0xFF000000u,
         [](IMAGE &image) {
             IMAGE source;
             // The first pixel equals the key and is skipped, so the destination's black stays
             // there. The second is copied.
             make_picture(source, 2, {0xFFFF00FFu, 0xFF00FF00u});
             image.copy_image_keyed(0, 0, source, COLOUR(0xFFFF00FFu));
         },
         {{0, 0, 0xFF000000u}, {1, 0, 0xFF00FF00u}},
         1},
        {"tiles start at the clipped offset's column",
         0,
         [](IMAGE &image) {
             IMAGE source;
             make_picture(source, 3, {0xFF0000AAu, 0xFF0000BBu, 0xFF0000CCu});
             // The tile pattern is anchored at the rectangle, not at the clip. Column 4 is 4 % 3 =
             // 1 and so shows the second source column, and columns 4 to 9 in two rows make 12
             // changed pixels.
             image.set_clip_rectangle(RECTANGLE(4, 0, 28, 32));
             image.tile_image(RECTANGLE(0, 0, 10, 2), source, draw_modes::copy);
         },
         {{3, 0, 0}, {4, 0, 0xFF0000BBu}, {5, 0, 0xFF0000CCu}, {6, 0, 0xFF0000AAu}, {9, 1, 0xFF0000AAu}},
         12},
        {"tiles blended by their own alpha",
         0xFF000000u,
         [](IMAGE &image) {
             IMAGE source;
             // The second pixel has alpha 0, yet it still changes the destination: alpha becomes
             // (255 x 255) >> 8 = 254. Both pixels therefore count as changed.
             make_picture(source, 2, {0x80FFFFFFu, 0x00FFFFFFu});
             image.tile_image(RECTANGLE(0, 0, 2, 1), source, draw_modes::blend);
         },
         // (255 x 128 + 0 x 127) >> 8 = 127; alpha (128 x 128 + 255 x 127) >> 8 = 190.
         {{0, 0, 0xBE7F7F7Fu}, {1, 0, 0xFE000000u}},
         2},
        {"a ring of thickness 0 draws nothing",
         0,
         [](IMAGE &image) { image.draw_ring(16, 16, 8, 0, colour_white, 255); },
         {},
         0},
        {"a circle too large for the grid draws nothing",
         0,
         [](IMAGE &image) {
             // The ring of radius 131 and thickness 4 reaches 131 + 2 = 133, the same size as the
             // disc that is refused. A negative radius is refused too.
             image.fill_circle(16, 16, 133, colour_white, 255);
             image.draw_ring(16, 16, 131, 4, colour_white, 255);
             image.fill_circle(16, 16, -1, colour_white, 255);
         },
         {},
         0},
        {"a disc is full inside and symmetric",
         0xFF000000u,
         [](IMAGE &image) { image.fill_circle(16, 16, 6, colour_white, 255); },
         {{16, 16, 0xFFFFFFFFu}, {12, 16, 0xFFFFFFFFu}, {16, 23, 0xFF000000u}, {23, 16, 0xFF000000u}},
         -1},
        {"a ring leaves its centre and is opaque",
         0,
         [](IMAGE &image) { image.draw_ring(16, 16, 8, 2, COLOUR(0x80FFFFFFu), 255); },
         {{16, 16, 0}},
         -1},
        {"scatter blocks as large as the source come from its corner",
         0,
         [](IMAGE &image) {
             IMAGE source;
             // Blocks of 4 x 4 are asked for, but the source has 2 x 2 pixels, so its corner is
             // the one possible start and no random choice is left. Four blocks fit into 8 x 8 and
             // each draws 4 pixels, which makes 16 and leaves (2, 0) clear.
             make_picture(source, 2, {0xFF000001u, 0xFF000002u, 0xFF000003u, 0xFF000004u});
             image.scatter_image(RECTANGLE(0, 0, 8, 8), source, 4, 4);
         },
         {{0, 0, 0xFF000001u}, {1, 1, 0xFF000004u}, {4, 4, 0xFF000001u}, {2, 0, 0}},
         16},
        {"scattered pixels come from the source",
         0,
         [](IMAGE &image) {
             IMAGE source;
             // With a source of one colour the result does not depend on which pixels are picked.
             // The rectangle runs past the 32 x 32 image, so just the 2 x 2 corner is drawn.
             source.create(3, 3, COLOUR(0xFF00FF00u));
             image.scatter_image(RECTANGLE(30, 30, 10, 10), source, 1, 1);
         },
         {{30, 30, 0xFF00FF00u}, {31, 31, 0xFF00FF00u}, {29, 29, 0}},
         4},
        {"a clip width of -1 disables drawing",
         0,
         [](IMAGE &image) {
             // A negative width is kept as a sign that nothing may be drawn. It is not pulled up
             // to one pixel like the outside rectangles above.
             image.set_clip_rectangle(RECTANGLE(5, 0, -1, 10));
             image.fill_rectangle(RECTANGLE(0, 0, 32, 32), colour_white, 255);
         },
         {},
         0},
        {"the tinted frame shades only its band",
         0xFF000000u,
         [](IMAGE &image) {
             // Green and blue equal: full coverage, shade 64 of the tint's dark half.
             IMAGE mask;
             // Coverage is 255 - blue + green, here 255 - 64 + 64 = 255. The tint is scaled by
             // shade / 128, so 64 halves it: 0x80 becomes 0x40. The band of 2 in a 10 x 10 frame
             // has 100 - 36 = 64 pixels.
             mask.create(4, 4, COLOUR(0x00004040u));
             image.draw_tinted_frame(RECTANGLE(2, 2, 10, 10), mask, 2, COLOUR(0xFF804020u), 255);
         },
         {{2, 2, 0xFF402010u}, {11, 11, 0xFF402010u}, {3, 6, 0xFF402010u}, {6, 6, 0xFF000000u}},
         64},
        {"a tinted frame of partial coverage blends by it",
         0xFFFFFFFFu,
         [](IMAGE &image) {
             // Green 100, blue 155: coverage k = 200, shade 100 x 255 / 200 = 127, T = 0xFF7F3F1F;
             // red (255 x 55 + 127 x 200) / 255 = 154.
             IMAGE mask;
             // The coverage is 255 - 155 + 100 = 200. A band of 1 leaves no inside in a 2 x 2
             // frame, so each of the two calls changes 4 pixels.
             mask.create(2, 2, COLOUR(0x0000649Bu));
             // Green gives (255 x 55 + 63 x 200) / 255 = 104 and blue (255 x 55 + 31 x 200) / 255
             // = 79. For the call at opacity 128, green goes through 158 to 178 and blue through
             // 142 to 166.
             image.draw_tinted_frame(RECTANGLE(0, 0, 2, 2), mask, 1, COLOUR(0xFF804020u), 255);
             // At opacity 128 the shade is first weighed with the destination: red 190, then 204.
             image.draw_tinted_frame(RECTANGLE(4, 0, 2, 2), mask, 1, COLOUR(0xFF804020u), 128);
         },
         {{0, 0, 0xFF9A684Fu}, {1, 1, 0xFF9A684Fu}, {4, 0, 0xFFCCB2A6u}},
         8},
    };
    // A new image per case keeps clip rectangles and pixels of one case out of the next.
    for (const auto &c : cases) {
        IMAGE image;
        image.create(32, 32, COLOUR(c.background));
        c.draw(image);
        for (const PIXEL &p : c.expected)
            EXPECT_EQ(pixel_at(image, p.x, p.y), p.value) << c.what << " at " << p.x << "," << p.y;
        // Cases marked -1 have edges or dashes whose pixels are not counted, so just their listed
        // pixels are checked.
        if (c.changed >= 0) {
            EXPECT_EQ(count_changed(image, c.background), c.changed) << c.what;
        }
    }
}

TEST(Drawing, CirclesBlendTheirEdgesAndKeepTheirShape)
{
    IMAGE image;
    image.create(32, 32, colour_black);
    image.fill_circle(16, 16, 6, colour_white, 255);
    IMAGE ring;
    ring.create(32, 32, colour_black);
    // The ring is drawn at half opacity on black, so that a fully covered pixel has a value that
    // can be worked out by hand.
    ring.draw_ring(16, 16, 8, 2, colour_white, 128);
    for (int16_t d = 0; d <= 9; ++d) {
        // The four quarters mirror each other.
        EXPECT_EQ(pixel_at(image, 16 + d, 16), pixel_at(image, 16 - d, 16)) << d;
        // Compares the arm to the right with the arm downward, which would expose columns and rows
        // being treated differently.
        EXPECT_EQ(pixel_at(image, 16 + d, 16), pixel_at(image, 16, 16 + d)) << d;
        EXPECT_EQ(pixel_at(ring, 16 + d, 16), pixel_at(ring, 16, 16 - d)) << d;
    }
    // The rim is partly covered: neither the colour nor the background.
    const uint32_t rim = pixel_at(image, 22, 16);
    // The disc of radius 6 has its edge at column 16 + 6 = 22, so that pixel must be a mixture of
    // white and black.
    EXPECT_NE(rim, 0xFFFFFFFFu);
    EXPECT_NE(rim, 0xFF000000u);
    // At half opacity a fully covered ring pixel is half white: (255 x 128) / 255 = 128.
    EXPECT_EQ(pixel_at(ring, 16 + 8, 16), 0xFF808080u);
    // The middle of the ring is a hole and keeps the background.
    EXPECT_EQ(pixel_at(ring, 16, 16), 0xFF000000u);
}

namespace {

// A surface that counts its locks and unlocks over an image, or answers no pixels.
class COUNTING_SURFACE : public IMAGE
{
public:
    explicit COUNTING_SURFACE(bool pixels) : pixels(pixels) {}
    // When the surface has no pixels, stride is left unset, so a caller must test the returned
    // pointer before using either.
    uint32_t *lock(const RECTANGLE &rectangle, int32_t mode, int16_t &stride) override
    {
        // The lock is counted even when it then returns null. A primitive therefore owes an unlock
        // for a refused lock as well, or the counts below differ.
        ++locks;
        return pixels ? IMAGE::lock(rectangle, mode, stride) : nullptr;
    }
    void unlock() override { ++unlocks; }

    bool pixels;
    int32_t locks = 0;
    int32_t unlocks = 0;
};

} // namespace

TEST(Drawing, EveryLockIsPairedAndASurfaceWithoutPixelsIsLeftAlone)
{
    // The second round repeats the calls with surfaces that answer null, so each primitive must
    // also get through without touching pixels.
    for (bool pixels : {true, false}) {
        COUNTING_SURFACE surface(pixels);
        surface.create(32, 32, colour_black);
        COUNTING_SURFACE source(pixels);
        source.create(4, 4, colour_white);
        const RECTANGLE box(2, 2, 20, 20);
        surface.blend_image(1, 1, source, 200);
        surface.copy_image(1, 1, source);
        surface.copy_image_keyed(1, 1, source, colour_black);
        surface.tile_image(box, source, draw_modes::blend);
        surface.scatter_image(box, source, 2, 2);
        surface.draw_tinted_frame(box, source, 3, colour_red, 255);
        surface.fill_rectangle(box, colour_red, 255);
        surface.darken_rectangle(box);
        surface.fill_circle(10, 10, 5, colour_red, 100);
        surface.draw_ring(10, 10, 5, 2, colour_red, 255);
        surface.draw_rectangle(box, 3, colour_red, 100);
        surface.draw_grid(box, 4, 4, 2, colour_red, 255);
        surface.draw_line(box, colour_red, 2, true);
        surface.draw_line_between(POINT(0, 0), POINT(31, 7), colour_red, false);
        // From here the source is known to have a single colour, so the two calls below also cover
        // the way such sources are drawn.
        source.find_single_colour();
        surface.blend_image(1, 1, source, 255);
        surface.tile_image(box, source, draw_modes::copy);
        // Equal counts alone would also hold if nothing was ever locked, 0 against 0. This makes
        // sure that the calls really asked for pixels.
        EXPECT_GT(surface.locks, 15) << pixels;
        EXPECT_EQ(surface.locks, surface.unlocks) << pixels;
        EXPECT_EQ(source.locks, source.unlocks) << pixels;
    }
}

// Draws the primitives together on one larger image and checks that it can be written as a PNG.
// The pixels themselves are not compared here.
TEST(Drawing, APictureOfThePrimitives)
{
    IMAGE image;
    image.create(200, 150, COLOUR(0xFF203040u));
    image.fill_rectangle(RECTANGLE(10, 10, 60, 40), colour_orange, 255);
    // Overlaps the orange rectangle in columns 40 to 69 and rows 30 to 49, so the half-opaque fill
    // mixes with two different grounds.
    image.fill_rectangle(RECTANGLE(40, 30, 60, 40), colour_cyan, 128);
    image.draw_rectangle(RECTANGLE(110, 10, 80, 50), 3, colour_white, 255);
    image.draw_grid(RECTANGLE(115, 15, 70, 40), 10, 10, 1, colour_grey, 160);
    image.fill_circle(40, 110, 25, colour_yellow, 255);
    image.draw_ring(40, 110, 30, 3, colour_red, 255);
    image.draw_line(RECTANGLE(80, 80, 110, 60), colour_lime, 3, false);
    image.draw_line_between(POINT(80, 140), POINT(190, 80), colour_white, true);
    IMAGE mask;
    // Green and blue are both 128, which means full coverage at shade 128, so the frame shows the
    // tint at its own strength.
    mask.create(8, 8, COLOUR(0x00008080u));
    image.draw_tinted_frame(RECTANGLE(120, 90, 60, 30), mask, 4, colour_bw4_light_blue, 255);
    image.darken_rectangle(RECTANGLE(0, 0, 200, 8));

    TEMP_FOLDER temp;
    EXPECT_TRUE(write_png(temp.path / "primitives.png", image));
    // A size above 100 bytes shows that image data was written and not just the start of a file.
    EXPECT_GT(std::filesystem::file_size(temp.path / "primitives.png"), 100u);
}
