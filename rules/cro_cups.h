// Croatia's cups: the national cup of 48, opened by the third level's best and the two
// upper levels with the first division entering later, two legs from the quarter-finals
// and a final at a fixed ground when the finalists share a city; and the super cup of
// last season's champion and cup winner.
#pragma once

#include "competitions/actual_comp.h"

class CUP_STAGE;

class CRO_CUP : public ACTUAL_COMP
{
public:
    CRO_CUP();
    // The third level's best twelve, then the regional divisions and the first division,
    // the entries from the 13th to the 35th mixed.
    void create_first_stages(bool start) override;
    // Stage 0 only.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    void add_round_dates() override;
    // The final ground.
    bool choose_venue(FIXTURE *fixture, uint8_t &venue_code) override;
    // The final: once its two clubs are known and share a city, one match at the final
    // ground instead of two legs.
    void on_stage_entrants(STAGE *cup_stage, CUP_ROUND *round) override;
    // The final's draw waits for the semi-finals, which come after its day: each day until
    // it is drawn its clubs are looked at again.
    void process_stages(bool daily) override;

    // The final of the stage made one match when its clubs are two of one city.
    static void settle_final(CUP_STAGE &stage, CUP_ROUND &round);
};

class CRO_SUPER_CUP : public ACTUAL_COMP
{
public:
    CRO_SUPER_CUP();
    // Last season's champion, then its cup winner; not played when one club won both.
    void create_first_stages(bool start) override;
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
};
