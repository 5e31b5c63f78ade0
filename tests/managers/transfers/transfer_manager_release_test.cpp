// Releases on a free transfer, loans ended early, and the terms of a direct approach.
#include "managers/transfers/transfer_manager.h"

#include "market_world.h"

#include "database/clubs/club_finance.h"
#include "database/persons/human_non_player.h"
#include "database/persons/job.h"
#include "managers/contracts/contract_manager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

using market_world::MARKET_WORLD;

namespace {

// One MARKET_WORLD serves the whole suite, while the market is built anew for each test. Whatever
// a test changes on clubs, teams, nations or the current date therefore outlives it, unless the
// test or the destructor puts it back.
class Releases : public testing::Test
{
protected:
    static void SetUpTestSuite() { world = new MARKET_WORLD; }
    static void TearDownTestSuite()
    {
        delete world;
        world = nullptr;
    }

    Releases()
    {
        world->set_date(10, 2);
        market.run_setup();
        for (int32_t i = 0; i < 2; ++i)
            nation_ids[i] = world->nations[i]->get_unique_id();
    }
    ~Releases() override
    {
        for (int32_t i = 0; i < 2; ++i)
            world->nations[i]->set_unique_id(nation_ids[i]);
        for (CLUB *club : world->clubs)
            club->set_finance(nullptr);
    }

    static QV_SHORT_DATE today() { return QV_SHORT_DATE(world->database.get_current_date()); }

    // A player at the club whose contract pays the wage and ends in so many days (-1 none).
    ACTUAL_PLAYER *add_player(int32_t club, int32_t wage, int32_t days_left, uint8_t age = 28)
    {
        ACTUAL_PLAYER *player = world->add_player(club);
        player->set_club_job(job_codes::player);
        // The birthday is the day and month of the fixture's date, and the year is counted back
        // from 2002. Age 28 gives a birth year of 1974, and that age is reached exactly on the
        // fixture's date.
        player->set_date_of_birth(QV_SHORT_DATE(10, 2, static_cast<uint16_t>(2002 - age), 0));
        CONTRACT *contract = player->get_main_contract();
        contract->weekly_wage = wage;
        // add_days is given 16 bits, so days_left has to fit int16_t; the longest span used here
        // is 3000.
        contract->end_date = days_left < 0 ? QV_SHORT_DATE(1, 1900) : today().add_days(int16_t(days_left));
        return player;
    }

    static MARKET_WORLD *world;
    TRANSFER_MANAGER market;
    int32_t nation_ids[2] = {};
};

MARKET_WORLD *Releases::world = nullptr;

} // namespace

TEST_F(Releases, RemainingWagesRunToTheContractsEnd)
{
    // A day costs a seventh of the weekly wage: 7000 over 70 days owes 70000, and 1000 over 2999
    // days owes 428428 once the fraction is dropped. The span is bounded as well: 2999 days still
    // count, 3000 give 0. The top wage would come to 4284285714, beyond the 2147483647 an int32_t
    // holds.
    const struct
    {
        int32_t wage;
        int32_t days;
        int32_t owed;
    } cases[] = {
        {7000, 70, 70000},
        {1000, 2999, 1000 * 2999 / 7},
        {1000, 3000, 0},
        {1000, -1, 0},
        // A top wage over nearly the whole span is kept to 32 bits.
        {10000000, 2999, std::numeric_limits<int32_t>::max()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(get_remaining_wages(add_player(0, c.wage, c.days)), c.owed) << c.wage << " " << c.days;
    EXPECT_EQ(get_remaining_wages(nullptr), 0);
}

TEST_F(Releases, AFreeTransferPaysHimOffAndHeLeaves)
{
    world->clubs[0]->set_finance(new CLUB_FINANCE_BASE(1000000));
    ACTUAL_PLAYER *player = add_player(0, 7000, 70);
    const int32_t lines = market.get_past_transfers().get_count();
    market.release_on_free_transfer(player);
    EXPECT_EQ(world->clubs[0]->get_finance()->get_balance(), 1000000 - 70000);
    EXPECT_EQ(player->get_club_team(), nullptr);
    EXPECT_EQ(player->get_main_contract(), nullptr);
    EXPECT_EQ(market.get_past_transfers().get_count(), lines + 1);

    // A player on loan is not let go, by a release or by the completion itself.
    ACTUAL_PLAYER *loaned = add_player(0, 7000, 70);
    auto *loan = new LOAN_CONTRACT;
    loan->set_employer(world->clubs[1]);
    loaned->add_contract(loan);
    loaned->set_club_team(world->teams[1]);
    market.release_on_free_transfer(loaned);
    // complete_release is called directly as well, since it must refuse a loaned player on its own
    // and not lean on the check in release_on_free_transfer. The balance, still 930000 below,
    // shows that neither call paid anything.
    market.complete_release(loaned, world->clubs[0], 0);
    EXPECT_NE(loaned->get_main_contract(), nullptr);
    EXPECT_EQ(world->clubs[0]->get_finance()->get_balance(), 1000000 - 70000);
}

TEST_F(Releases, TheBorrowerEndsALoanAnyTimeTheLenderOnlyWithRecall)
{
    ACTUAL_PLAYER *player = add_player(0, 1000, 300);
    // Without a loan contract there is nothing to end, so even the club that borrows him later is
    // refused.
    EXPECT_FALSE(market.can_terminate_loan(player, world->clubs[1], nullptr));
    auto *loan = new LOAN_CONTRACT;
    loan->set_employer(world->clubs[1]);
    player->add_contract(loan);
    player->set_club_team(world->teams[1]);

    EXPECT_TRUE(market.can_terminate_loan(player, world->clubs[1], nullptr));
    EXPECT_FALSE(market.can_terminate_loan(player, world->clubs[0], nullptr));
    EXPECT_FALSE(market.can_terminate_loan(player, world->clubs[2], nullptr));
    // The flag opens the way for the lender only: club 2, neither lender nor borrower, is still
    // refused afterwards. Or-ing it in leaves the other status bits alone.
    loan->transfer_status |= LOAN_CONTRACT::recall_allowed;
    EXPECT_TRUE(market.can_terminate_loan(player, world->clubs[0], nullptr));
    EXPECT_FALSE(market.can_terminate_loan(player, world->clubs[2], nullptr));
}

TEST_F(Releases, AFreeTransferApproachOpensInTheContractsLastHalfYear)
{
    CONTRACT_MANAGER contracts;
    world->nations[0]->set_unique_id(765);
    world->nations[1]->set_unique_id(785);
    const struct
    {
        int32_t days;
        uint8_t age;
        bool allowed;
        bool compensated;
    } cases[] = {
        {182, 28, true, false},
        {183, 28, false, false},
        {100, 23, true, true},
        {100, 24, true, false},
    };
    for (const auto &c : cases) {
        ACTUAL_PLAYER *player = add_player(0, 1000, c.days, c.age);
        player->set_current_reputation(5000);
        player->set_potential_ability(150);
        // The compensation figure is bound by his release fee.
        static_cast<FULL_CONTRACT *>(player->get_main_contract())->add_clause(clause_kinds::minimum_fee_release, 300000);
        // The outputs start at 9 and -1, which an allowed approach does not return here, so the
        // checks for route 1 and for a compensation of 0 prove that both were written.
        uint8_t route = 9;
        QV_SHORT_DATE end;
        int32_t compensation = -1;
        EXPECT_EQ(market.can_approach_for_free_transfer(player, world->teams[2], route, end, compensation), c.allowed)
            << c.days << " " << int(c.age);
        if (!c.allowed)
            continue;
        EXPECT_EQ(route, 1);
        EXPECT_EQ(end.get_value(), player->get_main_contract()->get_end_date().get_value());
        const int32_t full = contracts.get_compensation_value(player, world->clubs[0], 0, -1);
        EXPECT_EQ(compensation, c.compensated ? full / 2 : 0) << int(c.age);
        if (c.compensated) {
            // A full figure of 0 would let the halving check above pass with nothing compared.
            EXPECT_GT(full, 0);
        }
    }
    // The club's own team may not approach him.
    ACTUAL_PLAYER *own = add_player(0, 1000, 100);
    uint8_t route = 0;
    QV_SHORT_DATE end;
    int32_t compensation = 0;
    // At 28 with 100 days left he is inside the window that the cases above found open, so the
    // team asking is the only reason left for a refusal.
    EXPECT_FALSE(market.can_approach_for_free_transfer(own, world->teams[0], route, end, compensation));
}

TEST_F(Releases, ApproachTermsByRoute)
{
    world->teams[0]->set_reputation(4000);
    world->teams[1]->set_reputation(6000);
    // A young free agent still tied to his club: his promise times the clubs' standing.
    ACTUAL_PLAYER *young = add_player(0, 1000, -1, 21);
    young->set_unique_id(1030);
    young->set_current_ability(120);
    young->set_potential_ability(150);
    uint8_t route = 0;
    int32_t fee = -1;
    QV_SHORT_DATE date;
    ASSERT_TRUE(market.get_approach_terms(young, world->teams[1], route, fee, date));
    EXPECT_EQ(route, 3);
    EXPECT_EQ(fee, 500000);

    // Staff cost what their contract still owes, at least 1,000.
    auto *coach = PERSON::as_actual_non_player(create_person(person_kinds::actual_non_player));
    world_fixture::put(world->database, table_ids::persons, coach, world->next_person_id++);
    coach->set_club_team(world->teams[0]);
    coach->set_club_job(job_codes::coach);
    auto *contract = new FULL_CONTRACT;
    contract->set_employer(world->clubs[0]);
    // 50 a week over 70 days owes 50 * 70 / 7 = 500, which the minimum lifts to 1000.
    contract->weekly_wage = 50;
    contract->end_date = today().add_days(70);
    coach->add_contract(contract);
    ASSERT_TRUE(market.get_approach_terms(coach, world->teams[1], route, fee, date));
    EXPECT_EQ(route, 3);
    EXPECT_EQ(fee, 1000);

    // A contracted player is approached through his contract's worth once its protected
    // years are over, never by his own club. A contract signed before November 2001 (or
    // with no start) is protected to its end, a later one for three years under 28 and
    // two from 28 (he is 27 in November 2001, 28 by June 2002).
    ACTUAL_PLAYER *contracted = add_player(0, 700, 70);
    EXPECT_FALSE(market.get_approach_terms(contracted, world->teams[1], route, fee, date));
    const QV_DATE kept = world->database.get_current_date();
    QV_DATE later;
    // Months count from 0 in these calls, so this is 1 July 2004 at 1200.
    later.set_date_and_time(1200, 1, 6, 2004, 0);
    world->database.set_current_date(later);
    // The old end lay 70 days after the fixture's date and would be long past. today() now reads
    // the new date, so the contract again has 70 days to run.
    contracted->get_main_contract()->end_date = today().add_days(70);
    // Seen from 1 July 2004: a start on 1 October 2001 falls under the older rule; 1 November
    // 2001, at 27, is protected for three years, to November 2004; 1 June 2002, at 28, for two
    // years, which ended a month ago; 2 July 2002 is still protected by one day.
    const struct
    {
        QV_SHORT_DATE start;
        bool approached;
    } starts[] = {
        {QV_SHORT_DATE(1, 9, 2001, 0), false},
        {QV_SHORT_DATE(1, 10, 2001, 0), false},
        {QV_SHORT_DATE(1, 5, 2002, 0), true},
        {QV_SHORT_DATE(2, 6, 2002, 0), false},
    };
    for (const auto &s : starts) {
        contracted->get_main_contract()->start_date = s.start;
        EXPECT_EQ(market.get_approach_terms(contracted, world->teams[1], route, fee, date), s.approached)
            << s.start.get_year() << " " << s.start.get_day_of_year();
    }
    contracted->get_main_contract()->start_date = QV_SHORT_DATE(1, 5, 2002, 0);
    ASSERT_TRUE(market.get_approach_terms(contracted, world->teams[1], route, fee, date));
    EXPECT_EQ(route, 2);
    // 700 a week over 70 days owes 7000, and the fee must come to at least half of that.
    EXPECT_GE(fee, 7000 / 2);
    // A refusal also clears the outputs: route and fee still hold the values of the approach just
    // allowed and must come back as 0.
    EXPECT_FALSE(market.get_approach_terms(contracted, world->teams[0], route, fee, date));
    EXPECT_EQ(route, 0);
    EXPECT_EQ(fee, 0);
    EXPECT_FALSE(market.get_approach_terms(contracted, nullptr, route, fee, date));

    // Nor is a human manager's contracted player, at home or away: his club is asked.
    HUMAN_NON_PLAYER human;
    human.client_id = HUMAN_NON_PLAYER::local_client;
    PERSON *manager = world->teams[0]->get_manager();
    world->teams[0]->set_manager(&human);
    for (const uint8_t away : {0, 1}) {
        human.away = away;
        EXPECT_FALSE(market.get_approach_terms(contracted, world->teams[1], route, fee, date)) << int(away);
    }
    // human is a local object, so the team has to get its own manager back before the test ends
    // and the pointer goes stale.
    world->teams[0]->set_manager(manager);
    world->database.set_current_date(kept);
}
