// Progress and possession bars drawn with the authored skin: the fill is the value's share
// of the inner width, the possession bar shares its well between the home part from the
// left and the away part from the right, and values that would overflow or are no number
// show as an empty or a full bar.
#include "widgets/progress_bar.h"

#include "image_pixels.h"
#include "offscreen_window.h"
#include "png_writer.h"
#include "staged_screen.h"
#include "text_helpers.h"

#include "foundation/typed_value.h"
#include "platform/image.h"
#include "screen_framework/resources.h"
#include "screen_framework/skin_manager.h"
#include "widgets/event.h"
#include "widgets/state_image_set.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>

namespace {

constexpr COLOUR ground{0xFF102030u};

class ProgressBars : public testing::Test
{
protected:
    void SetUp() override { SKIN_MANAGER::get_instance()->load_skin(RAW_STRING("retro"), false); }
    void TearDown() override
    {
        unload_all_state_images();
        clear_resources();
    }
    // The bar at (10, 10), the width given and the empty look's height.
    template <class BAR> BAR &make(BAR &bar, int16_t width)
    {
        EVENT made(WIDGET::new_type);
        bar.handle_event(WIDGET::new_type, made);
        bar.set_rectangle(RECTANGLE(10, 10, width, bar.get_height()));
        return bar;
    }
    void set(WIDGET &bar, uint32_t key, const TYPED_VALUE &value) { bar.set_property(key, value); }
    // The bar drawn on fresh ground; the colour of each column across its middle row.
    std::vector<uint32_t> row_of(WIDGET &bar)
    {
        image.create(200, 40, ground);
        bar.draw(image);
        std::vector<uint32_t> row;
        for (int16_t x = bar.get_x(); x < bar.get_x() + bar.get_width(); ++x)
            row.push_back(pixel_at(image, x, int16_t(bar.get_y() + bar.get_height() / 2)));
        return row;
    }
    // How many columns from the first differ from the empty bar's.
    static int32_t fill_of(const std::vector<uint32_t> &row, const std::vector<uint32_t> &empty)
    {
        int32_t n = 0;
        for (size_t i = 0; i < row.size(); ++i)
            n += row[i] != empty[i];
        return n;
    }
    // The length of the run of one colour starting at the column; a tiled middle piece
    // may differ from the end pieces by a unit of blending.
    static int32_t run_at(const std::vector<uint32_t> &row, size_t from)
    {
        size_t i = from;
        while (i < row.size() && alike(row[i], row[from]))
            ++i;
        return int32_t(i - from);
    }
    static bool alike(uint32_t a, uint32_t b)
    {
        for (int shift = 0; shift < 24; shift += 8)
            if (std::abs(int32_t((a >> shift) & 0xFF) - int32_t((b >> shift) & 0xFF)) > 2)
                return false;
        return true;
    }

    IMAGE image;
};

} // namespace

TEST_F(ProgressBars, FillTheValuesShareOfTheInnerWidth)
{
    PROGRESS_BAR bar;
    make(bar, 100);
    EXPECT_EQ(bar.get_height(), 16) << "the empty look's height";
    const std::vector<uint32_t> empty = row_of(bar);
    ASSERT_NE(empty.front(), ground.get_value()) << "the empty look is drawn";

    const struct { int32_t maximum; TYPED_VALUE value; int32_t stored; int32_t fill; } cases[] = {
        {8, TYPED_VALUE::construct_long(3), 3, 37},
        {200, TYPED_VALUE::construct_double(0.5), 100, 50},
        {200, TYPED_VALUE::construct_double(1.5), 200, 100},
        // Shown empty below 0 and full above the maximum; the products are 64-bit.
        {10, TYPED_VALUE::construct_long(-5), -5, 0},
        {10, TYPED_VALUE::construct_long(2147483647), 2147483647, 100},
        {2000000000, TYPED_VALUE::construct_long(1000000000), 1000000000, 50},
        {200, TYPED_VALUE::construct_double(std::numeric_limits<double>::quiet_NaN()), 0, 0},
        {200, TYPED_VALUE::construct_double(std::numeric_limits<double>::infinity()), 200, 100},
        // No maximum: the empty look alone.
        {0, TYPED_VALUE::construct_long(5), 5, 0},
    };
    for (const auto &c : cases) {
        set(bar, PROGRESS_BAR::maximum_key, TYPED_VALUE::construct_long(c.maximum));
        set(bar, PROGRESS_BAR::value_key, c.value);
        EXPECT_EQ(bar.get_value(), c.stored) << c.maximum << " " << c.stored;
        EXPECT_EQ(fill_of(row_of(bar), empty), c.fill) << c.maximum << " " << c.stored;
    }
    ASSERT_TRUE(write_png(std::filesystem::path(testing::TempDir()) / "progress.png", image));
}

TEST_F(ProgressBars, StepStopsAtTheMaximum)
{
    PROGRESS_BAR bar;
    set(bar, PROGRESS_BAR::maximum_key, TYPED_VALUE::construct_long(10));
    set(bar, PROGRESS_BAR::state_value_key, TYPED_VALUE::construct_long(7));
    bar.step(2);
    EXPECT_EQ(bar.get_value(), 9);
    bar.step(2147483647);
    EXPECT_EQ(bar.get_value(), 10) << "past the maximum it stops there, without overflowing";
    bar.step(-3);
    EXPECT_EQ(bar.get_value(), 10) << "at the maximum nothing";
}

TEST_F(ProgressBars, ALabelStandsInFrontOfTheBar)
{
    PROGRESS_BAR bar;
    make(bar, 160);
    const std::vector<uint32_t> plain = row_of(bar);
    set(bar, code("text"), TYPED_VALUE::construct_string(RAW_STRING("Saving")));
    set(bar, PROGRESS_BAR::label_width_key, TYPED_VALUE::construct_short(50));
    set(bar, PROGRESS_BAR::gap_key, TYPED_VALUE::construct_short(10));
    set(bar, PROGRESS_BAR::maximum_key, TYPED_VALUE::construct_long(4));
    set(bar, PROGRESS_BAR::value_key, TYPED_VALUE::construct_long(2));
    const std::vector<uint32_t> row = row_of(bar);
    // The bar's area starts 60 in and is 100 wide: half of it filled.
    EXPECT_EQ(run_at(row, 60), 50);
    EXPECT_TRUE(alike(row[110], plain[100])) << "the empty look after the fill";
    EXPECT_FALSE(alike(row[59], row[60])) << "the label's look ends where the bar begins";
    EXPECT_FALSE(alike(row[60], plain[0]));
}

TEST_F(ProgressBars, APossessionBarSharesItsWellFromBothEnds)
{
    POSSESSION_BAR bar;
    make(bar, 106);
    const std::vector<uint32_t> well = row_of(bar);
    set(bar, PROGRESS_BAR::maximum_key, TYPED_VALUE::construct_long(8));
    set(bar, PROGRESS_BAR::value_key, TYPED_VALUE::construct_long(3));
    std::vector<uint32_t> row = row_of(bar);
    // 3 pixels in from each end: 37 of home from the left, 63 of away from the right, with
    // the centre mark over the middle.
    EXPECT_EQ(row[2], well[2]);
    EXPECT_EQ(run_at(row, 3), 37);
    const uint32_t home = row[3], away = row[102];
    EXPECT_FALSE(alike(home, away));
    EXPECT_TRUE(alike(row[3 + 37], away));
    EXPECT_EQ(row[103], well[103]);
    EXPECT_FALSE(alike(row[53], away)) << "the centre mark";
    ASSERT_TRUE(write_png(std::filesystem::path(testing::TempDir()) / "possession.png", image));

    // The home colour recolours the shared home look.
    set(bar, POSSESSION_BAR::home_colour_key, TYPED_VALUE::construct_colour(COLOUR(0xFF20C040u)));
    row = row_of(bar);
    EXPECT_FALSE(alike(row[3], home));
    EXPECT_EQ(run_at(row, 3), 37);

    // Without a maximum, or in an area of 6 or less, only the well.
    set(bar, PROGRESS_BAR::maximum_key, TYPED_VALUE::construct_long(0));
    EXPECT_EQ(row_of(bar), well);
    set(bar, PROGRESS_BAR::maximum_key, TYPED_VALUE::construct_long(8));
    bar.set_rectangle(RECTANGLE(10, 10, 6, bar.get_height()));
    const std::vector<uint32_t> narrow = row_of(bar);
    for (uint32_t p : narrow)
        EXPECT_FALSE(alike(p, away) || alike(p, row[3]));
}

TEST(ProgressBarWindow, AnImmediateBarDrawsItselfAtOnceOnCleanGround)
{
    OFFSCREEN_WINDOW offscreen;
    SKIN_MANAGER::get_instance()->load_skin(RAW_STRING("retro"), false);
    auto *screen = new STAGED_SCREEN;
    auto *bar = new PROGRESS_BAR;
    EVENT made(WIDGET::new_type);
    bar->handle_event(WIDGET::new_type, made);
    bar->set_rectangle(RECTANGLE(20, 20, 200, bar->get_height()));
    bar->set_property(PROGRESS_BAR::maximum_key, TYPED_VALUE::construct_long(4));
    bar->set_property(PROGRESS_BAR::immediate_key, TYPED_VALUE::construct_bool(true));
    screen->stage(bar);
    offscreen.open(screen, 320, 120);
    offscreen.step();
    offscreen.step();
    // Where the screen placed it.
    const int32_t x = bar->get_x(), row = bar->get_y() + bar->get_height() / 2;
    const uint32_t empty = offscreen.pixel(x + 130, row);
    // Steps of a long job, each on the window before the main loop runs again.
    bar->step(3);
    const uint32_t full = offscreen.pixel(x + 130, row);
    EXPECT_NE(full, empty);
    EXPECT_EQ(offscreen.pixel(x + 170, row), empty) << "three quarters: 150 of 200";
    bar->set_property(PROGRESS_BAR::value_key, TYPED_VALUE::construct_long(1));
    EXPECT_EQ(offscreen.pixel(x + 130, row), empty) << "drawn again at once, shorter";
    EXPECT_EQ(offscreen.pixel(x + 40, row), full);
    ASSERT_TRUE(write_png(offscreen.temp.path / "progress_window.png", *offscreen.window));
    offscreen.close();
    unload_all_state_images();
    clear_resources();
}
