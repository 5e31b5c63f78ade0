// Japan's two divisions. The J1 of sixteen plays two halves, each club meeting every other
// once in each, beside a table of the whole season; the halves' winners meet in a
// two-legged championship unless one club won both. The season's table sends two down and
// pays the merit money. The J2 of twelve meets four times and sends two up.
#pragma once

#include "competitions/actual_comp.h"

namespace jap_ids {
constexpr int32_t nation = 116;
constexpr int32_t j1 = 102428;
constexpr int32_t j2 = 115424;
constexpr int32_t cup = 102429;
constexpr int32_t league_cup = 102430;
constexpr int32_t super_cup = 107255;
// The competitions no class plays, which the cup draws its first-round clubs from.
constexpr int32_t regional_pool = 107318;
constexpr int32_t university_pool = 107317;
constexpr int32_t company_pool = 107256;
constexpr int32_t youth_pool = 776278;
constexpr int32_t first_half = 97;
constexpr int32_t second_half = 98;
constexpr int32_t championship = 21;
constexpr int32_t final_round = 20;
} // namespace jap_ids

class JAP_J1 : public ACTUAL_COMP
{
public:
    // The stages by index.
    static constexpr int8_t first_half_stage = 0;
    static constexpr int8_t second_half_stage = 1;
    static constexpr int8_t season_table = 2;
    static constexpr int8_t championship_stage = 3;

    JAP_J1();
    // The two halves and the season's table, all of the same sixteen.
    void create_first_stages(bool start) override;
    // Stages 0 to 3; none for any other index.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    // Once the second half is over: the championship of the halves' winners, or none when
    // one club won both or neither sent a club on.
    void on_stage_finished(STAGE *stage) override;
    int32_t get_merit_money(uint8_t final_place, uint8_t places) override;
    bool get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                  int16_t *count) override;
    // The championship's winner and runner-up, or without one the club that won the
    // halves; the season's table gives the places after it.
    bool get_top_three(TEAM *&first, TEAM *&second, TEAM *&third) override;
};

class JAP_J2 : public ACTUAL_COMP
{
public:
    JAP_J2();
    void create_first_stages(bool start) override;
    // Stage 0 only.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
};
