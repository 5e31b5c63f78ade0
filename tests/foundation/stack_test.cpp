#include "foundation/stack.h"

#include "support/report_capture.h"

#include <gtest/gtest.h>

TEST(Stack, PopsInReverseOrderAndAnEmptyPopYieldsNothing)
{
    STACK<int32_t, int16_t, 5> stack;
    for (int32_t v : {1, 2, 3})
        stack.push(v);
    EXPECT_EQ(stack.pop(), 3);
    stack.push(4);
    EXPECT_EQ(stack.pop(), 4);
    EXPECT_EQ(stack.pop(), 2);
    EXPECT_EQ(stack.pop(), 1);
    EXPECT_EQ(count_captured_reports("array access out of bounds"), 0);

    EXPECT_EQ(stack.pop(), 0);
    EXPECT_EQ(count_captured_reports("array access out of bounds"), 1);
    EXPECT_EQ(stack.get_count(), 0);
    EXPECT_EQ(stack.push(6), 0);
    EXPECT_EQ(stack.pop(), 6);
}
