// The authored title bar over test screens in a window on SDL's offscreen driver, with a
// history of two screens: it shows the current screen's title and subtitle, and its
// previous button goes back, after which the next button is enabled.
#include "widgets/titlebar_panel.h"

#include "offscreen_window.h"
#include "png_writer.h"
#include "text_helpers.h"

#include "foundation/message.h"
#include "foundation/typed_value.h"
#include "screen_framework/resources.h"
#include "screen_framework/screen_history.h"
#include "screen_framework/screen_settings.h"
#include "screen_framework/skin_manager.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/event.h"
#include "widgets/label.h"
#include "widgets/state_image_set.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A client manager opens screen 1, a goto event leads to screen 2, and a click on the bar's
// previous button leads back. A screen is described by its number alone: write_request() stores
// it, and titled_factory() reads it to build the screen again, with its title and subtitle
// following from the number. Every screen creates its own bar, so a pointer to a bar or its
// buttons is good only while that screen is current, and the helpers look the bar up afresh on
// each call.
constexpr uint32_t titled_screen_id = 14;

// A screen known by its number, which its request carries; its title and subtitle name it.
class TITLED_SCREEN : public SCREEN
{
public:
    // Both properties are set before build_contents() can add the bar that shows them. Number 1
    // gets "Premier Division" and any other number the cup subtitle.
    explicit TITLED_SCREEN(int32_t number) : SCREEN(titled_screen_id), number(number)
    {
        const std::string title = "Fixtures " + std::to_string(number);
        const std::string subtitle = number == 1 ? "Premier Division" : "Cup, second round";
        set_property(code("titl"), TYPED_VALUE::construct_string(RAW_STRING(title.c_str())));
        set_property(code("subt"), TYPED_VALUE::construct_string(RAW_STRING(subtitle.c_str())));
    }
    // titled_factory() must read exactly what is written here, so a value added to one has to be
    // added to the other in the same order.
    void write_request(MESSAGE &message) override { message.write_long(number); }
    void build_contents() override
    {
        WIDGET *bar = create_widget(TITLEBAR_PANEL::class_code, PROPERTY_LIST());
        // A failed assertion leaves only this function, so the screen would go on without a bar.
        ASSERT_NE(bar, nullptr);
        bar->set_property(code("id  "), TYPED_VALUE::construct_unsigned_long(code("tbar")));
        bar->set_rectangle(RECTANGLE(0, 0, 640, 60));
        add_child(bar, true, -1);
    }

    int32_t number;
};

intptr_t titled_factory(uint32_t id, int32_t mode, MESSAGE *message, SELECT_SCREEN_INFO *)
{
    // Any other mode or screen number gets 0, meaning no screen was built.
    if (mode != screen_factory_modes::client || id != titled_screen_id)
        return 0;
    // Without a message the number stays 0, which gives a screen titled "Fixtures 0".
    int32_t number = 0;
    if (message)
        message->read_long(number);
    return reinterpret_cast<intptr_t>(new TITLED_SCREEN(number));
}

class TitlebarWindow : public testing::Test
{
protected:
    void SetUp() override
    {
        // Registration comes before the first screen, whose build_contents() creates the bar by
        // its class code.
        register_toolkit_classes();
        scan_base_folders();
        SKIN_MANAGER::get_instance()->load_skin(RAW_STRING("retro"), false);
        // The window's own opening, with a factory: going back builds the earlier screen
        // again from its request.
        window.control = std::make_unique<OFFSCREEN_WINDOW_CONTROL>();
        window.manager = std::make_unique<SCREEN_CLIENT_MANAGER>();
        SCREEN_GEOMETRY settings;
        settings.design_width = settings.minimum_width = 640;
        settings.design_height = settings.minimum_height = 200;
        settings.maximum_width = 1600;
        settings.maximum_height = 1200;
        settings.window_options = window_flags::windowed | window_flags::requested_mode;
        // The settings and the factory are stored before setup() and before the first window
        // opens.
        SCREEN_SETTINGS::store(settings, titled_factory);
        window.manager->setup();
        window.manager->open_window(new TITLED_SCREEN(1));
        // The test window's own open() is not used here, so its window pointer is filled in by
        // hand.
        window.window = window.manager->get_client(0)->client->get_window();
        ASSERT_NE(window.window, nullptr);
        window.step();
        window.step();
    }
    void TearDown() override
    {
        // The window and its screens go first, while the images and resources they draw with are
        // still loaded.
        window.close();
        unload_all_state_images();
        clear_resources();
    }
    SCREEN *current() const { return window.manager->get_client(0)->client->get_current(); }
    // Null when there is no current screen, or when its 'tbar' child is missing or of another
    // class.
    TITLEBAR_PANEL *bar() const
    {
        SCREEN *screen = current();
        return screen ? dynamic_cast<TITLEBAR_PANEL *>(screen->find_child(code("tbar")))
                      : nullptr;
    }
    // Needs a bar on the current screen, so the test checks bar() before calling it.
    std::string shown(uint32_t id) const
    {
        TYPED_VALUE value;
        bar()->find_child(id)->get_property(code("text"), value);
        return text_of(value.get_string());
    }
    // The new screen travels in the event as a bare pointer, and the steps afterwards let the
    // change take effect before the caller looks.
    void visit(int32_t number)
    {
        EVENT event(WIDGET::goto_type, 0);
        event.set_value(WIDGET::screen_key, TYPED_VALUE::construct_pointer(new TITLED_SCREEN(number)));
        ASSERT_TRUE(window.manager->get_client(0)->client->go_to(event));
        window.step();
        window.step();
    }

    OFFSCREEN_WINDOW window;
};

} // namespace

TEST_F(TitlebarWindow, TheTitleBarFollowsTheScreenAndItsHistory)
{
    visit(2);
    ASSERT_NE(bar(), nullptr);
    EXPECT_EQ(shown(code("sect")), "Fixtures 2");
    EXPECT_EQ(shown(code("subs")), "Cup, second round");
    WIDGET *previous = bar()->find_child(code("prev"));
    WIDGET *next = bar()->find_child(code("next"));
    ASSERT_NE(previous, nullptr);
    ASSERT_NE(next, nullptr);
    // Screen 2 is the newest of the two, so there is a way back but none forward.
    EXPECT_TRUE(previous->is_enabled());
    EXPECT_FALSE(next->is_enabled());
    ASSERT_TRUE(write_png(window.temp.path / "title_bar.png", *window.window));

    // Copied before the click, because going back replaces the screen that owns this button. The
    // bar sits at 0, 0, so the centre serves as a window position.
    const RECTANGLE button = previous->get_rectangle();
    window.click_at(button.left + button.width / 2, button.top + button.height / 2);
    window.step();
    ASSERT_NE(bar(), nullptr);
    // The cast holds because every screen opened here is a TITLED_SCREEN. The 1 has come through
    // the request and the factory, as this is a newly built screen.
    EXPECT_EQ(static_cast<TITLED_SCREEN *>(current())->number, 1);
    EXPECT_EQ(shown(code("sect")), "Fixtures 1");
    EXPECT_EQ(shown(code("subs")), "Premier Division");
    // Back at the oldest screen the two buttons swap states, with screen 2 now ahead in the
    // history.
    EXPECT_FALSE(bar()->find_child(code("prev"))->is_enabled());
    EXPECT_TRUE(bar()->find_child(code("next"))->is_enabled());
    ASSERT_TRUE(write_png(window.temp.path / "title_bar_back.png", *window.window));
}

