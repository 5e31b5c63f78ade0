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
    virtual ~MATCH_EVENT_HANDLER() = default;

    // Logs an event; false when it was dropped. The event log is not kept yet, so every
    // event is dropped.
    virtual bool raise_event(int32_t event_id, uint8_t person, uint8_t side, uint8_t other_person, uint8_t other_side,
                     int32_t number, uint8_t report_form)
    {
        return false;
    }

    // The newest of the latest events with the old id takes the new id; no event is kept
    // yet, so there is none to change.
    void replace_recent_event(int32_t old_id, int32_t new_id) {}
    // The tick the event type (by its number) was last raised at; -1 while none is kept.
    int32_t get_last_raised_tick(int32_t event_index) const { return -1; }

    // Its own generator, for the choice of commentary texts.
    RANDOM random;
};
