// France's three national leagues: the first and second divisions and the National. Each
// plays a double round robin with a winter break; three go up and down between them and
// the National sends four down to the division below it.
#pragma once

#include "competitions/actual_comp.h"

namespace association_recipes {
struct LEAGUE_RECIPE;
}

namespace fre_ids {
constexpr int32_t nation = 769;
constexpr int32_t first_division = 16;
constexpr int32_t second_division = 17;
constexpr int32_t national = 18;
// The amateur pools that feed the cups; 20 is the large one.
constexpr int32_t amateur_pool = 19;
constexpr int32_t large_pool = 20;
constexpr int32_t regional_pools[] = {914522, 914523, 914524};
// The division below the National.
constexpr int32_t below_national = 145438;
constexpr int32_t cup = 1301407;
constexpr int32_t league_cup = 1301408;
constexpr int32_t super_cup = 109288;
// Where the super cup is played in 2002.
constexpr int32_t super_cup_ground = 923;
} // namespace fre_ids

class FRE_LEAGUE : public ACTUAL_COMP
{
public:
    void create_first_stages(bool start) override;
    // Stage 0 only.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;

protected:
    FRE_LEAGUE(int32_t unique_id, uint8_t type_code, int8_t level, uint8_t first_month,
               const association_recipes::LEAGUE_RECIPE &recipe, int8_t fixture_rules);

private:
    const association_recipes::LEAGUE_RECIPE &recipe;
};

class FRE_FIRST : public FRE_LEAGUE
{
public:
    FRE_FIRST();
};

class FRE_SECOND : public FRE_LEAGUE
{
public:
    FRE_SECOND();
};

class FRE_NATIONAL : public FRE_LEAGUE
{
public:
    FRE_NATIONAL();
};
