// Who takes a team's set pieces, who captains it, and a role byte per pitch slot. Persons
// are kept as person indices of the world database (-1 none).
#pragma once

#include "foundation/array.h"
#include "foundation/data_stream.h"

#include <cstdint>

// The set-piece kinds, each with its own list of takers, first choice first.
namespace set_piece_kinds {
constexpr int8_t free_kick_left = 0;
constexpr int8_t free_kick_right = 1;
constexpr int8_t corner_left = 2;
constexpr int8_t corner_right = 3;
constexpr int8_t throw_in_left = 4;
constexpr int8_t throw_in_right = 5;
constexpr int8_t penalty = 6;
constexpr int8_t count = 7;
} // namespace set_piece_kinds

class TACTIC_ROLES : public DATA_STREAM_CLIENT
{
public:
    static constexpr int32_t role_count = 11;

    bool pack(DATA_STREAM &stream) const override;
    // Empties itself first; a list's count beyond what the stream still holds fails the read.
    bool unpack(DATA_STREAM &stream) override;

    // A kind outside 0-6 warns and answers -1 (false for the insert); each operation names
    // itself with the index look-up's text, which is the one the translators know.
    //
    // The n-th taker of the kind; -1 when n is not below the count (no warning), and -1
    // with the warning for a negative n.
    int32_t get_set_piece_taker_index(int8_t kind, int16_t n) const;
    int16_t get_set_piece_taker_count(int8_t kind) const;
    // The place of the first entry holding the person; -1 when none does.
    int16_t find_set_piece_taker(int8_t kind, int32_t person_index) const;
    // Inserts before the position, or appends when the position is negative or not below
    // the count; false also when the list cannot grow any more.
    bool insert_set_piece_taker(int8_t kind, int16_t position, int32_t person_index);
    // Removes entry n keeping the order of the rest; false when n is not below the count.
    bool remove_set_piece_taker(int8_t kind, int16_t n);
    void clear();
    // Whether any kind's list differs in count or in any entry; the captain and the role
    // bytes are not looked at.
    bool takers_differ(const TACTIC_ROLES &other) const;

    bool operator==(const TACTIC_ROLES &other) const;
    bool operator!=(const TACTIC_ROLES &other) const { return !(*this == other); }

    int32_t captain = -1;
    uint8_t roles[role_count] = {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};

private:
    ARRAY<int32_t, int16_t> takers[set_piece_kinds::count];
};
