// One entry of a competition's schedule as the competition screen lists it: a stretch of
// days that a stage or one of its match days takes.
#pragma once

#include "foundation/del_array.h"
#include "foundation/qv_date.h"

#include <cstdint>

class COMP;
class DATA_STREAM;
class RAW_STRING;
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

    // Start date (16-bit day of year, 16-bit year), the fixture name's compact form, the
    // length (16 bits), the date index and the kind, as the competition screen takes them.
    // A failed read leaves the entry as it was.
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;
    // The entry's title: its stage and match day, or without a stage what it is.
    void describe(RAW_STRING &output) const;
    // Orders for a sort of the entries: by match day, and by start date.
    static int compare_schedule_index(const void *a, const void *b);
    static int compare_dates(const void *a, const void *b);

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
