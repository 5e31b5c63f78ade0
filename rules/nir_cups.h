// Northern Ireland's cups: the national cup, the League Cup, the Ulster Cup and the Antrim
// Shield. The first three change their format after the first season of 2002.
#pragma once

#include "competitions/actual_comp.h"

class NIR_CUP_BASE : public ACTUAL_COMP
{
protected:
    // A window from the 28th of the first month to the 28th of the last, each in the
    // season year plus its offset.
    NIR_CUP_BASE(int32_t unique_id, uint8_t type_code, uint8_t first_month, int8_t first_offset, uint8_t last_month,
                 int8_t last_offset);
    bool is_first_format() const;
};

class NIR_CUP : public NIR_CUP_BASE
{
public:
    NIR_CUP();
    // 56 clubs in 2002, 68 distinct ones later, each placed by its division.
    void create_first_stages(bool start) override;
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    void add_round_dates() override;
    // The national ground for the semi-finals and the final, but for the pairs that meet
    // at a home ground.
    bool choose_venue(FIXTURE *fixture, uint8_t &venue_code) override;
};

class NIR_LEAGUE_CUP : public NIR_CUP_BASE
{
public:
    NIR_LEAGUE_CUP();
    // 2002: four groups of both leagues' clubs, then quarter-finals. Later: a knock-out of
    // the premier division.
    void create_first_stages(bool start) override;
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    void on_stage_finished(STAGE *stage) override;
    void add_round_dates() override;
    bool get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                  int16_t *count) override;
    // The group some clubs are always drawn into; 255 for the others.
    uint8_t get_draw_section(TEAM *team) override;
};

class NIR_ULSTER_CUP : public NIR_CUP_BASE
{
public:
    NIR_ULSTER_CUP();
    // 2002: a league of the first division. Later: four groups, then quarter-finals.
    void create_first_stages(bool start) override;
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    void on_stage_finished(STAGE *stage) override;
    bool get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                  int16_t *count) override;
};

class NIR_ANTRIM_SHIELD : public NIR_CUP_BASE
{
public:
    NIR_ANTRIM_SHIELD();
    // Sixteen particular clubs, wherever they play.
    void create_first_stages(bool start) override;
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
};
