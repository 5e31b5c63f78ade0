// Switzerland's cup of 52: the clubs of the level below and the second division open it,
// the top division enters in the second round.
#pragma once

#include "competitions/actual_comp.h"

class SWI_CUP : public ACTUAL_COMP
{
public:
    SWI_CUP();
    // 28 (in 2002) or 26 sides of the level below, best last-season finish first, then the
    // second and the top division in table order.
    void create_first_stages(bool start) override;
    // Stage 0 only.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    void add_round_dates() override;
};
