// An injury suffered during a match, for the injury handling after it.
#pragma once

#include <cstdint>

struct MATCH_INJURY
{
    // The person index of the player, -1 for an empty slot.
    int32_t player = -1;
    uint8_t injury = 255;
    uint8_t severity = 255;
};
