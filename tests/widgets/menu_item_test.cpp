// Menu sources: filling from the list form, searches, type-ahead, ticking and sharing.
#include "text_helpers.h"

#include "foundation/property_list.h"
#include "foundation/typed_list.h"
#include "foundation/typed_value.h"
#include "widgets/menu_item.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A source held as a widget would hold it, so that it is destroyed at the end.
struct HELD_SOURCE
{
    // Every held source gets the id 'menu', which a later test uses to find one inside another.
    explicit HELD_SOURCE(bool auto_sort = false) : ref(new MENU_ITEM_SOURCE(auto_sort, code("menu"))) {}
    // Both operators give a changeable source even from a const holder, and &*source yields the
    // raw pointer that the searches and submenu calls work with.
    MENU_ITEM_SOURCE *operator->() const { return ref.get(); }
    MENU_ITEM_SOURCE &operator*() const { return *ref.get(); }
    MENU_ITEM_REF ref;
};

PROPERTY_LIST element(std::initializer_list<std::pair<uint32_t, TYPED_VALUE>> properties)
{
    PROPERTY_LIST list;
    for (const auto &p : properties)
        list.set_value(p.first, p.second);
    return list;
}

// Unsigned, so that ids with the high bit set keep their value.
TYPED_VALUE u(uint32_t value)
{
    return TYPED_VALUE::construct_unsigned_long(value);
}

TYPED_VALUE s(const char *text)
{
    return TYPED_VALUE::construct_string(RAW_STRING(text));
}

// Lists the labels in item order, so one comparison checks both content and order. A separator
// shows up as an empty string.
std::vector<std::string> labels(const MENU_ITEM_SOURCE &source)
{
    std::vector<std::string> out;
    for (int32_t i = 0; i < source.count_items(); ++i)
        out.push_back(text_of(source.get_item(i)->get_text()));
    return out;
}

} // namespace

TEST(MenuItemSource, IsSelectableOnlyWithChildrenAndNotDisabled)
{
    HELD_SOURCE source;
    // A source is itself a menu item, so it answers the questions about label, id and state that
    // its own items answer. Given no label, it calls itself "Untitled".
    EXPECT_TRUE(source->is_submenu());
    EXPECT_EQ(text_of(source->get_text()), "Untitled");
    EXPECT_FALSE(source->is_enabled()) << "a source without children cannot be chosen";
    source->add_item(RAW_STRING("Squad"), code("sqad"));
    EXPECT_TRUE(source->is_enabled());
    // The source has a child by now, so only this key can account for the next result.
    source->set_value(MENU_ITEM::disabled_key, TYPED_VALUE::construct_long(1));
    EXPECT_FALSE(source->is_enabled());

    MENU_ITEM *separator = source->add_separator();
    EXPECT_TRUE(separator->is_separator());
    EXPECT_FALSE(separator->is_enabled());
    EXPECT_EQ(separator->get_id(), MENU_ITEM::separator_id);
}

TEST(MenuItemSource, TheListFormGivesIdsSeparatorsAndSubmenus)
{
    // What turns an element into a submenu is its list under items_key; this is the list that
    // "More" carries below.
    TYPED_LIST inner;
    inner.add_copy(TYPED_VALUE::construct_property_list(element({{MENU_ITEM::name_key, s("Deep")}})));
    TYPED_LIST list;
    const PROPERTY_LIST elements[] = {
        element({{MENU_ITEM::name_key, s("Plain")}}),
        element({{MENU_ITEM::name_key, s("Nothing")}, {MENU_ITEM::action_key, u(MENU_ITEM::no_id)}}),
        element({{MENU_ITEM::id_key, u(MENU_ITEM::separator_id)}}),
        element({{MENU_ITEM::name_key, s("Acts")}, {MENU_ITEM::action_key, u(code("goto"))},
                 {code("evtg"), u(code("scrn"))}}),
        element({{MENU_ITEM::name_key, s("More")}, {MENU_ITEM::id_key, TYPED_VALUE::construct_long(77)},
                 {MENU_ITEM::items_key, TYPED_VALUE::construct_typed_list(inner)}, {code("evtg"), u(code("scrn"))}}),
    };
    for (const PROPERTY_LIST &e : elements)
        list.add_copy(TYPED_VALUE::construct_property_list(e));

    HELD_SOURCE source;
    source->add_item(RAW_STRING("Old"), code("old "));
    // Filling replaces what was there: "Old" is gone, and the count is 5 and not 6.
    source->fill_from_list(list);
    ASSERT_EQ(source->count_items(), 5);
    EXPECT_EQ(labels(*source), (std::vector<std::string>{"Plain", "Nothing", "", "Acts", "More"}));
    // Neither 'id  ' nor 'actn': an 'actn' of 0 read as the id.
    EXPECT_EQ(source->get_item(0)->get_id(), 0u);
    // 'actn' 'NULL': the position.
    EXPECT_EQ(source->get_item(1)->get_id(), 1u);
    // The separator id alone is enough to make one; the element has no name.
    EXPECT_TRUE(source->get_item(2)->is_separator());
    // Without an id of its own the item takes its action as the id. An ordinary item also keeps
    // its other properties, as 'evtg' shows.
    EXPECT_EQ(source->get_item(3)->get_id(), code("goto"));
    EXPECT_EQ(source->get_item(3)->get_value(code("evtg")).get_unsigned_long(), code("scrn"));

    // get_item() returns the base type, so the cast is also the check that the list produced a
    // real submenu.
    const auto *submenu = dynamic_cast<const MENU_ITEM_SOURCE *>(source->get_item(4));
    ASSERT_NE(submenu, nullptr);
    // Given as a signed long, read back as an unsigned id.
    EXPECT_EQ(submenu->get_id(), 77u);
    EXPECT_FALSE(submenu->has_property(code("evtg"))) << "a submenu takes only its id and its name";
    ASSERT_EQ(submenu->count_items(), 1);
    EXPECT_EQ(text_of(submenu->get_item(0)->get_text()), "Deep");
}

TEST(MenuItemSource, ListsNestedTooDeepAreDropped)
{
    // Twenty levels of submenus, each holding the next.
    TYPED_LIST level;
    level.add_copy(TYPED_VALUE::construct_property_list(element({{MENU_ITEM::name_key, s("Bottom")}})));
    // Each pass wraps the current list in one more "Level" element, so the plain "Bottom" item
    // ends up under twenty submenus.
    for (int32_t depth = 0; depth < 20; ++depth) {
        TYPED_LIST outer;
        outer.add_copy(TYPED_VALUE::construct_property_list(
            element({{MENU_ITEM::name_key, s("Level")}, {MENU_ITEM::items_key, TYPED_VALUE::construct_typed_list(level)}})));
        // Emptied only after outer has taken its copy of the list, then refilled with the wrapped
        // form for the next pass.
        level.clear(true, true);
        level.add_copies(outer);
    }
    HELD_SOURCE source;
    source->fill_from_list(level);
    int32_t depth = 0;
    const MENU_ITEM_SOURCE *walk = &*source;
    // Follows the first item down until a source has none, which is where the deeper lists were
    // dropped. Reaching the plain "Bottom" item would make the cast null and fail the test.
    while (walk->count_items() > 0) {
        walk = dynamic_cast<const MENU_ITEM_SOURCE *>(walk->get_item(0));
        ASSERT_NE(walk, nullptr);
        ++depth;
    }
    EXPECT_EQ(depth, MENU_ITEM_SOURCE::deepest_list);
}

TEST(MenuItemSource, SearchesByIdLookOneLevelDownOrTheWholeTree)
{
    HELD_SOURCE source;
    source->add_item(RAW_STRING("Top"), code("top "));
    MENU_ITEM_SOURCE *first = source->add_submenu(RAW_STRING("First"), code("frst"));
    // The tree is now "Top" and "First" at the top, "Second" and "One" inside "First", and "Two"
    // inside "Second".
    MENU_ITEM_SOURCE *second = first->add_submenu(RAW_STRING("Second"), code("scnd"));
    MENU_ITEM *one_down = first->add_item(RAW_STRING("One"), code("one "));
    MENU_ITEM *two_down = second->add_item(RAW_STRING("Two"), code("two "));

    // With false only the direct items are searched; true adds the items of direct submenus, which
    // is where "One" lies.
    EXPECT_EQ(source->find_item_by_id(code("one "), false), nullptr);
    EXPECT_EQ(source->find_item_by_id(code("one "), true), one_down);
    EXPECT_EQ(source->find_item_by_id(code("two "), true), nullptr) << "never deeper than one level";
    EXPECT_EQ(source->find_item_by_id_recursive(code("two ")), two_down);
    // The recursive search also returns a submenu itself when the id is its own, not just the
    // plain items inside.
    EXPECT_EQ(source->find_item_by_id_recursive(code("scnd")), second);
    EXPECT_EQ(source->find_item_by_id_recursive(code("none")), nullptr);
    // Positions count direct items only: "Top" is 0 and "First" is 1. An item deeper in the tree
    // has no position here and gives -1.
    EXPECT_EQ(source->index_of_id(code("frst")), 1);
    EXPECT_EQ(source->index_of_item(two_down), -1);
    // The source has two direct items, so 2 is the first position past the end. It gives null, as
    // does a negative one.
    EXPECT_EQ(source->get_item(2), nullptr);
    EXPECT_EQ(source->get_item(-1), nullptr);
}

TEST(MenuItemSource, TypingFindsTheFirstLabelThatBeginsWithTheText)
{
    // found is the expected position, which depends on the order: "ABBEY" was added second and so
    // is 1 unsorted, but sorts to 0.
    const struct { bool auto_sort; const char *typed; int32_t found; const char *label; } cases[] = {
        // Unsorted: "Zab" is not a match, "ABBEY" is, before "abacus".
        {false, "ab", 1, "ABBEY"},
        // Sorted by bytes: "ABBEY" < "Zab" < "a" < "abacus"; "a" whole is a prefix of "ab".
        {true, "ab", 0, "ABBEY"},
        {false, "AB", 1, "ABBEY"},
        {false, "x", -1, nullptr},
    };
    for (const auto &c : cases) {
        HELD_SOURCE source(c.auto_sort);
        for (const char *text : {"Zab", "ABBEY", "abacus", "a"})
            source->add_item(RAW_STRING(text), 0);
        // No sort_items() comes first, yet a sorting source answers with a position in sorted
        // order, and get_item() below agrees with it. Case is ignored: "ab" finds "ABBEY".
        const int32_t index = source->find_first_match(RAW_STRING(c.typed));
        EXPECT_EQ(index, c.found) << c.typed << " sorted " << c.auto_sort;
        // A miss has no item to read, and its row has no label to compare with.
        if (index >= 0) {
            EXPECT_EQ(text_of(source->get_item(index)->get_text()), c.label);
        }
        EXPECT_EQ(source->is_sorted(), c.auto_sort);
    }
    // The whole label "a" is found by "ab" when no longer label matches first.
    HELD_SOURCE only_a;
    only_a->add_item(RAW_STRING("b"), 0);
    only_a->add_item(RAW_STRING("a"), 0);
    // "b" fails at position 0; "a" at position 1 matches because the typed text begins with the
    // whole label.
    EXPECT_EQ(only_a->find_first_match(RAW_STRING("ab")), 1);
    HELD_SOURCE empty;
    EXPECT_EQ(empty->find_first_match(RAW_STRING("a")), -1);
}

TEST(MenuItemSource, SortingComparesIdsAsUnsignedNumbers)
{
    HELD_SOURCE source(true);
    // Equal labels: the order is by id, the high ids last.
    for (uint32_t id : {0xF0000000u, 5u, 0x80000001u, 0x7FFFFFFFu})
        source->add_item(RAW_STRING("Same"), id);
    source->sort_items();
    std::vector<uint32_t> ids;
    for (int32_t i = 0; i < source->count_items(); ++i)
        ids.push_back(source->get_item(i)->get_id());
    // Read as signed numbers, 0x80000001 and 0xF0000000 would be negative and come before 5.
    EXPECT_EQ(ids, (std::vector<uint32_t>{5u, 0x7FFFFFFFu, 0x80000001u, 0xF0000000u}));
    // The sign cannot come from a 32-bit subtraction: 5 - 0xF0000000 wraps to 0x10000005, which is
    // positive, while 5 must compare as lower.
    EXPECT_LT(source->get_item(0)->compare(*source->get_item(3)), 0);
    EXPECT_GT(source->get_item(3)->compare(*source->get_item(0)), 0);
}

TEST(MenuItemSource, ChoosingWithExclusiveTicksUnticksTheRestOfTheGroup)
{
    HELD_SOURCE source;
    // The exclusive rule is set on the source, not on the items, and choose() reads it from the
    // source it is given.
    source->set_value(MENU_ITEM::tick_only_key, TYPED_VALUE::construct_bool(true));
    MENU_ITEM *plain_a = source->add_item(RAW_STRING("A"), code("a   "));
    MENU_ITEM *plain_b = source->add_item(RAW_STRING("B"), code("b   "));
    MENU_ITEM *other = source->add_item(RAW_STRING("C"), code("c   "));
    // Group 2 for "C"; "A" and "B" have no group key.
    other->set_value(MENU_ITEM::tick_group_key, TYPED_VALUE::construct_long(2));
    for (MENU_ITEM *item : {plain_a, plain_b, other})
        item->set_value(MENU_ITEM::tick_key, TYPED_VALUE::construct_long(1));
    plain_b->set_value(MENU_ITEM::toggle_text_key, s("B off"));

    // All three are ticked beforehand. Choosing "B" must therefore clear "A", keep its own tick
    // and leave "C" alone.
    plain_b->choose(*source);
    // Group 0 is the items without 'tikg'.
    EXPECT_EQ(plain_a->get_value(MENU_ITEM::tick_key).get_long(), 0);
    EXPECT_EQ(plain_b->get_value(MENU_ITEM::tick_key).get_long(), 1);
    EXPECT_EQ(other->get_value(MENU_ITEM::tick_key).get_long(), 1) << "another group keeps its tick";
    EXPECT_EQ(source->find_ticked_item(0), plain_b);
    EXPECT_EQ(source->find_ticked_item(2), other);
    // Choosing swaps the label with the toggle text, so the old label is kept under the toggle key
    // for the next choice.
    EXPECT_EQ(text_of(plain_b->get_text()), "B off");
    EXPECT_EQ(text_of(plain_b->get_value(MENU_ITEM::toggle_text_key).get_string()), "B");

    // Without 'tkex' choosing only toggles the text.
    HELD_SOURCE loose;
    MENU_ITEM *first = loose->add_item(RAW_STRING("X"), 1);
    MENU_ITEM *second = loose->add_item(RAW_STRING("Y"), 2);
    first->set_value(MENU_ITEM::tick_key, TYPED_VALUE::construct_long(1));
    second->choose(*loose);
    EXPECT_EQ(first->get_value(MENU_ITEM::tick_key).get_long(), 1);
    // The chosen item does not even gain a tick key, so an item that never had a tick is not given
    // one.
    EXPECT_FALSE(second->has_property(MENU_ITEM::tick_key));
}

TEST(MenuItemSource, SharedItemsSurviveClearingEitherSource)
{
    HELD_SOURCE first;
    HELD_SOURCE second;
    MENU_ITEM *shared = first->add_item(RAW_STRING("Shared"), code("shrd"));
    first->add_separator();
    // Adds the same item objects, not copies, and each source takes a reference of its own. That
    // makes two for the shared item.
    second->add_items_of(*first);
    ASSERT_EQ(second->count_items(), 2);
    EXPECT_EQ(second->get_item(0), shared);
    EXPECT_EQ(shared->get_reference_count(), 2);

    // Gives up only this source's references. The shared pointer stays valid because the second
    // source still holds the item.
    first->clear_items();
    EXPECT_EQ(shared->get_reference_count(), 1);
    EXPECT_EQ(text_of(second->get_item(0)->get_text()), "Shared");
    // The same in the other direction: the first source must have its reference back before the
    // second lets go.
    first->add_items_of(*second);
    second->clear_items();
    EXPECT_EQ(text_of(first->get_item(0)->get_text()), "Shared");

    // A source's own items again, and removing one keeps the order of the rest.
    first->add_item(RAW_STRING("Third"), 3);
    // The number of items has to be fixed before any is added. Three become six here, while a loop
    // that read the growing count would never end.
    first->add_items_of(*first);
    EXPECT_EQ(labels(*first), (std::vector<std::string>{"Shared", "", "Third", "Shared", "", "Third"}));
    // Takes out the first separator, leaving five items. Position 9 is past the end and changes
    // nothing.
    first->remove_item_at(1);
    first->remove_item_at(9);
    EXPECT_EQ(labels(*first), (std::vector<std::string>{"Shared", "Third", "Shared", "", "Third"}));
}

TEST(MenuItemSource, ASourceCannotHoldItself)
{
    HELD_SOURCE top;
    MENU_ITEM_SOURCE *middle = top->add_submenu(RAW_STRING("Middle"), 1);
    MENU_ITEM_SOURCE *bottom = middle->add_submenu(RAW_STRING("Bottom"), 2);
    // Accepting this would close a ring from top through middle and bottom back to top. A
    // recursive search would not end, and the reference counts would never fall to zero.
    EXPECT_FALSE(bottom->append_submenu(&*top));
    EXPECT_FALSE(top->append_submenu(&*top));
    EXPECT_EQ(bottom->count_items(), 0);
    // Items of an ancestor that hold this source are left out too.
    bottom->add_item(RAW_STRING("Leaf"), 3);
    // The only item of top is "Middle", which holds bottom, so nothing is added and "Leaf" remains
    // the only item.
    bottom->add_items_of(*top);
    EXPECT_EQ(bottom->count_items(), 1);

    HELD_SOURCE other;
    EXPECT_TRUE(bottom->append_submenu(&*other));
    EXPECT_FALSE(bottom->is_sorted());
    // An unrelated source is accepted, and the search finds that very object by the id HELD_SOURCE
    // gave it.
    EXPECT_EQ(bottom->find_item_by_id_recursive(code("menu")), &*other);
}

TEST(MenuItemSource, AHolderTakesASourceByPointerAndRefillsItFromAList)
{
    MENU_ITEM_REF holder;
    TYPED_LIST list;
    list.add_copy(TYPED_VALUE::construct_property_list(element({{MENU_ITEM::name_key, s("One")}})));
    // A list without a source is dropped.
    EXPECT_TRUE(holder.set_items_property(MENU_ITEM::items_key, TYPED_VALUE::construct_typed_list(list)));
    // The true result says only that the key was recognised; the holder still has no source.
    // Another key, as in the next line, gives false.
    EXPECT_FALSE(holder);
    EXPECT_FALSE(holder.set_items_property(code("text"), TYPED_VALUE::construct_typed_list(list)));

    auto *source = new MENU_ITEM_SOURCE(false, MENU_ITEM::no_id);
    // Setting a pointer makes the holder take a reference to the new source, bringing its count to
    // 1.
    EXPECT_TRUE(holder.set_items_property(MENU_ITEM::items_key, TYPED_VALUE::construct_pointer(source)));
    EXPECT_EQ(source->get_reference_count(), 1);
    // Here the holder has the only reference. Releasing it before taking the new one would destroy
    // the source being set.
    holder.set_items_property(MENU_ITEM::items_key, TYPED_VALUE::construct_pointer(source));
    EXPECT_EQ(source->get_reference_count(), 1) << "the same source again changes nothing";
    // With a source in place the list refills that same object, so the raw pointer still reads the
    // new items.
    holder.set_items_property(MENU_ITEM::items_key, TYPED_VALUE::construct_typed_list(list));
    EXPECT_EQ(labels(*source), (std::vector<std::string>{"One"}));

    TYPED_VALUE value;
    EXPECT_TRUE(holder.get_items_property(MENU_ITEM::items_key, value));
    // Reading gives back the pointer to the source, not the list that last filled it.
    EXPECT_EQ(value.get_pointer(), source);
    EXPECT_FALSE(holder.get_items_property(code("text"), value));
}

TEST(MenuItem, OnlyTheValueOneDisablesOrHides)
{
    // The values 2 and -1 tell a comparison with 1 from a test for nonzero, which would also
    // switch them off.
    const struct
    {
        int32_t value;
        bool off;
    } cases[] = {{0, false}, {1, true}, {2, false}, {-1, false}};
    for (const auto &c : cases) {
        MENU_ITEM_BASIC item(RAW_STRING("Squad"), code("sqad"));
        item.set_value(MENU_ITEM::disabled_key, TYPED_VALUE::construct_long(c.value));
        item.set_value(MENU_ITEM::hidden_key, TYPED_VALUE::construct_long(c.value));
        EXPECT_EQ(item.is_enabled(), !c.off) << c.value;
        EXPECT_EQ(item.is_visible(), !c.off) << c.value;
    }
}

TEST(MenuItem, ChoosingTogglesTheTextBackAndTicksOnlyItsOwnGroup)
{
    HELD_SOURCE source;
    source->set_value(MENU_ITEM::tick_only_key, TYPED_VALUE::construct_bool(true));
    // It gets no group key and so stands in group 0, apart from the two items put in group 3.
    MENU_ITEM *loose = source->add_item(RAW_STRING("Loose"), 1);
    MENU_ITEM *a = source->add_item(RAW_STRING("Show"), 2);
    MENU_ITEM *b = source->add_item(RAW_STRING("B"), 3);
    for (MENU_ITEM *item : {a, b})
        item->set_value(MENU_ITEM::tick_group_key, TYPED_VALUE::construct_long(3));
    for (MENU_ITEM *item : {loose, b})
        item->set_value(MENU_ITEM::tick_key, TYPED_VALUE::construct_long(1));
    a->set_value(MENU_ITEM::toggle_text_key, s("Hide"));

    // The item has no tick of its own yet. Choosing it sets one and clears that of "B", the other
    // member of group 3.
    a->choose(*source);
    EXPECT_EQ(text_of(a->get_text()), "Hide");
    EXPECT_EQ(a->get_value(MENU_ITEM::tick_key).get_long(), 1);
    EXPECT_EQ(b->get_value(MENU_ITEM::tick_key).get_long(), 0);
    EXPECT_EQ(loose->get_value(MENU_ITEM::tick_key).get_long(), 1) << "group 0 keeps its tick";
    // The second choice swaps the two texts again, so "Hide" returns to the toggle key.
    a->choose(*source);
    EXPECT_EQ(text_of(a->get_text()), "Show") << "a second choice restores the first text";
    EXPECT_EQ(text_of(a->get_value(MENU_ITEM::toggle_text_key).get_string()), "Hide");
}

TEST(MenuItem, InfoSetsTheActionAndItsTwoNumbers)
{
    MENU_ITEM_BASIC item(RAW_STRING("Save"), code("save"));
    // The three fields are the action and then the two numbers. The action is stored unsigned and
    // keeps its high bit, while the numbers are signed, so -5 comes back as -5.
    set_menu_item_info(&item, MENU_ITEM_INFO{0x80000001u, -5, 9});
    EXPECT_EQ(item.get_value(MENU_ITEM::action_key).get_unsigned_long(), 0x80000001u);
    EXPECT_EQ(item.get_value(MENU_ITEM::info_1_key).get_long(), -5);
    EXPECT_EQ(item.get_value(MENU_ITEM::info_2_key).get_long(), 9);
    // A null item is allowed and ignored. There is nothing to compare, so the call returning is
    // the whole check.
    set_menu_item_info(nullptr, MENU_ITEM_INFO{1, 2, 3});
}
