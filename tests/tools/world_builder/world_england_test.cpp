/*
 * Builds one world from a fixed seed and looks up, by id, the competitions, stage names, clubs and
 * ground that England's rules need. It then reads the past: the finalists kept in each
 * competition's history, and the place each club took last season. The parts share one database
 * and run in order, and later ones lean on earlier asserts, which end the test at the first
 * missing record.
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

TEST(WorldBuilderEngland, HoldsWhatEnglandsRulesName)
{
    WORLD_BUILDER::OPTIONS options;
    options.preset = WORLD_BUILDER::PRESET::world;
    options.seed = 2;
    options.size = 0;
    DATABASE database;
    ASSERT_TRUE(WORLD_BUILDER(options).build(database));

    const DATABASE_TABLE *comps = database.get_table(table_ids::competitions);
    for (const int32_t id : {11, 12, 13, 14, 109201, 1301426, 1301427, 1301428, 1301429, 109202}) {
        // The cast gives null for a record of another type as well as for no record, so the one
        // assert below covers both cases.
        const auto *comp = dynamic_cast<const COMP *>(comps->find_by_id(id));
        ASSERT_NE(comp, nullptr) << id;
        ASSERT_NE(comp->get_nation(), nullptr) << id;
        EXPECT_EQ(comp->get_nation()->get_unique_id(), 765) << id;
        EXPECT_GT(comp->get_reputation_level(), 0) << id;
    }
    for (const int32_t id : {18, 20, 21})
        EXPECT_NE(database.get_table(table_ids::stage_names)->find_by_id(id), nullptr) << id;

    const auto *marked = dynamic_cast<const CLUB *>(database.get_table(table_ids::clubs)->find_by_id(615));
    ASSERT_NE(marked, nullptr);
    const auto *side = dynamic_cast<const TEAM *>(marked->get_first_team());
    // A club has no division of its own here: it is read through the club's first team, so each
    // step is asserted before the next one follows it.
    ASSERT_NE(side, nullptr);
    ASSERT_NE(side->get_division(), nullptr);
    EXPECT_EQ(side->get_division()->get_unique_id(), 14);
    EXPECT_NE(database.get_table(table_ids::stadiums)->find_by_id(100076), nullptr);
    const auto *preliminary = dynamic_cast<const CLUB *>(database.get_table(table_ids::clubs)->find_by_id(620));
    ASSERT_NE(preliminary, nullptr);
    const auto *preliminary_side = dynamic_cast<const TEAM *>(preliminary->get_first_team());
    ASSERT_NE(preliminary_side, nullptr);
    ASSERT_NE(preliminary_side->get_division(), nullptr);
    EXPECT_EQ(preliminary_side->get_division()->get_unique_id(), 13);

    // Last season's finalists of the league and the cups, two different clubs each.
    for (const int32_t id : {11, 1301426, 1301427, 1301428, 1301429, 109202}) {
        // Needs no null check, because all six ids are among those asserted in the first loop.
        const auto *comp = dynamic_cast<const COMP *>(comps->find_by_id(id));
        const COMP_HISTORY *history = comp->get_history();
        ASSERT_NE(history, nullptr) << id;
        ASSERT_NE(history->teams[COMP_HISTORY::winner], nullptr) << id;
        ASSERT_NE(history->teams[COMP_HISTORY::runner_up], nullptr) << id;
        EXPECT_NE(history->teams[COMP_HISTORY::winner], history->teams[COMP_HISTORY::runner_up]) << id;
    }
    const auto *england = dynamic_cast<const NATION *>(database.get_table(table_ids::nations)->find_by_id(765));
    ASSERT_NE(england, nullptr);
    const auto *national = dynamic_cast<const TEAM *>(england->get_first_team());
    ASSERT_NE(national, nullptr);
    EXPECT_NE(national->get_stadium(), nullptr);

    // Last season: each league's clubs finished 1, 2, ... in it.
    std::map<int32_t, std::set<int32_t>> places;
    const DATABASE_TABLE *teams = database.get_table(table_ids::teams);
    for (int32_t i = 0; i < teams->get_count(); ++i) {
        const auto *team = dynamic_cast<const TEAM *>(teams->get_record(i));
        // A record that is no TEAM gives a null league and is skipped before its nation is read.
        const COMP *league = team ? team->get_division() : nullptr;
        if (!league || team->get_nation() != england || league->get_unique_id() == 1301432)
            continue;
        ASSERT_EQ(team->get_last_division(), league);
        // The set keeps a shared place once, so two clubs with the same finish leave it one short
        // of the league's size.
        places[league->get_unique_id()].insert(team->get_last_position());
    }
    const std::map<int32_t, int32_t> sizes = {{11, 20},     {12, 24},     {13, 24},     {14, 24},
                                              {109201, 22}, {5103714, 5}, {5111903, 5}, {5111902, 5},
                                              {5111904, 5}, {5103715, 5}, {5111905, 5}, {5103716, 6},
                                              {5111906, 6}};
    for (const auto &[id, size] : sizes) {
        // Size, lowest and highest together prove an unbroken run: five different whole places
        // from 1 to 5 can be nothing but 1, 2, 3, 4, 5. The size is asserted first because an
        // empty set has no first element to read.
        ASSERT_EQ(static_cast<int32_t>(places[id].size()), size) << id;
        EXPECT_EQ(*places[id].begin(), 1) << id;
        EXPECT_EQ(*places[id].rbegin(), size) << id;
    }
}
