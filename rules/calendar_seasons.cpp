/*
 * Tests a season year against 2002: 2002 fails, 2003 passes.
 */
#include "rules/calendar_seasons.h"

namespace calendar_seasons {

bool held_after_2002(uint16_t season_year)
{
    return season_year > 2002;
}

} // namespace calendar_seasons
