#include "tools/world_builder/world_builder.h"

#include "competitions/comp.h"
#include "competitions/comp_records.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <memory>
#include <vector>

namespace {

constexpr int32_t croatia = 761;
constexpr int32_t turkey = 799;

class WorldBuilderCroatiaTurkey : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        database = std::make_unique<DATABASE>();
        WORLD_BUILDER::OPTIONS options;
        options.preset = WORLD_BUILDER::PRESET::world;
        options.seed = 3;
        options.size = 0;
        built = WORLD_BUILDER(options).build(*database);
    }

    static void TearDownTestSuite() { database.reset(); }

    void SetUp() override { ASSERT_TRUE(built); }

    static const COMP *comp(int32_t id)
    {
        return dynamic_cast<const COMP *>(database->get_table(table_ids::competitions)->find_by_id(id));
    }

    // The nation's first teams by their division.
    static std::map<int32_t, std::vector<const TEAM *>> leagues_of(int32_t nation)
    {
        std::map<int32_t, std::vector<const TEAM *>> leagues;
        const DATABASE_TABLE *teams = database->get_table(table_ids::teams);
        for (int32_t i = 0; i < teams->get_count(); ++i) {
            const auto *team = dynamic_cast<const TEAM *>(teams->get_record(i));
            if (team && team->get_kind() == TEAM_BASE::first_team && team->get_division() && team->get_nation() &&
                team->get_nation()->get_unique_id() == nation)
                leagues[team->get_division()->get_unique_id()].push_back(team);
        }
        return leagues;
    }

    // Each competition stands as one of the nation's and holds no club of its own.
    void expect_named_comps(int32_t nation, std::initializer_list<int32_t> ids,
                            std::map<int32_t, std::vector<const TEAM *>> &leagues)
    {
        for (const int32_t id : ids) {
            ASSERT_NE(comp(id), nullptr) << id;
            ASSERT_NE(comp(id)->get_nation(), nullptr) << id;
            EXPECT_EQ(comp(id)->get_nation()->get_unique_id(), nation) << id;
            EXPECT_TRUE(leagues[id].empty()) << id;
        }
    }

    // Every club finished its division last season, one club a place.
    void expect_last_places(const std::map<int32_t, std::vector<const TEAM *>> &leagues)
    {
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
    }

    static std::unique_ptr<DATABASE> database;
    static bool built;
};

std::unique_ptr<DATABASE> WorldBuilderCroatiaTurkey::database;
bool WorldBuilderCroatiaTurkey::built = false;

const CITY *ground_city(const TEAM *team)
{
    return team && team->get_stadium() ? team->get_stadium()->get_city() : nullptr;
}

} // namespace

// Croatia's divisions, its two levels and cups, the final ground, the top division's two
// best-known clubs in one city, last season's places and the records the super cup reads.
TEST_F(WorldBuilderCroatiaTurkey, CroatiaDivisionsLevelsCupsAndPast)
{
    auto leagues = leagues_of(croatia);
    for (const int32_t id : {129645, 129987, 129988})
        EXPECT_EQ(leagues[id].size(), 12u) << id;
    for (const int32_t id : {129755, 129757, 129758, 129756, 129759})
        EXPECT_GE(leagues[id].size(), 10u) << id;
    expect_named_comps(croatia, {129646, 145436, 129648, 130934}, leagues);
    for (const int32_t id : {6, 7, 17, 18, 20, 21, 28, 108, 109})
        EXPECT_NE(database->get_table(table_ids::stage_names)->find_by_id(id), nullptr) << id;
    EXPECT_NE(database->get_table(table_ids::stadiums)->find_by_id(129736), nullptr);
    expect_last_places(leagues);

    std::vector<const TEAM *> top = leagues[129645];
    std::stable_sort(top.begin(), top.end(),
                     [](const TEAM *a, const TEAM *b) { return a->get_reputation() > b->get_reputation(); });
    ASSERT_GE(top.size(), 2u);
    ASSERT_NE(ground_city(top[0]), nullptr);
    EXPECT_EQ(ground_city(top[0]), ground_city(top[1]));

    const COMP_HISTORY *league = comp(129645)->get_history();
    const COMP_HISTORY *cup = comp(129648)->get_history();
    ASSERT_NE(league, nullptr);
    ASSERT_NE(cup, nullptr);
    EXPECT_NE(league->teams[COMP_HISTORY::winner], nullptr);
    EXPECT_NE(cup->teams[COMP_HISTORY::winner], nullptr);
    EXPECT_NE(league->teams[COMP_HISTORY::winner], cup->teams[COMP_HISTORY::winner]);
}

// Turkey's divisions, its third level's parent and its cup, last season's places, and every
// group club's ground inside its own group's band of second coordinates.
TEST_F(WorldBuilderCroatiaTurkey, TurkeyDivisionsAndGroupsByTheirGroundsSecondCoordinate)
{
    auto leagues = leagues_of(turkey);
    for (const auto &[id, count] : {std::pair<int32_t, size_t>{130286, 18},
                                    {463479, 18},
                                    {466327, 18},
                                    {466328, 17},
                                    {466329, 17}})
        EXPECT_EQ(leagues[id].size(), count) << id;
    EXPECT_GE(leagues[130277].size(), 10u);
    expect_named_comps(turkey, {463481, 130284}, leagues);
    for (const int32_t id : {6, 7, 8, 17, 18, 20})
        EXPECT_NE(database->get_table(table_ids::stage_names)->find_by_id(id), nullptr) << id;
    expect_last_places(leagues);

    const CITY *north = find_city_by_id(*database, 1301222);
    const CITY *south = find_city_by_id(*database, 130327);
    ASSERT_NE(north, nullptr);
    ASSERT_NE(south, nullptr);
    ASSERT_LT(south->location_y, north->location_y);
    const struct
    {
        int32_t group;
        float lowest, highest;
    } bands[] = {{466327, north->location_y, 1e9f},
                 {466328, south->location_y, north->location_y},
                 {466329, -1e9f, south->location_y}};
    for (const auto &band : bands)
        for (const TEAM *team : leagues[band.group]) {
            const CITY *city = ground_city(team);
            ASSERT_NE(city, nullptr) << band.group;
            EXPECT_GT(city->location_y, band.lowest) << band.group;
            EXPECT_LT(city->location_y, band.highest) << band.group;
        }
}
