// South Korea's cups: the FA Cup of eighty, in which the best two of one amateur pool, the
// weakest two of the other and the league's twelve join in the third round; the super cup
// of the cup winner and the champion; and the all-star game of the league's players,
// picked by club, held from 2003.
#pragma once

#include "competitions/actual_comp.h"

class KOR_FA_CUP : public ACTUAL_COMP
{
public:
    KOR_FA_CUP();
    void create_first_stages(bool start) override;
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    void add_round_dates() override;
};

class KOR_SUPER_CUP : public ACTUAL_COMP
{
public:
    KOR_SUPER_CUP();
    // The cup winner, then the champion, or the league's runner-up when the champion won
    // the cup too.
    void create_first_stages(bool start) override;
    // Drawn the day before its match, which comes before the day it is given to be drawn.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
};

class KOR_ALL_STARS : public ACTUAL_COMP
{
public:
    KOR_ALL_STARS();
    void create_first_stages(bool start) override;
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    void add_round_dates() override;
    bool is_held_this_season() const override;
    // At the draw each all-star side is picked afresh from its clubs' league players.
    void on_stage_entrants(STAGE *cup_stage, CUP_ROUND *round) override;
};

// The cup's eighty in entry order: the first pool's clubs but its best two, the second
// pool's but its weakest two, those four, then the league's twelve.
void list_kor_fa_cup_entrants(ACTUAL_COMP &cup, ARRAY<TEAM *, int16_t> &entrants);

// The side (0 or 1) picked from the league's players of its six clubs; nothing without
// the league.
void pick_kor_all_star_squad(TEAM &side, int32_t which);
