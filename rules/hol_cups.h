// The Netherlands' cups: the national cup, opened by twenty groups with the clubs playing in
// Europe entering late, and the super cup of the holder and the champion.
#pragma once

#include "competitions/actual_comp.h"

class HOL_CUP : public ACTUAL_COMP
{
public:
    static constexpr int32_t late_entrant_count = 7;
    static constexpr int32_t entrant_count = 79;

    HOL_CUP();
    // The group stage of 79; the late entrants wait for the knock-out rounds.
    void create_first_stages(bool start) override;
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    // After the groups: their qualifiers and the late entrants form the knock-out stage.
    void on_stage_finished(STAGE *stage) override;
    void add_round_dates() override;
    // A count and each late entrant's reference.
    bool save_extra(DATA_STREAM &stream) const override;
    // Clears the list first; false when a count or a reference cannot be read.
    bool load_extra(DATA_STREAM &stream) override;
    bool get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                  int16_t *count) override;

    // The candidates playing in Europe, seven of them, made up from the best others.
    void choose_late_entrants(ARRAY<TEAM *, int16_t> &candidates);
    const ARRAY<TEAM *, int16_t> &get_late_entrants() const { return late_entrants; }

private:
    ARRAY<TEAM *, int16_t> late_entrants;
};

class HOL_SUPER_CUP : public ACTUAL_COMP
{
public:
    HOL_SUPER_CUP();
    void create_first_stages(bool start) override;
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    void add_round_dates() override;
};
