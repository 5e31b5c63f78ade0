// Greece's leagues: two divisions of 16 played on Sundays, each with a play-off stage
// after its table that moves nobody.
#pragma once

#include "competitions/actual_comp.h"

namespace gre_ids {
constexpr int32_t nation = 772;
constexpr int32_t top_division = 129650;
constexpr int32_t second_division = 129651;
// The level below the two divisions: no competition of its own is played, its clubs wait
// there for the second division and the cup.
constexpr int32_t regional_pool = 129652;
constexpr int32_t cup = 129649;
} // namespace gre_ids

class GRE_PREM : public ACTUAL_COMP
{
public:
    GRE_PREM();
    void create_first_stages(bool start) override;
    // The table (0) and the play-off (1).
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    // Once the table has finished, and the second division's when that is played, the
    // play-off of the clubs the table sends to it: none, so it is over as soon as it is
    // made. A table that ends while the second division still plays has none that season.
    void on_stage_finished(STAGE *stage) override;
};

class GRE_SEC : public ACTUAL_COMP
{
public:
    GRE_SEC();
    void create_first_stages(bool start) override;
    // The table (0) and the play-off (1), which no season builds.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    void on_stage_finished(STAGE *stage) override;
};
