// Turkey's leagues: the top league and the second level of 18, and the third level of three
// regional groups played under one parent, split by where their grounds lie. Below the
// league depth the third level is not played and only holds clubs for the cup and for the
// clubs relegated into it.
#pragma once

#include "competitions/parent_comp.h"

namespace tur_ids {
constexpr int32_t nation = 799;
constexpr int32_t top_division = 130286;
constexpr int32_t second_division = 463479;
constexpr int32_t third_level = 463481;
// A division of the world the group does not make: the clubs below the third level.
constexpr int32_t lower_pool = 130277;
constexpr int32_t cup = 130284;
// The third level's groups, in their parent's order.
constexpr int32_t groups[] = {466327, 466328, 466329};
// The cities whose second coordinates bound the groups: the first group lies from the
// northern city's upwards, the third from the southern city's downwards.
constexpr int32_t northern_city = 1301222;
constexpr int32_t southern_city = 130327;
} // namespace tur_ids

class TUR_PRM : public ACTUAL_COMP
{
public:
    TUR_PRM();
    void create_first_stages(bool start) override;
    // Stage 0 only: 18 clubs, the last three down.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
};

class TUR_CAT_A : public ACTUAL_COMP
{
public:
    TUR_CAT_A();
    void create_first_stages(bool start) override;
    // Stage 0 only: 18 clubs, the first three up and the last three down.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
};

// One group of the third level: its champion up and its last two into the division below.
class TUR_CAT_B_GROUP : public CHILD_COMP
{
public:
    explicit TUR_CAT_B_GROUP(int32_t unique_id);
    void create_first_stages(bool start) override;
    // Stage 0 only: 17 clubs in the second and third group, 18 in the first.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
};

// The third level: the three groups, bounded by the cities of the world.
class TUR_CAT_B : public PARENT_COMP
{
public:
    TUR_CAT_B();
};
