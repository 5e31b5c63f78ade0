// The championships of the Americas: North and Central America's Gold Cup (twelve sides,
// five fixed and seven drawn, in four groups of three) and South America's Copa America
// (the continent's ten and two guests in three groups of four, the two best third-placed
// sides completing the eight quarter-finalists).
#pragma once

#include "rules/inter_finals.h"

class INTER_GOLD_CUP : public NATIONAL_TOURNAMENT
{
public:
    static constexpr int16_t knock_out_teams = 8;

    INTER_GOLD_CUP();
    void create_first_stages(bool start) override;
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    // The groups' qualifiers into the quarter-finals; the knock-out's winners into the
    // history.
    void on_stage_finished(STAGE *stage) override;
    void add_round_dates() override;
    bool get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                  int16_t *count) override;

    // The five fixed sides, four drawn from the first list and three from the second.
    void list_entrants(ARRAY<TEAM *, int16_t> &teams);

private:
    STAGE_SETTINGS *create_knock_out_settings(int16_t &team_count);
};

class INTER_COPA_AMERICA : public NATIONAL_TOURNAMENT
{
public:
    static constexpr int16_t knock_out_teams = 8;
    static constexpr int32_t first_guest = 390;
    static constexpr int32_t second_guest = 379;

    INTER_COPA_AMERICA();
    void create_first_stages(bool start) override;
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    // The groups' qualifiers into the quarter-finals; the knock-out's winners into the
    // history.
    void on_stage_finished(STAGE *stage) override;
    // 2004, then the odd years from 2007.
    bool is_held_this_season() const override;
    bool get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                  int16_t *count) override;

    // The continent's first sides in table order, then the Gold Cup's last winners and
    // runners-up, or the two invited nations without its history.
    void list_entrants(ARRAY<TEAM *, int16_t> &teams);

private:
    STAGE_SETTINGS *create_knock_out_settings(int16_t &team_count);
};
