// The world's persons and clubs by what they are called: names varied within a nation,
// staff known by their two names, and every club's ground in a town.
#include "seed_world.h"

#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/persons/person.h"
#include "database/persons/person_name.h"

#include <map>
#include <utility>

namespace {

class WorldNames : public SeedWorld
{
};

} // namespace

// A full name shared within a nation reads as a fault of the world: at most one person in
// ten bears the first and second names of another of his nationality, in every nation of
// some size. Everyone has both names, and only a player goes by one name alone.
TEST_F(WorldNames, FewPersonsOfANationShareAFullName)
{
    using FULL_NAME = std::pair<const PERSON_NAME *, const PERSON_NAME *>;
    std::map<const NATION *, std::map<FULL_NAME, int32_t>> bearers;
    const DATABASE_TABLE *persons = database->get_table(table_ids::persons);
    for (int32_t i = 0; i < persons->get_count(); ++i) {
        const PERSON *person = dynamic_cast<const PERSON *>(persons->get_record(i));
        ASSERT_NE(person, nullptr) << i;
        if (person->is_retired())
            continue;
        const PERSON_NAME *first = person->get_first_name(nullptr);
        const PERSON_NAME *second = person->get_second_name(nullptr);
        ASSERT_NE(first, nullptr) << i;
        ASSERT_NE(second, nullptr) << i;
        EXPECT_FALSE(first->get_text().is_empty()) << i;
        EXPECT_FALSE(second->get_text().is_empty()) << i;
        if (!person->is_player()) {
            EXPECT_EQ(person->get_common_name(nullptr), nullptr) << i;
        }
        ++bearers[person->get_nationality()][{first, second}];
    }
    int32_t large_nations = 0;
    for (const auto &[nation, names] : bearers) {
        int32_t everyone = 0;
        int32_t sharing = 0;
        for (const auto &[name, count] : names) {
            everyone += count;
            sharing += count > 1 ? count : 0;
        }
        if (everyone < 500)
            continue;
        ++large_nations;
        EXPECT_LE(sharing * 10, everyone) << nation->get_unique_id() << ": " << sharing << " of " << everyone;
    }
    EXPECT_GE(large_nations, 20);
}

// A club may play in a town across the border, as some do in a neighbour's league, but
// never nowhere.
TEST_F(WorldNames, EveryClubsGroundStandsInATown)
{
    const DATABASE_TABLE *clubs = database->get_table(table_ids::clubs);
    ASSERT_GT(clubs->get_count(), 1000);
    for (int32_t i = 0; i < clubs->get_count(); ++i) {
        const CLUB *club = dynamic_cast<const CLUB *>(clubs->get_record(i));
        ASSERT_NE(club, nullptr) << i;
        const TEAM *team = dynamic_cast<const TEAM *>(club->get_first_team());
        ASSERT_NE(team, nullptr) << club->get_unique_id();
        ASSERT_NE(team->get_stadium(), nullptr) << club->get_unique_id();
        EXPECT_NE(team->get_stadium()->get_city(), nullptr) << club->get_unique_id();
    }
}
