// Yugoslavia's leagues: the first division, the second level of four regional divisions
// played under one parent, and the third level of seven divisions that are never played
// and only hold clubs for the cup and for the clubs relegated into it.
#pragma once

#include "competitions/parent_comp.h"

namespace yug_ids {
constexpr int32_t nation = 802;
constexpr int32_t first_division = 132321;
constexpr int32_t second_level = 132322;
constexpr int32_t third_level = 147006;
// A division of the world the group does not make: the clubs below the third level.
constexpr int32_t lower_pool = 132323;
constexpr int32_t cup = 136499;
// The second level's regional divisions, in their parent's order.
constexpr int32_t second_divisions[] = {5745011, 5745014, 5745017, 5745020};
// The third level's holding divisions, in their parent's order.
constexpr int32_t third_divisions[] = {5754884, 5754885, 5754888, 5756173, 5756176, 5756178, 5756180};
// The cities whose coordinates bound the regional divisions.
constexpr int32_t western_city = 131117;
constexpr int32_t central_east_city = 5740484;
constexpr int32_t central_west_city = 136458;
constexpr int32_t central_divide_city = 120780;
constexpr int32_t eastern_city = 102970;
// The season of the first division's 18 clubs; it plays 16 from the next one on.
constexpr uint16_t larger_first_division_season = 2002;
} // namespace yug_ids

class YUG_FIRST : public ACTUAL_COMP
{
public:
    YUG_FIRST();
    void create_first_stages(bool start) override;
    // Stage 0 only: 18 clubs relegating six in the season of 2002, 16 relegating four after.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    // Two fewer clubs after the season of 2002.
    int8_t get_team_count_change() const override;
};

// One regional division of the second level: twelve clubs, the champion up and the last
// two down into the third level.
class YUG_SECOND_DIVISION : public CHILD_COMP
{
public:
    explicit YUG_SECOND_DIVISION(int32_t unique_id);
    // Every club the division holds, however many.
    void create_first_stages(bool start) override;
    // Stage 0 only.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    // Its twelve less the clubs its table holds: a division short of clubs is filled up
    // to twelve at the season's end, one holding more gives the rest back to the parent.
    int8_t get_team_count_change() const override;
};

// The second level: the four regional divisions, bounded by the cities of the world.
class YUG_SECOND : public PARENT_COMP
{
public:
    YUG_SECOND();
};

// One division of the third level: never played, it holds clubs by its id.
class YUG_THIRD_DIVISION : public CHILD_COMP
{
public:
    explicit YUG_THIRD_DIVISION(int32_t unique_id);
    void create_first_stages(bool start) override {}
};

// The third level: its seven holding divisions, below the league depth.
class YUG_THIRD : public PARENT_COMP
{
public:
    YUG_THIRD();
};
