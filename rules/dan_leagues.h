// Denmark's leagues, each played from late July to late June with a winter break: the top
// division of twelve meeting three times, and the first and second divisions of sixteen
// meeting twice, linked by promotion and relegation down to the nation's non-league clubs.
#pragma once

#include "competitions/actual_comp.h"

namespace dan_ids {
constexpr int32_t nation = 764;
constexpr int32_t top_division = 6;
constexpr int32_t first_division = 7;
constexpr int32_t second_division = 8;
constexpr int32_t cup = 1301406;
} // namespace dan_ids

class DAN_PREM : public ACTUAL_COMP
{
public:
    DAN_PREM();
    void create_first_stages(bool start) override;
    // Stage 0 only.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
};

class DAN_FIRST : public ACTUAL_COMP
{
public:
    DAN_FIRST();
    void create_first_stages(bool start) override;
    // Stage 0 only.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
};

class DAN_SECOND : public ACTUAL_COMP
{
public:
    DAN_SECOND();
    void create_first_stages(bool start) override;
    // Stage 0 only.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
};
