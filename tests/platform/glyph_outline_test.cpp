/*
 * Checks how glyph records are read from small fonts built in memory, plain and compressed, and
 * how emboldening changes them. The tests write a font, open it through FONT_UNDER_TEST, load
 * glyphs by index and look at the error before the glyph; one test instead drives the compressed
 * point decoder on a bare byte stream. A loaded glyph's point list ends with two extra points, the
 * origin and then the advance, which small helpers split from the drawn ones. One table of simple
 * glyphs serves both the plain and the compressed font, so both formats are held to the same
 * points.
 */
#include "platform/glyph_outline.h"

#include "font_under_test.h"
#include "font_writer.h"
#include "platform/embolden.h"

#include <gtest/gtest.h>

#include <vector>

using namespace test_fonts;

namespace {

// The outline points a glyph's contours give, in order.
std::vector<LOADED_POINT> points_of(const std::vector<CONTOUR> &contours)
{
    std::vector<LOADED_POINT> points;
    for (const CONTOUR &contour : contours)
        for (const POINT &point : contour)
            points.push_back({point.x, point.y, point.on_curve});
    return points;
}

// Drops the two phantom points at the end of the list. The glyph must hold at least those two; an
// empty glyph then gives an empty outline.
std::vector<LOADED_POINT> outline_points(const LOADED_GLYPH &glyph)
{
    return std::vector<LOADED_POINT>(glyph.points.begin(), glyph.points.end() - 2);
}

// The origin is the last point but one, so the list must hold two points or the index wraps round.
LOADED_POINT origin(const LOADED_GLYPH &glyph)
{
    return glyph.points[glyph.points.size() - 2];
}

LOADED_POINT advance_point(const LOADED_GLYPH &glyph)
{
    return glyph.points.back();
}

// Expected results by glyph index in the small font. Glyph 4 is left out because it is a
// composite, and glyph 0 because it has no outline.
const struct
{
    int32_t glyph;
    std::vector<CONTOUR> contours;
    // Point numbers run on from one contour to the next and the ends are inclusive: glyph 2 has
    // two contours of four points, 0 to 3 and 4 to 7.
    std::vector<int32_t> starts;
    std::vector<int32_t> ends;
    // Distance from the origin to the left edge of the box. A negative one puts the origin to the
    // right of that edge: -200 gives x_min + 200.
    int32_t left_side_bearing;
    int32_t advance;
} simple_glyphs[] = {
    {1, square_contours(), {0}, {3}, 100, 1000},
    {2, framed_contours(), {0, 4}, {3, 7}, 0, 1300},
    {3, curve_contours(), {0}, {6}, -200, 900},
    {5,
     dotted_contours(),
     {0, 3, 6, 9, 12, 15, 18, 21, 24, 27},
     {2, 5, 8, 11, 14, 17, 20, 23, 26, 29},
     0,
     1000},
};

} // namespace

TEST(GlyphOutline, SimpleGlyphsGiveTheirContoursPointsAndPhantomPoints)
{
    FONT_UNDER_TEST test(small_font().write().bytes);
    // A font that failed to open would make every later check meaningless, so the test stops here.
    ASSERT_TRUE(test.ready());
    for (const auto &c : simple_glyphs) {
        const LOADED_GLYPH glyph = test.load(c.glyph);
        ASSERT_EQ(test.error, 0) << c.glyph;
        EXPECT_EQ(glyph.glyph_index, c.glyph);
        EXPECT_EQ(glyph.contour_count, static_cast<int32_t>(c.contours.size())) << c.glyph;
        EXPECT_EQ(glyph.starts, c.starts) << c.glyph;
        EXPECT_EQ(glyph.ends, c.ends) << c.glyph;
        EXPECT_EQ(outline_points(glyph), points_of(c.contours)) << c.glyph;
        const std::vector<int16_t> box = bounding_box(c.contours);
        EXPECT_EQ(glyph.x_min, box[0]);
        EXPECT_EQ(glyph.y_max, box[3]);
        EXPECT_EQ(glyph.advance_width, c.advance);
        // The origin is worked out from the box and the bearing, not stored: glyph 1 has its left
        // edge at 100 and a bearing of 100, so its origin is 0 and its advance point 1000.
        EXPECT_EQ(origin(glyph), (LOADED_POINT{box[0] - c.left_side_bearing, 0, false})) << c.glyph;
        EXPECT_EQ(advance_point(glyph), (LOADED_POINT{box[0] - c.left_side_bearing + c.advance, 0, false}))
            << c.glyph;
    }
    // Every glyph record went back to its reusable slot.
    EXPECT_TRUE(test.memory->buffers[scaler_slot_glyph_record].free);
    EXPECT_TRUE(test.memory->buffers[scaler_slot_glyph_points].free);
}

TEST(GlyphOutline, CompositesKeepTheirComponentWordsAndOnlyPhantomPoints)
{
    FONT_UNDER_TEST test(small_font().write().bytes);
    const LOADED_GLYPH glyph = test.load(4);
    ASSERT_EQ(test.error, 0);
    // A contour count of -1 marks a composite, whose data is a list of components instead of
    // contours.
    EXPECT_EQ(glyph.contour_count, -1);
    // Flags, glyph, the two offsets in one word; then flags, glyph, two offset words and
    // one scale.
    EXPECT_EQ(glyph.component_words, (std::vector<uint16_t>{0x0022, 1, 0x0000, 0x010B, 3, 500,
                                                            static_cast<uint16_t>(-200), 0x4000}));
    // The components' points are not merged in at this stage; loading only hands over the words
    // that describe them.
    ASSERT_EQ(glyph.points.size(), 2u);
    // The composite's own left edge less its own bearing, both 100.
    EXPECT_EQ(origin(glyph).x, 100 - 100);
    EXPECT_EQ(advance_point(glyph).x, 1500);
}

// Each case must load without an error and still give both phantom points, so a caller can read an
// origin and an advance from any index.
TEST(GlyphOutline, GlyphsOutsideTheFontOrWithoutDataAreEmpty)
{
    const struct
    {
        const char *what;
        std::vector<uint32_t> left_out;
        std::vector<TABLE> extra;
        // The small font has glyphs 0 to 5, so 6 is the first index past the end.
        int32_t glyph;
        int32_t advance;
        int32_t origin_x;
    } cases[] = {
        {"the index equal to the glyph count", {}, {}, 6, 0, 0},
        {"a negative index", {}, {}, -1, 0, 0},
        {"an empty range keeps its metrics", {}, {}, 0, 1024, 0},
        {"no 'glyf'", {tag("glyf")}, {}, 1, 0, 0},
        {"no horizontal or vertical metrics", {tag("hmtx")}, {}, 1, 0, 0},
        {"'hmtx' without 'hhea'", {tag("hhea")}, {}, 1, 0, 0},
    };
    for (const auto &c : cases) {
        // The font is built afresh for each case, since leaving out tables changes it.
        TEST_FONT written = small_font();
        written.left_out = c.left_out;
        FONT_UNDER_TEST test(written.write().bytes);
        ASSERT_TRUE(test.ready()) << c.what;
        const LOADED_GLYPH glyph = test.load(c.glyph);
        ASSERT_EQ(test.error, 0) << c.what;
        EXPECT_EQ(glyph.contour_count, 0) << c.what;
        EXPECT_EQ(glyph.advance_width, c.advance) << c.what;
        ASSERT_EQ(glyph.points.size(), 2u) << c.what;
        EXPECT_EQ(origin(glyph).x, c.origin_x) << c.what;
        EXPECT_EQ(advance_point(glyph).x, c.origin_x + c.advance) << c.what;
    }
}

TEST(GlyphOutline, WithoutHorizontalMetricsEveryGlyphAdvances2048)
{
    TEST_FONT written = small_font();
    written.left_out = {tag("hmtx")};
    // Vertical metrics alone are enough for the glyph to be loaded; with neither pair of tables
    // the same glyph comes back empty. The 24 zero bytes give four to each of the six glyphs.
    written.extra_tables = {{tag("vhea"), BYTES(36)}, {tag("vmtx"), BYTES(24)}};
    FONT_UNDER_TEST test(written.write().bytes);
    const LOADED_GLYPH glyph = test.load(1);
    ASSERT_EQ(test.error, 0);
    EXPECT_EQ(glyph.contour_count, 1);
    EXPECT_EQ(glyph.advance_width, 2048);
    // With no horizontal metrics the bearing counts as 0, so the origin falls on the glyph's left
    // edge at 100 instead of at 0.
    EXPECT_EQ(origin(glyph).x, 100);
    EXPECT_EQ(advance_point(glyph).x, 100 + 2048);
}

TEST(GlyphOutline, CompressedGlyphsGiveTheSamePoints)
{
    FONT_UNDER_TEST test(small_compressed_font().write().bytes);
    ASSERT_TRUE(test.ready());
    for (const auto &c : simple_glyphs) {
        const LOADED_GLYPH glyph = test.load(c.glyph);
        ASSERT_EQ(test.error, 0) << c.glyph;
        EXPECT_EQ(glyph.starts, c.starts) << c.glyph;
        EXPECT_EQ(glyph.ends, c.ends) << c.glyph;
        EXPECT_EQ(outline_points(glyph), points_of(c.contours)) << c.glyph;
        // No box is stored: the left and top edges are worked out, the others stay 0.
        const std::vector<int16_t> box = bounding_box(c.contours);
        EXPECT_EQ(glyph.x_min, box[0]) << c.glyph;
        EXPECT_EQ(glyph.y_max, box[3]) << c.glyph;
        EXPECT_EQ(glyph.y_min, 0);
        EXPECT_EQ(glyph.x_max, 0);
        EXPECT_EQ(origin(glyph).x, box[0] - c.left_side_bearing) << c.glyph;
    }
    const LOADED_GLYPH composite = test.load(4);
    EXPECT_EQ(composite.contour_count, -1);
    // Only the glyph indexes of the components are compared here, not their flags or offsets.
    EXPECT_EQ(component_glyphs(composite), (std::vector<uint16_t>{1, 3}));
    EXPECT_EQ(test.error, 0);
}

// A code is two big-endian bytes: the top two bits are q, a quarter turn, and the low 14 bits are
// v, whose band decides how many bytes follow. Outside v 0 the decoded X carries the curve flag in
// its lowest bit, odd meaning off the curve, and the rest is dx. Halving rounds down: X = 5 gives
// 2, X = -1 gives -1 and X = 7932 gives 3966. For v 0 the deltas are taken whole and q alone picks
// the form.
TEST(GlyphOutline, CompressedPointCodesByBand)
{
    const struct
    {
        const char *what;
        BYTES code;
        int32_t dx;
        int32_t dy;
        bool on_curve;
    } cases[] = {
        {"v 0, q 0: an explicit delta on the curve", {0x00, 0x00, 0xFF, 0x38, 0x01, 0x2C}, -200, 300, true},
        {"v 0, q 1: an explicit delta off the curve", {0x40, 0x00, 0x00, 0x07, 0xFF, 0xF9}, 7, -7, false},
        {"v 0, q 2: no move, on the curve", {0x80, 0x00}, 0, 0, true},
        {"v 0, q 3: no move, on the curve", {0xC0, 0x00}, 0, 0, true},
        // A = v, B = 0: X = 5 is odd, so off the curve.
        {"v 5, q 0", {0x00, 0x05}, 2, 0, false},
        // v = 2200 + 3 * 102 + 5: A = 4, B = 6; q 1 turns (4, 6) into (-6, 4).
        {"v 2511, q 1", {0x49, 0xCF}, -3, 4, true},
        // v = 12605 and 0x10: g = 272, A = 1, B = 273; q 2 gives (-1, -273).
        {"v 12605, q 2", {0xB1, 0x3D, 0x10}, -1, -273, false},
        // v = 14654 and 0x12 0x34: g = 135732, A = 12, B = 7932; q 3 gives (7932, -12).
        {"v 14654, q 3", {0xF9, 0x3E, 0x12, 0x34}, 3966, -12, true},
    };
    for (const auto &c : cases) {
        BYTES bytes = c.code;
        // One byte more than the code needs, so that a decoder reading too far moves the position
        // past the expected end instead of merely running out of data.
        bytes.push_back(0xEE);
        int32_t error = 0;
        SCALER_MEMORY *memory = SCALER_MEMORY::create(error);
        FONT_STREAM *stream =
            FONT_STREAM::create(memory, bytes.data(), static_cast<uint32_t>(bytes.size()), error);
        int32_t dx = 0;
        int32_t dy = 0;
        // Starts as the opposite of the expected flag, so a decoder that never sets it fails the
        // case.
        bool on_curve = !c.on_curve;
        ASSERT_EQ(
            call_scaler(memory, [&] { GLYPH_OUTLINE::read_compressed_point(stream, dx, dy, on_curve); }), 0);
        EXPECT_EQ(dx, c.dx) << c.what;
        EXPECT_EQ(dy, c.dy) << c.what;
        EXPECT_EQ(on_curve, c.on_curve) << c.what;
        EXPECT_EQ(stream->position, c.code.size()) << c.what;
        // The stream was made from this handler, so the handler goes last, after the position has
        // been read.
        SCALER_MEMORY::destroy(memory);
    }
}

TEST(GlyphOutline, EmboldeningWidensAdvancesByTwiceTheEdgeMove)
{
    const struct
    {
        int32_t strength;
        int32_t units_per_em;
        // How far a vertical edge moves, in font units: the base width b is units per em over 12,
        // and the move is the truncated strength × b less b. At 1000 units and 1.25, b = 83,
        // 103.75 becomes 103 and the move is 20. Strength 1.0 moves nothing.
        int32_t move;
    } cases[] = {
        // b = 2048 / 12 = 170; 1.25 × 170 = 212.5, truncated to 212.
        {0x14000, 2048, 42},
        {0x18000, 2048, 85},
        {0x14000, 1000, 20},
        {0x10000, 2048, 0},
    };
    for (const auto &c : cases) {
        TEST_FONT written = small_font();
        written.units_per_em = static_cast<uint16_t>(c.units_per_em);
        // Declared before the font that is given its address, so it outlives that font.
        const SFNT_STYLING bold = emboldening(c.strength);
        FONT_UNDER_TEST test(written.write().bytes, &bold);
        ASSERT_TRUE(test.ready()) << c.strength;
        // The font's own width table is widened too, not only the loaded glyph, so both agree:
        // 1000 becomes 1084 for a move of 42.
        EXPECT_EQ(test.font->advance_widths[1], 1000 + 2 * c.move) << c.strength;
        const LOADED_GLYPH square = test.load(1);
        EXPECT_EQ(square.advance_width, 1000 + 2 * c.move) << c.strength;
        EXPECT_EQ(advance_point(square).x - origin(square).x, 1000 + 2 * c.move) << c.strength;
        // The top left corner moves left only. Its height stays 1000 because horizontal edges are
        // not moved.
        EXPECT_EQ(outline_points(square)[1], (LOADED_POINT{100 - c.move, 1000, true})) << c.strength;
        // A composite has no contours of its own to move.
        EXPECT_EQ(test.load(4).component_words.size(), 8u);
        EXPECT_EQ(test.error, 0);
    }
}

// At 1.25 and 2048 units per em each sloped edge moves 42 units to its left: out of the
// outer contour, into the counter. A corner goes where its two moved edges cross, worked
// out in 16.16 and truncated, so some land a unit short (941 for 942); points that shared
// an x share the average of their new x, except the group still open when the scan
// round the contour ends.
TEST(GlyphOutline, EmboldeningMovesEdgesOutOfTheOutlineAndIntoCounters)
{
    const SFNT_STYLING bold = emboldening(0x14000);
    FONT_UNDER_TEST test(small_font().write().bytes, &bold);
    // The left edge goes from 100 to 58. Both of its points agree, while the right edge's 942 and
    // 941 keep their separate results.
    EXPECT_EQ(
        outline_points(test.load(1)),
        (std::vector<LOADED_POINT>{{58, 0, true}, {58, 1000, true}, {942, 1000, true}, {941, 0, true}}));
    // The first four points are the outer contour, which grows, and the last four the counter,
    // which narrows. Point order and heights are unchanged.
    EXPECT_EQ(outline_points(test.load(2)), (std::vector<LOADED_POINT>{{-41, 0, true},
                                                                       {-41, 1400, true},
                                                                       {1242, 1400, true},
                                                                       {1241, 0, true},
                                                                       {341, 300, true},
                                                                       {858, 300, true},
                                                                       {858, 1100, true},
                                                                       {341, 1100, true}}));
    EXPECT_EQ(test.error, 0);
}
