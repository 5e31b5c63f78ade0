// The edit control keeps its scroll bar and its edit box in step: the bar's range follows
// the text, either one moves the other, the wheel goes through a shown bar, and 'stat'
// saves and restores the bar.
#include "widgets/edit_control.h"

#include "recording_widgets.h"
#include "text_helpers.h"

#include "foundation/property_list.h"
#include "foundation/typed_value.h"
#include "platform/font_table.h"
#include "platform/outline_font.h"
#include "screen_framework/screen.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/edit_box.h"
#include "widgets/event.h"
#include "widgets/scroll_bar.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The key code of the down arrow.
constexpr int32_t down_key_code = 14;

// Every character 6 pixels wide, every line 14 high; draws nothing.
class LINE_FONT : public OUTLINE_FONT
{
public:
    bool is_loaded() const override { return true; }
    void set_style(uint8_t, uint8_t, uint8_t) override {}
    int16_t ascent() const override { return 12; }
    int16_t line_height() const override { return 14; }
    int16_t text_width(const RAW_STRING &text, uint8_t) const override { return int16_t(text.get_length() * 6); }
    bool draw_text(IMAGE_BASE *, int16_t, int16_t, COLOUR, const RAW_STRING &, FONT_CELL_CALLBACK) override
    {
        return true;
    }
};

class EditControl : public testing::Test
{
protected:
    void SetUp() override
    {
        // Every slot gets the one font, so whichever slot the control's parts use, a character
        // measures 6 by 14.
        for (int32_t i = 0; i < FONT_TABLE::font_count; ++i)
            FONT_TABLE::set_font(i, &font);
        screen.make_current();
        screen.set_rectangle(RECTANGLE(0, 0, 640, 480));
        EDIT_CONTROL::get_static_class_info();
        // Given before the screen's init, when the edit box and the scroll bar do not exist yet;
        // the first test checks that the text still arrives.
        PROPERTY_LIST properties;
        properties.set_value(code("mlti"), TYPED_VALUE::construct_bool(true));
        properties.set_value(code("text"), TYPED_VALUE::construct_string(RAW_STRING("Early text")));
        control = static_cast<EDIT_CONTROL *>(create_widget(EDIT_CONTROL::class_code, properties));
        ASSERT_NE(control, nullptr);
        screen.add_child(control, true, -1);
        screen.send_init();
        ASSERT_NE(control->get_edit_box(), nullptr);
        ASSERT_NE(control->get_scroll_bar(), nullptr);
        // The height at which eight lines fit.
        for (int16_t height = 100; height < 200 && visible() != 8; ++height)
            place(height);
        // The numbers in the tests rest on eight shown lines: with 20 lines the bar's greatest
        // value is 20 - 8 = 12. The loop searches for the first height that gives eight instead of
        // computing it, and a failure here keeps the test body from running.
        ASSERT_EQ(visible(), 8);
    }
    void TearDown() override
    {
        screen.delete_deferred();
        for (int32_t i = 0; i < FONT_TABLE::font_count; ++i)
            FONT_TABLE::set_font(i, nullptr);
    }
    // The rectangle is left, top, width and height, so the right edge is at 10 + 300 = 310 for any
    // height. The layout event then goes down to the children and does not bubble up to the
    // screen.
    void place(int16_t height)
    {
        control->set_rectangle(RECTANGLE(10, 10, 300, height));
        EVENT layout(code("layo"), EVENT::to_children_flag | EVENT::no_bubbling_flag);
        control->post_event(layout);
    }
    int32_t visible() const { return control->get_edit_box()->visible_line_count(); }
    void set_lines(int32_t count)
    {
        std::string text;
        for (int32_t i = 0; i < count; ++i)
            text += (i ? "\n" : "") + std::string("Line ") + std::to_string(i + 1);
        control->set_property(code("text"), TYPED_VALUE::construct_string(RAW_STRING(text.c_str())));
    }
    int32_t bar(uint32_t key) const
    {
        TYPED_VALUE value;
        control->get_scroll_bar()->get_property(key, value);
        return value.get_long();
    }
    // Read from the control, not from its edit box, so a test also sees that the control passes
    // the property on.
    int32_t top_line() const
    {
        TYPED_VALUE value;
        control->get_property(code("topl"), value);
        return value.get_long();
    }
    void wheel(int32_t delta)
    {
        EVENT event(code("whlm"));
        event.set_value(code("dlta"), TYPED_VALUE::construct_long(delta));
        control->post_event(event);
    }

    LINE_FONT font;
    RECORDING<SCREEN, code("ecsc")> screen;
    EDIT_CONTROL *control = nullptr;
};

} // namespace

TEST_F(EditControl, ATextGivenBeforeItsPartsExistShows)
{
    EXPECT_EQ(text_of(control->get_edit_box()->get_text()), "Early text");
    TYPED_VALUE value;
    ASSERT_TRUE(control->get_property(code("text"), value));
    EXPECT_EQ(text_of(value.get_string()), "Early text") << "read from the edit box";
    // A text that fits: the bar is disabled at 0.
    EXPECT_FALSE(control->get_scroll_bar()->is_enabled());
    EXPECT_EQ(bar(code("maxv")), 0);
}

TEST_F(EditControl, TheBarAndTheTextMoveEachOther)
{
    set_lines(20);
    EXPECT_TRUE(control->get_scroll_bar()->is_enabled());
    EXPECT_EQ(bar(code("maxv")), 12);
    EXPECT_EQ(bar(code("page")), 8);
    // The bar ends at the control's right edge, 10 + 300; the edit box takes the remaining width
    // less a gap of 5 pixels.
    EXPECT_EQ(control->get_scroll_bar()->get_rectangle().left + control->get_scroll_bar()->get_width(), 310);
    EXPECT_EQ(control->get_edit_box()->get_width(), 300 - control->get_scroll_bar()->get_width() - 5);

    control->get_scroll_bar()->set_property(code("valu"), TYPED_VALUE::construct_long(5));
    EXPECT_EQ(top_line(), 5) << "the sixth line shows first";
    control->get_edit_box()->set_property(code("topl"), TYPED_VALUE::construct_short(9));
    EXPECT_EQ(bar(code("valu")), 9);
    // The caret moved past the shown lines by the keys scrolls the text, and the bar.
    control->get_edit_box()->set_property(code("topl"), TYPED_VALUE::construct_short(0));
    // Ten presses from the first line bring the caret to the eleventh, three past the last one
    // shown, so the text has to scroll. The exact top line is left open; the bar only has to agree
    // with it.
    control->get_edit_box()->set_caret(0, -1);
    EXPECT_EQ(bar(code("valu")), 0);
    for (int i = 0; i < 10; ++i) {
        EVENT key(code("keyp"));
        key.set_value(code("code"), TYPED_VALUE::construct_long(down_key_code));
        control->get_edit_box()->post_event(key);
    }
    EXPECT_GT(top_line(), 0);
    EXPECT_EQ(bar(code("valu")), top_line());
}

TEST_F(EditControl, TheWheelGoesThroughAShownBarOnly)
{
    set_lines(20);
    // A negative delta scrolls down: -3 takes the bar from 0 to 3, and the text follows it.
    wheel(-3);
    EXPECT_EQ(bar(code("valu")), 3);
    EXPECT_EQ(top_line(), 3);
    // With the bar hidden the same wheel step leaves both values at 3 instead of taking them to 6.
    control->get_scroll_bar()->hide();
    wheel(-3);
    EXPECT_EQ(bar(code("valu")), 3);
    EXPECT_EQ(top_line(), 3);
}

TEST_F(EditControl, StatSavesAndRestoresTheBar)
{
    set_lines(20);
    control->get_scroll_bar()->set_property(code("valu"), TYPED_VALUE::construct_long(7));
    TYPED_VALUE saved;
    ASSERT_TRUE(control->get_property(code("stat"), saved));
    EXPECT_EQ(saved.get_property_list().get_value(code("EVSB")).get_long(), 7);
    // Moves the bar away so that the 7 read afterwards can only come from the saved state.
    control->get_scroll_bar()->set_property(code("valu"), TYPED_VALUE::construct_long(0));
    control->set_property(code("stat"), saved);
    EXPECT_EQ(bar(code("valu")), 7);
    // -1 lies below the bar's range and 32768 is one more than a signed 16-bit number holds. Such
    // a value is ignored, not clamped: the bar stays at 7 and does not become 0 or 12.
    for (int32_t outside : {-1, 32768}) {
        PROPERTY_LIST state;
        state.set_value(code("EVSB"), TYPED_VALUE::construct_long(outside));
        control->set_property(code("stat"), TYPED_VALUE::construct_property_list(state));
        EXPECT_EQ(bar(code("valu")), 7) << outside;
        EXPECT_EQ(bar(code("maxv")), 12) << outside;
    }
}
