/*
 * Builds one world in memory from a fixed seed and checks what it holds for nations 793 and 801.
 * Competitions and stage names are looked up by id first. One pass over the team table then counts
 * first teams per nation and league and gathers last season's places, and the size checks after
 * the loop read those tallies. The last part reaches three teams by network index instead.
 */
#include "tools/world_builder/world_builder.h"

#include "competitions/comp.h"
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

TEST(WorldBuilderScotlandWales, HoldsTheLeaguesCupsAndInvitedClubsTheirRulesName)
{
    WORLD_BUILDER::OPTIONS options;
    options.preset = WORLD_BUILDER::PRESET::world;
    options.seed = 2;
    options.size = 0;
    DATABASE database;
    ASSERT_TRUE(WORLD_BUILDER(options).build(database));

    const DATABASE_TABLE *comps = database.get_table(table_ids::competitions);
    // Each pair is a competition id and the id of the nation it must belong to: seven for 793,
    // then five for 801.
    const std::pair<int32_t, int32_t> named[] = {{45, 793},     {46, 793},     {47, 793},     {48, 793},
                                                 {1301430, 793}, {1301431, 793}, {120798, 793}, {130672, 801},
                                                 {130673, 801}, {130674, 801}, {130671, 801}, {130675, 801}};
    for (const auto &[id, nation] : named) {
        // The cast gives null both for an id that isn't in the table and for a record of another
        // type, so the one assertion below covers both.
        const auto *comp = dynamic_cast<const COMP *>(comps->find_by_id(id));
        ASSERT_NE(comp, nullptr) << id;
        ASSERT_NE(comp->get_nation(), nullptr) << id;
        EXPECT_EQ(comp->get_nation()->get_unique_id(), nation) << id;
        EXPECT_GT(comp->get_reputation_level(), 0) << id;
    }
    for (const int32_t id : {6, 7, 8, 9, 17, 18, 20, 28, 43, 44, 73, 108, 109})
        EXPECT_NE(database.get_table(table_ids::stage_names)->find_by_id(id), nullptr) << id;

    // First teams by the nation of their club and their league; last season's places.
    std::map<std::pair<int32_t, int32_t>, int32_t> first_teams;
    std::map<int32_t, std::set<int32_t>> places;
    const DATABASE_TABLE *teams = database.get_table(table_ids::teams);
    for (int32_t i = 0; i < teams->get_count(); ++i) {
        const auto *team = dynamic_cast<const TEAM *>(teams->get_record(i));
        const COMP *league = team ? team->get_division() : nullptr;
        // Teams without a league or a nation are left out here, so the ids read below always have
        // an object behind them.
        if (!league || !team->get_nation() || team->get_kind() != TEAM_BASE::first_team)
            continue;
        const int32_t nation = team->get_nation()->get_unique_id();
        ++first_teams[{nation, league->get_unique_id()}];
        if (nation == 801 && league->get_unique_id() == 130672) {
            EXPECT_EQ(team->get_last_division(), league);
            places[130672].insert(team->get_last_position());
        }
        // Every Welsh ground lies in a city with coordinates.
        if (nation == 801) {
            ASSERT_NE(team->get_stadium(), nullptr);
            const CITY *city = team->get_stadium()->get_city();
            ASSERT_NE(city, nullptr);
            // One coordinate may be zero; only a city with both at zero fails.
            EXPECT_TRUE(city->location_x != 0 || city->location_y != 0);
        }
    }
    // Indexing the map adds a zero for a pair that was never counted, so an absent league shows up
    // as size 0.
    const auto count = [&](int32_t nation, int32_t league) { return first_teams[{nation, league}]; };
    const std::pair<int32_t, int32_t> scottish[] = {{45, 12}, {46, 10}, {47, 10}, {48, 10}};
    for (const auto &[league, size] : scottish)
        EXPECT_EQ(count(793, league), size) << league;
    EXPECT_GE(count(793, 1301432), 16);
    EXPECT_EQ(count(801, 130672), 18);
    EXPECT_GE(count(801, 130673), 50);
    // The set drops repeats, so 18 values from 18 teams mean that no two share a place. The set is
    // ordered, so its first element is the lowest place.
    EXPECT_EQ(places[130672].size(), 18u);
    EXPECT_EQ(*places[130672].begin(), 1);

    // The Premier Cup's invited places hold clubs of England's Football League based in Wales.
    for (const int32_t index : {625, 724, 741}) {
        const auto *team = dynamic_cast<const TEAM *>(database.get_team_by_network_index(index));
        ASSERT_NE(team, nullptr) << index;
        EXPECT_EQ(team->get_kind(), TEAM_BASE::first_team) << index;
        EXPECT_FALSE(team->is_national()) << index;
        ASSERT_NE(team->get_based_nation(), nullptr) << index;
        // This reads the nation the club is based in, not get_nation(), which the counts above
        // use.
        EXPECT_EQ(team->get_based_nation()->get_unique_id(), 801) << index;
        ASSERT_NE(team->get_stadium(), nullptr) << index;
        const CITY *city = team->get_stadium()->get_city();
        EXPECT_TRUE(city->location_x != 0 || city->location_y != 0) << index;
        ASSERT_NE(team->get_division(), nullptr) << index;
        const int32_t league = team->get_division()->get_unique_id();
        EXPECT_TRUE(league >= 12 && league <= 14) << index << " " << league;
    }
}
