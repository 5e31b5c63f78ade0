// Layout attachments: the base's rule on a widget or its shown children, and the
// fill-space rule that takes the largest area the siblings leave free.
#include "recording_widgets.h"
#include "text_helpers.h"

#include "foundation/class_info.h"
#include "foundation/typed_value.h"
#include "widgets/fill_space_attachment.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Counts the widgets its rule is applied to.
class COUNTING_LAYOUT : public LAYOUT_ATTACHMENT
{
public:
    const PERSISTANT_CLASS_INFO &get_class_info() const override
    {
        return FILL_SPACE_ATTACHMENT::get_static_class_info();
    }
    void apply_layout(WIDGET &widget) override { placed.push_back(&widget); }
    std::vector<const WIDGET *> placed;
};

RECORDING_WIDGET *sibling(CONTAINER &parent, const RECTANGLE &rectangle)
{
    auto *widget = new RECORDING_WIDGET;
    widget->set_rectangle(rectangle);
    parent.add_child(widget, false, -1);
    return widget;
}

void lay_out(CONTAINER &root)
{
    EVENT event(code("layo"), 5);
    event.set_value(EVENT::mask_key, TYPED_VALUE::construct_unsigned_long(2));
    root.post_event(event);
}

} // namespace

TEST(FillSpace, TakesTheLargestAreaTheSiblingsLeave)
{
    const struct
    {
        const char *name;
        RECTANGLE parent;
        int16_t inset;
        std::vector<RECTANGLE> siblings;
        RECTANGLE placed;
    } cases[] = {
        {"no siblings", RECTANGLE(0, 0, 100, 100), 4, {}, RECTANGLE(4, 4, 92, 92)},
        {"the slab below", RECTANGLE(0, 0, 100, 100), 0, {RECTANGLE(0, 0, 40, 10)}, RECTANGLE(0, 10, 100, 90)},
        // Right and below tie at 5000: the slab to the right, two pixels into the sibling.
        {"the slab to the right", RECTANGLE(0, 0, 100, 100), 0, {RECTANGLE(0, 0, 52, 50)},
         RECTANGLE(50, 0, 50, 100)},
        {"the slab above", RECTANGLE(0, 0, 100, 100), 0, {RECTANGLE(0, 70, 100, 30)}, RECTANGLE(0, 0, 100, 70)},
        {"the slab to the left", RECTANGLE(0, 0, 100, 100), 0, {RECTANGLE(60, 0, 40, 100)},
         RECTANGLE(0, 0, 62, 100)},
        {"two siblings", RECTANGLE(0, 0, 100, 100), 0, {RECTANGLE(0, 0, 100, 10), RECTANGLE(0, 90, 100, 10)},
         RECTANGLE(0, 10, 100, 80)},
        {"a sibling beside the area", RECTANGLE(0, 0, 100, 100), 0, {RECTANGLE(200, 0, 10, 10)},
         RECTANGLE(0, 0, 100, 100)},
        {"the inset", RECTANGLE(10, 20, 100, 50), 5, {}, RECTANGLE(15, 25, 90, 40)},
    };
    for (const auto &c : cases) {
        RECORDING_CONTAINER parent;
        parent.set_rectangle(c.parent);
        for (const RECTANGLE &r : c.siblings)
            sibling(parent, r);
        RECORDING_WIDGET *filler = sibling(parent, RECTANGLE(1, 1, 1, 1));
        filler->attach(new FILL_SPACE_ATTACHMENT(c.inset), true);
        lay_out(parent);
        EXPECT_EQ(filler->get_rectangle(), c.placed) << c.name;
    }
}

TEST(FillSpace, PassesOverHiddenSiblingsAndTakesAnAnsweredArea)
{
    RECORDING_CONTAINER parent;
    parent.set_rectangle(RECTANGLE(0, 0, 100, 100));
    sibling(parent, RECTANGLE(0, 0, 100, 50))->hide();
    // Its own rectangle covers nothing the filler wants; the area it answers does.
    RECORDING_WIDGET *answering = sibling(parent, RECTANGLE(0, 0, 1, 1));
    answering->set_property(code("arct"), TYPED_VALUE::construct_rectangle(RECTANGLE(0, 0, 40, 10)));
    RECORDING_WIDGET *filler = sibling(parent, RECTANGLE());
    FILL_SPACE_ATTACHMENT::get_static_class_info();
    auto *fill = static_cast<FILL_SPACE_ATTACHMENT *>(
        create_persistent(FILL_SPACE_ATTACHMENT::class_code, attachment_category));
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->get_inset(), 4);
    EXPECT_TRUE(fill->set_property(code("inse"), TYPED_VALUE::construct_short(0)));
    EXPECT_FALSE(fill->set_property(code("what"), TYPED_VALUE::construct_short(0)));
    filler->attach(fill, false);
    lay_out(parent);
    EXPECT_EQ(filler->get_rectangle(), RECTANGLE(0, 10, 100, 90));

    // Without a container above it the widget stays where it is.
    RECORDING_WIDGET alone;
    alone.set_rectangle(RECTANGLE(3, 3, 3, 3));
    alone.attach(new FILL_SPACE_ATTACHMENT(0), true);
    EVENT event(code("layo"), 5);
    alone.post_event(event);
    EXPECT_EQ(alone.get_rectangle(), RECTANGLE(3, 3, 3, 3));
}

TEST(LayoutAttachment, AppliesItsRuleToItselfOrToEachShownChild)
{
    RECORDING_CONTAINER box;
    RECORDING_WIDGET *first = sibling(box, RECTANGLE());
    sibling(box, RECTANGLE())->hide();
    RECORDING_WIDGET *third = sibling(box, RECTANGLE());
    auto *each = new COUNTING_LAYOUT;
    EXPECT_TRUE(each->set_property(code("laye"), TYPED_VALUE::construct_bool(true)));
    box.attach(each, true);
    auto *own = new COUNTING_LAYOUT;
    box.attach(own, false);
    // The attachments never consume the pass: the box itself sees it too.
    EVENT event(code("layo"), 4);
    box.post_event(event);
    EXPECT_EQ(each->placed, (std::vector<const WIDGET *>{first, third}));
    EXPECT_EQ(own->placed, (std::vector<const WIDGET *>{&box}));
    EXPECT_EQ(box.count(code("layo")), 1);
    // Other events and a pass without 'evat' leave it alone.
    box.send_event(code("othr"));
    EVENT bare(code("layo"), 0);
    EXPECT_FALSE(own->handle_event(code("layo"), bare));
    EXPECT_EQ(own->placed.size(), 1u);
}
