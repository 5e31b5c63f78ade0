// England's cups: the FA Cup, the League Cup, the Charity Shield and, when the lower
// levels are played, the Vans Trophy and the FA Trophy. Their seasons are set here; their
// draws are still to come, so none of them builds a stage yet.
#pragma once

#include "competitions/actual_comp.h"

class ENG_CUP : public ACTUAL_COMP
{
public:
    void create_first_stages(bool start) override {}

protected:
    // A window from the 28th of the first month to the 28th of the last, each in the
    // season year plus its offset.
    ENG_CUP(int32_t unique_id, uint8_t type_code, uint8_t first_month, int8_t first_offset, uint8_t last_month,
            int8_t last_offset);
};

class ENG_FA_CUP : public ENG_CUP
{
public:
    ENG_FA_CUP();
};

class ENG_LEAGUE_CUP : public ENG_CUP
{
public:
    // Set up on 1 July of each season.
    ENG_LEAGUE_CUP();
};

class ENG_CHARITY : public ENG_CUP
{
public:
    ENG_CHARITY();
};

class ENG_VANS_TROPHY : public ENG_CUP
{
public:
    // Two regional sections and the final between their winners.
    ENG_VANS_TROPHY();
};

class ENG_FA_TROPHY : public ENG_CUP
{
public:
    ENG_FA_TROPHY();
};
