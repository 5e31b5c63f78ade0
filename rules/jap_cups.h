// Japan's cups: the national cup of eighty, whose J1 clubs join in the third round, the
// league cup of the two divisions over two-legged rounds, and the super cup of the J1
// champion and the cup winner.
#pragma once

#include "competitions/actual_comp.h"

// A cup that keeps a team list of its own with its saved competition.
class JAP_LISTED_CUP : public ACTUAL_COMP
{
public:
    using ACTUAL_COMP::ACTUAL_COMP;
    void set_season_year(const QV_SHORT_DATE &date) override;
    // A count and each listed team's reference.
    bool save_extra(DATA_STREAM &stream) const override;
    // Clears the list first; false when a count or a reference cannot be read.
    bool load_extra(DATA_STREAM &stream) override;
    const ARRAY<TEAM *, int16_t> &get_listed_teams() const { return listed_teams; }
    void set_listed_teams(const ARRAY<TEAM *, int16_t> &teams);

private:
    ARRAY<TEAM *, int16_t> listed_teams;
};

class JAP_CUP : public JAP_LISTED_CUP
{
public:
    JAP_CUP();
    // The J2's twelve, forty-seven of the regional pool, two each of the university and
    // company pools, one youth side and the J1's sixteen, who enter in the third round.
    void create_first_stages(bool start) override;
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    void add_round_dates() override;
    bool get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                  int16_t *count) override;
};

class JAP_LEAGUE_CUP : public JAP_LISTED_CUP
{
public:
    JAP_LEAGUE_CUP();
    // The J2's twelve and the J1's sixteen, four of whom enter in the second round.
    void create_first_stages(bool start) override;
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    void add_round_dates() override;
    bool get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                  int16_t *count) override;
};

class JAP_SUPER_CUP : public ACTUAL_COMP
{
public:
    JAP_SUPER_CUP();
    void set_season_year(const QV_SHORT_DATE &date) override;
    // The J1 champion, then the cup winner, or the cup's runner-up when the champion won
    // the cup too.
    void create_first_stages(bool start) override;
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
};

// The season of a Japanese cup whose window opens next, on or after the day, so that a
// window running over the turn of the year that has already opened (last season's) is
// never taken for the season about to be played.
// The window opens in that month (0 January) of the season's year moved by the offset.
uint16_t next_opening_season(const QV_SHORT_DATE &date, uint8_t start_month, int8_t start_year_offset);

// The super cup's pair as the current records of the J1 and the cup hold them; a place
// no record names is left out.
void list_jap_super_cup_pair(ARRAY<TEAM *, int16_t> &teams);
