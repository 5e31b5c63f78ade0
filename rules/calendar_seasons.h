// The seasons of the associations that play within a calendar year and began their
// leagues in 2003.
#pragma once

#include <cstdint>

namespace calendar_seasons {

// A competition of such an association is held from the 2003 season on.
bool held_after_2002(uint16_t season_year);

} // namespace calendar_seasons
