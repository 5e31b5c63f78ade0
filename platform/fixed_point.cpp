/*
 * Multiplies, divides and measures 16.16 numbers on unsigned magnitudes, putting the sign back at
 * the end. This way truncation goes toward zero and an oversized result wraps by the rules of
 * unsigned arithmetic. vector_length builds on the multiplication and the division.
 */
#include "platform/fixed_point.h"

#include "platform/scaler_memory.h"

namespace {

uint32_t magnitude(int32_t value)
{
    // Negated as unsigned because the lowest int32_t has no positive counterpart; it gives
    // 0x80000000.
    return value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
}

uint64_t magnitude(int64_t value)
{
    return value < 0 ? 0u - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
}

int32_t with_sign(uint32_t magnitude, bool negative)
{
    return static_cast<int32_t>(negative ? 0u - magnitude : magnitude);
}

} // namespace

int32_t fixed_multiply(int32_t a, int32_t b)
{
    const uint32_t ua = magnitude(a);
    const uint32_t ub = magnitude(b);
    const uint32_t a_high = ua >> 16;
    const uint32_t a_low = ua & 0xFFFF;
    const uint32_t b_high = ub >> 16;
    const uint32_t b_low = ub & 0xFFFF;
    // Works in 16-bit halves to stay within 32 bits. For 1.5 times 2.5 the terms are 0x20000,
    // 0x8000, 0x10000 and 0x4000, together 0x3C000, which is 3.75.
    const uint32_t product =
        ((a_high * b_high) << 16) + a_high * b_low + a_low * b_high + ((a_low * b_low) >> 16);
    return with_sign(product, (a < 0) != (b < 0));
}

int32_t fixed_divide(SCALER_MEMORY *memory, int32_t a, int32_t b)
{
    return fixed_divide_wide(memory, a, b);
}

int32_t fixed_divide_wide(SCALER_MEMORY *memory, int64_t a, int64_t b)
{
    // The failure call must not return, or the division below would divide by zero.
    if (b == 0)
        SCALER_MEMORY::fail(memory, scaler_font_data_out_of_bounds);
    uint64_t divisor = magnitude(b);
    const uint64_t dividend = magnitude(a);
    // The whole part comes first, then 16 fraction bits from the rest. For 7.0 / 2.0 the quotient
    // is 3 and the rest 0x10000; one halving gives 0x8000 over 0x10000, so the fraction is 0x8000
    // and the result 3.5.
    const uint64_t quotient = dividend / divisor;
    uint64_t rest = dividend % divisor;
    // Halving both keeps the rest's shift below within 32 bits; the rest stays below the
    // divisor, so the divisor never reaches 0.
    while (rest > 0xFFFF) {
        rest >>= 1;
        divisor >>= 1;
    }
    const uint32_t result = static_cast<uint32_t>((quotient << 16) + (rest << 16) / divisor);
    return with_sign(result, (a < 0) != (b < 0));
}

int32_t vector_length(SCALER_MEMORY *memory, int32_t x, int32_t y)
{
    const int32_t ax = with_sign(magnitude(x), false);
    const int32_t ay = with_sign(magnitude(y), false);
    if (ax == 0)
        return ay;
    if (ay == 0)
        return ax;
    const uint32_t larger = magnitude(x) > magnitude(y) ? magnitude(x) : magnitude(y);
    const uint32_t smaller = magnitude(x) > magnitude(y) ? magnitude(y) : magnitude(x);
    // For (3, 4) the first guess is 4 + 1.5 = 5.5. Each step averages the guess with the squared
    // length divided by it, giving about 5.023 and then 5.00005.
    int32_t estimate = static_cast<int32_t>(larger + smaller / 2);
    for (int32_t step = 0; step < 3; ++step) {
        const int64_t sum = static_cast<int64_t>(fixed_multiply(ax, fixed_divide(memory, ax, estimate))) +
                            estimate + fixed_multiply(ay, fixed_divide(memory, ay, estimate)) + 1;
        // Summed in 64 bits, where 32 could overflow, and halved by an arithmetic shift.
        estimate = static_cast<int32_t>(sum >> 1);
    }
    return estimate;
}
