// Denmark's cup, from September to the end of May: the 44 league clubs, listed by where
// their grounds lie, the two lower divisions' entering first; non-league clubs only make up
// a shortfall. Its semi-finals and final are played over two legs.
#pragma once

#include "competitions/actual_comp.h"

class DAN_CUP : public ACTUAL_COMP
{
public:
    DAN_CUP();
    // Every club of the second division, the first and the top division, topped up to 44
    // by non-league clubs that played in the second division last season, then ordered by
    // the first coordinate of each ground's city, highest first, a ground without a city
    // last.
    void create_first_stages(bool start) override;
    // Stage 0 only.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
};
