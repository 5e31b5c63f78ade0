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

} // namespace
