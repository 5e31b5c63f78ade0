#include "seed_world.h"

#include "competitions/comp_records.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team_container.h"

#include <cstring>
#include <map>
#include <set>

namespace {

class WorldBuilderAfrica : public SeedWorld
{
};

} // namespace

// Every African nation at the ids the African seeding and the finals name, each but South
// Africa with eight first teams of a league of last season; the four African cups on their
// continent and the two worldwide cups, each with last season's winner and runner-up.
TEST_F(WorldBuilderAfrica, NationsCupsAndTheirHoldersAndTheWorldwideCups)
{
    std::set<int32_t> ids = {129511, 917510, 918740, 919586};
    for (int32_t id = 5; id <= 55; ++id)
        ids.insert(id);
    const DATABASE_TABLE *nations = database->get_table(table_ids::nations);
    std::set<int32_t> african;
    for (int32_t i = 0; i < nations->get_count(); ++i)
        if (const auto *nation = dynamic_cast<const NATION *>(nations->get_record(i));
            nation && nation->get_continent() && nation->get_continent()->get_unique_id() == 1)
            african.insert(nation->get_unique_id());
    EXPECT_EQ(african, ids);

    std::map<int32_t, std::set<const COMP *>> leagues;
    std::map<int32_t, int32_t> first_teams;
    const DATABASE_TABLE *teams = database->get_table(table_ids::teams);
    for (int32_t i = 0; i < teams->get_count(); ++i) {
        auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
        const NATION *nation = team ? team->get_nation() : nullptr;
        if (!nation || team->is_national() || !african.count(nation->get_unique_id()) ||
            std::strcmp(nation->three_letter_code.get_text(), "RSA") == 0)
            continue;
        ++first_teams[nation->get_unique_id()];
        EXPECT_GE(team->get_players().get_count(), 16) << nation->get_unique_id();
        leagues[nation->get_unique_id()].insert(team->get_last_division());
    }
    EXPECT_EQ(first_teams.size(), 54u);
    for (const auto &[nation, count] : first_teams) {
        EXPECT_EQ(count, 8) << nation;
        ASSERT_EQ(leagues[nation].size(), 1u) << nation;
        const COMP *league = *leagues[nation].begin();
        ASSERT_NE(league, nullptr) << nation;
        ASSERT_NE(league->get_continent(), nullptr) << nation;
        EXPECT_EQ(league->get_continent()->get_unique_id(), 1) << nation;
    }

    for (const auto &[id, continent] : {std::pair<int32_t, int32_t>{127299, 1},
                                        {131272, 1},
                                        {131244, 1},
                                        {131273, 1},
                                        {315970, 0},
                                        {1301393, 0}}) {
        ASSERT_NE(comp(id), nullptr) << id;
        EXPECT_EQ(comp(id)->get_nation(), nullptr) << id;
        if (continent) {
            ASSERT_NE(comp(id)->get_continent(), nullptr) << id;
            EXPECT_EQ(comp(id)->get_continent()->get_unique_id(), continent) << id;
        }
        const COMP_HISTORY *history = comp(id)->get_history();
        ASSERT_NE(history, nullptr) << id;
        ASSERT_NE(history->teams[COMP_HISTORY::winner], nullptr) << id;
        ASSERT_NE(history->teams[COMP_HISTORY::runner_up], nullptr) << id;
        EXPECT_NE(history->teams[COMP_HISTORY::winner], history->teams[COMP_HISTORY::runner_up]) << id;
    }
    // The champions league's holder and the cup winners' cup's are different clubs; the
    // intercontinental match went to the South American holder against the European.
    EXPECT_NE(comp(127299)->get_history()->teams[COMP_HISTORY::winner],
              comp(131272)->get_history()->teams[COMP_HISTORY::winner]);
    EXPECT_EQ(comp(1301393)->get_history()->teams[COMP_HISTORY::winner],
              comp(102415)->get_history()->teams[COMP_HISTORY::winner]);
    EXPECT_EQ(comp(1301393)->get_history()->teams[COMP_HISTORY::runner_up],
              comp(1301394)->get_history()->teams[COMP_HISTORY::winner]);
}
