// Choices in a window on SDL's offscreen driver: a test panel layout with a scrolling box of
// forty check boxes and a list box, scrolled by the wheel and clicked with the pointer.
#include "offscreen_window.h"
#include "png_writer.h"
#include "recording_widgets.h"
#include "staged_layout.h"
#include "text_helpers.h"

#include "foundation/property_list.h"
#include "foundation/typed_value.h"
#include "screen_framework/resources.h"
#include "screen_framework/skin_manager.h"
#include "widgets/check_box.h"
#include "widgets/list_box.h"
#include "widgets/modal_menu.h"
#include "widgets/scroll_bar.h"
#include "widgets/scrolling_box.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The layout is read in the constructor, which cannot return a result, so the outcome is kept in
// 'parsed' for the fixture to check before it opens a window.
class CHOICE_PANEL_SCREEN : public RECORDING<STAGED_SCREEN, code("cscn")>
{
public:
    CHOICE_PANEL_SCREEN()
    {
        colour = COLOUR(0xFFE4E4DCu);
        parsed = stage_layout(*this, std::string(BW4_TEST_LAYOUTS) + "/choice_panel.xml", "choice_panel");
    }
    bool parsed = false;
};

class ChoicesWindow : public testing::Test
{
protected:
    void SetUp() override
    {
        // The classes and the skin have to be in place before the screen is made, since its
        // constructor already reads the layout.
        register_toolkit_classes();
        SKIN_MANAGER::get_instance()->load_skin(RAW_STRING("retro"), false);
        screen = new CHOICE_PANEL_SCREEN;
        // A failed assertion here skips the test body but not TearDown, so close() can be reached
        // without a window having been opened.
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
    // Positive notches turn the wheel away from the user, so -1 scrolls down. No position is set
    // in the event: move the pointer over the target first.
    void wheel(int32_t notches)
    {
        SDL_Event event{};
        event.type = SDL_MOUSEWHEEL;
        event.wheel.windowID = host::get_window_id(offscreen.window->get_handle());
        event.wheel.y = notches;
        SDL_PushEvent(&event);
        offscreen.step();
        offscreen.step();
    }
    WIDGET *widget(uint32_t id) const { return screen->find_child(id); }
    // An id packs four characters with the last in the low byte, so 256 steps the tens digit: row
    // 39 adds 3 * 256 + 9 to "C000" and gives "C039". This holds for 0 to 99; a missing row gives
    // null.
    CHECK_BOX *row(int32_t i) const { return dynamic_cast<CHECK_BOX *>(widget(code("C000") + uint32_t(i / 10) * 256 + uint32_t(i % 10))); }

    OFFSCREEN_WINDOW offscreen;
    CHOICE_PANEL_SCREEN *screen = nullptr;
};

} // namespace

TEST_F(ChoicesWindow, TheWheelScrollsTheCheckBoxesAClickTogglesOneAndTheListBoxTakesAChoice)
{
    auto *box = dynamic_cast<SCROLLING_BOX *>(widget(code("scrl")));
    auto *list = dynamic_cast<LIST_BOX *>(widget(code("team")));
    ASSERT_NE(box, nullptr);
    ASSERT_NE(list, nullptr);
    SCROLL_BAR *bar = box->get_vertical_bar();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(row(39), nullptr);
    ASSERT_TRUE(bar->is_shown()) << "forty rows are taller than the box";
    EXPECT_EQ(bar->get_unit(), 200 / 5);
    // Forty rows of 22 are 880 high, 680 more than the box shows; the range must exceed even that.
    EXPECT_GT(bar->get_range(), 40 * 22 - 200);
    EXPECT_EQ(box->get_content()->get_width(), 220 - bar->get_width() - 5);
    ASSERT_TRUE(write_png(offscreen.temp.path / "choices_top.png", *offscreen.window));

    // One notch down over the rows: the bar moves by its unit and the rows with it.
    CHECK_BOX *third = row(3);
    // Kept before scrolling, because get_y() follows the row as it moves.
    const int16_t third_top = third->get_y();
    offscreen.move(100, 120);
    offscreen.move(101, 120);
    wheel(-1);
    EXPECT_EQ(bar->get_position(), bar->get_unit());
    EXPECT_EQ(third->get_y(), third_top - bar->get_unit());

    // The pointer on a moved check box: a click toggles that one.
    CHECK_BOX *picked = row(6);
    // The box shows 20 to 220 down the window. A row partly outside could put the click beyond its
    // edge.
    ASSERT_GT(picked->get_y(), 20);
    ASSERT_LT(picked->get_y() + picked->get_height(), 220);
    const int16_t px = int16_t(picked->get_x() + 10);
    const int16_t py = int16_t(picked->get_y() + picked->get_height() / 2);
    offscreen.click_at(px, py);
    // The scroll of 40 is nearly two rows of 22, so a click matched against the old places would
    // turn on another row and leave this one off.
    EXPECT_EQ(picked->get_state(), CHECK_BOX::on);
    EXPECT_EQ(row(5)->get_state(), CHECK_BOX::off);
    EXPECT_EQ(row(7)->get_state(), CHECK_BOX::off);

    // The list box's menu opened by its button and its second item clicked.
    for (const char *name : {"Ashwick", "Bramfield", "Cotterby"}) {
        RAW_STRING text(name);
        // Adding the first letter to the last character keeps the ids distinct only while the
        // names begin with different letters: 'A' is 65, and '0' plus 65 makes 'q'.
        list->get_choices()->add_item(text, code("T000") + uint32_t(name[0]));
    }
    offscreen.step();
    const RECTANGLE button = list->button_square();
    offscreen.click_at(button.left + button.width / 2, button.top + button.height / 2);
    MODAL_MENU *menu = list->get_choice_menu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(write_png(offscreen.temp.path / "choices_menu.png", *offscreen.window));
    const MENU_ITEM *second = list->get_choices()->get_item(1);
    // An item's rectangle is measured from below the menu's top margin, so the menu's place and
    // that margin are added to reach window coordinates.
    const int32_t row_y =
        menu->get_y() + MODAL_MENU::get_top_margin() + second->rectangle.top + second->rectangle.height / 2;
    offscreen.click_at(menu->get_x() + 20, row_y);
    // The choice closes the menu, so 'menu' must not be used after this click. 'second' belongs to
    // the list's choices and can still be read.
    EXPECT_EQ(list->get_choice_menu(), nullptr);
    EXPECT_EQ(list->get_selection(), second->get_id());
    EXPECT_EQ(text_of(list->get_text()), "Bramfield");
    ASSERT_TRUE(write_png(offscreen.temp.path / "choices_chosen.png", *offscreen.window));
}
