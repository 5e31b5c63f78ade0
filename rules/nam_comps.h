// The North and Central American champions cup: sixteen clubs of the region's nations,
// the United States and Mexico in a two-legged knockout from February to May of the
// season's second year.
#pragma once

#include "competitions/actual_comp.h"

namespace nam_comp_ids {
constexpr int32_t champions_cup = 1301417;
constexpr int32_t usa_open_cup = 1301415;
constexpr int32_t united_states = 390;
} // namespace nam_comp_ids

class NAM_CHAMPIONS_CUP : public ACTUAL_COMP
{
public:
    static constexpr int16_t entry_count = 16;

    // October of the season year to August of the next.
    NAM_CHAMPIONS_CUP();
    // Not before the season of 2003.
    bool is_held_this_season() const override;
    // One club of each of eight nations, four of the United States (the Open Cup's holder
    // first) and four of Mexico's champions; without any the season is not played.
    void create_first_stages(bool start) override;
    // The knockout cup of four rounds, every round over two legs.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
};
