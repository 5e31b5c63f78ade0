// The season chooser: one item per year with the season text as its label and the year as
// its id, the selection set even when no item stands for it, and a refill replacing all.
#include "recording_widgets.h"
#include "text_helpers.h"

#include "foundation/property_list.h"
#include "foundation/typed_value.h"
#include "game_panels/buttons/season_selection_list.h"
#include "screen_framework/screen.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/menu_item.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The list is reached through the screen it is added to, so a test can go straight to
// setup_seasons and then read the popup or the step buttons.
class SeasonSelectionList : public testing::Test
{
protected:
    void SetUp() override
    {
        screen.make_current();
        SEASON_SELECTION_LIST::get_static_class_info();
        // The list is made from its class code with no properties, and the cast is unchecked; the
        // assertion below catches a null result, not a widget of another class.
        list = static_cast<SEASON_SELECTION_LIST *>(create_widget(SEASON_SELECTION_LIST::class_code, PROPERTY_LIST()));
        ASSERT_NE(list, nullptr);
        screen.add_child(list, true, -1);
        screen.send_init();
    }
    void TearDown() override { screen.delete_deferred(); }

    // "id=text" for each item, joined by "; ".
    std::string items() const
    {
        // A popup without a menu source leaves this reference empty, and the loop then ends at
        // once. An empty result therefore means no source or no items.
        MENU_ITEM_REF source;
        list->get_popup()->get_menu_source(source);
        std::string out;
        for (int32_t i = 0; source && i < source->count_items(); ++i) {
            const MENU_ITEM *item = source->get_item(i);
            out += (out.empty() ? "" : "; ") + std::to_string(item->get_id()) + "=" + text_of(item->get_text());
        }
        return out;
    }

    RECORDING<SCREEN, code("tscn")> screen;
    SEASON_SELECTION_LIST *list = nullptr;
};

} // namespace

// The second year is written as its last two digits: 1999 gives 00 and 2009 gives 10. The plain
// flag wins over the two-year flag and drops the prefix as well, so 2001 with both set is just
// "2001".
TEST(SeasonText, PrefixFlagsAndTwoDigitYears)
{
    const struct
    {
        uint16_t year;
        bool two_year;
        bool plain;
        const char *text;
    } cases[] = {
        {2003, true, false, "Season 2003/04"},
        {1999, true, false, "Season 1999/00"},
        {2009, true, false, "Season 2009/10"},
        {2003, false, false, "Season 2003"},
        {2001, true, true, "2001"},
        {2001, false, true, "2001"},
    };
    for (const auto &c : cases) {
        RAW_STRING out;
        season_text(c.year, c.two_year, c.plain, RAW_STRING("Season "), out);
        EXPECT_EQ(text_of(out), c.text) << c.year << c.two_year << c.plain;
    }
}

TEST_F(SeasonSelectionList, FillsOneItemPerYearAndSelectsTheGivenYear)
{
    // The arguments run selected year, first year, last year. 2000 lies between 1999 and 2001, so
    // there is a year to step to on both sides and both buttons are enabled.
    list->setup_seasons(2000, 1999, 2001, true, false, RAW_STRING("Season "));
    EXPECT_EQ(items(), "1999=Season 1999/00; 2000=Season 2000/01; 2001=Season 2001/02");
    EXPECT_EQ(list->get_popup()->get_selection(), 2000u);
    EXPECT_EQ(text_of(list->get_popup()->get_label().get_text()), "Season 2000/01");
    EXPECT_TRUE(list->get_minus_button()->is_enabled());
    EXPECT_TRUE(list->get_plus_button()->is_enabled());

    // A refill replaces every item; the last year leaves plus nothing to step to.
    list->setup_seasons(2001, 2001, 2001, false, true, RAW_STRING("Season "));
    EXPECT_EQ(items(), "2001=2001");
    EXPECT_FALSE(list->get_plus_button()->is_enabled());
    EXPECT_FALSE(list->get_minus_button()->is_enabled());
}

TEST_F(SeasonSelectionList, AFirstYearAboveTheLastLeavesNoItemsButKeepsTheSelection)
{
    // This fill puts three items in the list, so the empty text after the next call shows that
    // they were removed and not that the list had been empty throughout.
    list->setup_seasons(1999, 1999, 2001, true, false, RAW_STRING("Season "));
    list->setup_seasons(2004, 2005, 2003, true, false, RAW_STRING("Season "));
    EXPECT_EQ(items(), "");
    EXPECT_EQ(list->get_popup()->get_selection(), 2004u);
}
