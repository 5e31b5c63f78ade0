// A side's physio, the figure who runs on to treat its injured players.
#pragma once

#include "match/match_person.h"

class MATCH_PHYSIO : public MATCH_PERSON
{
public:
    // Binds the physio to the match, with no person.
    void setup(MATCH *new_match);
    // The per-match set-up: his side and its opponent, on the touchline at the halfway
    // line facing across the pitch.
    void prepare_for_match(MATCH *new_match, bool home);
};
