// Turns what happens in a match into numbered commentary events for whoever watches it.
// A match nobody watches raises none.
#pragma once

#include "foundation/random.h"

#include <cstdint>

class MATCH_EVENT_HANDLER
{
public:
    // Seeded again from the match's pair at kick-off preparation.
    MATCH_EVENT_HANDLER() : random(RANDOM_SEED()) {}

    // Logs an event; false when it was dropped. The event log is not kept yet, so every
    // event is dropped.
    bool raise_event(int32_t event_id, uint8_t person, uint8_t side, uint8_t other_person, uint8_t other_side,
                     int32_t number, uint8_t report_form)
    {
        return false;
    }

    // Its own generator, for the choice of commentary texts.
    RANDOM random;
};
