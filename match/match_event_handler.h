// Turns what happens in a match into numbered commentary events for whoever watches it.
// A match nobody watches raises none.
#pragma once

#include "foundation/random.h"

class MATCH_EVENT_HANDLER
{
public:
    // Seeded again from the match's pair at kick-off preparation.
    MATCH_EVENT_HANDLER() : random(RANDOM_SEED()) {}

    // Its own generator, for the choice of commentary texts.
    RANDOM random;
};
