// How a line of children shares a length: each entry is a fixed length in pixels (a
// positive value) or a share of what the fixed lengths leave free (zero or a negative
// value, its magnitude the share). Lists are read from layout text, so every entry is
// held to the widgets' 16-bit range and the sums are worked in 64 bits.
#pragma once

#include "foundation/del_array.h"

#include <cstdint>

class RAW_STRING;

struct SIZE_INFO
{
    SIZE_INFO() = default;
    explicit SIZE_INFO(int32_t requested) : requested(requested) {}

    int32_t requested = 0;
    // The length the last distribution that found free length gave.
    int32_t given = 0;
};

class SIZE_LIST : public DEL_STEP_ARRAY<SIZE_INFO *, int16_t, 10>
{
public:
    // The largest magnitude an entry keeps: a widget's length is a signed 16-bit value.
    static constexpr int32_t largest_size = 32767;
    // As many entries as the list's 16-bit count can number.
    static constexpr int32_t most_entries = 32767;

    // Takes the entry, held to +-largest_size, and adds it to its total. A list that is
    // full deletes it and answers false.
    bool add_size(SIZE_INFO *entry);
    // One entry for each run of digits and '-' in the text, read as a number, after the
    // entries already there. False, with a report, when the list filled before the text
    // ended.
    bool read_sizes(const RAW_STRING &text);
    // Gives every entry its length out of the available one. False, leaving every length
    // as the last distribution gave it, when the fixed lengths leave nothing free.
    bool distribute(int32_t available);

    int32_t get_fixed_total() const { return fixed_total; }
    int32_t get_share_total() const { return share_total; }
    // The entry's given length; 0 outside the list.
    int32_t get_given(int32_t index) const;

private:
    // At most most_entries x largest_size each: both fit in 32 bits.
    int32_t fixed_total = 0;
    int32_t share_total = 0;
};
