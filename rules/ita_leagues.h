// Italy's leagues: the top two divisions, the third and fourth levels in regional
// divisions each closing with a promotion play-off and a relegation play-out, and the
// super cups of the top and third levels.
#pragma once

#include "competitions/actual_comp.h"
#include "competitions/parent_comp.h"

class LEAGUE_SETTINGS;

namespace ita_ids {
constexpr int32_t nation = 776;
constexpr int32_t serie_a = 32;
constexpr int32_t serie_b = 33;
constexpr int32_t third_level = 145429;
constexpr int32_t fourth_level = 145430;
constexpr int32_t c1_first = 34;
constexpr int32_t c1_second = 35;
constexpr int32_t c2_first = 36;
constexpr int32_t c2_second = 37;
constexpr int32_t c2_third = 38;
constexpr int32_t cup = 1301412;
constexpr int32_t third_level_cup = 1301413;
constexpr int32_t super_cup = 1301414;
constexpr int32_t third_level_super_cup = 130906;
// The super cup's ground in the first season.
constexpr int32_t super_cup_ground = 103079;
// The season of the shipped world, whose dates differ.
constexpr uint16_t first_season = 2002;
} // namespace ita_ids

// The top and second division: a double round robin with play-offs for level places.
class ITA_LEAGUE : public ACTUAL_COMP
{
public:
    void create_first_stages(bool start) override;
    // Stage 0 the league; none otherwise.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;

protected:
    ITA_LEAGUE(int32_t unique_id, uint8_t type_code, int8_t level, uint8_t fixture_rules);
    virtual LEAGUE_SETTINGS *create_league_settings(int16_t &team_count) = 0;
};

class ITA_A : public ITA_LEAGUE
{
public:
    ITA_A();

protected:
    LEAGUE_SETTINGS *create_league_settings(int16_t &team_count) override;
};

class ITA_B : public ITA_LEAGUE
{
public:
    ITA_B();

protected:
    LEAGUE_SETTINGS *create_league_settings(int16_t &team_count) override;
};

// A regional division: the league (stage 0), then its promotion play-off (stage 1) and its
// relegation play-out (stage 2), made once the league has finished.
class ITA_DIVISION : public CHILD_COMP
{
public:
    void create_first_stages(bool start) override;
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    void on_stage_finished(STAGE *stage) override;
    // The 15 places of the league and its play-offs.
    bool get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                  int16_t *count) override;

protected:
    ITA_DIVISION(int32_t unique_id, bool fourth_level);

private:
    STAGE_SETTINGS *create_playoff_settings(bool playout, int16_t &team_count);

    bool fourth_level;
};

class ITA_C1_DIVISION : public ITA_DIVISION
{
public:
    explicit ITA_C1_DIVISION(int32_t unique_id) : ITA_DIVISION(unique_id, false) {}
};

class ITA_C2_DIVISION : public ITA_DIVISION
{
public:
    explicit ITA_C2_DIVISION(int32_t unique_id) : ITA_DIVISION(unique_id, true) {}
};

// The third level in two regional divisions.
class ITA_C1 : public PARENT_COMP
{
public:
    ITA_C1();
};

// The fourth level in three regional divisions.
class ITA_C2 : public PARENT_COMP
{
public:
    ITA_C2();
};

// The champion against the cup holder (its runner-up when one club won both).
class ITA_SUPER_CUP : public ACTUAL_COMP
{
public:
    ITA_SUPER_CUP();
    void create_first_stages(bool start) override;
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    // Always the super cup's own ground; false without it.
    bool choose_venue(FIXTURE *fixture, uint8_t &venue_code) override;
};

// The winners of the two third-level divisions over two legs; not played while that level
// is not.
class ITA_C_SUPER_CUP : public ACTUAL_COMP
{
public:
    ITA_C_SUPER_CUP();
    void create_first_stages(bool start) override;
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
};
