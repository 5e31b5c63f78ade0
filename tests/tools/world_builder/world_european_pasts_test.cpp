/*
 * Runs world_european_pasts::fill on a small database made by hand, with no world builder
 * involved. The fixture makes two nations and their clubs and keeps the teams in the order they
 * were made, which the test relies on when it picks them by index. The test fills once, reads
 * coefficients and last finishes, then fills again with the same seed.
 */
#include "tools/world_builder/world_european_pasts.h"

#include "competitions/comp.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"

#include <gtest/gtest.h>

namespace {

// A European nation and one of another continent, each with a league of three clubs; a
// European club without a league.
class EuropeanPasts : public testing::Test
{
protected:
    EuropeanPasts()
    {
        // The order fixes the indices: teams 0-3 belong to continent 1 and teams 4-7 to continent
        // 3, the European one.
        for (const int32_t id : {1, 3}) {
            auto *continent = new CONTINENT;
            continent->set_unique_id(id);
            database.get_table(table_ids::continents)->add_record(continent);
            auto *nation = new NATION;
            nation->set_unique_id(700 + id);
            nation->set_continent(continent);
            nation->set_nation_reputation(id == 3 ? 8000 : 2000);
            database.get_table(table_ids::nations)->add_record(nation);
            auto *league = new COMP;
            league->init();
            database.get_table(table_ids::competitions)->add_record(league);
            // The reputations are out of order on purpose of the check: places given by order of
            // creation would not match places given by reputation. The value 100 marks the club
            // without a league.
            for (const int16_t reputation : {3000, 7000, 5000, 100})
                add_team(nation, reputation == 100 ? nullptr : league, reputation);
            (id == 3 ? european : other) = nation;
        }
    }
    void add_team(NATION *nation, COMP *league, int16_t reputation)
    {
        auto *club = new CLUB;
        club->set_nation(nation);
        database.get_table(table_ids::clubs)->add_record(club);
        auto *team = new TEAM(TEAM_BASE::first_team, club, 1);
        team->set_division(league);
        team->set_reputation(reputation);
        // The team goes into the table and into its club's list, so it can be reached from either.
        database.get_table(table_ids::teams)->add_record(team);
        club->get_teams().add(team);
        teams.push_back(team);
    }

    DATABASE database;
    NATION *european = nullptr;
    NATION *other = nullptr;
    std::vector<TEAM *> teams;
};

} // namespace

TEST_F(EuropeanPasts, EuropeanNationsGetFiveYearlyValuesAndTheirClubsALastFinish)
{
    ASSERT_TRUE(world_european_pasts::fill(database, 3));
    const ARRAY<float, int8_t> &values = european->get_coefficient_history();
    ASSERT_EQ(values.get_count(), world_european_pasts::coefficient_years);
    // The range takes in 4.0 and leaves out 5.0.
    for (int32_t y = 0; y < values.get_count(); ++y) {
        EXPECT_GE(values.get(y), 4.0f);
        EXPECT_LT(values.get(y), 5.0f);
    }
    EXPECT_EQ(other->get_coefficient_history().get_count(), 0);
    // The European league's clubs by reputation: 7000 first, 5000, 3000.
    const uint8_t places[] = {3, 1, 2};
    // Teams 4, 5 and 6 have reputations 3000, 7000 and 5000, hence places 3, 1 and 2.
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(teams[4 + i]->get_last_division(), teams[4]->get_division()) << i;
        EXPECT_EQ(teams[4 + i]->get_last_position(), places[i]) << i;
    }
    // Team 7 is European but has no league, and team 0 has a league but is not European; neither
    // gets a last division.
    EXPECT_EQ(teams[7]->get_last_division(), nullptr);
    EXPECT_EQ(teams[0]->get_last_division(), nullptr);

    // The same seed gives the same values; a second fill replaces them.
    const float first = values.get(0);
    ASSERT_TRUE(world_european_pasts::fill(database, 3));
    // A fill that appended would leave twice as many values.
    EXPECT_EQ(values.get_count(), world_european_pasts::coefficient_years);
    EXPECT_FLOAT_EQ(values.get(0), first);
}
