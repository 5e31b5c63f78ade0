/*
 * Builds one world from a fixed seed and checks the Belgian and Dutch divisions, along with the
 * champions and cup holders of four top divisions and the winners of two Italian third-level ones.
 * First teams are counted once by nation and league, and the size checks read from that count. The
 * winners are read from the competitions' histories and then compared with the divisions their
 * teams stand in now.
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
#include <utility>

TEST(WorldBuilderBelgiumNetherlands, HoldsTheDivisionsAndTheClubsTheirRulesName)
{
    WORLD_BUILDER::OPTIONS options;
    options.preset = WORLD_BUILDER::PRESET::world;
    options.seed = 3;
    options.size = 0;
    DATABASE database;
    ASSERT_TRUE(WORLD_BUILDER(options).build(database));

    // Keyed by nation and league together, so a competition that holds teams of several nations is
    // counted for each of them apart.
    std::map<std::pair<int32_t, int32_t>, int32_t> first_teams;
    const DATABASE_TABLE *teams = database.get_table(table_ids::teams);
    for (int32_t i = 0; i < teams->get_count(); ++i) {
        const auto *team = dynamic_cast<const TEAM *>(teams->get_record(i));
        const COMP *league = team ? team->get_division() : nullptr;
        // A record that is no TEAM leaves the league null, so the first test also keeps the later
        // ones from following a null team.
        if (!league || !team->get_nation() || team->get_kind() != TEAM_BASE::first_team)
            continue;
        ++first_teams[{team->get_nation()->get_unique_id(), league->get_unique_id()}];
    }
    // A pair never counted reads as 0, since indexing the map adds it with that value.
    const auto count = [&](int32_t nation, int32_t league) { return first_teams[{nation, league}]; };
    // Each row is a division and its exact number of first teams: {3, 16} asks for 16 Belgian
    // sides in division 3.
    const int32_t belgium[][2] = {{1, 18}, {2, 18}, {3, 16}, {4, 16}};
    for (const auto &row : belgium)
        EXPECT_EQ(count(758, row[0]), row[1]) << row[0];
    // Four groups with consecutive ids, both ends included; each needs at least 16 sides, not an
    // exact number.
    for (int32_t group = 6600088; group <= 6600091; ++group)
        EXPECT_GE(count(758, group), 16) << group;

    // Last season's champion and cup holder are two clubs of the top division, so each
    // super cup opens the season between them.
    const DATABASE_TABLE *comps = database.get_table(table_ids::competitions);
    // Gives null when the competition, its history or the team in that place is missing.
    const auto recorded = [&](int32_t id, int32_t place) -> const TEAM * {
        const auto *comp = dynamic_cast<const COMP *>(comps->find_by_id(id));
        const COMP_HISTORY *history = comp ? comp->get_history() : nullptr;
        return history ? dynamic_cast<const TEAM *>(history->teams[place]) : nullptr;
    };
    const struct
    {
        int32_t league;
        int32_t cup;
    } top_divisions[] = {{1, 1301404}, {29, 1301411}, {16, 1301407}, {32, 1301412}};
    // In each row the cup's holder must be the league's runner-up as well, so the pair is always
    // two different clubs, and both must still play in that league.
    for (const auto &row : top_divisions) {
        const TEAM *champion = recorded(row.league, COMP_HISTORY::winner);
        const TEAM *holder = recorded(row.cup, COMP_HISTORY::winner);
        ASSERT_NE(champion, nullptr) << row.league;
        ASSERT_NE(holder, nullptr) << row.cup;
        EXPECT_NE(champion, holder) << row.league;
        for (const TEAM *team : {champion, holder}) {
            ASSERT_NE(team->get_division(), nullptr);
            EXPECT_EQ(team->get_division()->get_unique_id(), row.league);
        }
        EXPECT_EQ(recorded(row.league, COMP_HISTORY::runner_up), holder) << row.league;
    }
    // The Italian third level's super cup plays the winners of its two first divisions,
    // who went up to the second division.
    for (const int32_t division : {34, 35}) {
        const TEAM *winner = recorded(division, COMP_HISTORY::winner);
        ASSERT_NE(winner, nullptr) << division;
        ASSERT_NE(winner->get_division(), nullptr);
        // The winner's present division is already the second one, while its last division still
        // points to the one it won. Both have to be set for a promoted club.
        EXPECT_EQ(winner->get_division()->get_unique_id(), 33) << division;
        EXPECT_EQ(winner->get_last_division(), comps->find_by_id(division)) << division;
    }
    EXPECT_NE(recorded(34, COMP_HISTORY::winner), recorded(35, COMP_HISTORY::winner));

    EXPECT_EQ(count(784, 29), 18);
    EXPECT_EQ(count(784, 30), 18);
    EXPECT_GE(count(784, 1301432), 140);

    // The two clubs the Dutch cup invites play outside both leagues.
    for (const int32_t id : {992, 1046}) {
        const auto *club = dynamic_cast<const CLUB *>(database.get_table(table_ids::clubs)->find_by_id(id));
        ASSERT_NE(club, nullptr) << id;
        // The id is the club's, so its side is reached through the club and not looked up in the
        // teams table.
        const auto *side = dynamic_cast<const TEAM *>(club->get_first_team());
        ASSERT_NE(side, nullptr) << id;
        ASSERT_NE(side->get_nation(), nullptr);
        EXPECT_EQ(side->get_nation()->get_unique_id(), 784);
        ASSERT_NE(side->get_division(), nullptr);
        EXPECT_EQ(side->get_division()->get_unique_id(), 1301432) << id;
    }
}
