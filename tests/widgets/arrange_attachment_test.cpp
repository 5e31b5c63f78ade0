// Arranging attachments: children stacked or lined up by their own sizes, filled evenly
// or shared by a size list, and flowed into rows.
#include "recording_widgets.h"
#include "text_helpers.h"

#include "foundation/typed_value.h"
#include "widgets/arrange_attachment.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The attachments are reached only through the event posted to the root, never called directly, so
// an attachment has to be on the box before this runs.
void lay_out(CONTAINER &root)
{
    EVENT event(code("layo"), 5);
    event.set_value(EVENT::mask_key, TYPED_VALUE::construct_unsigned_long(2));
    root.post_event(event);
}

// A box with one child per length (the other side 10), those of hidden indices hidden.
std::unique_ptr<RECORDING_CONTAINER> box_of(const RECTANGLE &client, const std::vector<int16_t> &lengths,
                                            bool vertical, const std::vector<int> &hidden = {})
{
    // The children are added in the order of the lengths, so an index into the lengths, the hidden
    // list and the results names the same child.
    auto box = std::make_unique<RECORDING_CONTAINER>();
    box->set_rectangle(client);
    for (size_t i = 0; i < lengths.size(); ++i) {
        auto *child = new RECORDING_WIDGET;
        // The start along the arranged axis is -1, a value no case expects for a placed child, so
        // a child the layout skips can be told from one put at 0. The other axis starts at 7 to
        // show any unwanted move across.
        child->set_rectangle(vertical ? RECTANGLE(7, -1, 10, lengths[i]) : RECTANGLE(-1, 7, lengths[i], 10));
        box->add_child(child, false, -1);
    }
    for (int i : hidden)
        box->get_child(i)->hide();
    return box;
}

// Hidden and unplaced children are listed too, with the start they were given in box_of, so the
// result lines up index by index with the expected vector.
std::vector<int16_t> starts(const CONTAINER &box, bool vertical)
{
    std::vector<int16_t> out;
    for (int32_t i = 0; i < box.count_children(); ++i)
        out.push_back(vertical ? box.get_child(i)->get_y() : box.get_child(i)->get_x());
    return out;
}

std::vector<int16_t> lengths(const CONTAINER &box, bool vertical)
{
    std::vector<int16_t> out;
    for (int32_t i = 0; i < box.count_children(); ++i)
        out.push_back(vertical ? box.get_child(i)->get_height() : box.get_child(i)->get_width());
    return out;
}

} // namespace

// Each case is laid out twice and compared by starts, by lengths and by the untouched axis. The
// extend cases need the second pass most, since the layout reads the same lengths it has written.
TEST(ArrangeLine, PlacesTheChildrenByTheAlignment)
{
    using F = LAYOUT_FLAGS;
    const struct
    {
        const char *name;
        bool vertical;
        // With bottom or right the run ends one margin before the far edge. Lengths 20 and 30 with
        // a gap of 4 make 54, so in a client 100 wide the first child starts at 100 - 4 - 54 = 42
        // and the second at 42 + 20 + 4 = 66.
        uint32_t alignment;
        // An empty text means the property is not set and the alignment decides. Otherwise a
        // positive entry is a fixed length and the negative ones share what is left: 186 - 100
        // leaves 86, so two entries of -50 get 43 each.
        const char *sizes;
        // The gap lies between neighbours only. With extend it comes off the free length along
        // with both margins: 200 - 8 - 54 = 138, which the chosen child adds to its own length, 30
        // + 138 = 168.
        int16_t gap;
        int16_t margin;
        // Given as left, top, width and height. The client's origin counts in the expected starts,
        // as in the "left" case, where 10 + margin 4 = 14.
        RECTANGLE client;
        std::vector<int16_t> lengths;
        // Hidden children are left out of the run, gap included: lengths 20 and 30 around a hidden
        // 50 start at 4 and 4 + 20 + 4 = 28.
        std::vector<int> hidden;
        std::vector<int16_t> starts;
        // These differ from the given lengths where extend, fill or a size list resizes. A
        // negative outcome is held at 0: in a client of 20 the free length is 20 - 8 - 54 = -42,
        // and 30 - 42 would be below zero.
        std::vector<int16_t> placed_lengths;
    } cases[] = {
        {"top", true, F::top, "", 4, 4, {0, 0, 100, 200}, {20, 30}, {}, {4, 28}, {20, 30}},
        {"bottom: 200 - 4 - 54",
         true,
         F::bottom,
         "",
         4,
         4,
         {0, 0, 100, 200},
         {20, 30},
         {},
         {142, 166},
         {20, 30}},
        {"middle: 100 - 27", true, F::middle, "", 4, 4, {0, 0, 100, 200}, {20, 30}, {}, {73, 97}, {20, 30}},
        {"top, extend: the last takes 138 more",
         true,
         F::top | F::extend,
         "",
         4,
         4,
         {0, 0, 100, 200},
         {20, 30},
         {},
         {4, 28},
         {20, 168}},
        {"bottom, extend: the first",
         true,
         F::bottom | F::extend,
         "",
         4,
         4,
         {0, 0, 100, 200},
         {20, 30},
         {},
         {4, 166},
         {158, 30}},
        {"middle, extend: shown child 1 of 3",
         true,
         F::middle | F::extend,
         "",
         4,
         4,
         {0, 0, 100, 200},
         {20, 30, 10},
         {},
         {4, 28, 186},
         {20, 154, 10}},
        {"all: from the top, no margin",
         true,
         F::all,
         "",
         4,
         4,
         {0, 10, 100, 200},
         {20, 30},
         {},
         {10, 34},
         {20, 30}},
        {"a hidden child takes no room",
         true,
         F::top,
         "",
         4,
         4,
         {0, 0, 100, 200},
         {20, 50, 30},
         {1},
         {4, -1, 28},
         {20, 50, 30}},
        {"extend in a client too small stops at 0",
         true,
         F::top | F::extend,
         "",
         4,
         4,
         {0, 0, 100, 20},
         {20, 30},
         {},
         {4, 28},
         {20, 0}},
        {"fill: 16 each, half the leftover 4 on the margin",
         true,
         F::fill,
         "",
         0,
         0,
         {0, 0, 50, 100},
         {1, 1, 1, 1, 1, 1},
         {},
         {2, 18, 34, 50, 66, 82},
         {16, 16, 16, 16, 16, 16}},
        // The per-child length would be (10 - 8 - 20) / 6 = -3.
        {"fill in a client smaller than its margins and gaps",
         true,
         F::fill,
         "",
         4,
         4,
         {0, 0, 50, 10},
         {5, 5, 5, 5, 5, 5},
         {},
         {4, 8, 12, 16, 20, 24},
         {0, 0, 0, 0, 0, 0}},
        {"fill ignores extend",
         true,
         F::fill | F::extend,
         "",
         0,
         0,
         {0, 0, 50, 100},
         {1, 1},
         {},
         {0, 50},
         {50, 50}},
        {"fill across: (110 - 10 - 10) / 2",
         false,
         F::fill,
         "",
         10,
         5,
         {0, 0, 110, 50},
         {1, 1},
         {},
         {5, 60},
         {45, 45}},
        {"left", false, F::left, "", 4, 4, {10, 0, 100, 50}, {20, 30}, {}, {14, 38}, {20, 30}},
        {"right", false, F::right, "", 4, 4, {0, 0, 100, 50}, {20, 30}, {}, {42, 66}, {20, 30}},
        {"right, extend: the first",
         false,
         F::right | F::extend,
         "",
         4,
         4,
         {0, 0, 100, 50},
         {20, 30},
         {},
         {4, 66},
         {58, 30}},
        // 194 - 8 = 186 shared 100 / 43 / 43; hidden or not, every listed child is sized.
        {"a size list",
         true,
         F::top,
         "100,-50,-50",
         4,
         4,
         {0, 0, 100, 202},
         {1, 1, 1},
         {},
         {4, 108, 155},
         {100, 43, 43}},
        {"a size list sizes hidden children too",
         true,
         F::top,
         "100,-50,-50",
         4,
         4,
         {0, 0, 100, 202},
         {1, 1, 1},
         {1},
         {4, -1, 108},
         {100, 43, 43}},
        {"a size list places no child past its entries",
         true,
         F::top,
         "-1,-1",
         0,
         0,
         {0, 0, 100, 100},
         {1, 1, 1},
         {},
         {0, 50, -1},
         {50, 50, 1}},
        {"a size list starts at the margin whatever the alignment",
         true,
         F::bottom | F::extend,
         "-1",
         0,
         6,
         {0, 0, 100, 100},
         {1},
         {},
         {6},
         {88}},
        {"a size list with no free length keeps the lengths",
         true,
         F::top,
         "80,80",
         0,
         0,
         {0, 0, 100, 100},
         {5, 5},
         {},
         {0, 0},
         {0, 0}},
    };
    // Every case builds its own box and attachment, so no placed length carries over into the next
    // one.
    for (const auto &c : cases) {
        auto box = box_of(c.client, c.lengths, c.vertical, c.hidden);
        // The two branches create different classes, so one is cast to the shared base to give the
        // conditional expression a single type.
        auto *arrange = c.vertical
                            ? static_cast<ARRANGE_LINE_ATTACHMENT *>(
                                  new ARRANGE_VERTICAL_ATTACHMENT(LAYOUT_FLAGS(c.alignment), c.gap, c.margin))
                            : new ARRANGE_HORIZONTAL_ATTACHMENT(LAYOUT_FLAGS(c.alignment), c.gap, c.margin);
        if (*c.sizes) {
            // The size list has to be in place before the first layout. If it is refused the test
            // stops here, as the expected numbers would make no sense for a layout by alignment.
            ASSERT_TRUE(arrange->set_property(code("layo"), TYPED_VALUE::construct_text(c.sizes)));
        }
        box->attach(arrange, true);
        lay_out(*box);
        EXPECT_EQ(starts(*box, c.vertical), c.starts) << c.name;
        EXPECT_EQ(lengths(*box, c.vertical), c.placed_lengths) << c.name;
        // The other axis is the children's own.
        for (int32_t i = 0; i < box->count_children(); ++i)
            EXPECT_EQ(c.vertical ? box->get_child(i)->get_x() : box->get_child(i)->get_y(), 7) << c.name;
        // A second pass changes nothing.
        const std::vector<int16_t> first = starts(*box, c.vertical);
        // For "top, extend" the lengths are now 20 and 168. With the gap and both margins they
        // fill the 200 exactly, so the free length is 0 and the last child must not grow again.
        lay_out(*box);
        EXPECT_EQ(starts(*box, c.vertical), first) << c.name;
        EXPECT_EQ(lengths(*box, c.vertical), c.placed_lengths) << c.name;
    }
}

TEST(ArrangeItems, FlowsTheChildrenIntoRows)
{
    const struct
    {
        const char *name;
        uint32_t alignment;
        int16_t client_width;
        std::vector<int16_t> widths;
        // Indices of the children that get the 'folb' property. The value set is false, so its
        // mere presence has to start a new row.
        std::vector<int> folding;
        // A row is as high as its tallest child. The first two children are 10 and 14 high, so the
        // second row starts at 4 + 14 + 4 = 22. In the centred case the lone third child has 99 -
        // 48 = 51 to spare and moves by 25, from 4 to 29.
        std::vector<POINT> places;
    } cases[] = {
        // The third would end at 132, past the last column 99.
        {"a row of two, then a second row",
         LAYOUT_FLAGS::left,
         100,
         {40, 40, 40},
         {},
         {POINT(4, 4), POINT(48, 4), POINT(4, 22)}},
        // x after the row 92, half of (99 - 92) is 3.
        {"middle centres each row",
         LAYOUT_FLAGS::middle,
         100,
         {40, 40, 40},
         {},
         {POINT(7, 4), POINT(51, 4), POINT(29, 22)}},
        // An empty first row still moves the rows down by the gap.
        {"a child wider than the client",
         LAYOUT_FLAGS::left,
         100,
         {120, 20},
         {},
         {POINT(4, 8), POINT(4, 22)}},
        {"'folb' breaks the row whatever its value",
         LAYOUT_FLAGS::left,
         300,
         {40, 40, 40},
         {1},
         {POINT(4, 4), POINT(4, 18), POINT(48, 18)}},
    };
    for (const auto &c : cases) {
        RECORDING_CONTAINER box;
        box.set_rectangle(RECTANGLE(0, 0, c.client_width, 200));
        for (size_t i = 0; i < c.widths.size(); ++i) {
            auto *child = new RECORDING_WIDGET;
            // The heights grow by 4 from child to child (10, 14, 18), so a row step taken from the
            // wrong child gives a different y.
            child->set_rectangle(RECTANGLE(-1, -1, c.widths[i], int16_t(10 + 4 * i)));
            box.add_child(child, false, -1);
        }
        for (int i : c.folding)
            box.get_child(i)->set_property(code("folb"), TYPED_VALUE::construct_bool(false));
        box.attach(new ARRANGE_ITEMS_ATTACHMENT(LAYOUT_FLAGS(c.alignment), 4, 4), true);
        lay_out(box);
        std::vector<POINT> places;
        for (int32_t i = 0; i < box.count_children(); ++i)
            places.push_back(POINT(box.get_child(i)->get_x(), box.get_child(i)->get_y()));
        // Only the positions are compared here, not the sizes.
        EXPECT_EQ(places, c.places) << c.name;
    }

    // A widget that is no container is left alone.
    RECORDING_WIDGET plain;
    plain.set_rectangle(RECTANGLE(1, 2, 3, 4));
    // The plain widget gets both kinds of attachment, and a single event runs past the two of
    // them. With fill a mistaken layout would change its size and not just its place.
    plain.attach(new ARRANGE_ITEMS_ATTACHMENT(LAYOUT_FLAGS(0), 4, 4), true);
    plain.attach(new ARRANGE_VERTICAL_ATTACHMENT(LAYOUT_FLAGS(LAYOUT_FLAGS::fill), 4, 4), true);
    EVENT event(code("layo"), 5);
    plain.post_event(event);
    EXPECT_EQ(plain.get_rectangle(), RECTANGLE(1, 2, 3, 4));
}
