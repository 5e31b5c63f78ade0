// Portugal's cups: the national cup of 233 clubs down to the non-league clubs and the
// one-match super cup of the cup winner and the champion.
#pragma once

#include "competitions/actual_comp.h"

class POR_CUP : public ACTUAL_COMP
{
public:
    POR_CUP();
    // The clubs below the second division by their league's ranking, lowest first, then
    // the second division's and the top division's.
    void create_first_stages(bool start) override;
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    void add_round_dates() override;
};

class POR_SUPER_CUP : public ACTUAL_COMP
{
public:
    POR_SUPER_CUP();
    // The cup winner and the champion; the cup's runner-up when the champion won both.
    void create_first_stages(bool start) override;
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
};
