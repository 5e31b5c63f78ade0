// France's cups: the national cup, open to the amateur pools, the league cup and the super
// cup between the champion and the cup holder.
#pragma once

#include "competitions/actual_comp.h"

class FRE_CUP_BASE : public ACTUAL_COMP
{
protected:
    // A window from the 28th of the first month to the 28th of the last, each in the
    // season year plus its offset.
    FRE_CUP_BASE(int32_t unique_id, uint8_t type_code, uint8_t first_month, int8_t first_offset, uint8_t last_month,
                 int8_t last_offset);
};

// 196 clubs when the holders play in the first division or there are none, else 193 with
// the holders entering at the third round.
class FRE_CUP : public FRE_CUP_BASE
{
public:
    FRE_CUP();
    void create_first_stages(bool start) override;
    // Stage 0 only.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    void add_round_dates() override;

private:
    // The holders, when they play outside the first division.
    TEAM *get_lower_holders() const;
};

// The second division and four clubs of the large pool in the first round, the first
// division in the second: 44 clubs.
class FRE_LIGUE_CUP : public FRE_CUP_BASE
{
public:
    FRE_LIGUE_CUP();
    void create_first_stages(bool start) override;
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    void add_round_dates() override;
};

// The champion against the cup holder, or the runner-up when they are one club.
class FRE_CHARITY_CUP : public FRE_CUP_BASE
{
public:
    FRE_CHARITY_CUP();
    void create_first_stages(bool start) override;
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    void add_round_dates() override;
    // The super cup's own ground; false, for the home club's ground, without it.
    bool choose_venue(FIXTURE *fixture, uint8_t &venue_code) override;
};
