// Russia's leagues, each played within a calendar year: the top division of sixteen, with
// a play-off for places its clubs tie on, the first division of twenty-two on fixed days,
// and the second level, whose six regional divisions are never played and only hold clubs
// for the cup.
#pragma once

#include "competitions/parent_comp.h"

namespace rus_ids {
constexpr int32_t nation = 791;
constexpr int32_t top_division = 130486;
constexpr int32_t first_division = 130487;
constexpr int32_t second_level = 145435;
// A division of the world the group does not make: the first division's relegated go
// there.
constexpr int32_t lower_pool = 130494;
constexpr int32_t cup = 130694;
// The second level's regional divisions, in their parent's order.
constexpr int32_t regions[] = {130489, 130491, 130490, 130488, 130493, 130492};
} // namespace rus_ids

class RUS_PREM : public ACTUAL_COMP
{
public:
    RUS_PREM();
    void create_first_stages(bool start) override;
    // The table (0), and the play-off (1) of the clubs level on a deciding place, for a
    // count of clubs that pair off; none for any other count or stage.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
};

class RUS_FIRST : public ACTUAL_COMP
{
public:
    RUS_FIRST();
    void create_first_stages(bool start) override;
    // Stage 0 only.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
};

// A regional division of the second level: never played, it holds clubs by its id.
class RUS_SECOND_REGION : public CHILD_COMP
{
public:
    explicit RUS_SECOND_REGION(int32_t unique_id);
    void create_first_stages(bool start) override {}
};

// The second level: its six regional divisions, below the league depth.
class RUS_SECOND : public PARENT_COMP
{
public:
    RUS_SECOND();
};
