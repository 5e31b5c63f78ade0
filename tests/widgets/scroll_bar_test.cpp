// The scroll bar: the track and thumb from the skin's looks, the steps of its buttons, the
// track and the wheel, dragging, and ranges that once divided by zero or overflowed.
#include "widgets/scroll_bar.h"

#include "offscreen_window.h"
#include "recording_widgets.h"
#include "text_helpers.h"

#include "foundation/typed_value.h"
#include "screen_framework/resources.h"
#include "screen_framework/screen.h"
#include "screen_framework/skin_manager.h"
#include "widgets/event.h"
#include "widgets/state_image_set.h"

#include <gtest/gtest.h>

namespace {

class ScrollBar : public testing::Test
{
protected:
    void SetUp() override
    {
        SKIN_MANAGER::get_instance()->load_skin(RAW_STRING("retro"), false);
        screen.make_current();
        owner = new RECORDING_CONTAINER;
        screen.add_child(owner, true, -1);
        bar = new SCROLL_BAR;
        owner->add_child(bar, true, -1);
        screen.send_init();
        place(RECTANGLE(10, 20, 16, 200));
        set(code("maxv"), 90);
        set(code("page"), 10);
        layout();
        owner->seen.clear();
    }
    void TearDown() override { clear_resources(); }

    void place(const RECTANGLE &r) { bar->set_rectangle(r); }
    void set(uint32_t key, int32_t value) { bar->set_property(key, TYPED_VALUE::construct_long(value)); }
    void layout()
    {
        EVENT event(WIDGET::layout_type, 0);
        bar->post_event(event);
    }
    void mouse(uint32_t type, int16_t x, int16_t y, int32_t mods = 0)
    {
        EVENT event(type, 0);
        event.set_value(code("posn"), TYPED_VALUE::construct_coordinate(POINT(x, y)));
        event.set_value(code("mods"), TYPED_VALUE::construct_long(mods));
        bar->post_event(event);
    }
    void wheel(int32_t delta, int32_t mods)
    {
        EVENT event(code("whlm"), 0);
        event.set_value(code("dlta"), TYPED_VALUE::construct_long(delta));
        event.set_value(code("mods"), TYPED_VALUE::construct_long(mods));
        bar->post_event(event);
    }
    int changes() const { return owner->count(SCROLL_BAR::changed_type); }

    OFFSCREEN_WINDOW offscreen;
    RECORDING<SCREEN, code("tscn")> screen;
    RECORDING_CONTAINER *owner = nullptr;
    SCROLL_BAR *bar = nullptr;
};

} // namespace

TEST_F(ScrollBar, TheThumbShowsThePageAndThePositionAlongTheTrack)
{
    // The skin's buttons are 16 pixels long without borders, and its thumb no longer.
    const COMPOSITE_IMAGE::BORDERS &less = bar->less_look().get_borders(WIDGET_FLAGS::enabled);
    ASSERT_EQ(less.height, 16);
    ASSERT_EQ(less.top + less.bottom, 0);
    ASSERT_EQ(bar->more_look().get_borders(WIDGET_FLAGS::enabled).height, 16);
    ASSERT_LE(bar->thumb_look().preferred_height(WIDGET_FLAGS::enabled), 16);
    EXPECT_EQ(bar->get_bar_width(), 16);

    EXPECT_EQ(bar->get_track_length(), 168);
    EXPECT_EQ(bar->get_track_start(), 20 + 16);
    EXPECT_EQ(bar->get_thumb_length(), 16);
    bar->set_position(45);
    EXPECT_EQ(bar->get_thumb_offset(), 76);
    EXPECT_EQ(bar->get_part(SCROLL_BAR::thumb).top, 20 + 16 + 76);
    EXPECT_EQ(bar->get_part(SCROLL_BAR::less_button).height, 16);
    EXPECT_EQ(bar->get_part(SCROLL_BAR::more_button).top, 20 + 200 - 16);
    ASSERT_EQ(changes(), 1);
    EXPECT_EQ(owner->last(SCROLL_BAR::changed_type)->get_value(code("valu")).get_long(), 45);

    // A lower range lowers the position without telling anyone.
    set(code("maxv"), 30);
    EXPECT_EQ(bar->get_position(), 30);
    EXPECT_EQ(changes(), 1);
    // Outside the range the position is held to it.
    bar->set_position(-5);
    EXPECT_EQ(bar->get_position(), 0);
    bar->set_position(400);
    EXPECT_EQ(bar->get_position(), 30);
}

TEST_F(ScrollBar, AHeldButtonRepeatsAndSlidingOntoTheTrackPagesInstead)
{
    const RECTANGLE more = bar->get_part(SCROLL_BAR::more_button);
    const int16_t x = int16_t(more.left + 8);
    mouse(code("msmv"), x, int16_t(more.top + 4));
    mouse(code("msdn"), x, int16_t(more.top + 4));
    mouse(code("mssd"), x, int16_t(more.top + 4));
    mouse(code("mssd"), x, int16_t(more.top + 4));
    EXPECT_EQ(bar->get_pressed_part(), SCROLL_BAR::more_button);
    EXPECT_EQ(bar->get_position(), 3) << "one unit at the press and at each repeat";

    // Up onto the track below the thumb: the next repeat pages.
    mouse(code("msmv"), x, int16_t(more.top - 10));
    mouse(code("mssd"), x, int16_t(more.top - 10));
    EXPECT_EQ(bar->get_pressed_part(), SCROLL_BAR::page_more);
    EXPECT_EQ(bar->get_position(), 13);
    mouse(code("msup"), x, int16_t(more.top - 10));
    EXPECT_EQ(bar->get_pressed_part(), SCROLL_BAR::no_part);

    // The wheel: a unit, or with modifier bit 0 a page, toward 0 for a positive step.
    wheel(1, 0);
    EXPECT_EQ(bar->get_position(), 12);
    wheel(1, 1);
    EXPECT_EQ(bar->get_position(), 2);
    wheel(-2, 1);
    EXPECT_EQ(bar->get_position(), 22);
}

TEST_F(ScrollBar, DraggingTheThumbFollowsThePointer)
{
    const RECTANGLE knob = bar->get_part(SCROLL_BAR::thumb);
    const int16_t x = int16_t(knob.left + 4);
    mouse(code("msmv"), x, int16_t(knob.top + 5));
    TYPED_VALUE pointer;
    ASSERT_TRUE(bar->get_property(code("curs"), pointer));
    EXPECT_EQ(pointer.get_long(), 3);
    mouse(code("msdn"), x, int16_t(knob.top + 5));
    ASSERT_TRUE(bar->get_property(code("curs"), pointer));
    EXPECT_EQ(pointer.get_long(), 4);
    // Halfway along the thumb's travel of 152 pixels.
    mouse(code("msmv"), x, int16_t(knob.top + 5 + 76));
    mouse(code("mssd"), x, int16_t(knob.top + 5 + 76));
    EXPECT_EQ(bar->get_pressed_part(), SCROLL_BAR::thumb);
    EXPECT_EQ(bar->get_position(), 45);
    EXPECT_EQ(bar->get_part(SCROLL_BAR::thumb).top, knob.top + 76);
}

TEST_F(ScrollBar, EmptyAndHugeRangesNeitherDivideByZeroNorOverflow)
{
    // No range and no page: the thumb fills the track and nothing moves it.
    set(code("maxv"), 0);
    set(code("page"), 0);
    layout();
    EXPECT_EQ(bar->get_thumb_length(), bar->get_track_length());
    EXPECT_EQ(bar->get_thumb_offset(), 0);
    const RECTANGLE knob = bar->get_part(SCROLL_BAR::thumb);
    mouse(code("msmv"), int16_t(knob.left + 4), int16_t(knob.top + 20));
    mouse(code("msdn"), int16_t(knob.left + 4), int16_t(knob.top + 20));
    mouse(code("mssd"), int16_t(knob.left + 4), int16_t(knob.top + 120));
    EXPECT_EQ(bar->get_pressed_part(), SCROLL_BAR::thumb);
    EXPECT_EQ(bar->get_position(), 0);
    EXPECT_EQ(changes(), 0);
    mouse(code("msup"), 0, 0);

    // A negative page or range counts as none.
    set(code("page"), -40);
    set(code("maxv"), -3);
    EXPECT_EQ(bar->get_page(), 0);
    EXPECT_EQ(bar->get_range(), 0);

    // A range of a hundred million at its end: page x track and travel x position in 32
    // bits would wrap.
    set(code("maxv"), 100000000);
    set(code("page"), 30000);
    layout();
    bar->set_position(100000000);
    EXPECT_EQ(bar->get_thumb_offset(), bar->get_track_length() - bar->get_thumb_length());
    EXPECT_GE(bar->get_thumb_length(), 1);
    // Dragged to the track's end, it stays there.
    const RECTANGLE end = bar->get_part(SCROLL_BAR::thumb);
    mouse(code("msmv"), int16_t(end.left + 4), int16_t(end.top + 2));
    mouse(code("msdn"), int16_t(end.left + 4), int16_t(end.top + 2));
    EXPECT_EQ(bar->get_position(), 100000000);
    mouse(code("mssd"), int16_t(end.left + 4), int16_t(end.top + 2 - 76));
    EXPECT_GT(bar->get_position(), 40000000);
    EXPECT_LT(bar->get_position(), 60000000);
}

TEST_F(ScrollBar, AWiderThanTallRectangleTakesTheHorizontalRulesAtTheNextLayout)
{
    place(RECTANGLE(10, 20, 200, 16));
    EXPECT_TRUE(bar->is_horizontal());
    // Until the layout the vertical figures stay.
    EXPECT_EQ(bar->get_track_start(), 36);
    layout();
    EXPECT_EQ(bar->get_track_start(), 10 + 16);
    EXPECT_EQ(bar->get_track_length(), 168);
    const RECTANGLE less = bar->get_part(SCROLL_BAR::less_button);
    EXPECT_EQ(less.left, 10);
    EXPECT_EQ(less.width, 16);
    EXPECT_EQ(less.height, 16);
    EXPECT_EQ(bar->get_part(SCROLL_BAR::more_button).left, 10 + 200 - 16);
    bar->set_position(45);
    EXPECT_EQ(bar->get_part(SCROLL_BAR::thumb).left, 10 + 16 + 76);
    EXPECT_EQ(bar->get_part(SCROLL_BAR::thumb).top, 20);
}
