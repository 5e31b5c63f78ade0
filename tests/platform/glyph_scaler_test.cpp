/*
 * Checks scaling, transforming and drawing of glyphs with a font built for the purpose, whose
 * glyphs include composites that are nested, looping, anchored by point numbers or too large.
 * SCALER_UNDER_TEST opens the font, set_size fixes the matrix, and render then gives the outline,
 * advance, coverage map and error for one glyph. A size must be set before rendering, and each
 * later set_size replaces the one before. Outline coordinates are in 64ths of a pixel, advances in
 * 16.16 pixels. Cases that fail on purpose get a scaler of their own, so one failure cannot colour
 * the next.
 */
#include "platform/glyph_scaler.h"

#include "font_writer.h"
#include "platform/fixed_point.h"
#include "scaler_call.h"
#include "scaler_under_test.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace test_fonts;

namespace {

// Keeping the outline lets the tests compare points as well as coverage, and rendering by index
// avoids the character map, which is empty here.
constexpr uint32_t by_index =
    GLYPH_SCALER::scan_convert | GLYPH_SCALER::keep_outline | GLYPH_SCALER::by_glyph_index;

// Points run clockwise from the bottom left: 0 bottom left, 1 top left, 2 top right, 3 bottom
// right. The anchored composites and the point checks below rely on this order.
CONTOUR rectangle(int16_t left, int16_t bottom, int16_t right, int16_t top)
{
    return {{left, bottom}, {left, top}, {right, top}, {right, bottom}};
}

// A composite of two components, the second placed by point numbers: its point
// component_point goes onto the assembled glyph's point base_point.
BYTES anchored_composite(uint16_t base, uint16_t component, uint8_t base_point, uint8_t component_point)
{
    BYTES bytes;
    // -1 as a contour count, which marks a composite. The four box edges after it stay 0.
    put16(bytes, 0xFFFF);
    for (int32_t edge = 0; edge < 4; ++edge)
        put16(bytes, 0);
    // 0x0002 says the two arguments are offsets and 0x0020 that another component follows. Without
    // 0x0001 the arguments are single bytes, so the one zero word below is both offsets.
    put16(bytes, 0x0002 | 0x0020);
    put16(bytes, base);
    put16(bytes, 0);
    // With 0x0002 clear the two arguments are point numbers, and with 0x0020 clear this is the
    // last component.
    put16(bytes, 0x0000);
    put16(bytes, component);
    bytes.push_back(base_point);
    bytes.push_back(component_point);
    return bytes;
}

// The box is the same whatever the components are. Its left edge of 0, with a bearing of 0, puts
// the origin at 0.
BYTES composite_of(const std::vector<COMPONENT> &components)
{
    return composite_glyph({rectangle(0, 0, 100, 100)}, components);
}

// Indexes into the list scaler_font builds, so the two must be kept in step. Index 12 has no name:
// it is loop_start + 1, the other half of the loop. The chain takes 14 to 22.
enum : uint16_t
{
    square = 1,
    seven_pixels = 2,
    base = 3,
    accent = 4,
    accented = 5,
    accented_drawn = 6,
    own_metrics = 7,
    space = 8,
    anchored = 9,
    itself = 10,
    loop_start = 11,
    anchor_beyond = 13,
    chain_start = 14,
    chain_end = 22,
    many_points = 23,
    too_many_points = 24,
};

// Glyphs for the renderer, by index (every code maps to no glyph: tests render by index).
TEST_FONT scaler_font()
{
    TEST_FONT font;
    font.glyphs = {
        {{}, 1024, 0},
        {simple_glyph({rectangle(100, 0, 900, 1000)}), 1000, 100},
        {simple_glyph({rectangle(100, 0, 900, 1000)}), 1166, 100},
        {simple_glyph({rectangle(64, 0, 640, 1024)}), 768, 64},
        {simple_glyph({rectangle(128, 0, 512, 256)}), 640, 128},
        {composite_glyph({rectangle(64, 0, 640, 1536)}, {{base, 0, 0, {}}, {accent, 0, 1280, {}}}), 768, 64},
        {simple_glyph({rectangle(64, 0, 640, 1024), rectangle(128, 1280, 512, 1536)}), 768, 64},
        {composite_of({{base, 0, 0, {}}, {square, 0, 0, {}, 0x0200}}), 1500, 0},
        {{}, 651, 0},
        {anchored_composite(square, accent, 2, 0), 1000, 0},
        {composite_of({{itself, 0, 0, {}}}), 1000, 0},
        {composite_of({{loop_start + 1, 0, 0, {}}}), 1000, 0},
        {composite_of({{loop_start, 0, 0, {}}}), 1000, 0},
        {anchored_composite(base, accent, 200, 0), 1000, 0},
    };
    // Nine composites, each of the next, the last of the square.
    for (uint16_t glyph = chain_start; glyph < chain_end; ++glyph)
        font.glyphs.push_back({composite_of({{static_cast<uint16_t>(glyph + 1), 0, 0, {}}}), 1000, 0});
    // The end of the chain, glyph 22, refers to a simple glyph, so the chain is finite and only
    // its depth can be refused.
    font.glyphs.push_back({composite_of({{square, 0, 0, {}}}), 1000, 0});
    CONTOUR zigzag;
    // One contour of 33,000 points, alternately at (0, 0) and (10, 10). Its last point number,
    // 32,999, is more than a signed 16-bit value holds. One copy is within the point limit; the
    // composite after it uses two.
    for (int32_t point = 0; point < 33000; ++point)
        zigzag.push_back(POINT{static_cast<int16_t>(point % 2 * 10), static_cast<int16_t>(point % 2 * 10)});
    font.glyphs.push_back({simple_glyph({zigzag}), 1000, 0});
    font.glyphs.push_back({composite_of({{many_points, 0, 0, {}}, {many_points, 0, 0, {}}}), 1000, 0});
    font.cmap = cmap_table({{3, 1, cmap_format4({})}});
    return font;
}

// Leaves out the origin and advance points, which follow the drawn points here as well; the list
// must hold at least those two.
std::vector<int32_t> outline_part(const std::vector<int32_t> &values)
{
    return std::vector<int32_t>(values.begin(), values.end() - 2);
}

} // namespace

// The ratio is pixels per em × 64 over units per em in lowest terms: 13 × 64 / 2048 = 13/32 and 13
// × 64 / 1000 = 104/125. A power of two below the line allows a shift, which rounds down: -100
// gives (-1300 + 16) >> 5 = -41. Division treats both signs alike: (10400 + 62) / 125 = 83, and
// -83 for -100. In the last case the exact answer is 38400 and the fixed-point route gives one
// less.
TEST(PointScaling, TakesAShiftADivisionOrFixedPointBySize)
{
    const struct
    {
        int32_t pixels_per_em;
        int32_t units_per_em;
        int32_t numerator;
        int32_t denominator;
        int32_t shift;
        int32_t method;
        int32_t value;
        int32_t scaled;
    } cases[] = {
        // (16 + 13 v) >> 5: 13 pixels per em of a 2048-unit font.
        {13, 2048, 13, 32, 5, POINT_SCALING::by_shift, 1401, 569},
        {13, 2048, 13, 32, 5, POINT_SCALING::by_shift, -100, -41},
        {13, 1000, 104, 125, 0, POINT_SCALING::by_division, 100, 83},
        {13, 1000, 104, 125, 0, POINT_SCALING::by_division, -100, -83},
        {600, 1001, 38400, 1001, 0, POINT_SCALING::by_fixed_point, 1001, 38399},
    };
    int32_t error = 0;
    SCALER_MEMORY *memory = SCALER_MEMORY::create(error);
    ASSERT_NE(memory, nullptr);
    for (const auto &c : cases) {
        POINT_SCALING scaling{};
        ASSERT_EQ(
            call_scaler(memory,
                        [&] { scaling = POINT_SCALING::make(memory, c.pixels_per_em, c.units_per_em); }),
            0);
        EXPECT_EQ(scaling.numerator, c.numerator) << c.pixels_per_em << " " << c.units_per_em;
        EXPECT_EQ(scaling.denominator, c.denominator);
        EXPECT_EQ(scaling.addend, c.denominator / 2);
        EXPECT_EQ(scaling.method, c.method);
        // The shift has no expected value for the fixed-point method; the 0 in that row only fills
        // the column.
        if (c.method != POINT_SCALING::by_fixed_point) {
            EXPECT_EQ(scaling.shift, c.shift);
        }
        EXPECT_EQ(POINT_SCALING::scale(scaling, c.value), c.scaled) << c.value;
    }
    SCALER_MEMORY::destroy(memory);
}

TEST(GlyphScaler, TenPointsAt96DotsPerInchScaleA2048UnitFontAt13PixelsPerEm)
{
    SCALER_UNDER_TEST test(scaler_font().write().bytes);
    ASSERT_EQ(test.set_size(10, 10), 0);
    const GLYPH_SCALER &scaler = *test.scaler;
    // 10 × 96 / 72 = 13.33 pixels in 16.16, a few units under the exact 873,813. Outlines use the
    // whole number 13 instead.
    EXPECT_EQ(scaler.x_pixels_per_em_fixed, 873810);
    EXPECT_EQ(scaler.x_pixels_per_em, 13);
    EXPECT_EQ(scaler.y_pixels_per_em, 13);
    // Taken from the unrounded 13.33 pixels: 873810 / 2048 = 426, where 13 whole pixels would give
    // 416. The ascender and descender below are font units times this scale.
    EXPECT_EQ(scaler.y_scale, 426);
    EXPECT_EQ(scaler.x_scaling.numerator, 13);
    EXPECT_EQ(scaler.x_scaling.shift, 5);
    EXPECT_TRUE(scaler.identity);
    EXPECT_TRUE(scaler.metrics_valid);
    EXPECT_EQ(scaler.ascender, 1638 * 426);
    EXPECT_EQ(scaler.descender, -410 * 426);

    // Points by (16 + 13 v) >> 5, the origin at 0 and the advance a whole pixel: 1166 units
    // are 7.4 pixels, which advance 7.
    const RENDERED_GLYPH seven = test.render(seven_pixels, by_index);
    ASSERT_EQ(seven.error, 0);
    // 100 units give (16 + 1300) >> 5 = 41 and 900 give 366, in the point order of rectangle.
    EXPECT_EQ(outline_part(seven.x), (std::vector<int32_t>{41, 41, 366, 366}));
    EXPECT_EQ(outline_part(seven.y), (std::vector<int32_t>{0, 406, 406, 0}));
    EXPECT_EQ(seven.advance_x, 7 << 16);
    EXPECT_EQ(seven.advance_y, 0);
    // Its map: columns 0-5 and rows 0-6 above the baseline, the edge pixels cut.
    EXPECT_EQ(seven.left, 0);
    // The top is in 64ths of a pixel. The outline reaches 406, or 6.3 pixels, so the map needs
    // seven rows.
    EXPECT_EQ(seven.top, 7 * 64);
    EXPECT_EQ(seven.width, 6);
    EXPECT_EQ(seven.height, 7);
    // An inner pixel, wholly covered. In column 0 the shape starts at 41 of 64, so that pixel must
    // be lighter but not empty.
    EXPECT_EQ(seven.at(2, 3), 126);
    EXPECT_GT(seven.at(0, 3), 0);
    EXPECT_LT(seven.at(0, 3), 126);

    // A space has an advance (651 units: 4 pixels) and nothing to draw.
    const RENDERED_GLYPH blank = test.render(space, by_index);
    ASSERT_EQ(blank.error, 0);
    EXPECT_EQ(blank.advance_x, 4 << 16);
    EXPECT_FALSE(blank.has_map);
    EXPECT_EQ(blank.width, 0);
    EXPECT_EQ(blank.height, 0);
}

TEST(GlyphScaler, ASlantMovesEachPointByItsHeightAndKeepsTheAdvance)
{
    SCALER_UNDER_TEST test(scaler_font().write().bytes);
    ASSERT_EQ(test.set_size(10, 10), 0);
    // Drawn before the size changes, as the unslanted reference for the comparisons below.
    const RENDERED_GLYPH upright = test.render(square, by_index);
    ASSERT_EQ(test.set_size(10, 10, 15), 0);
    // The slanted column (sin 15 h, v) is longer: 13.77 pixels per em, outlines at 14.
    EXPECT_EQ(test.scaler->x_pixels_per_em, 13);
    EXPECT_EQ(test.scaler->y_pixels_per_em, 14);
    EXPECT_FALSE(test.scaler->identity);
    const RENDERED_GLYPH slanted = test.render(square, by_index);
    ASSERT_EQ(upright.error, 0);
    ASSERT_EQ(slanted.error, 0);
    EXPECT_EQ(slanted.advance_x, upright.advance_x);
    EXPECT_EQ(slanted.advance_y, 0);

    // The slanted column is (10 sin 15, 10) and its length has gone into the vertical pixels per
    // em, so what remains to apply is the column divided by that length.
    const double sine = std::sin(M_PI / 12) * 10;
    const double length = std::sqrt(sine * sine + 100);
    const int16_t font_y[] = {0, 1000, 1000, 0};
    for (size_t point = 0; point < 4; ++point) {
        // Heights are first scaled at 14 pixels per em: 1000 units give 438. The transformation
        // then moves the point right by about 110 and brings its height down to about 424. The
        // tolerance of 1 allows for rounding.
        const int32_t height = POINT_SCALING::scale(test.scaler->y_scaling, font_y[point]);
        EXPECT_NEAR(slanted.x[point] - upright.x[point], height * sine / length, 1) << point;
        EXPECT_NEAR(slanted.y[point], height * 10 / length, 1) << point;
    }
    // The near checks would hold loosely for a tiny slant; this one makes sure that the top edge
    // has really moved by more than a pixel.
    EXPECT_GT(slanted.x[1], upright.x[1] + 64);
}

TEST(GlyphScaler, CompositesAreAssembledThenTransformedOnce)
{
    // A base and its accent, both untransformed, slant exactly as the simple glyph drawing
    // the same contours.
    SCALER_UNDER_TEST test(scaler_font().write().bytes);
    // Different width and height, each with and without a slant, so a component transformed twice
    // or offset at the wrong stage would show.
    for (const double degrees : {0.0, 15.0, 30.0}) {
        ASSERT_EQ(test.set_size(10, 12, degrees), 0);
        const RENDERED_GLYPH composite = test.render(accented, by_index);
        // Exact equality is possible because these glyphs' coordinates are multiples of 64 units,
        // which scale to whole numbers at any whole pixels per em of a 2048-unit font. At 13 the
        // accent's height 256 gives 104 and its offset 1280 gives 520, together the 624 that 1536
        // gives in the simple glyph.
        const RENDERED_GLYPH simple = test.render(accented_drawn, by_index);
        ASSERT_EQ(composite.error, 0);
        ASSERT_EQ(simple.error, 0);
        EXPECT_EQ(composite.contour_count, 2);
        EXPECT_EQ(composite.x, simple.x) << degrees;
        EXPECT_EQ(composite.y, simple.y) << degrees;
        EXPECT_EQ(composite.advance_x, simple.advance_x) << degrees;
        EXPECT_EQ(composite.coverage, simple.coverage) << degrees;
    }

    // Back to an upright size, since the loop leaves a slant of 30 degrees set.
    ASSERT_EQ(test.set_size(10, 10), 0);
    // A component flagged 0x0200 gives the composite its advance: the square's 6 pixels, not
    // the composite's own 1500 units (10 pixels).
    EXPECT_EQ(test.render(own_metrics, by_index).advance_x, 6 << 16);
    // A component placed by point numbers: the accent's first point on the square's third.
    const RENDERED_GLYPH placed = test.render(anchored, by_index);
    ASSERT_EQ(placed.error, 0);
    // Four points from each rectangle, then the two phantom points; the accent's points therefore
    // start at 4.
    ASSERT_EQ(placed.x.size(), 8u + 2);
    EXPECT_EQ(placed.x[4], placed.x[2]);
    EXPECT_EQ(placed.y[4], placed.y[2]);
    // Anchoring only shifts the accent: its left edge keeps the scaled height of 256 units.
    EXPECT_EQ(placed.y[5] - placed.y[4], POINT_SCALING::scale(test.scaler->y_scaling, 256));
}

TEST(GlyphScaler, DamagedCompositesAreRefusedWithoutEndlessWork)
{
    // The first two never reach a simple glyph, so only the depth limit ends them. The third names
    // point 200 of a base that has four points. The deep chain and the large glyph are each paired
    // with one just inside the limit, which must render.
    const struct
    {
        uint16_t glyph;
        int32_t error;
    } cases[] = {
        {itself, scaler_font_data_out_of_bounds},
        {loop_start, scaler_font_data_out_of_bounds},
        {anchor_beyond, scaler_font_data_out_of_bounds},
        // Nine composites deep; eight are read.
        {chain_start, scaler_font_data_out_of_bounds},
        {chain_start + 1, 0},
        // 66,000 points, where 65,533 are the most.
        {too_many_points, scaler_font_data_out_of_bounds},
        {many_points, 0},
    };
    for (const auto &c : cases) {
        SCALER_UNDER_TEST test(scaler_font().write().bytes);
        ASSERT_EQ(test.set_size(10, 10), 0);
        EXPECT_EQ(test.render(c.glyph, by_index).error, c.error) << c.glyph;
    }
}

TEST(GlyphScaler, FailuresTravelTheExitAndFreeTheHandler)
{
    const BYTES bytes = scaler_font().write().bytes;
    const SCALER_MATRIX size = size_matrix(10, 10);
    const struct
    {
        const char *what;
        // Does the failing step. The size is passed in because a plain function pointer cannot
        // hold a lambda that captures.
        void (*act)(SCALER_UNDER_TEST &test, const SCALER_MATRIX &size);
        int32_t error;
    } cases[] = {
        {"no matrix",
         [](SCALER_UNDER_TEST &test, const SCALER_MATRIX &) {
             GLYPH_SCALER::set_transformation(test.scaler, false, 96, 96, nullptr, true, test.error);
         },
         scaler_no_matrix},
        {"no resolution",
         [](SCALER_UNDER_TEST &test, const SCALER_MATRIX &size) {
             // Only the vertical resolution is 0; one missing direction is enough to refuse the
             // call.
             GLYPH_SCALER::set_transformation(test.scaler, false, 96, 0, &size, true, test.error);
         },
         scaler_bad_resolution},
        {"grey level 6",
         [](SCALER_UNDER_TEST &test, const SCALER_MATRIX &size) {
             test.set_size(size);
             test.render(square, by_index, 6);
         },
         scaler_bad_grey_level},
        {"failed handler",
         [](SCALER_UNDER_TEST &test, const SCALER_MATRIX &size) {
             // The size is set while the handler is still whole, so the error can only come from
             // the render.
             test.set_size(size);
             test.memory->state_stamp = 0;
             test.render(square, by_index);
         },
         scaler_handler_failed},
        {"damaged record",
         [](SCALER_UNDER_TEST &test, const SCALER_MATRIX &) {
             // One flipped bit in the end stamp stands for a record that was overwritten; destroy
             // must notice it.
             test.scaler->end_stamp ^= 1;
             GLYPH_SCALER::destroy(test.scaler, test.error);
         },
         scaler_damaged_scaler},
        // 13,333 pixels per em make the square 6,500 pixels wide.
        {"past 4,096 pixels",
         [](SCALER_UNDER_TEST &test, const SCALER_MATRIX &) {
             // 10000 × 96 / 72 = 13,333 pixels per em. The square's 800 units of width come to
             // about 5,200 pixels, past the limit, while its height stays small.
             test.set_size(10000, 10);
             test.render(square, by_index);
         },
         scaler_font_data_out_of_bounds},
    };
    for (const auto &c : cases) {
        SCALER_UNDER_TEST test(bytes);
        ASSERT_TRUE(test.ready());
        c.act(test, size);
        EXPECT_EQ(test.error, c.error) << c.what;
    }

    SCALER_UNDER_TEST test(bytes);
    int32_t error = 0;
    // The font is a valid one, so the missing handler is the only reason to fail. The error comes
    // back through the argument, with a null result.
    EXPECT_EQ(GLYPH_SCALER::create(nullptr, test.font, error), nullptr);
    EXPECT_EQ(error, scaler_no_memory_handler);
}

TEST(GlyphScaler, SizesBelowHalfAPixelDrawNothing)
{
    SCALER_UNDER_TEST test(scaler_font().write().bytes);
    // A fortieth of a point at 96 dots per inch: a thirtieth of a pixel per em.
    ASSERT_EQ(test.set_size(SCALER_MATRIX{0x10000 / 40, 0, 0, 0x10000 / 40}), 0);
    EXPECT_FALSE(test.scaler->identity);
    EXPECT_EQ(test.scaler->xx, 0);
    // Too small to see is not an error: the glyph renders, with no advance and no ink.
    const RENDERED_GLYPH tiny = test.render(square, by_index);
    ASSERT_EQ(tiny.error, 0);
    EXPECT_EQ(tiny.advance_x, 0);
    EXPECT_EQ(tiny.ink(), 0);
}

// No real glyph spans more than a few ems: one spanning more than sixteen is a damaged
// font's, refused before its coverage map (megabytes at every size) is made; one just
// inside renders, upright and slanted.
TEST(GlyphScaler, AGlyphSpanningMoreThanSixteenEmsIsRefused)
{
    TEST_FONT font;
    font.units_per_em = 1024;
    // Sixteen ems of 1024 units are 16,384. Glyph 1 spans 15,000 across and is accepted; glyph 2
    // spans 17,500 upwards and is refused. Glyph 0 only fills its place.
    font.glyphs = {
        {{}, 1024, 0},
        {simple_glyph({rectangle(0, 0, 15000, 100)}), 1024, 0},
        {simple_glyph({rectangle(0, 0, 100, 17500)}), 1024, 0},
    };
    font.cmap = cmap_table({{3, 1, cmap_format4({})}});
    // The limit counts in ems, so the size must not matter. The third matrix is 24 by 20 with a
    // slant of 15 degrees: 407087 is 24 × sin 15 in 16.16.
    for (const SCALER_MATRIX &size :
         {size_matrix(10, 10), size_matrix(24, 20), SCALER_MATRIX{24 << 16, 407087, 0, 20 << 16}}) {
        SCALER_UNDER_TEST test(font.write().bytes);
        ASSERT_EQ(test.set_size(size), 0);
        const RENDERED_GLYPH wide = test.render(1, by_index);
        EXPECT_EQ(wide.error, 0);
        // Ink proves that the wide glyph was really drawn and not just passed over without an
        // error.
        EXPECT_GT(wide.ink(), 0);
        EXPECT_EQ(test.render(2, by_index).error, scaler_font_data_out_of_bounds);
    }
}
