/*
 * Checks that nations 787 and 772 of the built world hold divisions of the right size and a last
 * season that agrees with itself. Each test gathers the nation's teams by division with
 * leagues_of, checks the sizes, then hands the same map to expect_pasts, which reads the winners
 * and runners-up through recorded. The second test goes on to compare grounds by the location_x of
 * their city with that of one dividing city.
 */
#include "seed_world.h"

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

// One world for both nations' checks.
class WorldBuilderPolandGreece : public SeedWorld
{
protected:
    // Gives null when the id names no competition, when that has no history, or when the slot
    // holds no TEAM, so a caller has to check the result before following it. The place is a slot
    // of COMP_HISTORY such as winner.
    static const TEAM *recorded(int32_t id, int32_t place)
    {
        const auto *comp =
            dynamic_cast<const COMP *>(database->get_table(table_ids::competitions)->find_by_id(id));
        const COMP_HISTORY *history = comp ? comp->get_history() : nullptr;
        return history ? dynamic_cast<const TEAM *>(history->teams[place]) : nullptr;
    }

    // The nation's cup record, last season's places in each division by reputation, and its
    // champion ahead of the cup winner.
    static void expect_pasts(int32_t nation, int32_t top, int32_t cup,
                             std::map<int32_t, std::vector<const TEAM *>> &leagues)
    {
        const auto *record =
            dynamic_cast<const COMP *>(database->get_table(table_ids::competitions)->find_by_id(cup));
        ASSERT_NE(record, nullptr) << cup;
        ASSERT_NE(record->get_nation(), nullptr) << cup;
        EXPECT_EQ(record->get_nation()->get_unique_id(), nation) << cup;
        for (auto &[id, members] : leagues) {
            // One counter for each place, with slot 0 left unused so that a place indexes
            // directly: 16 teams take 17 counters.
            std::vector<int32_t> places(members.size() + 1, 0);
            for (const TEAM *team : members) {
                ASSERT_EQ(team->get_last_division(), team->get_division()) << id;
                const uint8_t place = team->get_last_position();
                // The bounds are fatal and come first because the place is used as an index just
                // after.
                ASSERT_GE(place, 1) << id;
                ASSERT_LE(place, members.size()) << id;
                ++places[place];
            }
            // As many teams as places, each place taken once: a shared place would show as a 2 and
            // leave a 0 elsewhere.
            for (size_t p = 1; p < places.size(); ++p)
                EXPECT_EQ(places[p], 1) << id << " place " << p;
        }
        // The two records mirror each other: the team placed 1 is the league's winner and the
        // cup's runner-up, the team placed 2 the cup's winner and the league's runner-up.
        const TEAM *champion = recorded(top, COMP_HISTORY::winner);
        const TEAM *holder = recorded(cup, COMP_HISTORY::winner);
        ASSERT_NE(champion, nullptr) << nation;
        ASSERT_NE(holder, nullptr) << nation;
        EXPECT_EQ(champion->get_last_position(), 1);
        EXPECT_EQ(holder->get_last_position(), 2);
        EXPECT_EQ(recorded(top, COMP_HISTORY::runner_up), holder);
        EXPECT_EQ(recorded(cup, COMP_HISTORY::runner_up), champion);
    }
};

} // namespace

TEST_F(WorldBuilderPolandGreece, PolandHoldsItsDivisionsTheLevelBelowItsCupAndItsPast)
{
    std::map<int32_t, std::vector<const TEAM *>> leagues = leagues_of(787);
    EXPECT_EQ(leagues[129558].size(), 16u);
    EXPECT_EQ(leagues[129559].size(), 18u);
    // Sixteen for the cup, and room to fill the second division.
    EXPECT_GE(leagues[129560].size(), 30u);
    expect_pasts(787, 129558, 129562, leagues);
}

TEST_F(WorldBuilderPolandGreece, GreeceHoldsItsDivisionsItsCupItsPastAndTheFinalsGrounds)
{
    std::map<int32_t, std::vector<const TEAM *>> leagues = leagues_of(772);
    EXPECT_EQ(leagues[129650].size(), 16u);
    EXPECT_EQ(leagues[129651].size(), 16u);
    EXPECT_GE(leagues[129652].size(), 90u);
    // A fatal failure inside returns only from the helper, so the checks on stage names and
    // grounds still run.
    expect_pasts(772, 129650, 129649, leagues);
    for (const int32_t id : {6, 7, 8, 17, 18, 20, 21})
        EXPECT_NE(database->get_table(table_ids::stage_names)->find_by_id(id), nullptr) << id;

    // The dividing city, a ground on each side of it, and clubs of the top division on both.
    const CITY *divide = find_city_by_id(*database, 129631);
    ASSERT_NE(divide, nullptr);
    ASSERT_NE(divide->get_nation(), nullptr);
    EXPECT_EQ(divide->get_nation()->get_unique_id(), 772);
    const DATABASE_TABLE *stadiums = database->get_table(table_ids::stadiums);
    const auto *above = dynamic_cast<const STADIUM *>(stadiums->find_by_id(1300553));
    const auto *below = dynamic_cast<const STADIUM *>(stadiums->find_by_id(1300550));
    ASSERT_NE(above, nullptr);
    ASSERT_NE(below, nullptr);
    ASSERT_NE(above->get_city(), nullptr);
    ASSERT_NE(below->get_city(), nullptr);
    // A city level with the dividing one counts as above, here and in the tally of clubs that
    // follows.
    EXPECT_GE(above->get_city()->location_x, divide->location_x);
    EXPECT_LT(below->get_city()->location_x, divide->location_x);
    // Slot 0 counts the clubs at or above the dividing city's location_x, slot 1 those below it.
    int32_t sides[2] = {0, 0};
    for (const TEAM *team : leagues[129650]) {
        ASSERT_NE(team->get_stadium(), nullptr);
        ASSERT_NE(team->get_stadium()->get_city(), nullptr);
        ++sides[team->get_stadium()->get_city()->location_x >= divide->location_x ? 0 : 1];
    }
    EXPECT_GT(sides[0], 0);
    EXPECT_GT(sides[1], 0);
}
