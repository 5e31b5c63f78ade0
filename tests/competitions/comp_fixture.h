// The least running competition a test can build: its season has no stages of its own.
#pragma once

#include "competitions/actual_comp.h"

class TEST_COMP : public ACTUAL_COMP
{
public:
    explicit TEST_COMP(int32_t unique_id = -1, uint8_t type_code = comp_types::top_league, int8_t league_level = 0)
        : ACTUAL_COMP(unique_id, type_code, league_level)
    {
    }

    void create_first_stages(bool start) override {}
};
