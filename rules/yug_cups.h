// Yugoslavia's cup: three preliminary knock-out stages by level, whose winners meet the
// first division's clubs in a main cup of 32.
#pragma once

#include "competitions/actual_comp.h"

class YUG_CUP : public ACTUAL_COMP
{
public:
    YUG_CUP();
    // The three preliminary stages, each only when the one before was made; with all
    // three the first division's clubs join the statistics, to enter the main cup.
    void create_first_stages(bool start) override;
    // The three preliminary stages (0-2) and the main cup (3).
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    // The main cup, once, when the last preliminary stage to end has ended.
    void on_stage_finished(STAGE *stage) override;
    void add_round_dates() override;
    // Ten places; without a description only the count is given.
    bool get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                  int16_t *count) override;
};
