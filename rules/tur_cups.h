// Turkey's cup: 48 clubs from November to April, the second and third levels (and, when they
// give too few, the best of the divisions below) opening it and the top division's clubs
// that stayed up entering in the second round.
#pragma once

#include "competitions/actual_comp.h"

class TUR_CUP : public ACTUAL_COMP
{
public:
    TUR_CUP();
    // By last season's divisions: the clubs relegated from the top division, the second
    // level's, the third level's first ten of each group and, while fewer than 33, the
    // first five of each lower division; the first 33 of them mixed but for the last,
    // then the top division's fifteen best that stayed up.
    void create_first_stages(bool start) override;
    // Stage 0 only.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    void add_round_dates() override;
};
