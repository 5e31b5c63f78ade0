// Dialogs on their dimming sheet: the buttons a type shows, escape and the cancel action,
// where the one report of an action goes, and closing.
#include "widgets/dialog.h"

#include "recording_widgets.h"
#include "text_helpers.h"

#include "foundation/typed_value.h"
#include "screen_framework/screen.h"
#include "widgets/basic_button.h"
#include "widgets/event.h"
#include "widgets/modal_sheet.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Checks which of a DIALOG's six buttons its type reveals, which widget hears the action when it
// is answered, and what closing does to its sheet. A typical test builds a dialog with make(),
// shows it, posts a click or key straight to a widget, then counts what the owner, a target panel
// or the screen recorded. Answering takes the sheet off the screen at once but leaves deletion to
// delete_deferred(), so a closed dialog may still be read until that call. shown() lists ids in
// the order of this array, and expected lists must follow it.
constexpr uint32_t button_ids[] = {DIALOG::ok_id,   DIALOG::cancel_id, DIALOG::yes_id,
                                   DIALOG::no_id,   DIALOG::edit_id,   DIALOG::select_id};

class Dialog : public testing::Test
{
protected:
    void SetUp() override
    {
        // The tests show dialogs without naming a screen, so this one has to be the current one
        // first. Its size matters as well: the centring test computes its numbers from 1024 x 768.
        screen.make_current();
        screen.set_rectangle(RECTANGLE(0, 0, 1024, 768));
        owner = new RECORDING_WIDGET;
        screen.add_child(owner, true, -1);
        screen.send_init();
    }
    // Dialogs closed during a test are still waiting for deletion here, and this frees them while
    // the screen still exists.
    void TearDown() override { screen.delete_deferred(); }

    // A dialog whose layout hides all six buttons, as the dialog layout gives them.
    DIALOG *make(uint32_t type)
    {
        auto *dialog = new DIALOG(type);
        int16_t left = 10;
        // Buttons are 50 wide and start 55 apart, at 10, 65, 120, 175, 230 and 285, so the last
        // ends at 335, inside a dialog 350 wide. Each button's id doubles as its click event,
        // which is why a click on OK is later expected to report ok_id.
        for (uint32_t id : button_ids) {
            auto *button = new BASIC_BUTTON;
            button->set_property(code("id  "), TYPED_VALUE::construct_unsigned_long(id));
            button->set_property(code("clke"), TYPED_VALUE::construct_unsigned_long(id));
            button->set_property(code("hidn"), TYPED_VALUE::construct_long(1));
            button->set_rectangle(RECTANGLE(left, 200, 50, 22));
            left = int16_t(left + 55);
            dialog->add_child(button, true, -1);
        }
        return dialog;
    }
    // Looks up all six ids without a null check, so it suits only dialogs that have every button,
    // as make() builds them.
    std::vector<uint32_t> shown(DIALOG &dialog)
    {
        std::vector<uint32_t> ids;
        for (uint32_t id : button_ids)
            if (dialog.find_child(id)->is_shown())
                ids.push_back(id);
        return ids;
    }
    // Posts the key to the widget itself, so the result does not depend on which widget has the
    // screen's focus.
    static void escape(WIDGET &widget)
    {
        EVENT key(code("keyp"), 0);
        key.set_value(code("code"), TYPED_VALUE::construct_unsigned_long(1));
        widget.post_event(key);
    }
    static void click(WIDGET &button)
    {
        EVENT event(code("clic"), 0);
        button.post_event(event);
    }
    // Judges by the sheet's parent, not by visibility: a hidden dialog still counts as on screen,
    // while one without a sheet does not.
    bool on_screen(const DIALOG &dialog) const
    {
        const MODAL_SHEET *sheet = dialog.get_sheet();
        return sheet && sheet->get_parent_container() == &screen;
    }

    RECORDING<SCREEN, code("tscn")> screen;
    // Belongs to the screen's children after SetUp. A test that removes and deletes it must also
    // reset this pointer.
    RECORDING_WIDGET *owner = nullptr;
};

} // namespace

TEST_F(Dialog, TheTypeShowsItsButtonsOnly)
{
    const struct { uint32_t type; std::vector<uint32_t> shown; } cases[] = {
        {1, {DIALOG::ok_id}},
        {3, {DIALOG::yes_id, DIALOG::no_id}},
        {4, {DIALOG::cancel_id, DIALOG::yes_id, DIALOG::no_id}},
        {5, {DIALOG::ok_id, DIALOG::cancel_id, DIALOG::edit_id}},
        {6, {DIALOG::cancel_id, DIALOG::select_id}},
        {9, {}},
    };
    for (const auto &c : cases) {
        DIALOG *dialog = make(c.type);
        ASSERT_TRUE(dialog->show());
        EXPECT_EQ(shown(*dialog), c.shown) << c.type;
        // Shown on a dimming sheet over the whole screen, centred on it.
        ASSERT_NE(dialog->get_sheet(), nullptr);
        EXPECT_TRUE(dialog->get_sheet()->is_dark());
        EXPECT_EQ(dialog->get_sheet()->get_rectangle(), RECTANGLE(0, 0, 1024, 768));
        // Centred by halving the space left over: (1024 - 350) / 2 = 337 and (768 - 250) / 2 =
        // 259.
        EXPECT_EQ(dialog->get_rectangle(), RECTANGLE(337, 259, 350, 250));
        // Its buttons moved with it.
        EXPECT_EQ(dialog->find_child(DIALOG::ok_id)->get_x(), 337 + 10);
        dialog->close(true);
        // Frees this pass's dialog before the next is made, so the cases do not pile up on one
        // screen.
        screen.delete_deferred();
    }
}

TEST_F(Dialog, EscapeReportsTheCancelActionAndCloses)
{
    const struct { uint32_t set_cancel; uint32_t reported; } cases[] = {
        {0, DIALOG::cancel_id},
        {code("back"), code("back")},
    };
    for (const auto &c : cases) {
        // Type 3 shows only yes and no, so escape has to report the cancel action even though no
        // cancel button is visible.
        DIALOG *dialog = make(3);
        // The pointer is stored untyped, so it is cast to WIDGET first. Whoever reads it back must
        // go through WIDGET too, since a derived pointer may hold a different address.
        dialog->set_property(DIALOG::owner_key, TYPED_VALUE::construct_pointer(static_cast<WIDGET *>(owner)));
        // A 0 in the table leaves the action alone, and the report then carries cancel_id.
        if (c.set_cancel)
            dialog->set_button_action(DIALOG::cancel_id, c.set_cancel);
        ASSERT_TRUE(dialog->show());
        // Drops whatever the owner recorded while the dialog was set up and shown, so the count
        // below covers the escape key alone.
        owner->seen.clear();
        escape(*dialog);
        ASSERT_EQ(owner->count(code("actn")), 1);
        const EVENT *report = owner->last(code("actn"));
        EXPECT_EQ(report->get_value(code("actn")).get_unsigned_long(), c.reported);
        EXPECT_EQ(report->get_pointer(DIALOG::dialog_key), static_cast<WIDGET *>(dialog));
        EXPECT_FALSE(on_screen(*dialog));
        // Must come after the checks above, which still read the closed dialog.
        screen.delete_deferred();
    }
    // The cancel button now raises the new code too.
    DIALOG *dialog = make(4);
    dialog->set_button_action(DIALOG::cancel_id, code("back"));
    EXPECT_EQ(dialog->get_cancel_action(), code("back"));
    // Never shown, so no screen will delete it and the test has to.
    delete dialog;
}

// With a result event set, the answer travels as that event to the widget whose id it names in
// 'evtg'. The action is nested inside it rather than sent separately.
TEST_F(Dialog, AResultEventGoesToItsTargetWithTheWholeAction)
{
    auto *panel = new RECORDING_WIDGET;
    panel->set_property(code("id  "), TYPED_VALUE::construct_unsigned_long(code("panl")));
    screen.add_child(panel, true, 0);
    DIALOG *dialog = make(2);
    dialog->set_property(DIALOG::owner_key, TYPED_VALUE::construct_pointer(static_cast<WIDGET *>(owner)));
    EVENT result(code("done"));
    result.set_value(code("evtg"), TYPED_VALUE::construct_unsigned_long(code("panl")));
    dialog->set_property(DIALOG::result_event_key, TYPED_VALUE::construct_property_list(result));
    ASSERT_TRUE(dialog->show());
    owner->seen.clear();
    click(*dialog->find_child(DIALOG::ok_id));

    ASSERT_EQ(panel->count(code("done")), 1);
    const EVENT *report = panel->last(code("done"));
    EXPECT_EQ(report->get_pointer(DIALOG::dialog_key), static_cast<WIDGET *>(dialog));
    // In this report 'actn' holds a whole property list, where a plain report holds just a number.
    // For OK the list has 'evid' = 'actn' and 'actn' = ok_id.
    const PROPERTY_LIST &action = report->get_value(code("actn")).get_property_list();
    EXPECT_EQ(action.get_value(code("evid")).get_unsigned_long(), code("actn"));
    EXPECT_EQ(action.get_value(code("actn")).get_unsigned_long(), DIALOG::ok_id);
    EXPECT_EQ(owner->count(code("actn")), 0) << "the owner is not told";
    EXPECT_EQ(screen.count(code("actn")), 0);
    EXPECT_FALSE(on_screen(*dialog));
}

TEST_F(Dialog, AnActionAskingToStayOpenIsReportedAndTheDialogStays)
{
    DIALOG *dialog = make(5);
    dialog->set_property(DIALOG::owner_key, TYPED_VALUE::construct_pointer(static_cast<WIDGET *>(owner)));
    ACTION_EVENT check(DIALOG::ok_id);
    check.set_value(DIALOG::stays_open_key, TYPED_VALUE::construct_long(1));
    // Replaces the plain number make() gave the button: 'clke' accepts either a number or a full
    // event, and only the latter can carry the stay-open mark.
    dialog->find_child(DIALOG::ok_id)->set_property(code("clke"), TYPED_VALUE::construct_property_list(check));
    ASSERT_TRUE(dialog->show());
    click(*dialog->find_child(DIALOG::ok_id));
    EXPECT_EQ(owner->count(code("actn")), 1);
    EXPECT_TRUE(on_screen(*dialog));

    // Hiding keeps the dialog on its sheet.
    dialog->close(false);
    EXPECT_FALSE(dialog->is_shown());
    EXPECT_TRUE(on_screen(*dialog));
}

TEST_F(Dialog, WithItsOwnerGoneTheScreenIsTold)
{
    DIALOG *dialog = make(1);
    dialog->set_property(DIALOG::owner_key, TYPED_VALUE::construct_pointer(static_cast<WIDGET *>(owner)));
    ASSERT_TRUE(dialog->show());
    // Child 0 is the owner, the first widget SetUp added. Passing false leaves it alive for the
    // explicit delete on the next line.
    screen.remove_child(0, false);
    delete owner;
    owner = nullptr;
    click(*dialog->find_child(DIALOG::ok_id));
    ASSERT_EQ(screen.count(code("actn")), 1);
    EXPECT_EQ(screen.last(code("actn"))->get_value(code("actn")).get_unsigned_long(), DIALOG::ok_id);
    EXPECT_FALSE(on_screen(*dialog));
}

// The receiver closes the dialog while its answer is still being delivered, so the dialog's own
// closing step afterwards finds the work already done.
TEST_F(Dialog, AReceiverThatClosesTheDialogDoesNotCloseItTwice)
{
    DIALOG *dialog = make(1);
    // The screen itself closes the dialog when it hears the action.
    struct CLOSER : RECORDING_WIDGET
    {
        bool handle_event(uint32_t type, EVENT &event) override
        {
            if (type == code("actn"))
                if (auto *told = static_cast<DIALOG *>(static_cast<WIDGET *>(event.get_pointer(code("dlog")))))
                    told->close(true);
            // Still records the event after closing, so the test can count it.
            return RECORDING_WIDGET::handle_event(type, event);
        }
    };
    auto *closer = new CLOSER;
    screen.add_child(closer, true, -1);
    dialog->set_property(DIALOG::owner_key, TYPED_VALUE::construct_pointer(static_cast<WIDGET *>(closer)));
    ASSERT_TRUE(dialog->show());
    // Taken after show(), so the sheet is included. Exactly one child fewer after the click means
    // the sheet went and nothing else did.
    const int32_t children = screen.count_children();
    click(*dialog->find_child(DIALOG::ok_id));
    EXPECT_EQ(closer->count(code("actn")), 1);
    EXPECT_EQ(screen.count_children(), children - 1);
    // Deleted once: the sanitizer would see a second deletion.
    screen.delete_deferred();
}

// Text set on the dialog is passed on to the child whose id is text_id, so that child is added
// before the text is set.
TEST_F(Dialog, TheMessageGoesToTheTextChild)
{
    DIALOG *dialog = make(1);
    auto *text = new RECORDING_WIDGET;
    text->set_property(code("id  "), TYPED_VALUE::construct_unsigned_long(DIALOG::text_id));
    dialog->add_child(text, true, -1);
    dialog->set_property(code("text"), TYPED_VALUE::construct_text("Release him?"));
    TYPED_VALUE value;
    ASSERT_TRUE(text->get_property(code("text"), value));
    EXPECT_EQ(text_of(value.get_string()), "Release him?");
    EXPECT_TRUE(dialog->get_property(code("file"), value));
    EXPECT_EQ(text_of(value.get_string()), "dialog");
    delete dialog;
}
