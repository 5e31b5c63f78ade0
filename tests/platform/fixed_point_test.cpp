/*
 * Checks signed 16.16 fixed-point multiplication, division and vector length against exact
 * integers, down to the last bit. Multiplication stands alone, but division and length need a
 * SCALER_MEMORY and run inside call_scaler, which gives 0 or the error code they left with. The
 * lambdas store results in locals that are compared once the call is over.
 */
#include "platform/fixed_point.h"

#include "platform/scaler_memory.h"
#include "scaler_call.h"

#include <gtest/gtest.h>

#include <cstdint>

TEST(FixedPoint, ProductsAndQuotientsTruncateTowardZeroWithTheirSign)
{
    // Values are raw units of 1/65536. Thus 3.0 / 4.0 is 0.75 * 65536 = 49152, and -3 units times
    // 0.5 is -1.5, cut to -1 where rounding down would give -2.
    const struct
    {
        int32_t a;
        int32_t b;
        int32_t product;
        int32_t quotient;
    } cases[] = {
        {3 << 16, 4 << 16, 12 << 16, 49152},
        {-3, 0x8000, -1, -6},
        {-1 << 16, 3 << 16, -3 << 16, -21845},
        {1 << 16, -3 << 16, -3 << 16, -21845},
        {-1 << 16, -3 << 16, 3 << 16, 21845},
        {7, -2 << 16, -14, -3},
        // The rest is halved with the divisor until it fits 16 bits, losing its last bit.
        {5 << 16, 0x30001, 983045, 109226},
        // A quotient of 32768 or more wraps.
        {0x7FFFFFFF, 1, 32767, -65536},
    };
    int32_t error = 0;
    SCALER_MEMORY *memory = SCALER_MEMORY::create(error);
    for (const auto &c : cases) {
        EXPECT_EQ(fixed_multiply(c.a, c.b), c.product) << c.a << " " << c.b;
        int32_t quotient = 0;
        ASSERT_EQ(call_scaler(memory, [&] { quotient = fixed_divide(memory, c.a, c.b); }), 0);
        EXPECT_EQ(quotient, c.quotient) << c.a << " " << c.b;
    }
    SCALER_MEMORY::destroy(memory);
}

TEST(FixedPoint, VectorLengthTakesThreeStepsFromTheFirstEstimate)
{
    const struct
    {
        int32_t x;
        int32_t y;
        int32_t length;
    } cases[] = {
        // 5.5, then 5.0227, then 5.00008: one unit above 5.0.
        {3 << 16, 4 << 16, 327681},
        {0, -2 << 16, 2 << 16},
        {-7, 0, 7},
    };
    int32_t error = 0;
    SCALER_MEMORY *memory = SCALER_MEMORY::create(error);
    for (const auto &c : cases) {
        int32_t length = 0;
        ASSERT_EQ(call_scaler(memory, [&] { length = vector_length(memory, c.x, c.y); }), 0);
        EXPECT_EQ(length, c.length) << c.x << " " << c.y;
    }
    SCALER_MEMORY::destroy(memory);
}

TEST(FixedPoint, ADivisionByZeroTakesTheExit)
{
    int32_t error = 0;
    SCALER_MEMORY *memory = SCALER_MEMORY::create(error);
    // A zero divisor yields no quotient at all, only the error code.
    EXPECT_EQ(call_scaler(memory, [&] { fixed_divide(memory, 1 << 16, 0); }), scaler_font_data_out_of_bounds);
    // The largest vector's first estimate wraps negative; the steps wrap on quietly.
    memory = SCALER_MEMORY::create(error);
    int32_t length = 0;
    // Only the absence of an error is checked here; the wrapped length itself is left open.
    ASSERT_EQ(call_scaler(memory, [&] { length = vector_length(memory, INT32_MIN, 0x7FFFFFFF); }), 0);
    SCALER_MEMORY::destroy(memory);
}
