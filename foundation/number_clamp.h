// Whole numbers from doubles: truncated toward zero, a value beyond the type's range
// held at the nearer end of it, and a NaN giving 0, so that no conversion is ever
// left undefined whatever a sum or a file produced.
#pragma once

#include <cstdint>

inline int32_t clamp_to_int32(double value)
{
    if (value != value)
        return 0;
    if (value >= 2147483647.0)
        return INT32_MAX;
    if (value <= -2147483648.0)
        return INT32_MIN;
    return static_cast<int32_t>(value);
}

inline int64_t clamp_to_int64(double value)
{
    if (value != value)
        return 0;
    // 2 to the 63rd, the first double past the largest 64-bit integer.
    if (value >= 9223372036854775808.0)
        return INT64_MAX;
    if (value <= -9223372036854775808.0)
        return INT64_MIN;
    return static_cast<int64_t>(value);
}
