#include "seed_world.h"

#include "competitions/comp_records.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team_container.h"

#include <map>
#include <set>

namespace {

class WorldBuilderAmericas : public SeedWorld
{
};

} // namespace

// The two cups on their continents, the South American one with last season's holder, the
// names of their rounds and stages, the Mexican first division's five seasons, and every
// nation the cups take a club of, with first teams that finished a league last season.
TEST_F(WorldBuilderAmericas, CupsHoldersMexicanChampionsAndTheNationsClubs)
{
    for (const auto &[id, continent] : {std::pair<int32_t, int32_t>{1301417, 4}, {102415, 6}}) {
        ASSERT_NE(comp(id), nullptr) << id;
        ASSERT_NE(comp(id)->get_continent(), nullptr) << id;
        EXPECT_EQ(comp(id)->get_continent()->get_unique_id(), continent) << id;
        EXPECT_EQ(comp(id)->get_nation(), nullptr) << id;
    }
    const COMP_HISTORY *south = comp(102415)->get_history();
    ASSERT_NE(south, nullptr);
    ASSERT_NE(south->teams[COMP_HISTORY::winner], nullptr);
    EXPECT_EQ(south->teams[COMP_HISTORY::winner]->get_nation()->get_continent()->get_unique_id(), 6);
    for (const int32_t id : {6, 7, 17, 18, 20, 28, 73})
        EXPECT_NE(database->get_table(table_ids::stage_names)->find_by_id(id), nullptr) << id;

    // Five seasons of Mexico's first division, 1997 to 2001, won by four clubs of it.
    std::map<int16_t, const TEAM_BASE *> mexican;
    const DATABASE_TABLE *histories = database->get_table(table_ids::competition_histories);
    for (int32_t i = 0; i < histories->get_count(); ++i)
        if (const auto *season = dynamic_cast<const COMP_HISTORY *>(histories->get_record(i));
            season && season->comp == comp(135973))
            mexican[season->year] = season->teams[COMP_HISTORY::winner];
    ASSERT_EQ(mexican.size(), 5u);
    EXPECT_EQ(mexican.begin()->first, 1997);
    EXPECT_EQ(comp(135973)->get_history()->year, 2001);
    std::set<const TEAM_BASE *> champions;
    for (const auto &[year, winner] : mexican) {
        ASSERT_NE(winner, nullptr) << year;
        EXPECT_EQ(dynamic_cast<const TEAM *>(winner)->get_division(), comp(135973)) << year;
        champions.insert(winner);
    }
    EXPECT_EQ(champions.size(), 4u);

    // Each nation without an association that a cup takes clubs of: eight first teams
    // with squads, placed in a league of last season on the nation's continent.
    for (const int32_t nation :
         {362, 366, 370, 373, 376, 377, 382, 389, 1650, 1652, 1654, 1655, 1656, 1657, 1658}) {
        std::map<const COMP *, std::vector<const TEAM *>> last;
        const DATABASE_TABLE *teams = database->get_table(table_ids::teams);
        for (int32_t i = 0; i < teams->get_count(); ++i) {
            auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
            if (team && !team->is_national() && team->get_nation() &&
                team->get_nation()->get_unique_id() == nation) {
                EXPECT_EQ(team->get_kind(), TEAM_BASE::first_team);
                EXPECT_GE(team->get_players().get_count(), 16) << nation;
                last[team->get_last_division()].push_back(team);
            }
        }
        ASSERT_EQ(last.size(), 1u) << nation;
        const COMP *league = last.begin()->first;
        ASSERT_NE(league, nullptr) << nation;
        EXPECT_EQ(last.begin()->second.size(), 8u) << nation;
        ASSERT_NE(league->get_continent(), nullptr) << nation;
        EXPECT_EQ(league->get_continent()->get_unique_id(), nation < 1000 ? 4 : 6) << nation;
        std::map<int32_t, std::vector<const TEAM *>> placed = {
            {league->get_unique_id(), last.begin()->second}};
        for (const TEAM *team : last.begin()->second)
            EXPECT_EQ(team->get_division(), nullptr) << nation;
        for (const auto &[id, members] : placed) {
            std::set<int32_t> places;
            for (const TEAM *team : members)
                places.insert(team->get_last_position());
            EXPECT_EQ(places.size(), members.size()) << nation;
        }
    }
}
