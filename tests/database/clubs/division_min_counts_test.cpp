/*
 * Builds a small database with a known number of clubs in each competition, has it count their
 * teams, and compares the entries per competition and per nation with those known numbers. Each
 * test makes a WORLD, calls reset_division_minimum_counts so that the counts reflect the clubs as
 * they then stand, and works on the result of get_division_min_counts. Limits are set on top of
 * these counts, and places are then claimed against the limits. Entries are looked up by table
 * index, so the order in which WORLD fills its tables matters.
 */
#include "database/clubs/division_min_counts.h"

#include "competitions/comp.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"

#include <gtest/gtest.h>

namespace {

// The index decides where the record is found again in its table, while unique_id is what lookups
// by id use; the two are unrelated here, as with competition 40 at index 0.
template <class T> T *put(DATABASE &database, int32_t table_id, int32_t index, int32_t unique_id)
{
    T *record = new T;
    record->set_unique_id(unique_id);
    database.get_table(table_id)->set_record(record, index, true);
    return record;
}

// Two nations; a league of 16 clubs and one of 22 in the first, and the pool of clubs
// outside the leagues with 3 clubs of the second.
struct WORLD
{
    // Must stay the first member: members are initialised in the order of declaration, and the put
    // calls below already write into its tables.
    DATABASE database;
    NATION *home = put<NATION>(database, table_ids::nations, 0, 1);
    NATION *away = put<NATION>(database, table_ids::nations, 1, 2);
    COMP *small = put<COMP>(database, table_ids::competitions, 0, 40);
    COMP *large = put<COMP>(database, table_ids::competitions, 1, 41);
    COMP *pool = put<COMP>(database, table_ids::competitions, 2, DIVISION_MIN_COUNTS::outside_leagues_comp_id);
    COMP *cup = put<COMP>(database, table_ids::competitions, 3, 42);
    int32_t clubs = 0;
    int32_t teams = 0;

    CLUB *club(NATION *nation, COMP *division)
    {
        // Clubs are numbered in the order they are made, so the constructor leaves indices 0-15 in
        // the small league, 16-37 in the large one and 38-40 in the pool.
        const int32_t index = clubs++;
        CLUB *club = put<CLUB>(database, table_ids::clubs, index, 100 + index);
        club->set_nation(nation);
        TEAM *team = new TEAM(TEAM_BASE::first_team, club, 1);
        team->set_division(division);
        database.get_table(table_ids::teams)->set_record(team, teams++, true);
        // The club's only team, so a caller can fetch it again with get_team(0).
        club->get_teams().add(team);
        return club;
    }

    WORLD()
    {
        for (int32_t i = 0; i < 16; ++i)
            club(home, small);
        for (int32_t i = 0; i < 22; ++i)
            club(home, large);
        for (int32_t i = 0; i < 3; ++i)
            club(away, pool);
    }
};

} // namespace

TEST(DivisionMinCounts, CountsEveryTeamWhereItsLeagueIs)
{
    WORLD world;
    // A team in the cup as well counts there; one with a division past the table and one
    // without a nation count nowhere.
    TEAM *cup_team = dynamic_cast<TEAM *>(world.club(world.home, world.small)->get_team(0));
    cup_team->set_extra_comp(world.cup);
    COMP stray;
    // Only four competitions are in the table, at indices 0 to 3, so 500 names no entry.
    stray.set_index(500);
    world.club(world.home, &stray);
    world.club(nullptr, world.small);

    world.database.reset_division_minimum_counts();
    DIVISION_MIN_COUNTS *counts = world.database.get_division_min_counts();
    ASSERT_TRUE(counts);
    // One entry for each record in the table, whether or not a team counts there: four
    // competitions and two nations.
    EXPECT_EQ(counts->by_comp.get_count(), 4);
    EXPECT_EQ(counts->by_nation.get_count(), 2);
    // The 16 clubs of the constructor and the cup team's club make 17. The club without a nation
    // is in the same league and would make it 18 if it counted.
    EXPECT_EQ(counts->by_comp.get(0).count, 17);
    EXPECT_EQ(counts->by_comp.get(1).count, 22);
    // The pool's teams count for their nation, not for the pool.
    EXPECT_EQ(counts->by_comp.get(2).count, 0);
    EXPECT_EQ(counts->by_nation.get(1).count, 3);
    // The cup team is counted twice, once in its league above and once here through its extra
    // competition.
    EXPECT_EQ(counts->by_comp.get(3).count, 1);
    // Counting alone sets no limits: the minimum stays at -1, and nothing can be out of range yet.
    EXPECT_EQ(counts->by_comp.get(0).minimum, -1);
    EXPECT_EQ(counts->out_of_range, 0);
}

TEST(DivisionMinCounts, LimitsFlagCountsOutsideThem)
{
    // A maximum of -2 takes over the minimum, so 18 and -2 are kept as 18 and 18, while -1 is kept
    // and sets no upper limit. Both limits are inclusive: 16 teams satisfy 16 to 16, but 22 exceed
    // 20.
    const struct
    {
        const char *what;
        int32_t comp_id;
        int16_t minimum, maximum;
        int16_t kept_maximum;
        bool out_of_range;
    } cases[] = {
        {"minimum 18 and its maximum on 16 teams", 40, 18, -2, 18, true},
        {"minimum 16 on 16 teams", 40, 16, -2, 16, false},
        {"maximum 20 on 22 teams", 41, 10, 20, 20, true},
        {"no maximum on 22 teams", 41, 10, -1, -1, false},
        {"the pool's minimum for its nation", DIVISION_MIN_COUNTS::outside_leagues_comp_id, 3, -2, 3, false},
        {"the pool's minimum above its teams", DIVISION_MIN_COUNTS::outside_leagues_comp_id, 4, -2, 4, true},
    };
    for (const auto &c : cases) {
        // A new world for each case keeps out_of_range at 0 or 1 instead of adding up over the
        // table.
        WORLD world;
        world.database.reset_division_minimum_counts();
        DIVISION_MIN_COUNTS *counts = world.database.get_division_min_counts();
        // The nation matters only for the pool, where the entry of the away nation with its 3
        // teams is used; 40 and 41 are found by competition id although their clubs are in the
        // home nation.
        DIVISION_MIN_COUNT *entry = counts->set_division_limits(c.comp_id, world.away, c.minimum, c.maximum);
        ASSERT_TRUE(entry) << c.what;
        EXPECT_EQ(entry->minimum, c.minimum) << c.what;
        EXPECT_EQ(entry->maximum, c.kept_maximum) << c.what;
        EXPECT_EQ(counts->out_of_range, c.out_of_range ? 1 : 0) << c.what;
    }

    WORLD world;
    world.database.reset_division_minimum_counts();
    DIVISION_MIN_COUNTS *counts = world.database.get_division_min_counts();
    // An unknown competition, or the pool without a nation to count for, has no entry to limit:
    // the answer is null and the out-of-range count stays untouched.
    EXPECT_EQ(counts->set_division_limits(999, nullptr, 18, -2), nullptr);
    EXPECT_EQ(counts->set_division_limits(DIVISION_MIN_COUNTS::outside_leagues_comp_id, nullptr, 18, -2), nullptr);
    EXPECT_EQ(counts->out_of_range, 0);
}

TEST(DivisionMinCounts, ClubsAreKeptOnlyForPlacesALeagueStillNeeds)
{
    WORLD world;
    world.database.reset_division_minimum_counts();
    DIVISION_MIN_COUNTS *counts = world.database.get_division_min_counts();
    // The counts of a smaller world start again from nothing.
    for (int32_t i = 0; i < counts->by_comp.get_count(); ++i)
        counts->by_comp.get_element_address(i)->count = 0;
    // Record 0 is the first club of the small league, and record 20 the fifth of the large one,
    // which begins at 16.
    const CLUB *small_club = dynamic_cast<CLUB *>(world.database.get_table(table_ids::clubs)->get_record(0));
    const CLUB *large_club = dynamic_cast<CLUB *>(world.database.get_table(table_ids::clubs)->get_record(20));
    // A league without a minimum never needs a club.
    EXPECT_FALSE(counts->claim_division_places(large_club));
    // With a minimum of 2 and a count of 0, two claims succeed and raise the count to 2; the third
    // finds the minimum reached and leaves the count alone. The same club may claim twice, since
    // places are counted and not clubs.
    counts->set_division_limits(40, nullptr, 2, -2);
    EXPECT_TRUE(counts->claim_division_places(small_club));
    EXPECT_TRUE(counts->claim_division_places(small_club));
    EXPECT_FALSE(counts->claim_division_places(small_club));
    EXPECT_EQ(counts->by_comp.get(0).count, 2);
    EXPECT_FALSE(counts->claim_division_places(nullptr));
}
