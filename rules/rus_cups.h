// Russia's cup, from June to May: twenty clubs drawn from the regional divisions play the
// first round, the first division's clubs enter in the second and the top division's in
// the third.
#pragma once

#include "competitions/actual_comp.h"

#include <cstdint>
#include <vector>

class RUS_CUP : public ACTUAL_COMP
{
public:
    RUS_CUP();
    // The regional picks, then every club of the first division and of the top division,
    // as one stage.
    void create_first_stages(bool start) override;
    // Stage 0 only.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    void add_round_dates() override;
    // Eight places, from the winner to the first round's losers; without a description
    // only the count is given.
    bool get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                  int16_t *count) override;
};

// A seed pair per entrant, two bytes each, for the whole list: from the entrant at
// `first_seeded` on, up to 38 clubs with both a division and a last-season division get
// first byte 1 (the top division's last first three), 0 (the rest of the top division) or
// 2 (any other division). Every pot is 255, so the stage keeps the list's order.
void set_rus_cup_seeds(const ARRAY<TEAM *, int16_t> &teams, int32_t first_seeded,
                       std::vector<uint8_t> &seeds);
