/*
 * Checks the doubly linked list functions: appending, removing by value and making a single node.
 * After changes the list is walked by values_of(), which tests the links and the count along the
 * way, so a broken back link shows up even where the values are right. The last argument of an
 * append decides whether the list stores a copy or the given block itself.
 */
#include "foundation/linked_list.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The defaulted comparison covers both members, so {1, 3} and {1, 2} count as different although
// they share a.
struct BLOCK
{
    int32_t a = 0;
    int32_t b = 0;
    bool operator==(const BLOCK &other) const = default;
};

template <class T> std::vector<T> values_of(const LINKED_LIST<T> &list)
{
    std::vector<T> values;
    for (const auto *node = list.first; node; node = node->next) {
        // The next node must point back here; at the end of the chain, list.last must be this
        // node.
        EXPECT_EQ(node->next ? node->next->previous : list.last, node);
        values.push_back(*node->value);
    }
    EXPECT_EQ(int32_t(values.size()), list.count);
    return values;
}

} // namespace

TEST(SmallLinkedList, AppendsAtTheEndAndRemovesTheFirstEqualBlock)
{
    LINKED_LIST<int32_t> list;
    int32_t value = 7;
    int32_t *block = linked_list_append(list, &value, true);
    ASSERT_NE(block, nullptr);
    EXPECT_NE(block, &value) << "a copy";
    EXPECT_EQ(list.first, list.last) << "the first node is also the last";
    EXPECT_EQ(list.first->previous, nullptr);
    for (int32_t more : {8, 7, 9})
        linked_list_append(list, &more, true);
    EXPECT_EQ(values_of(list), (std::vector<int32_t>{7, 8, 7, 9}));

    EXPECT_TRUE(linked_list_remove(list, 7));
    EXPECT_EQ(values_of(list), (std::vector<int32_t>{8, 7, 9}));
    EXPECT_TRUE(linked_list_remove(list, 9));
    EXPECT_EQ(values_of(list), (std::vector<int32_t>{8, 7}));
    EXPECT_FALSE(linked_list_remove(list, 9));
    EXPECT_TRUE(linked_list_remove(list, 8));
    EXPECT_TRUE(linked_list_remove(list, 7));
    EXPECT_EQ(list.first, nullptr);
    EXPECT_EQ(list.last, nullptr);
    EXPECT_EQ(list.count, 0);
}

TEST(SmallLinkedList, TakesAGivenBlockAndComparesWholeRecords)
{
    LINKED_LIST<BLOCK> list;
    // With false the list keeps this very block, so it is made with new and not deleted by the
    // test.
    auto *owned = new BLOCK{1, 2};
    EXPECT_EQ(linked_list_append(list, owned, false), owned);
    BLOCK other{1, 3};
    linked_list_append(list, &other, true);
    // A node's own block may be passed: it is compared before it is freed.
    EXPECT_TRUE(linked_list_remove(list, *list.last->value));
    EXPECT_EQ(values_of(list), std::vector<BLOCK>{(BLOCK{1, 2})});
    EXPECT_EQ(linked_list_append(list, static_cast<BLOCK *>(nullptr), true), nullptr);
    EXPECT_EQ(list.count, 1);
    // A node made on its own belongs to the caller, as does its copied value; the value is deleted
    // first because it is reached through the node.
    auto *node = linked_list_node(&other, true);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->next, nullptr);
    EXPECT_EQ(node->previous, nullptr);
    EXPECT_EQ(*node->value, other);
    delete node->value;
    delete node;
}
