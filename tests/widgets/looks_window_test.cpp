// The first widgets together in a window on SDL's offscreen driver: a titled box holding
// a labelled button and a text with a link, driven by the pointer and its button.
#include "offscreen_window.h"
#include "png_writer.h"
#include "recording_widgets.h"
#include "staged_screen.h"
#include "text_helpers.h"

#include "foundation/property_list.h"
#include "foundation/typed_value.h"
#include "platform/qv_window_platform.h"
#include "screen_framework/screen.h"
#include "screen_framework/skin_manager.h"
#include "widgets/boxes.h"
#include "widgets/composite_button.h"
#include "widgets/state_image_set.h"
#include "widgets/text.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

STATE_IMAGE_SET &plain_button_look()
{
    static STATE_IMAGE_SET *set = new STATE_IMAGE_SET(RAW_STRING(), false, false, false);
    return *set;
}

class PLAIN_BUTTON : public LABELLED_BUTTON
{
public:
    STATE_IMAGE_SET &get_default_state_images() const override { return plain_button_look(); }
};

PROPERTY_LIST box_look(uint32_t colour)
{
    PROPERTY_LIST look;
    look.set_value(code("imod"), TYPED_VALUE::construct_long(1));
    look.set_value(code("bcol"), TYPED_VALUE::construct_colour(COLOUR(colour)));
    for (const char *side : {"brdl", "brdt", "brdr", "brdb"})
        look.set_value(uint32_t(uint8_t(side[0])) << 24 | uint32_t(uint8_t(side[1])) << 16 | uint32_t(uint8_t(side[2])) << 8 | uint8_t(side[3]), TYPED_VALUE::construct_long(4));
    return look;
}

constexpr uint32_t normal_colour = 0xFF5078B0u;
constexpr uint32_t clicked_colour = 0xFF3C9050u;

class LooksWindow : public testing::Test
{
protected:
    void SetUp() override
    {
        screen = new RECORDING<STAGED_SCREEN, code("lscn")>;
        box = new TITLED_BOX;
        box->set_rectangle(RECTANGLE(10, 10, 300, 180));
        box->set_property(code("bcol"), TYPED_VALUE::construct_colour(COLOUR(0xFFD8D8D0u)));
        box->set_property(code("titl"), TYPED_VALUE::construct_string(RAW_STRING("Team")));
        screen->stage(box);

        button = new PLAIN_BUTTON;
        PROPERTY_LIST looks;
        looks.set_value(code("nprp"), TYPED_VALUE::construct_property_list(box_look(normal_colour)));
        looks.set_value(code("cprp"), TYPED_VALUE::construct_property_list(box_look(clicked_colour)));
        button->set_property(code("aprn"), TYPED_VALUE::construct_property_list(looks));
        button->set_property(code("text"), TYPED_VALUE::construct_string(RAW_STRING("OK")));
        button->set_property(code("clke"), TYPED_VALUE::construct_unsigned_long(code("okay")));
        button->set_rectangle(RECTANGLE(40, 50, 90, 30));
        box->add_child(button, true, -1);

        text = new TEXT;
        text->set_rectangle(RECTANGLE(40, 100, 240, 40));
        PROPERTY_LIST squad;
        squad.set_value(code("clke"), TYPED_VALUE::construct_unsigned_long(code("sqad")));
        text->set_property(code("text"), TYPED_VALUE::construct_string(link_text("See the squad", squad)));
        box->add_child(text, true, -1);

        offscreen.open(screen, 320, 200);
        window = offscreen.window;
        ASSERT_NE(window, nullptr);
    }

    void step() { offscreen.step(); }
    void move(int32_t x, int32_t y) { offscreen.move(x, y); }
    void press(bool down) { offscreen.press(down); }
    uint32_t pixel(int32_t x, int32_t y) const { return offscreen.pixel(x, y); }

    OFFSCREEN_WINDOW offscreen;
    TEMP_FOLDER &temp = offscreen.temp;
    RECORDING<STAGED_SCREEN, code("lscn")> *screen = nullptr;
    TITLED_BOX *box = nullptr;
    PLAIN_BUTTON *button = nullptr;
    TEXT *text = nullptr;
    QV_WINDOW_PLATFORM *window = nullptr;
};

} // namespace

TEST_F(LooksWindow, AClickSendsTheButtonsActionAndALinkUnderlines)
{
    step();
    // Inside the button's border, away from its centred text.
    EXPECT_EQ(pixel(46, 56), normal_colour);

    move(85, 65);
    press(true);
    EXPECT_EQ(pixel(46, 56), clicked_colour);
    ASSERT_TRUE(write_png(temp.path / "looks_pressed.png", *window));
    press(false);
    EXPECT_EQ(pixel(46, 56), normal_colour);
    ASSERT_EQ(screen->count(code("actn")), 1);
    EXPECT_EQ(screen->last(code("actn"))->get_value(code("actn")).get_unsigned_long(), code("okay"));

    // Over the link the text underlines it in the highlight colour.
    move(60, 105);
    move(61, 106);
    ASSERT_NE(text->get_hot_spot(), nullptr);
    const uint32_t highlight = SKIN_MANAGER::get_instance()->get_highlight_colour().get_value();
    // The ascent less the spacing below the hot spot, which stands where its line is drawn.
    const int32_t underline = 100 + text->get_hot_spot()->rectangle.top + text->get_text().get_ascent() - 2;
    // The link's words, from the text's left edge to one pixel past their ink.
    const RECTANGLE &spot = text->get_hot_spot()->rectangle;
    EXPECT_EQ(spot.left, 0);
    EXPECT_EQ(spot.width, text->get_text().get_width() + 1);
    // The glyphs are drawn over the line; between them it shows, and only under the link.
    const int32_t end = 40 + spot.width;
    int32_t shown = 0;
    for (int32_t x = 40; x < end; ++x)
        shown += pixel(x, underline) == highlight;
    EXPECT_GT(shown, 30);
    for (int32_t x = end; x < 280; ++x)
        EXPECT_NE(pixel(x, underline), highlight) << x;
    ASSERT_TRUE(write_png(temp.path / "looks_link.png", *window));
}
