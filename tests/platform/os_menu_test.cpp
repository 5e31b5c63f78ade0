// The model of a window's menu bar: menus enter and leave the list of menus, items keep
// their flags.
#include "foundation/raw_string.h"
#include "platform/os_menu.h"

#include <gtest/gtest.h>

#include <memory>

TEST(OsMenu, AMenuMadeAndDeletedLeavesTheListAsItWas)
{
    auto first = std::make_unique<OS_MENU>();
    // The list is shared by the whole process and may already hold other menus, so positions are
    // taken relative to this count. It includes the first menu, which therefore sits at before -
    // 1, and the next one made lands at before.
    const int16_t before = BASE_OS_MENU::count_menus();
    auto second = std::make_unique<OS_MENU>();
    auto third = std::make_unique<OS_MENU>();
    ASSERT_EQ(BASE_OS_MENU::count_menus(), before + 2);
    EXPECT_EQ(BASE_OS_MENU::get_menu(before), second.get());

    // Deleting one in the middle keeps the order of the others.
    second.reset();
    ASSERT_EQ(BASE_OS_MENU::count_menus(), before + 1);
    EXPECT_EQ(BASE_OS_MENU::get_menu(before - 1), first.get());
    // The third menu has moved down one place into the gap left by the second.
    EXPECT_EQ(BASE_OS_MENU::get_menu(before), third.get());
    third.reset();
    EXPECT_EQ(BASE_OS_MENU::count_menus(), before);
}

TEST(OsMenu, ItemFlagsGiveTheTickAndTheDisabledState)
{
    // Bit 1 disables an item and bit 2 ticks it, independently of each other, so 3 gives an item
    // that is both disabled and ticked.
    const struct { int32_t flags; uint8_t enabled; uint8_t ticked; } cases[] = {
        {0, 1, 0},
        {1, 0, 0},
        {2, 1, 1},
        {3, 0, 1},
    };
    OS_MENU menu;
    // A menu has this placeholder as its title until one is set.
    EXPECT_STREQ(menu.get_title().get_text(), "<No Title Set>");
    menu.set_title(RAW_STRING("Screen History"));
    for (const auto &c : cases)
        menu.add_item(RAW_STRING("Squad"), 31, 1, c.flags, 7);
    ASSERT_EQ(menu.count_items(), 4);
    // Items keep the order in which they were added, so one index serves both the menu and the
    // table.
    for (int32_t i = 0; i < 4; ++i) {
        const BASE_OSM_ITEM *item = menu.get_item(i);
        EXPECT_EQ(item->is_enabled(), cases[i].enabled) << cases[i].flags;
        EXPECT_EQ(item->is_ticked(), cases[i].ticked) << cases[i].flags;
        EXPECT_EQ(item->get_group(), 1);
        EXPECT_EQ(item->get_style(), 0);
        EXPECT_EQ(item->get_value(), 7u);
        EXPECT_STREQ(item->get_text().get_text(), "Squad");
    }
    EXPECT_STREQ(menu.get_title().get_text(), "Screen History");

    menu.add_separator();
    // A separator is an ordinary entry that takes up an index, here 4 after the four items, with
    // empty text and zero values.
    const BASE_OSM_ITEM *separator = menu.get_item(4);
    EXPECT_EQ(separator->get_text().get_length(), 0);
    EXPECT_EQ(separator->is_enabled(), 1);
    EXPECT_EQ(separator->is_ticked(), 0);
    EXPECT_EQ(separator->get_group(), 0);
    EXPECT_EQ(separator->get_value(), 0u);
}

TEST(OsMenu, ClearingTwiceDoesNothingTheSecondTime)
{
    OS_MENU menu;
    menu.add_item(RAW_STRING("Club"), 31, 1, 2, 0);
    menu.add_separator();
    menu.clear_items();
    // The separator is removed along with the item.
    EXPECT_EQ(menu.count_items(), 0);
    menu.clear_items();
    EXPECT_EQ(menu.count_items(), 0);
    // The menu still takes items after being emptied.
    menu.add_item(RAW_STRING("Club"), 32, 1, 0, 0);
    EXPECT_EQ(menu.count_items(), 1);
}
