// Ireland's six cups: the Senior Challenge Cup, the League Cup (from the second season
// on), the First Division's cup (2002 only), the President's Cup and the Leinster and
// Munster cups.
#pragma once

#include "competitions/actual_comp.h"

class IRE_CUP : public ACTUAL_COMP
{
public:
    void create_first_stages(bool start) override {}
    // The window of the later seasons for the cups that have one.
    void adjust_season_window() override;

protected:
    // From the 28th of the first month to the 28th of the last, each in the season year
    // plus its offset; the same months later unless a cup gives its own.
    IRE_CUP(int32_t unique_id, uint8_t type_code, int8_t level, uint8_t first_month, uint8_t last_month,
            int8_t last_offset, int8_t fixture_rules_set);
    void set_later_window(uint8_t first_month, uint8_t last_month);
    bool is_first_season() const;

private:
    uint8_t later_first_month = 255;
    uint8_t later_last_month = 255;
};

class IRE_SENIOR_CHAL_CUP : public IRE_CUP
{
public:
    IRE_SENIOR_CHAL_CUP();
    // Twenty clubs of the four leagues below, then both leagues' clubs.
    void create_first_stages(bool start) override;
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    void add_round_dates() override;
    // The national ground.
    bool choose_venue(FIXTURE *fixture, uint8_t &venue_code) override;
};

class IRE_LEAGUE_CUP : public IRE_CUP
{
public:
    IRE_LEAGUE_CUP();
    // Not played in 2002; later eight groups of a fixed list, then a knock-out.
    void create_first_stages(bool start) override;
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    // The groups' winners go on to the knock-out.
    void on_stage_finished(STAGE *stage) override;
    void add_round_dates() override;
    bool get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                  int16_t *count) override;
};

class IRE_FIRST_CUP : public IRE_CUP
{
public:
    IRE_FIRST_CUP();
    // Played in 2002 only: two groups of the First Division's clubs and a final.
    void create_first_stages(bool start) override;
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    void on_stage_finished(STAGE *stage) override;
    void add_round_dates() override;
    bool get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                  int16_t *count) override;
    // The group each of the twelve clubs is drawn into; 255 for any other club.
    uint8_t get_draw_section(TEAM *team) override;
    // The draw method, one byte.
    bool save_extra(DATA_STREAM &stream) const override;
    bool load_extra(DATA_STREAM &stream) override;

    // 9 the fixed groups; 7 once a club has none.
    uint8_t draw_method = 9;
};

class IRE_PRESIDENT_CUP : public IRE_CUP
{
public:
    IRE_PRESIDENT_CUP();
    // The first two qualifying clubs of the Senior Cup's holder and both leagues' last
    // tables; not played without two.
    void create_first_stages(bool start) override;
    // A match day already past when the cup is set up moves to the first Sunday a week on.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    // The national ground.
    bool choose_venue(FIXTURE *fixture, uint8_t &venue_code) override;
};

class IRE_MUNSTER_CUP : public IRE_CUP
{
public:
    IRE_MUNSTER_CUP();
    // Sixteen clubs of the Munster league; four league clubs join in the quarter-finals.
    void create_first_stages(bool start) override;
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    // Munster's own final ground.
    bool choose_venue(FIXTURE *fixture, uint8_t &venue_code) override;
};

class IRE_LEINSTER_CUP : public IRE_CUP
{
public:
    IRE_LEINSTER_CUP();
    // The league clubs of Leinster, made up to sixteen by the Leinster league.
    void create_first_stages(bool start) override;
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
};
