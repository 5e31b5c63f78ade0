// How many teams each league must keep when a smaller world is chosen for a new game, so
// that the clubs a league needs are kept with it.
#pragma once

#include "foundation/array.h"

#include <cstdint>

class CLUB;

struct DIVISION_MIN_COUNT
{
    // The fewest teams the league must keep; -1 none.
    int16_t minimum = -1;
    // The most it may have; negative for no limit.
    int16_t maximum = -1;
    // The teams counted or claimed so far.
    int16_t count = 0;
};

class DIVISION_MIN_COUNTS
{
public:
    // Whether one of the club's teams fills a place its league still needs, claiming it.
    // Until the rule groups set the leagues' minimums no league needs a place.
    bool claim_division_places(const CLUB *club);

    // By the competition's table index.
    ARRAY<DIVISION_MIN_COUNT, int16_t> by_comp;
    // By the nation's table index, for the teams outside every league.
    ARRAY<DIVISION_MIN_COUNT, int16_t> by_nation;
    // Set when a minimum or maximum just recorded disagrees with the count.
    uint8_t out_of_range = 0;
};
