// The transfer history: completed moves not yet written to their year's history file, and
// the answers of history look-ups kept for the screens that asked.
#pragma once

#include "foundation/qv_date.h"

#include <cstdint>

class PERSON;
class TEAM_BASE;

// The kinds of move the history tells apart.
namespace past_transfer_kinds {
constexpr uint8_t transfer = 1;
constexpr uint8_t part_exchange = 2;
constexpr uint8_t loan = 3;
constexpr uint8_t player_release = 4;
// A free transfer at the end of a contract.
constexpr uint8_t free_transfer = 5;
constexpr uint8_t staff_move = 6;
constexpr uint8_t trial = 7;
constexpr uint8_t draft = 8;
constexpr uint8_t staff_release = 9;
constexpr uint8_t league_swap = 10;
constexpr uint8_t league_swap_part_exchange = 11;
} // namespace past_transfer_kinds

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
