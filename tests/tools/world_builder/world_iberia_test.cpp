/*
 * Checks the Spanish and Portuguese parts of a built world: division sizes and fixed records,
 * where regional clubs have their grounds, last season's places, and the recorded champions and
 * cup holders. Each test makes its own IBERIAN_WORLD, whose constructor builds the database and
 * sorts its first teams by nation and division. A test must assert built before anything else,
 * then reads the teams from that map or looks records up in the database by id.
 */
#include "tools/world_builder/world_builder.h"

#include "competitions/comp.h"
#include "competitions/comp_records.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>
#include <vector>

namespace {

struct IBERIAN_WORLD
{
    // The team pointers in first_teams refer to records of this database, so they must not be used
    // after the struct is gone.
    DATABASE database;
    // Each nation's and league's first teams.
    std::map<std::pair<int32_t, int32_t>, std::vector<const TEAM *>> first_teams;

    IBERIAN_WORLD()
    {
        WORLD_BUILDER::OPTIONS options;
        options.preset = WORLD_BUILDER::PRESET::world;
        options.seed = 5;
        options.size = 0;
        // A fatal assert cannot stand in a constructor, so the result is stored for each test to
        // assert.
        built = WORLD_BUILDER(options).build(database);
        const DATABASE_TABLE *teams = database.get_table(table_ids::teams);
        // After a failed build the loop does not start, and first_teams stays empty.
        for (int32_t i = 0; built && i < teams->get_count(); ++i) {
            const auto *team = dynamic_cast<const TEAM *>(teams->get_record(i));
            const COMP *league = team ? team->get_division() : nullptr;
            // Teams without a division or a nation have no key in the map; B and youth teams would
            // swell the counts.
            if (!league || !team->get_nation() || team->get_kind() != TEAM_BASE::first_team)
                continue;
            first_teams[{team->get_nation()->get_unique_id(), league->get_unique_id()}].push_back(team);
        }
    }
    const CITY *city(int32_t id) const
    {
        return dynamic_cast<const CITY *>(database.get_table(table_ids::cities)->find_by_id(id));
    }
    // The initializer runs before the constructor's body, so it does not overwrite the result
    // stored there.
    bool built = false;
};

// The team itself must not be null; a team without a ground gives null.
const CITY *ground_city(const TEAM *team)
{
    return team->get_stadium() ? team->get_stadium()->get_city() : nullptr;
}

} // namespace

TEST(WorldBuilderIberia, HoldsTheDivisionsCupsAndStageNamesTheirRulesName)
{
    IBERIAN_WORLD world;
    ASSERT_TRUE(world.built);
    // Indexing adds an empty list for an unknown pair, so a missing division counts as 0.
    const auto count = [&](int32_t nation, int32_t league) { return world.first_teams[{nation, league}].size(); };
    const int32_t exact[][3] = {{796, 67, 20}, {796, 68, 22}, {796, 69, 20}, {796, 70, 20}, {796, 71, 20},
                                {796, 72, 20}, {788, 60, 18}, {788, 61, 18}, {788, 62, 20}, {788, 63, 19},
                                {788, 64, 20}};
    for (const auto &row : exact)
        EXPECT_EQ(count(row[0], row[1]), static_cast<size_t>(row[2])) << row[1];
    // These three are lower limits, where the table above asks for exact sizes.
    EXPECT_GE(count(796, 115064), 50u);
    EXPECT_GE(count(788, 65), 96u);
    EXPECT_GE(count(788, 1301432), 60u);

    const DATABASE_TABLE *comps = world.database.get_table(table_ids::competitions);
    for (const int32_t id : {121091, 1301422, 1301423, 126964, 1301421, 115065}) {
        const auto *comp = dynamic_cast<const COMP *>(comps->find_by_id(id));
        ASSERT_NE(comp, nullptr) << id;
        ASSERT_NE(comp->get_nation(), nullptr) << id;
        // Picks the expected nation by id: 121091, 1301422 and 1301423 are Spain's, while 1301421,
        // just under the limit, goes to Portugal with 126964 and 115065.
        EXPECT_EQ(comp->get_nation()->get_unique_id(), id == 121091 || id >= 1301422 ? 796 : 788) << id;
    }
    const DATABASE_TABLE *stages = world.database.get_table(table_ids::stage_names);
    for (const int32_t id : {6, 7, 8, 9, 10, 11, 17, 18, 20, 21, 28, 111, 117})
        EXPECT_NE(stages->find_by_id(id), nullptr) << id;
}

TEST(WorldBuilderIberia, PlacesEachRegionalClubOnItsSideOfTheBoundingCities)
{
    IBERIAN_WORLD world;
    ASSERT_TRUE(world.built);
    const CITY *centre = world.city(4212167);
    const CITY *north = world.city(862);
    const CITY *south = world.city(929);
    // All three are needed before any comparison, since every bound below is read from one of
    // these cities.
    ASSERT_TRUE(centre && north && south);
    EXPECT_EQ(centre->get_nation()->get_unique_id(), 796);
    EXPECT_EQ(north->get_nation()->get_unique_id(), 788);
    EXPECT_EQ(south->get_nation()->get_unique_id(), 788);
    // Cities keep distinct ids when a fixed one was taken before.
    std::set<int32_t> ids;
    const DATABASE_TABLE *cities = world.database.get_table(table_ids::cities);
    for (int32_t i = 0; i < cities->get_count(); ++i)
        EXPECT_TRUE(ids.insert(cities->get_record(i)->get_unique_id()).second);

    // Spain's groups: first coordinate above/below, second above/below the one city
    // (0 where the group has no bound on it).
    const int32_t spanish[][3] = {{69, 1, -1}, {70, 1, 1}, {71, -1, 1}, {72, -1, 0}};
    // Group 69, with 1 and -1, lies above the centre on the first coordinate and below it on the
    // second; group 72 is held to the first alone.
    for (const auto &row : spanish)
        for (const TEAM *team : world.first_teams[{796, row[0]}]) {
            const CITY *city = ground_city(team);
            ASSERT_NE(city, nullptr);
            // Compares two truths, so -1 asks for "not above": a ground level with the centre
            // counts as below.
            EXPECT_EQ(city->location_x > centre->location_x, row[1] == 1) << row[0];
            if (row[2] != 0) {
                EXPECT_EQ(city->location_y > centre->location_y, row[2] == 1) << row[0];
            }
        }
    // Portugal's divisions along the first coordinate: north, centre and south.
    for (const TEAM *team : world.first_teams[{788, 62}])
        EXPECT_GT(ground_city(team)->location_x, north->location_x);
    // The middle division is bounded on both sides. All the bounds here are strict, so a ground
    // level with north or south would fit no division, unlike in Spain's groups.
    for (const TEAM *team : world.first_teams[{788, 63}]) {
        EXPECT_LT(ground_city(team)->location_x, north->location_x);
        EXPECT_GT(ground_city(team)->location_x, south->location_x);
    }
    for (const TEAM *team : world.first_teams[{788, 64}])
        EXPECT_LT(ground_city(team)->location_x, south->location_x);
}

TEST(WorldBuilderIberia, GivesSpainsAmateurClubsAndRegionalGroupsTheirLastSeason)
{
    IBERIAN_WORLD world;
    ASSERT_TRUE(world.built);
    // Last season's division is the one these clubs are in now; their places are not checked.
    for (const TEAM *team : world.first_teams[{796, 115064}]) {
        ASSERT_NE(team->get_last_division(), nullptr);
        EXPECT_EQ(team->get_last_division()->get_unique_id(), 115064);
    }
    const DATABASE_TABLE *teams = world.database.get_table(table_ids::teams);
    for (const int32_t id : {814042, 1767, 4200558, 1761, 4203015, 810087, 4200483, 4212428, 4212108, 814517, 810130,
                             4212142, 4212115, 1676, 4212598, 6706358, 814974}) {
        // The same number finds the team here and must be its club's id below, so team and club
        // share one id.
        const auto *team = dynamic_cast<const TEAM *>(teams->find_by_id(id));
        ASSERT_NE(team, nullptr) << id;
        ASSERT_NE(team->get_last_division(), nullptr) << id;
        EXPECT_EQ(team->get_last_division()->get_unique_id(), 115064) << id;
        ASSERT_NE(team->get_club(), nullptr);
        EXPECT_EQ(team->get_club()->get_unique_id(), id);
    }
    // Every regional group's clubs finished last season in it, in places 1-20.
    for (int32_t group = 69; group <= 72; ++group) {
        std::set<int32_t> places;
        for (const TEAM *team : world.first_teams[{796, group}]) {
            ASSERT_NE(team->get_last_division(), nullptr);
            EXPECT_EQ(team->get_last_division()->get_unique_id(), group);
            places.insert(team->get_last_position());
        }
        // Twenty different places with 1 the lowest and 20 the highest leave no gap; two clubs
        // sharing a place would make it 19.
        EXPECT_EQ(places.size(), 20u) << group;
        EXPECT_EQ(*places.begin(), 1);
        EXPECT_EQ(*places.rbegin(), 20);
    }
}

TEST(WorldBuilderIberia, RecordsEachTopDivisionsChampionAndADifferentCupHolderFromIt)
{
    IBERIAN_WORLD world;
    ASSERT_TRUE(world.built);
    const DATABASE_TABLE *comps = world.database.get_table(table_ids::competitions);
    // Gives null when the competition, its history or the team at that place is missing, so
    // callers assert the result. The place is an index into the history's teams.
    const auto recorded = [&](int32_t id, int32_t place) -> const TEAM * {
        const auto *comp = dynamic_cast<const COMP *>(comps->find_by_id(id));
        const COMP_HISTORY *history = comp ? comp->get_history() : nullptr;
        return history ? dynamic_cast<const TEAM *>(history->teams[place]) : nullptr;
    };
    const struct
    {
        int32_t nation, top_division, cup;
    } nations[] = {{796, 67, 1301422}, {788, 60, 1301421}};
    for (const auto &row : nations) {
        const TEAM *champion = recorded(row.top_division, COMP_HISTORY::winner);
        const TEAM *holder = recorded(row.cup, COMP_HISTORY::winner);
        ASSERT_NE(champion, nullptr) << row.nation;
        ASSERT_NE(holder, nullptr) << row.nation;
        // Both are known to be set by now; a null and a club would also count as different.
        EXPECT_NE(champion, holder) << row.nation;
        // The best-known club is the champion.
        for (const TEAM *team : world.first_teams[{row.nation, row.top_division}])
            EXPECT_LE(team->get_reputation(), champion->get_reputation()) << row.nation;
        // The cup's holder must play in the top division as well, so a holder from a lower one
        // fails.
        for (const TEAM *team : {champion, holder})
            EXPECT_EQ(team->get_division()->get_unique_id(), row.top_division) << row.nation;
    }
}
