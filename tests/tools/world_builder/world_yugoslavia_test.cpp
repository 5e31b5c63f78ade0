/*
 * Builds one world for the whole suite and checks the nation's competitions in two tests that only
 * read it. The first groups first teams by division and checks sizes, last season's places and the
 * recorded winners. The second takes five cities as region borders and checks that each regional
 * club's ground falls in its own region and in no other.
 */
#include "tools/world_builder/world_builder.h"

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

constexpr int32_t yugoslavia = 802;

// The database is static because building a world once serves both tests. The suite's set-up runs
// before the first test, SetUp before each one.
class WorldBuilderYugoslavia : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        database = std::make_unique<DATABASE>();
        WORLD_BUILDER::OPTIONS options;
        options.preset = WORLD_BUILDER::PRESET::world;
        options.seed = 3;
        options.size = 0;
        // The result is kept rather than asserted here, so that SetUp can report a failed build in
        // each test.
        built = WORLD_BUILDER(options).build(*database);
    }

    // Frees the world when the suite ends instead of leaving it to the destruction of static
    // objects.
    static void TearDownTestSuite() { database.reset(); }

    // A fatal failure in SetUp keeps the test body from running, so no test reads a world that
    // failed to build.
    void SetUp() override { ASSERT_TRUE(built); }

    static const COMP *comp(int32_t id)
    {
        return dynamic_cast<const COMP *>(database->get_table(table_ids::competitions)->find_by_id(id));
    }

    static std::unique_ptr<DATABASE> database;
    static bool built;
};

std::unique_ptr<DATABASE> WorldBuilderYugoslavia::database;
bool WorldBuilderYugoslavia::built = false;

} // namespace

TEST_F(WorldBuilderYugoslavia, DivisionsLevelsCupAndPast)
{
    std::map<int32_t, std::vector<const TEAM *>> leagues;
    const DATABASE_TABLE *teams = database->get_table(table_ids::teams);
    for (int32_t i = 0; i < teams->get_count(); ++i) {
        const auto *team = dynamic_cast<const TEAM *>(teams->get_record(i));
        if (team && team->get_kind() == TEAM_BASE::first_team && team->get_division() && team->get_nation() &&
            team->get_nation()->get_unique_id() == yugoslavia)
            leagues[team->get_division()->get_unique_id()].push_back(team);
    }
    // Division ids with their exact number of first teams. The four divisions of twelve are the
    // regional ones, 48 clubs together, which the second test counts again.
    const std::pair<int32_t, size_t> exactly[] = {{132321, 18},  {5745011, 12}, {5745014, 12}, {5745017, 12},
                                                  {5745020, 12}, {5756180, 18}, {5756178, 18}, {5756176, 18},
                                                  {5756173, 18}, {5754884, 18}, {5754885, 18}, {5754888, 16}};
    for (const auto &[id, count] : exactly)
        EXPECT_EQ(leagues[id].size(), count) << id;
    EXPECT_GE(leagues[132323].size(), 80u);
    // The two levels and the cup stand as competitions of the nation; the levels hold no
    // club of their own.
    for (const int32_t id : {132322, 147006, 136499}) {
        ASSERT_NE(comp(id), nullptr) << id;
        ASSERT_NE(comp(id)->get_nation(), nullptr) << id;
        EXPECT_EQ(comp(id)->get_nation()->get_unique_id(), yugoslavia) << id;
        // Indexing adds an empty entry for an id that has no teams. The loop over the divisions
        // below then meets these entries too, but with no members it has no place to check.
        EXPECT_TRUE(leagues[id].empty()) << id;
    }
    for (const int32_t id : {6, 7, 17, 18, 20, 153, 154, 155})
        EXPECT_NE(database->get_table(table_ids::stage_names)->find_by_id(id), nullptr) << id;

    // Last season's places by division and the champion ahead of the cup winner.
    for (const auto &[id, members] : leagues) {
        // Slot 0 is unused: a division of 12 gets 13 counters, and each of 1 to 12 must end at
        // one.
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
    const COMP_HISTORY *league = comp(132321)->get_history();
    const COMP_HISTORY *cup = comp(136499)->get_history();
    ASSERT_NE(league, nullptr);
    ASSERT_NE(cup, nullptr);
    // League and cup name the same two clubs in opposite order.
    EXPECT_EQ(league->teams[COMP_HISTORY::winner], cup->teams[COMP_HISTORY::runner_up]);
    EXPECT_EQ(cup->teams[COMP_HISTORY::winner], league->teams[COMP_HISTORY::runner_up]);
}

// Every regional club's ground lies inside its own region's bounds and outside the others':
// the west below the first city's first coordinate, the centre between the second's and
// the third's (south or north of the fourth's second coordinate), the east from the fifth's.
TEST_F(WorldBuilderYugoslavia, RegionalGroundsLieInsideTheirRegions)
{
    std::map<int32_t, const CITY *> bounds;
    // The cities whose coordinates mark the borders must exist before the lambda below
    // dereferences them, and they must belong to the nation itself.
    for (const int32_t id : {131117, 136458, 5740484, 120780, 102970}) {
        bounds[id] = find_city_by_id(*database, id);
        ASSERT_NE(bounds[id], nullptr) << id;
        ASSERT_NE(bounds[id]->get_nation(), nullptr) << id;
        EXPECT_EQ(bounds[id]->get_nation()->get_unique_id(), yugoslavia) << id;
    }
    // Regions are numbered 0 west, 1 and 2 the centre's lower and upper half by y, and 3 east. The
    // borders are inclusive, so a centre ground exactly on the y of city 120780 would match both 1
    // and 2 and fail the check below.
    const auto in_region = [&](int32_t region, float x, float y) {
        const bool centre = x >= bounds[136458]->location_x && x <= bounds[5740484]->location_x;
        switch (region) {
        case 0:
            return x <= bounds[131117]->location_x;
        case 1:
            return centre && y <= bounds[120780]->location_y;
        case 2:
            return centre && y >= bounds[120780]->location_y;
        default:
            return x >= bounds[102970]->location_x;
        }
    };
    // The order must match the region numbers in the switch above, since the index is passed on as
    // the region.
    const int32_t regions[] = {5745011, 5745014, 5745017, 5745020};
    int32_t checked = 0;
    const DATABASE_TABLE *teams = database->get_table(table_ids::teams);
    for (int32_t i = 0; i < teams->get_count(); ++i) {
        const auto *team = dynamic_cast<const TEAM *>(teams->get_record(i));
        const COMP *division = team ? team->get_division() : nullptr;
        // A team without a division never enters this loop. Neither the team's kind nor its nation
        // is filtered here.
        for (int32_t r = 0; division && r < 4; ++r) {
            if (division->get_unique_id() != regions[r])
                continue;
            const CITY *city = team->get_stadium() ? team->get_stadium()->get_city() : nullptr;
            ASSERT_NE(city, nullptr) << team->get_unique_id();
            // All four regions are tried, so a ground that lies in its own region but also in a
            // neighbour's fails.
            for (int32_t other = 0; other < 4; ++other)
                EXPECT_EQ(in_region(other, city->location_x, city->location_y), other == r)
                    << team->get_unique_id() << " " << other;
            ++checked;
        }
    }
    // Four regions of twelve clubs make 48. Without this count the test would pass even if no team
    // had been found in these divisions.
    EXPECT_EQ(checked, 48);
}
