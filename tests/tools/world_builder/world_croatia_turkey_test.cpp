/*
 * Checks a seeded world against the records that two nations' competitions look up by fixed id.
 * Each test first takes leagues_of its nation, a map from competition id to that division's teams,
 * and later checks index that one map. Competitions that must exist but hold no club go through
 * expect_named_comps, and expect_last_places then reads the map as a whole. The remaining checks
 * follow pointers from teams to their ground's city or from a competition to its history.
 */
#include "seed_world.h"

#include "competitions/comp.h"
#include "competitions/comp_records.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <memory>
#include <vector>

namespace {

constexpr int32_t croatia = 761;
constexpr int32_t turkey = 799;

class WorldBuilderCroatiaTurkey : public SeedWorld
{
protected:
    // Each competition stands as one of the nation's and holds no club of its own.
    void expect_named_comps(int32_t nation, std::initializer_list<int32_t> ids,
                            std::map<int32_t, std::vector<const TEAM *>> &leagues)
    {
        // A failed ASSERT leaves this helper and not the calling test: the ids after it go
        // unchecked while the test runs on.
        for (const int32_t id : ids) {
            ASSERT_NE(comp(id), nullptr) << id;
            ASSERT_NE(comp(id)->get_nation(), nullptr) << id;
            EXPECT_EQ(comp(id)->get_nation()->get_unique_id(), nation) << id;
            // Indexing adds an empty entry for an id the map lacks, so a competition without clubs
            // passes and stays in the caller's map.
            EXPECT_TRUE(leagues[id].empty()) << id;
        }
    }
};

// Null stands for a missing team, a missing ground or a ground without a city, so callers assert
// the result before they read a coordinate.
const CITY *ground_city(const TEAM *team)
{
    return team && team->get_stadium() ? team->get_stadium()->get_city() : nullptr;
}

} // namespace

// Croatia's divisions, its two levels and cups, the final ground, the top division's two
// best-known clubs in one city, last season's places and the records the super cup reads.
TEST_F(WorldBuilderCroatiaTurkey, CroatiaDivisionsLevelsCupsAndPast)
{
    auto leagues = leagues_of(croatia);
    for (const int32_t id : {129645, 129987, 129988})
        EXPECT_EQ(leagues[id].size(), 12u) << id;
    for (const int32_t id : {129755, 129757, 129758, 129756, 129759})
        EXPECT_GE(leagues[id].size(), 10u) << id;
    expect_named_comps(croatia, {129646, 145436, 129648, 130934}, leagues);
    for (const int32_t id : {6, 7, 17, 18, 20, 21, 28, 108, 109})
        EXPECT_NE(database->get_table(table_ids::stage_names)->find_by_id(id), nullptr) << id;
    EXPECT_NE(database->get_table(table_ids::stadiums)->find_by_id(129736), nullptr);
    expect_last_places(leagues);

    // Sorts a copy, so the map keeps its own order; clubs of equal reputation stay in the order
    // they had there.
    std::vector<const TEAM *> top = leagues[129645];
    std::stable_sort(top.begin(), top.end(),
                     [](const TEAM *a, const TEAM *b) { return a->get_reputation() > b->get_reputation(); });
    ASSERT_GE(top.size(), 2u);
    // Two clubs without a ground would both give null and pass the equality below.
    ASSERT_NE(ground_city(top[0]), nullptr);
    EXPECT_EQ(ground_city(top[0]), ground_city(top[1]));

    const COMP_HISTORY *league = comp(129645)->get_history();
    const COMP_HISTORY *cup = comp(129648)->get_history();
    ASSERT_NE(league, nullptr);
    ASSERT_NE(cup, nullptr);
    EXPECT_NE(league->teams[COMP_HISTORY::winner], nullptr);
    EXPECT_NE(cup->teams[COMP_HISTORY::winner], nullptr);
    EXPECT_NE(league->teams[COMP_HISTORY::winner], cup->teams[COMP_HISTORY::winner]);
}

// Turkey's divisions, its third level's parent and its cup, last season's places, and every
// group club's ground inside its own group's band of second coordinates.
TEST_F(WorldBuilderCroatiaTurkey, TurkeyDivisionsAndGroupsByTheirGroundsSecondCoordinate)
{
    auto leagues = leagues_of(turkey);
    // The first element spells out the pair type because the list's type is deduced from it; the
    // bare braces after it cannot supply one.
    for (const auto &[id, count] : {std::pair<int32_t, size_t>{130286, 18},
                                    {463479, 18},
                                    {466327, 18},
                                    {466328, 17},
                                    {466329, 17}})
        EXPECT_EQ(leagues[id].size(), count) << id;
    EXPECT_GE(leagues[130277].size(), 10u);
    expect_named_comps(turkey, {463481, 130284}, leagues);
    for (const int32_t id : {6, 7, 8, 17, 18, 20})
        EXPECT_NE(database->get_table(table_ids::stage_names)->find_by_id(id), nullptr) << id;
    expect_last_places(leagues);

    const CITY *north = find_city_by_id(*database, 1301222);
    const CITY *south = find_city_by_id(*database, 130327);
    ASSERT_NE(north, nullptr);
    ASSERT_NE(south, nullptr);
    // Were the two cities the other way round, the middle band would be empty and no ground could
    // lie in it.
    ASSERT_LT(south->location_y, north->location_y);
    const struct
    {
        int32_t group;
        float lowest, highest;
    } bands[] = {{466327, north->location_y, 1e9f},
                 {466328, south->location_y, north->location_y},
                 {466329, -1e9f, south->location_y}};
    // Both ends are exclusive, and 1e9f stands for no bound. With the cities at 36 and 40, a
    // ground at 38 fits the middle band alone, and one at exactly 40 fits none.
    for (const auto &band : bands)
        for (const TEAM *team : leagues[band.group]) {
            const CITY *city = ground_city(team);
            ASSERT_NE(city, nullptr) << band.group;
            EXPECT_GT(city->location_y, band.lowest) << band.group;
            EXPECT_LT(city->location_y, band.highest) << band.group;
        }
}
