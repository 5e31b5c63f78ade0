// Step buttons: a step reaches the middle widget's value, saturating at the value's limits;
// a held button repeats on the skin's delay and interval; the selection lists make their
// own kinds of step button.
#include "widgets/plus_minus_button.h"

#include "recording_widgets.h"
#include "text_helpers.h"

#include "foundation/typed_value.h"
#include "platform/host/host.h"
#include "screen_framework/screen.h"
#include "screen_framework/skin_manager.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/event.h"
#include "widgets/selection_list.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

// A middle widget holding a number as its 'valu', as tall as it is made.
class VALUE_CELL : public WIDGET
{
public:
    // Gives the class a code of its own, so that a step button can be asked for this middle by
    // number and make one without knowing the type.
    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(code("tval"), widget_category, "VALUE_CELL") {}
        PERSISTENT *create() const override { return new VALUE_CELL; }
    };
    // The record is made on the first call and deliberately not deleted, so references to it stay
    // valid until the program ends. Until that first call there is no record under 'tval' to be
    // found.
    static const PERSISTANT_CLASS_INFO &get_static_class_info()
    {
        static const CLASS_INFO *info = new CLASS_INFO;
        return *info;
    }
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // The shared height is read once, at construction, so a test that wants another height must
    // set it before the button makes its middle.
    VALUE_CELL() { set_rectangle(RECTANGLE(0, 0, 40, height)); }
    // Stores the number as it comes, without limiting it, so the saturation seen in the tests has
    // to happen before the value arrives here. Other keys go on to WIDGET.
    bool set_property(uint32_t key, const TYPED_VALUE &value) override
    {
        if (key != code("valu"))
            return WIDGET::set_property(key, value);
        number = value.get_long();
        return true;
    }
    bool get_property(uint32_t key, TYPED_VALUE &value) const override
    {
        if (key != code("valu"))
            return WIDGET::get_property(key, value);
        value = TYPED_VALUE::construct_long(number);
        return true;
    }

    // Shared by all cells, because the button makes the cell itself and a test has no chance to
    // pass a height in; TearDown puts it back to 20.
    static inline int16_t height = 20;
    int32_t number = 0;
};

// Gives each test a current screen with a clock that moves only when told to. Tests call make(),
// send events to the parts, and read the number back through the button.
class PlusMinusButton : public testing::Test
{
protected:
    void SetUp() override
    {
        host::set_manual_ticks(20000);
        screen.make_current();
        screen.set_rectangle(RECTANGLE(0, 0, 800, 600));
        // The results are not used; the calls are there so that the class records exist before a
        // button looks for its middle by code.
        PLUS_MINUS_BUTTON::get_static_class_info();
        VALUE_CELL::get_static_class_info();
        RECORDING<WIDGET, code("tnov")>::get_static_class_info();
    }
    // Runs even when an ASSERT has ended the test early, so neither the manual clock nor a changed
    // cell height leaks into the next test.
    void TearDown() override
    {
        screen.delete_deferred();
        host::clear_manual_ticks();
        VALUE_CELL::height = 20;
    }

    PLUS_MINUS_BUTTON *make(uint32_t middle)
    {
        auto *made = new PLUS_MINUS_BUTTON(middle);
        made->set_rectangle(RECTANGLE(10, 10, 160, 16));
        screen.add_child(made, true, -1);
        // The tests look at the button's parts only after 'new ' has been posted. The event comes
        // after the rectangle is set, and may change it: a button 16 high grows to hold a taller
        // middle.
        EVENT created(code("new "));
        made->post_event(created);
        return made;
    }
    // Reads the number through the button's 'stat', which stands for the middle's 'valu'. EXPECT
    // is used because an ASSERT cannot appear in a function that returns a value.
    static int32_t value_of(PLUS_MINUS_BUTTON *button)
    {
        TYPED_VALUE value;
        EXPECT_TRUE(button->get_property(code("stat"), value));
        return value.get_long();
    }
    static void send(WIDGET *to, uint32_t type)
    {
        EVENT event(type);
        to->post_event(event);
    }

    RECORDING<SCREEN, code("tscn")> screen;
};

} // namespace

TEST_F(PlusMinusButton, StepsReachTheMiddleValueAndSaturateAtItsLimits)
{
    PLUS_MINUS_BUTTON *button = make(code("tval"));
    ASSERT_NE(button->get_plus_button(), nullptr);
    struct CASE
    {
        int32_t start;
        uint32_t pressed;
        int32_t expected;
    } cases[] = {
        {5, code("clic"), 4},
        {INT_MAX, code("clic"), INT_MAX - 1},
        {INT_MIN, code("clic"), INT_MIN},
    };
    // Each case sets its own start through the button's 'stat', so no step carries over from the
    // case before. A minus step at INT_MIN changes nothing.
    for (const CASE &c : cases) {
        button->set_property(code("stat"), TYPED_VALUE::construct_long(c.start));
        send(button->get_minus_button(), c.pressed);
        EXPECT_EQ(value_of(button), c.expected) << c.start;
    }
    button->set_property(code("stat"), TYPED_VALUE::construct_long(INT_MAX));
    send(button->get_plus_button(), code("clic"));
    EXPECT_EQ(value_of(button), INT_MAX) << "no wrap past the largest value";
    // At the largest value this double click has no effect. The two minus events that follow take
    // one step each, which gives INT_MAX - 2.
    send(button->get_plus_button(), code("dclc"));
    send(button->get_minus_button(), code("clic"));
    send(button->get_minus_button(), code("dclc"));
    EXPECT_EQ(value_of(button), INT_MAX - 2) << "a double click steps again";
}

// The middle is a plain recording widget, which has no 'valu', so a step finds nothing to change
// and must neither fail nor leave a value behind.
TEST_F(PlusMinusButton, AMiddleWithoutAValueIgnoresTheSteps)
{
    PLUS_MINUS_BUTTON *button = make(code("tnov"));
    ASSERT_NE(button->get_plus_button(), nullptr);
    // The cast is valid because the button was asked for a middle of class 'tnov', and the record
    // of that code belongs to this type.
    auto *middle = static_cast<RECORDING<WIDGET, code("tnov")> *>(button->get_middle());
    send(button->get_plus_button(), code("clic"));
    TYPED_VALUE value;
    EXPECT_FALSE(button->get_property(code("stat"), value));
    EXPECT_FALSE(middle->get_property(code("valu"), value));
    // The step reached the container, which answered it: it rose no further.
    EXPECT_EQ(screen.count(code("+=cl")), 0);
    // The raw click must not rise to the screen either; the step that came of it is what the
    // container answers.
    EXPECT_EQ(screen.count(code("clic")), 0);
}

// Time counts from the 'msdn' event, and each 'mssd' reports that the button is still held.
// Nothing steps at delay - 1, one step comes at delay + 1, and the next comes interval + 1 later.
// Half an interval more adds none, and the closing click adds the third.
TEST_F(PlusMinusButton, AHeldButtonStepsOnTheRepeatDelayThenEveryInterval)
{
    PLUS_MINUS_BUTTON *button = make(code("tval"));
    WIDGET *plus = button->get_plus_button();
    const SKIN_MANAGER &skin = *SKIN_MANAGER::get_instance();
    const uint32_t delay = skin.get_step_repeat_delay();
    const uint32_t interval = skin.get_step_repeat_interval();
    // The ticks used below are the skin's figures plus or minus small amounts, so very short
    // periods would blur the cases; this checks that they are long enough.
    ASSERT_GT(delay, 2u);
    ASSERT_GT(interval, 2u);
    send(plus, code("msdn"));
    send(plus, code("mssd"));
    EXPECT_EQ(value_of(button), 0) << "not before the delay";
    host::advance_manual_ticks(delay - 1);
    send(plus, code("mssd"));
    EXPECT_EQ(value_of(button), 0);
    // Goes from one tick before the delay to one tick after it, so the test does not settle what
    // happens exactly on it.
    host::advance_manual_ticks(2);
    send(plus, code("mssd"));
    // A second report at the same tick must not step again, since the next step is not yet due.
    send(plus, code("mssd"));
    EXPECT_EQ(value_of(button), 1) << "one step when the delay is due";
    host::advance_manual_ticks(interval + 1);
    send(plus, code("mssd"));
    EXPECT_EQ(value_of(button), 2) << "then one each interval";
    host::advance_manual_ticks(interval / 2);
    send(plus, code("mssd"));
    EXPECT_EQ(value_of(button), 2);
    send(plus, code("clic"));
    EXPECT_EQ(value_of(button), 3) << "and once more on release";
    // A fresh press waits for the delay again.
    send(plus, code("msdn"));
    // An interval has passed but not the delay, so a press that carried on the old repeat would
    // step here. This needs a skin whose delay is longer than interval + 1.
    host::advance_manual_ticks(interval + 1);
    send(plus, code("mssd"));
    EXPECT_EQ(value_of(button), 3);
}

TEST_F(PlusMinusButton, ATallMiddleStretchesTheButtons)
{
    // Has to come before make(), because the cell takes its height when it is constructed.
    VALUE_CELL::height = 30;
    PLUS_MINUS_BUTTON *button = make(code("tval"));
    ASSERT_NE(button->get_plus_button(), nullptr);
    EXPECT_EQ(button->get_height(), 30);
    // The event is sent down to the children and kept from rising, so the parts are laid out
    // without involving the screen.
    EVENT layout(code("layo"), EVENT::to_children_flag | EVENT::no_bubbling_flag);
    button->post_event(layout);
    for (WIDGET *part : {button->get_middle(), button->get_minus_button(), button->get_plus_button()})
        EXPECT_EQ(part->get_height(), 30);
    // The plus button ends flush with the whole button's right side: 10 + 160 = 170.
    EXPECT_EQ(button->get_plus_button()->get_rectangle().left + button->get_plus_button()->get_width(), 170);
}

TEST_F(PlusMinusButton, ListsMakeTheirOwnStepButtonsFromTheClassList)
{
    // The lists and their buttons are made by class code, so the toolkit's classes must be
    // registered before the first create_widget call.
    register_toolkit_classes();
    struct CASE
    {
        uint32_t list;
        uint32_t minus;
        uint32_t plus;
    } cases[] = {
        {code("slls"), code("+-mb"), code("+-pb")},
        {code("lrls"), code("+-lb"), code("+-rb")},
        {code("udls"), code("+-ub"), code("+-db")},
    };
    std::vector<SELECTION_LIST *> lists;
    for (const CASE &c : cases) {
        auto *list = static_cast<SELECTION_LIST *>(create_widget(c.list, PROPERTY_LIST()));
        ASSERT_NE(list, nullptr);
        screen.add_child(list, true, -1);
        ASSERT_NE(list->get_minus_button(), nullptr);
        ASSERT_NE(list->get_plus_button(), nullptr);
        EXPECT_EQ(list->get_minus_button()->get_class_info().get_class_code(), c.minus);
        EXPECT_EQ(list->get_plus_button()->get_class_info().get_class_code(), c.plus);
        list->add_item(RAW_STRING("North"), code("nrth"), 0);
        list->add_item(RAW_STRING("South"), code("soth"), 0);
        lists.push_back(list);
    }
    // Sent once, after every list has its items, so that each list starts with its first item
    // selected.
    screen.send_init();
    for (SELECTION_LIST *list : lists) {
        // The next-item button steps forward and is then disabled on the last item.
        EXPECT_EQ(list->get_popup()->get_selection(), code("nrth"));
        send(list->get_plus_button(), code("clic"));
        EXPECT_EQ(list->get_popup()->get_selection(), code("soth"));
        // With two items one step reaches the end: the plus button is disabled there, while the
        // minus button stays enabled because there is an item to go back to.
        EXPECT_FALSE(list->get_plus_button()->is_enabled());
        EXPECT_TRUE(list->get_minus_button()->is_enabled());
    }
}
