#include "match/match_stat_labels.h"

#include "named_players.h"
#include "text_helpers.h"

#include "foundation/string.h"
#include "match/match_stats.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string label(bool (*get)(int32_t, STRING &), int32_t index)
{
    STRING text("(was)");
    const bool given = get(index, text);
    EXPECT_EQ(given, text_of(text) != "(was)") << index;
    return text_of(text);
}

TEST(MatchStatLabels, TwentyStatisticsHaveAShortAndALongLabelShownWithoutTheirNotes)
{
    const struct
    {
        int32_t index;
        const char *short_label;
        const char *long_label;
    } cases[] = {
        {0, "Pas", "Pass Attempts"},      {2, "Key", "Key Passes"},      {4, "Won", "Tackles Won"},
        {10, "Sho", "Shots Attempted"},   {11, "Sho", "Shots On Goal"},  {14, "Off", "Offside"},
        {17, "Con", "Condition"},         {19, "Gls", "Goals"},          {20, "(was)", "(was)"},
        {255, "(was)", "(was)"},          {-1, "(was)", "(was)"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(label(get_match_stat_short_label, c.index), c.short_label) << c.index;
        EXPECT_EQ(label(get_match_stat_long_label, c.index), c.long_label) << c.index;
    }
    for (int32_t index = 0; index < MATCH_PLAYER_STATS::stat_count; ++index) {
        EXPECT_NE(label(get_match_stat_short_label, index), "") << index;
        EXPECT_NE(label(get_match_stat_long_label, index), "") << index;
    }
}

// Namesakes on either side are marked: 1 when their initials tell them apart, 2 when even
// those are the same; a mark once given is never lowered by a later namesake.
TEST(MatchDisplayNames, NamesakesAreMarkedByWhetherTheirInitialsTellThemApart)
{
    NAMED_PLAYERS players;
    MATCH_STATS stats;
    const struct
    {
        int32_t side;
        int32_t slot;
        const char *first;
        const char *surname;
        uint8_t form;
    } cases[] = {
        {0, 0, "John", "Smith", 1}, {1, 3, "Adam", "Smith", 1}, // opposite sides
        {0, 1, "Tom", "Jones", 2},  {0, 2, "Tim", "Jones", 2},  {1, 5, "Ann", "Jones", 1},
        {0, 4, "Carl", "Brown", 0}, {1, 0, "Carl", "Browne", 0}, {1, 1, "Li", "smith", 0},
        {0, 22, "Ed", "\xC9vans", 1}, {1, 22, "Al", "\xC9vans", 1},
    };
    for (const auto &c : cases)
        stats.sides[c.side].players[c.slot].person = players.add(c.first, c.surname)->get_index();
    // A slot naming nobody of the world, and an empty one, are passed over.
    stats.sides[0].players[9].person = 100000;
    stats.set_display_names();
    for (const auto &c : cases)
        EXPECT_EQ(stats.sides[c.side].players[c.slot].display_name_form, c.form) << c.first << " " << c.surname;
    EXPECT_EQ(stats.sides[0].players[9].display_name_form, 0);
    EXPECT_EQ(stats.sides[1].players[10].display_name_form, 0);

    // Running it again changes nothing, and clearing the record clears the marks.
    stats.set_display_names();
    EXPECT_EQ(stats.sides[0].players[1].display_name_form, 2);
    stats.clear(false);
    EXPECT_EQ(stats.sides[0].players[1].display_name_form, 0);
}

} // namespace
