#include "match/person_pos_container.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The pool is shared by every match of the program, so the test first takes every table
// it already holds: from then on what it hands out is known.
TEST(PathTablePool, HandsOutTheFirstFreeTableAndIgnoresOneItNeverGave)
{
    std::vector<PERSON_POS_CONTAINER *> taken;
    const int32_t held = count_path_tables();
    for (int32_t i = 0; i < held + 3; ++i) {
        taken.push_back(acquire_path_table());
        ASSERT_NE(taken.back(), nullptr);
        EXPECT_EQ(taken.back()->in_use, 1);
    }
    // Only the three it had to make are new.
    EXPECT_EQ(count_path_tables(), held + 3);

    const size_t middle = taken.size() - 2;
    release_path_table(taken[middle]);
    EXPECT_EQ(taken[middle]->in_use, 0);
    EXPECT_EQ(acquire_path_table(), taken[middle]);
    EXPECT_EQ(count_path_tables(), held + 3);

    // A table of its own kind that the pool never handed out is left as it is.
    auto outsider = std::make_unique<PERSON_POS_CONTAINER>();
    outsider->in_use = 1;
    release_path_table(outsider.get());
    EXPECT_EQ(outsider->in_use, 1);
    release_path_table(nullptr);

    for (PERSON_POS_CONTAINER *table : taken)
        release_path_table(table);
    // Tables given back are kept for the next match, never freed.
    EXPECT_EQ(count_path_tables(), held + 3);
    EXPECT_EQ(acquire_path_table(), taken[0]);
    release_path_table(taken[0]);
}

// A stretch stands for the entries a run would write tick by tick: read, changed in place
// at either end or in the middle, or cut short by the next run, every entry is the one
// the written-out table holds.
TEST(PlotLine, ReadsAndChangesAsTheWrittenOutEntries)
{
    PLOT_LINE line;
    line.origin = 3;
    line.first = 5;
    line.end = 40;
    line.fixed_x = (int64_t(100) << PLOT_LINE::fixed_shift) + 9000;
    line.fixed_y = int64_t(200) << PLOT_LINE::fixed_shift;
    line.step_x = -7 * 5000;
    line.step_y = 3 * 16383;
    line.speed = 57;
    line.facing = 211;
    line.action = 9;
    line.accumulated_exertion = 1000;
    line.exertion_step = 13;
    line.exertion = 44;

    // The entries as the run writes them, from its origin on.
    const auto written = [&](int32_t index) {
        PERSON_POS entry;
        int64_t fx = line.fixed_x;
        int64_t fy = line.fixed_y;
        int32_t sum = line.accumulated_exertion;
        for (int32_t k = line.origin; k < index; ++k) {
            fx += line.step_x;
            fy += line.step_y;
            sum += line.exertion_step;
        }
        entry.x = static_cast<int32_t>(fx >> PLOT_LINE::fixed_shift);
        entry.y = static_cast<int32_t>(fy >> PLOT_LINE::fixed_shift);
        entry.action = line.action;
        entry.speed = line.speed;
        entry.facing = line.facing;
        entry.accumulated_exertion = sum;
        entry.exertion = line.exertion;
        return entry;
    };
    const auto same = [](const PERSON_POS &a, const PERSON_POS &b) {
        return a.x == b.x && a.y == b.y && a.action == b.action && a.speed == b.speed && a.facing == b.facing &&
               a.accumulated_exertion == b.accumulated_exertion && a.exertion == b.exertion;
    };

    auto table = std::make_unique<PERSON_POS_CONTAINER>();
    table->entries[4].x = 77;
    table->entries[40].x = 88;
    table->set_line(line);
    // Outside the stretch the table's own entries stand.
    EXPECT_EQ(table->get(4).x, 77);
    EXPECT_EQ(table->get(40).x, 88);
    for (int32_t k = 5; k < 40; ++k)
        ASSERT_TRUE(same(table->get(k), written(k))) << k;
    EXPECT_EQ(table->get_exertion(12), 44);

    // Changed near its start, near its end and in the middle: only that entry changes.
    table->at(7).action = 1;
    table->at(38).facing = 5;
    table->at(20).speed = 3;
    for (int32_t k = 5; k < 40; ++k) {
        PERSON_POS expected = written(k);
        expected.action = k == 7 ? 1 : expected.action;
        expected.facing = k == 38 ? int16_t(5) : expected.facing;
        expected.speed = k == 20 ? 3 : expected.speed;
        ASSERT_TRUE(same(table->get(k), expected)) << k;
    }

    // A run planned from entry 30 keeps the stretch before it; a new stretch writes the
    // old one out first.
    table->cut_line(30);
    table->entries[30].x = 1;
    EXPECT_EQ(table->get(30).x, 1);
    EXPECT_TRUE(same(table->get(29), written(29)));
    PLOT_LINE next = line;
    next.origin = next.first = 31;
    next.end = 35;
    next.fixed_x = int64_t(500) << PLOT_LINE::fixed_shift;
    table->set_line(next);
    EXPECT_TRUE(same(table->get(29), written(29)));
    EXPECT_TRUE(same(table->entries[25], written(25)));
    EXPECT_EQ(table->get(31).x, 500);
    EXPECT_EQ(table->get(30).x, 1);
}

} // namespace
