// The Czech Republic's leagues: the first and second leagues of sixteen, and the third and
// fourth levels, whose divisions are never played and only hold clubs for the cup and for
// the clubs relegated into them.
#pragma once

#include "competitions/parent_comp.h"

namespace cze_ids {
constexpr int32_t nation = 763;
constexpr int32_t first_league = 131287;
constexpr int32_t second_league = 131288;
constexpr int32_t third_level = 145433;
constexpr int32_t fourth_level = 145434;
constexpr int32_t cup = 136040;
// The holding divisions of each level, in their parent's order.
constexpr int32_t third_divisions[] = {136041, 136042};
constexpr int32_t fourth_divisions[] = {136043, 136044, 136045, 136046, 136047};
} // namespace cze_ids

class CZE_FIRST : public ACTUAL_COMP
{
public:
    CZE_FIRST();
    void create_first_stages(bool start) override;
    // Stage 0 only.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    int32_t get_merit_money(uint8_t final_place, uint8_t places) override;
};

// Two up into the first league, two down into the third level, from which none comes up.
class CZE_SECOND : public ACTUAL_COMP
{
public:
    CZE_SECOND();
    void create_first_stages(bool start) override;
    // Stage 0 only.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    int32_t get_merit_money(uint8_t final_place, uint8_t places) override;
};

// A division of the third level: never played, it holds clubs by its id.
class CZE_THIRD_DIVISION : public CHILD_COMP
{
public:
    explicit CZE_THIRD_DIVISION(int32_t unique_id);
    void create_first_stages(bool start) override {}
};

// The third level: its two holding divisions, below the league depth.
class CZE_THIRD : public PARENT_COMP
{
public:
    CZE_THIRD();
};

// A division of the fourth level: never played, it holds clubs by its id.
class CZE_FOURTH_DIVISION : public CHILD_COMP
{
public:
    explicit CZE_FOURTH_DIVISION(int32_t unique_id);
    void create_first_stages(bool start) override {}
};

// The fourth level: its five holding divisions, below the league depth.
class CZE_FOURTH : public PARENT_COMP
{
public:
    CZE_FOURTH();
};
