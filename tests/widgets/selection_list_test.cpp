// Selection lists: the step buttons and the pop-up are enabled only while they can act,
// and a step moves the pop-up's selection over the items that can be chosen.
#include "widgets/selection_list.h"

#include "recording_widgets.h"
#include "text_helpers.h"

#include "foundation/typed_value.h"
#include "screen_framework/screen.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/event.h"
#include "widgets/menu_item.h"
#include "widgets/modal_menu.h"

#include <gtest/gtest.h>

namespace {

// The fixture puts one selection list on a current screen. Tests run fill, then init, then select
// or step, and read the result from the pop-up's selection and the string enabled() builds.
class SelectionList : public testing::Test
{
protected:
    void SetUp() override
    {
        screen.make_current();
        screen.set_rectangle(RECTANGLE(0, 0, 1024, 768));
        // The result is dropped: the call is made for its effect, before create_widget names the
        // class by nothing but its code.
        SELECTION_LIST::get_static_class_info();
        list = static_cast<SELECTION_LIST *>(create_widget(SELECTION_LIST::class_code, PROPERTY_LIST()));
        // A fatal failure in SetUp makes gtest skip the test body, so the tests use list without
        // checking it again.
        ASSERT_NE(list, nullptr);
        list->set_rectangle(RECTANGLE(20, 20, 200, 22));
        screen.add_child(list, true, -1);
    }
    void TearDown() override { screen.delete_deferred(); }

    // Item i gets the id code("pos0") + i, so a full list runs from 'pos0' to 'pos3'. The count
    // can be at most 4, the number of names.
    void fill(int32_t count)
    {
        const char *names[] = {"Goalkeeper", "Defender", "Midfielder", "Forward"};
        for (int32_t i = 0; i < count; ++i)
            list->add_item(RAW_STRING(names[i]), code("pos0") + uint32_t(i), 0);
    }
    void init() { screen.send_init(); }
    // Posts to the list the kind of event named by the button class, with the signed amount under
    // 'valu'. It bypasses the buttons, so a test can ask for a step while the matching button is
    // disabled.
    void step(int32_t by)
    {
        EVENT event(PLUS_MINUS_BUTTON::step_type);
        event.set_value(code("valu"), TYPED_VALUE::construct_long(by));
        list->post_event(event);
    }
    // Minus, plus, pop-up: which are enabled.
    std::string enabled() const
    {
        std::string out;
        for (const WIDGET *part : {list->get_minus_button(), list->get_plus_button(),
                                   static_cast<WIDGET *>(list->get_popup())})
            out += part->is_enabled() ? '1' : '0';
        return out;
    }
    void select(uint32_t id)
    {
        // The property goes to the pop-up and not through the list, so the list is told to work
        // out its buttons afterwards; otherwise a check could read states from the selection
        // before.
        list->get_popup()->set_property(code("slct"), TYPED_VALUE::construct_unsigned_long(id));
        list->update_buttons();
    }

    RECORDING<SCREEN, code("tscn")> screen;
    SELECTION_LIST *list = nullptr;
};

} // namespace

TEST_F(SelectionList, ItsPartsSitSideBySide)
{
    ASSERT_NE(list->get_popup(), nullptr);
    ASSERT_NE(list->get_minus_button(), nullptr);
    ASSERT_NE(list->get_plus_button(), nullptr);
    EXPECT_EQ(list->get_child(0), list->get_popup());
    EXPECT_EQ(list->get_child(1), list->get_minus_button());
    EXPECT_EQ(list->get_child(2), list->get_plus_button());
    fill(2);
    init();
    EVENT layout(code("layo"), EVENT::to_children_flag | EVENT::no_bubbling_flag);
    list->post_event(layout);
    const RECTANGLE popup = list->get_popup()->get_rectangle();
    const RECTANGLE minus = list->get_minus_button()->get_rectangle();
    const RECTANGLE plus = list->get_plus_button()->get_rectangle();
    // The list has left 20 and width 200, so it ends at 220. Each part starts where the one before
    // it ends, which leaves neither a gap nor an overlap.
    EXPECT_EQ(popup.left, 20);
    EXPECT_EQ(minus.left, popup.left + popup.width);
    EXPECT_EQ(plus.left, minus.left + minus.width);
    EXPECT_EQ(plus.left + plus.width, 220);
    EXPECT_EQ(plus.height, list->get_height());
}

TEST_F(SelectionList, OneItemLeavesOnlyThePlusButtonForAnotherSelection)
{
    fill(1);
    init();
    select(code("pos0"));
    // The only item is already selected, so there is nothing to step to and nothing else to pick
    // in the pop-up.
    EXPECT_EQ(enabled(), "000");
    // A selection that is not among the items: plus steps to the item.
    select(code("none"));
    EXPECT_EQ(enabled(), "010");
    step(1);
    EXPECT_EQ(list->get_popup()->get_selection(), code("pos0"));
    EXPECT_EQ(enabled(), "000");
}

TEST_F(SelectionList, StepsPassOverItemsThatCannotBeChosenAndStopAtTheEnds)
{
    fill(4);
    MENU_ITEM_REF source;
    list->get_popup()->get_menu_source(source);
    // Index 1 is 'pos1'. With it disabled, the items that can be chosen are 'pos0', 'pos2' and
    // 'pos3', and a plus step from 'pos0' has to land on 'pos2'.
    source->get_item(1)->set_value(MENU_ITEM::disabled_key, TYPED_VALUE::construct_long(1));
    init();
    EXPECT_EQ(list->get_popup()->get_selection(), code("pos0")) << "the first item when none was chosen";
    step(-1);
    EXPECT_EQ(list->get_popup()->get_selection(), code("pos0")) << "nothing before the first";
    step(1);
    EXPECT_EQ(list->get_popup()->get_selection(), code("pos2"));
    // From 'pos2' there is a choice on both sides: minus reaches 'pos0' past the disabled item,
    // and plus reaches 'pos3'.
    EXPECT_EQ(enabled(), "111");
    step(1);
    EXPECT_EQ(list->get_popup()->get_selection(), code("pos3"));
    EXPECT_EQ(enabled(), "101");
    step(1);
    // A step past the last item leaves the selection where it is; it does not wrap round to
    // 'pos0'.
    EXPECT_EQ(list->get_popup()->get_selection(), code("pos3"));
    EXPECT_EQ(text_of(list->get_popup()->get_label().get_text()), "Forward");
}

TEST_F(SelectionList, ChoosingTheLastItemFromTheMenuDisablesPlus)
{
    fill(3);
    init();
    EXPECT_EQ(enabled(), "011");
    MENU_ITEM_REF source;
    list->get_popup()->get_menu_source(source);
    EVENT chosen(MODAL_MENU::chosen_type);
    // The event carries a pointer to the item itself, not its id. Index 2 is 'pos2', the last of
    // three, so plus has to go off without any step being made.
    chosen.set_value(code("item"), TYPED_VALUE::construct_pointer(source->get_item(2)));
    list->get_popup()->post_event(chosen);
    EXPECT_EQ(list->get_popup()->get_selection(), code("pos2"));
    EXPECT_EQ(enabled(), "101");
}

TEST_F(SelectionList, ADisabledListKeepsEveryPartDisabled)
{
    fill(3);
    init();
    select(code("pos1"));
    EXPECT_EQ(enabled(), "111");
    list->disable();
    // select() runs update_buttons each time, so this shows that the list's own disabled state
    // outweighs the first, the middle and the last item, and an id that is not in the list.
    for (uint32_t id : {code("pos0"), code("pos1"), code("pos2"), code("none")}) {
        select(id);
        EXPECT_EQ(enabled(), "000");
    }
    // The last id is among no items: nothing is selected, so plus can step to the first.
    list->enable();
    list->update_buttons();
    EXPECT_EQ(enabled(), "011");
}
