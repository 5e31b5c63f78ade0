/*
 * Checks the ring array, which holds a fixed number of elements and drops the oldest when one more
 * is added, and its owning form, which also deletes what it drops. Index 0 is the oldest element
 * wherever it lies in the block, so tests first add more than the ring holds to make slot order
 * and ring order differ. Deletions are followed through TRACKED, whose destructor writes to a
 * string, and bad reads through captured reports.
 */
#include "foundation/loop_array.h"

#include "support/report_capture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const char out_of_bounds[] = "array access out of bounds";

// Logs its own deletion, so the string shows both which elements went and in what order. That
// string must outlive the elements, which is why tests declare it before the ring.
struct TRACKED
{
    TRACKED(int32_t id, std::string *deleted) : id(id), deleted(deleted) {}
    ~TRACKED() { *deleted += std::to_string(id) + " "; }
    int32_t id;
    std::string *deleted;
};

template <class RING> std::string values_of(const RING &ring)
{
    std::string text;
    for (int32_t i = 0; i < ring.get_count(); ++i)
        text += std::to_string(ring.get(i)) + " ";
    return text;
}

} // namespace

TEST(LoopArray, TheFiftyFirstAddDropsTheOldest)
{
    LOOP_ARRAY<int16_t, int16_t, 50> ring;
    for (int16_t v = 1; v <= 50; ++v)
        EXPECT_EQ(ring.add(v), v - 1);
    // The answer is the slot the element went to: the oldest one's.
    EXPECT_EQ(ring.add(51), 0);
    EXPECT_EQ(ring.get_count(), 50);
    EXPECT_EQ(ring.get(0), 2);
    EXPECT_EQ(ring.get(49), 51);
    EXPECT_EQ(ring.add(52), 1);
    EXPECT_EQ(ring.get(0), 3);

    std::string deleted;
    {
        DEL_LOOP_ARRAY<TRACKED *, int16_t, 50> owning;
        for (int32_t id = 1; id <= 51; ++id)
            owning.add(new TRACKED(id, &deleted));
        // Add number 51 took the place of element 1, and the ring deleted it.
        EXPECT_EQ(deleted, "1 ");
        EXPECT_EQ(owning.get_count(), 50);
        EXPECT_EQ(owning.get(0)->id, 2);
        EXPECT_EQ(owning.get(49)->id, 51);

        // The oldest pointer added again is kept, not deleted.
        owning.add(owning.get(0));
        EXPECT_EQ(deleted, "1 ");
        EXPECT_EQ(owning.get(0)->id, 3);
        EXPECT_EQ(owning.get(49)->id, 2);
        deleted.clear();
    }
    // The ring's end deletes the elements from oldest to newest. Element 2 was added again as the
    // newest, so it comes last.
    std::string expected;
    for (int32_t id = 3; id <= 51; ++id)
        expected += std::to_string(id) + " ";
    EXPECT_EQ(deleted, expected + "2 ");
}

TEST(LoopArray, RemoveClosesTheGapAcrossTheWrap)
{
    LOOP_ARRAY<int16_t, int16_t, 8> ring;
    // Fifteen adds into eight slots leave 15 % 8 = 7 as the slot of the oldest element, 8.
    for (int16_t v = 1; v <= 15; ++v)
        ring.add(v);
    // The oldest now lies in the last slot, so the elements wrap round the block.
    EXPECT_EQ(values_of(ring), "8 9 10 11 12 13 14 15 ");
    EXPECT_EQ(ring.remove(0, false, false), 7);
    EXPECT_EQ(values_of(ring), "9 10 11 12 13 14 15 ");
    ring.remove(3, false, false);
    EXPECT_EQ(values_of(ring), "9 10 11 13 14 15 ");
    // Six elements are left, so two adds fill the ring and the third drops 9.
    ring.add(16);
    ring.add(17);
    ring.add(18);
    EXPECT_EQ(values_of(ring), "10 11 13 14 15 16 17 18 ");
    EXPECT_EQ(ring.find_index(EQUALITY_FINDER<int16_t>(16)), 5);
    EXPECT_EQ(ring.find_index(EQUALITY_FINDER<int16_t>(9)), -1);
    EXPECT_EQ(*ring.get_element_address(7), 18);
    EXPECT_EQ(count_captured_reports(out_of_bounds), 0);

    std::string deleted;
    DEL_LOOP_ARRAY<TRACKED *, int16_t, 50> owning;
    // Of 99 elements the first 49 are dropped, which leaves 50 as the oldest.
    for (int32_t id = 1; id <= 99; ++id)
        owning.add(new TRACKED(id, &deleted));
    deleted.clear();
    EXPECT_EQ(owning.get(0)->id, 50);
    owning.remove(0, true, false);
    EXPECT_EQ(deleted, "50 ");
    EXPECT_EQ(owning.get(0)->id, 51);
    EXPECT_EQ(owning.get(48)->id, 99);
    // Fetched before the removal: with false the ring lets go of the element without deleting it,
    // and the test must do so.
    TRACKED *kept = owning.get(1);
    owning.remove(1, false, false);
    EXPECT_EQ(deleted, "50 ");
    EXPECT_EQ(owning.get(1)->id, 53);
    delete kept;
}

TEST(LoopArray, ReadsOutsideTheElementsWarnAndIndexedWritesDoNothing)
{
    LOOP_ARRAY<int16_t, int16_t, 8> ring;
    EXPECT_EQ(ring.get(0), 0);
    EXPECT_EQ(ring.get_element_address(0), nullptr);
    EXPECT_EQ(ring.remove(0, false, true), 0);
    // Two of the three calls on the empty ring report.
    EXPECT_EQ(count_captured_reports(out_of_bounds), 2);

    ring.add(1);
    ring.add(2);
    ring.insert(5, 0);
    ring.set(5, 1, false);
    ring.set(5, 4, false);
    // Indices inside the ring make no difference. The count of reports rises from 2 to 4 through
    // the two reads below, so the refused writes are silent.
    ring.remove_range(0, 1, false);
    EXPECT_EQ(values_of(ring), "1 2 ");
    EXPECT_EQ(ring.get(-1), 0);
    EXPECT_EQ(ring.get(2), 0);
    EXPECT_EQ(count_captured_reports(out_of_bounds), 4);
}

TEST(LoopArray, ClearStartsAgainFromTheFirstSlot)
{
    std::string deleted;
    DEL_LOOP_ARRAY<TRACKED *, int16_t, 4> owning;
    for (int32_t id = 1; id <= 6; ++id)
        owning.add(new TRACKED(id, &deleted));
    deleted.clear();
    owning.clear(true, false);
    EXPECT_EQ(deleted, "3 4 5 6 ");
    EXPECT_EQ(owning.get_count(), 0);
    // Six adds into four slots had left the oldest in slot 2; after clear() the next element goes
    // to slot 0.
    EXPECT_EQ(owning.add(new TRACKED(7, &deleted)), 0);

    TRACKED *kept = owning.get(0);
    owning.clear(false, true);
    EXPECT_EQ(deleted, "3 4 5 6 ");
    delete kept;
    EXPECT_EQ(owning.add(new TRACKED(8, &deleted)), 0);
    EXPECT_EQ(owning.get(0)->id, 8);
}

TEST(LoopArray, KeepsItsBlockAndOrderThroughItsArrayBase)
{
    LOOP_ARRAY<int16_t, int16_t, 8> ring;
    for (int16_t v : {5, 9, 1, 8, 2, 7, 3, 6, 4, 0})
        ring.add(v);
    // The oldest now lies in slot 2, so slot order and ring order differ.
    EXPECT_EQ(values_of(ring), "1 8 2 7 3 6 4 0 ");
    // The calls below go through the base type and must still respect the ring: its size stays 8
    // and indices count from the oldest element.
    ARRAY<int16_t, int16_t> &base = ring;

    base.reserve(1, false);
    for (int16_t v = 10; v < 30; ++v)
        ring.add(v);
    EXPECT_EQ(values_of(ring), "22 23 24 25 26 27 28 29 ");

    ring.remove(7, false, false);
    ring.remove(0, false, false);
    // Swaps the oldest and the newest of 23 to 28, not slots 0 and 5.
    base.swap(0, 5);
    EXPECT_EQ(values_of(ring), "28 24 25 26 27 23 ");
    base.sort([](const void *a, const void *b) {
        return *static_cast<const int16_t *>(a) - *static_cast<const int16_t *>(b);
    });
    EXPECT_EQ(values_of(ring), "23 24 25 26 27 28 ");
    // The ring goes on from where its elements now lie.
    for (int16_t v = 30; v < 33; ++v)
        ring.add(v);
    EXPECT_EQ(values_of(ring), "24 25 26 27 28 30 31 32 ");
    EXPECT_EQ(count_captured_reports(out_of_bounds), 0);

    ARRAY<int16_t, int16_t> other;
    other.add(1);
    // Assigning a plain array through the base is refused with one report, and the ring keeps its
    // elements.
    base = other;
    EXPECT_EQ(values_of(ring), "24 25 26 27 28 30 31 32 ");
    EXPECT_EQ(count_captured_reports("ARRAY::operator=() - "), 1);
}
