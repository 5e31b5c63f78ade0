// Portugal's leagues: the top and second divisions and the third level of three regional
// divisions, whose relegation play-off clubs meet in a small league of their own.
#pragma once

#include "competitions/parent_comp.h"

namespace por_ids {
constexpr int32_t nation = 788;
constexpr int32_t top_division = 60;
constexpr int32_t second_division = 61;
constexpr int32_t third_level = 126964;
constexpr int32_t north_division = 62;
constexpr int32_t centre_division = 63;
constexpr int32_t south_division = 64;
constexpr int32_t fourth_level = 65;
constexpr int32_t cup = 1301421;
constexpr int32_t super_cup = 115065;
// The cities the regional divisions are split at, along the first coordinate.
constexpr int32_t north_city = 862;
constexpr int32_t south_city = 929;
} // namespace por_ids

class POR_LEAGUE : public ACTUAL_COMP
{
public:
    void create_first_stages(bool start) override;
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;

protected:
    POR_LEAGUE(int32_t unique_id, uint8_t type_code, int8_t level, int8_t discipline, int8_t fixture_rules);
};

class POR_PRM : public POR_LEAGUE
{
public:
    POR_PRM();
};

class POR_SECOND : public POR_LEAGUE
{
public:
    POR_SECOND();
};

// One regional division of the third level: 20 clubs, 19 for the centre.
class POR_SECOND_B_DIVISION : public CHILD_COMP
{
public:
    explicit POR_SECOND_B_DIVISION(int32_t unique_id);
    void create_first_stages(bool start) override;
    // Four relegated at the standard size, three with one club fewer, none otherwise.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    // The standard size less the clubs of its statistics; 0 without statistics.
    int8_t get_team_count_change() const override;
    int16_t get_standard_size() const;
};

// The third level: its three divisions and, once all of them are done, the league of
// their relegation play-off clubs, whose last two go down.
class POR_SECOND_B : public PARENT_COMP
{
public:
    // Makes its three divisions.
    POR_SECOND_B();
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    void child_season_complete(CHILD_COMP *child) override;
};
