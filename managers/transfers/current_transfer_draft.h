// A league's draft in progress: the picks made and the clubs that passed.
#pragma once

#include <cstdint>

class CURRENT_TRANSFER_DRAFT
{
public:
    // The draft is over once every pick is made.
    bool is_finished() const { return picks_made >= pick_count; }

    int32_t picks_made = 0;
    int32_t pick_count = 0;
};
