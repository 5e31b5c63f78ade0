// Austria's leagues: the top division of ten, and the second division of ten, whose
// table is followed by a two-legged play-off once the top division has finished.
#pragma once

#include "competitions/actual_comp.h"

namespace aut_ids {
constexpr int32_t nation = 755;
constexpr int32_t top_division = 136543;
constexpr int32_t second_division = 136544;
constexpr int32_t super_cup = 136545;
// The regional level below the two divisions: no competition of its own is played, its
// clubs wait there for the second division and the cup.
constexpr int32_t regional_pool = 136546;
constexpr int32_t cup = 136547;
} // namespace aut_ids

class AUT_PREM : public ACTUAL_COMP
{
public:
    AUT_PREM();
    void create_first_stages(bool start) override;
    // Stage 0 only.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
};

class AUT_FIRST : public ACTUAL_COMP
{
public:
    AUT_FIRST();
    void create_first_stages(bool start) override;
    // The table (0) and the play-off (1).
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    // Once the table has finished, the play-off, when the top division has finished too;
    // otherwise the season is played without it.
    void on_stage_finished(STAGE *stage) override;
    // The table's first three: the play-off's clubs come from the regional level and
    // finish nowhere in this division.
    bool get_top_three(TEAM *&first, TEAM *&second, TEAM *&third) override;
};
