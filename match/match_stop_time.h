// A tick at which a watching screen must pause the match it replays.
#pragma once

#include "foundation/array.h"

#include <cstdint>

namespace stop_kinds {
// A break in play the clients must confirm.
constexpr uint8_t break_in_play = 1;
// A side may make changes.
constexpr uint8_t changes = 2;
// Play jumps over time nobody needs to see.
constexpr uint8_t jump = 3;
constexpr uint8_t match_end = 5;
} // namespace stop_kinds

struct MATCH_STOP_TIME
{
    int32_t tick = 0;
    uint8_t kind = 0;
    // The home or the away side must act before play goes on.
    uint8_t home_must_act = 0;
    uint8_t away_must_act = 0;
};

// In time order.
using MATCH_STOP_TIME_LIST = STEP_ARRAY<MATCH_STOP_TIME, int32_t, 50>;
