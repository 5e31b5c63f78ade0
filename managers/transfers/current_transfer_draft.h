// A league's draft in progress: the picks made and the clubs that passed.
#pragma once

#include <cstdint>

class CLUB;
class PERSON;

class CURRENT_TRANSFER_DRAFT
{
public:
    // The draft is over once every pick is made.
    bool is_finished() const { return picks_made >= pick_count; }
    // The club whose turn it is picks the person (none for a pass). The pick order is not
    // kept yet, so there is nothing to record it in.
    void record_pick(CLUB *club, PERSON *person) {}

    int32_t picks_made = 0;
    int32_t pick_count = 0;
    // The unique id of the draft's league competition and its team group.
    int32_t comp_id = -1;
    uint8_t team_group = 0;
};
