// Scotland's four leagues. The Premier League plays 33 rounds as one table, then splits
// into a top six and a bottom six that play five more rounds each, their results counted
// in the full table; the three divisions below play four meetings.
#pragma once

#include "competitions/actual_comp.h"

namespace association_recipes {
struct LEAGUE_RECIPE;
}

namespace sco_ids {
constexpr int32_t nation = 793;
constexpr int32_t premier_league = 45;
constexpr int32_t first_division = 46;
constexpr int32_t second_division = 47;
constexpr int32_t third_division = 48;
constexpr int32_t scottish_cup = 1301430;
constexpr int32_t league_cup = 1301431;
constexpr int32_t challenge_cup = 120798;
// The stages the Premier League's top six and bottom six go on to.
constexpr int32_t top_half_stage_name = 108;
constexpr int32_t bottom_half_stage_name = 109;
} // namespace sco_ids

class SCO_PRM : public ACTUAL_COMP
{
public:
    SCO_PRM();
    void create_first_stages(bool start) override;
    // Stage 0 the full league, stages 1 and 2 its two halves; none otherwise.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    // Once the full league reports its 33rd round: the halves are added and its table is
    // kept split after sixth place. Nothing otherwise, nor a second time.
    void on_stage_finished(STAGE *stage) override;

private:
    STAGE_SETTINGS *create_full_league_settings(int16_t &team_count);
    STAGE_SETTINGS *create_half_settings(int16_t &team_count);
};

class SCO_DIVISION : public ACTUAL_COMP
{
public:
    void create_first_stages(bool start) override;
    // Stage 0 only.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;

protected:
    SCO_DIVISION(int32_t unique_id, int8_t level, const association_recipes::LEAGUE_RECIPE &recipe);

private:
    const association_recipes::LEAGUE_RECIPE &recipe;
};

class SCO_FIRST : public SCO_DIVISION
{
public:
    SCO_FIRST();
};

class SCO_SECOND : public SCO_DIVISION
{
public:
    SCO_SECOND();
};

class SCO_THIRD : public SCO_DIVISION
{
public:
    SCO_THIRD();
};
