// The real fixtures and results of a league stage's starting season, which a competition
// that knows them enters before the stage files them in the calendar.
#pragma once

#include "competitions/fixture.h"
#include "foundation/del_array.h"

#include <cstdint>

class LEAGUE_STAGE;

class LEAGUE_FIXTURE_LIST : public DEL_STEP_ARRAY<FIXTURE *, int16_t, 100>
{
public:
    explicit LEAGUE_FIXTURE_LIST(LEAGUE_STAGE *stage) : stage(stage) {}

    LEAGUE_STAGE *get_stage() const { return stage; }

    // A match between two teams of the stage, found by id (nothing when either has no
    // row), on the stage's fixture template at the kick-off (hhmm) and date (month 0-11).
    // It is a played result when it lies before today and both goal counts are given
    // (-1 is none); otherwise a fixture still to come.
    void add_real_result(int32_t kick_off, int32_t day, int32_t month, uint16_t year, int32_t home_id,
                         int32_t away_id, int8_t home_goals, int8_t away_goals);

private:
    LEAGUE_STAGE *stage = nullptr;
};
