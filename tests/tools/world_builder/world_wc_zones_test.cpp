#include "seed_world.h"

#include "database/clubs/reference_records.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <string>

namespace {

class WorldBuilderWcZones : public SeedWorld
{
};

int32_t region_of(const NATION *nation)
{
    const REGION *region = nation ? nation->get_region() : nullptr;
    return region ? region->get_unique_id() : -1;
}

} // namespace

// One competition per zone on its continent, the zones' stage names, the North and
// Central American nations split into the regions the zone's two lists take them by, and
// the United Kingdom's and Ireland's nations in their own region.
TEST_F(WorldBuilderWcZones, TheZonesOnTheirContinentsAndTheRegionsOfTheirNations)
{
    const std::map<int32_t, int32_t> continents = {{100100, 5}, {100101, 4}, {100102, 2},
                                                   {100103, 6}, {100104, 1}, {100105, 3}};
    for (const auto &[id, continent] : continents) {
        const COMP *zone = comp(id);
        ASSERT_NE(zone, nullptr) << id;
        ASSERT_NE(zone->get_continent(), nullptr) << id;
        EXPECT_EQ(zone->get_continent()->get_unique_id(), continent) << id;
        EXPECT_EQ(zone->get_nation(), nullptr) << id;
    }
    for (const int32_t id : {6, 7, 8, 18, 20, 21, 42, 43, 51, 63, 64, 65, 73})
        EXPECT_NE(database->get_table(table_ids::stage_names)->find_by_id(id), nullptr) << id;

    // The zone leaves six of the continent's 41 nations out: the rest are 25 of the
    // Caribbean's list (regions 3 and 12) and 10 of the other (regions 4 and 9).
    const int32_t never_entered[] = {917496, 917498, 917502, 917506, 917508, 918748};
    std::map<int32_t, int32_t> entered;
    int32_t american = 0;
    const DATABASE_TABLE *nations = database->get_table(table_ids::nations);
    for (int32_t i = 0; i < nations->get_count(); ++i) {
        const auto *nation = dynamic_cast<const NATION *>(nations->get_record(i));
        if (!nation)
            continue;
        const int32_t region = region_of(nation);
        if (region == 14) {
            EXPECT_EQ(nation->get_continent()->get_unique_id(), 3);
        }
        if (!nation->get_continent() || nation->get_continent()->get_unique_id() != 4)
            continue;
        ++american;
        EXPECT_NE(region, -1) << nation->get_unique_id();
        if (std::find(std::begin(never_entered), std::end(never_entered), nation->get_unique_id()) ==
            std::end(never_entered))
            ++entered[region == 3 || region == 12 ? 0 : 1];
    }
    EXPECT_EQ(american, 41);
    EXPECT_EQ(entered[0], 25);
    EXPECT_EQ(entered[1], 10);
    const auto nation = [](int32_t id) {
        return dynamic_cast<const NATION *>(database->get_table(table_ids::nations)->find_by_id(id));
    };
    EXPECT_EQ(region_of(nation(390)), 9);
    EXPECT_EQ(region_of(nation(366)), 4);
    EXPECT_EQ(region_of(nation(377)), 3);
    EXPECT_EQ(region_of(nation(765)), 14);
    EXPECT_EQ(region_of(nation(771)), -1);
}
