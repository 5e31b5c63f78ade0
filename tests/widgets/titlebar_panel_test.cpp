// The title bar refreshes what each update names from the current screen: the title, the
// subtitle, the action buttons (rebuilt, or appended by 'acts') and the history buttons.
#include "widgets/titlebar_panel.h"

#include "recording_widgets.h"
#include "text_helpers.h"

#include "foundation/property_list.h"
#include "foundation/typed_list.h"
#include "foundation/typed_value.h"
#include "game_panels/action_button.h"
#include "screen_framework/screen.h"
#include "widgets/boxes.h"
#include "widgets/event.h"
#include "widgets/label.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A title bar is assembled by hand from two labels, two history buttons and an action box, then
// placed on a recording screen that has been made current. A test publishes values as properties
// of the screen and posts an 'updg' event whose keys say which parts the bar should fetch again;
// the texts of the bar's children show what it did. Setting 'acts' on the panel itself takes a
// shorter path that skips the screen. Clicks on the action buttons are followed to the events the
// screen records.
class TitlebarPanel : public testing::Test
{
protected:
    void SetUp() override
    {
        screen.make_current();
        screen.set_rectangle(RECTANGLE(0, 0, 800, 600));
        panel = new TITLEBAR_PANEL;
        panel->set_rectangle(RECTANGLE(0, 0, 800, 60));
        // The ids are how the parts are found: the tests look the labels and buttons up by the
        // same codes.
        for (uint32_t id : {code("sect"), code("subs")}) {
            auto *label = new LABEL;
            label->set_property(code("id  "), TYPED_VALUE::construct_unsigned_long(id));
            panel->add_child(label, false, -1);
        }
        for (uint32_t id : {code("prev"), code("next")}) {
            auto *button = new ACTION_BUTTON;
            button->set_property(code("id  "), TYPED_VALUE::construct_unsigned_long(id));
            panel->add_child(button, false, -1);
        }
        auto *actions = new GROUP_BOX;
        actions->set_property(code("id  "), TYPED_VALUE::construct_unsigned_long(code("acts")));
        panel->add_child(actions, false, -1);
        screen.add_child(panel, true, -1);
        // The children are all in place before send_init(), and the check after it stops the test
        // if the panel has no action box to work with.
        screen.send_init();
        ASSERT_NE(panel->get_actions(), nullptr);
    }
    void TearDown() override { screen.delete_deferred(); }

    // Changes only the screen's property. The bar keeps its old text until an update() names the
    // key.
    void publish(uint32_t key, const char *text)
    {
        screen.set_property(key, TYPED_VALUE::construct_string(RAW_STRING(text)));
    }
    // Builds one entry per label, in order. The entries share the click code 'ABCD' and the values
    // 11 and 22, so only the text tells the buttons apart.
    static TYPED_VALUE actions(std::initializer_list<const char *> labels, bool code_clicks = true)
    {
        TYPED_LIST list;
        for (const char *label : labels) {
            PROPERTY_LIST entry;
            entry.set_value(code("text"), TYPED_VALUE::construct_string(RAW_STRING(label)));
            entry.set_value(code("clke"), TYPED_VALUE::construct_unsigned_long(code("ABCD")));
            entry.set_value(code("inf1"), TYPED_VALUE::construct_long(11));
            entry.set_value(code("inf2"), TYPED_VALUE::construct_long(22));
            list.add_copy(TYPED_VALUE::construct_property_list(entry));
        }
        return TYPED_VALUE::construct_typed_list(list);
    }
    // The keys present in the event do the naming; each simply gets the value 1.
    void update(std::initializer_list<uint32_t> keys)
    {
        EVENT event(code("updg"));
        for (uint32_t key : keys)
            event.set_value(key, TYPED_VALUE::construct_long(1));
        panel->post_event(event);
    }
    // The id must belong to a child of the panel, since the widget found is used at once.
    std::string child_text(uint32_t id)
    {
        TYPED_VALUE value;
        panel->find_child(id)->get_property(code("text"), value);
        return text_of(value.get_string());
    }
    // Joins the button texts in child order with a ';' after each, so a single comparison covers
    // their number, order and labels. A row without buttons gives an empty string.
    std::string buttons()
    {
        std::string out;
        CONTAINER *row = panel->get_actions();
        for (int32_t i = 0; i < row->count_children(); ++i) {
            TYPED_VALUE value;
            row->get_child(i)->get_property(code("text"), value);
            out += text_of(value.get_string()) + ";";
        }
        return out;
    }

    RECORDING<SCREEN, code("ttsc")> screen;
    TITLEBAR_PANEL *panel = nullptr;
};

} // namespace

TEST_F(TitlebarPanel, EachUpdateRefreshesOnlyWhatItNames)
{
    publish(code("titl"), "Squad");
    publish(code("subt"), "First team");
    screen.set_property(code("acts"), actions({"Sell", "Loan"}));
    // 'allg' stands for every part, so one event brings in the title, the subtitle and the
    // buttons.
    update({code("allg")});
    EXPECT_EQ(child_text(code("sect")), "Squad");
    EXPECT_EQ(child_text(code("subs")), "First team");
    EXPECT_EQ(buttons(), "Sell;Loan;");
    // No history: both history buttons are disabled on every update.
    EXPECT_FALSE(panel->find_child(code("prev"))->is_enabled());
    EXPECT_FALSE(panel->find_child(code("next"))->is_enabled());

    publish(code("titl"), "Tactics");
    publish(code("subt"), "Reserves");
    screen.set_property(code("acts"), actions({"Release"}));
    // All three values have changed on the screen, but only the subtitle is named, so the title
    // and the buttons must stay as they were.
    update({code("subt")});
    EXPECT_EQ(child_text(code("sect")), "Squad");
    EXPECT_EQ(child_text(code("subs")), "Reserves");
    EXPECT_EQ(buttons(), "Sell;Loan;");

    // This list goes to the panel and not to the screen, which is why the next 'allg' loses
    // "Extra": it rebuilds from the screen's own list.
    panel->set_property(code("acts"), actions({"Extra"}));
    EXPECT_EQ(buttons(), "Sell;Loan;Extra;") << "setting 'acts' appends";
    update({code("allg")});
    EXPECT_EQ(buttons(), "Release;") << "'allg' rebuilds";
    EXPECT_EQ(child_text(code("sect")), "Tactics");

    // Actions that are no list make no buttons.
    screen.set_property(code("acts"), TYPED_VALUE::construct_pointer(&screen));
    // The rebuild still clears the row, so "Release" goes although nothing replaces it.
    update({code("acts")});
    EXPECT_EQ(buttons(), "");
    // Appending a plain number adds no button either.
    panel->set_property(code("acts"), TYPED_VALUE::construct_long(5));
    EXPECT_EQ(buttons(), "");
}

TEST_F(TitlebarPanel, AnActionCodeClicksAnActionToTheScreen)
{
    panel->set_property(code("acts"), actions({"Sell"}));
    ASSERT_EQ(panel->get_actions()->count_children(), 1);
    WIDGET *button = panel->get_actions()->get_child(0);
    EXPECT_EQ(button->get_class_info().get_class_code(), code("abtn"));
    EVENT click(code("clic"));
    button->post_event(click);
    // A plain click code arrives as an 'actn' event with the code stored under the key 'actn', and
    // the entry's two values travel with it.
    ASSERT_EQ(screen.count(code("actn")), 1);
    const EVENT &sent = *screen.last(code("actn"));
    EXPECT_EQ(sent.get_value(code("actn")).get_unsigned_long(), code("ABCD"));
    EXPECT_EQ(sent.get_value(code("inf1")).get_long(), 11);
    EXPECT_EQ(sent.get_value(code("inf2")).get_long(), 22);

    // A click event given as a list is passed on as it is.
    PROPERTY_LIST own;
    // In the list form 'evid' gives the type of the event to send, here 'mine'.
    own.set_value(code("evid"), TYPED_VALUE::construct_unsigned_long(code("mine")));
    PROPERTY_LIST entry;
    entry.set_value(code("text"), TYPED_VALUE::construct_string(RAW_STRING("Own")));
    entry.set_value(code("clke"), TYPED_VALUE::construct_property_list(own));
    TYPED_LIST list;
    list.add_copy(TYPED_VALUE::construct_property_list(entry));
    panel->set_property(code("acts"), TYPED_VALUE::construct_typed_list(list));
    // The second list was appended, so its button is child 1 and "Sell" is still child 0.
    panel->get_actions()->get_child(1)->post_event(click);
    EXPECT_EQ(screen.count(code("mine")), 1);
    // Still the one from the first button: the list form sends its own event in place of an
    // 'actn', not in addition to it.
    EXPECT_EQ(screen.count(code("actn")), 1);
}
