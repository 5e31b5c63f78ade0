// Belgium's cups: the national cup of 112, opened by the third and fourth divisions with
// the higher divisions entering later, and the super cup of the champion and the holder.
#pragma once

#include "competitions/actual_comp.h"

class BEL_CUP : public ACTUAL_COMP
{
public:
    BEL_CUP();
    void create_first_stages(bool start) override;
    // Stage 0 only.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    void add_round_dates() override;
};

class BEL_SUPER_CUP : public ACTUAL_COMP
{
public:
    BEL_SUPER_CUP();
    void create_first_stages(bool start) override;
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    void add_round_dates() override;
};
