// Germany's cups: the national cup of 64 and the summer league cup of six.
#pragma once

#include "competitions/actual_comp.h"

class GER_CUP_BASE : public ACTUAL_COMP
{
protected:
    GER_CUP_BASE(int32_t unique_id, uint8_t type_code, uint8_t first_month, int8_t first_offset, uint8_t last_month,
                 int8_t last_offset, int8_t fixture_rules);
};

// The top division, fourteen of the second, the southern regional division and the
// northern one drawn until 64; the top clubs apart from the rest in the draw.
class GER_CUP : public GER_CUP_BASE
{
public:
    GER_CUP();
    void create_first_stages(bool start) override;
    // Stage 0 only.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    void add_round_dates() override;
};

// The champion and the cup winner enter at the semi-finals; four more of the top six
// play the first round.
class GER_LEAGUE_CUP : public GER_CUP_BASE
{
public:
    GER_LEAGUE_CUP();
    void create_first_stages(bool start) override;
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
};
