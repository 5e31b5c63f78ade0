#include "seed_world.h"

#include "competitions/comp.h"
#include "competitions/comp_records.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace {

class WorldBuilderCzechRussia : public SeedWorld
{
protected:
    // Each listed competition stands for the nation and holds no club of its own; the
    // stage names are there; every club finished last season in its own division, each
    // place once; the champion was the cup's runner-up and the cup's winner the league's.
    static void expect_records(int32_t nation_id, std::map<int32_t, std::vector<const TEAM *>> &leagues,
                               std::initializer_list<int32_t> comps, int32_t top, int32_t cup,
                               std::initializer_list<int32_t> stage_names)
    {
        for (const int32_t id : comps) {
            ASSERT_NE(comp(id), nullptr) << id;
            ASSERT_NE(comp(id)->get_nation(), nullptr) << id;
            EXPECT_EQ(comp(id)->get_nation()->get_unique_id(), nation_id) << id;
            EXPECT_TRUE(leagues[id].empty()) << id;
        }
        for (const int32_t id : stage_names)
            EXPECT_NE(database->get_table(table_ids::stage_names)->find_by_id(id), nullptr) << id;
        for (const auto &[id, members] : leagues) {
            std::vector<int32_t> places(members.size() + 1, 0);
            for (const TEAM *team : members) {
                ASSERT_EQ(team->get_last_division(), team->get_division()) << id;
                ASSERT_GE(team->get_last_position(), 1) << id;
                ASSERT_LE(team->get_last_position(), members.size()) << id;
                ++places[team->get_last_position()];
            }
            for (size_t p = 1; p < places.size(); ++p)
                EXPECT_EQ(places[p], 1) << id << " place " << p;
        }
        const COMP_HISTORY *league = comp(top)->get_history();
        const COMP_HISTORY *winners = comp(cup)->get_history();
        ASSERT_NE(league, nullptr);
        ASSERT_NE(winners, nullptr);
        EXPECT_EQ(league->teams[COMP_HISTORY::winner], winners->teams[COMP_HISTORY::runner_up]);
        EXPECT_EQ(winners->teams[COMP_HISTORY::winner], league->teams[COMP_HISTORY::runner_up]);
    }
};

} // namespace

// Two leagues of 16 over seven holding divisions, which hold the cup's 80 and more.
TEST_F(WorldBuilderCzechRussia, CzechDivisionsLevelsCupAndPast)
{
    auto leagues = leagues_of(763);
    const std::pair<int32_t, size_t> exactly[] = {{131287, 16}, {131288, 16}, {136041, 18},
                                                  {136042, 16}, {136043, 17}, {136044, 16},
                                                  {136045, 16}, {136046, 16}, {136047, 16}};
    size_t held = 0;
    for (const auto &[id, count] : exactly) {
        EXPECT_EQ(leagues[id].size(), count) << id;
        held += id > 131288 ? leagues[id].size() : 0;
    }
    EXPECT_GE(held, 80u);
    expect_records(763, leagues, {145433, 145434, 136040}, 131287, 136040, {6, 7, 8, 9, 17, 18, 20});
}

// The top division of 16, the first division of 22, six regions of at least ten for the
// cup's picks, and the division below the first that the rules do not make.
TEST_F(WorldBuilderCzechRussia, RussianDivisionsRegionsCupAndPast)
{
    auto leagues = leagues_of(791);
    EXPECT_EQ(leagues[130486].size(), 16u);
    EXPECT_EQ(leagues[130487].size(), 22u);
    for (int32_t id = 130488; id <= 130493; ++id)
        EXPECT_GE(leagues[id].size(), 10u) << id;
    expect_records(791, leagues, {145435, 130694, 130494}, 130486, 130694, {6, 7, 8, 9, 17, 18, 20, 21});
}
