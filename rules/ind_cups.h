// India's cups: the Durand Cup of two group stages, semi-finals and a final played on
// consecutive days in February, the Federation Cup of sixteen in late August, and the
// super cup of the Federation Cup's winner and the league's champion in December.
#pragma once

#include "competitions/actual_comp.h"

class IND_DURAND_CUP : public ACTUAL_COMP
{
public:
    IND_DURAND_CUP();
    // The qualifying groups (stage 0) of the clubs new to the league and second-level clubs.
    void create_first_stages(bool start) override;
    // The qualifying groups (0), the main groups (1) and the semi-finals and final (2).
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    // The main groups after the qualifying groups, the semi-finals after the main groups,
    // each once.
    void on_stage_finished(STAGE *stage) override;
    bool get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                  int16_t *count) override;
    uint8_t get_min_rest_days() const override { return 1; }
};

class IND_FED_CUP : public ACTUAL_COMP
{
public:
    IND_FED_CUP();
    // The first season whose window has not passed the date: the cup of a season is played
    // in the August after the season's own, after the next season has begun, so that at a
    // roll it is the season just ended whose cup is still to come.
    void set_season_year(const QV_SHORT_DATE &date) override;
    // The league's clubs, then second-level clubs, then clubs outside the leagues, to 16.
    void create_first_stages(bool start) override;
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    bool get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                  int16_t *count) override;
    uint8_t get_min_rest_days() const override { return 1; }
};

class IND_SUPER_CUP : public ACTUAL_COMP
{
public:
    IND_SUPER_CUP();
    void create_first_stages(bool start) override;
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
};
