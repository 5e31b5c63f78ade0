// The list box: its drop-down button, the menu of choices it opens and closes, and the
// selection that becomes its text.
#include "widgets/list_box.h"

#include "image_pixels.h"
#include "offscreen_window.h"
#include "recording_widgets.h"
#include "text_helpers.h"

#include "foundation/typed_value.h"
#include "platform/image.h"
#include "screen_framework/resources.h"
#include "screen_framework/screen.h"
#include "screen_framework/skin_manager.h"
#include "widgets/event.h"
#include "widgets/modal_menu.h"

#include <gtest/gtest.h>

namespace {

// The box sits in a recording panel on a recording screen. What the box tells its parent is
// counted at the panel, and its checks are counted at an attachment on the box itself.
class ListBox : public testing::Test
{
protected:
    void SetUp() override
    {
        // Loaded before send_init(), because starting the box reads the control size from the
        // skin.
        SKIN_MANAGER::get_instance()->load_skin(RAW_STRING("retro"), false);
        screen.make_current();
        screen.set_rectangle(RECTANGLE(0, 0, 640, 480));
        panel = new RECORDING_CONTAINER;
        panel->set_rectangle(RECTANGLE(0, 0, 640, 480));
        screen.add_child(panel, true, -1);
        box = new LIST_BOX;
        box->set_rectangle(RECTANGLE(10, 10, 120, 20));
        box->set_property(code("chev"), TYPED_VALUE::construct_unsigned_long(code("CHNG")));
        checks = new RECORDING_ATTACHMENT;
        box->attach(checks, true);
        panel->add_child(box, true, -1);
        screen.send_init();
        // Placed after its start, which gives it the skin's control size.
        box->set_rectangle(RECTANGLE(10, 10, 120, 20));
    }
    void TearDown() override
    {
        // Menus that a test has closed may still await deletion, so they go before the resources
        // are cleared.
        screen.delete_deferred();
        clear_resources();
    }

    // Labels and ids share no spelling, so a test can tell whether it got the text or the id:
    // position 1 is "Bramfield" with 'BUR '.
    void fill()
    {
        box->get_choices()->add_item(RAW_STRING("Ashwick"), code("ARS "));
        box->get_choices()->add_item(RAW_STRING("Bramfield"), code("BUR "));
        box->get_choices()->add_item(RAW_STRING("Cotterby"), code("CHE "));
    }
    // Posts straight to the box, past the screen's own dispatch. The point is in the panel's
    // coordinates, like the box's rectangle, and the result tells whether the box took the click.
    bool click(int16_t x, int16_t y)
    {
        EVENT event(code("clic"), 0);
        event.set_value(code("posn"), TYPED_VALUE::construct_coordinate(POINT(x, y)));
        return box->post_event(event);
    }
    int changes() const { return panel->count(ACTION_EVENT::action_type); }
    int checks_made() const
    {
        int n = 0;
        for (const EVENT &e : checks->seen)
            n += e.get_type() == EDIT_BOX::validate_type;
        return n;
    }

    // First of the members, so it is destroyed last, after the screen and its widgets.
    OFFSCREEN_WINDOW offscreen;
    RECORDING<SCREEN, code("tscn")> screen;
    RECORDING_CONTAINER *panel = nullptr;
    LIST_BOX *box = nullptr;
    RECORDING_ATTACHMENT *checks = nullptr;
};

} // namespace

TEST_F(ListBox, TheButtonSquareOpensAndClosesTheMenu)
{
    fill();
    // The box ends at x 130 and y 30. With a margin of 2 the 16 pixel square starts at 130 - 2 -
    // 16 = 112 and 10 + 2 = 12.
    EXPECT_TRUE(box->button_square() == RECTANGLE(112, 12, 16, 16));
    // x 111 is one pixel left of the square; 127, 27 below is its last pixel, 112 + 15 and 12 +
    // 15.
    EXPECT_FALSE(click(111, 20));
    EXPECT_EQ(box->get_choice_menu(), nullptr);
    EXPECT_TRUE(click(127, 27));
    MODAL_MENU *menu = box->get_choice_menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->get_source(), box->get_choices());
    EXPECT_EQ(menu->get_target(), box);
    EXPECT_TRUE(click(127, 27));
    EXPECT_EQ(box->get_choice_menu(), nullptr) << "a second click closes it";
    // Flushes deletions between the cases, so that the next menu starts without the closed one.
    screen.delete_deferred();

    // Losing the focus closes it too.
    click(120, 20);
    // Proves the menu was open, so the null pointer further down is the work of the lost focus.
    ASSERT_NE(box->get_choice_menu(), nullptr);
    EVENT lost(code("focl"), 0);
    box->post_event(lost);
    EXPECT_EQ(box->get_choice_menu(), nullptr);
    screen.delete_deferred();

    // Cancelled by the menu itself, it is forgotten, and the next click opens a new one.
    click(120, 20);
    ASSERT_NE(box->get_choice_menu(), nullptr);
    box->get_choice_menu()->cancel();
    EXPECT_EQ(box->get_choice_menu(), nullptr);
    screen.delete_deferred();
    click(120, 20);
    EXPECT_NE(box->get_choice_menu(), nullptr);
}

TEST_F(ListBox, ChoosingAnItemMakesItTheTextOnceAndChecksIt)
{
    fill();
    click(120, 20);
    MODAL_MENU *menu = box->get_choice_menu();
    ASSERT_NE(menu, nullptr);
    // choose() acts on the highlighted item, so the highlight must be set first. The menu then
    // reports to its target, the box, which drops the menu and takes over the id and the label.
    menu->highlight_item(box->get_choices()->get_item(1));
    menu->choose();
    EXPECT_EQ(box->get_choice_menu(), nullptr);
    EXPECT_EQ(box->get_selection(), code("BUR "));
    EXPECT_EQ(text_of(box->get_text()), "Bramfield");
    EXPECT_EQ(text_of(box->get_selection_text()), "Bramfield");
    // Not the same question as get_selection(): this is false although an item has been chosen.
    EXPECT_FALSE(box->has_selection());
    EXPECT_EQ(changes(), 1);
    EXPECT_EQ(checks_made(), 1);
    screen.delete_deferred();

    // The same id again: nothing; another: checked and told; an unknown one: nothing.
    box->set_property(code("slct"), TYPED_VALUE::construct_unsigned_long(code("BUR ")));
    EXPECT_EQ(changes(), 1);
    EXPECT_EQ(checks_made(), 1);
    box->set_property(code("slct"), TYPED_VALUE::construct_unsigned_long(code("CHE ")));
    EXPECT_EQ(changes(), 2);
    EXPECT_EQ(checks_made(), 2);
    // The action event carries the new label, so a listener need not ask the box for it.
    EXPECT_EQ(text_of(panel->last(ACTION_EVENT::action_type)->get_value(code("text")).get_string()),
              "Cotterby");
    box->set_property(code("slct"), TYPED_VALUE::construct_unsigned_long(code("ZZZ ")));
    // An unknown id leaves the earlier selection standing; it does not clear it.
    EXPECT_EQ(box->get_selection(), code("CHE "));
    TYPED_VALUE read;
    ASSERT_TRUE(box->get_property(code("slct"), read));
    EXPECT_EQ(read.get_unsigned_long(), code("CHE "));
}

TEST_F(ListBox, WithoutChoicesTheArrowIsDimmed)
{
    // The style follows the choices: adding items is enough to undim the arrow, with no other call
    // to the box.
    EXPECT_EQ(box->arrow_style(), LIST_BOX::dimmed_style);
    fill();
    EXPECT_EQ(box->arrow_style(), 0);
    // Drawn, the arrow's middle is black, or half black while dimmed.
    IMAGE image;
    image.create(140, 40, COLOUR(0xFFFFFFFFu));
    box->draw(image);
    const RECTANGLE b = box->button_square();
    // For the square at 112, 12 this is 112 + 8 - 1 = 119 across, and below 12 + 8 - 1 = 19 down.
    const int16_t cx = int16_t(b.left + b.width / 2 - 1);
    const int16_t cy = int16_t(b.top + b.height / 2 - 1);
    // The mask drops the alpha byte, so only the colour has to be black.
    EXPECT_EQ(pixel_at(image, cx, cy) & 0xFFFFFFu, 0u);
    box->get_choices()->clear_items();
    // The image is not wiped between the two drawings, so this one must repaint the black pixel
    // itself to reach the grey expected below.
    box->draw(image);
    const uint32_t dim = pixel_at(image, cx, cy) & 0xFFu;
    EXPECT_GT(dim, 0x30u);
    EXPECT_LT(dim, 0x60u);
}

TEST_F(ListBox, ABoxGoneWhileItsMenuIsOpenLeavesTheMenuReportingToNobody)
{
    fill();
    click(120, 20);
    MODAL_MENU *menu = box->get_choice_menu();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->get_target(), box);
    // The false keeps the box alive on removal, which leaves the test as its owner for the delete
    // that follows.
    panel->remove_child(panel->count_children() - 1, false);
    delete box;
    box = nullptr;
    EXPECT_EQ(menu->get_target(), nullptr);
    // Chosen or closed now, it tells no one.
    menu->highlight_item(menu->get_source() ? menu->get_source()->get_item(0) : nullptr);
    // The source may have gone with the box, and then nothing is highlighted. In both cases no
    // action may reach the panel.
    menu->choose();
    EXPECT_EQ(panel->count(ACTION_EVENT::action_type), 0);
}
