// Austria's cups: the national cup of 60, opened by the regional level and the second
// division with the top division entering later, and the super cup of last season's
// champion and cup winner.
#pragma once

#include "competitions/actual_comp.h"

class AUT_CUP : public ACTUAL_COMP
{
public:
    AUT_CUP();
    // Forty first teams of the regional level, the second division, then the top division
    // from last season's lowest finisher to the champion, whose top four enter later.
    void create_first_stages(bool start) override;
    // Stage 0 only.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    void add_round_dates() override;
};

class AUT_SUPER_CUP : public ACTUAL_COMP
{
public:
    AUT_SUPER_CUP();
    // The champion and the cup winner; the league's runner-up when the champion won both.
    void create_first_stages(bool start) override;
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    void add_round_dates() override;
};
