// The credits and the community information page in a window on SDL's offscreen driver:
// the global actions open them, each shows its layout at once without asking the game side
// for anything, and the credits' buttons scroll their part into view.
#include "offscreen_window.h"
#include "png_writer.h"
#include "staged_screen.h"
#include "text_helpers.h"

#include "foundation/typed_value.h"
#include "game/screen_factory.h"
#include "game/shared_screen_state.h"
#include "game/widget_classes.h"
#include "game_screens/credits_screen.h"
#include "game_screens/global_screen.h"
#include "screen_framework/resources.h"
#include "screen_framework/skin_manager.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/button.h"
#include "widgets/event.h"
#include "widgets/scroll_bar.h"
#include "widgets/scrolling_box.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

constexpr uint32_t last_part_id = code("cthk");

// A screen of either kind that counts what it would send to the game side and how often
// it looks for the credits' box.
template <class SHOWN> class WATCHED : public SHOWN
{
public:
    using SHOWN::SHOWN;
    bool send_message(MESSAGE &message, uint8_t target) override
    {
        ++sent;
        return SHOWN::send_message(message, target);
    }
    WIDGET *find_child(uint32_t id) override
    {
        if (id == CREDITS_SCREEN::scrolling_box_id)
            ++box_searches;
        return SHOWN::find_child(id);
    }
    int sent = 0;
    int box_searches = 0;
};

// The credits screen over a layout that has no scrolling box.
class BOXLESS_CREDITS : public WATCHED<CREDITS_SCREEN>
{
public:
    void get_layout_name(TYPED_VALUE &value) const override
    {
        value = TYPED_VALUE::construct_text("community info");
    }
};

class CreditsScreens : public testing::Test
{
protected:
    void SetUp() override
    {
        forget_xml_caching_state();
        register_toolkit_classes();
        register_widget_classes();
        scan_base_folders();
        SKIN_MANAGER::get_instance()->load_skin(RAW_STRING("retro"), true);
        first = new STAGED_SCREEN;
        offscreen.open(first, 800, 600);
        SCREEN_SETTINGS::store(SCREEN_SETTINGS::get_geometry(), create_screen);
        settle();
    }
    void TearDown() override
    {
        offscreen.close();
        SCREEN::delete_global_panels();
        clear_resources();
        forget_xml_caching_state();
    }
    void settle()
    {
        for (int32_t i = 0; i < 6; ++i)
            offscreen.step();
    }
    void keep_picture(const char *name)
    {
        EXPECT_TRUE(write_png(offscreen.temp.path / name, *offscreen.window));
        if (const char *keep = std::getenv("BW4_KEEP_PNG"))
            write_png(std::string(keep) + "/" + name, *offscreen.window);
    }
    void show(SCREEN *screen)
    {
        SCREEN::get_current_screen()->goto_screen(screen);
        settle();
        ASSERT_EQ(SCREEN::get_current_screen(), screen);
    }

    OFFSCREEN_WINDOW offscreen;
    STAGED_SCREEN *first = nullptr;
};

TEST_F(CreditsScreens, TheGlobalActionsOpenBothPagesAndTheButtonsScrollTheCredits)
{
    auto *from = new GLOBAL_SCREEN(0);
    show(from);
    EVENT click(ACTION_EVENT::action_type, 0);
    ASSERT_TRUE(from->handle_action(code("CRED"), click));
    settle();
    auto *credits = dynamic_cast<CREDITS_SCREEN *>(SCREEN::get_current_screen());
    ASSERT_NE(credits, nullptr);
    EXPECT_EQ(credits->get_screen_id(), 3u);
    SCROLLING_BOX *box = credits->get_scrolling_box();
    ASSERT_NE(box, nullptr);
    keep_picture("credits.png");
    ASSERT_TRUE(box->get_vertical_bar() && box->get_vertical_bar()->is_shown()) << "the credits run past the box";
    EXPECT_EQ(box->get_vertical_offset(), 0);

    // The last part's button, clicked in the window, brings that part into view.
    auto *buttons = dynamic_cast<CONTAINER *>(credits->find_child(code("crbt")));
    ASSERT_NE(buttons, nullptr);
    auto *last = dynamic_cast<BUTTON *>(buttons->get_child(buttons->count_children() - 1));
    ASSERT_NE(last, nullptr);
    offscreen.click_at(last->get_x() + last->get_width() / 2, last->get_y() + last->get_height() / 2);
    settle();
    EXPECT_LT(box->get_vertical_offset(), 0);
    const WIDGET *part = credits->find_child(last_part_id);
    ASSERT_NE(part, nullptr);
    EXPECT_GE(part->get_y(), box->get_viewport()->get_y());
    EXPECT_LT(part->get_y(), box->get_viewport()->get_y() + box->get_viewport()->get_height());
    keep_picture("credits_scrolled.png");

    ASSERT_TRUE(credits->handle_action(code("INFO"), click));
    settle();
    auto *info = dynamic_cast<COMMUNITY_INFO_SCREEN *>(SCREEN::get_current_screen());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->get_screen_id(), 61u);
    keep_picture("community_info.png");
}

TEST_F(CreditsScreens, NeitherPageAsksTheGameSideAndBothShowAtOnce)
{
    // Every game screen's own first request for the competitions is held already.
    get_client_game_state().competition_data_held = true;
    auto *credits = new WATCHED<CREDITS_SCREEN>;
    EXPECT_TRUE(credits->ensure_data_requested());
    show(credits);
    EXPECT_NE(credits->find_child(CREDITS_SCREEN::scrolling_box_id), nullptr);
    EXPECT_EQ(credits->sent, 0);
    auto *info = new WATCHED<COMMUNITY_INFO_SCREEN>;
    EXPECT_TRUE(info->ensure_data_requested());
    show(info);
    EXPECT_GT(info->count_children(), 0);
    EXPECT_EQ(info->sent, 0);
    reset_client_state();
}

TEST_F(CreditsScreens, WithoutTheBoxThePartActionIsTakenAndTheBoxNotSoughtAgain)
{
    auto *credits = new BOXLESS_CREDITS;
    show(credits);
    EVENT chosen(ACTION_EVENT::action_type, 0);
    chosen.set_value(SCROLLING_BOX::select_key, TYPED_VALUE::construct_unsigned_long(last_part_id));
    EXPECT_TRUE(credits->handle_action(CREDITS_SCREEN::show_part_action, chosen));
    EXPECT_TRUE(credits->handle_action(CREDITS_SCREEN::show_part_action, chosen));
    EXPECT_EQ(credits->get_scrolling_box(), nullptr);
    EXPECT_EQ(credits->box_searches, 1);
    // A rebuild makes the widgets anew: the box is sought once more.
    credits->rebuild();
    EXPECT_TRUE(credits->handle_action(CREDITS_SCREEN::show_part_action, chosen));
    EXPECT_EQ(credits->box_searches, 2);
}

} // namespace
