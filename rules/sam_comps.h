// The South American champions cup: a preliminary league of two Mexican and two
// Venezuelan clubs from October, then 32 clubs in eight groups of four from February and a
// two-legged knockout of sixteen to the final in June.
#pragma once

#include "competitions/actual_comp.h"

namespace sam_comp_ids {
constexpr int32_t champions_cup = 102415;
} // namespace sam_comp_ids

class SAM_LIBER_CUP : public ACTUAL_COMP
{
public:
    static constexpr int16_t preliminary_teams = 4;
    static constexpr int16_t group_teams = 32;
    static constexpr int16_t knockout_teams = 16;
    // The prize each club of the group stage is paid when it is drawn.
    static constexpr int32_t group_stage_prize = 450000;

    // October of the season year to August of the next.
    SAM_LIBER_CUP();
    // The preliminary league; without a club for it the season is not played.
    void create_first_stages(bool start) override;
    // The league, the group stage and the knockout cup.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    // The league builds the group stage, the group stage the knockout cup.
    void on_stage_finished(STAGE *stage) override;
    void add_round_dates() override;
    // Eight bands, from the winner to the preliminary league's last two.
    bool get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                  int16_t *count) override;

private:
    void add_group_stage(STAGE *league);
    void add_knockout_stage(STAGE *groups);
};
