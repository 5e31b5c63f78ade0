// The Czech Republic's cup: 112 clubs, the lower levels' and the second league's entering
// first, the first league's a round later in a bracket seeded by last season's finish.
#pragma once

#include "competitions/actual_comp.h"

#include <cstdint>
#include <vector>

class CZE_CUP : public ACTUAL_COMP
{
public:
    CZE_CUP();
    // The best 80 first teams of the two lower levels, then the second and the first
    // league, as one stage.
    void create_first_stages(bool start) override;
    // Stage 0 only.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    void add_round_dates() override;
};

// A seed pair per entrant, two bytes each, for the whole list: a first-league club gets
// first byte 1 and the pot of its bracket place, any other club with both a division and
// a last-season division first byte 2; the pot of every club left unseeded is 255, which
// the stage counts as coming before pot 0. Only the first 112 entrants are seeded.
void set_cze_cup_seeds(const ARRAY<TEAM *, int16_t> &teams, std::vector<uint8_t> &seeds);
