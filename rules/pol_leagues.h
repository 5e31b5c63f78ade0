// Poland's leagues: the top division of 16 (14 from 2003) and the second division of 18,
// whose tables end in a two-legged play-off between the two divisions. When the second
// division is not played a pick of its best-known clubs stands in for it.
#pragma once

#include "competitions/actual_comp.h"

namespace pol_ids {
constexpr int32_t nation = 787;
constexpr int32_t top_division = 129558;
constexpr int32_t second_division = 129559;
// The level below the two divisions: no competition of its own is played, its clubs wait
// there for the second division and the cup.
constexpr int32_t regional_pool = 129560;
constexpr int32_t cup = 129562;
// The stage name of the second division's own play-off, which no season builds.
constexpr int32_t second_playoff = 111;
// The first season in which both divisions are two clubs smaller.
constexpr uint16_t smaller_from = 2003;
} // namespace pol_ids

// The top division and the second alike answer -2 in 2003, the year both shrink; 0 in any
// other year.
int8_t pol_team_count_change();

class POL_FIRST : public ACTUAL_COMP
{
public:
    POL_FIRST();
    void create_first_stages(bool start) override;
    // The table (0) and the play-off (1).
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    void on_stage_finished(STAGE *stage) override;
    int8_t get_team_count_change() const override;
    // The play-off, once this table and the second division's (when it is played) have
    // finished; nothing before then, nor a second time.
    void build_playoff();
};

class POL_SECOND : public ACTUAL_COMP
{
public:
    POL_SECOND();
    void create_first_stages(bool start) override;
    // The table (0) and a play-off of its own (1) that no season builds.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    // The top division builds the play-off: whichever table ends last sets it off.
    void on_stage_finished(STAGE *stage) override;
    int8_t get_team_count_change() const override;
};
