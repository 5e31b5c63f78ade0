// Australia's national league of thirteen: a regular season, a finals series of the top
// six in which the two best of the regular season start on bonus points, and a grand final
// of the finals series' two best. The regular season's winner is paid a prize as "Minor
// Champions"; the grand final's winner is marked champions in the regular season's table.
#pragma once

#include "competitions/actual_comp.h"

namespace aus_ids {
constexpr int32_t nation = 1435;
constexpr int32_t league = 129985;
// The stage names of the regular season, the finals series and the grand final.
constexpr int32_t regular_season_name = 146;
constexpr int32_t finals_series_name = 21;
constexpr int32_t grand_final_name = 41;
// The club that moves some of its home matches to a shared ground, and that ground.
constexpr int32_t sharing_club_side = 426430;
constexpr int32_t shared_ground = 425030;
} // namespace aus_ids

namespace aus_money {
// The amounts of these rules are given in Australian dollars.
constexpr uint8_t dollars = 2;
constexpr int64_t minor_champions_prize = 25000;
constexpr int64_t grand_final_winner_prize = 35000;
constexpr int64_t grand_final_loser_prize = 15000;
} // namespace aus_money

// A sum in Australian dollars in base units, truncated.
int32_t aus_dollars_in_base_units(int64_t dollars);

class AUS_NSL : public ACTUAL_COMP
{
public:
    AUS_NSL();
    // The regular season of every club of the league.
    void create_first_stages(bool start) override;
    // The regular season (0), the finals series (1) and the grand final (2).
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    // The finals series after the regular season, with the bonus points and the regular
    // season's prize; the grand final after the finals series. Each is made once.
    void on_stage_finished(STAGE *stage) override;
    // The shared grounds of some clubs' home matches; a ground the world does not hold
    // leaves the home side's own.
    bool choose_venue(FIXTURE *fixture, uint8_t &venue_code) override;
    bool get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                  int16_t *count) override;
    // The file keeps no discipline set: a season loaded after its regular season counts
    // its bookings under the finals' set again.
    bool load(const FOLDER &folder) override;
    using ACTUAL_COMP::load;
};
