// Skinned and labelled buttons: the look of their state, a set of their own once a look
// property is set on one of them, and a label inside the look's borders.
#include "widgets/composite_button.h"

#include "recording_widgets.h"
#include "text_helpers.h"

#include "foundation/property_list.h"
#include "foundation/typed_value.h"
#include "platform/font_table.h"
#include "platform/image.h"
#include "platform/outline_font.h"
#include "screen_framework/skin_manager.h"
#include "screen_framework/screen.h"
#include "widgets/state_image_set.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

STATE_IMAGE_SET &shared_look()
{
    static STATE_IMAGE_SET *set = new STATE_IMAGE_SET(RAW_STRING(), true, false, false);
    return *set;
}

class TEST_BUTTON : public LABELLED_BUTTON
{
public:
    STATE_IMAGE_SET &get_default_state_images() const override { return shared_look(); }
};

PROPERTY_LIST box_look(uint32_t colour, int32_t left, int32_t right)
{
    PROPERTY_LIST look;
    look.set_value(code("imod"), TYPED_VALUE::construct_long(1));
    look.set_value(code("bsty"), TYPED_VALUE::construct_unsigned_long(0x10));
    look.set_value(code("bcol"), TYPED_VALUE::construct_colour(COLOUR(colour)));
    look.set_value(code("brdl"), TYPED_VALUE::construct_long(left));
    look.set_value(code("brdr"), TYPED_VALUE::construct_long(right));
    look.set_value(code("brdt"), TYPED_VALUE::construct_long(2));
    look.set_value(code("brdb"), TYPED_VALUE::construct_long(2));
    return look;
}

// Normal blue with borders 3 and 4, clicked green, disabled grey with borders 1 and 1.
TYPED_VALUE three_looks()
{
    PROPERTY_LIST looks;
    looks.set_value(code("nprp"), TYPED_VALUE::construct_property_list(box_look(0xFF2040C0u, 3, 4)));
    looks.set_value(code("cprp"), TYPED_VALUE::construct_property_list(box_look(0xFF20A040u, 3, 4)));
    looks.set_value(code("dprp"), TYPED_VALUE::construct_property_list(box_look(0xFF808080u, 1, 1)));
    return TYPED_VALUE::construct_property_list(looks);
}

uint32_t pixel(IMAGE &image, int16_t x, int16_t y)
{
    int16_t stride = 0;
    const uint32_t *p = image.lock(RECTANGLE(x, y, 1, 1), 1, stride);
    const uint32_t value = p ? *p : 0;
    image.unlock();
    return value;
}

class LabelledButton : public testing::Test
{
protected:
    void SetUp() override
    {
        screen.make_current();
        screen.send_init();
        screen.clear_screen_flags(~0u);
    }
    TEST_BUTTON *add_button()
    {
        auto *button = new TEST_BUTTON;
        screen.add_child(button, true, -1);
        button->set_rectangle(RECTANGLE(10, 10, 60, 20));
        return button;
    }

    RECORDING<SCREEN, code("tscn")> screen;
};

} // namespace

TEST_F(LabelledButton, ALookPropertyGivesThatButtonAloneItsOwnSet)
{
    TEST_BUTTON *one = add_button();
    TEST_BUTTON *other = add_button();
    one->set_property(code("bcol"), TYPED_VALUE::construct_colour(COLOUR(0xFF102030u)));
    TYPED_VALUE colour;
    ASSERT_TRUE(one->get_property(code("bcol"), colour));
    EXPECT_EQ(colour.get_colour().get_value(), 0xFF102030u);
    ASSERT_TRUE(other->get_property(code("bcol"), colour));
    EXPECT_EQ(colour.get_colour().get_value(), 0xFF000000u);
    EXPECT_NE(&one->get_state_images(), &shared_look());
    EXPECT_EQ(&other->get_state_images(), &shared_look());
}

TEST_F(LabelledButton, DrawsTheLookOfItsStateAndKeepsTheClip)
{
    TEST_BUTTON *button = add_button();
    button->set_property(code("aprn"), three_looks());
    IMAGE image;
    image.create(100, 50, COLOUR(0xFFFFFFFFu));
    image.set_clip_rectangle(RECTANGLE(0, 0, 90, 45));
    button->draw(image);
    EXPECT_EQ(pixel(image, 12, 12), 0xFF2040C0u);
    button->add_flags(WIDGET_FLAGS::pressed);
    button->draw(image);
    EXPECT_EQ(pixel(image, 12, 12), 0xFF20A040u);
    button->disable();
    button->draw(image);
    EXPECT_EQ(pixel(image, 12, 12), 0xFF808080u);
    EXPECT_TRUE(image.get_clip_rectangle() == RECTANGLE(0, 0, 90, 45));

    // The label lies inside the borders of the state's look.
    RECTANGLE label;
    button->get_label_rectangle(label);
    EXPECT_TRUE(label == RECTANGLE(11, 12, 58, 16));
    button->enable();
    button->get_label_rectangle(label);
    EXPECT_TRUE(label == RECTANGLE(13, 12, 53, 16));
    // An empty label prefers just the normal look's borders.
    EXPECT_EQ(button->get_preferred_width(), 7);
    EXPECT_EQ(button->get_preferred_height(), 4 + button->get_label().get_height());
}

TEST_F(LabelledButton, TheSameTextAgainRequestsNoLayout)
{
    TEST_BUTTON *button = add_button();
    button->add_flags(WIDGET_FLAGS::automatic_width);
    EXPECT_TRUE(button->set_property(code("text"), TYPED_VALUE::construct_string(RAW_STRING("OK"))));
    EXPECT_NE(screen.get_screen_flags() & SCREEN::layout_flag, 0u);
    screen.clear_screen_flags(~0u);
    EXPECT_TRUE(button->set_property(code("text"), TYPED_VALUE::construct_string(RAW_STRING("OK"))));
    EXPECT_EQ(screen.get_screen_flags() & SCREEN::layout_flag, 0u);
}

TEST_F(LabelledButton, AFixedWidthTakesTheLooksWidthAtOnce)
{
    TEST_BUTTON *button = add_button();
    // A box has no pieces, so the look's width is 0.
    button->set_property(code("aprn"), three_looks());
    button->set_property(code("fixw"), TYPED_VALUE::construct_bool(true));
    EXPECT_EQ(button->get_width(), 0);
    EXPECT_EQ(button->get_height(), 20);
    // A later width still counts until the set changes again.
    button->set_property(code("widt"), TYPED_VALUE::construct_long(44));
    EXPECT_EQ(button->get_width(), 44);
}

namespace {

// Measures 5 pixels a character and notes the colour of what it draws.
class NOTING_FONT : public OUTLINE_FONT
{
public:
    bool is_loaded() const override { return true; }
    void set_style(uint8_t, uint8_t, uint8_t) override {}
    int16_t ascent() const override { return 10; }
    int16_t line_height() const override { return 12; }
    int16_t text_width(const RAW_STRING &text, uint8_t) const override { return int16_t(text.get_length() * 5); }
    bool draw_text(IMAGE_BASE *, int16_t, int16_t, COLOUR colour, const RAW_STRING &, FONT_CELL_CALLBACK) override
    {
        colours.push_back(colour.get_value());
        return false;
    }
    std::vector<uint32_t> colours;
};

} // namespace

TEST_F(LabelledButton, ADisabledLabelTakesTheSkinsDisabledColour)
{
    NOTING_FONT font;
    // The control style's font.
    FONT_TABLE::set_font(1, &font);
    TEST_BUTTON *button = add_button();
    button->set_property(code("text"), TYPED_VALUE::construct_string(RAW_STRING("OK")));
    IMAGE image;
    image.create(100, 50, COLOUR(0xFFFFFFFFu));
    button->draw(image);
    button->disable();
    button->draw(image);
    button->enable();
    button->draw(image);
    FONT_TABLE::set_font(1, nullptr);
    const uint32_t control = SKIN_MANAGER::get_instance()->get_text_style(SKIN_MANAGER::control_style).colour.get_value();
    const uint32_t disabled = SKIN_MANAGER::get_instance()->get_disabled_text_colour().get_value();
    EXPECT_EQ(font.colours, (std::vector<uint32_t>{control, disabled, control}));
}
