// Buttons laid out by attachments in a window on SDL's offscreen driver: a test panel
// layout read by the layout parser into a test screen, a button pressed and released
// with the pointer, and the window resized.
#include "offscreen_window.h"
#include "png_writer.h"
#include "recording_widgets.h"
#include "staged_layout.h"
#include "text_helpers.h"

#include "foundation/property_list.h"
#include "foundation/typed_value.h"
#include "screen_framework/resources.h"
#include "screen_framework/skin_manager.h"
#include "widgets/button.h"
#include "widgets/icon_button.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A screen made of the test panel's widgets, noting every event that reaches it.
class BUTTON_PANEL_SCREEN : public RECORDING<STAGED_SCREEN, code("bscn")>
{
public:
    BUTTON_PANEL_SCREEN()
    {
        colour = COLOUR(0xFFE4E4DCu);
        parsed = stage_layout(*this, std::string(BW4_TEST_LAYOUTS) + "/button_panel.xml", "button_panel");
    }
    bool parsed = false;
};

class ButtonsWindow : public testing::Test
{
protected:
    void SetUp() override
    {
        register_toolkit_classes();
        // The authored skin, with the border pictures of the data folder.
        SKIN_MANAGER::get_instance()->load_skin(RAW_STRING("retro"), false);
        screen = new BUTTON_PANEL_SCREEN;
        ASSERT_TRUE(screen->parsed);
        offscreen.open(screen, 480, 320);
        ASSERT_NE(offscreen.window, nullptr);
        offscreen.step();
        offscreen.step();
    }
    void TearDown() override
    {
        offscreen.close();
        clear_resources();
    }
    WIDGET *widget(const char (&id)[5]) const { return screen->find_child(code(id)); }
    // The middle of a widget, where a person would click.
    POINT middle(const WIDGET &w) const
    {
        return POINT(int16_t(w.get_x() + w.get_width() / 2), int16_t(w.get_y() + w.get_height() / 2));
    }

    OFFSCREEN_WINDOW offscreen;
    BUTTON_PANEL_SCREEN *screen = nullptr;
};

} // namespace

TEST_F(ButtonsWindow, APressedButtonIndentsTheReleaseActsAndAResizeCentresTheStackAgain)
{
    WIDGET *stack = widget("stak");
    auto *squad = dynamic_cast<BUTTON *>(widget("squd"));
    auto *home = dynamic_cast<TOGGLE_BUTTON *>(widget("home"));
    auto *crest = dynamic_cast<ICON_BUTTON *>(widget("crst"));
    ASSERT_NE(stack, nullptr);
    ASSERT_NE(squad, nullptr);
    ASSERT_NE(home, nullptr);
    ASSERT_NE(crest, nullptr);

    // Fitted round four children 28, 28, 28 and 32 high with gaps of 6 and a border of
    // 16, 160 wide and the border; centred in 480 by 320; the children stacked from 8 in.
    EXPECT_EQ(stack->get_rectangle(), RECTANGLE(152, 85, 176, 150));
    EXPECT_EQ(squad->get_rectangle(), RECTANGLE(160, 93, 160, 28));
    EXPECT_EQ(widget("tact")->get_rectangle(), RECTANGLE(160, 127, 160, 28));
    EXPECT_EQ(home->get_rectangle(), RECTANGLE(160, 161, 160, 28));
    EXPECT_EQ(crest->get_rectangle(), RECTANGLE(224, 195, 32, 32));
    EXPECT_EQ(home->get_look().background_colour, COLOUR(0xFFFFF000u));
    ASSERT_NE(crest->get_picture(), nullptr) << "the icon button found its picture";
    ASSERT_TRUE(write_png(offscreen.temp.path / "buttons.png", *offscreen.window));

    // The selected toggle is framed; the buttons' standard frame is drawn from their colour.
    EXPECT_NE(offscreen.pixel(home->get_x(), home->get_y() + 14), 0xFFE4E4DCu);
    const uint32_t raised = offscreen.pixel(squad->get_x() + 1, squad->get_y() + 1);
    EXPECT_NE(raised, 0xFFE4E4DCu);

    // Held down over it, the button is drawn indented; nothing is sent yet.
    const POINT at = middle(*squad);
    offscreen.move(at.x, at.y);
    offscreen.move(at.x + 1, at.y);
    offscreen.press(true);
    EXPECT_TRUE(squad->has_flags(WIDGET_FLAGS::pressed | WIDGET_FLAGS::mouse_over));
    EXPECT_NE(offscreen.pixel(squad->get_x() + 1, squad->get_y() + 1), raised);
    EXPECT_EQ(screen->count(ACTION_EVENT::action_type), 0);
    ASSERT_TRUE(write_png(offscreen.temp.path / "buttons_pressed.png", *offscreen.window));

    // The release sends its action up to the screen, and the button is raised again.
    offscreen.press(false);
    ASSERT_EQ(screen->count(ACTION_EVENT::action_type), 1);
    EXPECT_EQ(screen->last(ACTION_EVENT::action_type)->get_value(code("actn")).get_unsigned_long(),
              code("SQUD"));
    EXPECT_FALSE(squad->has_flags(WIDGET_FLAGS::pressed));
    EXPECT_EQ(offscreen.pixel(squad->get_x() + 1, squad->get_y() + 1), raised);

    // A larger window: the stack is centred again, its children carried with it.
    SDL_Window *sdl_window = SDL_GetWindowFromID(host::get_window_id(offscreen.window->get_handle()));
    ASSERT_NE(sdl_window, nullptr);
    SDL_SetWindowSize(sdl_window, 640, 400);
    SDL_Event resized{};
    resized.type = SDL_WINDOWEVENT;
    resized.window.windowID = SDL_GetWindowID(sdl_window);
    resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    resized.window.data1 = 640;
    resized.window.data2 = 400;
    SDL_PushEvent(&resized);
    offscreen.step();
    offscreen.step();
    ASSERT_EQ(offscreen.window->get_width(), 640);
    EXPECT_EQ(stack->get_rectangle(), RECTANGLE(232, 125, 176, 150));
    EXPECT_EQ(squad->get_rectangle(), RECTANGLE(240, 133, 160, 28));
    EXPECT_EQ(crest->get_rectangle(), RECTANGLE(304, 235, 32, 32));
    EXPECT_EQ(offscreen.pixel(squad->get_x() + 1, squad->get_y() + 1), raised);
    ASSERT_TRUE(write_png(offscreen.temp.path / "buttons_resized.png", *offscreen.window));
}
