// The transfer history: completed moves not yet written to their year's history file, and
// the answers of history look-ups kept for the screens that asked.
#pragma once

#include "foundation/del_array.h"
#include "foundation/qv_date.h"

#include <cstdint>

class DATA_STREAM;
class NATION;
class PERSON;
class RAW_STRING;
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

// The orders a history list can be sorted in.
namespace past_transfer_orders {
constexpr uint8_t by_person = 0;
constexpr uint8_t by_date = 1;
constexpr uint8_t by_team_joined = 2;
constexpr uint8_t by_team_left = 3;
constexpr uint8_t by_fee = 4;
constexpr uint8_t by_job = 5;
} // namespace past_transfer_orders

// One completed move of a person.
class PAST_TRANSFER
{
public:
    // A file record: the person's index and reference kind (5), two team references (5
    // each), the fee (4), the type (1), the date (4) and the job (1).
    static constexpr int32_t file_record_size = 25;

    // The person at the stored index; none for -1 or an index beyond the person table.
    PERSON *get_person() const;
    TEAM_BASE *get_to_team() const { return to_team; }
    TEAM_BASE *get_from_team() const { return from_team; }
    int32_t get_fee() const { return fee; }
    const QV_SHORT_DATE &get_date() const { return date; }
    uint8_t get_job() const { return job; }
    // The text of the move's type with its fee; false, out untouched, for a type without
    // one.
    bool get_type_label(RAW_STRING &out) const;

    // In a file the person goes as his stored index, kept as it is even when it names no
    // person of this world; in a message as the database's person reference. Each answers
    // whether every value went through.
    bool write(DATA_STREAM &stream) const;
    bool read(DATA_STREAM &stream);

    int32_t person_index = -1;
    // None when he left for no team, or came from none.
    TEAM_BASE *to_team = nullptr;
    TEAM_BASE *from_team = nullptr;
    // For the league swaps the number of draft allocations exchanged.
    int32_t fee = 0;
    // 1 a transfer for a fee; the other kinds of move have their own codes.
    uint8_t transfer_type = 0;
    QV_SHORT_DATE date;
    // The job he took at the team he joined (bit 0 plays); 0 for a move made without an
    // offer.
    uint8_t job = 0;
};

// The text of any type of move with its amount, for moves recorded and offers not yet
// made; false, out untouched, for a type without one.
bool get_transfer_type_label(uint8_t type, int32_t fee, RAW_STRING &out);

// Negative when a comes first in the sort order (past_transfer_orders); every order ends
// its ties, and an unknown order is only that tie-break, by person index, highest first.
int32_t compare_past_transfers(const PAST_TRANSFER &a, const PAST_TRANSFER &b, uint8_t order);

using PAST_TRANSFER_LIST = DEL_STEP_ARRAY<PAST_TRANSFER *, int32_t, 100>;

// The last question a screen asked of the history, and the answer it was given.
class CLIENT_PAST_TRANSFERS
{
public:
    explicit CLIENT_PAST_TRANSFERS(int16_t key) : key(key) {}
    CLIENT_PAST_TRANSFERS(const CLIENT_PAST_TRANSFERS &) = delete;
    CLIENT_PAST_TRANSFERS &operator=(const CLIENT_PAST_TRANSFERS &) = delete;
    ~CLIENT_PAST_TRANSFERS() { delete answer; }

    int16_t key;
    NATION *nation = nullptr;
    uint8_t first_month = 0;
    uint16_t first_year = 0;
    uint8_t last_month = 0;
    uint16_t last_year = 0;
    uint8_t sort_kind = 0;
    uint8_t job_filter = 0;
    // When the answer was built: the game date and quarter-hour slot.
    QV_SHORT_DATE answered_on;
    uint8_t answered_slot = 0;
    // Owned.
    PAST_TRANSFER_LIST *answer = nullptr;
};

// A screen's question of the transfer history.
struct PAST_TRANSFER_QUESTION
{
    int16_t key = 0;
    // None for every nation.
    NATION *nation = nullptr;
    // Months 0-11.
    uint8_t first_month = 0;
    uint16_t first_year = 0;
    uint8_t last_month = 11;
    uint16_t last_year = 0;
    uint8_t sort_kind = past_transfer_orders::by_date;
    // 2 plain players only, 1 everyone else, any other value everyone.
    uint8_t job_filter = 0;
};
