// The instructions of the four tactic words as groups of adjacent bits, one bit of each
// group chosen: where each group lies, which of its bits stands for having no choice of
// its own (a player following the team, the team's neutral setting), the row of the
// instruction panels that edits it and the heading the team sheet gives it. The
// instruction panels and the team selection panel share this one table.
#pragma once

#include <cstdint>

namespace instruction_words {
constexpr uint8_t player = 0;
constexpr uint8_t player_set_piece = 1;
constexpr uint8_t team = 2;
constexpr uint8_t team_set_piece = 3;
constexpr uint8_t count = 4;
} // namespace instruction_words

struct INSTRUCTION_GROUP
{
    static constexpr uint8_t no_bit = 255;

    uint8_t word;
    uint8_t first_bit;
    uint8_t last_bit;
    // no_bit for the yes/no groups, whose lower bit is simply the unchecked state.
    uint8_t default_bit;
    // The check box of the instruction panels that edits the group.
    uint32_t row_id;
    // The team sheet's column heading, long and short (the same when there is one form);
    // none for the team's groups, which have no column.
    const char *heading;
    const char *short_heading;

    // The group's bits of a word.
    uint64_t get_mask() const;
    // The chosen bit: the lowest of the group's bits set in the word, no_bit when none is.
    uint8_t get_choice(uint64_t value) const;
    bool holds(uint8_t bit) const { return bit >= first_bit && bit <= last_bit; }
};

// The groups of a word in bit order, and how many; none for another word.
const INSTRUCTION_GROUP *get_instruction_groups(uint8_t word, int32_t &count);
// The group a panel row edits; none for an id of no row.
const INSTRUCTION_GROUP *find_instruction_group(uint32_t row_id);
// The group of a word holding the bit; none for a bit of no group.
const INSTRUCTION_GROUP *find_instruction_group(uint8_t word, uint8_t bit);

// The index of the lowest set bit, 255 for 0.
uint8_t get_lowest_bit_64(uint64_t value);
uint8_t get_lowest_bit_32(uint32_t value);
