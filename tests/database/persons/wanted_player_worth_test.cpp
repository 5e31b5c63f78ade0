// What a wanted player is worth to the club that shortlists him, as a staff member judges.
#include "competitions/comp.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/actual_persons.h"
#include "managers/shortlist_entry.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

constexpr uint16_t attacker = 0x0040;

// A player whose value to the club, age, reputations and ability the test fixes; he keeps
// the criteria he was last valued under.
class WANTED_PLAYER : public ACTUAL_PLAYER
{
public:
    int32_t get_value_to_club(uint16_t position, uint32_t criteria, TEAM_BASE *team, NON_PLAYER *judge,
                              const int32_t *choices, int32_t min_value, int64_t role_bits, int64_t role_extra,
                              int32_t role_flags, uint16_t second_position, int32_t strict) const override
    {
        last_criteria = criteria;
        return value;
    }
    uint8_t get_age(const QV_SHORT_DATE *date) const override { return age; }
    int16_t get_world_reputation() const override { return world; }
    int16_t get_home_reputation() const override { return 1000; }
    int16_t get_current_ability() const override { return ability; }
    uint8_t get_injury_proneness(bool with_fitness) const override { return 0; }

    int32_t value = 40000;
    uint8_t age = 28;
    int16_t world = 3000;
    int16_t ability = 200;
    mutable uint32_t last_criteria = 0;
};

class WantedPlayerWorth : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QV_DATE now;
        now.set_date_and_time(600, 1, 7, 2003, 0);
        database.set_current_date(now);
        nation.set_unique_id(765);
        first.set_reputation(6000);
        club.get_teams().add(&first);
        club.set_nation(&nation);
        player.set_unique_id(500);
        player.set_nationality(&nation);
        entry.position_flags = attacker;
        entry.target = 500;
    }
    void TearDown() override { club.get_teams().clear(false, true); }

    int32_t worth() { return judge.estimate_wanted_player_worth(&player, &club, &entry); }

    DATABASE database;
    NATION nation;
    CLUB club;
    TEAM first{TEAM_BASE::first_team, &club, 0};
    WANTED_PLAYER player;
    ACTUAL_NON_PLAYER judge;
    SHORTLIST_ENTRY entry;
};

TEST_F(WantedPlayerWorth, MissingPlayerClubOrEntryIsWorthMinus100000)
{
    EXPECT_EQ(judge.estimate_wanted_player_worth(nullptr, &club, &entry), -100000);
    EXPECT_EQ(judge.estimate_wanted_player_worth(&player, nullptr, &entry), -100000);
    EXPECT_EQ(judge.estimate_wanted_player_worth(&player, &club, nullptr), -100000);
}

TEST_F(WantedPlayerWorth, ValuesThePlayerUnderTheStatusCriteria)
{
    const struct { uint8_t status; int16_t reputation; bool own; uint32_t criteria; } cases[] = {
        {5, 6000, false, 0x1005902}, {4, 6000, false, 0x1005982}, {1, 6000, false, 0x5882},
        {1, 4249, false, 0x1005882}, {6, 4250, false, 0x5882},    {1, 6000, true, 0x5882 + 0x810000},
    };
    for (const auto &c : cases) {
        entry.squad_status = c.status;
        first.set_reputation(c.reputation);
        player.set_club_team(c.own ? &first : nullptr);
        worth();
        EXPECT_EQ(player.last_criteria, c.criteria) << int(c.status) << " " << c.reputation << " " << c.own;
    }
    player.set_club_team(nullptr);
}

TEST_F(WantedPlayerWorth, AnAttackerOf28WithoutWorldFameNeverPassesTenMillion)
{
    // Worth figure 9600 gives 13,271,040 before the ceilings; the reputation ceiling
    // (1.0 x 10,000,000) lies below the age ceiling (15,000,000).
    for (const int32_t value : {40000, 1000000, INT32_MAX}) {
        player.value = value;
        EXPECT_EQ(worth(), 10000000) << value;
    }
    player.value = 20000;
    // W = 4800, M = 15e6 x 1e-12 x 4800^3.
    EXPECT_EQ(worth(), 1658880);
}

TEST_F(WantedPlayerWorth, WorldFameStartsFromAHundredMillion)
{
    // A backup aged 25, whose ability the judge sees in full: whatever his worth figure,
    // the reputation alone sets the answer.
    entry.squad_status = 4;
    player.age = 25;
    player.world = 9000;
    for (const int32_t value : {12000, 40000, 5000000}) {
        player.value = value;
        EXPECT_EQ(worth(), 100000000) << value;
    }
    // At 28 the age ceiling, with the factor raised 2.5 times, holds it at 37,500,000.
    player.age = 28;
    EXPECT_EQ(worth(), 37500000);
}

TEST_F(WantedPlayerWorth, TheJudgesViewOfHisAbilityPullsAHighWorthDown)
{
    const struct { int16_t ability; int32_t worth; } cases[] = {
        {105, 1500000}, {90, 1500000}, {125, 5750000}, {144, 9787500}, {145, 10000000},
    };
    for (const auto &c : cases) {
        player.ability = c.ability;
        EXPECT_EQ(worth(), c.worth) << c.ability;
    }
}

TEST_F(WantedPlayerWorth, AnExpensivePlayerGrowsWithTheSquareOfHisValue)
{
    // A backup (worth figure halved) valued 40,000 whose requirement lies at or beyond an
    // eighth of his value counts as expensive.
    entry.squad_status = 4;
    entry.cover = -5000;
    EXPECT_EQ(worth(), 4312440);
    entry.cover = -4999;
    EXPECT_EQ(worth(), 1873875);
}

TEST_F(WantedPlayerWorth, AHotProspectCountsAsOverAgeEarlier)
{
    // Status 5 lowers the age limit by 9: 19 for a wanted position, 23 without one. One
    // year over the limit the worth figure falls from 1600 to 1454.
    entry.squad_status = 5;
    player.value = 20000;
    const struct { uint16_t mask; uint8_t age; int32_t worth; } cases[] = {
        {attacker, 19, 61440}, {attacker, 20, 46108}, {0, 23, 32767}, {0, 24, 24591},
    };
    for (const auto &c : cases) {
        entry.position_flags = c.mask;
        player.age = c.age;
        EXPECT_EQ(worth(), c.worth) << c.mask << " " << int(c.age);
    }
}

TEST_F(WantedPlayerWorth, AYoungsterIsHeldByTheClubsReputation)
{
    entry.squad_status = 6;
    player.value = 1000000;
    first.set_reputation(4000);
    EXPECT_EQ(worth(), 40000);
    first.set_reputation(6000);
    EXPECT_EQ(worth(), 70000);
}

TEST_F(WantedPlayerWorth, ALowDivisionCapsTheWorth)
{
    // Standing 10 against a reputation of 6000: n = 12, a limit of 8,040,000.
    COMP division;
    division.set_reputation_level(10);
    first.set_division(&division);
    EXPECT_EQ(worth(), 8040000);
    division.set_reputation_level(16);
    EXPECT_EQ(worth(), 10000000);
    first.set_division(nullptr);
}

TEST_F(WantedPlayerWorth, TwoNationsPayLess)
{
    const struct { int32_t nation; int16_t ability; int32_t worth; } cases[] = {
        {765, 200, 10000000}, {788, 200, 9000000}, {769, 200, 8000000},
        {765, 125, 5750000},  {788, 125, 5031250}, {769, 125, 4600000},
    };
    for (const auto &c : cases) {
        nation.set_unique_id(c.nation);
        player.ability = c.ability;
        EXPECT_EQ(worth(), c.worth) << c.nation << " " << c.ability;
    }
}

} // namespace
