// The three-day friendly mini-league: each of the four sides meets each other once, two
// matches a day at the organiser's ground.
#pragma once

#include "competitions/friendly_actual_comp.h"

class FRIENDLY_LEAGUE : public FRIENDLY_ACTUAL_COMP
{
public:
    explicit FRIENDLY_LEAGUE(int32_t unique_id) : FRIENDLY_ACTUAL_COMP(unique_id) {}

    uint8_t get_friendly_kind() const override;
    void create_first_stages(bool start) override;
    // None for a stage other than 0.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
};
