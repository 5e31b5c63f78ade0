// Greece's cup of 52: the two divisions and the level below them, two-legged up to the
// semi-finals, started late in July and ending in a final whose ground depends on where
// the two clubs come from.
#pragma once

#include "competitions/actual_comp.h"

namespace gre_ids {
// The city that divides the nation in two for the final, and the final's ground for clubs
// from either side of it.
constexpr int32_t final_reference_city = 129631;
constexpr int32_t final_ground_at_or_above = 1300553;
constexpr int32_t final_ground_below = 1300550;
} // namespace gre_ids

class GRE_CUP : public ACTUAL_COMP
{
public:
    GRE_CUP();
    // The top division, the second, then sides of the level below to 52.
    void create_first_stages(bool start) override;
    // Stage 0 only.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    void add_round_dates() override;
    // The final: two clubs whose grounds lie on one side of the dividing city (by its first
    // coordinate) play at that side's ground. Clubs from both sides, a club without a
    // ground or city, or a world without the city or that ground leave it to the national
    // ground (venue code 2).
    bool choose_venue(FIXTURE *fixture, uint8_t &venue_code) override;
};
