/*
 * Describes four tactic words as compile-time tables of bit groups and answers lookups by word, by
 * panel row or by bit. The row search walks every table through word_groups, while the bit search
 * first picks one table by its word. Both hand out pointers into constant data, which a caller
 * keeps as long as it likes and does not free. A group reads its choice by masking the word and
 * taking the lowest bit left.
 */
#include "match/instruction_groups.h"

#include <bit>
#include <iterator>

namespace {

// Packs four characters with the first in the highest byte: "cpss" gives 0x63707373. The
// parameter's size of five, terminator included, makes a literal of any other length fail to
// compile.
constexpr uint32_t code(const char (&text)[5])
{
    return (uint32_t(uint8_t(text[0])) << 24) | (uint32_t(uint8_t(text[1])) << 16) |
           (uint32_t(uint8_t(text[2])) << 8) | uint32_t(uint8_t(text[3]));
}

constexpr uint8_t none = INSTRUCTION_GROUP::no_bit;

// The ranges must not overlap, because the bit search returns the first group that holds the bit.
// Bits 0-47 are all covered, so the word needs 64 bits.
constexpr INSTRUCTION_GROUP player_groups[] = {
    {instruction_words::player, 0, 4, 0, code("cpss"), "Passing", "Passing"},
    {instruction_words::player, 5, 6, none, code("lons"), "Long Shots", "Long Shots"},
    {instruction_words::player, 7, 10, 7, code("cprs"), "Closing", "Closing"},
    {instruction_words::player, 11, 14, 11, code("ctak"), "Tackling", "Tackling"},
    {instruction_words::player, 15, 17, 15, code("cmrk"), "Marking", "Marking"},
    // The player's "Team" is the last bit of his mentality, not the first.
    {instruction_words::player, 18, 23, 23, code("cmen"), "Mentality", "Mentality"},
    {instruction_words::player, 24, 25, none, code("crob"), "Cross Ball", "Cross <COMMENT: Cross Ball>"},
    {instruction_words::player, 26, 28, 26, code("ccrf"), "Cross From", "Cross Fr<COMMENT: Cross From>"},
    {instruction_words::player, 29, 33, 29, code("ccra"), "Cross Aim", "Cross A<COMMENT: Cross Aim>"},
    {instruction_words::player, 34, 35, none, code("free"), "Free Role", "Free Role"},
    {instruction_words::player, 36, 37, none, code("forr"), "Forward Runs", "Forward Runs"},
    {instruction_words::player, 38, 39, none, code("ruwb"), "Run With Ball", "Run With Ball"},
    {instruction_words::player, 40, 41, none, code("trtb"), "Through Balls", "Through Balls"},
    {instruction_words::player, 42, 43, none, code("houb"), "Hold Ball", "Hold Ball"},
    // The goalkeepers' instruction has no column.
    {instruction_words::player, 44, 47, 44, code("cdst"), nullptr, nullptr},
};

// Bit 42 lies between the two throw-in groups and belongs to neither: looking it up gives no
// group.
constexpr INSTRUCTION_GROUP player_set_piece_groups[] = {
    {instruction_words::player_set_piece, 0, 6, 0, code("cdfk"), "Defending Free Kicks", "Def FK"},
    {instruction_words::player_set_piece, 7, 14, 7, code("cafk"), "Attacking Free Kicks", "Att FK"},
    {instruction_words::player_set_piece, 15, 23, 15, code("cdec"), "Defending Corners", "Def Cor"},
    {instruction_words::player_set_piece, 24, 35, 24, code("catc"), "Attacking Corners", "Att Cor"},
    {instruction_words::player_set_piece, 36, 41, 36, code("catl"), "Attacking Throw Ins - Left side of pitch",
     "Throw (L)"},
    {instruction_words::player_set_piece, 43, 48, 43, code("catr"), "Attacking Throw Ins - Right side of pitch",
     "Throw (R)"},
};

constexpr INSTRUCTION_GROUP team_groups[] = {
    {instruction_words::team, 0, 3, 0, code("ctss"), nullptr, nullptr},
    {instruction_words::team, 4, 8, 4, code("cfps"), nullptr, nullptr},
    {instruction_words::team, 9, 11, 9, code("cttk"), nullptr, nullptr},
    {instruction_words::team, 12, 14, 12, code("ctpr"), nullptr, nullptr},
    {instruction_words::team, 15, 16, none, code("ctof"), nullptr, nullptr},
    {instruction_words::team, 17, 18, none, code("ctca"), nullptr, nullptr},
    {instruction_words::team, 19, 20, none, code("ctmb"), nullptr, nullptr},
    {instruction_words::team, 21, 25, 21, code("ctme"), nullptr, nullptr},
    // Checked is zonal, the lower bit.
    {instruction_words::team, 26, 27, none, code("ctzm"), nullptr, nullptr},
};

// Bits 5, 11, 18, 25 and 29 belong to no group, and bit 32 puts this word beyond 32 bits too.
constexpr INSTRUCTION_GROUP team_set_piece_groups[] = {
    {instruction_words::team_set_piece, 0, 4, 0, code("cpcl"), nullptr, nullptr},
    {instruction_words::team_set_piece, 6, 10, 6, code("cpcr"), nullptr, nullptr},
    {instruction_words::team_set_piece, 12, 17, 12, code("cpfl"), nullptr, nullptr},
    {instruction_words::team_set_piece, 19, 24, 19, code("cpfr"), nullptr, nullptr},
    {instruction_words::team_set_piece, 26, 28, 26, code("cptl"), nullptr, nullptr},
    {instruction_words::team_set_piece, 30, 32, 30, code("cptr"), nullptr, nullptr},
};

// Keeps a table's length beside its pointer, as the tables differ in size.
struct WORD_GROUPS
{
    const INSTRUCTION_GROUP *groups;
    int32_t count;
};

// Indexed by the instruction_words values, so the rows must stay in that order; two swapped rows
// would still compile.
constexpr WORD_GROUPS word_groups[instruction_words::count] = {
    {player_groups, int32_t(std::size(player_groups))},
    {player_set_piece_groups, int32_t(std::size(player_set_piece_groups))},
    {team_groups, int32_t(std::size(team_groups))},
    {team_set_piece_groups, int32_t(std::size(team_set_piece_groups))},
};

} // namespace

uint64_t INSTRUCTION_GROUP::get_mask() const
{
    const int32_t width = last_bit - first_bit + 1;
    // A shift by 64 is undefined, hence the separate full-width case. Bits 5 to 6 give width 2,
    // ones 3 and the mask 0x60.
    const uint64_t ones = width >= 64 ? ~uint64_t(0) : (uint64_t(1) << width) - 1;
    return ones << first_bit;
}

uint8_t INSTRUCTION_GROUP::get_choice(uint64_t value) const
{
    // The result counts from the start of the word, not of the group: for bits 7 to 10 with bit 9
    // set it is 9, not 2.
    return get_lowest_bit_64(value & get_mask());
}

const INSTRUCTION_GROUP *get_instruction_groups(uint8_t word, int32_t &count)
{
    if (word >= instruction_words::count) {
        count = 0;
        return nullptr;
    }
    count = word_groups[word].count;
    return word_groups[word].groups;
}

const INSTRUCTION_GROUP *find_instruction_group(uint32_t row_id)
{
    // The first match wins, so a row id must be unique across all four tables.
    for (const WORD_GROUPS &word : word_groups)
        for (int32_t i = 0; i < word.count; ++i)
            if (word.groups[i].row_id == row_id)
                return &word.groups[i];
    return nullptr;
}

const INSTRUCTION_GROUP *find_instruction_group(uint8_t word, uint8_t bit)
{
    int32_t count = 0;
    // An unknown word sets the count to 0, so the loop does not touch the null table.
    const INSTRUCTION_GROUP *groups = get_instruction_groups(word, count);
    for (int32_t i = 0; i < count; ++i)
        if (groups[i].holds(bit))
            return &groups[i];
    return nullptr;
}

uint8_t get_lowest_bit_64(uint64_t value)
{
    // For 0 countr_zero would answer 64, which could pass for a bit number; 0x60 gives 5.
    return value == 0 ? INSTRUCTION_GROUP::no_bit : static_cast<uint8_t>(std::countr_zero(value));
}

uint8_t get_lowest_bit_32(uint32_t value)
{
    return value == 0 ? INSTRUCTION_GROUP::no_bit : static_cast<uint8_t>(std::countr_zero(value));
}
