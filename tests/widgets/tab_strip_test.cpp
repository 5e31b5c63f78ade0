// Tab strips: equal tabs over the shown items, hit-tested by their boundaries; a click
// selects and reports the item, 'slct' only marks it; no tab is ever named that is not shown.
#include "widgets/tab_strip.h"

#include "png_writer.h"
#include "recording_widgets.h"
#include "temp_folder.h"
#include "text_helpers.h"

#include "foundation/typed_value.h"
#include "platform/image.h"
#include "screen_framework/screen.h"
#include "widgets/composite_image.h"
#include "widgets/event.h"
#include "widgets/state_image_set.h"
#include "widgets/widget_flags.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A strip that notes each tab it draws: the item's id, whether its look is the selected
// one and the flags it was drawn with.
class NOTING_STRIP : public TAB_STRIP
{
public:
    struct DRAWN
    {
        uint32_t id;
        bool selected_look;
        uint32_t flags;
        RECTANGLE rectangle;
    };
    // Notes the tab and then lets the base class draw it, so the picture stays a real one. Entries
    // are in drawing order and pile up until draw() of the fixture clears them.
    void draw_tab(IMAGE_BASE &image, const RECTANGLE &rectangle, const MENU_ITEM &item, uint32_t flags) override
    {
        drawn.push_back({item.get_id(), item.get_id() == get_selection(), flags, rectangle});
        TAB_STRIP::draw_tab(image, rectangle, item, flags);
    }
    std::vector<DRAWN> drawn;
};

// The fixture keeps a 300 by 24 strip on a screen that records the events reaching it. Tests add
// items with fill, move or click the mouse through posted events, and look at what was drawn or
// sent.
class TabStrip : public testing::Test
{
protected:
    void SetUp() override
    {
        screen.make_current();
        screen.set_rectangle(RECTANGLE(0, 0, 800, 600));
        strip = new NOTING_STRIP;
        screen.add_child(strip, true, -1);
        screen.send_init();
        strip->set_rectangle(RECTANGLE(0, 0, 300, 24));
    }
    void TearDown() override { screen.delete_deferred(); }

    // Items 'tab1' .. 'tabN' labelled "One" .. ; the hidden ones by number.
    void fill(int32_t count, std::vector<int32_t> hidden = {})
    {
        MENU_ITEM_REF items;
        strip->get_items(items);
        // The count can be at most 5, the number of names. Hidden items are numbered from 1, so
        // {2} hides "Two", whose id is 'tab2'.
        const char *names[] = {"One", "Two", "Three", "Four", "Five"};
        for (int32_t i = 0; i < count; ++i) {
            MENU_ITEM *item = items->add_item(RAW_STRING(names[i]), code("tab1") + uint32_t(i));
            for (int32_t h : hidden)
                if (h == i + 1)
                    item->set_value(MENU_ITEM::hidden_key, TYPED_VALUE::construct_bool(true));
        }
        // The items were added to the menu and not through a call on the strip, so the strip's
        // rectangle is set once more, unchanged, when they are all in.
        strip->set_rectangle(strip->get_rectangle());
    }
    void set(uint32_t key, int32_t value) { strip->set_property(key, TYPED_VALUE::construct_long(value)); }
    void mouse(uint32_t type, int16_t x)
    {
        EVENT event(type);
        event.set_value(WIDGET::position_key, TYPED_VALUE::construct_coordinate(POINT(x, 10)));
        strip->post_event(event);
    }
    void click_at(int16_t x)
    {
        // The click event carries no position. The move before it sets the hovered tab, and that
        // is the tab the click acts on.
        mouse(code("msmv"), x);
        EVENT click(code("clic"));
        strip->post_event(click);
    }
    std::vector<NOTING_STRIP::DRAWN> draw(const char *picture = nullptr)
    {
        // Cleared first, so the result holds the tabs of this one pass only.
        strip->drawn.clear();
        IMAGE image;
        image.create(400, 40, COLOUR(0xFFFFFFFFu));
        strip->draw(image);
        if (picture) {
            // The temporary folder object lives until the end of the whole expression, so it
            // outlasts the write.
            EXPECT_TRUE(write_png(TEMP_FOLDER().path / picture, image));
        }
        // Returned as a copy, because the next call clears the vector; a test can keep one result
        // while it draws again.
        return strip->drawn;
    }

    RECORDING<SCREEN, code("tbsc")> screen;
    NOTING_STRIP *strip = nullptr;
};

} // namespace

TEST_F(TabStrip, BoundariesShareTheWidthAmongTheShownTabs)
{
    // One row gives the strip's width, the number of items, the values for 'offs' and 'tabs', and
    // the boundaries expected. There is one boundary more than there are tabs, and the last is the
    // strip's last column: 300 pixels for 3 tabs give 0, 100, 200 and 299. With no tab to show the
    // list is empty, without even a 0.
    struct CASE
    {
        int16_t width;
        int32_t items;
        int32_t first;
        int32_t most;
        std::vector<int32_t> expected;
    } cases[] = {
        {300, 3, 0, 1000, {0, 100, 200, 299}},
        {100, 3, 0, 1000, {0, 33, 66, 99}},
        {200, 5, 1, 2, {0, 100, 199}},
        {200, 5, -3, 2, {0, 100, 199}}, // a negative first tab counts as 0
        {200, 5, 5, 1000, {}},          // every shown item skipped
        {200, 5, 7, 1000, {}},
        {200, 5, 0, 0, {}},             // no tab allowed
        {200, 5, 0, -4, {}},
        {200, 0, 0, 1000, {}},
    };
    for (const CASE &c : cases) {
        // gtest runs these once for each test, so they are called by hand here to give each row a
        // new strip, with no items, offset or tab limit left from the row before.
        TearDown();
        SetUp();
        fill(c.items);
        strip->set_rectangle(RECTANGLE(0, 0, c.width, 24));
        set(code("offs"), c.first);
        set(code("tabs"), c.most);
        EXPECT_EQ(strip->get_boundaries(), c.expected) << c.width << " " << c.items << " " << c.first << " " << c.most;
    }
}

TEST_F(TabStrip, TheMouseHoversOnlyShownTabsAndAClickSelectsOnlyThem)
{
    fill(3);
    mouse(code("msen"), 150);
    // With boundaries 0, 100, 200 and 299, x = 150 falls in the second tab, which has index 1.
    EXPECT_EQ(strip->get_hovered_tab(), 1);
    mouse(code("msmv"), 299);
    EXPECT_EQ(strip->get_hovered_tab(), -1) << "the last column ends the strip";
    mouse(code("msmv"), 0);
    EXPECT_EQ(strip->get_hovered_tab(), 0);
    mouse(code("msex"), 0);
    // The position 0 would still be over the first tab, so it is the kind of event that ends the
    // hover and not the place.
    EXPECT_EQ(strip->get_hovered_tab(), -1);

    // All five items skipped: nothing hovered, a click selects nothing and says nothing.
    TearDown();
    SetUp();
    fill(5);
    set(code("offs"), 5);
    click_at(150);
    EXPECT_EQ(strip->get_hovered_tab(), -1);
    EXPECT_EQ(strip->get_selection(), MENU_ITEM::no_id);
    // A click that selects nothing must not send the event either, or the screen would hear of an
    // item that was never chosen.
    EXPECT_EQ(screen.count(code("itsl")), 0);
    EXPECT_TRUE(draw().empty());
}

TEST_F(TabStrip, FirstTabAndTabCountChooseTheItemsShown)
{
    fill(5);
    set(code("offs"), 1);
    set(code("tabs"), 2);
    const std::vector<NOTING_STRIP::DRAWN> drawn = draw();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].id, code("tab2"));
    EXPECT_EQ(drawn[1].id, code("tab3"));
    // The boundaries are 0, 150 and 299, and a tab covers both of its own. The first runs from 0
    // to 150, which is 151 columns, and the second starts on that same column 150.
    EXPECT_EQ(drawn[0].rectangle.width, 151);
    EXPECT_EQ(drawn[1].rectangle.left, 150);
    EXPECT_EQ(drawn[1].rectangle.left + drawn[1].rectangle.width, 300);
    click_at(200);
    // x = 200 is in the second tab shown, and the skipped item is counted in: the selection is the
    // third item, 'tab3', not the second.
    EXPECT_EQ(strip->get_selection(), code("tab3"));
}

TEST_F(TabStrip, HiddenItemsTakeNoTab)
{
    fill(4, {2});
    // Four items with one hidden share the width as three do.
    EXPECT_EQ(strip->get_boundaries(), (std::vector<int32_t>{0, 100, 200, 299}));
    const std::vector<NOTING_STRIP::DRAWN> drawn = draw();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[1].id, code("tab3"));
    mouse(code("msmv"), 150);
    // Only the mouse-over bit is compared, since a tab may be drawn with other flags as well. The
    // position 150 is over the second tab shown, which belongs to 'tab3'.
    EXPECT_EQ(draw()[1].flags & WIDGET_FLAGS::mouse_over, WIDGET_FLAGS::mouse_over);
    EXPECT_EQ(draw()[0].flags & WIDGET_FLAGS::mouse_over, 0u);
    click_at(150);
    EXPECT_EQ(strip->get_selection(), code("tab3"));
}

TEST_F(TabStrip, SlctMarksQuietlyAndAClickReportsTheItem)
{
    fill(3);
    strip->set_property(code("slct"), TYPED_VALUE::construct_unsigned_long(code("tab2")));
    // The mouse rests on the third tab while the second is selected, so the saved picture shows
    // both looks apart.
    mouse(code("msmv"), 250);
    std::vector<NOTING_STRIP::DRAWN> drawn = draw("tab_strip.png");
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_FALSE(drawn[0].selected_look);
    EXPECT_TRUE(drawn[1].selected_look);
    EXPECT_EQ(screen.count(code("itsl")), 0) << "no event for 'slct'";

    MENU_ITEM_REF items;
    strip->get_items(items);
    // An extra value put on the item has to come back in the event, next to the id and the text.
    items->get_item(1)->set_value(code("inf1"), TYPED_VALUE::construct_long(42));
    // 'tab2' is already selected through 'slct', and the click is still reported: the event
    // follows the click, not a change of selection.
    click_at(150);
    // ASSERT is needed here, as the next line dereferences the last event recorded.
    ASSERT_EQ(screen.count(code("itsl")), 1);
    const EVENT &sent = *screen.last(code("itsl"));
    EXPECT_EQ(sent.get_value(code("slct")).get_unsigned_long(), code("tab2"));
    EXPECT_EQ(sent.get_value(code("inf1")).get_long(), 42);
    EXPECT_EQ(text_of(sent.get_value(code("text")).get_string()), "Two");
    EXPECT_EQ(sent.get_value(code("item")).get_property_list().get_value(code("id  ")).get_unsigned_long(), code("tab2"));
    EXPECT_EQ(items->get_item(1)->get_value(MENU_ITEM::tick_key).get_long(), 1);

    // A disabled item is never selected.
    items->get_item(2)->set_value(MENU_ITEM::disabled_key, TYPED_VALUE::construct_long(1));
    click_at(250);
    EXPECT_EQ(strip->get_selection(), code("tab2"));
    // The count stays at 1, so the click on the disabled tab was not reported either.
    EXPECT_EQ(screen.count(code("itsl")), 1);
}

TEST_F(TabStrip, TheAlignmentChoosesTheDividerSide)
{
    const uint32_t enabled = WIDGET_FLAGS::enabled;
    // Reads the divider style from the look itself without drawing; the argument picks the
    // selected or the unselected look.
    auto style = [&](bool selected) {
        return strip->get_tab_look(selected).image_for(enabled).box_style.get_value();
    };
    // Checked before 'algn' is set, so this is what a new strip has. The unselected look differs
    // from the selected one only by the detached flag, and top alignment turns the divider of both
    // from down to up.
    EXPECT_EQ(style(true), uint32_t(BOX_STYLE_FLAGS::down_divider));
    EXPECT_EQ(style(false), uint32_t(BOX_STYLE_FLAGS::detached | BOX_STYLE_FLAGS::down_divider));
    set(code("algn"), LAYOUT_FLAGS::top);
    EXPECT_EQ(style(true), uint32_t(BOX_STYLE_FLAGS::up_divider));
    EXPECT_EQ(style(false), uint32_t(BOX_STYLE_FLAGS::detached | BOX_STYLE_FLAGS::up_divider));
}
