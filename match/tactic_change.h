// A change a manager makes to his side during a match, queued until the tick it is
// applied on.
#pragma once

#include <cstdint>

class TACTIC_CHANGE
{
public:
    virtual ~TACTIC_CHANGE() = default;

    uint8_t kind = 0;
    int32_t tick = 0;
};
