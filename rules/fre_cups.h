// France's cups: the national cup, open to the amateur pools, the league cup and the super
// cup between the champion and the cup holder.
#pragma once

#include "competitions/actual_comp.h"

class FRE_CUP_BASE : public ACTUAL_COMP
{
public:
    void create_first_stages(bool start) override {}

protected:
    // A window from the 28th of the first month to the 28th of the last, each in the
    // season year plus its offset.
    FRE_CUP_BASE(int32_t unique_id, uint8_t type_code, uint8_t first_month, int8_t first_offset, uint8_t last_month,
                 int8_t last_offset);
};

class FRE_CUP : public FRE_CUP_BASE
{
public:
    FRE_CUP();
};

class FRE_LIGUE_CUP : public FRE_CUP_BASE
{
public:
    FRE_LIGUE_CUP();
};

class FRE_CHARITY_CUP : public FRE_CUP_BASE
{
public:
    FRE_CHARITY_CUP();
};
