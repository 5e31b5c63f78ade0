// The press of a generated world: every nation's media sources of each kind and
// coverage, each covering a record of the world, and the people the press quotes about
// its clubs.
#include "seed_world.h"
#include "tiny_world.h"

#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/person.h"
#include "database/persons/relationship.h"
#include "managers/media_manager.h"
#include "tools/world_builder/world_builder.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

namespace {

// The table holding the records a coverage names.
int32_t covered_table(uint8_t coverage)
{
    // -1 stands for a coverage that has no table here, and the caller then skips the lookup. The
    // check on the set of coverages expects five values against these four cases, so at least one
    // coverage in the world goes that way.
    switch (coverage) {
    case media_coverage::team:
        return table_ids::teams;
    case media_coverage::city:
        return table_ids::cities;
    case media_coverage::nation:
        return table_ids::nations;
    case media_coverage::continent:
        return table_ids::continents;
    default:
        return -1;
    }
}

// Every nation holds its press and its pundit, every source covers a record of the
// world, and the clubs keep their former players and managers and some favoured and
// disliked managers.
void expect_press(const DATABASE &database)
{
    const DATABASE_TABLE *sources = database.get_table(table_ids::media_sources);
    // A fatal assertion returns from this helper alone, not from the test that called it. Both
    // callers end with this call, so nothing of theirs runs on after a failure.
    ASSERT_GT(sources->get_count(), 0);
    // Pairs of nation id and source kind, gathered from the sources and looked up nation by nation
    // further down. A set folds repeats, so a count of 1 there means at least one source of the
    // kind, not exactly one.
    std::set<std::pair<int32_t, uint8_t>> national_kinds;
    std::set<uint8_t> coverages;
    for (int32_t i = 0; i < sources->get_count(); ++i) {
        const auto *source = dynamic_cast<const MEDIA_SOURCE *>(sources->get_record(i));
        ASSERT_NE(source, nullptr);
        EXPECT_FALSE(source->display_name.is_empty()) << i;
        const uint8_t kind = media_source_kind(*source);
        EXPECT_TRUE(kind == 1 || kind == 6 || kind == 7) << int(kind);
        const uint8_t coverage = media_source_coverage(*source);
        coverages.insert(coverage);
        const int32_t table = covered_table(coverage);
        if (table >= 0) {
            EXPECT_NE(database.get_table(table)->find_by_id(media_source_covered_id(*source)), nullptr)
                << source->display_name.get_text();
        }
        if (coverage == media_coverage::nation)
            national_kinds.insert({media_source_covered_id(*source), kind});
    }
    // Equality fails on a missing coverage and on an unexpected one alike. The outer parentheses
    // keep the macro from splitting the braces at their commas.
    EXPECT_EQ(coverages, (std::set<uint8_t>{1, 2, 4, 5, 6}));

    const DATABASE_TABLE *nations = database.get_table(table_ids::nations);
    for (int32_t i = 0; i < nations->get_count(); ++i) {
        auto *nation = dynamic_cast<NATION *>(nations->get_record(i));
        for (const uint8_t kind : {1, 6, 7})
            EXPECT_EQ(national_kinds.count({nation->get_unique_id(), kind}), 1u) << nation->get_unique_id();
        const RELATIONSHIP *pundit = nullptr;
        // The walk does not stop at a match, so with several links of kind 15 the last is the one
        // checked.
        for (int32_t l = 0; l < nation->get_link_count(); ++l)
            if (nation->get_link(l)->kind == 15)
                pundit = nation->get_link(l);
        ASSERT_NE(pundit, nullptr) << nation->get_unique_id();
        EXPECT_EQ(pundit->target_type, relationship_targets::person);
        // A link without a target gives null here and fails the expectation instead of being
        // followed.
        EXPECT_NE(pundit->target ? pundit->target->get_person_record() : nullptr, nullptr);
    }

    // Links counted by kind and level. The level splits only kind 14: one at level 100 counts
    // under {14, 100}, while a link of kind 1 counts under {1, 0} whatever its level.
    std::map<std::pair<uint8_t, int8_t>, int32_t> links;
    const DATABASE_TABLE *clubs = database.get_table(table_ids::clubs);
    for (int32_t i = 0; i < clubs->get_count(); ++i) {
        auto *club = dynamic_cast<CLUB *>(clubs->get_record(i));
        for (int32_t l = 0; club && l < club->get_link_count(); ++l) {
            const RELATIONSHIP *link = club->get_link(l);
            if (link->kind != 1 && link->kind != 2 && link->kind != 14)
                continue;
            EXPECT_EQ(link->target_type, relationship_targets::person);
            PERSON *person = link->target ? link->target->get_person_record() : nullptr;
            ASSERT_NE(person, nullptr);
            ++links[{link->kind, link->kind == 14 ? link->level : int8_t(0)}];
        }
    }
    // Looking up a key that was never counted creates it at 0, so a sort of link that no club has
    // fails here.
    EXPECT_GT((links[{14, 100}]), 0);
    EXPECT_GT((links[{14, 0}]), 0);
    EXPECT_GT((links[{1, 0}]), 0);
    EXPECT_GT((links[{2, 0}]), 0);
}

TEST(WorldMedia, TheTinyWorldHoldsItsPress)
{
    DATABASE database;
    WORLD_BUILDER::OPTIONS options;
    options.seed = 5;
    ASSERT_TRUE(WORLD_BUILDER(options).build(database));
    expect_press(database);
}

class WorldMediaSeedWorld : public SeedWorld
{
};

TEST_F(WorldMediaSeedWorld, TheWholeWorldHoldsItsPress)
{
    expect_press(*database);
}

// The seed ties the two worlds together: 41 is both written to a folder and built again in memory,
// and the memory copy is the measure for what the load brings back.
TEST(WorldMedia, ALoadedWorldKeepsWhatEachSourceCovers)
{
    TINY_WORLD world(41);
    ASSERT_TRUE(world.written);
    DATABASE built;
    WORLD_BUILDER::OPTIONS options;
    options.seed = 41;
    ASSERT_TRUE(WORLD_BUILDER(options).build(built));
    DATABASE loaded;
    int32_t steps = 0;
    ASSERT_TRUE(loaded.load_world(world.get_folder(), false, false, steps, nullptr));
    const DATABASE_TABLE *expected = built.get_table(table_ids::media_sources);
    const DATABASE_TABLE *read = loaded.get_table(table_ids::media_sources);
    // Records are paired by index, so the counts must agree before the loop reads both tables, and
    // a load that reordered differing sources would fail too.
    ASSERT_EQ(read->get_count(), expected->get_count());
    for (int32_t i = 0; i < read->get_count(); ++i) {
        const auto *a = dynamic_cast<const MEDIA_SOURCE *>(expected->get_record(i));
        const auto *b = dynamic_cast<const MEDIA_SOURCE *>(read->get_record(i));
        ASSERT_TRUE(a && b);
        EXPECT_EQ(media_source_kind(*b), media_source_kind(*a)) << i;
        EXPECT_EQ(media_source_coverage(*b), media_source_coverage(*a)) << i;
        EXPECT_EQ(media_source_covered_id(*b), media_source_covered_id(*a)) << i;
        // One side is made a std::string so that the characters are compared.
        EXPECT_EQ(std::string(b->display_name.get_text()), a->display_name.get_text()) << i;
    }
}

} // namespace
