/*
 * Builds one world and checks that the European competitions can be seeded from it. The first loop
 * checks each competition's continent and last season's record and keeps its winner, so that the
 * holders can be compared afterwards. The second half walks the nations and then the clubs,
 * counting the continent's clubs and, for each nation, the first teams with enough players.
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

TEST(WorldBuilderEurope, HoldsTheEuropeanCompetitionsTheirLastWinnersAndRoundNames)
{
    WORLD_BUILDER::OPTIONS options;
    options.preset = WORLD_BUILDER::PRESET::world;
    options.seed = 2;
    options.size = 0;
    DATABASE database;
    ASSERT_TRUE(WORLD_BUILDER(options).build(database));

    const DATABASE_TABLE *comps = database.get_table(table_ids::competitions);
    // Filled in the order of ids, so the comparisons after the loop depend on that order: 0 and 1
    // are the first two competitions, 2 the third.
    const TEAM_BASE *winners[4] = {};
    const int32_t ids[] = {1301394, 1301396, 1301397, 1301398};
    for (int32_t i = 0; i < 4; ++i) {
        const auto *comp = dynamic_cast<const COMP *>(comps->find_by_id(ids[i]));
        ASSERT_NE(comp, nullptr) << ids[i];
        ASSERT_NE(comp->get_continent(), nullptr) << ids[i];
        EXPECT_EQ(comp->get_continent()->get_unique_id(), 3) << ids[i];
        EXPECT_STREQ(comp->get_continent()->three_letter.get_text(), "EUR");
        EXPECT_GT(comp->get_reputation_level(), 0) << ids[i];
        const COMP_HISTORY *history = comp->get_history();
        ASSERT_NE(history, nullptr) << ids[i];
        // The history must point back to the very competition it was read from.
        EXPECT_EQ(history->comp, comp);
        EXPECT_EQ(history->year, 2001);
        winners[i] = history->teams[COMP_HISTORY::winner];
        ASSERT_NE(winners[i], nullptr) << ids[i];
        const NATION *nation = winners[i]->get_nation();
        ASSERT_NE(nation, nullptr);
        EXPECT_EQ(nation->get_continent()->get_unique_id(), 3);
    }
    // The Super Cup's holder is the Champions League's; the UEFA Cup's is another club.
    EXPECT_EQ(winners[2], winners[0]);
    EXPECT_NE(winners[1], winners[0]);
    // Both ids passed the asserts in the loop above, so neither pointer can be null here.
    const auto *champions = dynamic_cast<const COMP *>(comps->find_by_id(1301394));
    const auto *uefa = dynamic_cast<const COMP *>(comps->find_by_id(1301396));
    EXPECT_GT(champions->get_reputation_level(), uefa->get_reputation_level());

    for (const int32_t id : {6, 7, 8, 9, 17, 18, 20, 27, 30, 31, 32, 73, 106, 107})
        EXPECT_NE(database.get_table(table_ids::stage_names)->find_by_id(id), nullptr) << id;

    // Enough European clubs for every place of the three seeded competitions, and every
    // European nation, which the seeding gives places by its rank, with first teams and
    // their squads to take them.
    int32_t european = 0;
    std::map<const NATION *, int32_t> first_teams;
    const DATABASE_TABLE *nations = database.get_table(table_ids::nations);
    // Every European nation is entered with zero before any club is seen. One without a playable
    // side then fails the minimum of 8 below, where otherwise it would be absent from the map and
    // go unnoticed.
    for (int32_t i = 0; i < nations->get_count(); ++i)
        if (const auto *nation = dynamic_cast<const NATION *>(nations->get_record(i));
            nation && nation->get_continent() && nation->get_continent()->get_unique_id() == 3)
            first_teams[nation] = 0;
    const DATABASE_TABLE *clubs = database.get_table(table_ids::clubs);
    for (int32_t i = 0; i < clubs->get_count(); ++i) {
        const auto *club = dynamic_cast<const CLUB *>(clubs->get_record(i));
        if (club && club->get_nation() && club->get_nation()->get_continent() &&
            club->get_nation()->get_continent()->get_unique_id() == 3) {
            // Counts clubs with or without a squad: one with 15 players is added here but not to
            // its nation's count.
            ++european;
            // A side that can play: a first team with a squad.
            if (auto *team = dynamic_cast<TEAM *>(club->get_first_team());
                team && team->get_players().get_count() >= 16)
                ++first_teams[club->get_nation()];
        }
    }
    // The sum is 276, so 275 clubs are too few.
    EXPECT_GE(european, 71 + 145 + 60);
    EXPECT_EQ(first_teams.size(), 52u);
    for (const auto &[nation, count] : first_teams)
        EXPECT_GE(count, 8) << nation->three_letter_code.get_text();
}
