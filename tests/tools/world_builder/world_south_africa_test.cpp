#include "seed_world.h"

#include "competitions/comp_records.h"
#include "database/clubs/reference_records.h"

#include <cstring>
#include <set>

namespace {

class WorldBuilderSouthAfrica : public SeedWorld
{
protected:
    static int32_t south_africa()
    {
        const DATABASE_TABLE *nations = database->get_table(table_ids::nations);
        for (int32_t i = 0; i < nations->get_count(); ++i) {
            const auto *nation = dynamic_cast<const NATION *>(nations->get_record(i));
            if (nation && std::strcmp(nation->three_letter_code.get_text(), "RSA") == 0)
                return nation->get_unique_id();
        }
        return -1;
    }
};

} // namespace

// The top league, the two regions and the level below with their clubs; the first
// division's parent and the five cups as the nation's competitions holding no club; last
// season's places and the holders the cups read.
TEST_F(WorldBuilderSouthAfrica, DivisionsCupsAndLastSeason)
{
    const int32_t nation = south_africa();
    ASSERT_GT(nation, 0);
    auto leagues = leagues_of(nation);
    for (const auto &[id, count] :
         {std::pair<int32_t, size_t>{131234, 16}, std::pair<int32_t, size_t>{136513, 16},
          std::pair<int32_t, size_t>{136514, 14}})
        EXPECT_EQ(leagues[id].size(), count) << id;
    EXPECT_GE(leagues[136519].size(), 16u);
    for (const int32_t id : {131235, 136517, 136515, 136516, 146958, 148289}) {
        ASSERT_NE(comp(id), nullptr) << id;
        ASSERT_NE(comp(id)->get_nation(), nullptr) << id;
        EXPECT_EQ(comp(id)->get_nation()->get_unique_id(), nation) << id;
        EXPECT_TRUE(leagues[id].empty()) << id;
    }
    for (const int32_t id : {6, 7, 8, 17, 18, 19, 20, 28})
        EXPECT_NE(database->get_table(table_ids::stage_names)->find_by_id(id), nullptr) << id;
    expect_last_places(leagues);

    // The challenge's two clubs play in the top league.
    for (const int32_t id : {1643, 1645}) {
        const auto *team = dynamic_cast<const TEAM *>(database->get_table(table_ids::teams)->find_by_id(id));
        ASSERT_NE(team, nullptr) << id;
        ASSERT_NE(team->get_division(), nullptr) << id;
        EXPECT_EQ(team->get_division()->get_unique_id(), 131234) << id;
        EXPECT_EQ(team->get_kind(), TEAM_BASE::first_team) << id;
    }
    // The league and three cups name a winner and a runner-up of the top league, the two
    // continental records a third too; the charity cup finds four different holders.
    const std::set<const TEAM *> top(leagues[131234].begin(), leagues[131234].end());
    std::set<const TEAM_BASE *> holders;
    for (const int32_t id : {131234, 146958, 136517, 136516, 127299, 131244}) {
        ASSERT_NE(comp(id), nullptr) << id;
        const COMP_HISTORY *history = comp(id)->get_history();
        ASSERT_NE(history, nullptr) << id;
        const bool continental = id == 127299 || id == 131244;
        for (int32_t place = 0; place < (continental ? 3 : 2); ++place) {
            const auto *team = dynamic_cast<const TEAM *>(history->teams[place]);
            EXPECT_EQ(top.count(team), 1u) << id << " " << place;
            if (!continental)
                holders.insert(team);
        }
    }
    EXPECT_GE(holders.size(), 4u);
    EXPECT_EQ(comp(131234)->get_history()->teams[COMP_HISTORY::winner],
              comp(146958)->get_history()->teams[COMP_HISTORY::winner]);
}
