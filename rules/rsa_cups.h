// South Africa's cups: the two-legged cup of the top league's clubs, the charity cup of
// the title holders, the Top 8 of last season's table in a fixed bracket, the big cup of
// all three levels with replays and prize money, and the sponsors' challenge of two fixed
// clubs and two guests with a match for third place.
#pragma once

#include "competitions/actual_comp.h"

// Eighteen clubs that are or were in the top league, two legs a tie but the final.
class RSA_CUP : public ACTUAL_COMP
{
public:
    RSA_CUP();
    // Last season's relegated clubs open the list, to play the preliminary round with the
    // first two others.
    void create_first_stages(bool start) override;
    // Stage 0 only.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    void add_round_dates() override;
};

// Four different holders of the big titles, or their runners-up, or the best-known clubs
// of the top league.
class RSA_CHARITY_CUP : public ACTUAL_COMP
{
public:
    RSA_CHARITY_CUP();
    void create_first_stages(bool start) override;
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    void add_round_dates() override;
    // Its final comes the day after its semi-finals.
    uint8_t get_min_rest_days() const override { return 1; }
};

// Last season's first eight of the top league: 1st v 8th, 2nd v 7th, 3rd v 6th, 4th v 5th.
class RSA_TOP8_CUP : public ACTUAL_COMP
{
public:
    RSA_TOP8_CUP();
    void create_first_stages(bool start) override;
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    void add_round_dates() override;
};

// Forty-eight clubs: the first division's and two or more of the level below in the first
// round, the top league's sixteen from the second.
class RSA_SAFA_CUP : public ACTUAL_COMP
{
public:
    RSA_SAFA_CUP();
    void create_first_stages(bool start) override;
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    void add_round_dates() override;
};

// The two fixed clubs against each other and the two guests against each other; the
// losers play for third place on the final's day.
class RSA_SPONSORS_CHALLENGE : public ACTUAL_COMP
{
public:
    RSA_SPONSORS_CHALLENGE();
    void create_first_stages(bool start) override;
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    void add_round_dates() override;
    // Four places: the final's two, the semi-finals' two.
    bool get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                  int16_t *count) override;
};
