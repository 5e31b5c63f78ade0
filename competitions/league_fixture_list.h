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

private:
    LEAGUE_STAGE *stage = nullptr;
};
