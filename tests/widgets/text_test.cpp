// Static text: its wrapped height, visible lines and the events of its hot spots.
#include "widgets/text.h"

#include "recording_widgets.h"
#include "text_helpers.h"

#include "foundation/typed_value.h"
#include "platform/font_table.h"
#include "platform/image.h"
#include "platform/outline_font.h"
#include "screen_framework/screen.h"
#include "screen_framework/skin_manager.h"
#include "widgets/event.h"

#include <gtest/gtest.h>

namespace {

// Every character advances half the size; a line is the size and two pixels more.
class EVEN_FONT : public OUTLINE_FONT
{
public:
    bool is_loaded() const override { return true; }
    void set_style(uint8_t, uint8_t h, uint8_t v) override
    {
        horizontal = h;
        vertical = v;
    }
    int16_t ascent() const override { return vertical; }
    int16_t line_height() const override { return int16_t(vertical + 2); }
    int16_t text_width(const RAW_STRING &text, uint8_t) const override
    {
        return int16_t(text.get_length() * (horizontal / 2));
    }
    bool draw_text(IMAGE_BASE *, int16_t, int16_t, COLOUR, const RAW_STRING &, FONT_CELL_CALLBACK) override
    {
        return false;
    }
    uint8_t horizontal = 12;
    uint8_t vertical = 12;
};

class Text : public testing::Test
{
protected:
    void SetUp() override
    {
        // The built-in large text size is 12: lines of 14 pixels, 6 pixels a character.
        FONT_TABLE::set_font(1, &font);
        screen.make_current();
        panel = new RECORDING_CONTAINER;
        screen.add_child(panel, true, -1);
        text = new TEXT;
        panel->add_child(text, true, -1);
        text->set_rectangle(RECTANGLE(10, 20, 60, 100));
        screen.send_init();
        PROPERTY_LIST link;
        PROPERTY_LIST shared;
        shared.set_value(code("team"), TYPED_VALUE::construct_long(9));
        link.set_value(TEXT::shared_key, TYPED_VALUE::construct_property_list(shared));
        link.set_value(WIDGET::click_event_key, TYPED_VALUE::construct_unsigned_long(code("open")));
        // "Open" covers its 24 pixels and one more, from the text's left edge.
        RAW_STRING words(link_text("Open", link));
        words.append_text(" squad");
        text->set_property(code("text"), TYPED_VALUE::construct_string(words));
        text->get_preferred_height();
        screen.clear_screen_flags(~0u);
        offered_log().clear();
    }
    void TearDown() override { FONT_TABLE::set_font(1, nullptr); }

    bool post(uint32_t type, int16_t x = 0, int16_t y = 0)
    {
        EVENT event(type, 0);
        event.set_value(code("posn"), TYPED_VALUE::construct_coordinate(POINT(x, y)));
        return text->post_event(event);
    }
    static int32_t number(const WIDGET &w, const char (&key)[5])
    {
        TYPED_VALUE value;
        EXPECT_TRUE(w.get_property(code(key), value));
        return value.get_long();
    }

    EVEN_FONT font;
    RECORDING<SCREEN, code("tscn")> screen;
    RECORDING_CONTAINER *panel = nullptr;
    TEXT *text = nullptr;
};

} // namespace

TEST_F(Text, CountsTheWholeLinesThatFit)
{
    // (100 + 2) / (14 + 2).
    EXPECT_EQ(number(*text, "vzln"), 6);
    EXPECT_TRUE(text->set_property(code("text"), TYPED_VALUE::construct_string(RAW_STRING("one two three four"))));
    // Ten characters to a line of 60 pixels: "one two", "three four", one spacing between.
    EXPECT_EQ(text->get_preferred_height(), 2 * 14 + 2);
    EXPECT_EQ(number(*text, "lnes"), 2);
}

TEST_F(Text, ATextCutAtItsFootShowsWholeAsItsHint)
{
    // One line of 14 in a box of 14: "one two three four" needs two.
    text->set_rectangle(RECTANGLE(10, 20, 60, 14));
    text->set_property(code("text"), TYPED_VALUE::construct_string(RAW_STRING("one two three four")));
    TYPED_VALUE hint;
    ASSERT_TRUE(text->get_property(WIDGET::hint_key, hint));
    EXPECT_EQ(text_of(hint.get_string()), "one two three four");
    // The link's markup stays out of the hint.
    PROPERTY_LIST link;
    link.set_value(WIDGET::click_event_key, TYPED_VALUE::construct_unsigned_long(code("open")));
    RAW_STRING words(link_text("Open", link));
    words.append_text(" the whole squad list");
    text->set_property(code("text"), TYPED_VALUE::construct_string(words));
    ASSERT_TRUE(text->get_property(WIDGET::hint_key, hint));
    EXPECT_EQ(text_of(hint.get_string()), "Open the whole squad list");
    // A text that fits has no hint.
    text->set_property(code("text"), TYPED_VALUE::construct_string(RAW_STRING("short")));
    EXPECT_FALSE(text->get_property(WIDGET::hint_key, hint));
}

TEST_F(Text, AnAutomaticHeightRelaysOutOnlyWhenTheHeightChanges)
{
    text->add_flags(WIDGET_FLAGS::automatic_height);
    text->set_rectangle(RECTANGLE(10, 20, 60, 14));
    screen.clear_screen_flags(~0u);
    text->set_property(code("text"), TYPED_VALUE::construct_string(RAW_STRING("short")));
    EXPECT_EQ(screen.get_screen_flags() & SCREEN::layout_flag, 0u);
    text->set_property(code("text"), TYPED_VALUE::construct_string(RAW_STRING("one two three four")));
    EXPECT_NE(screen.get_screen_flags() & SCREEN::layout_flag, 0u);
}

TEST_F(Text, AHotSpotSendsItsEventsAndOthersRise)
{
    // Off every hot spot a click is not the text's.
    post(code("msmv"), 50, 40);
    EXPECT_EQ(text->get_hot_spot(), nullptr);
    EXPECT_FALSE(post(code("clic")));
    EXPECT_EQ(panel->count(code("clic")), 1);

    post(code("msmv"), 15, 25);
    ASSERT_NE(text->get_hot_spot(), nullptr);
    EXPECT_EQ(number(*text, "curs"), 1);
    EXPECT_TRUE(post(code("clic")));
    ASSERT_EQ(panel->count(ACTION_EVENT::action_type), 1);
    const EVENT &action = *panel->last(ACTION_EVENT::action_type);
    EXPECT_EQ(action.get_value(WIDGET::action_key).get_unsigned_long(), code("open"));
    EXPECT_EQ(action.get_value(code("team")).get_long(), 9);

    // No double-click event: action 0; no context event: unhandled.
    EXPECT_TRUE(post(code("dclc")));
    ASSERT_EQ(panel->count(ACTION_EVENT::action_type), 2);
    EXPECT_EQ(panel->last(ACTION_EVENT::action_type)->get_value(WIDGET::action_key).get_unsigned_long(), 0u);
    EXPECT_FALSE(post(code("cntx")));

    // A new text drops the hot spot, and with it the underline, until the pointer moves.
    text->set_property(code("text"), TYPED_VALUE::construct_string(RAW_STRING("other")));
    EXPECT_EQ(text->get_hot_spot(), nullptr);
    EXPECT_EQ(number(*text, "curs"), 0);
}

TEST_F(Text, UnderlinesTheHotSpotUnderThePointer)
{
    IMAGE image;
    image.create(100, 140, COLOUR(0xFFFFFFFFu));
    post(code("msmv"), 15, 25);
    text->draw(image);
    int16_t stride = 0;
    const uint32_t *p = image.lock(RECTANGLE(0, 0, 100, 140), 1, stride);
    ASSERT_NE(p, nullptr);
    // At the ascent less the spacing below the hot spot's top, across its width: the line
    // and its hot spot stand 2 pixels down, half the pitch less half the ascent.
    const uint32_t highlight = SKIN_MANAGER::get_instance()->get_highlight_colour().get_value();
    EXPECT_EQ(p[(20 + 2 + 12 - 2) * stride + 10], highlight);
    EXPECT_EQ(p[(20 + 2 + 12 - 2) * stride + 34], highlight);
    EXPECT_EQ(p[(20 + 2 + 12 - 2) * stride + 35], 0xFFFFFFFFu);
    image.unlock();
}
