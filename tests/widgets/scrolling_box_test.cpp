// The scrolling box: the content's width with and without the bar, the bar's range and
// steps, bringing a descendant into view, and the saved scroll state.
#include "widgets/scrolling_box.h"

#include "offscreen_window.h"
#include "recording_widgets.h"
#include "text_helpers.h"

#include "foundation/property_list.h"
#include "foundation/typed_value.h"
#include "screen_framework/resources.h"
#include "screen_framework/screen.h"
#include "screen_framework/skin_manager.h"
#include "widgets/event.h"
#include "widgets/scroll_bar.h"

#include <gtest/gtest.h>

namespace {

// A content that sizes itself to a height it is given, holding rows of 20 pixels.
class TALL_CONTENT : public GROUP_BOX
{
public:
    explicit TALL_CONTENT(int16_t tall) : tall(tall) { add_flags(WIDGET_FLAGS::automatic_height); }
    int16_t get_preferred_height() const override { return tall; }

    int16_t tall;
};

class ScrollingBox : public testing::Test
{
protected:
    void SetUp() override
    {
        SKIN_MANAGER::get_instance()->load_skin(RAW_STRING("retro"), false);
        screen.make_current();
        box = new SCROLLING_BOX;
        box->set_rectangle(RECTANGLE(10, 10, 200, 100));
        content = new TALL_CONTENT(400);
        for (int32_t i = 0; i < 20; ++i) {
            auto *row = new RECORDING_WIDGET;
            row->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(code("R000") + uint32_t(i)));
            content->add_child(row, true, -1);
        }
        box->add_child(content, true, -1);
        screen.add_child(box, true, -1);
        screen.send_init();
        layout();
    }
    void TearDown() override { clear_resources(); }

    void layout()
    {
        EVENT event(WIDGET::layout_type, 0);
        box->post_event(event);
        // The rows of the content, 20 high, below one another.
        for (int32_t i = 0; i < content->count_children(); ++i)
            content->get_child(i)->set_rectangle(
                RECTANGLE(content->get_x(), int16_t(content->get_y() + 20 * i), content->get_width(), 20));
    }
    SCROLL_BAR &bar() { return *box->get_vertical_bar(); }

    OFFSCREEN_WINDOW offscreen;
    RECORDING<SCREEN, code("tscn")> screen;
    SCROLLING_BOX *box = nullptr;
    TALL_CONTENT *content = nullptr;
};

} // namespace

TEST_F(ScrollingBox, ATallContentLeavesRoomForTheBarAndAShortOneTakesTheWidth)
{
    // Bars, then the viewport holding the content.
    ASSERT_EQ(box->count_children(), 3);
    EXPECT_EQ(box->get_child(0)->get_id(), code("HBAR"));
    EXPECT_EQ(box->get_child(1)->get_id(), code("VBAR"));
    EXPECT_EQ(box->get_child(2), box->get_viewport());
    EXPECT_EQ(box->get_content(), content);
    EXPECT_TRUE(box->get_viewport()->has_child(content));

    const int16_t v = bar().get_width();
    ASSERT_EQ(v, 16);
    EXPECT_TRUE(bar().is_shown());
    EXPECT_FALSE(box->get_horizontal_bar()->is_shown());
    EXPECT_EQ(content->get_width(), 200 - v - 5);
    EXPECT_EQ(content->get_height(), 400);
    EXPECT_EQ(bar().get_range(), 300);
    EXPECT_EQ(bar().get_page(), 100);
    EXPECT_EQ(bar().get_unit(), 20);
    EXPECT_TRUE(bar().get_rectangle() == RECTANGLE(10 + 200 - v, 10, v, 100));
    EXPECT_EQ(box->get_viewport()->get_width(), 200 - v);

    // Scrolled, then shrunk below the box: the bar goes and takes its value with it.
    bar().set_position(120);
    EXPECT_EQ(content->get_y(), 10 - 120);
    EXPECT_EQ(content->get_child(7)->get_y(), 10 - 120 + 140) << "every descendant moves once";
    content->tall = 60;
    layout();
    EXPECT_FALSE(bar().is_shown());
    EXPECT_EQ(bar().get_position(), 0);
    EXPECT_EQ(content->get_width(), 200);
    EXPECT_EQ(content->get_y(), 10);
}

TEST_F(ScrollingBox, TheWheelScrollsTheShownBarByItsUnit)
{
    EVENT wheel(code("whlm"), 0);
    wheel.set_value(code("dlta"), TYPED_VALUE::construct_long(-2));
    EXPECT_TRUE(box->post_event(wheel));
    EXPECT_EQ(bar().get_position(), 40);
    EXPECT_EQ(box->get_vertical_offset(), -40);
    EXPECT_EQ(content->get_y(), 10 - 40);
}

TEST_F(ScrollingBox, ASelectedDescendantIsBroughtIntoView)
{
    // Row 9 covers 180 to 199 of the content: below the view, its last row goes just
    // below the viewport's last row.
    box->set_property(code("slct"), TYPED_VALUE::construct_unsigned_long(code("R009")));
    EVENT idle(WIDGET::idle_type, 0);
    box->post_event(idle);
    EXPECT_EQ(bar().get_position(), (10 + 199) - 100 - 10);
    EXPECT_EQ(content->get_child(9)->get_y() + 19, 10 + 100);
    // A row above the view shows at the top.
    box->set_property(code("slct"), TYPED_VALUE::construct_unsigned_long(code("R002")));
    box->post_event(idle);
    EXPECT_EQ(bar().get_position(), 40);
    EXPECT_EQ(content->get_child(2)->get_y(), 10);
    // One that shows already changes nothing.
    box->set_property(code("slct"), TYPED_VALUE::construct_unsigned_long(code("R004")));
    box->post_event(idle);
    EXPECT_EQ(bar().get_position(), 40);
    // A widget taller than the view shows its top.
    content->get_child(15)->set_rectangle(RECTANGLE(content->get_x(), int16_t(content->get_y() + 300), 50, 150));
    box->set_property(code("slct"), TYPED_VALUE::construct_unsigned_long(content->get_child(15)->get_id()));
    box->post_event(idle);
    EXPECT_EQ(bar().get_position(), 300);
}

TEST_F(ScrollingBox, TheSavedStateRestoresThePositionAndANonsenseValueIsLeftOut)
{
    bar().set_position(70);
    TYPED_VALUE saved;
    ASSERT_TRUE(box->get_property(code("stat"), saved));
    EXPECT_EQ(saved.get_property_list().get_value(code("VBAR")).get_long(), 70);
    EXPECT_EQ(saved.get_property_list().get_value(code("HBAR")).get_long(), 0);
    bar().set_position(0);
    box->set_property(code("stat"), saved);
    EXPECT_EQ(bar().get_position(), 70);
    EXPECT_EQ(content->get_y(), 10 - 70);

    // Beyond the range: the range is raised to it.
    PROPERTY_LIST further(code("VBAR"), TYPED_VALUE::construct_long(500));
    box->set_property(code("stat"), TYPED_VALUE::construct_property_list(further));
    EXPECT_EQ(bar().get_range(), 500);
    EXPECT_EQ(bar().get_position(), 500);

    // Outside the 16-bit offsets a saved value changes nothing.
    for (const int32_t nonsense : {2147483647, 32768, -1}) {
        PROPERTY_LIST odd(code("VBAR"), TYPED_VALUE::construct_long(nonsense));
        box->set_property(code("stat"), TYPED_VALUE::construct_property_list(odd));
        EXPECT_EQ(bar().get_range(), 500) << nonsense;
        EXPECT_EQ(bar().get_position(), 500) << nonsense;
    }
}
