/*
 * Builds a world from fixed options and checks Italy's leagues in it, this season's and last
 * season's. A single pass over the teams fills three maps, and most checks after it read those
 * maps: league sizes from clubs_in, named clubs and cup finalists from league_of, promotion and
 * relegation from last_places. Looking up a missing key in these maps adds it, and the sweep over
 * last_places relies on the loops before it having done so.
 */
#include "tools/world_builder/world_builder.h"

#include "competitions/comp.h"
#include "competitions/comp_records.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>
#include <vector>

namespace {

// Gives a missing competition the id -1, which matches none of the league ids compared here.
int32_t id_of(const COMP *comp)
{
    return comp ? comp->get_unique_id() : -1;
}

} // namespace

TEST(WorldBuilderItaly, HoldsTheDivisionsNamedClubsGroundAndLastSeasonsPlaces)
{
    WORLD_BUILDER::OPTIONS options;
    options.preset = WORLD_BUILDER::PRESET::world;
    options.seed = 2;
    options.size = 0;
    DATABASE database;
    ASSERT_TRUE(WORLD_BUILDER(options).build(database));

    constexpr int32_t italy = 776;
    std::map<int32_t, int32_t> clubs_in;
    // Last season's (league, place) of every Italian first team, with the league it is in now.
    std::map<std::pair<int32_t, int32_t>, std::vector<int32_t>> last_places;
    std::map<int32_t, int32_t> league_of;
    const DATABASE_TABLE *teams = database.get_table(table_ids::teams);
    for (int32_t i = 0; i < teams->get_count(); ++i) {
        const auto *team = dynamic_cast<const TEAM *>(teams->get_record(i));
        if (!team || !team->get_nation() || team->get_nation()->get_unique_id() != italy ||
            team->get_kind() != TEAM_BASE::first_team || !team->get_division())
            continue;
        const int32_t league = team->get_division()->get_unique_id();
        ++clubs_in[league];
        league_of[team->get_unique_id()] = league;
        // A club that was 16th in 32 and now plays in 33 adds 33 to the list under {32, 16}; two
        // clubs given the same place make that list two long. A team without a last division is
        // still in the counts above.
        if (team->get_last_division())
            last_places[{id_of(team->get_last_division()), team->get_last_position()}].push_back(league);
    }
    EXPECT_EQ(clubs_in[32], 18);
    EXPECT_EQ(clubs_in[33], 20);
    for (const int32_t division : {34, 35, 36, 37, 38})
        EXPECT_EQ(clubs_in[division], 18) << division;
    EXPECT_GE(clubs_in[1301432], 18);

    // The first season's named clubs play in the second or third level.
    for (const int32_t id : {1176, 1142, 1173, 1179, 1181, 2195, 2201, 2229, 1114, 1126, 1160, 2206, 1104, 1105,
                             1141, 1158, 1150, 1166, 2227, 6100066, 1110, 1124, 2193, 707654, 1165, 2194, 2224,
                             700206}) {
        const auto *club = dynamic_cast<const CLUB *>(database.get_table(table_ids::clubs)->find_by_id(id));
        ASSERT_NE(club, nullptr) << id;
        EXPECT_EQ(club->get_nation() ? club->get_nation()->get_unique_id() : -1, italy) << id;
        // league_of is keyed by team id but looked up by club id here, so an Italian first team
        // must carry the club's own id. An id not in the map reads as 0 and fails.
        EXPECT_TRUE(league_of[id] == 33 || league_of[id] == 34 || league_of[id] == 35) << id;
    }
    EXPECT_NE(database.get_table(table_ids::stadiums)->find_by_id(103079), nullptr);

    // Last season: the top division's 1st-14th stayed and 15th-18th went down; the second
    // division's 1st-4th went up and 17th-20th down into the third level. No place is held twice.
    for (int32_t place = 1; place <= 18; ++place) {
        const auto &where = last_places[{32, place}];
        ASSERT_EQ(where.size(), 1u) << place;
        EXPECT_EQ(where.front(), place <= 14 ? 32 : 33) << place;
    }
    for (int32_t place = 1; place <= 20; ++place) {
        const auto &where = last_places[{33, place}];
        // Places 5 to 16 are not tied to a league here, but the lookup above has already added an
        // empty entry for one nobody holds, which the sweep below then reports.
        if (place > 4 && place < 17)
            continue;
        ASSERT_EQ(where.size(), 1u) << place;
        if (place <= 4) {
            EXPECT_EQ(where.front(), 32) << place;
        } else {
            EXPECT_TRUE(where.front() == 34 || where.front() == 35) << place;
        }
    }
    // In 32 and 33 this finds missing places as well as shared ones, because the loops above
    // looked up every place. In 34 to 38 only places that some team held have an entry, so just
    // sharing is caught.
    for (const auto &[key, where] : last_places) {
        if (key.first >= 32 && key.first <= 38) {
            EXPECT_EQ(where.size(), 1u) << key.first << " " << key.second;
        }
    }

    // Last season's third-level cup final, between two third-level clubs that stayed there
    // without a place the national cup takes them by otherwise (3rd and 4th, or moving).
    const auto *third_level_cup =
        dynamic_cast<const COMP *>(database.get_table(table_ids::competitions)->find_by_id(1301413));
    ASSERT_NE(third_level_cup, nullptr);
    const COMP_HISTORY *final = third_level_cup->get_history();
    ASSERT_NE(final, nullptr);
    const TEAM_BASE *finalists[] = {final->teams[COMP_HISTORY::winner],
                                    final->teams[COMP_HISTORY::runner_up]};
    ASSERT_TRUE(finalists[0] && finalists[1]);
    EXPECT_NE(finalists[0], finalists[1]);
    for (const TEAM_BASE *finalist : finalists) {
        const auto *team = dynamic_cast<const TEAM *>(finalist);
        ASSERT_NE(team, nullptr);
        const int32_t league = league_of[team->get_unique_id()];
        EXPECT_TRUE(league == 34 || league == 35) << team->get_unique_id();
        EXPECT_EQ(id_of(team->get_last_division()), league) << team->get_unique_id();
        // Fifth is the highest place that passes.
        EXPECT_GT(team->get_last_position(), 4) << team->get_unique_id();
    }
}
