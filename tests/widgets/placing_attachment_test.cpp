// Placing and sizing attachments: a widget centred, stuck to its parent's sides or to
// another widget, put at an offset, a container fitted round its children, widgets given
// their preferred sizes; and the order in which one widget's attachments see a pass.
#include "recording_widgets.h"
#include "text_helpers.h"

#include "foundation/class_info.h"
#include "foundation/typed_value.h"
#include "widgets/arrange_attachment.h"
#include "widgets/autosize_attachment.h"
#include "widgets/centre_in_parent_attachment.h"
#include "widgets/fill_space_attachment.h"
#include "widgets/fit_children_attachment.h"
#include "widgets/offset_parent_attachment.h"
#include "widgets/stick_to_object_attachment.h"
#include "widgets/stick_to_sides_attachment.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Checks where attachments leave widgets after a layout pass, with expected rectangles worked out
// by hand. Most tests walk a table: for each case a fresh parent and children are built, the
// attachment is attached, one 'layo' event is posted at the root, and the rectangles are read
// back. The order matters, because an attachment acts only on a pass that comes after it is
// attached, and an autosizing one also needs 'init' first. Rectangles are left, top, width,
// height, and a child's are in the same coordinates as its parent's.
void lay_out(CONTAINER &root)
{
    EVENT event(code("layo"), 5);
    event.set_value(EVENT::mask_key, TYPED_VALUE::construct_unsigned_long(2));
    // Only the root is posted to, while the tests read rectangles of widgets below it, so the pass
    // has to travel down the tree from here and be finished when this call returns.
    root.post_event(event);
}

// A parent whose client area is the rectangle, holding one widget at the other.
struct FAMILY
{
    // Both rectangles are set before the child joins the parent, so the pass starts from exactly
    // the numbers in the test's table.
    FAMILY(const RECTANGLE &client, const RECTANGLE &placed)
    {
        parent.set_rectangle(client);
        child = new RECORDING_WIDGET;
        child->set_rectangle(placed);
        parent.add_child(child, false, -1);
    }
    RECORDING_CONTAINER parent;
    // Allocated with new and handed to the parent; nothing here deletes it, so use it only while
    // the FAMILY is alive.
    RECORDING_WIDGET *child;
};

// A widget that prefers 33 by 21.
class PREFERRING_WIDGET : public RECORDING_WIDGET
{
public:
    // The two sizes differ from each other and from the 3 by 4 the autosize test starts with, so a
    // result shows which axis was sized and that width and height were not swapped.
    int16_t get_preferred_width() const override { return 33; }
    int16_t get_preferred_height() const override { return 21; }
};

} // namespace

TEST(LayoutAttachment, TheAttachmentAttachedLastSeesThePassFirst)
{
    RECORDING_CONTAINER box;
    auto *a = new RECORDING_ATTACHMENT;
    auto *b = new RECORDING_ATTACHMENT;
    box.attach(a, true);
    box.attach(b, true);
    // The log is shared by the recording objects, so it is emptied just before the pass; otherwise
    // entries from the set-up could take the first places that are checked below.
    offered_log().clear();
    lay_out(box);
    // Later entries are allowed, so this asks for at least three; as an ASSERT it also stops the
    // test before the indexing below could run past the end.
    ASSERT_GE(offered_log().size(), 3u);
    EXPECT_EQ(offered_log()[0].receiver, b);
    EXPECT_EQ(offered_log()[1].receiver, a);
    // The box itself comes after both of its attachments, so an attachment sees the event before
    // the widget it is attached to.
    EXPECT_EQ(offered_log()[2].receiver, &box);
}

// Creates each attachment kind from its four-letter code and checks that the object reports the
// expected class record, then samples the defaults of three kinds. Filling the table calls
// get_static_class_info() for every kind before the first one is created by code.
TEST(LayoutAttachment, EveryKindIsMadeByItsCodeWithItsLayoutDefaults)
{
    const struct
    {
        const PERSISTANT_CLASS_INFO &record;
        const char *code;
    } kinds[] = {
        {ARRANGE_VERTICAL_ATTACHMENT::get_static_class_info(), "arve"},
        {ARRANGE_HORIZONTAL_ATTACHMENT::get_static_class_info(), "arhz"},
        {ARRANGE_ITEMS_ATTACHMENT::get_static_class_info(), "arit"},
        {CENTRE_IN_PARENT_ATTACHMENT::get_static_class_info(), "cenp"},
        {STICK_TO_SIDES_ATTACHMENT::get_static_class_info(), "stks"},
        {STICK_TO_OBJECT_ATTACHMENT::get_static_class_info(), "stko"},
        {OFFSET_PARENT_ATTACHMENT::get_static_class_info(), "offs"},
        {FIT_CHILDREN_ATTACHMENT::get_static_class_info(), "fitc"},
        {AUTOSIZE_ATTACHMENT::get_static_class_info(), "asiz"},
        {FILL_SPACE_ATTACHMENT::get_static_class_info(), "fils"},
    };
    for (const auto &k : kinds) {
        // Packs four letters with the first in the highest byte: "arve" gives 0x61727665. Going
        // through uint8_t keeps a negative char from spreading its sign bits over the other
        // letters.
        const uint32_t class_code = (uint32_t(uint8_t(k.code[0])) << 24) |
                                    (uint32_t(uint8_t(k.code[1])) << 16) |
                                    (uint32_t(uint8_t(k.code[2])) << 8) | uint32_t(uint8_t(k.code[3]));
        std::unique_ptr<PERSISTENT> made(create_persistent(class_code, attachment_category));
        // The cast gives null both when nothing was created and when the object is no layout
        // attachment, so the one ASSERT after it covers both failures.
        auto *layout = dynamic_cast<LAYOUT_ATTACHMENT *>(made.get());
        ASSERT_NE(layout, nullptr) << k.code;
        // Compares addresses, not contents: an object must answer with the one shared record of
        // its class.
        EXPECT_EQ(&layout->get_class_info(), &k.record) << k.code;
        EXPECT_FALSE(layout->is_for_each_child()) << k.code;
    }
    std::unique_ptr<PERSISTENT> made(create_persistent(code("arve"), attachment_category));
    // The static casts from here on rely on the loop above, which has already shown that each of
    // these codes makes the matching kind.
    auto *arve = static_cast<ARRANGE_VERTICAL_ATTACHMENT *>(made.get());
    EXPECT_EQ(arve->get_alignment().get_value(), LAYOUT_FLAGS::top);
    EXPECT_EQ(arve->get_gap(), 4);
    EXPECT_EQ(arve->get_margin(), 4);
    std::unique_ptr<PERSISTENT> sides(create_persistent(code("stks"), attachment_category));
    EXPECT_EQ(static_cast<STICK_TO_SIDES_ATTACHMENT *>(sides.get())->get_inset(), 4);
    EXPECT_EQ(static_cast<STICK_TO_SIDES_ATTACHMENT *>(sides.get())->get_sides().get_value(),
              LAYOUT_FLAGS::all);
    std::unique_ptr<PERSISTENT> fit(create_persistent(code("fitc"), attachment_category));
    TYPED_VALUE value;
    ASSERT_TRUE(static_cast<FIT_CHILDREN_ATTACHMENT *>(fit.get())->get_property(code("algn"), value));
    // No alignment bit is set, so a freshly made fitting attachment sizes neither axis until it is
    // given one; the "no axis" case of the fitting test shows the effect.
    EXPECT_EQ(value.get_unsigned_long(), 0u);
    ASSERT_TRUE(static_cast<FIT_CHILDREN_ATTACHMENT *>(fit.get())->get_property(code("offs"), value));
    EXPECT_EQ(value.get_long(), 4);
}

// Sides use an inset of 4. Sticking right alone moves the widget: 200 - 4 - 40 = 156. With extend
// the other edge stays and the width changes: 200 - 4 - 50 = 146 on the right, and 50 + 40 - 4 =
// 86 on the left. Both sides of an axis stretch it: 200 - 4 - 4 = 192. A width or height that
// would come out negative becomes 0, as for a client of 6, where 6 - 8 = -2.
TEST(PlacingAttachments, PlaceTheWidgetInItsParent)
{
    using F = LAYOUT_FLAGS;
    const auto sides = [](uint32_t mask) { return new STICK_TO_SIDES_ATTACHMENT(F(mask), false, 4); };
    const struct
    {
        // Printed when a case fails; for the centring case it spells out the sum, in which 101 / 2
        // and 11 / 2 round down to 50 and 5.
        const char *name;
        RECTANGLE client;
        RECTANGLE widget;
        // Made once while the table is built and attached once in the loop, so a case cannot be
        // run twice with the same pointer.
        LAYOUT_ATTACHMENT *attachment;
        RECTANGLE placed;
    } cases[] = {
        {"centre: 10 + 50 - 15, 20 + 25 - 5",
         {10, 20, 101, 50},
         {0, 0, 30, 11},
         new CENTRE_IN_PARENT_ATTACHMENT(F(F::all)),
         {45, 40, 30, 11}},
        {"centre across only",
         {10, 20, 101, 50},
         {0, 3, 30, 11},
         new CENTRE_IN_PARENT_ATTACHMENT(F(F::horizontal)),
         {45, 3, 30, 11}},
        {"right", {0, 0, 200, 100}, {50, 30, 40, 20}, sides(F::right), {156, 30, 40, 20}},
        {"right, extend: the left edge stays",
         {0, 0, 200, 100},
         {50, 30, 40, 20},
         sides(F::right | F::extend),
         {50, 30, 146, 20}},
        {"left, extend: the right edge stays",
         {0, 0, 200, 100},
         {50, 30, 40, 20},
         sides(F::left | F::extend),
         {4, 30, 86, 20}},
        {"all", {0, 0, 200, 100}, {50, 30, 40, 20}, sides(F::all), {4, 4, 192, 92}},
        {"bottom, top", {0, 0, 200, 100}, {50, 30, 40, 20}, sides(F::vertical), {50, 4, 40, 92}},
        {"right, extend, with the widget past the edge",
         {0, 0, 200, 100},
         {250, 30, 40, 20},
         sides(F::right | F::extend),
         {250, 30, 0, 20}},
        {"left, extend, with the widget before the edge",
         {0, 0, 200, 100},
         {-100, 30, 40, 20},
         sides(F::left | F::extend),
         {4, 30, 0, 20}},
        {"all, in a client smaller than the insets", {0, 0, 6, 6}, {1, 1, 1, 1}, sides(F::all), {4, 4, 0, 0}},
    };
    for (const auto &c : cases) {
        FAMILY family(c.client, c.widget);
        family.child->attach(c.attachment, true);
        lay_out(family.parent);
        EXPECT_EQ(family.child->get_rectangle(), c.placed) << c.name;
    }
}

// The reference is at 10, 10 and measures 50 by 20, and edges are inclusive, so its bottom is 29
// and its right is 59. The gap of 2 is added whichever edges are joined: a bottom set to the
// reference's top lands on 10 + 2 = 12, so a moved widget 30 high starts at 12 - 30 + 1 = -17, and
// one stretched from 0 becomes 13 high. A stretch whose edges cross gives size 0.
TEST(PlacingAttachments, StickToAnotherWidgetsEdge)
{
    using F = LAYOUT_FLAGS;
    const struct
    {
        const char *name;
        // Side bits of the edge read from the reference; the next field holds those of the
        // widget's edge that is placed. If either is 0 the widget stays as it was.
        uint32_t take;
        uint32_t set;
        bool move;
        RECTANGLE widget;
        RECTANGLE placed;
    } cases[] = {
        {"below, moved: 10 + 20 - 1 + 2", F::bottom, F::top, true, {0, 40, 7, 30}, {0, 31, 7, 30}},
        {"below, stretched: the bottom stays at 69",
         F::bottom,
         F::top,
         false,
         {0, 40, 7, 30},
         {0, 31, 7, 39}},
        {"bottom to top, moved", F::top, F::bottom, true, {0, 40, 7, 30}, {0, -17, 7, 30}},
        {"bottom to top, stretched", F::top, F::bottom, false, {0, 0, 7, 30}, {0, 0, 7, 13}},
        {"right of it, moved", F::right, F::left, true, {0, 0, 7, 30}, {61, 0, 7, 30}},
        {"its left to the right edge, stretched", F::left, F::right, false, {0, 0, 7, 30}, {0, 0, 13, 30}},
        // The first side bit counts, top before left.
        {"several bits", F::left | F::top, F::right | F::bottom, true, {0, 0, 7, 30}, {0, -17, 7, 30}},
        {"a stretch past the opposite edge stops at 0",
         F::bottom,
         F::top,
         false,
         {0, 0, 7, 10},
         {0, 31, 7, 0}},
        {"a stretch up to before the widget stops at 0",
         F::top,
         F::bottom,
         false,
         {0, 50, 7, 10},
         {0, 50, 7, 0}},
        {"no edge read leaves the widget", 0, F::top, true, {0, 40, 7, 30}, {0, 40, 7, 30}},
        {"no edge set leaves the widget", F::bottom, 0, true, {0, 40, 7, 30}, {0, 40, 7, 30}},
    };
    for (const auto &c : cases) {
        FAMILY family(RECTANGLE(0, 0, 200, 200), c.widget);
        auto *reference = new RECORDING_WIDGET;
        reference->set_rectangle(RECTANGLE(10, 10, 50, 20));
        // Codes have four characters, so "id" is padded with two spaces. The attachment finds its
        // reference by this id, not by its place among the children.
        reference->set_property(code("id  "), TYPED_VALUE::construct_unsigned_long(code("refr")));
        family.parent.add_child(reference, false, -1);
        auto *stick = new STICK_TO_OBJECT_ATTACHMENT(false, 2);
        // The target is named by text here and by its numeric code in the next test; both forms
        // find the same widget.
        stick->set_property(code("targ"), TYPED_VALUE::construct_text("refr"));
        stick->set_property(code("gets"), TYPED_VALUE::construct_unsigned_long(c.take));
        stick->set_property(code("sets"), TYPED_VALUE::construct_unsigned_long(c.set));
        // It is the presence of 'move' that counts and not its value: set to false, it still makes
        // the widget move with its size kept. Leaving it out gives the stretching cases.
        if (c.move)
            stick->set_property(code("move"), TYPED_VALUE::construct_bool(false));
        family.child->attach(stick, true);
        lay_out(family.parent);
        EXPECT_EQ(family.child->get_rectangle(), c.placed) << c.name;
    }
}

// The widget's top goes 2 below the chosen rectangle's bottom. The reference's own rectangle gives
// 10 + 20 - 1 + 2 = 31, and the area it answers gives 90 + 10 - 1 + 2 = 101. The client case also
// expects 31, so it does not tell the client rectangle from the widget's own.
TEST(PlacingAttachments, TheReferenceRectangleIsItsAreaItsClientOrItsOwn)
{
    const struct
    {
        const char *name;
        uint32_t option;
        // Whether the reference answers 'arct'. Asking for the area of a widget that has none
        // falls back to its own rectangle.
        bool answers_area;
        int16_t top;
    } cases[] = {
        {"its own rectangle", 0, true, 31},
        {"the area it answers", code("usea"), true, 101},
        {"no area answered: its own rectangle", code("usea"), false, 31},
        {"its client rectangle", code("usec"), true, 31},
    };
    for (const auto &c : cases) {
        FAMILY family(RECTANGLE(0, 0, 200, 200), RECTANGLE(0, 0, 5, 5));
        auto *reference = new RECORDING_WIDGET;
        reference->set_rectangle(RECTANGLE(10, 10, 50, 20));
        reference->set_property(code("id  "), TYPED_VALUE::construct_unsigned_long(code("refr")));
        if (c.answers_area)
            reference->set_property(code("arct"), TYPED_VALUE::construct_rectangle(RECTANGLE(0, 90, 5, 10)));
        family.parent.add_child(reference, false, -1);
        auto *stick = new STICK_TO_OBJECT_ATTACHMENT(false, 2);
        stick->set_property(code("targ"), TYPED_VALUE::construct_unsigned_long(code("refr")));
        // Edges may be given by name as well as by bits, which the previous test uses.
        stick->set_property(code("gets"), TYPED_VALUE::construct_text("bottom"));
        stick->set_property(code("sets"), TYPED_VALUE::construct_text("top"));
        stick->set_property(code("move"), TYPED_VALUE::construct_bool(true));
        // As with 'move', setting the option turns it on even though the value is false; a key of
        // 0 means that no option is set.
        if (c.option)
            stick->set_property(c.option, TYPED_VALUE::construct_bool(false));
        family.child->attach(stick, true);
        lay_out(family.parent);
        EXPECT_EQ(family.child->get_y(), c.top) << c.name;
    }

    // No widget of the id: nothing moves.
    FAMILY family(RECTANGLE(0, 0, 200, 200), RECTANGLE(3, 3, 5, 5));
    auto *stick = new STICK_TO_OBJECT_ATTACHMENT(false, 2);
    stick->set_property(code("targ"), TYPED_VALUE::construct_text("gone"));
    stick->set_property(code("gets"), TYPED_VALUE::construct_text("bottom"));
    stick->set_property(code("sets"), TYPED_VALUE::construct_text("top"));
    family.child->attach(stick, true);
    lay_out(family.parent);
    EXPECT_EQ(family.child->get_rectangle(), RECTANGLE(3, 3, 5, 5));
}

// The offset counts from the parent's corner: 10 + 5 = 15 and 20 + 6 = 26. With width and height
// both 0 the widget keeps its own 40 by 30; as soon as one of them is not 0 both are taken, so 7
// by 0 gives a height of 0.
TEST(PlacingAttachments, OffsetParentMovesOrPlacesFromTheParentsCorner)
{
    const struct
    {
        RECTANGLE place;
        RECTANGLE placed;
    } cases[] = {
        {{5, 6, 0, 0}, {15, 26, 40, 30}},
        {{5, 6, 7, 0}, {15, 26, 7, 0}},
        {{5, 6, 7, 8}, {15, 26, 7, 8}},
    };
    for (const auto &c : cases) {
        FAMILY family(RECTANGLE(10, 20, 200, 200), RECTANGLE(0, 0, 40, 30));
        auto *offset = new OFFSET_PARENT_ATTACHMENT;
        offset->set_property(code("rect"), TYPED_VALUE::construct_rectangle(c.place));
        family.child->attach(offset, true);
        lay_out(family.parent);
        EXPECT_EQ(family.child->get_rectangle(), c.placed);
    }
}

// The far edge is the inclusive right edge of the second child, 14 + 50 - 1 = 63, measured from
// the box's left. The sum adds the 4 once for each visible child, the other two ways add it once
// in all. An axis that is not named keeps its 300.
TEST(PlacingAttachments, FitChildrenByTheLargestTheSumOrTheFarEdge)
{
    using F = LAYOUT_FLAGS;
    const struct
    {
        const char *name;
        uint32_t alignment;
        RECTANGLE box;
        int16_t width;
        int16_t height;
    } cases[] = {
        {"largest: 50 + 4", F::horizontal, {10, 0, 300, 300}, 54, 300},
        {"sum: 30 + 50 + 4 + 4", F::horizontal | F::fill, {10, 0, 300, 300}, 88, 300},
        {"far edge: 63 - 10 + 4", F::horizontal | F::extend, {10, 0, 300, 300}, 57, 300},
        {"down, largest: 40 + 4", F::vertical, {10, 0, 300, 300}, 300, 44},
        {"both", F::all, {10, 0, 300, 300}, 54, 44},
        {"no axis", 0, {10, 0, 300, 300}, 300, 300},
    };
    for (const auto &c : cases) {
        RECORDING_CONTAINER box;
        box.set_rectangle(c.box);
        for (const RECTANGLE &r :
             {RECTANGLE(14, 0, 30, 40), RECTANGLE(14, 0, 50, 20), RECTANGLE(0, 0, 90, 90)}) {
            auto *child = new RECORDING_WIDGET;
            child->set_rectangle(r);
            box.add_child(child, false, -1);
        }
        // The third child is the largest, so it must be hidden to show that hidden children are
        // left out: counted, it would make the plain width 90 + 4 = 94.
        box.get_child(2)->hide();
        auto *fit = new FIT_CHILDREN_ATTACHMENT(F(c.alignment), false, 4);
        box.attach(fit, true);
        lay_out(box);
        EXPECT_EQ(box.get_width(), c.width) << c.name;
        EXPECT_EQ(box.get_height(), c.height) << c.name;
        // Fitting changes the size only; the box's left stays where it was in every case.
        EXPECT_EQ(box.get_x(), 10) << c.name;
    }
}

// Checks the two stages of autosizing: 'init' sets the automatic size flags, and a later pass
// gives the flagged axes their preferred size. Position does not change, and an axis without its
// flag keeps its old size, as in 3 by 21 for the vertical case.
TEST(PlacingAttachments, AutosizeMarksTheWidgetOnInitAndLaterPassesSizeIt)
{
    const struct
    {
        const char *name;
        uint32_t axes;
        bool each_child;
        uint32_t flags;
        RECTANGLE sized;
    } cases[] = {
        {"down", LAYOUT_FLAGS::vertical, false, WIDGET_FLAGS::automatic_height, {1, 2, 3, 21}},
        {"across", LAYOUT_FLAGS::horizontal, false, WIDGET_FLAGS::automatic_width, {1, 2, 33, 4}},
        {"one side names no axis", LAYOUT_FLAGS::left | LAYOUT_FLAGS::top, false, 0, {1, 2, 3, 4}},
        {"each child",
         LAYOUT_FLAGS::all,
         true,
         WIDGET_FLAGS::automatic_width | WIDGET_FLAGS::automatic_height,
         {1, 2, 33, 21}},
    };
    // Masks out the widgets' other flags, so only the two automatic size flags are compared.
    const uint32_t both = WIDGET_FLAGS::automatic_width | WIDGET_FLAGS::automatic_height;
    for (const auto &c : cases) {
        RECORDING_CONTAINER root;
        auto *box = new RECORDING_CONTAINER;
        root.add_child(box, false, -1);
        auto *widget = new PREFERRING_WIDGET;
        widget->set_rectangle(RECTANGLE(1, 2, 3, 4));
        auto *hidden = new PREFERRING_WIDGET;
        hidden->hide();
        // The widget that carries the attachment: the box when its children are to be sized,
        // otherwise the sized widget itself. The cast gives both branches one type, so the
        // reference binds to the real object.
        WIDGET &marked = c.each_child ? static_cast<WIDGET &>(*box) : *widget;
        if (c.each_child) {
            box->add_child(widget, false, -1);
            box->add_child(hidden, false, -1);
        } else {
            root.add_child(widget, false, -1);
            // In this case the hidden widget never joins a tree, so the test must free it itself;
            // the null pointer then skips the check on hidden children below.
            delete hidden;
            hidden = nullptr;
        }
        marked.attach(new AUTOSIZE_ATTACHMENT(LAYOUT_FLAGS(c.axes), c.each_child), true);
        // Before 'init' a pass sizes nothing.
        lay_out(root);
        EXPECT_EQ(widget->get_rectangle(), RECTANGLE(1, 2, 3, 4)) << c.name;
        root.send_init();
        EXPECT_EQ(widget->get_flags().get_value() & both, c.flags) << c.name;
        if (hidden) {
            EXPECT_EQ(hidden->get_flags().get_value() & both, c.flags) << c.name << ": hidden children too";
        }
        if (c.each_child) {
            // With each_child set, the marks go to the children and not to the box that carries
            // the attachment.
            EXPECT_EQ(box->get_flags().get_value() & both, 0u) << c.name;
        }
        lay_out(root);
        EXPECT_EQ(widget->get_rectangle(), c.sized) << c.name;
    }
}
