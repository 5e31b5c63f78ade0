// Germany's cups: the national cup of 64 and the summer league cup of six.
#pragma once

#include "competitions/actual_comp.h"

class GER_CUP_BASE : public ACTUAL_COMP
{
public:
    void create_first_stages(bool start) override {}

protected:
    GER_CUP_BASE(int32_t unique_id, uint8_t type_code, uint8_t first_month, int8_t first_offset, uint8_t last_month,
                 int8_t last_offset, int8_t fixture_rules);
};

class GER_CUP : public GER_CUP_BASE
{
public:
    GER_CUP();
};

class GER_LEAGUE_CUP : public GER_CUP_BASE
{
public:
    GER_LEAGUE_CUP();
};
