// The transfer history: completed moves not yet written to their year's history file, and
// the answers of history look-ups kept for the screens that asked.
#pragma once

#include "foundation/qv_date.h"

#include <cstdint>

class PERSON;
class TEAM_BASE;

// One completed move of a person.
class PAST_TRANSFER
{
public:
    // The person at the stored index; none for -1 or an index beyond the person table.
    PERSON *get_person() const;

    int32_t person_index = -1;
    // None when he left for no team, or came from none.
    TEAM_BASE *to_team = nullptr;
    TEAM_BASE *from_team = nullptr;
    int32_t fee = 0;
    // 1 a transfer for a fee; the other kinds of move have their own codes.
    uint8_t transfer_type = 0;
    QV_SHORT_DATE date;
    // The job he took at the team he joined (bit 0 plays); 0 for a move made without an
    // offer.
    uint8_t job = 0;
};

class CLIENT_PAST_TRANSFERS
{
};
