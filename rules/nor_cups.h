// Norway's cup, from May to the end of October of one year: 128 clubs from the first round,
// twenty drawn from each of the six played leagues and the rest from the division below,
// judged under the group's second discipline set.
#pragma once

#include "competitions/actual_comp.h"

class NOR_CUP : public ACTUAL_COMP
{
public:
    NOR_CUP();
    // Twenty first teams at random from each league in turn, then from the division below
    // as many as are missing, then the nation's non-league clubs when that is short too.
    void create_first_stages(bool start) override;
    // Stage 0 only.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    void add_round_dates() override;
};
