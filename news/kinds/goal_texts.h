// The English keys of the goal phrases. A goal's description flags name one kind of
// finish and modifiers in three groups (range, strength, outcome); each kind reads only
// some of the modifiers, and its phrase is the cell of its table in the row of the range
// and strength it reads and the column of the outcome it reads.
#pragma once

#include <cstdint>

namespace goal_texts {

// The flag bits of a goal's description.
enum FLAG : uint32_t
{
    header = 0x1,
    volley = 0x2,
    chip = 0x4,
    lob = 0x8,
    low_drive = 0x10,
    screamer = 0x20,
    tap_in = 0x40,
    overhead_kick = 0x80,
    curling_shot = 0x100,
    diving_header = 0x200,
    free_kick = 0x400,
    placed_shot = 0x800,
    penalty = 0x1000,
    close_range = 0x2000,
    edge_of_area = 0x4000,
    long_range = 0x8000,
    deflected = 0x10000,
    off_the_post = 0x20000,
    powerful = 0x40000,
    tame = 0x80000,
    freak_goal = 0x100000,
};

// The English key of the phrase for the flags, null only when the table lacks the cell.
// Bits the table does not know are ignored.
const char *goal_phrase(uint32_t flags);

} // namespace goal_texts
