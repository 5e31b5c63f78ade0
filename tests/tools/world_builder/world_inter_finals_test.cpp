/*
 * Checks a built world for what the international tournaments read from it: their competition
 * records, the nations their lists name, grounds and national sides. The first test walks a table
 * of expected rows and leaves a row early when it expects no history. The second goes from fixed
 * ids to records, then sweeps the stadium and nation tables, using side_of_kind to find and count
 * a nation's sides of one kind. Both only read the database that SeedWorld supplies, so neither
 * depends on the other having run.
 */
#include "seed_world.h"

#include "competitions/comp_records.h"
#include "database/clubs/reference_records.h"

#include <map>
#include <string>

namespace {

class WorldBuilderInterFinals : public SeedWorld
{
};

// Returns the last side of the given kind, or null when there is none, and writes how many matched
// to count. A caller that needs exactly one must check count too, since the pointer alone looks
// the same for one match and for two.
const TEAM *side_of_kind(const NATION &nation, int32_t kind, int32_t &count)
{
    const TEAM *found = nullptr;
    // Resetting here lets one variable serve several calls: without it the senior sides found
    // first would be added to the under-23 count below.
    count = 0;
    for (int32_t i = 0; i < nation.get_team_count(); ++i)
        if (const auto *side = dynamic_cast<const TEAM *>(nation.get_team(i));
            side && side->get_kind() == kind) {
            found = side;
            ++count;
        }
    return found;
}

} // namespace

// The tournaments' competitions on their continents, with their last edition's winners and
// runners-up where holders or guests are read from them, dated the year that edition was
// played: the last before the world's first season (July 2002) on each one's own cycle.
TEST_F(WorldBuilderInterFinals, TheTournamentsTheirContinentsAndHolders)
{
    // A continent of 0 stands for a competition with none. Where holders is false the year is a
    // filler that is not compared, as in {131306, 0, false, 0}.
    const struct
    {
        int32_t id;
        int32_t continent;
        bool holders;
        int16_t year;
    } cases[] = {
        {1301390, 1, true, 2002}, {102414, 2, true, 2000}, {1301388, 3, true, 2000},
        {129986, 5, true, 2000},  {145509, 4, true, 2002}, {1301389, 6, true, 2001},
        {131306, 0, false, 0},    {1301387, 0, false, 0},  {1301385, 0, true, 1998},
    };
    for (const auto &c : cases) {
        const COMP *record = comp(c.id);
        ASSERT_NE(record, nullptr) << c.id;
        EXPECT_EQ(record->get_nation(), nullptr) << c.id;
        const CONTINENT *continent = record->get_continent();
        EXPECT_EQ(continent ? continent->get_unique_id() : 0, c.continent) << c.id;
        const COMP_HISTORY *history = record->get_history();
        // Works both ways: a history missing where one is expected fails, and so does one present
        // where none is.
        ASSERT_EQ(history != nullptr, c.holders) << c.id;
        if (!history)
            continue;
        EXPECT_EQ(history->year, c.year) << c.id;
        const TEAM_BASE *winners = history->teams[COMP_HISTORY::winner];
        const TEAM_BASE *runners_up = history->teams[COMP_HISTORY::runner_up];
        ASSERT_NE(winners, nullptr) << c.id;
        ASSERT_NE(runners_up, nullptr) << c.id;
        EXPECT_NE(winners, runners_up) << c.id;
        EXPECT_TRUE(winners->is_national() && winners->get_kind() == TEAM_BASE::first_team) << c.id;
        // The row for 1301385 has holders but no continent, so its winners may come from anywhere.
        if (c.continent != 0) {
            ASSERT_NE(winners->get_nation(), nullptr);
            EXPECT_EQ(winners->get_nation()->get_continent(), continent) << c.id;
        }
    }
    // The club cups of every season keep the season before the first: the Champions
    // League's and the South American cup's of 2001.
    for (const int32_t id : {1301394, 102415}) {
        ASSERT_NE(comp(id), nullptr) << id;
        ASSERT_NE(comp(id)->get_history(), nullptr) << id;
        EXPECT_EQ(comp(id)->get_history()->year, 2001) << id;
    }
}

// Every nation the tournaments' fixed lists name is in the world, on its continent, with
// its senior side; the hosts without clubs have ten grounds; every nation has one
// under-23 side.
TEST_F(WorldBuilderInterFinals, FixedNationsHostGroundsAndUnder23Sides)
{
    const struct
    {
        int32_t continent;
        std::vector<int32_t> ids;
    } lists[] = {
        {5, {1435, 1438, 1437, 129532, 1439, 1440, 1443, 129504, 1436, 1444, 1441, 1442}},
        {4,
         {390, 364, 379, 362, 366, 370, 373, 376, 381, 382, 129514, 388, 129517, 129520, 383, 917508,
          129523}},
        {1, {11}},
    };
    const DATABASE_TABLE *nations = database->get_table(table_ids::nations);
    const auto nation_of = [nations](int32_t id) {
        return dynamic_cast<const NATION *>(nations->find_by_id(id));
    };
    for (const auto &list : lists)
        for (const int32_t id : list.ids) {
            const NATION *nation = nation_of(id);
            ASSERT_NE(nation, nullptr) << id;
            ASSERT_NE(nation->get_continent(), nullptr) << id;
            EXPECT_EQ(nation->get_continent()->get_unique_id(), list.continent) << id;
            EXPECT_NE(nation->get_team(0), nullptr) << id;
        }
    for (const int32_t id : {135, 1651, 1653, 769, 116, 799})
        EXPECT_NE(nation_of(id), nullptr) << id;

    std::map<int32_t, int32_t> grounds;
    const DATABASE_TABLE *stadiums = database->get_table(table_ids::stadiums);
    EXPECT_NE(stadiums->find_by_id(425030), nullptr);
    for (int32_t i = 0; i < stadiums->get_count(); ++i)
        if (const auto *ground = dynamic_cast<const STADIUM *>(stadiums->get_record(i));
            ground && ground->get_nation())
            ++grounds[ground->get_nation()->get_unique_id()];
    // A host without a counted stadium reads as 0 from the map and fails the check.
    for (const int32_t host : {51, 16, 1438, 1656, 788, 110, 769, 772, 390})
        EXPECT_GE(grounds[host], 10) << host;

    int32_t south_american = 0;
    for (int32_t i = 0; i < nations->get_count(); ++i) {
        const auto *nation = dynamic_cast<const NATION *>(nations->get_record(i));
        ASSERT_NE(nation, nullptr);
        // Counted before the check for a senior side, so a South American nation without one still
        // counts towards the ten, though it skips the under-23 checks.
        if (nation->get_continent() && nation->get_continent()->get_unique_id() == 6)
            ++south_american;
        int32_t count = 0;
        const TEAM *senior = side_of_kind(*nation, TEAM_BASE::first_team, count);
        if (!senior)
            continue;
        const TEAM *under_23 = side_of_kind(*nation, 9, count);
        ASSERT_NE(under_23, nullptr) << nation->get_unique_id();
        EXPECT_EQ(count, 1) << nation->get_unique_id();
        EXPECT_TRUE(under_23->is_national());
        EXPECT_EQ(under_23->get_owner(), nation);
        // Adding 1 lets the two be level: 120 against 120 passes as 120 < 121, while 121 against
        // 120 fails.
        EXPECT_LT(under_23->get_reputation(), senior->get_reputation() + 1);
    }
    EXPECT_EQ(south_american, 10);
}
