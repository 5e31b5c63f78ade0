// One of the two stretcher bearers who wait beside the pitch to carry an injured player
// off.
#pragma once

#include "match/match_person.h"

class MATCH_STRETCHER_BEARER : public MATCH_PERSON
{
public:
    using MATCH_PERSON::place;

    // The per-match set-up of a bearer of a match played in full: he waits at the spot,
    // facing across the pitch.
    void place(MATCH *new_match, int32_t at_x, int32_t at_y);
};
