// Check boxes, radio buttons and option buttons: the states a click and the properties
// give, the looks they choose, and the click event each still sends.
#include "widgets/check_box.h"

#include "offscreen_window.h"
#include "recording_widgets.h"
#include "text_helpers.h"

#include "foundation/typed_value.h"
#include "screen_framework/resources.h"
#include "screen_framework/screen.h"
#include "screen_framework/skin_manager.h"
#include "widgets/event.h"
#include "widgets/state_image_set.h"

#include <gtest/gtest.h>

namespace {

using RECORDING_RADIO = RECORDING<RADIO_BUTTON, code("trdo")>;

// The check box and the three radio buttons are siblings in one recording container, because a
// radio button's click acts on the others in its container. Clicks are posted straight to a
// button, and the tests then read its state back and count the actions that rose to the group.
class CheckBoxes : public testing::Test
{
protected:
    void SetUp() override
    {
        SKIN_MANAGER::get_instance()->load_skin(RAW_STRING("retro"), false);
        screen.make_current();
        group = new RECORDING_CONTAINER;
        screen.add_child(group, true, -1);
        check = add<CHECK_BOX>();
        for (RADIO_BUTTON *&radio : radios)
            radio = add<RADIO_BUTTON>();
        // Sent last, when the group and its four buttons are already in the tree.
        screen.send_init();
    }
    void TearDown() override { clear_resources(); }

    // Every button gets the same click code 'PICK', so an action is told apart by the state it
    // carries and not by its code.
    template <class KIND> KIND *add()
    {
        auto *button = new KIND;
        button->set_property(code("clke"), TYPED_VALUE::construct_unsigned_long(code("PICK")));
        group->add_child(button, true, -1);
        return button;
    }
    // The event goes directly to the button, with no pointer, window or queue between, so its
    // effects can be read on the next line.
    static void click(WIDGET &button)
    {
        EVENT event(code("clic"), 0);
        button.post_event(event);
    }
    // Reads through the same 'valu' key that the tests write, which lets one helper serve check
    // boxes and radio buttons alike.
    static int32_t state(const WIDGET &button)
    {
        TYPED_VALUE value;
        button.get_property(code("valu"), value);
        return value.get_long();
    }
    // Counted at the container, so a click counts only if its action rises there from the button.
    // The total runs on through a test and is not reset.
    int picks() const { return group->count(ACTION_EVENT::action_type); }

    OFFSCREEN_WINDOW offscreen;
    RECORDING<SCREEN, code("tscn")> screen;
    RECORDING_CONTAINER *group = nullptr;
    CHECK_BOX *check = nullptr;
    RADIO_BUTTON *radios[3] = {};
};

} // namespace

TEST_F(CheckBoxes, AClickTurnsAnyStateButOnToOnAndOnToOff)
{
    // The 5 is none of the three states: it wears the off look, yet is read back as 5, and a click
    // turns it to 1 as it does 0 and 2.
    const struct
    {
        int32_t before;
        const char *look;
        int32_t after;
    } cases[] = {{0, "checkbox/off", 1}, {1, "checkbox/on", 0}, {2, "checkbox/mixed", 1}, {5, "checkbox/off", 1}};
    for (const auto &c : cases) {
        check->set_property(code("valu"), TYPED_VALUE::construct_long(c.before));
        EXPECT_EQ(state(*check), c.before);
        EXPECT_EQ(text_of(check->get_state_images().get_name()), c.look) << c.before;
        const int before = picks();
        click(*check);
        EXPECT_EQ(state(*check), c.after) << c.before;
        ASSERT_EQ(picks(), before + 1);
        // The action carries the state after the click: a box that was on at 1 reports 0.
        EXPECT_EQ(group->last(ACTION_EVENT::action_type)->get_value(code("valu")).get_long(), c.after)
            << c.before;
    }
    // 'sltd' false leaves a mixed box mixed; true turns it on.
    check->set_property(code("stat"), TYPED_VALUE::construct_long(CHECK_BOX::mixed));
    check->set_property(code("sltd"), TYPED_VALUE::construct_bool(false));
    // Written through 'stat' and read through 'valu': both keys reach the same state.
    EXPECT_EQ(state(*check), CHECK_BOX::mixed);
    check->set_property(code("sltd"), TYPED_VALUE::construct_bool(true));
    EXPECT_EQ(state(*check), CHECK_BOX::on);
}

TEST_F(CheckBoxes, TheLabelStandsRightOfTheBox)
{
    // The width comes from the skin's picture, so the expected places are worked out from it. With
    // a box of 16 the label would start at 10 + 16 + 4 = 30 and be 150 - 16 - 4 = 130 wide.
    const int16_t box = check->get_state_images().get_width(WIDGET_FLAGS::enabled);
    ASSERT_GT(box, 0);
    check->set_property(code("text"), TYPED_VALUE::construct_string(RAW_STRING("Home games")));
    check->set_rectangle(RECTANGLE(10, 10, 150, 22));
    RECTANGLE label;
    check->get_label_rectangle(label);
    EXPECT_EQ(label.left, 10 + box + 4);
    EXPECT_EQ(label.width, 150 - box - 4);
    CHECK_BOX plain;
    plain.set_property(code("text"), TYPED_VALUE::construct_string(RAW_STRING("Home games")));
    // The qualified call passes over the check box's own width and gives that of the label alone,
    // to which the box and its gap of 4 are added.
    EXPECT_EQ(check->get_preferred_width(), plain.LABELLED_BUTTON::get_preferred_width() + box + 4);
}

TEST_F(CheckBoxes, ARadioButtonTurnsItsGroupOffOnlyWhenClicked)
{
    // Set through its property, one radio button leaves the others as they are.
    radios[0]->set_property(code("valu"), TYPED_VALUE::construct_long(1));
    radios[1]->set_property(code("valu"), TYPED_VALUE::construct_long(1));
    EXPECT_EQ(state(*radios[0]), 1);
    EXPECT_EQ(text_of(radios[1]->get_state_images().get_name()), "radio/on");

    click(*radios[2]);
    EXPECT_EQ(state(*radios[0]), 0);
    EXPECT_EQ(state(*radios[1]), 0);
    EXPECT_EQ(state(*radios[2]), 1);
    EXPECT_EQ(state(*check), 0) << "a check box is no radio button";
    // Only the clicked button posts; the two it turned off send no action to the group.
    EXPECT_EQ(picks(), 1);

    // Clicked again, it changes nothing and still posts its click.
    radios[0]->set_property(code("valu"), TYPED_VALUE::construct_long(2));
    click(*radios[2]);
    // The 2 is a marker. Had the click on a button already on swept the group again, this would
    // read 0.
    EXPECT_EQ(state(*radios[0]), 2);
    EXPECT_EQ(state(*radios[2]), 1);
    EXPECT_EQ(picks(), 2);
}

TEST_F(CheckBoxes, ARadioButtonWithoutAContainerOnlyPostsItsClick)
{
    // With no parent to receive the action, the button has to record its own events.
    RECORDING_RADIO alone;
    alone.set_property(code("clke"), TYPED_VALUE::construct_unsigned_long(code("PICK")));
    click(alone);
    // Without a container the click does not even turn the button on.
    EXPECT_EQ(state(alone), 0);
    ASSERT_EQ(alone.count(ACTION_EVENT::action_type), 1);
    EXPECT_EQ(alone.last(ACTION_EVENT::action_type)->get_value(WIDGET::action_key).get_unsigned_long(),
              code("PICK"));
}

TEST_F(CheckBoxes, AnOptionButtonWearsTheOptionLookAtItsFixedHeight)
{
    OPTION_BUTTON option;
    EXPECT_EQ(text_of(option.get_state_images().get_name()), "option/button");
    // The height goes in as 50 and has to come out as the skin's control height, which shows that
    // the look sets it.
    RECTANGLE size(0, 0, 120, 50);
    ASSERT_TRUE(option.get_state_images().get_preferred_size(size, WIDGET_FLAGS::enabled));
    EXPECT_EQ(size.height, SKIN_MANAGER::get_instance()->get_default_control_height());
    EXPECT_EQ(option.get_label().get_font().colour.get_value(),
              SKIN_MANAGER::get_instance()->get_text_style(SKIN_MANAGER::text_style).colour.get_value());
}
