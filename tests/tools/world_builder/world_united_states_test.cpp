#include "seed_world.h"

#include "competitions/comp_records.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team_container.h"

#include <set>

namespace {

class WorldBuilderUnitedStates : public SeedWorld
{
protected:
    static const TEAM *team_at(int32_t id)
    {
        return dynamic_cast<const TEAM *>(database->get_table(table_ids::teams)->find_by_id(id));
    }
};

} // namespace

// The three divisions with their clubs under the ids the rules know; the cups, the
// all-star sides at the final's ground, each in a club of its own outside the leagues, the
// cups' stage names and last season's champion and cup winner.
TEST_F(WorldBuilderUnitedStates, DivisionsCupsAllStarSidesAndLastSeason)
{
    auto leagues = leagues_of(390);
    for (const auto &[id, count] : {std::pair<int32_t, size_t>{40, 10}, std::pair<int32_t, size_t>{42, 18},
                                    std::pair<int32_t, size_t>{43, 18}})
        EXPECT_EQ(leagues[id].size(), count) << id;
    std::set<int32_t> league_clubs;
    for (const TEAM *team : leagues[40])
        league_clubs.insert(team->get_club()->get_unique_id());
    EXPECT_EQ(league_clubs, (std::set<int32_t>{1903, 1904, 1905, 1906, 1907, 1908, 1909, 1910, 1913, 108893}));
    for (const int32_t id : {1301415, 109134, 145437}) {
        ASSERT_NE(comp(id), nullptr) << id;
        ASSERT_NE(comp(id)->get_nation(), nullptr) << id;
        EXPECT_EQ(comp(id)->get_nation()->get_unique_id(), 390) << id;
    }
    for (const int32_t id : {6, 7, 8, 17, 18, 20, 68, 69, 73})
        EXPECT_NE(database->get_table(table_ids::stage_names)->find_by_id(id), nullptr) << id;
    expect_last_places(leagues);

    const auto *ground = database->get_table(table_ids::stadiums)->find_by_id(978162);
    ASSERT_NE(ground, nullptr);
    const TEAM *sides[] = {team_at(109132), team_at(109133)};
    ASSERT_NE(sides[0], nullptr);
    ASSERT_NE(sides[1], nullptr);
    EXPECT_NE(sides[0]->get_club(), sides[1]->get_club());
    for (const TEAM *side : sides) {
        ASSERT_NE(side->get_club(), nullptr);
        EXPECT_EQ(side->get_club()->get_league_comp(), nullptr);
        EXPECT_EQ(side->get_club()->get_team_count(), 1);
        EXPECT_EQ(side->get_division(), nullptr);
        EXPECT_EQ(side->get_stadium(), ground);
    }

    // Last season's champion of the league won it ahead of the next, who won the Open Cup.
    const std::set<const TEAM *> top(leagues[40].begin(), leagues[40].end());
    ASSERT_NE(comp(40)->get_history(), nullptr);
    ASSERT_NE(comp(1301415)->get_history(), nullptr);
    EXPECT_EQ(top.count(dynamic_cast<const TEAM *>(comp(40)->get_history()->teams[COMP_HISTORY::winner])), 1u);
    EXPECT_EQ(top.count(dynamic_cast<const TEAM *>(comp(1301415)->get_history()->teams[COMP_HISTORY::winner])), 1u);
}
