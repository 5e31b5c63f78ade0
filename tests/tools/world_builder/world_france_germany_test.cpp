/*
 * Builds a world in each of two tests and checks what the French and German rules draw on. The
 * first test counts first teams by nation and division in one pass over the teams, then compares
 * those counts with exact sizes or with limits, and looks up competitions, stage names, a ground
 * and a club by id. The second walks the clubs and checks which of them hold a youth side.
 */
#include "tools/world_builder/world_builder.h"

#include "competitions/comp.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

TEST(WorldBuilderFranceGermany, HoldsThePoolsGroundAndClubTheirRulesName)
{
    WORLD_BUILDER::OPTIONS options;
    options.preset = WORLD_BUILDER::PRESET::world;
    options.seed = 2;
    options.size = 0;
    DATABASE database;
    ASSERT_TRUE(WORLD_BUILDER(options).build(database));

    // First teams by nation and league.
    std::map<std::pair<int32_t, int32_t>, int32_t> first_teams;
    const DATABASE_TABLE *teams = database.get_table(table_ids::teams);
    for (int32_t i = 0; i < teams->get_count(); ++i) {
        const auto *team = dynamic_cast<const TEAM *>(teams->get_record(i));
        const COMP *league = team ? team->get_division() : nullptr;
        // Other kinds of team can stand in a division too, so they are left out and each count is
        // one of first teams.
        if (!league || !team->get_nation() || team->get_kind() != TEAM_BASE::first_team)
            continue;
        ++first_teams[{team->get_nation()->get_unique_id(), league->get_unique_id()}];
    }
    // A pair that no team had is added with zero, so a missing division reads as 0 and fails its
    // check in the ordinary way.
    const auto count = [&](int32_t nation, int32_t league) { return first_teams[{nation, league}]; };
    for (const int32_t id : {16, 17, 18})
        EXPECT_EQ(count(769, id), 20) << id;
    EXPECT_GE(count(769, 20), 125);
    EXPECT_GE(count(769, 145438), 20);
    // The cup's first round fills 176 places without the large pool's help beyond it.
    const int32_t amateurs = count(769, 19) + count(769, 914522) + count(769, 914523) + count(769, 914524);
    // The upper limit is 176 - 40 = 136: 90 and 136 amateur clubs both pass, 89 and 137 do not.
    EXPECT_GE(amateurs, 90);
    EXPECT_LE(amateurs, 176 - 40);
    EXPECT_NE(database.get_table(table_ids::stadiums)->find_by_id(923), nullptr);
    // The cups and Germany's regional level have records of their nation; the cups' rounds
    // have names.
    const int32_t named[][2] = {{1301407, 769}, {1301408, 769}, {109288, 769},
                                {1301410, 771}, {109135, 771},  {146957, 771}};
    for (const auto &row : named) {
        const auto *comp = dynamic_cast<const COMP *>(database.get_table(table_ids::competitions)->find_by_id(row[0]));
        ASSERT_NE(comp, nullptr) << row[0];
        ASSERT_NE(comp->get_nation(), nullptr) << row[0];
        EXPECT_EQ(comp->get_nation()->get_unique_id(), row[1]) << row[0];
    }
    for (const int32_t id : {6, 7, 8, 12, 13, 14, 15, 16, 17, 18, 20, 28})
        EXPECT_NE(database.get_table(table_ids::stage_names)->find_by_id(id), nullptr) << id;

    // Each row is a division and its exact number of first teams.
    const int32_t germany[][2] = {{22, 18}, {23, 18}, {26, 17}, {27, 19}};
    for (const auto &row : germany)
        EXPECT_EQ(count(771, row[0]), row[1]) << row[0];
    EXPECT_GE(count(771, 1301432), 16);
    const auto *marked = dynamic_cast<const CLUB *>(database.get_table(table_ids::clubs)->find_by_id(2254));
    ASSERT_NE(marked, nullptr);
    const auto *side = dynamic_cast<const TEAM *>(marked->get_first_team());
    ASSERT_NE(side, nullptr);
    ASSERT_NE(side->get_division(), nullptr);
    EXPECT_EQ(side->get_division()->get_unique_id(), 23);
}

// Germany's rules make no youth side at a new game: its league clubs bring their own
// from the world, the one side besides the first team a club of the world holds.
TEST(WorldBuilderFranceGermany, GermanLeagueClubsHoldAYouthSide)
{
    WORLD_BUILDER::OPTIONS options;
    options.preset = WORLD_BUILDER::PRESET::world;
    options.seed = 2;
    options.size = 0;
    DATABASE database;
    ASSERT_TRUE(WORLD_BUILDER(options).build(database));
    int32_t german = 0;
    const DATABASE_TABLE *clubs = database.get_table(table_ids::clubs);
    for (int32_t i = 0; i < clubs->get_count(); ++i) {
        const auto *club = dynamic_cast<const CLUB *>(clubs->get_record(i));
        if (!club || !club->get_nation())
            continue;
        // A German club of status 3 is treated like a foreign one: it must hold no youth side.
        const bool league_club_of_germany = club->get_nation()->get_unique_id() == 771 && club->get_status() != 3;
        german += league_club_of_germany;
        const TEAM *youth = club->get_youth_team();
        // Works both ways: a German league club without a youth side fails, and so does another
        // club that has one.
        EXPECT_EQ(youth != nullptr, league_club_of_germany) << club->get_unique_id();
        // Besides the B teams that some divisions hold.
        int32_t b_teams = 0;
        // An empty slot is not counted as a B team, so it still weighs in the total below.
        for (int32_t t = 0; t < club->get_team_count(); ++t)
            b_teams += club->get_team(t) && club->get_team(t)->get_kind() == 3;
        // A German league club with a first team, a youth side and one B team gives 3 - 1 = 2;
        // another club with a first team and one B team gives 2 - 1 = 1.
        EXPECT_EQ(club->get_team_count() - b_teams, league_club_of_germany ? 2 : 1) << club->get_unique_id();
        if (youth) {
            EXPECT_EQ(youth->get_age_limit(), 19);
            // The youth side shares the first team's ground, the same record and not a copy.
            EXPECT_EQ(youth->get_stadium(), dynamic_cast<const TEAM *>(club->get_first_team())->get_stadium());
        }
    }
    // Without this, a world with no German league club would satisfy the loop above.
    EXPECT_GT(german, 50);
}
