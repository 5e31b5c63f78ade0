// Croatia's leagues. The first division of twelve plays 22 rounds and then splits into a
// championship group and a relegation group of six, whose matches count in the first
// table; the second level is two regional divisions played alike under one parent; a
// play-off of the two regional champions and the first division's eleventh follows once
// all three have ended. The third level's five divisions are never played and only hold
// clubs for the cup and for the clubs relegated into it.
#pragma once

#include "competitions/parent_comp.h"

namespace cro_ids {
constexpr int32_t nation = 761;
constexpr int32_t first_division = 129645;
constexpr int32_t second_level = 129646;
constexpr int32_t third_level = 145436;
constexpr int32_t cup = 129648;
constexpr int32_t super_cup = 130934;
// The second level's regional divisions, in their parent's order.
constexpr int32_t second_divisions[] = {129987, 129988};
// The third level's holding divisions, in their parent's order.
constexpr int32_t third_divisions[] = {129755, 129757, 129758, 129756, 129759};
// The ground of a cup final between two clubs of one city.
constexpr int32_t final_ground = 129736;
// The next stages the first 22 rounds' places lead to.
constexpr int32_t championship_group = 108;
constexpr int32_t relegation_group = 109;
// The relegation play-off's stage, and the clubs' league stage it is built after.
constexpr int32_t playoff = 21;
constexpr int8_t playoff_stage = 3;
} // namespace cro_ids

// The first division: the split league, then the relegation play-off.
class CRO_A1 : public ACTUAL_COMP
{
public:
    CRO_A1();
    // Four stages in all: the league of every club first.
    void create_first_stages(bool start) override;
    // The league (0), its championship (1) and relegation (2) groups and the play-off (3).
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    // After the 22nd round the two groups; once the league has ended the play-off.
    void on_stage_finished(STAGE *stage) override;

    // The play-off of the two regional champions and this division's eleventh, built once,
    // when the last of this league and the second level's regions has ended; with the
    // second level not running two of its best-known clubs stand in for its champions.
    void build_playoff();
};

// One regional division of the second level: the split league of twelve, its champion
// to the play-off and its last into the third level.
class CRO_A2_REGION : public CHILD_COMP
{
public:
    explicit CRO_A2_REGION(int32_t unique_id);
    // Three stages in all: the league of every club the division holds first.
    void create_first_stages(bool start) override;
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    // After the 22nd round the two groups.
    void on_stage_finished(STAGE *stage) override;
};

// The second level: the two regional divisions. Once both have ended it asks the first
// division for the play-off.
class CRO_A2 : public PARENT_COMP
{
public:
    CRO_A2();
    void child_season_complete(CHILD_COMP *child) override;
};

// One division of the third level: never played, it holds clubs by its id.
class CRO_THIRD_REGION : public CHILD_COMP
{
public:
    explicit CRO_THIRD_REGION(int32_t unique_id);
    void create_first_stages(bool start) override {}
};

// The third level: its five holding divisions, below the league depth.
class CRO_THIRD : public PARENT_COMP
{
public:
    CRO_THIRD();
};
