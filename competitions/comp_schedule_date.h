// One entry of a competition's schedule as the competition screen lists it: a stretch of
// days that a stage or one of its match days takes.
#pragma once

#include "foundation/del_array.h"
#include "foundation/qv_date.h"

#include <cstdint>

class COMP;
class STAGE_NAME;

namespace schedule_kinds {
constexpr uint8_t single_match = 0;
constexpr uint8_t league_dates = 1;
constexpr uint8_t group_stage = 2;
} // namespace schedule_kinds

// The start date is the entry's own date part.
class COMP_SCHEDULE_DATE : public QV_SHORT_DATE
{
public:
    COMP_SCHEDULE_DATE() = default;
    COMP_SCHEDULE_DATE(const QV_SHORT_DATE &start) : QV_SHORT_DATE(start) {}

    // Stretches the entry to span the other's days too, from the earlier start to the
    // later end.
    void merge(const COMP_SCHEDULE_DATE &other);

    // The fixture name: the competition (none for none) and up to three stage names, the
    // parent stage's first (a cup round's leg is the third).
    COMP *comp = nullptr;
    STAGE_NAME *stage_names[3] = {nullptr, nullptr, nullptr};
    // Days from the start to the last day.
    int16_t length = 0;
    // The match day within its stage; 255 a whole stage.
    uint8_t date_index = 255;
    uint8_t kind = schedule_kinds::single_match;
};

class COMP_SCHEDULE_DATE_LIST : public DEL_STEP_ARRAY<COMP_SCHEDULE_DATE *, int16_t, 50>
{
};
