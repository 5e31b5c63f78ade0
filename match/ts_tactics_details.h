// The tactics a pitch shows: a tactic, the players picked for its slots and a one-byte
// mark. A screen publishes a pointer to its details as its 'deta' property for the pitch
// on it to draw.
#pragma once

#include "match/tactics.h"
#include "match/tactics_info.h"

#include <cstdint>

class TS_TACTICS_DETAILS
{
public:
    TS_TACTICS_DETAILS() = default;

    // The tactic is copied, into the selection's set too.
    void set_tactics(const TACTICS &new_tactics)
    {
        tactics = new_tactics;
        selection.tactic = new_tactics;
    }

    TACTICS tactics;
    TACTICS_INFO selection;
    uint8_t mark = 0;
};
