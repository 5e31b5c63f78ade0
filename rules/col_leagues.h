// Colombia's two divisions, each played within a calendar year. The first division of
// eighteen plays two halves, each a league phase, groups of its best eight and a two-legged
// final, with a table of each half and one of the year beside them: two champions a year,
// relegation and the remaining continental places by the year's table. The second division
// plays three groups, a second phase of the eighteen best in three groups and a final
// phase of four, whose promotion round only first teams enter.
#pragma once

#include "rules/split_season.h"

namespace col_ids {
constexpr int32_t nation = 1653;
constexpr int32_t first_division = 5260948;
constexpr int32_t second_division = 5260950;
// The continent's club competition the champions and the year's best go on to.
constexpr int32_t continental_cup = 102415;
constexpr int32_t final_round = 20;
constexpr int32_t playoff_round = 21;
constexpr int32_t promotion_round = 117;
constexpr int32_t first_half = 156;
constexpr int32_t second_half = 157;
constexpr int32_t first_half_table = 10000005;
constexpr int32_t second_half_table = 10000006;
// The keys the halves' league phases and groups send their qualifiers on under.
constexpr int32_t first_half_qualifiers = 158;
constexpr int32_t second_half_qualifiers = 159;
} // namespace col_ids

class COL_FIRST : public SPLIT_SEASON_COMP
{
public:
    COL_FIRST();
    // The league phases (0, 4), the halves' tables (2, 6) and the year's table (8), each
    // at its own index; the groups and finals come when the stage before them ends.
    void create_first_stages(bool start) override;
    // Stages 0 to 8; none for any other index.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    void on_stage_finished(STAGE *stage) override;
    bool get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                  int16_t *count) override;
};

class COL_SECOND : public ACTUAL_COMP
{
public:
    COL_SECOND();
    // The first phase's groups (0) and its table (1).
    void create_first_stages(bool start) override;
    // Stages 0 to 4; none for any other index.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    void on_stage_finished(STAGE *stage) override;
    bool get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                  int16_t *count) override;
};

// The final phase's four from the second phase's table, walked from the top: first teams
// until two are listed, then the other sides until four are, then the first teams not yet
// listed until four are. Never more than four; fewer when the table is short.
void list_col_final_phase(LEAGUE_STAGE &table, ARRAY<TEAM *, int16_t> &teams);
