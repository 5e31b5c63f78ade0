// The world's starting ranking as the game's monthly updates carry it on: a nation that
// plays nothing sinks below those that play, and a side whose results match its rating keeps
// about that rating through the first year.
#include "competitions/fixture.h"
#include "competitions/national_teams.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "rules/fifa_rankings.h"
#include "tools/world_builder/world_rankings.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct RANKING_WORLD
{
    RANKING_WORLD()
    {
        europe = new CONTINENT;
        europe->set_unique_id(3);
        europe->weight = world_rankings::continent_weight(3);
        database.get_table(table_ids::continents)->add_record(europe);
    }
    ~RANKING_WORLD() { database.clear_tables(); }

    NATION *add_nation(const char *name, int16_t reputation)
    {
        auto *nation = new NATION;
        nation->set_unique_id(next_id++);
        nation->short_name = RAW_STRING(name);
        nation->set_continent(europe);
        nation->set_nation_reputation(reputation);
        database.get_table(table_ids::nations)->add_record(nation);
        auto *side = new TEAM;
        side->set_national(true);
        side->set_owner(nation);
        side->set_kind(NATIONAL_TEAMS::senior_kind);
        side->set_unique_id(next_id++);
        nation->get_teams().add(side);
        database.get_table(table_ids::teams)->add_record(side);
        return nation;
    }

    void set_today(int32_t day, int32_t month, int32_t year)
    {
        QV_DATE now;
        now.assign_short_date(QV_SHORT_DATE(day, month, static_cast<uint16_t>(year), 0));
        database.set_current_date(now);
    }

    // A friendly on the month's 5th.
    void play(NATION *home, NATION *away, int8_t home_goals, int8_t away_goals, int32_t month, int32_t year)
    {
        RESULT match;
        match.home_team = home->get_team(0);
        match.away_team = away->get_team(0);
        match.home.goals = home_goals;
        match.away.goals = away_goals;
        match.date.assign_short_date(QV_SHORT_DATE(5, month, static_cast<uint16_t>(year), 0));
        rankings.process_match(match);
    }

    DATABASE database;
    CONTINENT *europe = nullptr;
    FIFA_RANKINGS rankings;
    int32_t next_id = 100;
};

TEST(WorldRankings, ANationThatPlaysNothingSinksBelowSidesThatPlayAndTheirRatingsHold)
{
    RANKING_WORLD world;
    NATION *idle = world.add_nation("Idle", 9000);
    NATION *winner = world.add_nation("Winner", 8000);
    NATION *drawer = world.add_nation("Drawer", 7000);
    NATION *weakest = world.add_nation("Weakest", 6000);
    world_rankings::rate_nations({idle, winner, drawer, weakest}, 2002);
    const int16_t drawer_start = drawer->ranking_points;
    ASSERT_GT(idle->ranking_points, winner->ranking_points);

    world.set_today(1, 5, 2002);
    world.rankings.setup_rankings();
    EXPECT_EQ(idle->ranking_position, 1);
    int16_t idle_position = idle->ranking_position;
    // A year of monthly friendlies from July; the update on the 20th, every month but June.
    for (int32_t step = 0; step < 12; ++step) {
        const int32_t month = (6 + step) % 12;
        const int32_t year = 2002 + (6 + step) / 12;
        world.play(winner, weakest, 2, 0, month, year);
        world.play(weakest, drawer, 1, 1, month, year);
        if (month == 5)
            continue;
        world.set_today(20, month, year);
        world.rankings.update_rankings();
        EXPECT_GE(idle->ranking_position, idle_position) << month << "/" << year;
        idle_position = idle->ranking_position;
        // Draws with an equal side earn what the rating stood for: it neither halves nor doubles.
        EXPECT_GT(drawer->ranking_points, drawer_start * 4 / 5) << month << "/" << year;
        EXPECT_LT(drawer->ranking_points, drawer_start * 6 / 5) << month << "/" << year;
    }
    EXPECT_GT(idle->ranking_position, winner->ranking_position);
    EXPECT_GT(idle->ranking_position, drawer->ranking_position);
    EXPECT_LT(idle->ranking_points, drawer->ranking_points);
}

} // namespace
