#include "match/match_ball.h"

void MATCH_BALL::get_position_at(int32_t tick, int32_t &at_x, int32_t &at_y, int32_t &at_z) const
{
    at_x = x;
    at_y = y;
    at_z = z;
}
