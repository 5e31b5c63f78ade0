// South Korea's league of twelve, meeting four times within a calendar year from March to
// November, with nobody going up or down; held from 2003.
#pragma once

#include "competitions/actual_comp.h"

namespace kor_ids {
constexpr int32_t nation = 135;
constexpr int32_t league = 136407;
constexpr int32_t fa_cup = 136408;
constexpr int32_t super_cup = 136410;
constexpr int32_t all_stars = 136411;
// The amateur pools no class plays, which fill the cup's first round.
constexpr int32_t first_pool = 136412;
constexpr int32_t second_pool = 136413;
// The all-star sides the United States' game fields too, and the league clubs' first
// teams whose players each one picks from.
constexpr int32_t all_star_teams[2] = {109132, 109133};
constexpr int32_t first_side_clubs[6] = {106808, 106812, 106818, 130775, 130776, 5702934};
constexpr int32_t second_side_clubs[6] = {106809, 106813, 106817, 130774, 130777, 200373};
} // namespace kor_ids

class KOR_LEAGUE : public ACTUAL_COMP
{
public:
    KOR_LEAGUE();
    void create_first_stages(bool start) override;
    // Stage 0 only, always of twelve.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    bool is_held_this_season() const override;
};
