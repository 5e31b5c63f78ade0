// The world's match officials: every one of a nation on a continent, each association
// with enough for the blocks its leagues take of its pool, and the tiny world's United
// States short on purpose.
#include "tools/world_builder/world_builder.h"

#include "competitions/comp.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/official.h"
#include "tools/world_builder/world_manifest.h"
#include "tools/world_builder/world_nations.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

// Officials counted by nationality, each checked on the way. The checks are the non-fatal sort
// because a fatal one cannot stand in a function that returns a value; an official without a
// nation is therefore reported and still counted, under a null key.
std::map<const NATION *, int32_t> count_officials(const DATABASE &database)
{
    std::map<const NATION *, int32_t> counts;
    const DATABASE_TABLE *persons = database.get_table(table_ids::persons);
    for (int32_t i = 0; i < persons->get_count(); ++i) {
        const OFFICIAL *official = PERSON::as_official(dynamic_cast<PERSON *>(persons->get_record(i)));
        if (!official)
            continue;
        const NATION *nation = official->get_nationality();
        EXPECT_NE(nation, nullptr) << official->get_unique_id();
        EXPECT_TRUE(nation && nation->get_continent()) << official->get_unique_id();
        EXPECT_FALSE(official->is_inactive()) << official->get_unique_id();
        ++counts[nation];
    }
    return counts;
}

// Half the first teams of each association's league that is not one of the special
// competitions, plus ten, summed by the league's nation. The leagues below them that no
// rules run take no officials.
std::map<const NATION *, int32_t> count_league_shares(const DATABASE &database)
{
    // Ids of the divisions listed in the associations' rows. A league outside this set gets no
    // share.
    std::set<int32_t> divisions;
    int32_t association_count = 0;
    const world_nations::ASSOCIATION_ROW *associations = world_nations::get_associations(association_count);
    for (int32_t a = 0; a < association_count; ++a)
        for (int32_t d = 0; d < associations[a].division_count; ++d)
            divisions.insert(associations[a].divisions[d].comp_id);
    // First teams per league. A club adds one team at most, so its other sides do not raise a
    // league's share.
    std::map<const COMP *, int32_t> teams;
    const DATABASE_TABLE *clubs = database.get_table(table_ids::clubs);
    for (int32_t i = 0; i < clubs->get_count(); ++i) {
        const CLUB *club = dynamic_cast<const CLUB *>(clubs->get_record(i));
        const TEAM *team = club ? dynamic_cast<const TEAM *>(club->get_first_team()) : nullptr;
        const COMP *league = team ? team->get_division() : nullptr;
        // The league's nation is tested here because it becomes the key of the shares.
        if (league && league->get_nation() && !league->is_non_competitive() &&
            divisions.count(league->get_unique_id()))
            ++teams[league];
    }
    std::map<const NATION *, int32_t> shares;
    // The halving drops an odd team, and the ten is added for each league, not once for the
    // nation: leagues of 20 and 15 teams give 20 + 17 = 37.
    for (const auto &[league, count] : teams)
        shares[league->get_nation()] += count / 2 + 10;
    return shares;
}

TEST(WorldOfficials, EveryAssociationHoldsEnoughForItsLeagues)
{
    WORLD_BUILDER::OPTIONS options;
    options.preset = WORLD_BUILDER::PRESET::world;
    options.size = 0;
    DATABASE database;
    ASSERT_TRUE(WORLD_BUILDER(options).build(database));
    const std::map<const NATION *, int32_t> officials = count_officials(database);
    const std::map<const NATION *, int32_t> shares = count_league_shares(database);
    // Without this floor an empty map of shares would let the loop pass with nothing compared.
    ASSERT_GT(shares.size(), 20u);
    for (const auto &[nation, share] : shares) {
        const auto found = officials.find(nation);
        // A nation absent from the counts holds 0 and fails, since a single league already asks
        // for at least 10.
        EXPECT_GE(found == officials.end() ? 0 : found->second, share) << nation->get_unique_id();
    }
    // A nation without leagues still has its few.
    const DATABASE_TABLE *nations = database.get_table(table_ids::nations);
    for (int32_t i = 0; i < nations->get_count(); ++i) {
        const NATION *nation = dynamic_cast<const NATION *>(nations->get_record(i));
        const auto found = officials.find(nation);
        // This runs over every nation, but the floor of 3 matters only for those without a share,
        // as the loop above asks more of the rest.
        EXPECT_GE(found == officials.end() ? 0 : found->second, 3) << nation->get_unique_id();
    }
}

TEST(WorldOfficials, TheTinyWorldLeavesTheUnitedStatesShort)
{
    DATABASE database;
    WORLD_BUILDER::OPTIONS options;
    ASSERT_TRUE(WORLD_BUILDER(options).build(database));
    const std::map<const NATION *, int32_t> officials = count_officials(database);
    const DATABASE_TABLE *nations = database.get_table(table_ids::nations);
    // The default options give three nations. The exact count also keeps the loop from passing
    // over an empty table.
    ASSERT_EQ(nations->get_count(), 3);
    for (int32_t i = 0; i < nations->get_count(); ++i) {
        const NATION *nation = dynamic_cast<const NATION *>(nations->get_record(i));
        const int32_t count = officials.count(nation) ? officials.at(nation) : 0;
        // The shortage is an exact 2, so a builder that gave this nation more officials would fail
        // here as surely as one that gave fewer.
        if (nation->get_unique_id() == world_ids::united_states)
            EXPECT_EQ(count, 2);
        else
            EXPECT_GE(count, 14) << nation->get_unique_id();
    }
}

} // namespace
