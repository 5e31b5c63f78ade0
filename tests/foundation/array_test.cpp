/*
 * Checks the array templates by running short lists through each operation and comparing the whole
 * content, count or capacity afterwards. Most tests fill a char list from a text and read it back
 * as a string, so an expected result is simply another text. Accesses outside the elements are
 * seen through the captured reports, a log the whole test shares: its counts add up from one check
 * to the next unless cleared, so the order of the checks matters. Sorting and searching use the
 * compare functions and the keyed type defined first.
 */
#include "foundation/array.h"
#include "platform/program_entry.h"

#include "support/report_capture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Must equal the body of the array's warning exactly, since one test compares the two directly.
const char out_of_bounds[] = "array access out of bounds";

// Appends char by char, so zero elements stay in the result and its length equals the list's
// count.
template <class LIST> std::string text_of(const LIST &list)
{
    std::string text;
    for (int32_t i = 0; i < list.get_count(); ++i)
        text += list.get(i);
    return text;
}

template <class LIST> void fill(LIST &list, const char *text)
{
    for (; *text; ++text)
        list.add(*text);
}

// Compares instead of subtracting, so values far apart cannot overflow and turn the sign round.
int compare_ints(const void *a, const void *b)
{
    const int32_t x = *static_cast<const int32_t *>(a);
    const int32_t y = *static_cast<const int32_t *>(b);
    return x < y ? -1 : x > y ? 1 : 0;
}

int compare_strings(const void *a, const void *b)
{
    return static_cast<const std::string *>(a)->compare(*static_cast<const std::string *>(b));
}

// The key decides the order and the name tells equal keys apart, which makes the placing of equal
// elements visible.
struct KEYED
{
    int32_t key;
    char name;
};

// The elements are pointers, so the order comes from what they point at. Subtraction is enough for
// the keys used with it, 0 to 9.
class KEY_SORTER : public SORTER<KEYED *>
{
public:
    int32_t compare_elements(KEYED *const &a, KEYED *const &b) const override { return a->key - b->key; }
};

} // namespace

TEST(Array, ReadOutsideTheElementsWarnsOnceAndYieldsNothing)
{
    int32_t x = 1, y = 2;
    ARRAY<int32_t *, int16_t> pointers;
    pointers.add(&x);
    pointers.add(&y);

    EXPECT_EQ(pointers.get(-1), nullptr);
    EXPECT_EQ(count_captured_reports(out_of_bounds), 1);
    // With two elements, 2 is the first index past the end. Each bad read adds one report, so the
    // count goes from 1 to 2.
    EXPECT_EQ(pointers.get(2), nullptr);
    EXPECT_EQ(count_captured_reports(out_of_bounds), 2);
    EXPECT_EQ(pointers.get(1), &y);
    EXPECT_EQ(pointers.get_count(), 2);
    // Counts reports of any text, so it also shows that the valid read and get_count reported
    // nothing.
    EXPECT_EQ(get_captured_reports().size(), 2u);
    EXPECT_EQ(get_captured_reports()[0].caption, "Warning");
    EXPECT_EQ(get_captured_reports()[0].body, out_of_bounds);

    ARRAY<int32_t, int32_t> values;
    // Even index 0 is outside an empty array. This read and the one at 1 below bring the total to
    // 4.
    EXPECT_EQ(values.get(0), 0);
    values.add(7);
    EXPECT_EQ(values.get(1), 0);
    EXPECT_EQ(count_captured_reports(out_of_bounds), 4);

    // The address read is the quiet one.
    EXPECT_EQ(values.get_element_address(-1), nullptr);
    EXPECT_EQ(values.get_element_address(1), nullptr);
    ASSERT_NE(values.get_element_address(0), nullptr);
    EXPECT_EQ(*values.get_element_address(0), 7);
    EXPECT_EQ(count_captured_reports(out_of_bounds), 4);
}

TEST(Array, RemoveFillsTheGapWithTheLastElementUnlessOrderIsKept)
{
    // Taking index 1 out of "abcd" moves the last element into the gap, "adc", or closes it up,
    // "acd", when order is kept. Index 3 is the last element, so both ways give "abc".
    const struct
    {
        int32_t index;
        bool keep_order;
        const char *left;
    } cases[] = {
        {1, false, "adc"}, {1, true, "acd"},  {0, false, "dbc"},
        {0, true, "bcd"},  {3, false, "abc"}, {3, true, "abc"},
    };
    for (const auto &c : cases) {
        ARRAY<char, int16_t> list;
        fill(list, "abcd");
        // The return value is the count after the removal.
        EXPECT_EQ(list.remove(c.index, false, c.keep_order), 3);
        EXPECT_EQ(text_of(list), c.left) << c.index << " " << c.keep_order;
    }
    EXPECT_EQ(count_captured_reports(out_of_bounds), 0);
}

TEST(Array, RemoveRangeTakesBothEnds)
{
    // Both ends are included: 1..2 takes b and c. A first index one above the last is an empty
    // range that removes nothing and reports nothing, even at 4..3, where the first index equals
    // the count.
    const struct
    {
        int32_t first, last;
        const char *left;
    } cases[] = {{1, 2, "ad"}, {0, 3, ""}, {3, 3, "abc"}, {0, 0, "bcd"}, {2, 1, "abcd"}, {4, 3, "abcd"}};
    for (const auto &c : cases) {
        STEP_ARRAY<char, int8_t, 3> list;
        fill(list, "abcd");
        list.remove_range(c.first, c.last, false);
        EXPECT_EQ(text_of(list), c.left) << c.first << ".." << c.last;
    }
    EXPECT_EQ(count_captured_reports(out_of_bounds), 0);
}

TEST(Array, WritesOutsideTheElementsWarnAndChangeNothing)
{
    // An insert at 4, the count, would be a valid append, so the case uses 5. There is no case for
    // set past the end, because that extends the array.
    const struct
    {
        const char *what;
        void (*write)(ARRAY<char, int16_t> &);
    } cases[] = {
        {"insert at -1", [](ARRAY<char, int16_t> &l) { l.insert('x', -1); }},
        {"insert past the end", [](ARRAY<char, int16_t> &l) { l.insert('x', 5); }},
        {"set at -1", [](ARRAY<char, int16_t> &l) { l.set('x', -1, false); }},
        {"remove -1", [](ARRAY<char, int16_t> &l) { l.remove(-1, false, true); }},
        {"remove count", [](ARRAY<char, int16_t> &l) { l.remove(4, false, false); }},
        {"remove_range from -1", [](ARRAY<char, int16_t> &l) { l.remove_range(-1, 1, false); }},
        {"remove_range past the end", [](ARRAY<char, int16_t> &l) { l.remove_range(2, 4, false); }},
        {"swap with count", [](ARRAY<char, int16_t> &l) { l.swap(0, 4); }},
    };
    for (const auto &c : cases) {
        // Reports would otherwise add up over the cases, and each is checked for exactly one.
        clear_captured_reports();
        ARRAY<char, int16_t> list;
        fill(list, "abcd");
        c.write(list);
        EXPECT_EQ(text_of(list), "abcd") << c.what;
        EXPECT_EQ(count_captured_reports(out_of_bounds), 1) << c.what;
    }
}

TEST(Array, SetBeyondTheCountLeavesTheSkippedEntriesNull)
{
    int32_t x = 0;
    ARRAY<int32_t *, int16_t> plain;
    plain.set(&x, 3, false);
    STEP_ARRAY<int32_t *, int16_t, 50> stepped;
    stepped.set(&x, 3, false);
    EXPECT_EQ(stepped.get_capacity(), 50);

    // The cast gives both pointers one type, which the braced list needs; the same checks then run
    // on both kinds.
    for (ARRAY<int32_t *, int16_t> *list : {&plain, (ARRAY<int32_t *, int16_t> *)&stepped}) {
        ASSERT_EQ(list->get_count(), 4);
        for (int32_t i = 0; i < 3; ++i)
            EXPECT_EQ(list->get(i), nullptr) << i;
        EXPECT_EQ(list->get(3), &x);
    }

    // Slots a removal vacated lie between the count and the capacity: they must not come back.
    STEP_ARRAY<char, int16_t, 10> list;
    // Only "a" is left after the removal, but the slots behind it held b to f. Setting index 4
    // raises the count to 5, and indexes 1 to 3 must read as zero, not as the old letters.
    fill(list, "abcdef");
    list.remove_range(1, 5, false);
    list.set('z', 4, false);
    // The explicit length is needed, as the string would otherwise end at the first zero.
    EXPECT_EQ(text_of(list), std::string("a\0\0\0z", 5));
    ARRAY<char, int16_t> plain_values;
    fill(plain_values, "abcd");
    plain_values.remove(3, false, true);
    plain_values.remove(2, false, true);
    plain_values.set('z', 3, false);
    EXPECT_EQ(text_of(plain_values), std::string("ab\0z", 4));
    // Index 1 lies within the count, so this only overwrites and the count stays 4.
    plain_values.set('y', 1, false);
    EXPECT_EQ(text_of(plain_values), std::string("ay\0z", 4));
}

TEST(Array, StepKindsGrowByTheirStepAndClearKeepsTheBlock)
{
    STEP_ARRAY<int32_t, int32_t, 50> list;
    EXPECT_EQ(list.get_capacity(), 0);
    for (int32_t i = 0; i < 50; ++i)
        EXPECT_EQ(list.add(i), i);
    EXPECT_EQ(list.get_capacity(), 50);
    // The 51st element no longer fits in one step of 50, so a second step is added.
    list.add(50);
    EXPECT_EQ(list.get_capacity(), 100);

    // Remembered to show that the add after clear writes into the same block and allocates no new
    // one.
    const int32_t *block = list.get_element_address(0);
    list.clear(false, false);
    EXPECT_EQ(list.get_count(), 0);
    EXPECT_EQ(list.get_capacity(), 100);
    EXPECT_EQ(list.add(9), 0);
    EXPECT_EQ(list.get_element_address(0), block);
    EXPECT_EQ(list.get(0), 9);

    // With the second flag true, clear gives up the block as well, and the capacity falls to 0.
    list.clear(false, true);
    EXPECT_EQ(list.get_capacity(), 0);
    EXPECT_EQ(list.get_element_address(0), nullptr);

    list.add(1);
    list.add(2);
    // The capacity becomes exactly 120, not a multiple of the step. The later request for 1 stops
    // at 2, the count, so no element is lost.
    list.reserve(120, true);
    EXPECT_EQ(list.get_capacity(), 120);
    list.reserve(1, false);
    EXPECT_EQ(list.get_capacity(), 2);
    EXPECT_EQ(list.get(1), 2);
}

TEST(Array, TheIndexTypeBoundsTheCount)
{
    // An int8_t index ends at 127, so the count can reach 127 and the last index is 126. One more
    // add returns -1 and reports.
    ARRAY<int32_t, int8_t> small;
    for (int32_t i = 0; i < 127; ++i)
        ASSERT_EQ(small.add(i), i);
    EXPECT_EQ(small.add(127), -1);
    EXPECT_EQ(small.get_count(), 127);
    EXPECT_EQ(small.get(126), 126);
    EXPECT_EQ(count_captured_reports(out_of_bounds), 1);

    // A step that would pass the limit stops at it.
    STEP_ARRAY<int32_t, int8_t, 50> stepped;
    for (int32_t i = 0; i < 127; ++i)
        stepped.add(i);
    EXPECT_EQ(stepped.get_capacity(), 127);
    // Index 127 would need a count of 128, which int8_t cannot hold, so the call is refused with
    // the second report.
    stepped.set(1, 127, false);
    EXPECT_EQ(stepped.get_count(), 127);

    ARRAY<int32_t, uint8_t> unsigned_small;
    for (int32_t i = 0; i < 255; ++i)
        ASSERT_EQ(unsigned_small.add(i), i);
    EXPECT_EQ(unsigned_small.get_count(), 255);
    EXPECT_EQ(unsigned_small.get(254), 254);
    EXPECT_EQ(count_captured_reports(out_of_bounds), 2);
    unsigned_small.add(255);
    EXPECT_EQ(unsigned_small.get_count(), 255);
    EXPECT_EQ(count_captured_reports(out_of_bounds), 3);
}

TEST(Array, InsertSortedGoesBeforeAnEqualElement)
{
    // The first four go in as c, a, d, b and stand as a, b, c, d. Then e, with the same key 5 as
    // c, lands before it, f goes to the front and g to the end.
    KEYED a{1, 'a'}, b{3, 'b'}, c{5, 'c'}, d{7, 'd'}, e{5, 'e'}, f{0, 'f'}, g{9, 'g'};
    ARRAY<KEYED *, int16_t> list;
    const KEY_SORTER sorter;
    for (KEYED *k : {&c, &a, &d, &b})
        list.insert_sorted(k, sorter);
    list.insert_sorted(&e, sorter);
    list.insert_sorted(&f, sorter);
    list.insert_sorted(&g, sorter);

    std::string names;
    for (int32_t i = 0; i < list.get_count(); ++i)
        names += list.get(i)->name;
    EXPECT_EQ(names, "fabecdg");
}

TEST(Array, FindIndexSearchesTheGivenRange)
{
    ARRAY<int32_t, int16_t> list;
    EXPECT_EQ(list.find_index(EQUALITY_FINDER<int32_t>(4)), -1);
    for (int32_t v : {4, 8, 4, 2, 8})
        list.add(v);

    // A bound of -1 leaves that end open, and the last index is included: 2 is found at 3 in 0..3,
    // while 8 is missed in 2..3 because it stands at 4. A last index beyond the end, such as 40,
    // is accepted without a report.
    const struct
    {
        int32_t target, first, last, found;
    } cases[] = {
        {4, -1, -1, 0}, {4, 1, -1, 2},   {8, 2, -1, 4}, {8, 2, 3, -1},
        {2, 0, 3, 3},   {5, -1, -1, -1}, {8, 0, 40, 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(list.find_index(EQUALITY_FINDER<int32_t>(c.target), c.first, c.last), c.found)
            << c.target << " in " << c.first << ".." << c.last;

    // Two int16_t members leave no padding, so comparing raw bytes is the same as comparing both
    // values.
    struct PAIR
    {
        int16_t a, b;
    };
    ARRAY<PAIR, int16_t> pairs;
    pairs.add({1, 2});
    pairs.add({2, 1});
    EXPECT_EQ(pairs.find_index(MEMCMP_FINDER<PAIR>({2, 1})), 1);
    EXPECT_EQ(pairs.find_index(MEMCMP_FINDER<PAIR>({2, 2})), -1);
    EXPECT_EQ(count_captured_reports(out_of_bounds), 0);
}

TEST(Array, SortOrdersTheElementsAndBinarySearchFindsThem)
{
    ARRAY<int32_t, int16_t> list;
    int32_t key = 3;
    EXPECT_EQ(list.binary_search(&key, compare_ints), nullptr);
    list.sort(compare_ints);
    for (int32_t v : {5, 3, 9, 1, 7})
        list.add(v);
    list.sort(compare_ints);
    for (int32_t i = 0; i < 5; ++i)
        EXPECT_EQ(list.get(i), 2 * i + 1);
    // The result is the element's address, not its index: 3 is second among 1, 3, 5, 7, 9.
    EXPECT_EQ(list.binary_search(&key, compare_ints), list.get_element_address(1));
    key = 4;
    EXPECT_EQ(list.binary_search(&key, compare_ints), nullptr);

    // Elements that own memory take the other road; a scrambled hundred shows it is a real sort.
    ARRAY<std::string, int16_t> names;
    // 37 shares no factor with 100, so the remainders hit 0 to 99 once each in mixed order: 1000,
    // 1037, 1074, 1011. All have four digits, so text order equals number order.
    for (int32_t i = 0; i < 100; ++i)
        names.add(std::to_string(1000 + i * 37 % 100));
    names.sort(compare_strings);
    for (int32_t i = 0; i < 100; ++i)
        EXPECT_EQ(names.get(i), std::to_string(1000 + i)) << i;
}

TEST(Array, SwapAndInsertMoveElements)
{
    ARRAY<char, int16_t> list;
    fill(list, "abc");
    list.swap(0, 2);
    EXPECT_EQ(text_of(list), "cba");
    // From "cba" the inserts give "xcba", then "xcbay" with index 4 equal to the count, then
    // "xczbay".
    list.insert('x', 0);
    list.insert('y', 4);
    list.insert('z', 2);
    EXPECT_EQ(text_of(list), "xczbay");
}

TEST(Array, ACopyOwnsItsOwnElements)
{
    ARRAY<std::string, int16_t> list;
    list.add("one");
    list.add("two");
    ARRAY<std::string, int16_t> copy(list);
    copy.set("changed", 0, false);
    EXPECT_EQ(list.get(0), "one");

    STEP_ARRAY<std::string, int16_t, 5> stepped;
    stepped.add("x");
    STEP_ARRAY<std::string, int16_t, 5> assigned;
    assigned.add("y");
    assigned = stepped;
    // Releases the source's block, so the checks below hold only if the assignment made its own
    // elements.
    stepped.clear(false, true);
    EXPECT_EQ(assigned.get_count(), 1);
    EXPECT_EQ(assigned.get(0), "x");
    EXPECT_EQ(assigned.get_capacity(), 5);
}

TEST(Array, EqualElementsKeepTheirOrderAndAnErrorExitLeavesTheArrayWhole)
{
    ARRAY<KEYED, int16_t> list;
    for (const KEYED k :
         {KEYED{2, 'a'}, KEYED{1, 'b'}, KEYED{2, 'c'}, KEYED{1, 'd'}, KEYED{0, 'e'}, KEYED{2, 'f'}})
        list.add(k);
    const auto by_key = [](const void *a, const void *b) {
        return static_cast<const KEYED *>(a)->key - static_cast<const KEYED *>(b)->key;
    };
    const auto names = [&list] {
        std::string text;
        for (int32_t i = 0; i < list.get_count(); ++i)
            text += list.get(i).name;
        return text;
    };

    // A compare function that ends the main loop half way through.
    static int32_t calls_left;
    // The fourth comparison throws, and the array must then still hold its elements in their
    // original order.
    calls_left = 4;
    const auto failing = [](const void *a, const void *b) -> int {
        if (--calls_left == 0)
            throw ERROR_EXIT{};
        return static_cast<const KEYED *>(a)->key - static_cast<const KEYED *>(b)->key;
    };
    EXPECT_THROW(list.sort(failing), ERROR_EXIT);
    EXPECT_EQ(names(), "abcdef");
    calls_left = 1;
    const int32_t key = 2;
    EXPECT_THROW(list.binary_search(&key, failing), ERROR_EXIT);

    // Equal keys keep the order they were added in: e for 0, then b and d for 1, then a, c and f
    // for 2. The first element with key 2 is thus at index 3.
    list.sort(by_key);
    EXPECT_EQ(names(), "ebdacf");
    // The first of the equal elements is the one found.
    EXPECT_EQ(list.binary_search(&key, by_key), list.get_element_address(3));
}
