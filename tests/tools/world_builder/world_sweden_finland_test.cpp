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

constexpr int32_t sweden = 797;
constexpr int32_t finland = 768;

class WorldBuilderSwedenFinland : public SeedWorld
{
};

} // namespace

// Sweden's divisions, its two regional levels and cup, the division below the third level
// with the play-offs' picks, and each second-level club's ground inside its region only.
TEST_F(WorldBuilderSwedenFinland, SwedensLevelsAndRegions)
{
    std::map<int32_t, std::vector<const TEAM *>> leagues = leagues_of(sweden);
    EXPECT_EQ(leagues[50].size(), 14u);
    EXPECT_EQ(leagues[52].size(), 16u);
    for (int32_t id = 53; id <= 58; ++id)
        EXPECT_EQ(leagues[id].size(), 12u) << id;
    for (int32_t id = 6400089; id <= 6400100; ++id)
        EXPECT_EQ(leagues[id].size(), 12u) << id;
    // 24 listed up and twelve play-off entrants.
    EXPECT_GE(leagues[114506].size(), 36u);
    for (const int32_t id : {126966, 145431, 1301424}) {
        ASSERT_NE(comp(id), nullptr) << id;
        ASSERT_NE(comp(id)->get_nation(), nullptr) << id;
        EXPECT_EQ(comp(id)->get_nation()->get_unique_id(), sweden) << id;
        EXPECT_TRUE(leagues[id].empty()) << id;
    }
    ASSERT_NE(comp(50)->get_history(), nullptr);
    ASSERT_NE(comp(1301424)->get_history(), nullptr);

    std::map<int32_t, const CITY *> bounds;
    for (const int32_t id : {1062, 451, 421, 416, 968, 431, 425}) {
        bounds[id] = find_city_by_id(*database, id);
        ASSERT_NE(bounds[id], nullptr) << id;
    }
    // The regions as their divisions bound them: 53 west of 1062, 54 east of 425, 55 and 57
    // between 416 and 431 north and south of 968, 56 and 58 between 451 and 421 north and
    // south of 421.
    const auto in_region = [&](int32_t region, float x, float y) {
        const bool east_band = x >= bounds[416]->location_x && x <= bounds[431]->location_x;
        const bool west_band = x >= bounds[451]->location_x && x <= bounds[421]->location_x;
        switch (region) {
        case 53:
            return x <= bounds[1062]->location_x;
        case 54:
            return x >= bounds[425]->location_x;
        case 55:
            return east_band && y >= bounds[968]->location_y;
        case 56:
            return west_band && y >= bounds[421]->location_y;
        case 57:
            return east_band && y <= bounds[968]->location_y;
        default:
            return west_band && y <= bounds[421]->location_y;
        }
    };
    for (int32_t region = 53; region <= 58; ++region)
        for (const TEAM *team : leagues[region]) {
            const CITY *city = team->get_stadium() ? team->get_stadium()->get_city() : nullptr;
            ASSERT_NE(city, nullptr) << team->get_unique_id();
            for (int32_t other = 53; other <= 58; ++other)
                EXPECT_EQ(in_region(other, city->location_x, city->location_y), other == region)
                    << team->get_unique_id() << " " << other;
        }
}

// Finland's two divisions, the division below for the cup's top-up and the second level's
// four regions holding clubs for the play-off's picks.
TEST_F(WorldBuilderSwedenFinland, FinlandsLevelAndRegions)
{
    std::map<int32_t, std::vector<const TEAM *>> leagues = leagues_of(finland);
    EXPECT_EQ(leagues[129120].size(), 14u);
    EXPECT_EQ(leagues[129131].size(), 14u);
    EXPECT_GE(leagues[129123].size(), 100u);
    size_t regional = 0;
    for (const int32_t id : {515844, 515845, 515846, 515847}) {
        EXPECT_FALSE(leagues[id].empty()) << id;
        regional += leagues[id].size();
    }
    EXPECT_GE(regional, 4u);
    for (const int32_t id : {145450, 129119}) {
        ASSERT_NE(comp(id), nullptr) << id;
        ASSERT_NE(comp(id)->get_nation(), nullptr) << id;
        EXPECT_EQ(comp(id)->get_nation()->get_unique_id(), finland) << id;
    }
    ASSERT_NE(comp(129120)->get_history(), nullptr);
    ASSERT_NE(comp(129119)->get_history(), nullptr);
    for (const int32_t id : {8, 9, 10, 11, 17, 18, 20, 21, 111, 117})
        EXPECT_NE(database->get_table(table_ids::stage_names)->find_by_id(id), nullptr) << id;
}
