// The ready-made dialogs in a window on SDL's offscreen driver, built from the authored
// dialog layout over a plain test screen: how each is answered, what the dimmed sheet
// keeps from the screen below, and a text dialog typed into and answered with Return.
#include "offscreen_window.h"
#include "png_writer.h"
#include "recording_widgets.h"
#include "staged_screen.h"
#include "text_helpers.h"

#include "foundation/class_info.h"
#include "foundation/typed_value.h"
#include "screen_framework/resources.h"
#include "screen_framework/skin_manager.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/dialog.h"
#include "widgets/edit_box.h"
#include "widgets/modal_sheet.h"

#include <gtest/gtest.h>

namespace {

constexpr uint32_t grey = 0xFFC8C8C8u; // 200 in each channel
constexpr uint32_t dimmed_grey = 0xFF646464u;

class DialogsWindow : public testing::Test
{
protected:
    void SetUp() override
    {
        register_toolkit_classes();
        SKIN_MANAGER::get_instance()->load_skin(RAW_STRING("retro"), false);
        screen = new RECORDING<STAGED_SCREEN, code("dscn")>;
        // A ground of plain grey under everything the screen shows.
        auto *ground = new RECORDING_WIDGET;
        ground->colour = COLOUR(grey);
        ground->set_rectangle(RECTANGLE(0, 0, 480, 320));
        screen->stage(ground);
        below = new RECORDING_WIDGET;
        below->colour = COLOUR(0xFF3060A0u);
        below->add_flags(WIDGET_FLAGS::mouse_sensitive);
        below->set_rectangle(RECTANGLE(10, 10, 60, 40));
        screen->stage(below);
        window.open(screen, 480, 320);
        ASSERT_NE(window.window, nullptr);
        window.step();
        window.step();
    }
    void TearDown() override
    {
        window.close();
        clear_resources();
    }
    DIALOG *top_dialog() const
    {
        auto *sheet = dynamic_cast<MODAL_SHEET *>(screen->get_top_layer());
        return sheet && sheet->count_children() > 0 ? dynamic_cast<DIALOG *>(sheet->get_child(0)) : nullptr;
    }
    WIDGET *child(DIALOG &dialog, const char (&id)[5]) const { return dialog.find_child(code(id)); }
    POINT middle(const WIDGET &w) const
    {
        return POINT(int16_t(w.get_x() + w.get_width() / 2), int16_t(w.get_y() + w.get_height() / 2));
    }
    void click(const WIDGET &w)
    {
        const POINT at = middle(w);
        window.click_at(at.x, at.y);
    }
    const EVENT *answer() const { return screen->last(code("actn")); }

    OFFSCREEN_WINDOW window;
    RECORDING<STAGED_SCREEN, code("dscn")> *screen = nullptr;
    RECORDING_WIDGET *below = nullptr;
};

} // namespace

TEST_F(DialogsWindow, ATextDialogIsTypedIntoAndAnsweredWithReturn)
{
    const RECTANGLE place = screen->get_rectangle();
    WIDGET *shown = show_text_dialog(RAW_STRING("Save Game"), RAW_STRING("Name the saved game:"), RAW_STRING(""),
                                     code("SAV!"), 0);
    ASSERT_NE(shown, nullptr);
    window.step();
    DIALOG *dialog = top_dialog();
    ASSERT_EQ(dialog, shown);
    // The authored layout: the entry and OK and Cancel shown, the question's buttons not.
    auto *entry = dynamic_cast<EDIT_BOX *>(child(*dialog, "edit"));
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->is_shown());
    EXPECT_TRUE(child(*dialog, "ok  ")->is_shown());
    EXPECT_TRUE(child(*dialog, "canc")->is_shown());
    EXPECT_FALSE(child(*dialog, "yes ")->is_shown());
    EXPECT_EQ(screen->get_focus(), entry);
    EXPECT_EQ(screen->get_rectangle(), place) << "the screen keeps its place under the sheet";
    // Centred in the window; the buttons at the bottom right inside it, OK before Cancel.
    EXPECT_EQ(dialog->get_rectangle(), RECTANGLE(65, 35, 350, 250));
    const RECTANGLE ok = child(*dialog, "ok  ")->get_rectangle();
    const RECTANGLE cancel = child(*dialog, "canc")->get_rectangle();
    EXPECT_LT(ok.left, cancel.left);
    EXPECT_LE(cancel.left + cancel.width, 65 + 350);
    EXPECT_LE(ok.top + ok.height, 35 + 250);
    EXPECT_GT(entry->get_y(), child(*dialog, "text")->get_y());
    // The message fills the box down to the entry, the entry sits above the buttons.
    const RECTANGLE message = child(*dialog, "text")->get_rectangle();
    EXPECT_EQ(message.top + message.height - 1, entry->get_y() - 8);
    EXPECT_EQ(entry->get_y() + entry->get_height() - 1, ok.top - 8);

    // Black at 127 over the screen: a channel of 200 becomes (200 x 128) >> 8.
    EXPECT_EQ(window.pixel(460, 300), dimmed_grey);

    for (const char *letter : {"a", "b", "c"})
        window.type(letter);
    EXPECT_EQ(text_of(entry->get_text()), "abc");
    ASSERT_TRUE(write_png(window.temp.path / "text_dialog.png", *window.window));

    screen->seen.clear();
    window.key(SDLK_RETURN);
    ASSERT_EQ(screen->count(code("actn")), 1);
    EXPECT_EQ(answer()->get_value(code("actn")).get_unsigned_long(), code("SAV!"));
    EXPECT_EQ(text_of(answer()->get_value(code("edit")).get_string()), "abc");
    window.step();
    EXPECT_EQ(top_dialog(), nullptr);
    EXPECT_EQ(window.pixel(460, 300), grey);
}

TEST_F(DialogsWindow, EachDialogAnswersWithItsActions)
{
    // Escape gives the cancel action a dialog was given; a cancelled text dialog still
    // tells what was entered; a button left at 0 raises its layout's click event.
    show_yes_no_cancel_dialog(RAW_STRING("Quit"), RAW_STRING("Save before you exit game?"), code("SAV!"),
                              code("QUIT"), code("stay"));
    window.step();
    window.key(SDLK_ESCAPE);
    ASSERT_NE(answer(), nullptr);
    EXPECT_EQ(answer()->get_value(code("actn")).get_unsigned_long(), code("stay"));

    show_text_dialog(RAW_STRING("Rename"), RAW_STRING("New name:"), RAW_STRING("Rovers"), code("REN!"), 0);
    window.step();
    DIALOG *text = top_dialog();
    ASSERT_NE(text, nullptr);
    click(*child(*text, "canc"));
    EXPECT_EQ(answer()->get_value(code("actn")).get_unsigned_long(), code("canc"));
    EXPECT_EQ(text_of(answer()->get_value(code("edit")).get_string()), "Rovers");

    show_ok_dialog(RAW_STRING("Note"), RAW_STRING("The season is over."), 0);
    window.step();
    DIALOG *note = top_dialog();
    ASSERT_NE(note, nullptr);
    EXPECT_FALSE(child(*note, "canc")->is_shown());
    click(*child(*note, "ok  "));
    EXPECT_EQ(answer()->get_value(code("actn")).get_unsigned_long(), code("ok  "));

    PROPERTY_LIST sell;
    sell.set_value(code("evid"), TYPED_VALUE::construct_unsigned_long(code("actn")));
    sell.set_value(code("actn"), TYPED_VALUE::construct_unsigned_long(code("SEL!")));
    sell.set_value(code("plyr"), TYPED_VALUE::construct_long(17));
    show_yes_no_dialog_with_event(RAW_STRING("Sell"), RAW_STRING("Sell him?"), sell);
    window.step();
    DIALOG *question = top_dialog();
    ASSERT_NE(question, nullptr);
    click(*child(*question, "yes "));
    EXPECT_EQ(answer()->get_value(code("actn")).get_unsigned_long(), code("SEL!"));
    EXPECT_EQ(answer()->get_value(code("plyr")).get_long(), 17);
    window.step();
    EXPECT_EQ(top_dialog(), nullptr);
}

TEST_F(DialogsWindow, TheSheetKeepsTheMouseFromTheScreenBelow)
{
    show_yes_no_dialog(RAW_STRING("Release"), RAW_STRING("Release him?"), code("REL!"), 0);
    window.step();
    DIALOG *first = top_dialog();
    ASSERT_NE(first, nullptr);
    below->seen.clear();
    screen->seen.clear();
    window.click_at(30, 30);
    window.move(35, 32);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.windowID = host::get_window_id(window.window->get_handle());
    wheel.wheel.y = 1;
    SDL_PushEvent(&wheel);
    window.step();
    window.step();
    EXPECT_TRUE(below->seen.empty()) << "nothing reaches the widget beneath";
    EXPECT_EQ(screen->count(code("actn")), 0) << "a dialog's sheet sends nothing when clicked";
    EXPECT_EQ(screen->count(code("clic")), 0);
    EXPECT_EQ(screen->count(code("whlm")), 0);

    // A second dialog dims again all below it, the first with its sheet, and only it
    // answers until it closes. The two have the same size and place, so the dimming shows
    // where the first sheet dimmed the screen.
    const uint32_t first_face = window.pixel(5, 5);
    show_ok_dialog(RAW_STRING("Note"), RAW_STRING("Noted."), code("NOTE"));
    window.step();
    DIALOG *second = top_dialog();
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second, first);
    EXPECT_LT(window.pixel(5, 5) & 0xFFu, first_face & 0xFFu);
    window.key(SDLK_ESCAPE);
    EXPECT_EQ(answer()->get_value(code("actn")).get_unsigned_long(), code("canc"));
    window.step();
    EXPECT_EQ(top_dialog(), first);

    // Undimmed, the sheet draws nothing but still blocks.
    first->get_sheet()->set_property(code("dark"), TYPED_VALUE::construct_bool(false));
    window.step();
    EXPECT_EQ(window.pixel(460, 300), grey);
    below->seen.clear();
    window.click_at(30, 30);
    EXPECT_TRUE(below->seen.empty());

    // With the dialog answered and gone the same click reaches the widget.
    click(*child(*first, "no  "));
    EXPECT_EQ(answer()->get_value(code("actn")).get_unsigned_long(), code("no  "));
    window.step();
    ASSERT_EQ(top_dialog(), nullptr);
    window.click_at(30, 30);
    EXPECT_EQ(below->count(code("clic")), 1);
}

TEST_F(DialogsWindow, TheQuestionWithCancelShowsFromAFreshClassList)
{
    // The dialog kinds are not among the toolkit's classes: each joins the list when first shown.
    CLASS_INFO_LIST::delete_list();
    register_toolkit_classes();
    EXPECT_EQ(CLASS_INFO_LIST::find(YES_NO_CANCEL_DIALOG::class_code, widget_category), nullptr);
    WIDGET *shown = show_yes_no_cancel_dialog(RAW_STRING("Quit"), RAW_STRING("Save before you exit game?"),
                                              code("SAV!"), code("QUIT"), 0);
    ASSERT_NE(shown, nullptr);
    EXPECT_NE(CLASS_INFO_LIST::find(YES_NO_CANCEL_DIALOG::class_code, widget_category), nullptr);
    window.step();
    DIALOG *dialog = top_dialog();
    ASSERT_EQ(dialog, shown);
    for (const uint32_t id : {DIALOG::yes_id, DIALOG::no_id, DIALOG::cancel_id})
        EXPECT_TRUE(dialog->find_child(id)->is_shown()) << id;
    click(*child(*dialog, "no  "));
    EXPECT_EQ(answer()->get_value(code("actn")).get_unsigned_long(), code("QUIT"));
}

TEST_F(DialogsWindow, AQuestionMadeTallerForALongMessageShowsAllOfIt)
{
    RAW_STRING text;
    for (int32_t line = 1; line <= 9; ++line)
        text.append_text("A change the manager made to his side.\n");
    text.append_text("Do you want to keep these changes?");
    WIDGET *shown = show_yes_no_dialog(RAW_STRING("Return to match?"), text, code("yes!"), 0);
    ASSERT_NE(shown, nullptr);
    shown->set_property(WIDGET::height_key, TYPED_VALUE::construct_long(300));
    window.step();
    window.step();
    DIALOG *dialog = top_dialog();
    ASSERT_EQ(dialog, shown);
    ASSERT_EQ(dialog->get_rectangle().height, 300);
    // The message runs down to the buttons, whatever the dialog's height.
    const RECTANGLE message = child(*dialog, "text")->get_rectangle();
    const RECTANGLE yes = child(*dialog, "yes ")->get_rectangle();
    EXPECT_EQ(message.top + message.height - 1, yes.top - 8);
    EXPECT_GT(message.height, 200);
    ASSERT_TRUE(write_png(window.temp.path / "tall_question.png", *window.window));
}
