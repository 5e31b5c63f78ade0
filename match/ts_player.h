// One player's entry in the tactics screen's working data: the season figures shown
// beside his name.
#pragma once

#include "foundation/raw_string.h"

#include <cstdint>

class PERSON;

class TS_PLAYER
{
public:
    // From the player's season statistics: his average rating, the text of his last five
    // ratings and statistic 2. A person without statistics leaves every figure as it is.
    void set_up_figures(PERSON *person);

    double average_rating = 0.0;
    RAW_STRING recent_ratings;
    uint8_t statistic_2 = 0;
};
