// A side's statistics in one competition, which the side finds through its links.
#pragma once

#include <cstdint>

class TEAM_COMP_STATS
{
public:
    uint8_t games_played = 0;
    uint8_t goals_scored = 0;
    uint8_t goals_conceded = 0;
};
