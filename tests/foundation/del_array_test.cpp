#include "foundation/del_array.h"

#include "support/report_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

// An element that records its own deletion in a shared log of names.
struct TRACKED
{
    TRACKED(char name, std::string *deleted) : name(name), deleted(deleted) {}
    ~TRACKED() { *deleted += name; }
    char name;
    std::string *deleted;
};

using LIST = ARRAY<TRACKED *, int16_t>;

struct KIND
{
    const char *name;
    LIST *(*make)();
};

// Every owning kind, handed around as its plain base: it must still delete as its own kind.
const KIND kinds[] = {
    {"DEL_ARRAY", [] { return (LIST *)new DEL_ARRAY<TRACKED *, int16_t>; }},
    {"DEL_ARRAY_EXTERN", [] { return (LIST *)new DEL_ARRAY_EXTERN<TRACKED *, int16_t>; }},
    {"DEL_STEP_ARRAY", [] { return (LIST *)new DEL_STEP_ARRAY<TRACKED *, int16_t, 3>; }},
};

std::string names_of(const LIST &list)
{
    std::string names;
    for (int32_t i = 0; i < list.get_count(); ++i)
        names += list.get(i) ? list.get(i)->name : '-';
    return names;
}

void fill(LIST &list, const char *names, std::string *deleted)
{
    for (; *names; ++names)
        list.add(new TRACKED(*names, deleted));
}

} // namespace

TEST(DelArray, RemoveDeletesTheRemovedElementOnceWhenAsked)
{
    const struct
    {
        bool delete_element, keep_order;
        const char *left, *deleted;
    } cases[] = {
        {true, false, "adc", "b"},
        {true, true, "acd", "b"},
        {false, false, "adc", ""},
        {false, true, "acd", ""},
    };
    for (const KIND &kind : kinds) {
        for (const auto &c : cases) {
            std::string deleted;
            std::unique_ptr<LIST> list(kind.make());
            fill(*list, "abcd", &deleted);
            TRACKED *b = list->get(1);
            EXPECT_EQ(list->remove(1, c.delete_element, c.keep_order), 3);
            EXPECT_EQ(names_of(*list), c.left) << kind.name;
            EXPECT_EQ(deleted, c.deleted) << kind.name;
            if (!c.delete_element)
                delete b;
            deleted.clear();
            list.reset();
            EXPECT_EQ(deleted, c.left) << kind.name << ": destroying the list deletes what it holds";
        }
    }
}

TEST(DelArray, RangesSetAndClearDeleteOnlyWhenAsked)
{
    for (const KIND &kind : kinds) {
        std::string deleted;
        std::unique_ptr<LIST> list(kind.make());
        fill(*list, "abcdef", &deleted);

        list->remove_range(1, 2, true);
        EXPECT_EQ(names_of(*list), "adef") << kind.name;
        EXPECT_EQ(deleted, "bc") << kind.name;

        list->set(new TRACKED('x', &deleted), 1, true);
        EXPECT_EQ(deleted, "bcd") << kind.name;
        // Storing the element already in place must not delete it.
        TRACKED *x = list->get(1);
        list->set(x, 1, true);
        EXPECT_EQ(deleted, "bcd") << kind.name;
        EXPECT_EQ(list->get(1), x) << kind.name;
        TRACKED *e = list->get(2);
        list->set(new TRACKED('y', &deleted), 2, false);
        EXPECT_EQ(deleted, "bcd") << kind.name;
        delete e;

        // Beyond the count the skipped slots are empty and nothing is deleted.
        list->set(new TRACKED('z', &deleted), 6, true);
        EXPECT_EQ(names_of(*list), "axyf--z") << kind.name;

        std::vector<TRACKED *> kept;
        for (int32_t i = 0; i < list->get_count(); ++i)
            kept.push_back(list->get(i));
        list->clear(false, false);
        EXPECT_EQ(deleted, "bcde") << kind.name;
        for (TRACKED *t : kept)
            list->add(t);
        list->clear(true, false);
        EXPECT_EQ(deleted, "bcdeaxyfz") << kind.name;
        EXPECT_EQ(list->get_count(), 0) << kind.name;
    }
}

TEST(DelArray, StepKindGrowsByItsStep)
{
    std::string deleted;
    DEL_STEP_ARRAY<TRACKED *, int32_t, 50> list;
    list.set(new TRACKED('a', &deleted), 3, false);
    EXPECT_EQ(list.get_count(), 4);
    EXPECT_EQ(list.get_capacity(), 50);
    EXPECT_EQ(list.get(0), nullptr);
    list.clear(true, true);
    EXPECT_EQ(deleted, "a");
    EXPECT_EQ(list.get_capacity(), 0);
}

TEST(DelArray, AssignmentThroughThePlainBaseIsRefused)
{
    for (const KIND &kind : kinds) {
        std::string deleted;
        {
            std::unique_ptr<LIST> owner(kind.make());
            std::unique_ptr<LIST> other(kind.make());
            fill(*owner, "ab", &deleted);
            fill(*other, "xyz", &deleted);
            *owner = *other;
            EXPECT_EQ(names_of(*owner), "ab") << kind.name;
            EXPECT_EQ(deleted, "") << kind.name;
            EXPECT_EQ(count_captured_reports("ARRAY::operator=() - "), 1) << kind.name;
        }
        // Each element deleted once, by its one owner.
        std::sort(deleted.begin(), deleted.end());
        EXPECT_EQ(deleted, "abxyz") << kind.name;
        clear_captured_reports();
    }
}
