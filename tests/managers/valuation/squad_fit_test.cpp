#include "managers/valuation/squad_fit.h"

#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/person.h"
#include "managers/transfers/transfer_manager.h"
#include "managers/transfers/transfer_offer.h"

#include <gtest/gtest.h>

namespace {

// A real player whose personal attributes the test sets; his reputations are 0.
class FIT_PLAYER : public ACTUAL_PLAYER
{
public:
    uint8_t get_attribute_1() const override { return pa1; }
    uint8_t get_attribute_2() const override { return pa2; }
    uint8_t get_attribute_3() const override { return 10; }
    uint8_t get_attribute_4() const override { return 10; }
    int16_t get_home_reputation() const override { return 0; }
    int16_t get_current_reputation() const override { return 0; }
    int16_t get_world_reputation() const override { return 0; }

    uint8_t pa1 = 10;
    uint8_t pa2 = 10;
};

// Today is 1 July 2004. The player (25, loyalty 10) joined his club 1000 days ago as a
// First Team player; both clubs have first teams of reputation 5000 in nations of status
// 1, and neither has a league, a city or a manager.
class SquadFit : public testing::Test
{
protected:
    void SetUp() override
    {
        QV_DATE now;
        now.set_date_and_time(1500, 1, 6, 2004, 0);
        database.set_current_date(now);
        own_nation.domestic_status = 1;
        new_nation.domestic_status = 1;
        own.set_nation(&own_nation);
        other.set_nation(&new_nation);
        own_team.set_reputation(5000);
        new_team.set_reputation(5000);
        own.get_teams().add(&own_team);
        other.get_teams().add(&new_team);
        set_age(25);
        player.set_club_team(&own_team);
        QV_SHORT_DATE joined = today();
        player.set_club_team_date(joined.add_days(-1000));
        contract = new FULL_CONTRACT;
        contract->set_employer(&own);
        contract->set_squad_status(2);
        player.add_contract(contract);
    }

    void TearDown() override
    {
        own.get_teams().clear(false, true);
        other.get_teams().clear(false, true);
    }

    static QV_SHORT_DATE today()
    {
        QV_SHORT_DATE result;
        result.set_date(1, 6, 2004, 0);
        return result;
    }
    void set_age(int32_t years)
    {
        QV_SHORT_DATE birth;
        birth.set_date(1, 0, uint16_t(2004 - years), 0);
        player.set_date_of_birth(birth);
    }
    int32_t fit(const CLUB *club, uint8_t status, uint32_t *pros = nullptr, uint32_t *cons = nullptr)
    {
        return judge_squad_fit(player, club, false, status, pros, cons);
    }

    DATABASE database;
    NATION own_nation;
    NATION new_nation;
    CLUB own;
    CLUB other;
    TEAM own_team{0, &own, 1};
    TEAM new_team{0, &other, 1};
    FIT_PLAYER player;
    FULL_CONTRACT *contract = nullptr;
};

} // namespace

TEST_F(SquadFit, MovesThatCannotHappenGetTheirCodes)
{
    uint32_t pros = 1;
    uint32_t cons = 1;
    EXPECT_EQ(fit(&other, 7, &pros, &cons), squad_fit_codes::ruled_out);
    EXPECT_EQ(pros, 0u);
    EXPECT_EQ(cons, 0u);
    EXPECT_EQ(fit(nullptr, 2), squad_fit_codes::ruled_out);

    contract->transfer_status = transfer_status_flags::listed;
    EXPECT_EQ(fit(&own, 2), squad_fit_codes::ruled_out);
    // Listed, he may be offered anything elsewhere.
    EXPECT_GT(fit(&other, 7), squad_fit_codes::ruled_out);
    contract->transfer_status = 0;

    TRANSFER_MANAGER market;
    auto *agreed = new TRANSFER_OFFER;
    agreed->set_offer_id(5);
    market.get_offers().set(agreed, 5, true);
    player.add_transfer_offer(5);
    agreed->set_state(offer_states::agreed_for_date);
    EXPECT_EQ(fit(&other, 2), squad_fit_codes::move_agreed);
    player.set_flags(person_flags::retirement_announced);
    EXPECT_EQ(fit(&other, 2), squad_fit_codes::retiring);
    player.remove_transfer_offer(5);
}

TEST_F(SquadFit, WholeCases)
{
    // The plain move: 20000, less three times his reputation step (5000 - 50 x 10 - 5000),
    // gives 18500; the result adds the new club's 5000 and takes 15000.
    CITY home;
    STADIUM ground;
    ground.set_city(&home);
    const struct
    {
        const char *name;
        uint8_t own_status;
        uint8_t new_status;
        int32_t age;
        uint8_t pa1;
        uint8_t pa2;
        bool staying;
        uint8_t offered;
        bool home_town;
        int32_t expected;
        uint32_t pros;
        uint32_t cons;
    } cases[] = {
        {"plain move", 1, 1, 25, 10, 10, false, 2, false, 8500, 0, 0},
        {"to a nation two steps stronger", 3, 1, 25, 10, 10, false, 2, false, 28500, 0x1, 0},
        {"to a nation two steps weaker", 1, 3, 25, 10, 10, false, 2, false, -21500, 0, 0x1},
        {"to a nation three steps stronger", 4, 1, 25, 10, 10, false, 2, false, 8500, 0, 0},
        // Promoted to Key Player: 3000 over L, less what the step down in reputation costs.
        {"promoted, loyalty 10", 1, 1, 25, 10, 10, false, 1, false, 10000, 0, 0},
        {"promoted, loyalty 1", 1, 1, 25, 10, 1, false, 1, false, 13700, 0, 0},
        // A young player staying on gains 325 a year under 23.
        {"re-signing at 20", 1, 1, 20, 10, 10, true, 2, false, 10975, 0, 0x10000},
        // The new club's home town: 200 for each point of 20 - pa1, the bit from 11.
        {"home town, V 11", 1, 1, 25, 9, 10, false, 2, true, 10700, 0x80000, 0},
        {"home town, V 10", 1, 1, 25, 10, 10, false, 2, true, 10500, 0, 0},
    };
    for (const auto &c : cases) {
        own_nation.domestic_status = c.own_status;
        new_nation.domestic_status = c.new_status;
        set_age(c.age);
        player.pa1 = c.pa1;
        player.pa2 = c.pa2;
        new_team.set_stadium(c.home_town ? &ground : nullptr);
        player.set_birth_city(c.home_town ? &home : nullptr);
        uint32_t pros = 0;
        uint32_t cons = 0;
        EXPECT_EQ(fit(c.staying ? &own : &other, c.offered, &pros, &cons), c.expected) << c.name;
        EXPECT_EQ(pros, c.pros) << c.name;
        EXPECT_EQ(cons, c.cons) << c.name;
    }
    new_team.set_stadium(nullptr);
}

TEST_F(SquadFit, AYoungPlayersTimeAtHisClubIsCappedByHisAge)
{
    const struct
    {
        int32_t age;
        int32_t days;
        int32_t counted;
    } cases[] = {{18, 400, 350}, {19, 1000, 700}, {20, 1000, 1000}, {21, 1600, 1400}, {25, 1000, 1000}, {10, 400, 400}};
    for (const auto &c : cases)
        EXPECT_EQ(squad_fit_days_at_club(c.age, c.days), c.counted) << c.age << " " << c.days;
}

TEST_F(SquadFit, AnUnattachedPlayerIsJudgedWithoutTheNewClubsLeagueOrTeams)
{
    // Without a club: 105 days unattached count 50 x 105, his step up 3 x (Rn - 500), and
    // the First Team status 6000.
    player.set_club_team(nullptr);
    player.remove_contract(contract);
    contract = nullptr;
    player.set_club_team_date(QV_SHORT_DATE());
    player.set_nationality(&new_nation);
    uint32_t pros = 0;
    EXPECT_EQ(fit(&other, 2, &pros), 5000 + 20000 + 5250 + 13500 + 6000 - 15000);
    EXPECT_EQ(pros, 0x40u);
    // A club without teams stands at reputation 1500.
    other.get_teams().clear(false, true);
    EXPECT_EQ(fit(&other, 2, &pros), 1500 + 20000 + 5250 + 3000 + 6000 - 15000);
}
