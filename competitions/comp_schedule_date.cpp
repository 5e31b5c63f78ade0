#include "competitions/comp_schedule_date.h"

#include <algorithm>

void COMP_SCHEDULE_DATE::merge(const COMP_SCHEDULE_DATE &other)
{
    const int32_t gap = other.get_days_since(*this);
    if (gap > 0) {
        length = static_cast<int16_t>(std::max<int32_t>(length, gap + other.length));
        return;
    }
    const int32_t own_length = length;
    day = other.day;
    year = other.year;
    length = static_cast<int16_t>(std::max<int32_t>(-gap + own_length, other.length));
}
