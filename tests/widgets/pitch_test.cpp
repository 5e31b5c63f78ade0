// The pitch fitted to its rectangle from the pitch's real size, its markings checked by
// pixel, the icons' sizes, frames and headings, selection by click and Tab, the clock's
// redrawing, and values from a watched match that have no pixel.
#include "widgets/pitch.h"

#include "image_pixels.h"
#include "recording_widgets.h"
#include "report_capture.h"
#include "text_helpers.h"

#include "foundation/typed_value.h"
#include "platform/font_table.h"
#include "platform/image.h"
#include "platform/outline_font.h"
#include "screen_framework/resources.h"
#include "screen_framework/screen.h"
#include "screen_framework/skin_manager.h"
#include "widgets/basic_button.h"
#include "widgets/event.h"
#include "widgets/line.h"
#include "widgets/state_image_set.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// Keeps the style and sizes it was last set to and every text it was asked to draw.
class NOTING_FONT : public OUTLINE_FONT
{
public:
    bool is_loaded() const override { return true; }
    void set_style(uint8_t style, uint8_t h, uint8_t v) override
    {
        horizontal = h;
        vertical = v;
    }
    int16_t ascent() const override { return 8; }
    int16_t line_height() const override { return 10; }
    int16_t text_width(const RAW_STRING &text, uint8_t) const override { return int16_t(text.get_length() * 5); }
    bool draw_text(IMAGE_BASE *, int16_t, int16_t, COLOUR, const RAW_STRING &text, FONT_CELL_CALLBACK) override
    {
        drawn.push_back(text.get_text());
        draw_sizes.push_back(horizontal);
        return false;
    }

    uint8_t horizontal = 0;
    uint8_t vertical = 0;
    std::vector<std::string> drawn;
    std::vector<uint8_t> draw_sizes;
};

constexpr uint32_t white = 0xFFFFFFFFu;

// Painted by a marking, wholly or at a disc's smoothed edge: no grass is that red.
bool touched(uint32_t pixel)
{
    return ((pixel >> 16) & 0xFF) > 150;
}

class Pitch : public testing::Test
{
protected:
    void SetUp() override
    {
        SKIN_MANAGER::get_instance()->load_skin(RAW_STRING("retro"), false);
        FONT_TABLE::set_font(1, &font);
        screen.make_current();
        screen.set_rectangle(RECTANGLE(0, 0, 800, 600));
        pitch = new PITCH_WITH_PLAYERS;
        pitch->set_rectangle(RECTANGLE(10, 20, 720, 510));
        pitch->set_property(PITCH_WITH_PLAYERS::number_font_key, TYPED_VALUE::construct_long(1));
        screen.add_child(pitch, true, -1);
        screen.send_init();
        target.create(800, 600, COLOUR(0xFF000000u));
    }
    void TearDown() override
    {
        screen.delete_deferred();
        FONT_TABLE::set_font(1, nullptr);
        unload_all_state_images();
        clear_resources();
    }
    void draw() { pitch->draw(target); }
    // A cache pixel, counted from the cache's own corner.
    uint32_t cache_pixel(int16_t x, int16_t y) { return pixel_at(const_cast<IMAGE &>(pitch->get_cache()), x, y); }
    bool send(uint32_t type, EVENT &event) { return pitch->handle_event(type, event); }
    bool click(POINT at)
    {
        EVENT event(EVENT::click_type);
        event.set_value(code("posn"), TYPED_VALUE::construct_coordinate(at));
        return send(EVENT::click_type, event);
    }
    bool tab()
    {
        EVENT event(EVENT::key_type);
        event.set_value(code("code"), TYPED_VALUE::construct_unsigned_long(2));
        return send(EVENT::key_type, event);
    }
    int16_t player(const char *number, const char *name = nullptr)
    {
        const RAW_STRING text(name ? name : "");
        return pitch->add_player(RAW_STRING(number), name ? &text : nullptr, 0, nullptr);
    }
    void place(int16_t index, double x, double y, double height = 0.0, int32_t heading = 0)
    {
        pitch->set_icon_position(index, PITCH_POSITION{x, y, height}, heading);
    }
    POINT centre_of(int16_t index)
    {
        RECTANGLE r;
        pitch->get_icon(index)->get_rectangle(r);
        return POINT(int16_t(r.left + r.width / 2), int16_t(r.top + r.height / 2));
    }

    NOTING_FONT font;
    RECORDING<SCREEN, code("pscn")> screen;
    PITCH_WITH_PLAYERS *pitch = nullptr;
    IMAGE target;
};

} // namespace

TEST_F(Pitch, FitsTheDefaultPitchToItsRectangleAndDrawsItsMarkings)
{
    draw();
    EXPECT_FALSE(pitch->needs_layout());
    EXPECT_DOUBLE_EQ(pitch->get_units_scale(), 510.0 / 910.0);
    EXPECT_EQ(pitch->get_border(), 44);
    EXPECT_EQ(pitch->get_margin_left(), 52);
    EXPECT_EQ(pitch->get_margin_right(), 52);
    EXPECT_EQ(pitch->get_margin_top(), 45);
    EXPECT_EQ(pitch->get_margin_bottom(), 45);
    EXPECT_NEAR(pitch->get_scale(), 5.604, 0.001);
    EXPECT_EQ(pitch->get_pitch_left(), 10 + 52);
    EXPECT_EQ(pitch->get_pitch_top(), 20 + 45);
    EXPECT_EQ(pitch->get_pitch_bottom(), 20 + 45 + 420);
    EXPECT_EQ(pitch->get_person_radius(), 3);
    EXPECT_EQ(pitch->get_ball_radius(), 1);

    // The pitch picture reaches B beyond the lines: 616 + 88 by 420 + 88.
    ASSERT_EQ(pitch->get_cache().get_width(), 704);
    ASSERT_EQ(pitch->get_cache().get_height(), 508);
    const int16_t mx = 44 + (704 - 88 + 1) / 2, cy = 44 + (508 - 88 + 1) / 2;
    // A 2-pixel line covers its own column and the one before it; the boundary's outline
    // the column outside it as well.
    for (int16_t row : {int16_t(60), int16_t(cy - 150), int16_t(400)}) {
        EXPECT_EQ(cache_pixel(43, row), white) << row;
        EXPECT_EQ(cache_pixel(44, row), white) << row;
        EXPECT_NE(cache_pixel(46, row), white) << row;
        EXPECT_EQ(cache_pixel(704 - 44, row), white) << row;
        EXPECT_EQ(cache_pixel(mx - 1, row), white) << row;
        EXPECT_EQ(cache_pixel(mx, row), white) << row;
        EXPECT_NE(cache_pixel(mx + 2, row), white) << row;
        EXPECT_NE(cache_pixel(mx - 3, row), white) << row;
    }
    // The penalty area is trunc(18 x 5.604) = 100 pixels deep from each goal line.
    EXPECT_EQ(cache_pixel(144, cy - 50), white);
    EXPECT_NE(cache_pixel(147, cy - 50), white);
    EXPECT_EQ(cache_pixel(704 - 44 - 100, cy - 50), white);
    EXPECT_NE(cache_pixel(704 - 44 - 103, cy - 50), white);
    // The cache lies with its corner B above and left of the pitch lines.
    EXPECT_TRUE(touched(pixel_at(target, 10 + 52, 20 + 45 + 100)));
    EXPECT_FALSE(touched(pixel_at(target, 10 + 55, 20 + 45 + 100)));
}

TEST_F(Pitch, DrawsOneCentreSpotForAThinLineAndTwoForAnEvenOne)
{
    // The spots are discs of the line's width as radius, the second one pixel before the
    // halfway line's column: they reach 1 beyond a 1-pixel line, 3 before a 2-pixel one.
    PITCH plain;
    plain.set_rectangle(RECTANGLE(0, 0, 1000, 700));
    const int16_t b = plain.get_border();
    for (int16_t width : {int16_t(1), int16_t(2)}) {
        plain.set_line_width(width);
        plain.render_pitch(true);
        IMAGE &cache = const_cast<IMAGE &>(plain.get_cache());
        const int16_t w = cache.get_width(), h = cache.get_height();
        const int16_t mx = int16_t(b + (w - 2 * b + 1) / 2), cy = int16_t(b + (h - 2 * b + 1) / 2);
        // Off the centre spot the halfway line alone.
        EXPECT_FALSE(touched(pixel_at(cache, int16_t(mx + 1), int16_t(cy - 20)))) << width;
        EXPECT_TRUE(touched(pixel_at(cache, int16_t(mx + 1), cy))) << width;
        EXPECT_TRUE(touched(pixel_at(cache, int16_t(mx - 1), cy))) << width;
        EXPECT_EQ(touched(pixel_at(cache, int16_t(mx + 2), cy)), width == 2) << width;
        EXPECT_EQ(touched(pixel_at(cache, int16_t(mx - 3), cy)), width == 2) << width;
    }
}

TEST_F(Pitch, TinyOrOddRectanglesRenderWithoutHangingOrShowingOldMemory)
{
    // 100 by 10: a picture 8 pixels high, whose stripe width would come out 0.
    pitch->set_rectangle(RECTANGLE(0, 0, 100, 10));
    draw();
    EXPECT_EQ(pitch->get_cache().get_height(), 8);
    // Goals at the top and bottom, under 32 pixels wide.
    pitch->set_property(PITCH::vertical_key, TYPED_VALUE::construct_bool(true));
    pitch->set_rectangle(RECTANGLE(0, 0, 30, 200));
    draw();
    EXPECT_GT(pitch->get_cache().get_height(), 0);
    EXPECT_LT(pitch->get_cache().get_width(), 32);
    // A rectangle smaller than its margins keeps no picture and draws nothing.
    PITCH plain;
    plain.set_rectangle(RECTANGLE(0, 0, 30, 30));
    IMAGE empty;
    empty.create(40, 40, COLOUR(0xFF123456u));
    plain.draw(empty);
    EXPECT_EQ(plain.get_cache().get_width(), 0);
    EXPECT_EQ(pixel_at(empty, 5, 5), 0xFF123456u);
}

TEST_F(Pitch, MapsMatchCoordinatesToTheScreenForEitherOrientation)
{
    draw();
    const double u = 510.0 / 910.0;
    POINT p = pitch->match_to_screen(PITCH_POSITION{375.0, 550.0, 0.0});
    EXPECT_EQ(p.x, int16_t(550.0 * u + 62));
    EXPECT_EQ(p.y, int16_t(375.0 * u + 65));
    // Huge values are held at the screen's edges instead of wrapping.
    p = pitch->match_to_screen(PITCH_POSITION{-1e300, 1e300, 0.0});
    EXPECT_EQ(p.x, INT16_MAX);
    EXPECT_EQ(p.y, INT16_MIN);

    pitch->set_property(PITCH::vertical_key, TYPED_VALUE::construct_bool(true));
    EXPECT_TRUE(pitch->needs_layout());
    draw();
    const double v = pitch->get_units_scale();
    EXPECT_DOUBLE_EQ(v, std::min(720.0 / 910.0, 510.0 / 1260.0));
    p = pitch->match_to_screen(PITCH_POSITION{0.0, 0.0, 0.0});
    EXPECT_EQ(p.x, pitch->get_pitch_left());
    EXPECT_EQ(p.y, pitch->get_pitch_bottom());
}

TEST_F(Pitch, IconsSizeTheirDiscsToTheNumberAndShowFramesByHeight)
{
    const int16_t a = player("7");
    // A look of vertical size 9 on a radius of 3: the disc grows to 4 and the number narrows.
    pitch->set_property(PITCH_WITH_PLAYERS::number_size_key, TYPED_VALUE::construct_unsigned_char(9));
    draw();
    ASSERT_EQ(pitch->get_person_radius(), 3);
    PITCH_ICON *icon = pitch->get_icon(a);
    EXPECT_EQ(icon->get_picture(0).get_width(), 13);
    EXPECT_EQ(icon->get_picture(0).get_height(), 13);
    EXPECT_EQ(icon->get_picture(4).get_width(), 21) << "r = 3 + 4, not smaller than the look";
    ASSERT_FALSE(font.drawn.empty());
    EXPECT_EQ(font.drawn.front(), "7");
    EXPECT_EQ(font.draw_sizes.front(), 8);

    const struct { double height; int16_t frame; } heights[] = {{0.0, 0}, {0.3, 1}, {1.4, 4}, {-0.5, 0}, {1e9, 4}};
    for (const auto &h : heights) {
        place(a, 100.0, 100.0, h.height);
        EXPECT_EQ(icon->get_frame(), h.frame) << h.height;
    }

    // Goals at the sides: a heading along the pitch points right on the screen.
    const struct { bool vertical; int32_t heading; int16_t angle; } headings[] = {
        {false, 0, 90}, {false, 90, 180}, {false, 300, 30}, {true, 0, 0}, {true, 90, 90}, {false, -90, 0}};
    for (const auto &h : headings) {
        pitch->set_property(PITCH::vertical_key, TYPED_VALUE::construct_bool(h.vertical));
        place(a, 100.0, 100.0, 0.0, h.heading);
        EXPECT_EQ(icon->get_angle(), h.angle) << h.vertical << " " << h.heading;
    }
}

TEST_F(Pitch, ANameLabelShowsWhenSelectedOrAskedForAndNeverWithoutAName)
{
    const int16_t named = player("9", "Dunmore");
    const int16_t unnamed = player("4");
    place(named, 200.0, 300.0);
    place(unnamed, 500.0, 700.0);
    auto labels = [&] {
        font.drawn.clear();
        draw();
        int n = 0;
        for (const std::string &t : font.drawn)
            n += t == "Dunmore";
        return n;
    };
    EXPECT_EQ(labels(), 0);
    pitch->select_icon(named);
    EXPECT_EQ(labels(), 1);
    pitch->select_icon(unnamed);
    EXPECT_EQ(labels(), 0);
    pitch->set_icon_flags(named, PERSON_ICON_FLAGS::show_label);
    EXPECT_TRUE(pitch->test_icon_flags(named, PERSON_ICON_FLAGS::show_label | PERSON_ICON_FLAGS::shadow));
    EXPECT_EQ(labels(), 1) << "flag 1 shows it without a selection";
    pitch->set_icon_flags(unnamed, PERSON_ICON_FLAGS::show_label);
    EXPECT_EQ(labels(), 1);
    for (const std::string &t : font.drawn)
        EXPECT_NE(t, "") << "an icon without a name draws no label";
}

TEST_F(Pitch, SelectsByClickAndTabAndTellsTheSelectionEvent)
{
    EVENT selection(code("psel"));
    pitch->set_property(PITCH_WITH_PLAYERS::selection_event_key, TYPED_VALUE::construct_pointer(&selection));
    pitch->set_property(code("evtg"), TYPED_VALUE::construct_unsigned_long(code("prnt")));
    EXPECT_FALSE(tab()) << "no icons: the key goes on";

    const int16_t a = player("1"), b = player("2");
    place(a, 100.0, 100.0);
    place(b, 600.0, 900.0);
    draw();
    click(centre_of(b));
    EXPECT_EQ(pitch->get_selected(), b);
    ASSERT_EQ(screen.count(code("psel")), 1);
    EXPECT_EQ(screen.last(code("psel"))->get_value(code("slct")).get_long(), b);
    // Icons added after the click keep the selection index.
    const int16_t c = player("3");
    EXPECT_EQ(pitch->get_selected(), b);
    EXPECT_TRUE(tab());
    EXPECT_EQ(pitch->get_selected(), c);
    EXPECT_TRUE(tab()) << "from the last icon";
    EXPECT_EQ(pitch->get_selected(), 0);
    // A click beside every icon clears the selection.
    click(POINT(15, 25));
    EXPECT_EQ(pitch->get_selected(), -1);
    EXPECT_EQ(screen.last(code("psel"))->get_value(code("slct")).get_long(), -1);
    pitch->select_icon(c);
    pitch->remove_all_icons();
    EXPECT_EQ(pitch->get_selected(), -1);
    EXPECT_EQ(pitch->count_icons(), 0);
    EXPECT_EQ(pitch->add_ball(), 0);
    EXPECT_EQ(pitch->add_ball(), 0) << "one ball";
    EXPECT_EQ(pitch->get_icon_kit(0), 2);
}

TEST_F(Pitch, TheClockRedrawsOnItsSecondsAndAnUnchangedSizeDoesNotRefit)
{
    draw();
    screen.redraw();
    ASSERT_EQ(screen.count_dirty_rectangles(), 0);
    pitch->set_property(PITCH_WITH_PLAYERS::minutes_key, TYPED_VALUE::construct_short(12));
    EXPECT_EQ(screen.count_dirty_rectangles(), 0);
    pitch->set_property(PITCH_WITH_PLAYERS::seconds_key, TYPED_VALUE::construct_char(5));
    ASSERT_EQ(screen.count_dirty_rectangles(), 1);
    const RECTANGLE clock = pitch->get_clock_box();
    EXPECT_EQ(clock.left, 10 + 52 - 44 + 5);
    EXPECT_EQ(clock.top, 20 + 45 - 44 + 5);
    font.drawn.clear();
    draw();
    ASSERT_FALSE(font.drawn.empty());
    EXPECT_EQ(font.drawn.back(), "12:05");

    // Moved, not resized: no new fit, but the pitch lines go along.
    pitch->set_rectangle(RECTANGLE(30, 20, 720, 510));
    EXPECT_FALSE(pitch->needs_layout());
    EXPECT_EQ(pitch->get_pitch_left(), 30 + 52);
    pitch->set_rectangle(RECTANGLE(30, 20, 700, 510));
    EXPECT_TRUE(pitch->needs_layout());
}

TEST_F(Pitch, RefusesValuesWithoutAPixelAndKeepsRadiiInsideTheCircleGrid)
{
    const int16_t a = player("5");
    place(a, 100.0, 200.0);
    draw();
    const POINT before = centre_of(a);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (const PITCH_POSITION &bad : {PITCH_POSITION{nan, 1.0, 0.0}, PITCH_POSITION{1.0, inf, 0.0},
                                      PITCH_POSITION{1.0, 1.0, -inf}}) {
        pitch->set_icon_position(a, bad, 0);
        EXPECT_EQ(centre_of(a), before);
        EXPECT_DOUBLE_EQ(pitch->get_icon(a)->get_position().x, 100.0);
    }

    clear_captured_reports();
    for (double bad : {0.0, -3.0, nan, inf}) {
        pitch->set_property(PITCH_WITH_PLAYERS::length_key, TYPED_VALUE::construct_double(bad));
        pitch->set_property(PITCH_WITH_PLAYERS::width_key, TYPED_VALUE::construct_double(bad));
    }
    pitch->set_pitch_dimensions(1000.0, 0.0, 18.0);
    EXPECT_EQ(count_captured_reports("must be"), 9);
    TYPED_VALUE length;
    ASSERT_TRUE(pitch->get_property(PITCH_WITH_PLAYERS::length_key, length));
    EXPECT_DOUBLE_EQ(length.get_double(), 1100.0);

    // An index outside the list is told and changes nothing.
    pitch->set_icon_kit(7, 1);
    EXPECT_EQ(count_captured_reports("array access out of bounds"), 1);

    pitch->set_kit_colours(0, COLOUR(0xFFC02020u), colour_white, colour_black);
    pitch->set_property(PITCH_WITH_PLAYERS::person_radius_key, TYPED_VALUE::construct_double(1000.0));
    draw();
    EXPECT_EQ(pitch->get_person_radius(), 126);
    EXPECT_EQ(pitch->get_icon(a)->get_picture(4).get_width(), 2 * 130 + 5);
    // The disc was drawn: its centre holds the kit's fill, not the key colour.
    PITCH_ICON *icon = pitch->get_icon(a);
    EXPECT_EQ(pixel_at(icon->get_picture(0), 131, 100), 0xFFC02020u);
}

TEST_F(Pitch, ALineDrawsAlongItsRectangle)
{
    LINE line;
    line.set_property(LINE::colour_key, TYPED_VALUE::construct_colour(COLOUR(0xFFFF0000u)));
    line.set_property(LINE::dashed_key, TYPED_VALUE::construct_bool(true));
    line.set_rectangle(RECTANGLE(2, 5, 20, 1));
    IMAGE image;
    image.create(30, 30, COLOUR(0xFF000000u));
    line.draw(image);
    // Four drawn, three skipped.
    std::string run;
    for (int16_t x = 2; x < 13; ++x)
        run += pixel_at(image, x, 5) == 0xFFFF0000u ? '#' : '.';
    EXPECT_EQ(run, "####...####");
    line.set_property(LINE::dashed_key, TYPED_VALUE::construct_bool(false));
    line.set_property(LINE::width_key, TYPED_VALUE::construct_short(3));
    line.set_rectangle(RECTANGLE(20, 2, 1, 10));
    line.draw(image);
    for (int16_t x : {int16_t(19), int16_t(20), int16_t(21)})
        EXPECT_EQ(pixel_at(image, x, 6), 0xFFFF0000u) << x;
    EXPECT_NE(pixel_at(image, 22, 6), 0xFFFF0000u);
}

TEST_F(Pitch, FindsTheNearestIconAndShowsTheHoveredOnesName)
{
    const int16_t a = player("1", "Fenwick"), b = player("2", "Garside");
    place(a, 100.0, 100.0);
    place(b, 100.0, 300.0);
    draw();
    const POINT pa = centre_of(a), pb = centre_of(b);
    // Halfway between them the first in the list wins; a maximum leaves out the far ones.
    EXPECT_EQ(pitch->nearest_icon(POINT(int16_t((pa.x + pb.x) / 2), pa.y), -1), a);
    EXPECT_EQ(pitch->nearest_icon(POINT(int16_t(pb.x + 3), int16_t(pb.y + 30)), -1), b);
    EXPECT_EQ(pitch->nearest_icon(POINT(int16_t(pb.x + 3), int16_t(pb.y + 30)), 29), -1);

    EVENT hover(WIDGET::hover_type);
    hover.set_value(code("posn"), TYPED_VALUE::construct_coordinate(pb));
    send(WIDGET::hover_type, hover);
    TYPED_VALUE hint;
    ASSERT_TRUE(pitch->get_property(code("hint"), hint));
    EXPECT_EQ(text_of(hint.get_string()), "Garside");

    // An icon's own picture, cut out for dragging.
    IMAGE cut;
    pitch->get_icon(a)->draw_into(cut, true);
    EXPECT_EQ(cut.get_width(), pitch->get_icon(a)->get_picture(0).get_width());
    EXPECT_EQ(pixel_at(cut, 0, 0), 0u) << "the key colour left out";
}
