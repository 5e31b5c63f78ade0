// The two-day friendly cup: semi-finals on the first day, the third-place match and the
// final on the second, all at the organiser's ground.
#pragma once

#include "competitions/friendly_actual_comp.h"

class FRIENDLY_CUP : public FRIENDLY_ACTUAL_COMP
{
public:
    explicit FRIENDLY_CUP(int32_t unique_id) : FRIENDLY_ACTUAL_COMP(unique_id) {}

    uint8_t get_friendly_kind() const override;
    // One cup stage; the organiser is drawn at home.
    void create_first_stages(bool start) override;
    // None for a stage other than 0.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    // Four places: the final's winner and loser, then the third-place match's two sides.
    bool get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                  int16_t *count) override;
};
