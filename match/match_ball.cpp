#include "match/match_ball.h"

#include "match/match.h"
#include "match/match_stadium.h"
#include "match/match_team.h"

void MATCH_BALL::get_position_at(int32_t tick, int32_t &at_x, int32_t &at_y, int32_t &at_z) const
{
    at_x = x;
    at_y = y;
    at_z = z;
}

bool MATCH_BALL::is_in_attacking_third(const MATCH_TEAM &side) const
{
    const MATCH *match = side.match;
    const int32_t length = match && match->stadium ? match->stadium->length : MATCH_STADIUM::pitch_length;
    int32_t at_x = 0;
    int32_t at_y = 0;
    int32_t at_z = 0;
    get_position_at(match ? match->now : 0, at_x, at_y, at_z);
    // The third at a goal line: within 300 of it.
    return side.defends_low_end() ? at_y > length - 1 - 300 : at_y < 300;
}
