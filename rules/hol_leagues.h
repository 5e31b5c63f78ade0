// The Netherlands' two leagues: the first division sends its sixteenth and seventeenth to
// play-off groups with the second division's period winners and best clubs; the second
// keeps four period tables beside its table.
#pragma once

#include "competitions/actual_comp.h"

namespace hol_ids {
constexpr int32_t nation = 784;
constexpr int32_t first_division = 29;
constexpr int32_t second_division = 30;
constexpr int32_t cup = 1301411;
constexpr int32_t super_cup = 120861;
constexpr int32_t period_tables = 137;
constexpr int32_t playoff_groups = 21;
} // namespace hol_ids

// Stage 0 the table, 1 the play-off groups.
class HOL_PREM : public ACTUAL_COMP
{
public:
    HOL_PREM();
    void create_first_stages(bool start) override;
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    void on_stage_finished(STAGE *stage) override;
    // Once both tables have finished (or this one, when the second division is not
    // played): the play-off groups, once.
    void build_playoff_groups();
};

// Stage 0 the table, 1 its four period tables.
class HOL_FIRST : public ACTUAL_COMP
{
public:
    HOL_FIRST();
    void create_first_stages(bool start) override;
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    void on_stage_finished(STAGE *stage) override;
};
