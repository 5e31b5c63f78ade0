// The running state of one award of the world in this game: the award, its kind, the
// chain of its year history and the window of dates in which it runs. Each kind of award
// keeps what its decisions need after these fields.
#pragma once

#include "foundation/data_stream.h"
#include "foundation/qv_date.h"

#include <cstdint>

class AWARD;

namespace award_kinds {
constexpr uint8_t month = 0;
constexpr uint8_t year = 1;
constexpr uint8_t team = 2;
constexpr uint8_t goal = 3;
constexpr uint8_t none = 255;
} // namespace award_kinds

class AWARD_DATA : public DATA_STREAM_CLIENT
{
public:
    // 15 bytes: the award (16-bit index), the kind, the history slot and the two window
    // dates.
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;
    // Award none, kind none.
    virtual void clear();

    // The bytes the base fields take, measured once.
    static int32_t get_size();

    AWARD *award = nullptr;
    uint8_t kind = award_kinds::none;
    // The award's chain in "award_year_hist", -1 none.
    int32_t history_slot = -1;
    QV_SHORT_DATE window_start;
    QV_SHORT_DATE window_end;
};

// A team of the period, chosen for the award's formation.
class TEAM_AWARD_DATA : public AWARD_DATA
{
public:
    static constexpr int32_t places = 23;

    // A record of "award_team_hist": the base fields, the period's start and end dates and
    // the places; 0 while a part cannot be measured.
    static int32_t get_size();
};
