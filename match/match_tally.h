// Counting up the match statistics: every tally stops at the largest value its field holds.
#pragma once

#include <cstdint>
#include <limits>

template <typename T> inline void count_up(T &tally)
{
    if (tally < std::numeric_limits<T>::max())
        ++tally;
}
