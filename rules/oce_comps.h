// The Oceanian champions cup: every second season, in January after its season year, the
// last two Australian champions and a club of each other nation play two groups of four at
// the host nation, then semi-finals, a match for third place and the final.
#pragma once

#include "competitions/actual_comp.h"

class RANDOM;

namespace oce_comp_ids {
constexpr int32_t champions_cup = 127285;
// The Australian league whose last two champions enter.
constexpr int32_t australian_league = 129985;
constexpr int32_t australia = 1435;
} // namespace oce_comp_ids

class OCE_CHAMPIONS_CUP : public ACTUAL_COMP
{
public:
    static constexpr int16_t entry_count = 8;

    // January of the year after the season year, held in the even years.
    OCE_CHAMPIONS_CUP();
    // The host nation by the season's year, then the entrants and the group stage with
    // the two champions in separate groups, and each group's Australian host club; without
    // two seasons of Australian champions the season is not played.
    void create_first_stages(bool start) override;
    // The two groups and the four-team cup.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    // The groups' top two play the semi-finals, first against fourth and second against third.
    void on_stage_finished(STAGE *stage) override;
    void add_round_dates() override;
    // Both host teams as team references.
    bool save_extra(DATA_STREAM &stream) const override;
    bool load_extra(DATA_STREAM &stream) override;
    // With Australia hosting, the host clubs' stadiums: the second group at its own host's,
    // everything else at the first's. Another host nation's grounds otherwise.
    bool choose_venue(FIXTURE *fixture, uint8_t &venue_code) override;
    // Six bands, from the winner to the groups' last two.
    bool get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                  int16_t *count) override;
    // A team out plays in no continental competition any more.
    uint8_t on_team_out(TEAM *team) override;

    TEAM *get_host_team_a() const { return host_team_a; }
    TEAM *get_host_team_b() const { return host_team_b; }

    // The host nation of the season year's edition: none before 2002; the draws between
    // candidates come from the generator.
    static int32_t choose_host_nation(uint16_t season_year, RANDOM &random);

private:
    // The group stage's fixtures at the grounds its host clubs give them.
    void place_group_fixtures();

    // Both belong to the world.
    TEAM *host_team_a = nullptr;
    TEAM *host_team_b = nullptr;
};
