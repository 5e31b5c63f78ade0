// Oceania's championship: every two years from 2004, hosted by Australia in the years
// (edition - 2002) divisible by four and by New Zealand otherwise; the two hosts and six
// drawn nations in two groups of four with the hosts apart, then semi-finals, a match for
// third place and the final, every match at Australia's shared ground.
#pragma once

#include "rules/inter_finals.h"

class FIXTURE;

class INTER_OCE_NATIONS_CUP : public NATIONAL_TOURNAMENT
{
public:
    static constexpr int32_t australia = 1435;
    static constexpr int32_t new_zealand = 1438;
    static constexpr int32_t shared_ground = 425030;
    static constexpr int16_t knock_out_teams = 4;

    INTER_OCE_NATIONS_CUP();
    // The edition's own host choice, then the eight entrants: the two hosts' sides, three
    // drawn of the next five nations and three of the last five.
    void create_first_stages(bool start) override;
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    // The groups' winners and runners-up into the semi-finals; the knock-out's winners
    // into the history.
    void on_stage_finished(STAGE *stage) override;
    // Two templates, one for the cycle from 2004 (June) and one for the cycle from 2002
    // (September and October).
    void add_round_dates() override;
    // Australia's shared ground, unless another nation hosts; without the ground, the
    // fallback code 2 and false.
    bool choose_venue(FIXTURE *fixture, uint8_t &venue_code) override;
    bool is_held_this_season() const override;
    bool get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                  int16_t *count) override;

    // The host nation of an edition year.
    static int32_t host_of(uint16_t edition_year);
    // The entrants and their pots as the draw makes them now.
    void list_entrants(ARRAY<TEAM *, int16_t> &teams, ARRAY<uint8_t, int16_t> &pots);

private:
    STAGE_SETTINGS *create_knock_out_settings(int16_t &team_count);
};
