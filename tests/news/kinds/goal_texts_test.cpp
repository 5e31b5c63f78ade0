// The goal phrases: a goal's flags pick one kind of finish, and each kind reads only its
// own modifiers, the first of a group winning.
#include "news/kinds/goal_texts.h"
#include "news/kinds/match_summary_news.h"

#include "foundation/raw_string.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string phrase(uint32_t flags)
{
    RAW_STRING text;
    MATCH_SUMMARY_NEWS::describe_goal(flags, text);
    return text.get_text();
}

TEST(GoalTexts, PhraseFollowsTheKindAndTheModifiersItReads)
{
    const struct { uint32_t flags; const char *text; } cases[] = {
        {0, "an effort"},
        // Header before volley; a header ignores the outcome and the far ranges.
        {0x3, "a header"},
        {0x10001, "a header"},
        {0x20001, "a header"},
        {0x8001, "a header"},
        {0x42001, "a powerful close range header"},
        // Close range comes first in its group, powerful in its, deflected in its.
        {0x6002, "a close range volley"},
        {0xC0002, "a powerful volley"},
        {0x30002, "a volley which was deflected on its way in"},
        // Chips and lobs ignore close range, so the edge of the area may count.
        {0x2004, "an audacious chip"},
        {0x6008, "an audacious lob from the edge of the area"},
        {0x8080, "a spectacular overhead kick"},
        {0x4080, "a spectacular overhead kick from outside the area"},
        {0x24080, "a spectacular overhead kick in off the post from outside the area"},
        // Tame from long range reads as plain long range.
        {0x88002, "a long range volley"},
        {0x88400, "a long range freekick"},
        {0x98000, "a long range effort which took a deflection"},
        {0x11000, "a penalty"},
        {0x31000, "a penalty in off the post"},
        {0x2800, "a placed shot from close range "},
        {0x8800, "a placed shot from long range "},
        {0x22800, "a  placed shot from close range which hit the inside of the post before crossing the line"},
        {0x100000, "a freak goal"},
        {0x108000, "a freakish goal from well outside the area"},
        // A finish bit wins over the freak goal, whatever its place among the bits.
        {0x100040, "a simple tap in"},
        {0x54400, "a powerful freekick, from the edge of the area, which was deflected on its way in"},
        {0x14010, "from the edge of the area with a deflected low drive"},
        // The three long range powerful cells left open otherwise.
        {0x48002, "a powerful long range volley"},
        {0x48400, "a powerful long range freekick"},
        {0x48000, "a powerful long range effort"},
        // Bits beyond the known ones change nothing.
        {0xFFE00000u, "an effort"},
        {0x200001, "a header"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(phrase(c.flags), c.text) << std::hex << c.flags;
}

TEST(GoalTexts, EveryKindHasACellForEveryModifierMix)
{
    const uint32_t kinds[] = {0, 0x1, 0x2, 0x4, 0x8, 0x10, 0x20, 0x40, 0x80, 0x100, 0x200, 0x400, 0x800, 0x1000,
                              0x100000};
    for (uint32_t kind : kinds)
        for (uint32_t mix = 0; mix < 128; ++mix) {
            const uint32_t flags = kind | mix << 13;
            const char *text = goal_texts::goal_phrase(flags);
            ASSERT_NE(text, nullptr) << std::hex << flags;
            EXPECT_NE(*text, '\0') << std::hex << flags;
        }
}

TEST(GoalTexts, ThePhraseReplacesTheText)
{
    RAW_STRING text;
    text.assign_text("Some earlier words, ");
    MATCH_SUMMARY_NEWS::describe_goal(0x40001, text);
    EXPECT_STREQ(text.get_text(), "a powerful header");
}

} // namespace
