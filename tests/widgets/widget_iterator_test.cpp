// The walks over the widget tree and the visitors that search it.
#include "recording_widgets.h"
#include "text_helpers.h"

#include "foundation/typed_value.h"
#include "widgets/widget_iterator.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// Keeps the name of every widget offered; never stops.
class NAMES : public WIDGET_ITERATOR
{
public:
    // The map is kept by reference, not copied, so it has to outlive the visitor.
    explicit NAMES(const std::map<const WIDGET *, std::string> &names) : names(names) {}
    bool visit(WIDGET &widget) override
    {
        // at() throws for a widget missing from the map, so a walk that offers a stranger, or the
        // top container itself, cannot pass unnoticed.
        order += names.at(&widget);
        return false;
    }
    // The assignment doubles as the answer: iterate() gives true in the tests below although
    // visit() never does.
    bool finish() override { return finished = true; }

    const std::map<const WIDGET *, std::string> &names;
    std::string order;
    bool finished = false;
};

// Gives back the pointer it was handed, so that a new widget can get its id inside the call that
// adds it to a container.
WIDGET *with_id(WIDGET *widget, uint32_t id)
{
    widget->set_property(code("id  "), TYPED_VALUE::construct_unsigned_long(id));
    return widget;
}

} // namespace

TEST(TreeSearch, WalksInTheOrderItsFlagsGive)
{
    // top: a, B (b1, C (c1)), d
    RECORDING_CONTAINER top;
    auto *a = new RECORDING_WIDGET, *d = new RECORDING_WIDGET, *b1 = new RECORDING_WIDGET,
         *c1 = new RECORDING_WIDGET;
    auto *b = new RECORDING_CONTAINER, *c = new RECORDING_CONTAINER;
    top.add_child(a, false, -1);
    top.add_child(b, false, -1);
    top.add_child(d, false, -1);
    b->add_child(b1, false, -1);
    b->add_child(c, false, -1);
    c->add_child(c1, false, -1);
    const std::map<const WIDGET *, std::string> names = {{a, "a"}, {b, "B"},  {b1, "b"},
                                                         {c, "C"}, {c1, "c"}, {d, "d"}};

    // Bit 1 walks backwards, bit 4 descends into containers, and bit 2 matters only together with
    // 4: it puts a direct child container after its contents as well. So 4 gives a, B, then b, c,
    // C from inside B, then d, while 6 moves B behind C.
    const struct
    {
        int32_t flags;
        const char *order;
    } cases[] = {
        {0, "aBd"},
        {1, "dBa"},
        // A direct child container before its children, a deeper one after its own.
        {4, "aBbcCd"},
        {5, "dBcCba"},
        {6, "abcCBd"},
        {7, "dcCbBa"},
        // Descend-first without recursion is the plain walk.
        {2, "aBd"},
        {3, "dBa"},
    };
    for (const auto &each : cases) {
        // A new visitor for each case, because order only grows and finished is never reset.
        NAMES walk(names);
        EXPECT_TRUE(top.iterate(walk, each.flags)) << each.flags;
        EXPECT_EQ(walk.order, each.order) << each.flags;
        EXPECT_TRUE(walk.finished);
    }

    // Without children visit() is not called, yet the walk still ends in finish(), whose answer is
    // what iterate() returns.
    RECORDING_CONTAINER empty;
    NAMES none(names);
    EXPECT_TRUE(empty.iterate(none, 4));
    EXPECT_TRUE(none.finished);
    EXPECT_EQ(none.order, "");
}

TEST(TreeSearch, FindsTheFirstDescendantWithAnIdInWalkOrder)
{
    // A deeper widget inside an earlier container comes before a later direct child.
    RECORDING_CONTAINER top;
    auto *box = new RECORDING_CONTAINER;
    top.add_child(box, false, -1);
    WIDGET *deeper = with_id(new RECORDING_WIDGET, code("same"));
    box->add_child(deeper, false, -1);
    WIDGET *direct = with_id(new RECORDING_WIDGET, code("same"));
    top.add_child(direct, false, -1);
    EXPECT_EQ(top.find_child(code("same")), deeper);

    // With the container after it, the direct child is first.
    RECORDING_CONTAINER other;
    WIDGET *first = with_id(new RECORDING_WIDGET, code("same"));
    other.add_child(first, false, -1);
    auto *later = new RECORDING_CONTAINER;
    other.add_child(later, false, -1);
    later->add_child(with_id(new RECORDING_WIDGET, code("same")), false, -1);
    EXPECT_EQ(other.find_child(code("same")), first);
    EXPECT_EQ(other.find_child(code("none")), nullptr);
    // The box was never given an id, and a search for 'NULL' finds it: that code stands for a
    // widget without one.
    EXPECT_EQ(top.find_child(code("NULL")), box);

    // Only containers match a container search.
    with_id(later, code("same"));
    // The plain widget added first has the same id and would win in find_child(); here it is
    // passed over. In the other tree the id belongs to plain widgets alone, so the search comes
    // back empty.
    EXPECT_EQ(other.find_container(code("same")), later);
    EXPECT_EQ(top.find_container(code("same")), nullptr);
}

TEST(TreeSearch, TheNextFocusableWidgetWrapsAround)
{
    // Plain and focusable widgets alternate: children 0, 2 and 4 are plain, 1, 3 and 5 are
    // focusable[0] to [2].
    RECORDING_CONTAINER top;
    RECORDING_WIDGET *focusable[3];
    for (auto *&widget : focusable) {
        widget = new RECORDING_WIDGET;
        widget->add_flags(WIDGET_FLAGS::accepts_focus);
        top.add_child(new RECORDING_WIDGET, false, -1);
        top.add_child(widget, false, -1);
    }
    // A candidate needs all three bits. The tests add only accepts_focus, as a new widget already
    // starts enabled and visible.
    const uint32_t mask = WIDGET_FLAGS::accepts_focus | WIDGET_FLAGS::enabled | WIDGET_FLAGS::visible;
    // The finder takes the first match after the start in walk order and falls back on the first
    // match of the walk. With flags 5, only a plain widget follows focusable[0], so the search
    // wraps to focusable[2]. A null start gives the first match, and the start itself need not be
    // focusable.
    const struct
    {
        WIDGET *start;
        int32_t flags;
        WIDGET *found;
    } cases[] = {
        {focusable[0], 4, focusable[1]}, {focusable[2], 4, focusable[0]}, {nullptr, 4, focusable[0]},
        {focusable[1], 5, focusable[0]}, {focusable[0], 5, focusable[2]}, {top.get_child(0), 4, focusable[0]},
    };
    for (const auto &c : cases) {
        NEXT_WIDGET_FINDER finder(c.start, mask);
        EXPECT_TRUE(top.iterate(finder, c.flags));
        EXPECT_EQ(finder.get_found(), c.found);
    }
    // A disabled candidate is passed over; without candidates nothing is found.
    focusable[1]->disable();
    NEXT_WIDGET_FINDER past(focusable[0], mask);
    EXPECT_TRUE(top.iterate(past, 4));
    EXPECT_EQ(past.get_found(), focusable[2]);
    RECORDING_CONTAINER plain;
    plain.add_child(new RECORDING_WIDGET, false, -1);
    NEXT_WIDGET_FINDER nothing(nullptr, mask);
    // With no match the finder makes iterate() false, so a caller can tell from the result alone.
    EXPECT_FALSE(plain.iterate(nothing, 4));
    EXPECT_EQ(nothing.get_found(), nullptr);
}
