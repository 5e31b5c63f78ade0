#include "seed_world.h"

#include "competitions/comp.h"
#include "competitions/comp_records.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace {

constexpr int32_t norway = 786;
constexpr int32_t denmark = 764;
constexpr int32_t non_league_pool = 1301432;

class WorldBuilderNorwayDenmark : public SeedWorld
{
};

} // namespace

// Norway's two divisions, the four regions of its second level, the division below them
// holding the cup's 42, the second level's and the cup's records and last season's history.
TEST_F(WorldBuilderNorwayDenmark, NorwaysLevelsAndCup)
{
    std::map<int32_t, std::vector<const TEAM *>> leagues = leagues_of(norway);
    EXPECT_EQ(leagues[1300397].size(), 14u);
    EXPECT_EQ(leagues[1300398].size(), 16u);
    for (int32_t id = 1300603; id <= 1300606; ++id)
        EXPECT_EQ(leagues[id].size(), 14u) << id;
    EXPECT_GE(leagues[1301420].size(), 80u);
    for (const int32_t id : {145428, 1301419}) {
        ASSERT_NE(comp(id), nullptr) << id;
        ASSERT_NE(comp(id)->get_nation(), nullptr) << id;
        EXPECT_EQ(comp(id)->get_nation()->get_unique_id(), norway) << id;
    }
    ASSERT_NE(comp(1300397)->get_history(), nullptr);
    ASSERT_NE(comp(1301419)->get_history(), nullptr);
    for (const int32_t id : {6, 7, 8, 9, 17, 18, 20, 21})
        EXPECT_NE(database->get_table(table_ids::stage_names)->find_by_id(id), nullptr) << id;
}

// Denmark's three divisions, its cup's record, non-league clubs of which some played in the
// second division last season, every league club's ground in a city.
TEST_F(WorldBuilderNorwayDenmark, DenmarksDivisionsAndTheClubsBelow)
{
    std::map<int32_t, std::vector<const TEAM *>> leagues = leagues_of(denmark);
    EXPECT_EQ(leagues[6].size(), 12u);
    EXPECT_EQ(leagues[7].size(), 16u);
    EXPECT_EQ(leagues[8].size(), 16u);
    ASSERT_NE(comp(1301406), nullptr);
    ASSERT_NE(comp(6)->get_history(), nullptr);
    ASSERT_NE(comp(1301406)->get_history(), nullptr);
    size_t from_second = 0;
    for (const TEAM *team : leagues[non_league_pool])
        if (team->get_last_division() == comp(8))
            ++from_second;
    EXPECT_GE(from_second, 3u);
    EXPECT_LT(from_second, leagues[non_league_pool].size());
    size_t without_city = 0;
    for (const int32_t id : {6, 7, 8})
        for (const TEAM *team : leagues[id]) {
            ASSERT_NE(team->get_stadium(), nullptr) << team->get_unique_id();
            without_city += team->get_stadium()->get_city() == nullptr;
        }
    EXPECT_EQ(without_city, 0u);
}
