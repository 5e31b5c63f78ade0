#include "seed_world.h"

#include "database/clubs/reference_records.h"
#include "tools/world_builder/world_manifest.h"

#include <string>

namespace {

class WorldBuilderInterQualifiers : public SeedWorld
{
};

} // namespace

// The three qualifying competitions on their continents, the stage names they play beyond
// the groups, and the national sides the fixed groups name by their nations' ids: England's
// at the national ground of the load's stadium change, the United States' club that stood
// there before on a ground and id of its own.
TEST_F(WorldBuilderInterQualifiers, TheCompetitionsTheirContinentsAndTheSidesTheGroupsName)
{
    const struct
    {
        int32_t id;
        int32_t continent;
    } rows[] = {{147032, 1}, {100109, 3}, {102412, 2}};
    for (const auto &row : rows) {
        const COMP *qualifying = comp(row.id);
        ASSERT_NE(qualifying, nullptr) << row.id;
        ASSERT_NE(qualifying->get_continent(), nullptr) << row.id;
        EXPECT_EQ(qualifying->get_continent()->get_unique_id(), row.continent) << row.id;
        EXPECT_EQ(qualifying->get_nation(), nullptr) << row.id;
    }
    for (const int32_t id : {21, 28, 63, 73})
        EXPECT_NE(database->get_table(table_ids::stage_names)->find_by_id(id), nullptr) << id;

    const DATABASE_TABLE *teams = database->get_table(table_ids::teams);
    for (const int32_t nation : {5, 30, 55, 129511, 752, 765, 802}) {
        const auto *side = dynamic_cast<const TEAM *>(teams->find_by_id(nation));
        ASSERT_NE(side, nullptr) << nation;
        EXPECT_TRUE(side->is_national()) << nation;
        ASSERT_NE(side->get_nation(), nullptr) << nation;
        EXPECT_EQ(side->get_nation()->get_unique_id(), nation);
    }
    const auto *england = dynamic_cast<const TEAM *>(teams->find_by_id(world_ids::team_with_stadium_change));
    ASSERT_NE(england->get_stadium(), nullptr);
    EXPECT_EQ(england->get_stadium()->get_unique_id(), world_ids::stadium_of_stadium_change);
    // Sides of nations outside the two tables keep counted ids.
    const auto *kazakhstan = dynamic_cast<const NATION *>(database->get_table(table_ids::nations)->find_by_id(119));
    ASSERT_NE(kazakhstan, nullptr);
    ASSERT_NE(kazakhstan->get_team(0), nullptr);
    EXPECT_GE(kazakhstan->get_team(0)->get_unique_id(), 1000);
}
