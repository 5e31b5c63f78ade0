// The money spinner on a screen: the amounts its list offers for each count, the step
// buttons held inside the bounds, the extra item, and wages stepped per year, whose every
// press must move the yearly figure shown and always end.
#include "dialog_fixture.h"

#include "database/wage_text.h"
#include "foundation/cash.h"
#include "game_panels/buttons/cash_selection_list.h"
#include "widgets/menu_item.h"
#include "widgets/plus_minus_button.h"
#include "widgets/popup_button.h"

#include <vector>

namespace {

// Fixes currency 0 and weekly wages for each test, since the amounts and texts depend on both.
// These settings lie outside the fixture and would carry over into other tests, so TearDown() puts
// them back.
class CashSelectionList : public DialogWindow
{
protected:
    void SetUp() override
    {
        DialogWindow::SetUp();
        // A failure here makes gtest skip the test body, but TearDown() still runs.
        ASSERT_TRUE(CASH::set_currency(0));
        set_wage_display_period(wage_period_week);
    }
    void TearDown() override
    {
        set_wage_display_period(wage_period_week);
        CASH::reset_currency();
        DialogWindow::TearDown();
    }
    // Builds the spinner from its bounds 'cmnv' and 'cmxv' and its amount 'csvl', and stages it on
    // the screen; the tests do not delete it. Null means that the class code made something else.
    CASH_SELECTION_LIST *make(int32_t minimum, int32_t maximum, int32_t amount)
    {
        PROPERTY_LIST properties;
        properties.set_value(code("cmnv"), TYPED_VALUE::construct_long(minimum));
        properties.set_value(code("cmxv"), TYPED_VALUE::construct_long(maximum));
        properties.set_value(code("csvl"), TYPED_VALUE::construct_long(amount));
        auto *list = dynamic_cast<CASH_SELECTION_LIST *>(create_widget(CASH_SELECTION_LIST::class_code, properties));
        if (list) {
            list->set_rectangle(RECTANGLE(200, 200, 220, 22));
            screen->stage(list);
            // The pop-up's own keys reach it once the parts exist.
            list->set_property(code("sele"), TYPED_VALUE::construct_unsigned_long(code("cash")));
            list->set_property(code("csvl"), TYPED_VALUE::construct_long(amount));
        }
        return list;
    }
    // Lists the item ids in menu order, which are the amounts themselves. The cast to a signed
    // type turns the id of the extra item back into -1. Without a pop-up or a menu the result is
    // empty.
    static std::vector<int32_t> offered(const CASH_SELECTION_LIST &list)
    {
        std::vector<int32_t> out;
        MENU_ITEM_REF items;
        if (const POPUP_BUTTON *popup = list.get_popup())
            popup->get_menu_source(items);
        for (int32_t i = 0; items && i < items->count_items(); ++i)
            out.push_back(static_cast<int32_t>(items->get_item(i)->get_id()));
        return out;
    }
    // Hands the step straight to the list, +1 for plus and -1 for minus. No button is clicked, so
    // a step can be tried even while its button is disabled.
    static void press(CASH_SELECTION_LIST &list, int32_t direction)
    {
        EVENT step(PLUS_MINUS_BUTTON::step_type, 0);
        step.set_value(code("valu"), TYPED_VALUE::construct_long(direction));
        list.step(step);
    }
    // Counts the 'cash' actions the screen has recorded. The tests here do not clear the record,
    // so the count runs from the start of the test.
    int selections() const
    {
        int n = 0;
        for (const EVENT &e : screen->seen)
            n += e.get_type() == ACTION_EVENT::action_type &&
                 e.get_value(WIDGET::action_key).get_unsigned_long() == code("cash");
        return n;
    }
};

TEST_F(CashSelectionList, EachCountOffersItsAmounts)
{
    // A count above 1 spreads the amounts evenly from the minimum: 1000000 / 4 gives steps of
    // 250000, and 100 / 6 is cut to 16, so the last amount is 96 and not 100. Count 1 offers the
    // minimum alone. The row from -2000000000 to 2000000000 has a span of 4000000000, too large
    // for 32 signed bits. Counts -1 and -2 choose fixed lists that ignore the maximum.
    const struct
    {
        int32_t minimum, maximum;
        int8_t count;
        std::vector<int32_t> amounts;
    } cases[] = {
        {0, 1000000, 5, {0, 250000, 500000, 750000, 1000000}},
        {0, 100, 7, {0, 16, 32, 48, 64, 80, 96}},
        {500, 9000, 1, {500}},
        {0, 100, 0, {}},
        {0, 100, -3, {}},
        {-2000000000, 2000000000, 3, {-2000000000, 0, 2000000000}},
        {0, 1000, -2, {0, 250, 500, 1000, 2500, 5000, 10000, 20000, 40000}},
        {0, 0, -1, {0, 100000, 250000, 500000, 1000000, 2500000, 5000000, 10000000, 15000000, 20000000}},
    };
    for (const auto &c : cases) {
        // 77 is in none of the lists and in some rows outside the bounds, so it shows that the
        // amount is not pulled towards either.
        CASH_SELECTION_LIST *list = make(c.minimum, c.maximum, 77);
        ASSERT_NE(list, nullptr);
        list->setup_amounts(c.count);
        EXPECT_EQ(offered(*list), c.amounts) << int(c.count);
        EXPECT_EQ(list->get_amount(), 77) << "the amount shown stays";
    }
    EXPECT_EQ(selections(), 0) << "setting amounts reports nothing";
}

TEST_F(CashSelectionList, TheStepButtonsStayInsideTheBounds)
{
    // The small sums go past the maximum; the buttons do not.
    CASH_SELECTION_LIST *list = make(0, 1000, 1000);
    ASSERT_NE(list, nullptr);
    list->setup_amounts(-2);
    settle();
    EXPECT_FALSE(list->can_step_up());
    EXPECT_FALSE(list->get_plus_button()->is_enabled());
    EXPECT_TRUE(list->get_minus_button()->is_enabled());
    press(*list, 1);
    EXPECT_EQ(list->get_amount(), 1000) << "a plus step at the maximum changes nothing";
    press(*list, -1);
    const int32_t lower = list->get_amount();
    // Only the range is checked, because the exact amount depends on the rounding of the step.
    EXPECT_LT(lower, 1000);
    EXPECT_GE(lower, 0);
    EXPECT_TRUE(list->can_step_up());
    EXPECT_EQ(selections(), 2) << "each press reports the amount";
    // Held down to the bottom, it stops at the minimum.
    for (int i = 0; i < 100 && list->can_step_down(); ++i)
        press(*list, -1);
    EXPECT_GE(list->get_amount(), 0);
    EXPECT_FALSE(list->get_minus_button()->is_enabled());
    picture("cash_selection_list.png");
}

TEST_F(CashSelectionList, TheExtraItemComesFirstAndIsTestedAsMinusOne)
{
    CASH_SELECTION_LIST *list = make(0, 1000000, 0);
    ASSERT_NE(list, nullptr);
    // Both properties are set before setup_amounts(), which builds the menu with the extra item in
    // it.
    list->set_property(code("csab"), TYPED_VALUE::construct_bool(true));
    list->set_property(code("csbs"), TYPED_VALUE::construct_text("Not for sale"));
    list->setup_amounts(0);
    EXPECT_EQ(offered(*list), std::vector<int32_t>{-1}) << "count 0 leaves the extra item alone";
    list->setup_amounts(5);
    // Five amounts and the extra item in front of them.
    ASSERT_EQ(offered(*list).size(), 6u);
    EXPECT_EQ(offered(*list)[0], -1);
    MENU_ITEM_REF items;
    list->get_popup()->get_menu_source(items);
    EXPECT_EQ(text_of(items->get_item(0)->get_text()), "Not for sale");
    list->set_value(-1, true);
    EXPECT_EQ(text_property(list->get_popup()), "Not for sale");
    EXPECT_FALSE(list->can_step_down()) << "below -1 is below the minimum";
    EXPECT_TRUE(list->can_step_up());
}

TEST_F(CashSelectionList, AWageStepPerYearAlwaysMovesTheYearlyFigureAndEnds)
{
    // Set before the list is made; TearDown() goes back to weeks.
    set_wage_display_period(wage_period_year);
    CASH_SELECTION_LIST *list = make(0, 100000, 10000);
    ASSERT_NE(list, nullptr);
    list->set_property(code("uswg"), TYPED_VALUE::construct_bool(true));
    list->set_property(code("crst"), TYPED_VALUE::construct_long(CASH::round_tiny));
    list->setup_amounts(7);
    // The yearly figure as shown: 10000 a week is 520000 a year before rounding. Rounding can give
    // two close weekly wages the same yearly figure, so a step has to go on until this value
    // changes.
    const auto yearly = [](int32_t weekly) {
        return CASH(weekly * 52).get_converted_value(CASH::round_large);
    };
    for (int32_t press_count = 0; press_count < 5; ++press_count) {
        const int32_t before = list->get_amount();
        press(*list, -1);
        EXPECT_NE(yearly(list->get_amount()), yearly(before)) << before;
        EXPECT_GE(list->get_amount(), 0);
    }
    // From near the top, upward presses stop at the maximum without passing it.
    list->set_value(99990, true);
    for (int i = 0; i < 10; ++i)
        press(*list, 1);
    EXPECT_LE(list->get_amount(), 100000);
    EXPECT_NE(text_property(list->get_popup()).find("p/a"), std::string::npos) << text_property(list->get_popup());
}

} // namespace
