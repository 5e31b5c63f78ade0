// Brazil's national competitions, each played within a calendar year: the first and
// second divisions of 24, the third division of 128 in groups, a knock-out and a final
// league of four whose two best go up to the first division, and the national cup of all
// three, drawn in the December before.
#pragma once

#include "competitions/actual_comp.h"

#include <cstdint>

namespace bra_ids {
constexpr int32_t nation = 1651;
constexpr int32_t first_division = 102423;
constexpr int32_t second_division = 107191;
constexpr int32_t third_division = 107192;
constexpr int32_t state_championship = 146829;
constexpr int32_t cup = 102427;
constexpr int32_t non_league = 1301432;
constexpr int32_t final_round = 20;
constexpr int32_t playoff_round = 21;
constexpr int32_t semi_final = 18;
constexpr int32_t groups_name = 73;
// The third division's knock-out rounds.
constexpr int32_t last_32 = 7;
constexpr int32_t last_16 = 8;
constexpr int32_t quarter_final = 9;
} // namespace bra_ids

// The first and second divisions: one league of 24, every club meeting the others twice.
class BRA_NATIONAL_DIVISION : public ACTUAL_COMP
{
public:
    void create_first_stages(bool start) override;
    // Stage 0 only.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;

protected:
    BRA_NATIONAL_DIVISION(int32_t unique_id, uint8_t type_code, int8_t level);
};

// The last two go down to the second division.
class BRA_NAT_FIRST : public BRA_NATIONAL_DIVISION
{
public:
    BRA_NAT_FIRST();
    // The champion's prize.
    int32_t get_tv_money(TEAM *team) override;
    int32_t get_merit_money(uint8_t final_place, uint8_t places) override;
};

// The first two go up, the last two down to the third division.
class BRA_NAT_SECOND : public BRA_NATIONAL_DIVISION
{
public:
    BRA_NAT_SECOND();
    int32_t get_tv_money(TEAM *team) override;
    int32_t get_merit_money(uint8_t final_place, uint8_t places) override;
};

// Eight groups of sixteen (stage 0), whose best four each play a two-legged knock-out of
// three rounds (stage 1), whose four winners play a final league (stage 2); its two best
// are promoted through the groups' promotion, each group's last four go down.
class BRA_NAT_THIRD : public ACTUAL_COMP
{
public:
    BRA_NAT_THIRD();
    void create_first_stages(bool start) override;
    // Stages 0 to 2; none for any other index.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    void on_stage_finished(STAGE *stage) override;
    int32_t get_tv_money(TEAM *team) override;
    int32_t get_merit_money(uint8_t final_place, uint8_t places) override;
    bool get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                  int16_t *count) override;
};

// The cup of the three divisions' 176 clubs, the third division's from the first round,
// the second's and the first's joining later; played from the seasons after 2002.
class BRA_CUP : public ACTUAL_COMP
{
public:
    BRA_CUP();
    void create_first_stages(bool start) override;
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    bool is_held_this_season() const override;
};

// The knock-out's entrants in the order its fixed pairing wants them: each block of eight
// qualifiers, taken as the groups give them, becomes its 1st, 8th, 2nd, 7th, 6th, 3rd, 5th
// and 4th; a last block shorter than eight keeps that order over the places it has.
void order_bra_knock_out(const ARRAY<TEAM *, int16_t> &qualifiers, ARRAY<TEAM *, int16_t> &ordered);
