// The pacing of a match panel's requests to the match server: one at a time, the periodic
// ones at most one every five seconds of the host's ticks, and one unanswered for that
// long lapses, so that a reply lost with a peer does not stop the panel for good.
#pragma once

#include "platform/timers.h"

#include <cstdint>

struct MATCH_REQUEST_PACING
{
    static constexpr uint32_t period = 5000;

    // Whether a request may go now; a lapsed one is forgotten first.
    bool may_ask(bool periodic)
    {
        const uint32_t now = get_time_ms();
        const bool recent = asked && now - asked_at < period;
        if (outstanding && !recent)
            outstanding = false;
        return !outstanding && !(periodic && recent);
    }
    void sent()
    {
        outstanding = true;
        asked = true;
        asked_at = get_time_ms();
    }

    bool outstanding = false;
    bool asked = false;
    uint32_t asked_at = 0;
};
