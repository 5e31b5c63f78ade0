// China's cup of 32 in eight groups of four and a knock-out with two-legged semi-finals
// and final, and the two-legged super cup of the cup's winner and the champion in March.
#pragma once

#include "competitions/actual_comp.h"

class CHN_CUP : public ACTUAL_COMP
{
public:
    CHN_CUP();
    // The groups (stage 0) of the first two levels' clubs, three of the third and the
    // best-known of the fourth.
    void create_first_stages(bool start) override;
    // The groups (0) and the knock-out (1).
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    // The knock-out of each group's first two once the groups are over, made once.
    void on_stage_finished(STAGE *stage) override;
    bool get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                  int16_t *count) override;
};

class CHN_SUPER_CUP : public ACTUAL_COMP
{
public:
    CHN_SUPER_CUP();
    void create_first_stages(bool start) override;
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
};
