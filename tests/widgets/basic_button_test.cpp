// Buttons: pressed and hovered states from the mouse, and their stored events sent on a
// click to the target they name.
#include "widgets/basic_button.h"

#include "recording_widgets.h"
#include "text_helpers.h"

#include "foundation/typed_value.h"
#include "screen_framework/screen.h"
#include "widgets/event.h"

#include <gtest/gtest.h>

namespace {

// Puts a button in a panel in a screen. Both parents record what reaches them, so a test can tell
// an event that rises from one the button keeps or replaces.
class Button : public testing::Test
{
protected:
    void SetUp() override
    {
        screen.make_current();
        panel = new RECORDING_CONTAINER;
        screen.add_child(panel, true, -1);
        button = new BASIC_BUTTON;
        panel->add_child(button, true, -1);
        // The init goes out once the tree is complete, and the log is emptied afterwards so that
        // it starts without the events of the set-up.
        screen.send_init();
        offered_log().clear();
    }

    // Each event carries 'posn' 1234, which lets a test see whether the properties travel on into
    // the event the button sends. A key of 0 adds nothing more. In these tests the answer is false
    // when the event rises and true when the button has dealt with it.
    bool post(uint32_t type, uint32_t key = 0, int32_t value = 0)
    {
        EVENT event(type, 0);
        event.set_value(code("posn"), TYPED_VALUE::construct_long(1234));
        if (key)
            event.set_value(key, TYPED_VALUE::construct_long(value));
        return button->post_event(event);
    }
    // The array of five characters is a four-letter key and its closing zero, so a key of another
    // length does not compile.
    void set(const char (&key)[5], const TYPED_VALUE &value) { button->set_property(code(key), value); }

    RECORDING<SCREEN, code("tscn")> screen;
    RECORDING_CONTAINER *panel = nullptr;
    BASIC_BUTTON *button = nullptr;
};

} // namespace

TEST_F(Button, WithoutAClickEventTheClickRisesUnchanged)
{
    EXPECT_FALSE(post(EVENT::click_type));
    EXPECT_EQ(panel->count(EVENT::click_type), 1);
    EXPECT_EQ(screen.count(EVENT::click_type), 1);
    EXPECT_EQ(screen.count(ACTION_EVENT::action_type), 0);
}

TEST_F(Button, ANumberIsAnActionPostedToTheButtonThatRisesToTheScreen)
{
    set("clke", TYPED_VALUE::construct_unsigned_long(77));
    // A bare number is enough to build a whole event: the type is the action type, the target is
    // 'this' and the number becomes the action.
    ASSERT_NE(button->get_click_event(), nullptr);
    EXPECT_EQ(button->get_click_event()->get_type(), ACTION_EVENT::action_type);
    EXPECT_EQ(button->get_click_event()->get_value(EVENT::target_key).get_unsigned_long(), code("this"));

    EXPECT_TRUE(post(EVENT::click_type));
    // The click itself stops at the button; the action takes its place on the way up to the
    // screen.
    EXPECT_EQ(panel->count(EVENT::click_type), 0);
    // Stops the test unless exactly one action arrived, because the next line dereferences the
    // last one.
    ASSERT_EQ(screen.count(ACTION_EVENT::action_type), 1);
    const EVENT &action = *screen.last(ACTION_EVENT::action_type);
    EXPECT_EQ(action.get_value(WIDGET::action_key).get_unsigned_long(), 77u);
    // The incoming event's properties come along.
    EXPECT_EQ(action.get_value(code("posn")).get_long(), 1234);

    // A double click without its own event sends the click, once.
    EXPECT_TRUE(post(EVENT::double_click_type));
    EXPECT_EQ(screen.count(ACTION_EVENT::action_type), 2);
    // Return clicks; any other key does nothing.
    EXPECT_TRUE(post(EVENT::key_type, code("code"), 4));
    EXPECT_EQ(screen.count(ACTION_EVENT::action_type), 3);
    EXPECT_FALSE(post(EVENT::key_type, code("code"), 1));
    EXPECT_EQ(screen.count(ACTION_EVENT::action_type), 3);

    // With its own event the double click sends that instead.
    PROPERTY_LIST own;
    // A property list supplies the type and the target itself, so this event goes to the screen as
    // 'dbl!' and not as an action.
    own.set_value(EVENT::type_key, TYPED_VALUE::construct_unsigned_long(code("dbl!")));
    own.set_value(EVENT::target_key, TYPED_VALUE::construct_unsigned_long(code("scrn")));
    set("dcle", TYPED_VALUE::construct_property_list(own));
    EXPECT_TRUE(post(EVENT::double_click_type));
    EXPECT_EQ(screen.count(code("dbl!")), 1);
    // The count stays at 3, so the double click's own event replaces the click event and is not
    // sent in addition to it.
    EXPECT_EQ(screen.count(ACTION_EVENT::action_type), 3);
}

TEST_F(Button, TargetsFillTheStoredEvents)
{
    const uint32_t panel_id = code("panl");
    // Before the event exists nothing is stored in it.
    set("evtf", TYPED_VALUE::construct_unsigned_long(panel_id));
    // This list has a type but no target. The 'evtf' set before it was not remembered, so the
    // stored event still has none.
    PROPERTY_LIST untargeted;
    untargeted.set_value(EVENT::type_key, TYPED_VALUE::construct_unsigned_long(code("go! ")));
    set("clke", TYPED_VALUE::construct_property_list(untargeted));
    EXPECT_FALSE(button->get_click_event()->has_property(EVENT::target_key));

    set("evtg", TYPED_VALUE::construct_unsigned_long(code("scrn")));
    // 'evtg' fills the target because it is empty. The second 'evtg' below changes nothing, as
    // 'scrn' is already there, while 'evtf' overwrites it with 'prnt'.
    EXPECT_EQ(button->get_click_event()->get_value(EVENT::target_key).get_unsigned_long(), code("scrn"));
    set("evtg", TYPED_VALUE::construct_unsigned_long(code("prnt")));
    EXPECT_EQ(button->get_click_event()->get_value(EVENT::target_key).get_unsigned_long(), code("scrn"));
    set("evtf", TYPED_VALUE::construct_unsigned_long(code("prnt")));
    EXPECT_EQ(button->get_click_event()->get_value(EVENT::target_key).get_unsigned_long(), code("prnt"));

    // The stored event reads back as a list; a pointer to an event copies it.
    TYPED_VALUE stored;
    EXPECT_TRUE(button->get_property(code("clke"), stored));
    // An event can be built again from the list that was read, so the type survives the round
    // trip.
    EXPECT_EQ(EVENT(stored.get_property_list()).get_type(), code("go! "));
    EVENT pointed(code("ptr!"), EVENT::no_bubbling_flag);
    set("clke", TYPED_VALUE::construct_pointer(&pointed));
    EXPECT_EQ(button->get_click_event()->get_type(), code("ptr!"));
    // The flags come across with the type, not just the properties.
    EXPECT_EQ(button->get_click_event()->get_flags(), EVENT::no_bubbling_flag);
}

TEST_F(Button, MouseEventsSetTheStatesAndRise)
{
    // With 'stat' 2 the button does not count as hovered; only the event with 1 sets the flag.
    // Both still rise, which is why the panel counts two enter events at the end.
    EXPECT_FALSE(post(EVENT::mouse_enter_type, code("stat"), 2));
    EXPECT_FALSE(button->has_flags(WIDGET_FLAGS::mouse_over));
    EXPECT_FALSE(post(EVENT::mouse_enter_type, code("stat"), 1));
    EXPECT_TRUE(button->has_flags(WIDGET_FLAGS::mouse_over));
    EXPECT_FALSE(post(EVENT::mouse_down_type));
    EXPECT_TRUE(button->has_flags(WIDGET_FLAGS::pressed));
    // A release outside the button has to clear the pressed state as well, or the button would
    // stay down after the mouse is dragged off it.
    EXPECT_FALSE(post(EVENT::mouse_up_outside_type));
    EXPECT_FALSE(button->has_flags(WIDGET_FLAGS::pressed));
    EXPECT_FALSE(post(EVENT::mouse_exit_type));
    EXPECT_FALSE(button->has_flags(WIDGET_FLAGS::mouse_over));
    EXPECT_EQ(panel->count(EVENT::mouse_down_type), 1);
    EXPECT_EQ(panel->count(EVENT::mouse_enter_type), 2);
}

TEST_F(Button, AnswersThePointerRoleOfItsState)
{
    TYPED_VALUE role;
    // A button without a click event has no pointer role, so the property is refused until 'clke'
    // is set below.
    EXPECT_FALSE(button->get_property(code("curs"), role));
    set("clke", TYPED_VALUE::construct_unsigned_long(1));
    const struct
    {
        bool pressed;
        bool draggable;
        // The role is 1, plus 1 when pressed and plus 2 when draggable: pressed and draggable
        // gives 1 + 1 + 2 = 4.
        int32_t role;
    } cases[] = {{true, true, 4}, {true, false, 2}, {false, true, 3}, {false, false, 1}};
    for (const auto &c : cases) {
        // The same button serves all the rows, so the flag left by the previous one has to go
        // first.
        button->clear_flags(WIDGET_FLAGS::pressed);
        if (c.pressed)
            button->add_flags(WIDGET_FLAGS::pressed);
        button->set_draggable(c.draggable);
        ASSERT_TRUE(button->get_property(code("curs"), role)) << c.role;
        EXPECT_EQ(role.get_long(), c.role);
    }
    // The click event is still stored here; being disabled is enough on its own to withhold the
    // role.
    button->disable();
    EXPECT_FALSE(button->get_property(code("curs"), role));
}
