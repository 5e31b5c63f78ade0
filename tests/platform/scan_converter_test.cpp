#include "platform/scan_converter.h"

#include "platform/scaler_memory.h"
#include "scaler_call.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

struct OUTLINE_POINT
{
    int32_t x;
    int32_t y;
    bool on_curve = true;
};

using OUTLINE = std::vector<std::vector<OUTLINE_POINT>>;

// A filled map copied out of the converter, addressed by absolute pixel column and row.
struct COVERAGE
{
    int32_t error = 0;
    int32_t left = 0;
    int32_t bottom = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t left_edge = 0;
    int32_t top_edge = 0;
    std::vector<uint8_t> bytes;
    // Each row's crossings as their values, from first_row up.
    int32_t first_row = 0;
    std::vector<std::vector<int32_t>> row_crossings;

    int32_t at(int32_t column, int32_t row) const
    {
        const int32_t map_column = column - left;
        const int32_t map_row = bottom + height - 1 - row;
        if (map_column < 0 || map_column >= width || map_row < 0 || map_row >= height)
            return 0;
        return bytes[static_cast<size_t>(map_row * width + map_column)];
    }
};

COVERAGE convert(const OUTLINE &outline)
{
    std::vector<uint16_t> starts;
    std::vector<uint16_t> ends;
    std::vector<int32_t> x;
    std::vector<int32_t> y;
    std::vector<uint8_t> on_curve;
    for (const auto &contour : outline) {
        starts.push_back(static_cast<uint16_t>(x.size()));
        for (const OUTLINE_POINT &point : contour) {
            x.push_back(point.x);
            y.push_back(point.y);
            on_curve.push_back(point.on_curve ? 1 : 0);
        }
        ends.push_back(static_cast<uint16_t>(x.size() - 1));
    }
    COVERAGE coverage;
    SCALER_MEMORY *memory = SCALER_MEMORY::create(coverage.error);
    if (!memory)
        return coverage;
    coverage.error = call_scaler(memory, [&] {
        SCAN_CONVERTER *converter =
            SCAN_CONVERTER::create(memory, static_cast<int32_t>(starts.size()), starts.data(), ends.data(),
                                   x.data(), y.data(), on_curve.data(), 5, 2, 0, 4);
        coverage.first_row = converter->first_row;
        for (int32_t row = 0; row < converter->row_count; ++row) {
            std::vector<int32_t> values;
            for (const SCAN_CROSSING *crossing = converter->row_lists[row]; crossing;
                 crossing = crossing->next)
                values.push_back(crossing->value);
            coverage.row_crossings.push_back(values);
        }
        SCAN_CONVERTER::fill(converter);
        coverage.left = converter->left;
        coverage.bottom = converter->bottom;
        coverage.width = converter->row_bytes;
        coverage.height = converter->height;
        coverage.left_edge = converter->left_edge;
        coverage.top_edge = converter->top_edge;
        coverage.bytes.assign(converter->coverage,
                              converter->coverage + converter->row_bytes * converter->height);
        SCAN_CONVERTER::free(converter);
    });
    if (coverage.error == 0)
        SCALER_MEMORY::destroy(memory);
    return coverage;
}

// A rectangle in 26.6, clockwise as the font's outer contours run (or the other way).
std::vector<OUTLINE_POINT> box(int32_t left, int32_t bottom, int32_t right, int32_t top,
                               bool clockwise = true)
{
    if (clockwise)
        return {{left, bottom}, {left, top}, {right, top}, {right, bottom}};
    return {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
}

} // namespace

TEST(ScanConverter, EndsMadeOddSplitAVerticalBarsEdgePixels)
{
    const COVERAGE bar = convert({box(64, 0, 128, 256)});
    ASSERT_EQ(bar.error, 0);
    for (int32_t row = 0; row < 4; ++row) {
        EXPECT_EQ(bar.at(0, row), 0) << row;
        EXPECT_EQ(bar.at(1, row), 124) << row;
        EXPECT_EQ(bar.at(2, row), 2) << row;
        EXPECT_EQ(bar.at(3, row), 0) << row;
    }
    EXPECT_EQ(bar.left, 1);
    EXPECT_EQ(bar.width, 2);
}

TEST(ScanConverter, RowSpansGiveTheirEndPixelsTheirFractions)
{
    // Two parallel edges at 45 degrees cross row 0's centre line at x 96 and 288 (fractions
    // 32 of pixels 1 and 4), and the columns' estimates of those pixels agree with the rows'.
    const COVERAGE slanted = convert({{{190, -64}, {-64, 190}, {128, 190}, {382, -64}}});
    ASSERT_EQ(slanted.error, 0);
    EXPECT_EQ(slanted.row_crossings[static_cast<size_t>(0 - slanted.first_row)],
              (std::vector<int32_t>{96 * 2 + 1, 288 * 2}));
    EXPECT_EQ(slanted.at(1, 0), 62);
    EXPECT_EQ(slanted.at(2, 0), 126);
    EXPECT_EQ(slanted.at(3, 0), 126);
    EXPECT_EQ(slanted.at(4, 0), 64);
}

TEST(ScanConverter, FillsByTheNonzeroWindingRule)
{
    // Overlapping contours wound alike are inside twice; a counter wound the other way is a
    // hole.
    const COVERAGE overlapping = convert({box(0, 0, 256, 384), box(128, 0, 384, 384)});
    const COVERAGE framed = convert({box(0, 0, 384, 384), box(128, 128, 256, 256, false)});
    ASSERT_EQ(overlapping.error, 0);
    ASSERT_EQ(framed.error, 0);
    for (int32_t column = 1; column < 5; ++column)
        EXPECT_EQ(overlapping.at(column, 3), 126) << column;
    EXPECT_EQ(framed.at(1, 1), 126);
    EXPECT_EQ(framed.at(3, 3), 0);
    EXPECT_EQ(framed.at(4, 3), 124);
    EXPECT_EQ(framed.at(1, 4), 126);
}

TEST(ScanConverter, AnOutlineCrossingNoCentreGivesOneEmptyPixelAtItsMiddle)
{
    const COVERAGE sliver = convert({{{100, 100}, {100, 110}, {110, 110}}});
    ASSERT_EQ(sliver.error, 0);
    EXPECT_EQ(sliver.width, 1);
    EXPECT_EQ(sliver.height, 1);
    EXPECT_EQ(sliver.left, 1);
    EXPECT_EQ(sliver.bottom, 1);
    EXPECT_EQ(sliver.bytes, std::vector<uint8_t>{0});
}

TEST(ScanConverter, CurvesAreDrawnAsLinesByHowFarTheyBend)
{
    // A control point in the middle of its chord bends nothing: the curve is that one line.
    const COVERAGE straight = convert({{{0, 0}, {640, 1280}, {1280, 0}}});
    const COVERAGE on_chord = convert({{{0, 0}, {320, 640, false}, {640, 1280}, {1280, 0}}});
    const COVERAGE bent = convert({{{0, 0}, {0, 1280, false}, {640, 1280}, {1280, 0}}});
    ASSERT_EQ(straight.error, 0);
    ASSERT_EQ(on_chord.error, 0);
    ASSERT_EQ(bent.error, 0);
    EXPECT_EQ(on_chord.row_crossings, straight.row_crossings);
    EXPECT_EQ(on_chord.bytes, straight.bytes);
    // Bulging outward, the curve covers pixels the line leaves out.
    EXPECT_EQ(straight.at(3, 12), 0);
    EXPECT_EQ(bent.at(3, 12), 126);

    // Contours of off-curve points only: the midpoints between them lie on the curve, so a
    // ring of four off-curve points is a round blob inside their square.
    const COVERAGE blob = convert({{{0, 640, false}, {640, 640, false}, {640, 0, false}, {0, 0, false}}});
    ASSERT_EQ(blob.error, 0);
    EXPECT_EQ(blob.at(5, 5), 126);
    EXPECT_EQ(blob.at(0, 0), 0);
    EXPECT_EQ(blob.at(9, 9), 0);
}

TEST(ScanConverter, LargeOutlinesAreFilledInFixedPointAndHugeOnesRefused)
{
    // 800 pixels across: crossings leave 32-bit products and use 16.16 steps.
    const COVERAGE large =
        convert({{{0, 0}, {0, 51200}, {51200, 51200}, {51200, 0}}, box(6400, 6400, 12800, 12800)});
    ASSERT_EQ(large.error, 0);
    EXPECT_EQ(large.width, 801);
    EXPECT_EQ(large.at(400, 400), 126);
    EXPECT_EQ(large.at(799, 1), 126);
    EXPECT_EQ(large.at(120, 120), 126);
    // A slanted edge across the large box still meets its pixels where the line runs.
    const COVERAGE wedge = convert({{{0, 0}, {51200, 51200}, {51200, 0}}});
    ASSERT_EQ(wedge.error, 0);
    EXPECT_EQ(wedge.at(700, 100), 126);
    EXPECT_EQ(wedge.at(100, 700), 0);
    // Its row estimate (62) and column estimate (64) of a pixel on the diagonal mix evenly.
    EXPECT_EQ(wedge.at(400, 400), 63);

    EXPECT_EQ(convert({box(0, 0, 4096 * 64 + 1, 64)}).error, scaler_font_data_out_of_bounds);
    EXPECT_EQ(convert({box(0, 0, 64, 4096 * 64 + 1)}).error, scaler_font_data_out_of_bounds);
    EXPECT_EQ(convert({box(0, 0, 4096 * 64, 64)}).error, 0);
}
