// India's one league of twelve, played from December to April with a break in February
// while the Durand Cup is played.
#pragma once

#include "competitions/actual_comp.h"

namespace ind_ids {
constexpr int32_t nation = 112;
constexpr int32_t league = 5624525;
// The second level, which no class plays: it holds the relegated and the cups' clubs.
constexpr int32_t second_level = 7640505;
constexpr int32_t durand_cup = 7640059;
constexpr int32_t fed_cup = 5624532;
constexpr int32_t super_cup = 5624533;
constexpr int32_t qualifying_groups = 106;
constexpr int32_t main_groups = 107;
} // namespace ind_ids

class IND_FIRST : public ACTUAL_COMP
{
public:
    IND_FIRST();
    void create_first_stages(bool start) override;
    // Stage 0 only: twelve clubs, the last two down into the second level.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    // A club may play on consecutive days.
    uint8_t get_min_rest_days() const override { return 1; }
};
