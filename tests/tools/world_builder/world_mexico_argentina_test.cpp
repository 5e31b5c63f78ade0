#include "seed_world.h"

#include "competitions/comp_records.h"
#include "database/clubs/reference_records.h"

#include <set>

namespace {

class WorldBuilderMexicoArgentina : public SeedWorld
{
protected:
    static std::set<int32_t> ids_of(const std::vector<const TEAM *> &teams)
    {
        std::set<int32_t> ids;
        for (const TEAM *team : teams)
            ids.insert(team->get_unique_id());
        return ids;
    }

    static bool has_stage_name(int32_t id)
    {
        return database->get_table(table_ids::stage_names)->find_by_id(id) != nullptr;
    }
};

// Mexico's first division under the ids its seasons before the game name, the best-known
// the first of them; the level below with clubs for the relegation play-off; last
// season's places and champion.
TEST_F(WorldBuilderMexicoArgentina, MexicosDivisionsAndTheLevelBelow)
{
    auto leagues = leagues_of(379);
    ASSERT_EQ(leagues[135973].size(), 20u);
    EXPECT_EQ(leagues[135974].size(), 20u);
    EXPECT_GE(leagues[135975].size(), 4u);
    EXPECT_EQ(ids_of(leagues[135973]),
              (std::set<int32_t>{102355, 104360, 1254, 106029, 136014, 116204, 1253, 1258, 106028, 106027,
                                 1260, 102356, 1257, 1255, 102390, 104388, 136007, 1252, 136010, 130799}));
    const auto *best = dynamic_cast<const TEAM *>(database->get_table(table_ids::teams)->find_by_id(102355));
    ASSERT_NE(best, nullptr);
    EXPECT_EQ(best->get_last_position(), 1);
    ASSERT_NE(comp(135973)->get_history(), nullptr);
    EXPECT_EQ(comp(135973)->get_history()->teams[COMP_HISTORY::winner], best);
    for (const int32_t id : {17, 18, 20, 97, 98, 111, 117})
        EXPECT_TRUE(has_stage_name(id)) << id;
    expect_last_places(leagues);
}

// Argentina's divisions under the ids their seasons before the game name, the second
// division's clubs in their two home leagues, the level below with clubs for its
// play-off, and the ladder's stage names.
TEST_F(WorldBuilderMexicoArgentina, ArgentinasDivisionsHomeLeaguesAndTheLevelBelow)
{
    auto leagues = leagues_of(1649);
    ASSERT_EQ(leagues[102421].size(), 20u);
    ASSERT_EQ(leagues[102422].size(), 20u);
    EXPECT_GE(leagues[108573].size(), 4u);
    EXPECT_EQ(ids_of(leagues[102421]),
              (std::set<int32_t>{94, 82, 96, 87, 93, 85, 102462, 98, 102493, 88, 91, 80, 102486, 90, 102489,
                                 102467, 89, 95, 102476, 108542}));
    EXPECT_EQ(ids_of(leagues[102422]),
              (std::set<int32_t>{102485, 108567, 102487, 951327, 102957, 108546, 102472, 3101504, 108545, 102495,
                                 108522, 108538, 108526, 102491, 108571, 108514, 951334, 78, 81, 83}));
    std::map<int32_t, int32_t> home_leagues;
    for (const TEAM *team : leagues[102422]) {
        ASSERT_NE(team->get_extra_comp(), nullptr) << team->get_unique_id();
        ++home_leagues[team->get_extra_comp()->get_unique_id()];
    }
    EXPECT_EQ(home_leagues, (std::map<int32_t, int32_t>{{108508, 10}, {108509, 10}}));
    for (const int32_t id : {108508, 108509}) {
        ASSERT_NE(comp(id), nullptr) << id;
        EXPECT_EQ(comp(id)->get_nation()->get_unique_id(), 1649) << id;
    }
    ASSERT_NE(comp(102421)->get_history(), nullptr);
    for (const int32_t id : {97, 98, 111, 118, 119, 120, 121})
        EXPECT_TRUE(has_stage_name(id)) << id;
    expect_last_places(leagues);
}

} // namespace
