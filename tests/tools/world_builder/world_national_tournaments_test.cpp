#include "seed_world.h"

#include "database/clubs/reference_records.h"

#include <map>
#include <string>

namespace {

class WorldBuilderNationalTournaments : public SeedWorld
{
};

} // namespace

// The World Cup finals' competition, which no nation or continent holds, the names of its
// stages, groups and rounds, and ten grounds at least in each nation the hosts manager
// names for an edition of it, whose ten host places each name a ground of their own.
TEST_F(WorldBuilderNationalTournaments, TheWorldCupItsStageNamesAndItsHostsGrounds)
{
    const COMP *finals = comp(1301385);
    ASSERT_NE(finals, nullptr);
    EXPECT_EQ(std::string(finals->get_short_name().get_text()), "World Cup");
    EXPECT_EQ(finals->get_nation(), nullptr);
    EXPECT_EQ(finals->get_continent(), nullptr);
    for (const int32_t id : {7, 17, 18, 19, 20, 73, 76, 77, 78, 79, 80, 81, 82, 83})
        EXPECT_NE(database->get_table(table_ids::stage_names)->find_by_id(id), nullptr) << id;

    std::map<int32_t, int32_t> grounds;
    const DATABASE_TABLE *stadiums = database->get_table(table_ids::stadiums);
    for (int32_t i = 0; i < stadiums->get_count(); ++i)
        if (const auto *ground = dynamic_cast<const STADIUM *>(stadiums->get_record(i)); ground && ground->get_nation())
            ++grounds[ground->get_nation()->get_unique_id()];
    for (const int32_t host : {116, 135, 771})
        EXPECT_GE(grounds[host], 10) << host;
}
