// Menus and dialogs in a window on SDL's offscreen driver, driven by pushed pointer and
// key events: a pop-up button's menu chosen from, and a question answered with Escape.
#include "offscreen_window.h"
#include "png_writer.h"
#include "recording_widgets.h"
#include "staged_screen.h"
#include "text_helpers.h"

#include "foundation/property_list.h"
#include "foundation/typed_value.h"
#include "widgets/dialog.h"
#include "widgets/menu_item.h"
#include "widgets/modal_menu.h"
#include "widgets/modal_sheet.h"
#include "widgets/popup_button.h"
#include "widgets/state_image_set.h"
#include "widgets/text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds the look of one button state. Only the style and the background colour vary; the four
// border sides share one value, so a look set here is the same on every side.
PROPERTY_LIST box_look(uint32_t colour, uint32_t style)
{
    PROPERTY_LIST look;
    look.set_value(code("imod"), TYPED_VALUE::construct_long(1));
    look.set_value(code("bsty"), TYPED_VALUE::construct_unsigned_long(style));
    look.set_value(code("bcol"), TYPED_VALUE::construct_colour(COLOUR(colour)));
    for (uint32_t side : {code("brdl"), code("brdt"), code("brdr"), code("brdb")})
        look.set_value(side, TYPED_VALUE::construct_long(4));
    return look;
}

// A plain outlined look for a test's buttons, the skin having no pictures.
void give_look(WIDGET &button)
{
    // Two levels of lists: each state's look is a property list of its own, stored under its
    // state's code in the list that goes to the button. The two states differ only in colour,
    // 0xFFFFFFFF against 0xFFD0D8E8.
    PROPERTY_LIST looks;
    looks.set_value(code("nprp"), TYPED_VALUE::construct_property_list(box_look(0xFFFFFFFFu, 1)));
    looks.set_value(code("cprp"), TYPED_VALUE::construct_property_list(box_look(0xFFD0D8E8u, 1)));
    button.set_property(code("aprn"), TYPED_VALUE::construct_property_list(looks));
}

STATE_IMAGE_SET &plain_look()
{
    // Made on the first call and never deleted, so the reference handed out stays valid for as
    // long as any button may use it.
    static STATE_IMAGE_SET *set = new STATE_IMAGE_SET(RAW_STRING(), false, false, false);
    return *set;
}

// Takes its default state images from the shared plain_look() set, since the skin has no pictures
// for it.
class PLAIN_BUTTON : public LABELLED_BUTTON
{
public:
    STATE_IMAGE_SET &get_default_state_images() const override { return plain_look(); }
};

// A pop-up button that notes what it is told in the shared log, in order with the screen.
class LOGGING_POPUP : public POPUP_BUTTON
{
public:
    bool handle_event(uint32_t type, EVENT &event) override
    {
        // Logged before the base class acts, so whatever the base sends while handling this event
        // comes later in the log.
        offered_log().push_back({this, event});
        return POPUP_BUTTON::handle_event(type, event);
    }
};

// Picks the logged events of the given types, whoever received them, in the order they were
// logged. Each type becomes its four characters, highest byte first. A type listed twice in the
// argument would be reported twice, so list each one once.
std::vector<std::string> logged(const std::vector<uint32_t> &types)
{
    std::vector<std::string> out;
    for (const OFFERED_EVENT &offered : offered_log()) {
        const uint32_t type = offered.event.get_type();
        for (uint32_t wanted : types)
            if (type == wanted)
                out.push_back({char(type >> 24), char(type >> 16), char(type >> 8), char(type)});
    }
    return out;
}

// Stages one pop-up button with three entries on a recording screen, in a 480 by 320 window.
// Button and screen write to the same log, so a test can check the order of events across both.
class MenuWindow : public testing::Test
{
protected:
    void SetUp() override
    {
        screen = new RECORDING<STAGED_SCREEN, code("mscn")>;
        // The dialog test reads this colour back at pixel (10, 10), plain and dimmed, so the two
        // expected values there depend on it.
        screen->colour = COLOUR(0xFFE4E4DCu);
        popup = new LOGGING_POPUP;
        popup->set_rectangle(RECTANGLE(40, 40, 160, 24));
        give_look(*popup);
        // Counting up changes the last character: the entries get opt0, opt1 and opt2.
        uint32_t id = code("opt0");
        for (const char *text : {"Squad", "Tactics", "Fixtures"})
            popup->add_item(RAW_STRING(text), id++, 0);
        screen->stage(popup);
        window.open(screen, 480, 320);
        ASSERT_NE(window.window, nullptr);
        // Drops what staging and opening logged, so that the tests see only events they cause.
        offered_log().clear();
    }
    // Null unless the top layer is a modal sheet, which is how the tests tell that no menu or
    // dialog is open.
    MODAL_SHEET *sheet() const { return dynamic_cast<MODAL_SHEET *>(screen->get_top_layer()); }

    OFFSCREEN_WINDOW window;
    RECORDING<STAGED_SCREEN, code("mscn")> *screen = nullptr;
    LOGGING_POPUP *popup = nullptr;
};

} // namespace

TEST_F(MenuWindow, APopupButtonsMenuIsChosenFromWithThePointer)
{
    window.step();
    EXPECT_EQ(text_of(popup->get_label().get_text()), "Squad");
    // The centre of the button: 40 + 160 / 2 across and 40 + 24 / 2 down.
    window.click_at(120, 52);
    MODAL_MENU *menu = popup->get_open_menu();
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(sheet(), nullptr);
    EXPECT_FALSE(sheet()->is_dark()) << "a menu's sheet leaves the screen as it is";
    // Below the button's label, as wide as the button.
    const RECTANGLE anchor = popup->get_menu_anchor();
    // The menu's first pixel row lies on the last row of the anchor, hence the minus one.
    EXPECT_EQ(menu->get_y(), anchor.top + anchor.height - 1);
    EXPECT_GE(menu->get_width(), 160);

    MENU_ITEM_REF source;
    popup->get_menu_source(source);
    const MENU_ITEM *second = source->get_item(1);
    // Item rectangles are relative to the item area, so the menu's top and its top margin are
    // added to get a window position.
    const int32_t row_y = menu->get_y() + MODAL_MENU::get_top_margin() + second->rectangle.top +
                          second->rectangle.height / 2;
    window.move(100, row_y);
    window.move(101, row_y);
    EXPECT_EQ(menu->get_highlighted_item(), second);
    ASSERT_TRUE(write_png(window.temp.path / "menu_open.png", *window.window));

    // The release completes the click at the place the pointer was last moved to, on the second
    // row.
    window.press(true);
    window.press(false);
    // The exact list checks the count as well as the order: one selection, one choice, one close.
    EXPECT_EQ(logged({code("itsl"), code("mits"), code("mcan")}),
              (std::vector<std::string>{"itsl", "mits", "mcan"}));
    EXPECT_EQ(screen->count(code("itsl")), 1) << "the selection event goes to the button's parent";
    EXPECT_EQ(popup->get_selection(), second->get_id());
    EXPECT_EQ(text_of(popup->get_label().get_text()), "Tactics");
    EXPECT_EQ(popup->get_open_menu(), nullptr);
    EXPECT_EQ(sheet(), nullptr);
    // The sheet stops being the top layer at once, but its removal from the screen's children is
    // checked only after a step.
    window.step();
    EXPECT_EQ(screen->count_children(), 1) << "the sheet is gone";
    ASSERT_TRUE(write_png(window.temp.path / "menu_chosen.png", *window.window));
}

TEST_F(MenuWindow, AQuestionIsAnsweredWithEscape)
{
    auto *dialog = new DIALOG(3);
    dialog->set_property(code("titl"), TYPED_VALUE::construct_text("Release player"));
    dialog->set_property(code("bcol"), TYPED_VALUE::construct_colour(COLOUR(0xFFF4F4EEu)));
    dialog->set_rectangle(RECTANGLE(0, 0, 300, 150));
    auto *text = new TEXT;
    text->set_property(code("id  "), TYPED_VALUE::construct_unsigned_long(DIALOG::text_id));
    text->set_rectangle(RECTANGLE(20, 40, 260, 40));
    dialog->add_child(text, true, -1);
    // Yes covers 60 to 139 and No 160 to 239, evenly placed in the 300-pixel dialog. OK at 110
    // would overlap both, which does no harm because it is not shown together with them.
    const struct { uint32_t id; const char *label; int16_t left; } buttons[] = {
        {DIALOG::yes_id, "Yes", 60}, {DIALOG::no_id, "No", 160}, {DIALOG::ok_id, "OK", 110}};
    for (const auto &b : buttons) {
        auto *button = new PLAIN_BUTTON;
        give_look(*button);
        button->set_property(code("id  "), TYPED_VALUE::construct_unsigned_long(b.id));
        button->set_property(code("text"), TYPED_VALUE::construct_text(b.label));
        button->set_property(code("clke"), TYPED_VALUE::construct_unsigned_long(b.id));
        // Every button starts hidden; showing the dialog reveals the ones that belong to the
        // question, here Yes and No but not OK.
        button->set_property(code("hidn"), TYPED_VALUE::construct_long(1));
        button->set_rectangle(RECTANGLE(b.left, 100, 80, 26));
        dialog->add_child(button, true, -1);
    }
    dialog->set_property(code("text"), TYPED_VALUE::construct_text("Release him at the end of his contract?"));
    window.step();
    ASSERT_TRUE(dialog->show());
    window.step();
    ASSERT_NE(sheet(), nullptr);
    EXPECT_TRUE(sheet()->is_dark());
    EXPECT_TRUE(dialog->find_child(DIALOG::yes_id)->is_shown());
    EXPECT_FALSE(dialog->find_child(DIALOG::ok_id)->is_shown());
    // Centred in the window; the screen around it dimmed to half.
    EXPECT_EQ(dialog->get_rectangle(), RECTANGLE(90, 85, 300, 150));
    // Each colour channel is halved and alpha kept: 0xE4 becomes 0x72 and 0xDC becomes 0x6E. The
    // pixel lies well outside the dialog, which starts at (90, 85).
    EXPECT_EQ(window.pixel(10, 10), 0xFF72726Eu);
    ASSERT_TRUE(write_png(window.temp.path / "dialog_question.png", *window.window));

    // Escape answers with cancel_id although the dialog offers no such button, and the answer
    // reaches the screen as a single action event.
    window.key(SDLK_ESCAPE);
    ASSERT_EQ(screen->count(code("actn")), 1);
    EXPECT_EQ(screen->last(code("actn"))->get_value(code("actn")).get_unsigned_long(), DIALOG::cancel_id);
    window.step();
    EXPECT_EQ(screen->count_children(), 1);
    EXPECT_EQ(window.pixel(10, 10), 0xFFE4E4DCu);
}
