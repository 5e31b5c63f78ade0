// The multi box: its pages moved under the control that lists them, the page shown and
// the outer box's title, pages greyed or left out of the list, and the cases that make no
// control or select nothing.
#include "widgets/multi_box.h"

#include "offscreen_window.h"
#include "png_writer.h"
#include "recording_widgets.h"
#include "text_helpers.h"

#include "foundation/typed_list.h"
#include "foundation/typed_value.h"
#include "platform/image.h"
#include "screen_framework/resources.h"
#include "screen_framework/screen.h"
#include "screen_framework/skin_manager.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/event.h"
#include "widgets/popup_button.h"

#include <gtest/gtest.h>

namespace {

// Puts a multi box in a recording panel, so that whatever the box tells its parent can be counted.
// Tests add pages first and then send init, which is when the box arranges its pages and makes the
// control that lists them.
class MultiBox : public testing::Test
{
protected:
    void SetUp() override
    {
        SKIN_MANAGER::get_instance()->load_skin(RAW_STRING("retro"), false);
        screen.make_current();
        panel = new RECORDING_CONTAINER;
        screen.add_child(panel, true, -1);
        box = new MULTI_BOX;
        box->set_rectangle(RECTANGLE(0, 0, 300, 200));
        panel->add_child(box, true, -1);
    }
    void TearDown() override { clear_resources(); }

    // Adds to whatever box points at now, so a test that redirects box fills the other one. The
    // box takes the page over; the pointer returned is for checking only.
    WIDGET *add_page(const char *id, const char *title)
    {
        auto *page = new GROUP_BOX;
        page->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(code4(id)));
        page->set_property(code("titl"), TYPED_VALUE::construct_string(RAW_STRING(title)));
        box->add_child(page, true, -1);
        return page;
    }
    static uint32_t code4(const char *text)
    {
        // Packs four characters at run time, the first in the highest byte: "PGA " gives
        // 0x50474120. The text must have four characters, hence the spaces padding the short ids.
        // Going through uint8_t first keeps a character above 0x7F from spreading its sign into
        // the other bytes.
        return (uint32_t(uint8_t(text[0])) << 24) | (uint32_t(uint8_t(text[1])) << 16) |
               (uint32_t(uint8_t(text[2])) << 8) | uint32_t(uint8_t(text[3]));
    }
    // Reads the title from the outer box, which takes it from the page shown, and not from the
    // multi box. The outer box must exist, so call this after init.
    std::string outer_title() const
    {
        TYPED_VALUE title;
        box->get_outer_container()->get_property(code("titl"), title);
        return text_of(title.get_string());
    }
    // Null both when there is no control below the pages and when that control is not a pop-up
    // button.
    POPUP_BUTTON *popup() const { return dynamic_cast<POPUP_BUTTON *>(box->get_bottom_control()); }

    // Declared first and so destroyed last, after the screen and its widgets. Its temporary
    // directory receives the picture of the last test.
    OFFSCREEN_WINDOW offscreen;
    RECORDING<SCREEN, code("tscn")> screen;
    RECORDING_CONTAINER *panel = nullptr;
    MULTI_BOX *box = nullptr;
};

} // namespace

TEST_F(MultiBox, ThreePagesShowTheFirstWithAPopupBelowAndTheTitleFollowsTheChoice)
{
    WIDGET *pages[] = {add_page("PGA ", "Attack"), add_page("PGB ", "Midfield"), add_page("PGC ", "Defence")};
    box->set_property(code("chev"), TYPED_VALUE::construct_unsigned_long(code("PAGE")));
    screen.send_init();

    // After init the outer box is a container of its own, no longer to be confused with the multi
    // box itself.
    ASSERT_NE(box->get_outer_container(), box);
    EXPECT_EQ(box->get_outer_container()->get_id(), code("CONT"));
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(popup()->get_id(), code("BOTC"));
    EXPECT_EQ(box->get_top_control(), nullptr);
    // The pages in their own container, in their order, and the popup after them.
    ASSERT_EQ(box->get_pages()->count_children(), 3);
    // Compares pointers: the very widgets that were added have been moved, not copied.
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(box->get_pages()->get_child(i), pages[i]);
    CONTAINER *outer = box->get_outer_container();
    EXPECT_EQ(outer->get_child(outer->count_children() - 1), popup());

    // No default was named, so the first page is chosen, and the box's choice, the title and the
    // popup's selection must all agree on it.
    EXPECT_EQ(box->get_selected(), code("PGA "));
    EXPECT_TRUE(pages[0]->is_shown());
    EXPECT_FALSE(pages[1]->is_shown());
    EXPECT_EQ(outer_title(), "Attack");
    EXPECT_EQ(popup()->get_selection(), code("PGA "));
    ASSERT_EQ(box->get_menu()->count_items(), 3);
    EXPECT_EQ(text_of(box->get_menu()->get_item(2)->get_text()), "Defence");

    // Chosen in the popup, the third page shows and the box tells its parent.
    const int before = panel->count(ACTION_EVENT::action_type);
    // Choosing in the popup must reach the box, which swaps the pages, changes the title and sends
    // its parent one action with the page's id and title.
    popup()->select_item(box->get_menu()->get_item(2), false);
    EXPECT_EQ(box->get_selected(), code("PGC "));
    EXPECT_TRUE(pages[2]->is_shown());
    EXPECT_FALSE(pages[0]->is_shown());
    EXPECT_EQ(outer_title(), "Defence");
    ASSERT_EQ(panel->count(ACTION_EVENT::action_type), before + 1);
    const EVENT *told = panel->last(ACTION_EVENT::action_type);
    EXPECT_EQ(told->get_value(code("slct")).get_unsigned_long(), code("PGC "));
    EXPECT_EQ(text_of(told->get_value(code("titl")).get_string()), "Defence");
}

TEST_F(MultiBox, AGreyedPageStaysListedAndAHiddenOneIsNotCounted)
{
    add_page("PGA ", "Attack");
    add_page("PGB ", "Midfield");
    add_page("PGC ", "Defence");
    // Set before init, so the page is already left out when the box looks for its first choice,
    // which is therefore PGB.
    box->set_property(code("ithd"), TYPED_VALUE::construct_unsigned_long(code("PGA ")));
    screen.send_init();
    // With nothing chosen the first page counted shows.
    EXPECT_EQ(box->get_selected(), code("PGB "));
    // The hidden page keeps its entry, only marked, so menu indices still match the order of the
    // pages: 2 remains PGC.
    EXPECT_TRUE(box->get_menu()->get_item(0)->get_bool(MENU_ITEM::hidden_key));

    // Greying works after init too, and changes the entry's mark without touching the choice. The
    // property used after it takes the mark off again.
    box->set_property(code("itds"), TYPED_VALUE::construct_unsigned_long(code("PGC ")));
    EXPECT_TRUE(box->get_menu()->get_item(2)->get_bool(MENU_ITEM::disabled_key));
    EXPECT_FALSE(box->get_menu()->get_item(2)->is_enabled());
    EXPECT_EQ(box->get_selected(), code("PGB ")) << "the choice is kept";
    box->set_property(code("iten"), TYPED_VALUE::construct_unsigned_long(code("PGC ")));
    EXPECT_TRUE(box->get_menu()->get_item(2)->is_enabled());
    box->set_property(code("itvs"), TYPED_VALUE::construct_unsigned_long(code("PGA ")));
    EXPECT_FALSE(box->get_menu()->get_item(0)->get_bool(MENU_ITEM::hidden_key));
}

TEST_F(MultiBox, OnePageMakesNoControlAndAMissingDefaultSelectsNothing)
{
    WIDGET *only = add_page("PGA ", "Attack");
    screen.send_init();
    EXPECT_EQ(box->get_bottom_control(), nullptr);
    EXPECT_EQ(box->get_top_control(), nullptr);
    // A lone page is not moved into the pages box but stays a direct child of the multi box, and
    // nothing counts as selected.
    EXPECT_EQ(only->get_parent_container(), box);
    EXPECT_EQ(box->get_selected(), code("NULL"));
    // The outer box with the empty pages box lies behind the lone page, which is drawn
    // over them.
    ASSERT_NE(box->get_pages(), nullptr);
    // Later children are drawn over earlier ones, so the outer box has to be first and the page
    // last.
    EXPECT_EQ(box->get_child(0), box->get_outer_container());
    EXPECT_EQ(box->get_child(box->count_children() - 1), only);

    MULTI_BOX *other = new MULTI_BOX;
    panel->add_child(other, false, -1);
    // Redirects add_page() to the second box.
    box = other;
    WIDGET *a = add_page("PGA ", "Attack");
    WIDGET *b = add_page("PGB ", "Midfield");
    // No page has this id. The box does not fall back to its first page: nothing is selected and
    // both pages stay hidden.
    other->set_property(code("dflt"), TYPED_VALUE::construct_unsigned_long(code("PGZ ")));
    // The screen's init has already gone out, so the box added since then is sent its own.
    other->send_init();
    EXPECT_EQ(other->get_selected(), code("NULL"));
    EXPECT_FALSE(a->is_shown());
    EXPECT_FALSE(b->is_shown());
    // Named, the default shows.
    other->set_property(code("sltd"), TYPED_VALUE::construct_unsigned_long(code("PGB ")));
    EXPECT_TRUE(b->is_shown());
}

TEST_F(MultiBox, ALayoutsPagesShowInATitledBoxAboveTheirPopup)
{
    // The layout names its widgets by kind, so the classes must be registered before any can be
    // created from it.
    register_toolkit_classes();
    const char layout[] = "<container><widget kind=\"mbox\" id=\"mult\">"
                          "<rectangle id=\"rect\" left=\"10\" top=\"10\" width=\"280\" height=\"180\"/>"
                          "<widget kind=\"gbox\" id=\"attk\" titl=\"Attack\"/>"
                          "<widget kind=\"gbox\" id=\"midf\" titl=\"Midfield\"/>"
                          "<widget kind=\"gbox\" id=\"dfnc\" titl=\"Defence\"/>"
                          "</widget></container>";
    WIDGET_XML_PARSER parser;
    parser.set_file_name(RAW_STRING("multi_panel"));
    // The length leaves out the string's closing zero byte.
    ASSERT_TRUE(parser.parse(layout, int32_t(sizeof layout - 1)));
    const TYPED_LIST &children = parser.get_result().get_value(code("cont")).get_typed_list();
    ASSERT_EQ(children.get_count(), 1);
    auto *built = dynamic_cast<MULTI_BOX *>(create_widget_from_record(children.value_at(0).get_property_list()));
    ASSERT_NE(built, nullptr);
    panel->add_child(built, true, -1);
    screen.send_init();
    // Positions are worked out in a layout pass, sent on to the children, so it has to come before
    // the rectangles are compared.
    EVENT layout_pass(WIDGET::layout_type, EVENT::to_children_flag);
    built->post_event(layout_pass);

    // Lets popup() and outer_title() read the box built from the layout.
    box = built;
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(built->get_selected(), code("attk"));
    EXPECT_EQ(outer_title(), "Attack");
    EXPECT_EQ(text_of(popup()->get_label().get_text()), "Attack");
    // The outer box fills the multi box; the popup lies below the pages.
    EXPECT_TRUE(built->get_outer_container()->get_rectangle() == built->get_rectangle());
    // The minus one allows the popup to share one pixel row with the pages above it.
    EXPECT_GE(popup()->get_y(), built->get_pages()->get_y() + built->get_pages()->get_height() - 1);
    EXPECT_LE(popup()->get_y() + popup()->get_height(), built->get_y() + built->get_height());

    IMAGE image;
    // Large enough for the whole box, which ends at 10 + 280 = 290 across and 10 + 180 = 190 down.
    image.create(300, 200, COLOUR(0xFFE4E4DCu));
    built->draw_tree(image);
    ASSERT_TRUE(write_png(offscreen.temp.path / "multi_box.png", image));
}
