// A league-position graph on a unit grid: the plot's place, the numbered axes stepping
// so their numbers stand apart, ranges that run backwards, lines that leave the plot,
// and series and points beyond what their signed-byte indices count.
#include "widgets/graph.h"

#include "image_pixels.h"
#include "offscreen_window.h"
#include "png_writer.h"
#include "report_capture.h"
#include "staged_screen.h"
#include "text_helpers.h"

#include "foundation/typed_value.h"
#include "platform/font_table.h"
#include "platform/image.h"
#include "platform/outline_font.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Lines 14 pixels high; every text it is asked to draw is kept.
class LINE_FONT : public OUTLINE_FONT
{
public:
    bool is_loaded() const override { return true; }
    void set_style(uint8_t, uint8_t, uint8_t) override {}
    int16_t ascent() const override { return 11; }
    int16_t line_height() const override { return 14; }
    int16_t text_width(const RAW_STRING &text, uint8_t) const override { return int16_t(text.get_length() * 6); }
    bool draw_text(IMAGE_BASE *, int16_t, int16_t, COLOUR, const RAW_STRING &text, FONT_CELL_CALLBACK) override
    {
        drawn.push_back(text.get_text());
        return false;
    }
    std::vector<std::string> drawn;
};

constexpr uint32_t ground = 0xFF204060u;

class Graph : public testing::Test
{
protected:
    void SetUp() override
    {
        FONT_TABLE::set_font(graph.get_text_look().font, &font);
        graph.set_rectangle(RECTANGLE(30, 20, 400, 300));
        image.create(480, 360, COLOUR(ground));
    }
    void TearDown() override { FONT_TABLE::set_font(graph.get_text_look().font, nullptr); }
    void draw()
    {
        font.drawn.clear();
        image.create(480, 360, COLOUR(ground));
        graph.draw(image);
    }
    std::string numbers() const
    {
        std::string out;
        for (const std::string &t : font.drawn)
            out += t + ",";
        return out;
    }

    LINE_FONT font;
    GRAPH graph;
    IMAGE image;
};

} // namespace

TEST_F(Graph, PlacesThePlotAndStepsTheNumbersApart)
{
    graph.set_range(1, 38, 1, 20);
    graph.set_property(GRAPH::x_title_key, TYPED_VALUE::construct_string(RAW_STRING("Played")));
    graph.set_property(GRAPH::y_title_key, TYPED_VALUE::construct_string(RAW_STRING("Position")));
    draw();
    EXPECT_EQ(graph.get_plot(), RECTANGLE(30 + 20, 20 + 21, 370, 257 - 21 + 1));
    // 19 positions on 237 rows step by 2 (24 > 20); 37 games on 370 columns by 3.
    EXPECT_EQ(numbers(), "Played,Position,20,18,16,14,12,10,8,6,4,2,1,4,7,10,13,16,19,22,25,28,31,34,37,");
    // The bottom position on the plot's last row, the top one just above its first, as
    // the last game lies one column right of its last.
    EXPECT_EQ(graph.row_of(20), 20 + 257);
    EXPECT_EQ(graph.row_of(1), 20 + 21 - 1);
    EXPECT_EQ(graph.column_of(38), 30 + 389 + 1);
    // The frame in white, grid lines in grey at every whole value inside.
    EXPECT_EQ(pixel_at(image, 30 + 20, 100), 0xFFFFFFFFu);
    EXPECT_EQ(pixel_at(image, 30 + 389, 100), 0xFFFFFFFFu);
    EXPECT_EQ(pixel_at(image, int16_t(graph.column_of(2)), 100), colour_grey.get_value());
    EXPECT_EQ(pixel_at(image, 100, int16_t(graph.row_of(10))), colour_grey.get_value());
    EXPECT_EQ(pixel_at(image, int16_t(graph.column_of(2) + 1), 100), ground);
}

TEST_F(Graph, AnEmptyRangeDrawsNothingNotEvenTheTitles)
{
    graph.set_property(GRAPH::x_title_key, TYPED_VALUE::construct_string(RAW_STRING("Played")));
    graph.add_point(1, 1);
    graph.add_point(5, 5);
    for (const auto &range : {std::vector<int8_t>{4, 4, 1, 20}, std::vector<int8_t>{1, 38, 7, 7}}) {
        graph.set_range(range[0], range[1], range[2], range[3]);
        draw();
        EXPECT_TRUE(font.drawn.empty());
        int32_t changed = 0;
        for (int16_t y = 0; y < 360; y += 3)
            for (int16_t x = 0; x < 480; x += 3)
                changed += pixel_at(image, x, y) != ground;
        EXPECT_EQ(changed, 0);
    }
}

TEST_F(Graph, DrawsEachSeriesInItsColourWithoutClippingItToThePlot)
{
    graph.set_range(1, 10, 1, 10);
    // Before any series: a yellow one.
    graph.add_point(2, 5);
    graph.add_point(4, 5);
    graph.add_series(colour_green);
    graph.add_point(2, 8);
    // Out of the range: drawn beyond the plot's right edge.
    graph.add_point(12, 8);
    ASSERT_EQ(graph.count_series(), 2);
    draw();
    EXPECT_EQ(pixel_at(image, int16_t(graph.column_of(3) + 1), int16_t(graph.row_of(5))), colour_yellow.get_value());
    const int16_t outside = int16_t(graph.get_plot().left + graph.get_plot().width + 10);
    EXPECT_EQ(pixel_at(image, outside, int16_t(graph.row_of(8))), colour_green.get_value());

    // A range running backwards puts the first value on the right.
    graph.set_range(10, 1, 10, 1);
    draw();
    EXPECT_EQ(graph.column_of(10), graph.get_plot().left);
    EXPECT_GT(graph.column_of(1), graph.column_of(2));
    EXPECT_EQ(numbers().substr(0, 5), "1,2,3") << "y from its bottom value, 1, upwards";

    graph.clear_series();
    EXPECT_EQ(graph.count_series(), 0);
}

TEST_F(Graph, RefusesTheSeriesAndPointsASignedByteCannotIndex)
{
    clear_captured_reports();
    for (int32_t i = 0; i < 127; ++i)
        ASSERT_TRUE(graph.add_point(int8_t(i), 1)) << i;
    EXPECT_FALSE(graph.add_point(0, 0)) << "a 128th point";
    EXPECT_EQ(graph.get_series(0)->count_points(), 127);
    for (int32_t i = 1; i < 127; ++i)
        ASSERT_TRUE(graph.add_series(colour_green)) << i;
    EXPECT_FALSE(graph.add_series(colour_green)) << "a 128th series";
    EXPECT_EQ(graph.count_series(), 127);
    EXPECT_EQ(count_captured_reports("array access out of bounds"), 2);
    // The widest range the bytes hold still numbers and draws.
    graph.set_range(-128, 127, 127, -128);
    draw();
    EXPECT_EQ(font.drawn.front(), "-128");
    EXPECT_EQ(graph.column_of(127), graph.get_plot().left + graph.get_plot().width);
}

TEST(GraphWindow, ALeaguePositionsGraphInTheWindow)
{
    OFFSCREEN_WINDOW offscreen;
    auto *screen = new STAGED_SCREEN;
    auto *graph = new GRAPH;
    graph->set_rectangle(RECTANGLE(10, 10, 400, 300));
    graph->set_range(1, 12, 1, 10);
    graph->set_property(GRAPH::x_title_key, TYPED_VALUE::construct_string(RAW_STRING("Played")));
    graph->set_property(GRAPH::y_title_key, TYPED_VALUE::construct_string(RAW_STRING("Position")));
    const int8_t first[] = {5, 4, 4, 2, 1, 1, 2, 1, 1, 1, 2, 1};
    const int8_t second[] = {8, 9, 7, 7, 6, 8, 9, 10, 9, 8, 7, 6};
    graph->add_series(colour_yellow);
    for (int8_t game = 1; game <= 12; ++game)
        graph->add_point(game, first[game - 1]);
    graph->add_series(colour_green);
    for (int8_t game = 1; game <= 12; ++game)
        graph->add_point(game, second[game - 1]);
    screen->stage(graph);
    offscreen.open(screen, 420, 320);
    offscreen.step();
    offscreen.step();
    // Each line passes through its points.
    const POINT at(int16_t(graph->column_of(6)), int16_t(graph->row_of(1)));
    EXPECT_EQ(offscreen.pixel(at.x, at.y), colour_yellow.get_value());
    EXPECT_EQ(offscreen.pixel(graph->column_of(8), graph->row_of(10)), colour_green.get_value());
    ASSERT_TRUE(write_png(offscreen.temp.path / "graph.png", *offscreen.window));
}
