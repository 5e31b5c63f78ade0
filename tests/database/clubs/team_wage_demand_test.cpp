// The weekly wage a side sets against each squad status.
#include "../../competitions/comp_fixture.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/actual_persons.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class AMBITIOUS_PLAYER : public ACTUAL_PLAYER
{
public:
    explicit AMBITIOUS_PLAYER(uint8_t ambition) : ambition(ambition) {}
    uint8_t get_attribute_2() const override { return ambition; }
    uint8_t ambition;
};

// A club of no wage reference whose first team has reputation 0, so that only the
// floor of 5000 and the squad steps shape the figure.
struct WAGE_CLUB
{
    WAGE_CLUB() : first(TEAM_BASE::first_team, &club, 1)
    {
        first.set_reputation(0);
        club.get_teams().add(&first);
    }

    void play_in(int16_t level_value)
    {
        league.set_reputation_level(level_value);
        first.set_division(&league);
    }
    void add_players(int32_t count)
    {
        for (int32_t i = 0; i < count; ++i) {
            players.push_back(std::make_unique<ACTUAL_PLAYER>());
            STORED_REFERENCE<PLAYER> entry;
            entry.set(players.back().get());
            first.get_players().add(entry);
        }
    }

    std::vector<std::unique_ptr<ACTUAL_PLAYER>> players;
    TEST_COMP league;
    CLUB club;
    TEAM first;
};

} // namespace

TEST(TeamWageDemand, SquadSizeStepsFromTheFloor)
{
    const struct { const char *what; int16_t level_value; int32_t players; uint8_t database_size; int32_t wage; } cases[] = {
        // No wage reference and no standing: the floor of 5000, x 1.25 outside an active
        // league at the smallest database, then + 125.
        {"no league, small database", -1, 0, 0, 6375},
        {"no league, larger database", -1, 0, 1, 5875},
        // Under 16 players in an active league: halved, and no + 125.
        {"15 players", 0, 15, 0, 2500},
        {"16 to 19 players", 0, 16, 0, 5125},
        // Level value 10: d = 6000, e = 30000 / 16 x 4 = 7500; 40 players give
        // u = 40 - 29 = 11, so no scaling.
        {"40 players at level 10", 10, 40, 0, 7625},
        // 20 players: u = 20 - 29 = -9, 7500 x 0.91.
        {"20 players at level 10", 10, 20, 0, 6950},
        // Level value 20: d = 12000 weighs six times, e = 18000; u = 20 - 43 is held
        // at -20: x 0.8.
        {"20 players at level 20", 20, 20, 0, 14525},
    };
    for (const auto &c : cases) {
        DATABASE database;
        database.set_database_size(c.database_size);
        WAGE_CLUB owner;
        if (c.level_value >= 0)
            owner.play_in(c.level_value);
        owner.add_players(c.players);
        EXPECT_EQ(owner.first.get_wage_demand(2, nullptr), c.wage) << c.what;
    }
}

TEST(TeamWageDemand, StatusAndAmbitionScaleTheFigure)
{
    DATABASE database;
    WAGE_CLUB owner;
    // The plain figure is 6375 (no league, no wage reference).
    const struct { uint8_t status; int32_t wage; } statuses[] = {
        {1, 7012}, {2, 6375}, {3, 5737}, {4, 5100}, {5, 4462}, {6, 3825}, {7, 6375}, {0, 6375},
    };
    for (const auto &c : statuses)
        EXPECT_EQ(owner.first.get_wage_demand(c.status, nullptr), c.wage) << int(c.status);

    AMBITIOUS_PLAYER keen(20), idle(1);
    EXPECT_EQ(owner.first.get_wage_demand(2, &keen), 6375);
    EXPECT_EQ(owner.first.get_wage_demand(2, &idle), 5769); // 9.5 per cent lower
}

TEST(TeamWageDemand, WageReferenceAndFullTimeFlag)
{
    DATABASE database;
    WAGE_CLUB owner;
    owner.first.set_reputation(2000);
    // f = 30000 x 0.43 - 430 = 12470, cut to 10000; e = (10000 + 10000 + 12000 + 8000)
    // / 16 = 2500; x 4 = 10000; x 1.25 + 125.
    owner.club.set_wage_reference(30000);
    EXPECT_EQ(owner.first.get_wage_demand(2, nullptr), 12625);
    // Part-time: e halved before the x 4.
    owner.club.set_full_time(0);
    EXPECT_EQ(owner.first.get_wage_demand(2, nullptr), 6375);
}
