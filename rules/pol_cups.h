// Poland's cup of 48: the level below the divisions and the second division open it, the
// top division enters in the second round; the last rounds come later in even years.
#pragma once

#include "competitions/actual_comp.h"

class POL_FA_CUP : public ACTUAL_COMP
{
public:
    POL_FA_CUP();
    // Sides of the level below the divisions, the second division, then the top division,
    // each seeded by the level of its division.
    void create_first_stages(bool start) override;
    // Stage 0 only.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    void add_round_dates() override;
};
