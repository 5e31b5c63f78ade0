// A computer club's shortlist, and one record of the shortlists' position pools.
#pragma once

#include "managers/shortlists/shortlist_entry.h"

#include <cstdint>
#include <vector>

class DATA_STREAM;

// Size classes of a club's shortlist.
namespace shortlist_sizes {
constexpr uint8_t full = 39;
// The class of four slots.
constexpr uint8_t smallest = 5;
constexpr uint8_t none = 255;
// The most slots any list holds.
constexpr uint8_t most_entries = 39;
} // namespace shortlist_sizes

struct CLUB_SHORTLIST
{
    // Bytes before the entries in the stream form.
    static constexpr int32_t head_size = 11;

    // The head, then count entries; load refuses a count above the largest list.
    bool save(DATA_STREAM &stream) const;
    bool load(DATA_STREAM &stream);

    // 39 a full list, 21, 11 or 5 smaller ones; none when the club keeps no shortlist.
    uint8_t size_class = shortlist_sizes::none;
    // Entries held (39, 21, 11 or 4; 0 when none).
    uint8_t count = 0;
    // The slots, players by position first, then the staff roles.
    std::vector<SHORTLIST_ENTRY> entries;
    // The club's index in the club table; -1 none.
    int32_t club = -1;
    // The formation the slots were laid out for.
    uint8_t formation = 3;
    int16_t reserved_a = 0;
    int16_t reserved_b = 0;
};

// One person a position pool lists. Only the person is read by the searches; the rest is
// stored as built.
struct POSITION_POOL_RECORD
{
    static constexpr int32_t stream_size = 17;

    bool save(DATA_STREAM &stream) const;
    bool load(DATA_STREAM &stream);

    // Person-table index.
    int32_t person = -1;
    // The index of his nation; -1 none.
    int32_t nation = -1;
    // A club player's value when built; else 0.
    int32_t value = 0;
    int32_t spare_word = 0;
    uint8_t spare_byte = 0;
};
