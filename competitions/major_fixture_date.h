// A competition's round-date template: the match day of one round, given as a number of
// days from a year's reference Saturday so that it keeps its weekday in every season.
#pragma once

#include "foundation/del_array.h"

#include <cstdint>

class ACTUAL_COMP;

struct MAJOR_FIXTURE_DATE
{
    static constexpr uint8_t no_level_bound = 255;
    // A minimum level that keeps the template from reserving any date.
    static constexpr uint8_t reserves_nothing = 100;

    // A stored cycle below 1 counts as 1.
    uint8_t get_cycle() const { return cycle < 1 ? 1 : cycle; }
    // Whether the template applies to a season of that year.
    bool applies_to(int32_t year) const;

    int16_t first_year = 0;
    uint8_t cycle = 1;
    int16_t day_offset = 0;
    // hhmm; below 600 no time of day.
    int16_t time = 0;
    // None when its index did not resolve after a load.
    ACTUAL_COMP *comp = nullptr;
    int32_t round_id = 0;
    int32_t match_index = -1;
    // The venue code that goes with the date.
    uint8_t kind = 1;
    uint8_t min_level = no_level_bound;
    uint8_t max_level = no_level_bound;
};

using MAJOR_FIXTURE_DATE_LIST = DEL_STEP_ARRAY<MAJOR_FIXTURE_DATE *, int16_t, 20>;
