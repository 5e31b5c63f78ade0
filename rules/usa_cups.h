// The United States' cups: the Open Cup of the league clubs and the best of the clubs
// outside the leagues, the all-star game of the two conferences' best players, and the
// combine, a pre-season league of the league body's four sides.
#pragma once

#include "competitions/actual_comp.h"

#include <functional>

class COMP_STATS;
class TEAM_BASE;

class USA_OPEN_CUP : public ACTUAL_COMP
{
public:
    USA_OPEN_CUP();
    // The league's clubs, places kept for the A-League's nine and the third division's
    // seven, and the clubs outside the leagues up to thirty-two.
    void create_first_stages(bool start) override;
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    void add_round_dates() override;
    bool is_held_this_season() const override;
    // At the first round's draw the kept places go to the lower divisions' best.
    void on_stage_entrants(STAGE *cup_stage, CUP_ROUND *round) override;
};

class USA_ALL_STARS : public ACTUAL_COMP
{
public:
    USA_ALL_STARS();
    void create_first_stages(bool start) override;
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    void add_round_dates() override;
    bool is_held_this_season() const override;
    // At the draw each all-star side is picked afresh from its conference's players.
    void on_stage_entrants(STAGE *cup_stage, CUP_ROUND *round) override;
};

class USA_COMBINE : public ACTUAL_COMP
{
public:
    USA_COMBINE();
    // Without the league body, or with fewer than four sides of it, there is no combine
    // this season.
    void create_first_stages(bool start) override;
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    bool is_held_this_season() const override;
};

// The twenty best players of the conference (0 or 1) among the candidates, eleven and a
// bench of nine, as the all-star side is picked; the side's squad becomes them.
void pick_all_star_squad(TEAM &side, uint8_t conference);

// The side's squad emptied and refilled with the twenty best of the league's players whose
// team (the one their contract allocates them to, or their club's) is taken, eleven and a
// bench of nine, as every all-star side is picked.
void fill_all_star_squad(TEAM &side, const COMP_STATS &stats, const std::function<bool(const TEAM_BASE &)> &takes);
