// Finland's cup, from May to November of one year: the first division's and the top
// division's clubs and the best of the division below, 128 in all, from the first round.
#pragma once

#include "competitions/actual_comp.h"

class FIN_CUP : public ACTUAL_COMP
{
public:
    FIN_CUP();
    // Every club of the first division, then of the top division, then the division
    // below's best up to 128, as one stage.
    void create_first_stages(bool start) override;
    // Stage 0 only.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    void add_round_dates() override;
};
