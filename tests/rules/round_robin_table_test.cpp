/*
 * Builds match tables and compares their entries with literal rows and with a formula that works
 * out each pairing on its own, so an error in the table's construction cannot hide in the expected
 * values. An entry is the opponent's number, positive at home and negative away, with 0 for no
 * match. Teams and days count from 1, so the row and day counts are one more than the last valid
 * index. The remaining tests cover refused counts, the two cross-group layouts and access outside
 * the table.
 */
#include "rules/round_robin_table.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The entry of team t on day d of an n-team round robin, worked out pair by pair: teams
// t < j < n meet on day ((t + j - 3) mod (n - 1)) + 1, t at home when j - t is odd; team n
// meets t on day ((2t - 3) mod (n - 1)) + 1, t at home when t <= n / 2.
int32_t closed_form(int32_t n, int32_t t, int32_t d)
{
    // The remainder is taken twice because C++ keeps the dividend's sign: for n = 6 and team 1
    // against team 6 the value is 2 - 3 = -1, which becomes -1, then 4, then day 5.
    const auto day_of = [n](int32_t value) { return ((value % (n - 1)) + (n - 1)) % (n - 1) + 1; };
    for (int32_t j = 1; j <= n; ++j) {
        if (j == t)
            continue;
        const int32_t low = t < j ? t : j;
        const int32_t high = t < j ? j : t;
        int32_t day = 0;
        bool low_at_home = false;
        // Team n needs its own rule: it fills the day on which the general sum would pair a team
        // with itself. For n = 6 team 2 has 2 + 2 - 3 = 1, day 2, and meets team 6 then.
        if (high == n) {
            day = day_of(2 * low - 3);
            low_at_home = low <= n / 2;
        } else {
            day = day_of(low + high - 3);
            low_at_home = (high - low) % 2 == 1;
        }
        // The two flags agree when t is the home side, whether it is the lower or the higher
        // number. For n = 6, team 3 and day 1, the opponent is 5, the difference 2 is even, so 5
        // is at home and the result is -5.
        if (day == d)
            return (t == low) == low_at_home ? j : -j;
    }
    return 0;
}

std::vector<std::vector<int32_t>> rows_of(ROUND_ROBIN_TABLE &table, int32_t first, int32_t last)
{
    std::vector<std::vector<int32_t>> rows;
    for (int32_t team = first; team <= last; ++team) {
        rows.emplace_back();
        for (int32_t day = 1; day < table.get_days(); ++day)
            rows.back().push_back(table.entry(team, day));
    }
    return rows;
}

} // namespace

TEST(RoundRobinTable, SixTeamsGiveTheKnownTable)
{
    const std::vector<std::vector<int32_t>> expected = {
        {2, -3, 4, -5, 6}, {-1, 6, 3, -4, 5}, {-5, 1, -2, 6, 4},
        {-6, 5, -1, 2, -3}, {3, -4, -6, 1, -2}, {4, -2, 5, -3, -1},
    };
    ROUND_ROBIN_TABLE six(6);
    EXPECT_EQ(six.get_row_count(), 7);
    EXPECT_EQ(six.get_days(), 6);
    EXPECT_EQ(rows_of(six, 1, 6), expected);

    // An odd count takes the next even one; its last team is the free slot.
    ROUND_ROBIN_TABLE five(5);
    EXPECT_EQ(rows_of(five, 1, 6), expected);
}

TEST(RoundRobinTable, EveryCountAgreesWithThePairByPairDays)
{
    for (int32_t teams = 1; teams <= ROUND_ROBIN_TABLE::max_teams; ++teams) {
        ROUND_ROBIN_TABLE table;
        ASSERT_TRUE(table.build(teams)) << teams;
        // Odd counts are rounded up, 5 to 6, so the free slot's row is compared too.
        const int32_t n = teams + (teams & 1);
        ASSERT_EQ(table.get_days(), n) << teams;
        for (int32_t t = 1; t <= n; ++t)
            for (int32_t d = 1; d < n; ++d)
                ASSERT_EQ(table.entry(t, d), closed_form(n, t, d)) << teams << " teams, team " << t << " day " << d;
    }
}

TEST(RoundRobinTable, TwoTeamsMeetOnceWithTheFirstAtHome)
{
    ROUND_ROBIN_TABLE table(2);
    EXPECT_EQ(table.get_days(), 2);
    EXPECT_EQ(table.entry(1, 1), 2);
    EXPECT_EQ(table.entry(2, 1), -1);
}

TEST(RoundRobinTable, CountsWithoutATableLeaveItEmpty)
{
    for (const int32_t teams : {0, -4, ROUND_ROBIN_TABLE::max_teams + 1, 200}) {
        // Starting from a filled table shows that a refused build also drops the earlier rows.
        ROUND_ROBIN_TABLE table(4);
        EXPECT_FALSE(table.build(teams)) << teams;
        EXPECT_EQ(table.get_days(), 0) << teams;
        EXPECT_EQ(table.get_row_count(), 0) << teams;
        EXPECT_EQ(table.entry(1, 1), 0) << teams;
    }
}

TEST(RoundRobinTable, CrossGroupTablesMirrorTheFirstGroup)
{
    const struct
    {
        int32_t kind;
        std::vector<std::vector<int32_t>> first_group;
    } cases[] = {
        {1,
         {{-6, 7, -8, 9, -10}, {7, -8, 9, -10, 6}, {-8, 9, -10, 6, -7}, {9, -10, 6, -7, 8}, {-10, 6, -7, 8, -9}}},
        {2, {{-6, 7, -8, 9}, {-7, 8, -10, 6}, {-9, 10, -6, 7}, {-10, 6, -9, 8}, {-8, 9, -7, 10}}},
    };
    for (const auto &c : cases) {
        ROUND_ROBIN_TABLE table(4);
        table.set_cross_groups(c.kind);
        const int32_t match_days = static_cast<int32_t>(c.first_group[0].size());
        EXPECT_EQ(table.get_row_count(), 11) << c.kind;
        EXPECT_EQ(table.get_days(), match_days + 1) << c.kind;
        EXPECT_EQ(rows_of(table, 1, 5), c.first_group) << c.kind;
        for (int32_t team = 1; team <= 5; ++team) {
            for (int32_t day = 1; day <= match_days; ++day) {
                const int32_t value = table.entry(team, day);
                const int32_t opponent = value < 0 ? -value : value;
                // Both sides of a match must agree: team 1 has -6 on day 1, so team 6 must have 1
                // there.
                EXPECT_EQ(table.entry(opponent, day), value < 0 ? team : -team) << c.kind << " " << team << " " << day;
            }
        }
        // Nobody meets a team of the own group.
        for (int32_t team = 6; team <= 10; ++team)
            for (int32_t day = 1; day <= match_days; ++day) {
                const int32_t value = table.entry(team, day);
                EXPECT_TRUE(value != 0 && (value < 0 ? -value : value) <= 5) << c.kind << " " << team;
            }
    }
    for (const int32_t kind : {0, 3, -1}) {
        ROUND_ROBIN_TABLE table(6);
        table.set_cross_groups(kind);
        EXPECT_EQ(table.get_days(), 0) << kind;
        EXPECT_EQ(table.get_row_count(), 0) << kind;
    }
}

TEST(RoundRobinTable, EntriesOutsideTheTableChangeNothing)
{
    ROUND_ROBIN_TABLE table(6);
    const auto before = rows_of(table, 1, 6);
    const struct { int32_t team; int32_t day; } outside[] = {{0, 1}, {7, 1}, {-1, 2}, {1, 0}, {1, 6}, {3, 100}};
    for (const auto &at : outside) {
        // The returned reference is writable even outside the table. Reading 0 on each pass, after
        // the previous pass wrote 99, shows that the written value does not linger, and the final
        // comparison shows that it reached no real entry.
        int8_t &scratch = table.entry(at.team, at.day);
        EXPECT_EQ(scratch, 0) << at.team << " " << at.day;
        scratch = 99;
    }
    EXPECT_EQ(rows_of(table, 1, 6), before);

    // A second build replaces the rows; clearing an empty table is harmless.
    ASSERT_TRUE(table.build(4));
    EXPECT_EQ(table.get_days(), 4);
    EXPECT_EQ(table.entry(1, 1), 2);
    table.clear();
    table.clear();
    EXPECT_EQ(table.entry(1, 1), 0);
}
