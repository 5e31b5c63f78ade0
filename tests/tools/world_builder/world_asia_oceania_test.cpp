#include "seed_world.h"

#include "competitions/comp_records.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team_container.h"

#include <map>
#include <set>
#include <string>

namespace {

class WorldBuilderAsiaOceania : public SeedWorld
{
};

// The Asian nations whose clubs the Asian champions league's regions name.
bool is_eligible(int32_t id)
{
    return (id >= 106 && id <= 118) || (id >= 120 && id <= 146) || id == 1662 || id == 103046 || id == 129505 ||
           id == 129508 || id == 131012;
}

} // namespace

// Both cups on their continents with last season's holders and the names of their stages;
// every Asian nation but Myanmar under one of the league's ids, Hong Kong and Singapore
// among them; eight first teams in a league of last season for each of those nations and
// each Oceanian nation the cup takes a club of without an association; and Australia's
// league with its champions of the last two seasons.
TEST_F(WorldBuilderAsiaOceania, CupsHoldersNationsClubsAndAustraliasTwoSeasons)
{
    for (const auto &[id, continent] : {std::pair<int32_t, int32_t>{127286, 2}, {127285, 5}}) {
        ASSERT_NE(comp(id), nullptr) << id;
        ASSERT_NE(comp(id)->get_continent(), nullptr) << id;
        EXPECT_EQ(comp(id)->get_continent()->get_unique_id(), continent) << id;
        EXPECT_EQ(comp(id)->get_nation(), nullptr) << id;
        const COMP_HISTORY *last = comp(id)->get_history();
        ASSERT_NE(last, nullptr) << id;
        ASSERT_NE(last->teams[COMP_HISTORY::winner], nullptr) << id;
        EXPECT_EQ(last->teams[COMP_HISTORY::winner]->get_nation()->get_continent()->get_unique_id(), continent);
    }
    for (const int32_t id : {18, 19, 20, 73, 76, 77, 147, 148, 149, 150, 151, 152})
        EXPECT_NE(database->get_table(table_ids::stage_names)->find_by_id(id), nullptr) << id;

    std::set<std::string> asian_codes;
    const DATABASE_TABLE *nations = database->get_table(table_ids::nations);
    for (int32_t i = 0; i < nations->get_count(); ++i) {
        const auto *nation = dynamic_cast<const NATION *>(nations->get_record(i));
        if (nation && nation->get_continent() && nation->get_continent()->get_unique_id() == 2 &&
            nation->get_unique_id() != 102720) {
            EXPECT_TRUE(is_eligible(nation->get_unique_id())) << nation->three_letter_code.get_text();
            asian_codes.insert(nation->three_letter_code.get_text());
        }
    }
    for (const char *code : {"HKG", "SIN", "JPN", "KOR", "CHN", "IND"})
        EXPECT_EQ(asian_codes.count(code), 1u) << code;

    // The nations without an association: eight first teams each, placed last season.
    std::map<int32_t, std::map<const COMP *, int32_t>> placed;
    const DATABASE_TABLE *teams = database->get_table(table_ids::teams);
    for (int32_t i = 0; i < teams->get_count(); ++i) {
        const auto *team = dynamic_cast<const TEAM *>(teams->get_record(i));
        if (team && !team->is_national() && team->get_nation())
            ++placed[team->get_nation()->get_unique_id()][team->get_last_division()];
    }
    for (const int32_t nation : {106, 107, 108, 114, 140, 143, 126, 103046, 1437, 1438, 1442, 1444}) {
        const auto &leagues = placed[nation];
        ASSERT_FALSE(leagues.empty()) << nation;
        const COMP *league = leagues.begin()->first;
        ASSERT_NE(league, nullptr) << nation;
        ASSERT_NE(league->get_continent(), nullptr) << nation;
        EXPECT_EQ(league->get_continent()->get_unique_id(), nation < 1000 || nation > 100000 ? 2 : 5) << nation;
    }
    for (const int32_t nation : {106, 114, 140, 143, 126, 1437, 1438, 1442, 1444}) {
        ASSERT_EQ(placed[nation].size(), 1u) << nation;
        EXPECT_EQ(placed[nation].begin()->second, 8) << nation;
    }

    // Australia's league: last season's champion and, the season before, its runner-up.
    std::map<int16_t, const COMP_HISTORY *> australian;
    const DATABASE_TABLE *histories = database->get_table(table_ids::competition_histories);
    for (int32_t i = 0; i < histories->get_count(); ++i)
        if (const auto *season = dynamic_cast<const COMP_HISTORY *>(histories->get_record(i));
            season && season->comp == comp(129985))
            australian[season->year] = season;
    ASSERT_EQ(australian.size(), 2u);
    ASSERT_EQ(australian.count(2000), 1u);
    ASSERT_EQ(australian.count(2001), 1u);
    EXPECT_EQ(australian[2000]->teams[COMP_HISTORY::winner], australian[2001]->teams[COMP_HISTORY::runner_up]);
    EXPECT_NE(australian[2000]->teams[COMP_HISTORY::winner], nullptr);
}
