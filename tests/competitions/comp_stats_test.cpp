#include "../foundation/byte_stream.h"
#include "comp_fixture.h"

#include "competitions/comp_stats.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "report_capture.h"

#include <gtest/gtest.h>

#include <vector>

TEST(CompStats, EntriesAreLinkedToTheirTeamsAndPlaceholdersAreReused)
{
    TEAM strong, late;
    strong.set_reputation(5200);
    TEST_COMP comp;
    COMP_STATS stats(&comp);
    TEAM_COMP_STATS *entry = stats.add_team_stats(&strong);
    EXPECT_EQ(entry->strength, 5200);
    EXPECT_EQ(entry->games, 0);
    EXPECT_EQ(entry->positions[position_kinds::current], TEAM_COMP_STATS::no_position);
    EXPECT_EQ(strong.find_comp_stats(&comp), entry);
    EXPECT_EQ(stats.get_team_stats(&strong, false), entry);

    TEAM_COMP_STATS *placeholder = stats.add_team_stats(nullptr);
    EXPECT_EQ(stats.get_team_stats(&late, false), nullptr);
    EXPECT_EQ(stats.get_team_stats(&late, true), placeholder);
    EXPECT_EQ(placeholder->team, &late);
    EXPECT_EQ(late.find_comp_stats(&comp), placeholder);
    EXPECT_EQ(stats.get_count(), 2);
    EXPECT_EQ(stats.get_team_stats(nullptr, true), nullptr);

    stats.clear();
    EXPECT_EQ(stats.get_count(), 0);
    EXPECT_EQ(strong.find_comp_stats(&comp), nullptr);
    EXPECT_EQ(late.find_comp_stats(&comp), nullptr);
    EXPECT_EQ(strong.get_comp_stats_links().get_count(), 0);
}

TEST(CompStats, GoingAwayUnlinksTheTeams)
{
    TEAM team;
    TEST_COMP comp;
    {
        COMP_STATS stats(&comp);
        stats.add_team_stats(&team);
    }
    EXPECT_EQ(team.get_comp_stats_links().get_count(), 0);
}

TEST(CompStats, SortsByPositionWithNoPositionFirst)
{
    TEAM a, b, c, d;
    TEST_COMP comp;
    COMP_STATS stats(&comp);
    const uint8_t places[] = {3, 255, 0, 1};
    TEAM *teams[] = {&a, &b, &c, &d};
    for (int32_t i = 0; i < 4; ++i)
        stats.set_team_position(stats.add_team_stats(teams[i]), position_kinds::current, places[i]);
    stats.sort_by_position(position_kinds::current);
    EXPECT_EQ(stats.get_entry(0)->team, &b);
    EXPECT_EQ(stats.get_entry(1)->team, &c);
    EXPECT_EQ(stats.get_entry(2)->team, &d);
    EXPECT_EQ(stats.get_entry(3)->team, &a);
    // The links still find each team's own entry.
    EXPECT_EQ(a.find_comp_stats(&comp)->positions[position_kinds::current], 3);

    stats.set_team_position(stats.get_entry(0), 4, 1);
    stats.sort_by_position(-1);
    EXPECT_EQ(count_captured_reports("array access out of bounds"), 2);
}

TEST(CompStats, TopThreeByWorstPossiblePlace)
{
    const struct
    {
        std::vector<uint8_t> worst;
        bool answer;
        int32_t first;
        int32_t second;
        int32_t third;
    } cases[] = {
        {{2, 0, 1, 5}, true, 1, 2, 0},
        {{1, 0, 255}, true, 1, 0, -1},
        {{0, 1, 2, 2}, true, 0, 1, -1},
        {{0, 0, 1}, false, -1, -1, -1},
        {{0, 1, 1}, false, -1, -1, -1},
        {{0, 2}, false, -1, -1, -1},
        {{}, false, -1, -1, -1},
    };
    for (const auto &c : cases) {
        TEAM teams[4];
        TEST_COMP comp;
        COMP_STATS stats(&comp);
        for (size_t i = 0; i < c.worst.size(); ++i)
            stats.set_team_position(stats.add_team_stats(&teams[i]), position_kinds::worst_possible, c.worst[i]);
        TEAM *first = &teams[3];
        TEAM *second = &teams[3];
        TEAM *third = &teams[3];
        EXPECT_EQ(stats.get_top_three(first, second, third), c.answer);
        if (!c.answer)
            continue;
        EXPECT_EQ(first, &teams[c.first]);
        EXPECT_EQ(second, &teams[c.second]);
        EXPECT_EQ(third, c.third < 0 ? nullptr : &teams[c.third]);
    }
}

TEST(CompStats, WritesAndReadsWhatItHolds)
{
    DATABASE database;
    TEAM *first = new TEAM;
    TEAM *second = new TEAM;
    database.get_table(table_ids::teams)->add_record(first);
    database.get_table(table_ids::teams)->add_record(second);
    TEST_COMP comp;
    COMP_STATS stats(&comp);
    TEAM_COMP_STATS *entry = stats.add_team_stats(second);
    entry->strength = -300;
    entry->games = 7;
    stats.set_team_position(entry, position_kinds::predicted, 4);
    stats.add_team_stats(nullptr);

    BYTE_STREAM stream;
    ASSERT_TRUE(stats.write(stream));
    const std::vector<uint8_t> expected = {2, 0,                                      // count
                                           0, 1, 0, 0, 0, 0xD4, 0xFE, 4, 255, 255, 255, 7, // the team
                                           0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 255, 255, 255, 255, 0};
    EXPECT_EQ(stream.bytes, expected);

    TEST_COMP other;
    COMP_STATS read(&other);
    read.add_team_stats(first);
    ASSERT_TRUE(read.read(stream));
    // What it held before is gone, and the teams read are linked again.
    EXPECT_EQ(first->find_comp_stats(&other), nullptr);
    ASSERT_EQ(read.get_count(), 2);
    EXPECT_EQ(read.get_entry(0)->team, second);
    EXPECT_EQ(read.get_entry(0)->strength, -300);
    EXPECT_EQ(read.get_entry(0)->positions[position_kinds::predicted], 4);
    EXPECT_EQ(read.get_entry(0)->games, 7);
    EXPECT_EQ(read.get_entry(1)->team, nullptr);
    EXPECT_EQ(second->find_comp_stats(&other), read.get_entry(0));

    for (size_t cut = 0; cut < expected.size(); ++cut) {
        BYTE_STREAM partial(1, std::vector<uint8_t>(expected.begin(), expected.begin() + cut));
        EXPECT_FALSE(read.read(partial)) << cut;
    }
    // A count the stream cannot hold is refused before anything is read.
    clear_captured_reports();
    BYTE_STREAM huge(1, {0xFF, 0x7F, 0, 0, 0, 0, 0});
    EXPECT_FALSE(read.read(huge));
    BYTE_STREAM negative(1, {0xFF, 0xFF});
    EXPECT_FALSE(read.read(negative));
    EXPECT_EQ(count_captured_reports("COMP_STATS::read() - The entry count is more than the stream holds."), 2);
    read.clear();
    stats.clear();
}
