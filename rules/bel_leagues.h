// Belgium's leagues: the first and second divisions, the third division in two regional
// groups and the fourth division, four groups that hold clubs but play no matches. The
// second and third divisions keep period tables beside their tables and end the season
// with play-offs between them and against the fourth division.
#pragma once

#include "competitions/actual_comp.h"
#include "competitions/parent_comp.h"

namespace bel_ids {
constexpr int32_t nation = 758;
constexpr int32_t first_division = 1;
constexpr int32_t second_division = 2;
constexpr int32_t third_division = 8154824;
constexpr int32_t third_group_a = 3;
constexpr int32_t third_group_b = 4;
constexpr int32_t fourth_division = 146961;
constexpr int32_t fourth_group_first = 6600088;
constexpr int32_t fourth_group_count = 4;
constexpr int32_t cup = 1301404;
constexpr int32_t super_cup = 1301403;
// The stage names of the period tables and of the play-offs they lead to.
constexpr int32_t period_tables = 137;
constexpr int32_t promotion_playoff = 117;
constexpr int32_t playoff_league = 21;
constexpr int32_t playoff_cup = 111;
} // namespace bel_ids

class BEL_FIRST : public ACTUAL_COMP
{
public:
    BEL_FIRST();
    void create_first_stages(bool start) override;
    // Stage 0 only.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    int32_t get_tv_money(TEAM *team) override;
    // By place alone; nothing from the nineteenth on.
    int32_t get_merit_money(uint8_t final_place, uint8_t places) override;
};

// Stage 0 the table, 1 its three period tables, 2 the play-off league of four, 3 the
// play-off cup against the third division's period winners.
class BEL_SECOND : public ACTUAL_COMP
{
public:
    BEL_SECOND();
    void create_first_stages(bool start) override;
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    void on_stage_finished(STAGE *stage) override;
    int32_t get_tv_money(TEAM *team) override;
    bool get_top_three(TEAM *&first, TEAM *&second, TEAM *&third) override;
    // Stage 3 once the table and, when the third division plays, both its groups have
    // finished; nothing otherwise or a second time.
    void build_playoff_cup();

private:
    void build_playoff_league();
};

// A regional group of the third division: its table and its three period tables.
class BEL_THIRD_REGION : public CHILD_COMP
{
public:
    explicit BEL_THIRD_REGION(int32_t unique_id);
    void create_first_stages(bool start) override;
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    void on_stage_finished(STAGE *stage) override;
    // One more club next season while the group holds fewer than 16.
    int8_t get_team_count_change() const override;
    bool get_top_three(TEAM *&first, TEAM *&second, TEAM *&third) override;
};

// The third division: its two groups and the relegation play-off cup against the fourth
// division, its one stage of its own.
class BEL_THIRD : public PARENT_COMP
{
public:
    BEL_THIRD();
    // The relegation play-off cup.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    // A group's table has finished: once both have, the second division's play-off cup and
    // then the relegation play-off cup are built.
    void child_stage_finished(CHILD_COMP *child);

private:
    void build_relegation_cup();
};

// The fourth division and its groups hold clubs only: no stage is ever made.
class BEL_FOURTH_DIVISION : public CHILD_COMP
{
public:
    explicit BEL_FOURTH_DIVISION(int32_t unique_id);
    void create_first_stages(bool start) override {}
};

class BEL_FOURTH : public PARENT_COMP
{
public:
    // Makes its four groups.
    BEL_FOURTH();
};
