/*
 * Checks the words shown for tactical instruction bits and formations, with a small language table
 * loaded so that translated and untranslated answers can be told apart. Chosen bits are looked up
 * first, then a choice within a range of bits. A sweep over the four instruction words then
 * compares the texts with the group tables, so a bit added to one side alone makes it fail. The
 * lookups write into a STRING that already holds "before", which shows whether they replaced,
 * emptied or left it.
 */
#include "match/tactic_texts.h"

#include "../foundation/file_fixture.h"
#include "match/instruction_groups.h"
#include "foundation/string.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class TacticTexts : public LANGUAGE_FILE_FIXTURE
{
protected:
    void SetUp() override
    {
        LANGUAGE_FILE_FIXTURE::SetUp();
        // A table that knows the fallbacks too, so an untranslated answer shows.
        ASSERT_TRUE(load_language("texts",
                                  "KEY: Easy\nSTR-0: Leicht\n"
                                  "KEY: Unknown\nSTR-0: Unbekannt\n"
                                  "KEY: Error\nSTR-0: Fehler\n"
                                  "KEY: 4-4-2\nSTR-0: Vier-vier-zwei\n"
                                  "KEY: Unknown<COMMENT unknown formation>\nSTR-0: Unbekannt<COMMENT x>\n"));
    }

    // Takes the lookup as a function pointer, so that one table of cases can serve the three
    // lookups that share this signature.
    static std::string shown(void (*look_up)(STRING &, uint32_t, uint32_t, bool), uint32_t low, uint32_t high,
                             bool short_text)
    {
        STRING text("before");
        look_up(text, low, high, short_text);
        return text.get_text();
    }
};

} // namespace

TEST_F(TacticTexts, OptionBitsGiveTheirTextsOrTheFallback)
{
    // A lookup wants exactly one bit across both halves. 3 has two bits in the low half, and 1
    // with 1 has one in each, so both give the fallback, as zero does. The fallback stays
    // "Unknown" or "Error" although the language table translates both words, while "Easy" does
    // come out as "Leicht".
    const struct
    {
        void (*look_up)(STRING &, uint32_t, uint32_t, bool);
        uint32_t low;
        // The upper half of the 64-bit word: bit n here is bit n + 32 of the whole, so 0x1000, bit
        // 12, is bit 44.
        uint32_t high;
        bool short_text;
        const char *text;
    } cases[] = {
        {get_player_instruction_text, 0x1000, 0, false, "Leicht"},
        {get_player_instruction_text, 0, 0x1000, false, "Unknown"}, // bit 44, a goalkeeper option
        {get_player_instruction_text, 3, 0, false, "Unknown"},
        {get_player_instruction_text, 1, 1, false, "Unknown"},
        {get_player_instruction_text, 0, 0x8, true, "Yes"}, // bit 35
        {get_player_instruction_text, 0x20000, 0, true, "Man"},
        {get_player_instruction_text, 0x20000, 0, false, "Man Mark"},
        {get_player_instruction_text, 0, 0x10000, false, "Unknown"}, // bit 48
        {get_player_instruction_text, 0x800000, 0, false, "Team"},    // bit 23, the mentality's last
        {get_player_instruction_text, 0x40000, 0, false, "Ultra Defensive"},
        {get_player_instruction_text, 0x40000, 0, true, "Ultra Def"},
        {get_player_instruction_text, 0, 0x2, true, "Man"}, // bit 33
        {get_player_instruction_text, 0, 0x2, false, "To Man"},
        {get_player_instruction_text, 0, 0x2000, false, "Unknown"}, // bits 45 to 47
        {get_player_instruction_text, 0, 0x4000, false, "Unknown"},
        {get_player_instruction_text, 0, 0x8000, true, "Unknown"},
        {get_player_instruction_text, 0, 0, false, "Unknown"},
        {get_player_set_piece_text, 0, 0x400, false, "Error"}, // bit 42, between the throw-ins
        {get_team_set_piece_text, 0x20, 0, false, "Error"},
        {get_team_set_piece_text, 0x4, 0, true, "Nr Pst"},
        {get_team_set_piece_text, 0, 0x1, false, "Long"}, // bit 32
        {get_team_set_piece_text, 0, 0x4, false, "Error"},
        {get_player_set_piece_text, 0, 0, false, "Error"},
        {get_player_set_piece_text, 0x2000, 0, true, "With Taker"},
        {get_player_set_piece_text, 0x2000, 0, false, "Stand With Taker"},
        {get_player_set_piece_text, 0, 0x10000, false, "Forward"}, // bit 48
        {get_player_set_piece_text, 0, 0x20000, false, "Error"},   // bit 49
    };
    for (const auto &c : cases)
        EXPECT_EQ(shown(c.look_up, c.low, c.high, c.short_text), c.text) << c.low << " " << c.high;

    // The team's word has only 32 bits and so needs its own call. 0x8000000 is bit 27, the last
    // with a text, and 0x10000000, bit 28, already gives the fallback.
    const struct
    {
        uint32_t bit;
        bool short_text;
        const char *text;
    } team_cases[] = {
        {0x40, true, "L Flnk"},    {0x40, false, "Down Left Flank"},
        {0x100, true, "Middle"},   {0x400, false, "Leicht"},
        {0x8000000, false, "Man"}, {0x8000000, true, "Man"}, {0x10000000, false, "Error"},
        {0x0, false, "Error"},     {0x3, false, "Error"},
    };
    for (const auto &c : team_cases) {
        STRING text("before");
        get_team_instruction_text(text, c.bit, c.short_text);
        EXPECT_STREQ(text.get_text(), c.text) << c.bit;
    }
}

TEST_F(TacticTexts, TheTeamsChoiceInARange)
{
    STRING text("before");
    // Bits 10 and 11 lie in the range and the lower one decides, giving the text of 0x400. Bit 0
    // is set too but lies outside the range and is ignored.
    get_instruction_text_in_range(text, 9, 11, 0x400 | 0x800 | 0x1, false);
    EXPECT_STREQ(text.get_text(), "Leicht");
    // Bits 0 and 12 lie on either side of the range 9 to 11, so the old "Leicht" must be cleared
    // and not kept.
    get_instruction_text_in_range(text, 9, 11, 0x1 | 0x1000, false);
    EXPECT_TRUE(text.is_empty());
    get_instruction_text_in_range(text, 4, 8, 0x40, true);
    EXPECT_STREQ(text.get_text(), "L Flnk");
    // The word ends at bit 31.
    text.assign_text("before");
    // A last bit of 255 is cut to 31. The lowest set bit in the range is then 28, which has no
    // text, so the fallback appears and not an empty string.
    get_instruction_text_in_range(text, 28, 255, 0xFFFFFFFF, false);
    EXPECT_STREQ(text.get_text(), "Error");
    get_instruction_text_in_range(text, 32, 255, 0xFFFFFFFF, false);
    EXPECT_TRUE(text.is_empty());
    // A passing group with none of its bits set.
    text.assign_text("before");
    get_instruction_text_in_range(text, 0, 3, 0xFFFFFFF0, false);
    EXPECT_TRUE(text.is_empty());
}

// Every bit of a group has its words and every bit outside the groups the fallback (the
// goalkeepers' choices have none); the groups are ordered, apart and hold their
// team-default bit, and each row edits one group.
TEST_F(TacticTexts, TheGroupsCoverExactlyTheBitsWithTexts)
{
    const struct
    {
        uint8_t word;
        int32_t bits;
        const char *fallback;
    } words[] = {
        {instruction_words::player, 64, "Unknown"},
        {instruction_words::player_set_piece, 64, "Error"},
        {instruction_words::team, 32, "Error"},
        {instruction_words::team_set_piece, 64, "Error"},
    };
    const auto text_of = [](uint8_t word, int32_t bit, bool short_text) {
        STRING text("before");
        // The 1 is widened before the shift, because shifting a 32-bit value by 32 or more is
        // undefined and the sweep goes up to bit 63.
        const uint64_t mask = uint64_t(1) << bit;
        const uint32_t low = uint32_t(mask);
        const uint32_t high = uint32_t(mask >> 32);
        switch (word) {
        case instruction_words::player: get_player_instruction_text(text, low, high, short_text); break;
        case instruction_words::player_set_piece: get_player_set_piece_text(text, low, high, short_text); break;
        // Only the low half is passed, which is enough because the sweep stops at bit 31 for this
        // word.
        case instruction_words::team: get_team_instruction_text(text, low, short_text); break;
        default: get_team_set_piece_text(text, low, high, short_text); break;
        }
        return std::string(text.get_text());
    };
    // Counted over all four words, so that the total can be checked once the sweep is over.
    int32_t grouped_bits = 0;
    for (const auto &w : words) {
        int32_t count = 0;
        const INSTRUCTION_GROUP *groups = get_instruction_groups(w.word, count);
        // An assertion, not an expectation, since the loop below reads through this pointer.
        ASSERT_NE(groups, nullptr);
        for (int32_t i = 0; i < count; ++i) {
            const INSTRUCTION_GROUP &group = groups[i];
            EXPECT_EQ(group.word, w.word);
            EXPECT_LE(group.first_bit, group.last_bit);
            EXPECT_LT(group.last_bit, w.bits);
            // Each group must start after the last bit of the one before it, which rules out
            // overlaps and keeps the table in ascending order.
            if (i > 0) {
                EXPECT_GT(group.first_bit, groups[i - 1].last_bit) << group.row_id;
            }
            EXPECT_TRUE(group.default_bit == INSTRUCTION_GROUP::no_bit || group.holds(group.default_bit));
            // The address is compared, not the contents: a row id used twice, even in different
            // words, would find the same group for both and fail here for one of them.
            EXPECT_EQ(find_instruction_group(group.row_id), &group);
            EXPECT_EQ(find_instruction_group(w.word, group.last_bit), &group);
            // With the whole mask set the lowest bit wins. With every bit but the group's own set,
            // the group has no choice.
            EXPECT_EQ(group.get_choice(group.get_mask()), group.first_bit);
            EXPECT_EQ(group.get_choice(~group.get_mask()), INSTRUCTION_GROUP::no_bit);
        }
        for (int32_t bit = 0; bit < w.bits; ++bit) {
            const INSTRUCTION_GROUP *group = find_instruction_group(w.word, uint8_t(bit));
            // Bits 44 to 47 of the player's word may belong to a group and still show the
            // fallback, so they are excepted from the rule below.
            const bool keeper = w.word == instruction_words::player && bit >= 44 && bit <= 47;
            grouped_bits += group ? 1 : 0;
            for (const bool short_text : {false, true}) {
                const std::string text = text_of(w.word, bit, short_text);
                // Checks both directions at once: a bit outside the groups must show the fallback,
                // and a grouped bit must show something else, in the short and the long form.
                EXPECT_EQ(text == w.fallback, !group || keeper) << int(w.word) << " bit " << bit << " " << text;
            }
        }
    }
    // The sum is 152. It catches a group and its texts being dropped together, which the
    // comparison above would accept.
    EXPECT_EQ(grouped_bits, 48 + 48 + 28 + 28);
    EXPECT_EQ(find_instruction_group(0x78787878u), nullptr);
    // Starts off zero, to show that an unknown word sets the count as well as returning null.
    int32_t none = 9;
    EXPECT_EQ(get_instruction_groups(instruction_words::count, none), nullptr);
    EXPECT_EQ(none, 0);
}

TEST(InstructionBits, TheLowestSetBitIs255ForNone)
{
    EXPECT_EQ(get_lowest_bit_64(0), 255);
    EXPECT_EQ(get_lowest_bit_32(0), 255);
    // Bits 63 and 40 are both set and the lower one is the answer. 255 can stand for none because
    // no bit number reaches it.
    EXPECT_EQ(get_lowest_bit_64(uint64_t(1) << 63 | uint64_t(1) << 40), 40);
    EXPECT_EQ(get_lowest_bit_64(1), 0);
    EXPECT_EQ(get_lowest_bit_32(0x80000000u), 31);
    EXPECT_EQ(get_lowest_bit_32(0x30u), 4);
}

TEST_F(TacticTexts, FormationNames)
{
    // Formation 1 has a name for style 0 and another for style 1, and any other style tried leaves
    // the text as it was. Formation 3 has one name whatever the style. The numbers 0, 13 and 255
    // name no formation and give the translated word for unknown, without its comment part.
    const struct
    {
        uint8_t formation;
        int32_t style;
        const char *text;
    } cases[] = {
        {1, 0, "5-3-2 Sw"},       {1, 1, "5-3-2 Sweeper"},  {1, 2, "before"},      {1, -1, "before"},
        {3, 0, "Vier-vier-zwei"}, {3, 7, "Vier-vier-zwei"}, {12, 1, "4-3-2-1"},    {10, 0, "3-4-1-2"},
        {0, 1, "Unbekannt"},      {13, 0, "Unbekannt"},     {255, 5, "Unbekannt"},
    };
    for (const auto &c : cases) {
        STRING text("before");
        get_formation_name(c.formation, text, c.style);
        // The formation is cast because a uint8_t would be printed as a character.
        EXPECT_STREQ(text.get_text(), c.text) << int(c.formation) << " " << c.style;
    }
}
