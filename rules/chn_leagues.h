// China's two levels of 15 and 14, each played within a calendar year from March to
// December, breaking for the summer in a world finals year.
#pragma once

#include "competitions/actual_comp.h"

namespace chn_ids {
constexpr int32_t nation = 110;
constexpr int32_t first_a = 130931;
constexpr int32_t first_b = 131126;
// The levels below, which no class plays: the third takes the relegated, the fourth
// fills the cup.
constexpr int32_t third_level = 130932;
constexpr int32_t fourth_level = 130933;
constexpr int32_t cup = 135941;
constexpr int32_t super_cup = 135942;
} // namespace chn_ids

class CHN_FIRST_A : public ACTUAL_COMP
{
public:
    CHN_FIRST_A();
    void create_first_stages(bool start) override;
    // Stage 0 only: fifteen clubs, the last two down.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
};

class CHN_FIRST_B : public ACTUAL_COMP
{
public:
    CHN_FIRST_B();
    void create_first_stages(bool start) override;
    // Stage 0 only: fourteen clubs, the first two up, the last two down.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
};
