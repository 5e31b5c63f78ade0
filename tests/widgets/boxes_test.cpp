// Framed boxes: the titled box's client area, its etched frame broken behind the title,
// and the events of its title links.
#include "widgets/boxes.h"

#include "image_pixels.h"
#include "offscreen_window.h"
#include "recording_widgets.h"
#include "text_helpers.h"

#include "foundation/typed_value.h"
#include "platform/font_table.h"
#include "platform/image.h"
#include "platform/outline_font.h"
#include "screen_framework/resources.h"
#include "screen_framework/screen.h"
#include "screen_framework/skin_manager.h"
#include "widgets/basic_button.h"
#include "widgets/event.h"
#include "widgets/state_image_set.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Measures every character as 5 pixels and a line as 12, and draws nothing.
class BLANK_FONT : public OUTLINE_FONT
{
public:
    bool is_loaded() const override { return true; }
    void set_style(uint8_t, uint8_t, uint8_t) override {}
    int16_t ascent() const override { return 10; }
    int16_t line_height() const override { return 12; }
    // The style argument is ignored, so a width here depends on the length alone: "Team" is 4 * 5
    // = 20.
    int16_t text_width(const RAW_STRING &text, uint8_t) const override { return int16_t(text.get_length() * 5); }
    // The image is left untouched, so the pixels read back in the tests come from the box's fill
    // and frame and not from letters.
    bool draw_text(IMAGE_BASE *, int16_t, int16_t, COLOUR, const RAW_STRING &, FONT_CELL_CALLBACK) override
    {
        return false;
    }
};

// Puts a titled box into a recording panel on a recording screen, so an event that the box lets
// pass can be counted at either of the two above it.
class Boxes : public testing::Test
{
protected:
    // The tree is complete before the init is sent, and the log is emptied last so that a test
    // starts without the entries made during the setup.
    void SetUp() override
    {
        // The built-in title style's font.
        FONT_TABLE::set_font(14, &font);
        screen.make_current();
        panel = new RECORDING_CONTAINER;
        screen.add_child(panel, true, -1);
        box = new TITLED_BOX;
        panel->add_child(box, true, -1);
        box->set_rectangle(RECTANGLE(0, 0, 200, 100));
        screen.send_init();
        offered_log().clear();
    }
    // The table holds a pointer to this fixture's font, so the slot is emptied before the fixture
    // goes; otherwise the next user of font 14 would follow a dangling pointer.
    void TearDown() override { FONT_TABLE::set_font(14, nullptr); }

    // Sends straight to the box and returns its answer. A call without coordinates still carries
    // the position (0, 0), so the clicks below depend on the mouse move posted before them and not
    // on their own place.
    bool post(uint32_t type, int16_t x = 0, int16_t y = 0)
    {
        EVENT event(type, 0);
        event.set_value(code("posn"), TYPED_VALUE::construct_coordinate(POINT(x, y)));
        return box->post_event(event);
    }
    // Locks a rectangle of a single pixel, so the pointer is already at the wanted place and the
    // stride is not needed. The value is copied before the unlock, as the pointer is good only
    // while the lock is held. A failed lock reads as 0, which cannot equal the opaque fill colour.
    static uint32_t pixel(IMAGE &image, int16_t x, int16_t y)
    {
        int16_t stride = 0;
        const uint32_t *p = image.lock(RECTANGLE(x, y, 1, 1), 1, stride);
        const uint32_t value = p ? *p : 0;
        image.unlock();
        return value;
    }

    // Declared before the screen and so destroyed after it: the widgets do not outlive the font
    // they measure with.
    BLANK_FONT font;
    RECORDING<SCREEN, code("tscn")> screen;
    RECORDING_CONTAINER *panel = nullptr;
    TITLED_BOX *box = nullptr;
};

} // namespace

TEST_F(Boxes, ChildrenGoBelowTheTitleInsideTheFrame)
{
    // The small title size is 10: 12 across and 10 + 12 down from the plain box's area.
    RECTANGLE client;
    // From a box of 200 by 100 the margins are 12 at each side, 22 at the top and 4 at the bottom:
    // 200 - 24 = 176 and 100 - 26 = 74.
    box->get_client_rectangle(client);
    EXPECT_TRUE(client == RECTANGLE(12, 22, 176, 74));
    // The opposite direction adds the same margins: 22 - 12 = 10, 32 - 22 = 10, 100 + 24 = 124 and
    // 50 + 26 = 76. The two calculations have to change together.
    box->set_client_rectangle(RECTANGLE(22, 32, 100, 50));
    EXPECT_TRUE(box->get_rectangle() == RECTANGLE(10, 10, 124, 76));
}

TEST_F(Boxes, TheFrameIsInterruptedBehindTheTitleOnly)
{
    // Four letters make the title 20 wide, narrow enough to leave most of the frame's top line
    // visible beside it.
    box->set_property(code("titl"), TYPED_VALUE::construct_string(RAW_STRING("Team")));
    box->set_property(code("bcol"), TYPED_VALUE::construct_colour(COLOUR(0xFF406080u)));
    // The first pass relies on the default alignment, and the second sets 'algn' on the same box,
    // so the left case has to come first.
    for (const bool right : {false, true}) {
        if (right)
            box->set_property(code("algn"), TYPED_VALUE::construct_string(RAW_STRING("right")));
        // Each pass starts from a new white image; pixels of the first drawing could otherwise
        // satisfy the checks of the second.
        IMAGE image;
        image.create(200, 100, COLOUR(0xFFFFFFFFu));
        box->draw(image);
        // The frame's top line is at 2 + 6; the title patch is 20 + 8 pixels wide.
        const uint32_t light = COLOUR::adjust_lightness(COLOUR(0xFF406080u), 10, false).get_value();
        // The two probe columns swap roles with the alignment: the one behind the title in one
        // pass must show the line in the other.
        const int16_t title_x = right ? 190 : 20;
        const int16_t line_x = right ? 20 : 190;
        // Behind the title the box's own fill shows.
        EXPECT_EQ(pixel(image, title_x, 8), 0xFF406080u) << right;
        // The line's colour is derived from the box's background, so the expected value follows
        // 'bcol' and is not a constant of the frame.
        EXPECT_EQ(pixel(image, line_x, 8), light) << right;
        // The left side is unbroken.
        EXPECT_EQ(pixel(image, 2, 50), light) << right;
    }
}

TEST_F(Boxes, ATitleWiderThanItsFrameEndsInsideItWithItsWholeTextAsTheHint)
{
    box->set_property(code("bcol"), TYPED_VALUE::construct_colour(COLOUR(0xFF406080u)));
    const uint32_t light = COLOUR::adjust_lightness(COLOUR(0xFF406080u), 10, false).get_value();
    TYPED_VALUE hint;
    box->set_property(code("titl"), TYPED_VALUE::construct_string(RAW_STRING("Team")));
    EXPECT_FALSE(box->is_title_shortened());
    // A title that fits gives no hint of its own, and the box reports the key as unanswered.
    EXPECT_FALSE(box->get_property(WIDGET::hint_key, hint));

    // 60 letters of 5 pixels: 300 wide in a frame of 196.
    const RAW_STRING long_title("Instructions for Wolstenholme-Featherstonehaugh-Smythe (GK)");
    box->set_property(code("titl"), TYPED_VALUE::construct_string(long_title));
    IMAGE image;
    image.create(200, 100, COLOUR(0xFFFFFFFFu));
    // Drawn before the questions below, so they are put to a box that has laid out this title at
    // this width.
    box->draw(image);
    EXPECT_TRUE(box->is_title_shortened());
    // The frame's top line shows for its last 8 pixels, up to its corner.
    for (const int16_t x : {int16_t(190), int16_t(196)})
        EXPECT_EQ(pixel(image, x, 8), light) << x;
    // No hint has been set at this point, so the answer can only come from the shortened title,
    // and it has to be the full text and not the part that fits.
    ASSERT_TRUE(box->get_property(WIDGET::hint_key, hint));
    RAW_STRING shown;
    shown.assign_value(hint);
    EXPECT_EQ(text_of(shown), text_of(long_title));
    // An own hint stays the box's.
    box->set_property(WIDGET::hint_key, TYPED_VALUE::construct_string(RAW_STRING("Orders")));
    // The title is still too wide here, so this shows that a hint that was set wins over the one
    // taken from the title.
    ASSERT_TRUE(box->get_property(WIDGET::hint_key, hint));
    shown.assign_value(hint);
    EXPECT_EQ(text_of(shown), "Orders");
}

TEST_F(Boxes, TitleLinksPostTheirEventsAndOtherClicksRise)
{
    // A link's 'clke' comes in two forms: a bare number, which becomes the code of an action
    // event, and a property list, which describes the whole event.
    PROPERTY_LIST by_code;
    by_code.set_value(code("clke"), TYPED_VALUE::construct_unsigned_long(code("edit")));
    // The list names both the type and the receiver; the target decides below that the panel is
    // passed over.
    PROPERTY_LIST routed;
    routed.set_value(EVENT::type_key, TYPED_VALUE::construct_unsigned_long(code("rout")));
    routed.set_value(EVENT::target_key, TYPED_VALUE::construct_unsigned_long(code("scrn")));
    PROPERTY_LIST by_list;
    by_list.set_value(code("clke"), TYPED_VALUE::construct_property_list(routed));
    // "Edit and Route": 70 pixels centred in the patch of 78 from x 10, each link as wide
    // as its ink and one pixel: Edit over 14 to 34, Route over 59 to 84.
    RAW_STRING title(link_text("Edit", by_code));
    title.append_text(" and ");
    title.append(link_text("Route", by_list));
    box->set_property(code("titl"), TYPED_VALUE::construct_string(title));
    IMAGE image;
    image.create(200, 100, COLOUR(0xFFFFFFFFu));
    // The links are hit only after a drawing, so the positions used below are those of the title
    // as it was drawn.
    box->draw(image);
    ASSERT_EQ(box->get_title().count_hot_spots(), 2);

    // This point lies far below the title. The click that follows finds no link, returns false and
    // rises to the panel.
    post(code("msmv"), 100, 50);
    EXPECT_FALSE(post(code("clic")));
    EXPECT_EQ(panel->count(code("clic")), 1);

    // Column 36 belongs to the " and " between the links, from 34 to 59: being inside the title is
    // not enough to be on a link.
    post(code("msmv"), 36, 5);
    EXPECT_EQ(box->get_hot_spot(), nullptr);
    post(code("msmv"), 15, 5);
    TYPED_VALUE pointer;
    // The box answers for the pointer while a link is under the mouse.
    ASSERT_TRUE(box->get_property(code("curs"), pointer));
    EXPECT_EQ(pointer.get_long(), 1);
    // The click itself says (0, 0); the link it triggers is the one found by the move to column
    // 15.
    EXPECT_TRUE(post(code("clic")));
    // The link's number arrives wrapped in an action event that rises from the box, with the
    // number stored under the action key.
    ASSERT_EQ(panel->count(ACTION_EVENT::action_type), 1);
    EXPECT_EQ(panel->last(ACTION_EVENT::action_type)->get_value(WIDGET::action_key).get_unsigned_long(),
              code("edit"));

    // The last column of the second link: its 25 pixels of text from 59 end before 84, and the one
    // extra pixel covers 84 itself.
    post(code("msmv"), 84, 5);
    EXPECT_TRUE(post(code("clic")));
    // Unlike the action event above, this one is aimed at the screen, so the panel between them
    // does not see it.
    EXPECT_EQ(screen.count(code("rout")), 1);
    EXPECT_EQ(panel->count(code("rout")), 0);
}

TEST(StoredEvents, AValueBecomesAnEventInThreeWays)
{
    std::unique_ptr<EVENT> held;
    EVENT original(code("orig"), EVENT::no_bubbling_flag);
    original.set_value(code("team"), TYPED_VALUE::construct_long(3));
    // The original lives on the stack while the holder deletes what it owns, so the holder must
    // end up with an event of its own, with type, flags and values carried over.
    set_event_from_value(held, TYPED_VALUE::construct_pointer(&original));
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->get_type(), code("orig"));
    EXPECT_EQ(held->get_flags(), EVENT::no_bubbling_flag);
    EXPECT_EQ(held->get_value(code("team")).get_long(), 3);

    PROPERTY_LIST list;
    list.set_value(EVENT::type_key, TYPED_VALUE::construct_unsigned_long(code("list")));
    list.set_value(EVENT::flags_key, TYPED_VALUE::construct_unsigned_long(EVENT::stop_when_handled_flag));
    // The type and flags entries of the list become the type and flags of the new event, which
    // replaces the one already held.
    set_event_from_value(held, TYPED_VALUE::construct_property_list(list));
    EXPECT_EQ(held->get_type(), code("list"));
    EXPECT_EQ(held->get_flags(), EVENT::stop_when_handled_flag);

    // A bare number becomes an action event with the number as its code, aimed at "this".
    set_event_from_value(held, TYPED_VALUE::construct_long(42));
    EXPECT_EQ(held->get_type(), ACTION_EVENT::action_type);
    EXPECT_EQ(held->get_value(WIDGET::action_key).get_unsigned_long(), 42u);
    EXPECT_EQ(held->get_value(EVENT::target_key).get_unsigned_long(), code("this"));

    // A null pointer leaves nothing.
    set_event_from_value(held, TYPED_VALUE::construct_pointer(nullptr));
    // The holder still had the event for 42 before the call, so a null here shows that the old
    // event was released and not just left alone.
    EXPECT_EQ(held, nullptr);
}

TEST(PlainBox, AFileNamesThePanelThatFillsItNotItsLook)
{
    PLAIN_BOX box;
    box.set_property(code("file"), TYPED_VALUE::construct_text("dialog"));
    // The look keeps its name although 'file' was set; the key is stored apart and handed back as
    // it was given.
    EXPECT_EQ(text_of(box.get_look().get_name()), "boxes/plain");
    TYPED_VALUE file;
    ASSERT_TRUE(box.get_property(code("file"), file));
    EXPECT_EQ(text_of(file.get_string()), "dialog");
}

namespace {

// Boxes with the skin's looks: the plain box's frame, the toggle of a collapsable box.
class SkinnedBoxes : public testing::Test
{
protected:
    // The skin is loaded before the box is made, so the box and its toggle can find their looks
    // when they are initialised and measured.
    void SetUp() override
    {
        SKIN_MANAGER::get_instance()->load_skin(RAW_STRING("retro"), false);
        screen.make_current();
        panel = new RECORDING_CONTAINER;
        screen.add_child(panel, true, -1);
        box = new RECORDING<COLLAPSABLE_BOX, code("tlbx")>;
        panel->add_child(box, true, -1);
        box->set_rectangle(RECTANGLE(0, 0, 200, 100));
        screen.send_init();
    }
    // Runs while the screen and its boxes still exist, since the fixture's members are destroyed
    // only after it.
    void TearDown() override { clear_resources(); }

    // Here the position counts for each event by itself: the tests aim at the toggle or at the
    // strip beside it without a mouse move first.
    bool post(uint32_t type, POINT at)
    {
        EVENT event(type, 0);
        event.set_value(code("posn"), TYPED_VALUE::construct_coordinate(at));
        return box->post_event(event);
    }

    // Declared first, so it exists before the screen and is destroyed after it.
    OFFSCREEN_WINDOW offscreen;
    RECORDING<SCREEN, code("tscn")> screen;
    RECORDING_CONTAINER *panel = nullptr;
    // The box records too, because one test looks for an event that is delivered to the box
    // itself.
    RECORDING<COLLAPSABLE_BOX, code("tlbx")> *box = nullptr;
};

} // namespace

TEST_F(SkinnedBoxes, ABoxWithoutLookKeysSharesTheSkinsPlainLookAndBcolGivesItItsOwn)
{
    PLAIN_BOX shared, coloured;
    // A title is not part of the look, so setting one leaves the box on the shared look.
    shared.set_property(code("titl"), TYPED_VALUE::construct_string(RAW_STRING("Kept aside")));
    EXPECT_FALSE(shared.has_own_look());
    // Compares addresses and not contents: an equal copy would fail here.
    EXPECT_EQ(&shared.get_look(), SKIN_MANAGER::get_instance()->plain_look());
    coloured.set_property(code("bcol"), TYPED_VALUE::construct_colour(COLOUR(0xFF406080u)));
    ASSERT_TRUE(coloured.has_own_look());
    EXPECT_NE(&coloured.get_look(), SKIN_MANAGER::get_instance()->plain_look());
    IMAGE image;
    image.create(40, 40, COLOUR(0xFFFFFFFFu));
    coloured.set_rectangle(RECTANGLE(0, 0, 40, 40));
    coloured.draw(image);
    // The middle of a box of 40 by 40, well away from its frame, so the pixel is the fill.
    EXPECT_EQ(pixel_at(image, 20, 20), 0xFF406080u);
    // The shared look took nothing of it.
    TYPED_VALUE colour;
    // A box without its own look still answers 'bcol' from the shared one, so a colour written
    // into the shared look by mistake would appear here.
    ASSERT_TRUE(shared.get_property(code("bcol"), colour));
    EXPECT_NE(colour.get_colour().get_value(), 0xFF406080u);
}

TEST_F(SkinnedBoxes, TheToggleFoldsTheBoxAndADoubleClickOnItsStripDoesToo)
{
    const RECTANGLE toggle = box->get_toggle_rectangle();
    ASSERT_GT(toggle.width, 0);
    ASSERT_GT(toggle.height, 0);
    RECTANGLE plain;
    // The qualified call skips the overrides of the derived boxes and gives the plain area, in
    // whose top right corner the toggle sits.
    box->PLAIN_BOX::get_client_rectangle(plain);
    EXPECT_EQ(toggle.left + toggle.width, plain.left + plain.width);
    EXPECT_EQ(toggle.top, plain.top);
    // A point on the title strip but outside the toggle, 30 pixels to its left.
    const POINT left_of(int16_t(toggle.left - 30), int16_t(toggle.top + 2));

    // A single click on the strip is not taken; only the toggle reacts to one.
    EXPECT_FALSE(post(code("clic"), left_of));
    EXPECT_FALSE(box->is_collapsed());
    EXPECT_TRUE(post(code("dclc"), left_of));
    EXPECT_TRUE(box->is_collapsed());
    EXPECT_TRUE(post(code("dclc"), left_of));
    EXPECT_FALSE(box->is_collapsed());
    // Below the strip a double click is the titled box's.
    EXPECT_FALSE(post(code("dclc"), POINT(left_of.x, int16_t(toggle.top + toggle.height + 5))));
    EXPECT_FALSE(box->is_collapsed());

    // Unfolding sent the open event each time, naming the box.
    ASSERT_EQ(panel->count(COLLAPSABLE_BOX::opened_type), 1);
    // The event carries a property list under 'slct', and the box is the pointer stored in it
    // under 'objt'.
    const PROPERTY_LIST &chosen =
        panel->last(COLLAPSABLE_BOX::opened_type)->get_value(code("slct")).get_property_list();
    EXPECT_EQ(chosen.get_value(code("objt")).get_pointer(), box);

    // A close event given as an action code comes to the box itself.
    box->set_property(code("clse"), TYPED_VALUE::construct_unsigned_long(code("FOLD")));
    // One pixel inside the toggle's corner, where a single click is enough to fold the box.
    EXPECT_TRUE(post(code("clic"), POINT(int16_t(toggle.left + 1), int16_t(toggle.top + 1))));
    EXPECT_TRUE(box->is_collapsed());
    const EVENT *action = box->last(ACTION_EVENT::action_type);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->get_value(WIDGET::action_key).get_unsigned_long(), code("FOLD"));
    TYPED_VALUE state;
    // The state is true for a folded box.
    ASSERT_TRUE(box->get_property(code("stat"), state));
    EXPECT_TRUE(state.get_bool());
}

TEST_F(SkinnedBoxes, AFoldedBoxKeepsItsChildrenButNeitherPlacesNorDrawsThem)
{
    auto *child = new RECORDING_WIDGET;
    box->add_child(child, true, -1);
    box->set_property(code("cola"), TYPED_VALUE::construct_bool(true));
    // The layout is posted by hand, so the folded box goes through the step that would place its
    // children.
    EVENT layout(WIDGET::layout_type, 0);
    box->post_event(layout);
    RECTANGLE client;
    box->get_client_rectangle(client);
    // A client area without height leaves the children no room, though they stay in the box.
    EXPECT_EQ(client.height, 0);
    IMAGE image;
    image.create(200, 100, COLOUR(0xFFFFFFFFu));
    box->draw_tree(image);
    EXPECT_EQ(child->draws, 0);
    EXPECT_TRUE(box->has_child(child));
    box->set_property(code("cola"), TYPED_VALUE::construct_bool(false));
    box->set_rectangle(RECTANGLE(0, 0, 200, 100));
    // Both rectangles are given again after the unfolding, so the child certainly lies inside the
    // open box when it is drawn.
    child->set_rectangle(RECTANGLE(20, 40, 20, 20));
    box->draw_tree(image);
    // One drawing in total, so the folded pass added none.
    EXPECT_EQ(child->draws, 1);
}

TEST(SubsectionBox, ChildrenGoTwentyInAndBelowTheTitleBySizeAndFour)
{
    SUBSECTION_BOX box;
    // The title size enters both calculations below, so it is set before either is asked for.
    box.get_title_font().horizontal_size = 12;
    box.set_rectangle(RECTANGLE(10, 10, 200, 100));
    RECTANGLE client;
    box.get_client_rectangle(client);
    // 10 + 20 = 30 and 10 + 12 + 4 = 26. Nothing is kept free at the right or the bottom, so the
    // size shrinks by the same amounts: 200 - 20 = 180 and 100 - 16 = 84.
    EXPECT_TRUE(client == RECTANGLE(30, 26, 180, 84));
    box.set_client_rectangle(RECTANGLE(40, 50, 100, 30));
    // The way back: 40 - 20, 50 - 16, 100 + 20 and 30 + 16.
    EXPECT_TRUE(box.get_rectangle() == RECTANGLE(20, 34, 120, 46));

    // A title's link markup is left out.
    box.set_property(code("titl"), TYPED_VALUE::construct_string(link_text("Defence", PROPERTY_LIST())));
    EXPECT_EQ(text_of(box.get_title()), "Defence");
}
