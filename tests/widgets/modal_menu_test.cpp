// Pop-up menus on a modal sheet over a 1024 by 768 screen: placement, scrolling, keys,
// type-ahead, the submenu delay and the events a choice or a cancel sends the target.
#include "widgets/modal_menu.h"

#include "recording_widgets.h"
#include "text_helpers.h"

#include "foundation/typed_value.h"
#include "platform/font_table.h"
#include "platform/host/host.h"
#include "platform/image.h"
#include "platform/outline_font.h"
#include "screen_framework/screen.h"
#include "screen_framework/skin_manager.h"
#include "widgets/event.h"
#include "widgets/menu_item.h"
#include "widgets/modal_sheet.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Every character 5 pixels wide, a line 14 high: a row of the plain look is 20 high.
class BLANK_FONT : public OUTLINE_FONT
{
public:
    // Reports itself loaded without any font file, so text is measured with the fixed numbers
    // below and the expected sizes don't depend on an installed font.
    bool is_loaded() const override { return true; }
    void set_style(uint8_t, uint8_t, uint8_t) override {}
    int16_t ascent() const override { return 11; }
    int16_t line_height() const override { return 14; }
    int16_t text_width(const RAW_STRING &text, uint8_t) const override { return int16_t(text.get_length() * 5); }
    bool draw_text(IMAGE_BASE *, int16_t, int16_t, COLOUR, const RAW_STRING &, FONT_CELL_CALLBACK) override
    {
        // Nothing is drawn. The tests check positions and sizes, never the pixels of text.
        return false;
    }
};

constexpr int32_t row = 20;

// Opens menus for one focusable target and posts events straight to the menu or its sheet, without
// a window. Time stands still unless a test advances it, and the target records what it is told.
class ModalMenu : public testing::Test
{
protected:
    void SetUp() override
    {
        // With manual ticks the scroll interval, the typing timeout and the submenu delay can be
        // crossed by an exact amount.
        host::set_manual_ticks(50000);
        // The table is given the address of a member, so TearDown has to take it out again before
        // the fixture is destroyed.
        FONT_TABLE::set_font(1, &font);
        // open_popup_menu is given no screen; the menus' sheets turn up as layers of this one.
        screen.make_current();
        screen.set_rectangle(RECTANGLE(0, 0, 1024, 768));
        target = new RECORDING_WIDGET;
        target->set_property(code("id  "), TYPED_VALUE::construct_unsigned_long(code("trgt")));
        // The target has to be able to hold the focus, since a test checks that closing the menu
        // gives it back.
        target->add_flags(WIDGET_FLAGS::accepts_focus);
        screen.add_child(target, true, -1);
        screen.send_init();
        screen.set_focus(target);
        source = MENU_ITEM_REF(new MENU_ITEM_SOURCE(false, code("menu")));
    }
    void TearDown() override
    {
        // Closed menus and sheets wait for this call to be deleted. It runs while the font and the
        // manual clock are still in place.
        screen.delete_deferred();
        FONT_TABLE::set_font(1, nullptr);
        host::clear_manual_ticks();
    }

    // Ids run from 1 to count, so no item has id 0.
    void add_items(int32_t count)
    {
        for (int32_t i = 0; i < count; ++i)
            source->add_item(RAW_STRING("Item"), uint32_t(i + 1));
    }
    MODAL_MENU *open(RECTANGLE bounds, int32_t mode, PROPERTY_LIST extra = PROPERTY_LIST())
    {
        // The test's extra properties go in first and the four set below replace any with the same
        // code. The list holds only a plain pointer to the source, which the fixture's reference
        // keeps alive while the menu is open.
        PROPERTY_LIST properties(extra);
        properties.set_value(code("itms"), TYPED_VALUE::construct_pointer(source.get()));
        // Cast while the type is still known, so that the stored pointer is the address of the
        // WIDGET part.
        properties.set_value(code("targ"), TYPED_VALUE::construct_pointer(static_cast<WIDGET *>(target)));
        properties.set_value(code("tbnd"), TYPED_VALUE::construct_rectangle(bounds));
        properties.set_value(code("mode"), TYPED_VALUE::construct_long(mode));
        MODAL_MENU *menu = MODAL_MENU::open_popup_menu(properties);
        // Forgets what opening itself sent, such as the change of focus, so that counts start at
        // zero for the test's own events.
        target->seen.clear();
        return menu;
    }
    // The centre of the item's row on the screen.
    POINT row_centre(const MODAL_MENU &menu, int32_t index) const
    {
        // The index must name an existing item, and the menu must be open, because the item's
        // rectangle comes from the menu's layout. The height of the rows scrolled off the top is
        // subtracted, so the result also holds for a scrolled menu.
        const MENU_ITEM *item = source->get_item(index);
        const int16_t y = int16_t(menu.get_y() + MODAL_MENU::get_top_margin() + item->rectangle.top -
                                  menu.get_first_row_top() + item->rectangle.height / 2);
        return POINT(int16_t(menu.get_x() + menu.get_width() / 2), y);
    }
    // Posts to the given widget directly, with no hit test, so a position outside that widget
    // still reaches it. The default position serves events such as idle, where the tests give
    // none.
    static bool post(WIDGET &widget, uint32_t type, POINT position = POINT(0, 0))
    {
        EVENT event(type, 0);
        event.set_value(code("posn"), TYPED_VALUE::construct_coordinate(position));
        return widget.post_event(event);
    }
    // Sends a command key as a code with no character, and typed text as code 0 with a character.
    // In these tests 14 moves the highlight down, 13 moves it up, 4 chooses and 1 cancels;
    // modifier 1 makes an arrow scroll instead.
    static void key(WIDGET &widget, int32_t key_code, char character = 0, uint8_t modifiers = 0)
    {
        EVENT event(code("keyp"), 0);
        event.set_value(code("code"), TYPED_VALUE::construct_unsigned_long(uint32_t(key_code)));
        event.set_value(code("key "), TYPED_VALUE::construct_unsigned_char(uint8_t(character)));
        event.set_value(code("mods"), TYPED_VALUE::construct_unsigned_char(modifiers));
        widget.post_event(event);
    }
    // What the target was told, leaving out highlights and the focus.
    std::vector<std::string> told() const { return target->types({code("ithi"), code("focg"), code("focl")}); }
    MODAL_SHEET *sheet() { return dynamic_cast<MODAL_SHEET *>(screen.get_top_layer()); }
    // Accepts the null that last() may give for an event never sent, and an event without an item;
    // both give an empty string, so a failed check prints a label instead of crashing.
    static std::string label_of(const EVENT *event)
    {
        const auto *item = event ? static_cast<const MENU_ITEM *>(event->get_pointer(code("item"))) : nullptr;
        return item ? text_of(item->get_text()) : std::string();
    }

    // Declared before the screen and so destroyed after it: the font outlives the widgets measured
    // with it.
    BLANK_FONT font;
    RECORDING<SCREEN, code("tscn")> screen;
    RECORDING_WIDGET *target = nullptr;
    MENU_ITEM_REF source;
};

} // namespace

TEST_F(ModalMenu, OpensOnTheSideWithRoomAndCutsToTheRoomThatIsLeft)
{
    // 15 rows are 300 pixels of items.
    add_items(15);
    // Asked of the class, so the expected heights follow if the margins change.
    const int32_t margins = MODAL_MENU::get_top_margin() + MODAL_MENU::get_bottom_margin();
    // With 100 pixels below, the button's top is 768 - 100 - 20 = 648, and the menu's last pixel
    // row falls on that row. Its width is then its own: "Item" is 20 pixels plus 16 for margins.
    // With 130 below, the button's top is 618, the menu starts at 637 and its 130 pixels end at
    // 767, inside the screen.
    const struct { int16_t room_below; int32_t top; int32_t height; int32_t width; int32_t mode; } cases[] = {
        // 100 pixels below is short of the menu and of 128: it opens above, and switching
        // sides drops the option that made it as wide as the button.
        {100, 648 - (300 + margins) + 1, 300 + margins, 20 + 16, MODAL_MENU::above},
        // 130 pixels is short of the menu but enough to stay below, cut to the room.
        {130, 618 + 20 - 1, 130, 120, MODAL_MENU::below | 0x40000},
    };
    for (const auto &c : cases) {
        const RECTANGLE button(300, int16_t(768 - c.room_below - 20), 120, 20);
        // Both cases ask for the same mode; what get_mode() returns afterwards is the side and
        // options really used.
        MODAL_MENU *menu = open(button, MODAL_MENU::below | 0x40000);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->get_y(), c.top) << c.room_below;
        EXPECT_EQ(menu->get_height(), c.height) << c.room_below;
        EXPECT_EQ(menu->get_x(), 300);
        EXPECT_EQ(menu->get_width(), c.width) << c.room_below;
        EXPECT_EQ(menu->get_mode(), c.mode) << c.room_below;
        // Cancelling only closes the menu. The deferred deletion then clears the old sheet away
        // before the next case opens one.
        menu->cancel();
        screen.delete_deferred();
    }
}

TEST_F(ModalMenu, AMenuBesideItsTargetGoesToTheOtherSideRatherThanCutItsLabels)
{
    // 40 characters of 5 pixels and 16 for the margins: 216 pixels across.
    source->add_item(RAW_STRING("Notes On A Player Of A Rather Long Name."), 1);
    const int32_t width = 40 * 5 + 16;
    // In the first case the button ends at 600 + 274 = 874, leaving 1024 - 874 = 150, so the menu
    // goes left and starts at 600 - 216 + 1 = 385. In the second it starts at 100 + 10 - 1 = 109.
    // In the third it starts at 873 and is cut from 216 to 150. Each time it overlaps the button
    // by one column.
    const struct { int16_t left; int16_t span; int32_t x; int32_t width; int32_t mode; } cases[] = {
        // 150 pixels to the right: more than 128, short of the menu; the left holds it.
        {600, 274, 600 - width + 1, width, MODAL_MENU::to_left},
        // Room enough to the right: it stays there.
        {100, 10, 109, width, MODAL_MENU::to_right},
        // Short on both sides (150 right, 150 left): it stays right, cut to the room.
        {150, 724, 873, 150, MODAL_MENU::to_right},
    };
    for (const auto &c : cases) {
        MODAL_MENU *menu = open(RECTANGLE(c.left, 100, c.span, 20), MODAL_MENU::to_right);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->get_x(), c.x) << c.left;
        EXPECT_EQ(menu->get_width(), c.width) << c.left;
        // Only the low byte is compared, as it holds the side; options such as 0x40000 lie above
        // it.
        EXPECT_EQ(menu->get_mode() & 0xFF, c.mode) << c.left;
        menu->cancel();
        screen.delete_deferred();
    }
}

TEST_F(ModalMenu, SubmenusOpenTowardsTheSideWithRoom)
{
    source->add_item(RAW_STRING("Squad"), 1);
    source->add_submenu(RAW_STRING("Teams"), 2)->add_item(RAW_STRING("First"), 3);
    // "Teams" is 25 pixels; 16 either side and 16 for the arrows.
    const int16_t width = 25 + 16 + 16;
    // An item's text starts 8 pixels in, after the left margin. When submenus open to the left,
    // the 16-pixel arrow column comes first and moves the text to 24.
    const struct { int32_t right_room; int32_t side; int16_t item_left; } cases[] = {
        {100, MODAL_MENU::to_left, 24},
        {200, MODAL_MENU::to_right, 8},
    };
    for (const auto &c : cases) {
        // Places the button so that the menu's right edge leaves exactly the wanted room: for 100
        // the left is 1024 - 100 - 57 = 867, and 867 + 57 = 924.
        const RECTANGLE button(int16_t(1024 - c.right_room - width), 100, 30, 20);
        MODAL_MENU *menu = open(button, MODAL_MENU::below);
        ASSERT_NE(menu, nullptr);
        // Checks the arithmetic above before the side is judged by it.
        EXPECT_EQ(1024 - (menu->get_x() + menu->get_width()), c.right_room);
        EXPECT_EQ(menu->get_submenu_side(), c.side) << c.right_room;
        // The arrows' column lies on the side the submenus open.
        EXPECT_EQ(source->get_item(0)->rectangle.left, c.item_left) << c.right_room;
        menu->cancel();
        screen.delete_deferred();
    }
}

TEST_F(ModalMenu, ALongMenuShowsTheDownMarkAndScrollsOneRowPerInterval)
{
    // 60 rows: 1200 pixels on a 768-pixel screen.
    add_items(60);
    MODAL_MENU *menu = open(RECTANGLE(100, 0, 80, 20), MODAL_MENU::below);
    ASSERT_NE(menu, nullptr);
    // The menu overlaps the button's last row and stops one pixel short of the screen's end: 19 +
    // 748 = 767.
    EXPECT_EQ(menu->get_y(), 19);
    EXPECT_EQ(menu->get_height(), 768 - 20);
    IMAGE image;
    image.create(1024, 768, COLOUR(0xFFFFFFFFu));
    menu->draw(image);
    EXPECT_TRUE(menu->has_more_below());
    EXPECT_GT(menu->get_last_first_row(), 0);

    // Below the last full row, within the menu.
    const POINT below(140, int16_t(menu->get_y() + menu->get_height() - 3));
    post(*menu, code("msmv"), below);
    EXPECT_EQ(menu->get_first_row(), 0) << "the interval has not passed yet";
    // Read from the skin, so the steps below stay right whatever interval it sets.
    const int32_t interval = SKIN_MANAGER::get_instance()->get_scroll_interval();
    // One tick past the interval, so the next pointer event may scroll. Time passing scrolls
    // nothing by itself; the event does.
    host::advance_manual_ticks(uint32_t(interval + 1));
    post(*menu, code("msmv"), below);
    EXPECT_EQ(menu->get_first_row(), 1);
    post(*menu, code("msmv"), below);
    EXPECT_EQ(menu->get_first_row(), 1) << "one row per interval";
    // Three intervals have gone by, yet the missed ones are not made up for.
    host::advance_manual_ticks(uint32_t(3 * interval));
    post(*menu, code("msmv"), below);
    EXPECT_EQ(menu->get_first_row(), 2) << "a late poll still scrolls one row";

    // Above the item area it scrolls back up.
    host::advance_manual_ticks(uint32_t(interval + 1));
    // One pixel into the menu lies in the top margin, above the first row.
    post(*menu, code("msmv"), POINT(140, int16_t(menu->get_y() + 1)));
    EXPECT_EQ(menu->get_first_row(), 1);
}

TEST_F(ModalMenu, KeysMoveTheHighlightOnlyOnceThereIsOne)
{
    for (const char *text : {"Squad", "Staff", "Tactics", "Stadium"})
        source->add_item(RAW_STRING(text), code("    ") + uint32_t(source->count_items()));
    // Disables "Staff", the row that the down key has to pass over.
    source->get_item(1)->set_value(MENU_ITEM::disabled_key, TYPED_VALUE::construct_long(1));
    MODAL_MENU *menu = open(RECTANGLE(100, 100, 80, 20), MODAL_MENU::below);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(screen.get_focus(), menu);
    // Without a highlight the arrows have no row to start from: they neither set one nor send a
    // highlight event.
    key(*menu, 14);
    key(*menu, 13);
    EXPECT_EQ(menu->get_highlighted_item(), nullptr);
    EXPECT_EQ(target->count(code("ithi")), 0);

    // The pointer supplies the first highlight; from here on the arrows work.
    post(*menu, code("msmv"), row_centre(*menu, 0));
    EXPECT_EQ(label_of(target->last(code("ithi"))), "Squad");
    // Down passes over the disabled row.
    key(*menu, 14);
    EXPECT_EQ(label_of(target->last(code("ithi"))), "Tactics");
    EXPECT_TRUE(menu->is_keyboard_mode());
    // The first press reaches "Stadium", the last row. The second stays there and does not wrap
    // round to the top.
    key(*menu, 14);
    key(*menu, 14);
    EXPECT_EQ(text_of(menu->get_highlighted_item()->get_text()), "Stadium") << "nothing past the end";
    key(*menu, 13);
    EXPECT_EQ(text_of(menu->get_highlighted_item()->get_text()), "Tactics");
}

TEST_F(ModalMenu, TypingWithinASecondExtendsTheTypedText)
{
    for (const char *text : {"Squad", "Staff", "Tactics"})
        source->add_item(RAW_STRING(text), uint32_t(source->count_items() + 1));
    MODAL_MENU *menu = open(RECTANGLE(100, 100, 80, 20), MODAL_MENU::below);
    ASSERT_NE(menu, nullptr);
    // Unlike the arrows, typing needs no highlight to start from: the first item beginning with
    // the letter gets it.
    key(*menu, 0, 's');
    EXPECT_EQ(text_of(menu->get_highlighted_item()->get_text()), "Squad");
    host::advance_manual_ticks(500);
    // Half a second later the text grows to "st", which "Squad" no longer matches, so the
    // highlight moves on to "Staff".
    key(*menu, 0, 't');
    EXPECT_EQ(text_of(menu->get_highlighted_item()->get_text()), "Staff");
    EXPECT_TRUE(menu->is_keyboard_mode());
    // More than a second has passed, so the next letter starts afresh. Added to the old text it
    // would make "stt", which matches no item.
    host::advance_manual_ticks(1200);
    key(*menu, 0, 't');
    EXPECT_EQ(text_of(menu->get_highlighted_item()->get_text()), "Tactics");
}

TEST_F(ModalMenu, ASubmenuOpensOnlyAfterItsRowHasBeenHighlightedForTheDelay)
{
    source->add_item(RAW_STRING("Squad"), 1);
    MENU_ITEM_SOURCE *teams = source->add_submenu(RAW_STRING("Teams"), 2);
    teams->add_item(RAW_STRING("First"), 3);
    MODAL_MENU *menu = open(RECTANGLE(100, 100, 80, 20), MODAL_MENU::below);
    ASSERT_NE(menu, nullptr);
    CONTAINER *layer = sheet();
    ASSERT_NE(layer, nullptr);

    // Moving on before the delay opens nothing.
    post(*menu, code("msmv"), row_centre(*menu, 1));
    // After 200 ticks the pointer leaves the row, and 400 more pass before the idle event. That is
    // longer than the delay in all, but the submenu's row was not highlighted throughout, so only
    // the menu itself is on the sheet.
    host::advance_manual_ticks(200);
    post(*menu, code("msmv"), row_centre(*menu, 0));
    host::advance_manual_ticks(400);
    post(*menu, code("idle"));
    EXPECT_EQ(layer->count_children(), 1);

    post(*menu, code("msmv"), row_centre(*menu, 1));
    // The submenu is still closed after 340 ticks and open after 360, so the delay lies between
    // them. It is the idle event that opens it, once enough time has gone by.
    host::advance_manual_ticks(340);
    post(*menu, code("idle"));
    EXPECT_EQ(teams->get_open_submenu(), nullptr);
    host::advance_manual_ticks(20);
    post(*menu, code("idle"));
    MODAL_MENU *submenu = teams->get_open_submenu();
    ASSERT_NE(submenu, nullptr);
    // Menu and submenu share one sheet, and the submenu reports to the same target as its parent.
    EXPECT_EQ(layer->count_children(), 2);
    EXPECT_EQ(submenu->get_target(), target);
    // Beside the menu, level with the row it was opened from, on the menu's submenu side:
    // neither the arrows' column nor the menu's edge is covered.
    EXPECT_EQ(submenu->get_x(), menu->get_x() + menu->get_width() - 1);
    EXPECT_EQ(submenu->get_y(), menu->get_y() + MODAL_MENU::get_top_margin() + source->get_item(1)->rectangle.top -
                                    menu->get_first_row_top());

    // Keys go to the open submenu; the highlight moving away closes it.
    key(*menu, 0, 'f');
    EXPECT_EQ(label_of(target->last(code("ithi"))), "First");
    post(*menu, code("msmv"), row_centre(*menu, 0));
    EXPECT_EQ(teams->get_open_submenu(), nullptr);
    // The submenu counts as closed at once, but stays a child of the sheet until the deferred
    // deletion.
    screen.delete_deferred();
    EXPECT_EQ(layer->count_children(), 1);
}

TEST_F(ModalMenu, AChoiceSendsTheSelectionThenTheChoiceThenTheClose)
{
    source->add_item(RAW_STRING("Squad"), code("sqad"));
    source->add_item(RAW_STRING("Fixtures"), code("fixt"), code("goto"));
    // The screens' context menus give an action code: the item's own action replaces it.
    PROPERTY_LIST extra;
    // With this property the selection arrives as an action event instead of the default itsl. It
    // carries the item's own action, goto, and in slct the item's id, fixt.
    extra.set_value(code("sele"), TYPED_VALUE::construct_long(0));
    MODAL_MENU *menu = open(RECTANGLE(100, 100, 80, 20), MODAL_MENU::below, extra);
    ASSERT_NE(menu, nullptr);
    post(*menu, code("msmv"), row_centre(*menu, 1));
    post(*menu, code("clic"), row_centre(*menu, 1));
    EXPECT_EQ(told(), (std::vector<std::string>{"actn", "mits", "mcan"}));
    const EVENT *selection = target->last(code("actn"));
    ASSERT_NE(selection, nullptr);
    EXPECT_EQ(selection->get_value(code("actn")).get_unsigned_long(), code("goto"));
    EXPECT_EQ(selection->get_value(code("slct")).get_unsigned_long(), code("fixt"));
    EXPECT_EQ(target->last(code("mits"))->get_value(code("slct")).get_unsigned_long(), code("fixt"));
    EXPECT_EQ(screen.get_focus(), target) << "the focus goes back";
    EXPECT_EQ(sheet(), nullptr);
    // A second click on the closing menu tells nobody again.
    post(*menu, code("clic"), row_centre(*menu, 1));
    EXPECT_EQ(told().size(), 3u);
}

TEST_F(ModalMenu, TheDefaultSelectionEventAndEscape)
{
    source->add_item(RAW_STRING("Squad"), code("sqad"));
    MODAL_MENU *menu = open(RECTANGLE(100, 100, 80, 20), MODAL_MENU::below);
    ASSERT_NE(menu, nullptr);
    post(*menu, code("msmv"), row_centre(*menu, 0));
    // Chooses the highlighted row by key. With no action code given, the selection goes out as
    // itsl, ahead of the choice and the close.
    key(*menu, 4);
    EXPECT_EQ(told(), (std::vector<std::string>{"itsl", "mits", "mcan"}));

    target->seen.clear();
    menu = open(RECTANGLE(100, 100, 80, 20), MODAL_MENU::below);
    post(*menu, code("msmv"), row_centre(*menu, 0));
    // Cancelling sends the close alone, even though a row is highlighted.
    key(*menu, 1);
    EXPECT_EQ(told(), (std::vector<std::string>{"mcan"}));
}

TEST_F(ModalMenu, AReleaseOutsideCancelsOnlyInPressDragMode)
{
    source->add_item(RAW_STRING("Squad"), code("sqad"));
    for (bool press_drag : {false, true}) {
        PROPERTY_LIST extra;
        // Runs with the mode off first, then on; everything else is the same in both passes.
        extra.set_value(code("mmod"), TYPED_VALUE::construct_bool(press_drag));
        MODAL_MENU *menu = open(RECTANGLE(100, 100, 80, 20), MODAL_MENU::below, extra);
        ASSERT_NE(menu, nullptr);
        CONTAINER *layer = sheet();
        ASSERT_NE(layer, nullptr);
        // Goes to the sheet, which receives what happens outside the menu. In press-drag mode this
        // release cancels; otherwise the menu stays open until a click.
        post(*layer, code("msup"), POINT(600, 600));
        EXPECT_EQ(target->count(code("mcan")), press_drag ? 1 : 0) << press_drag;
        EXPECT_EQ(sheet() == nullptr, press_drag);
        // A click outside always cancels.
        if (!press_drag) {
            post(*layer, code("clic"), POINT(600, 600));
            // The release before it sent no close, so the single one counted comes from the click.
            EXPECT_EQ(target->count(code("mcan")), 1);
            EXPECT_EQ(sheet(), nullptr);
        }
        screen.delete_deferred();
        target->seen.clear();
    }
}

TEST_F(ModalMenu, ATargetDestroyedWhileTheMenuIsOpenIsForgotten)
{
    source->add_item(RAW_STRING("Squad"), code("sqad"));
    MODAL_MENU *menu = open(RECTANGLE(100, 100, 80, 20), MODAL_MENU::below);
    ASSERT_NE(menu, nullptr);
    post(*menu, code("msmv"), row_centre(*menu, 0));
    ASSERT_NE(menu->get_highlighted_item(), nullptr);
    // Marks the end of the log while the target still exists, so that only later entries are
    // examined.
    const size_t offered = offered_log().size();
    // Passing false leaves the target to be deleted by the test, on the next line.
    screen.remove_child(0, false);
    delete target;
    target = nullptr;
    // The menu has dropped its pointer by itself, so the click below must close it without sending
    // the target anything.
    EXPECT_EQ(menu->get_target(), nullptr);
    post(*menu, code("clic"), row_centre(*menu, 0));
    EXPECT_EQ(sheet(), nullptr) << "the menu still closes";
    // Nothing reached a recorder after the target went, the screen aside.
    for (size_t i = offered; i < offered_log().size(); ++i)
        EXPECT_EQ(offered_log()[i].receiver, &screen);
}

TEST_F(ModalMenu, TheWheelAndShiftedArrowsScrollWithinTheRange)
{
    add_items(60);
    MODAL_MENU *menu = open(RECTANGLE(100, 0, 80, 20), MODAL_MENU::below);
    ASSERT_NE(menu, nullptr);
    EVENT wheel(code("whlm"), 0);
    // A negative delta moves down the list, three rows here.
    wheel.set_value(code("dlta"), TYPED_VALUE::construct_long(-3));
    menu->post_event(wheel);
    EXPECT_EQ(menu->get_first_row(), 3);
    // Five rows up from row 3 would be row -2. The whole move is refused, not shortened to reach
    // row 0.
    wheel.set_value(code("dlta"), TYPED_VALUE::construct_long(5));
    menu->post_event(wheel);
    EXPECT_EQ(menu->get_first_row(), 3) << "a move past the top changes nothing";
    // Up with modifier 1 scrolls by one row, and does so without a highlight, unlike the plain
    // arrow.
    key(*menu, 13, 0, 1);
    EXPECT_EQ(menu->get_first_row(), 2);
    // Far past the last possible first row, so this too is refused whole.
    wheel.set_value(code("dlta"), TYPED_VALUE::construct_long(-1000));
    menu->post_event(wheel);
    EXPECT_EQ(menu->get_first_row(), 2);
    EXPECT_EQ(menu->get_highlighted_item(), nullptr);
}

TEST_F(ModalMenu, AnEmptySourceShowsAnEmptyBox)
{
    MODAL_MENU *menu = open(RECTANGLE(100, 100, 80, 20), MODAL_MENU::below);
    ASSERT_NE(menu, nullptr);
    // No rows, so only the two margins are left of the height.
    EXPECT_EQ(menu->get_height(), MODAL_MENU::get_top_margin() + MODAL_MENU::get_bottom_margin());
    EXPECT_TRUE(post(*menu, code("msmv"), POINT(110, 110)));
    // With no item to highlight, neither key has anything to act on. Nothing is sent, not even a
    // close.
    key(*menu, 14);
    key(*menu, 4);
    EXPECT_TRUE(told().empty());
}
