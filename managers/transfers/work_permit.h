// A foreign player's work permit at his club: the counted matches he played and those he
// could have played but did not, which the transfer rules weigh when the permit comes up
// again, and the nation whose rules asked for it.
#pragma once

#include <cstdint>

class NATION;

class WORK_PERMIT
{
public:
    // The percentage of the counted matches he played, truncated; 100 before any match.
    uint8_t get_played_percentage() const;
    // A permit holds in its own nation, and in any of the four nations that recognise
    // each other's permits when it was granted by one of them.
    bool is_valid_in_nation(const NATION *other) const;
    // Whether both nations are among the four that recognise each other's permits.
    static bool are_grouped_nations(const NATION *a, const NATION *b);

    int32_t person_index = -1;
    uint16_t matches_played = 0;
    uint16_t matches_missed = 0;
    // The year he joined the club the permit was granted for.
    uint16_t year = 0;
    NATION *nation = nullptr;
};
