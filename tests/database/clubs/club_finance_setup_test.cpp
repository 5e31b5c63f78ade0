// Setting a club's full finances up for play.
#include "../../competitions/comp_fixture.h"
#include "chairman_fixture.h"

#include "database/clubs/club_finance.h"
#include "database/clubs/club_finance_periods.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/persons/actual_non_player.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/job.h"
#include "foundation/random.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// A club whose first team has a ground, a player on 2,000 a week and a manager on 3,000
// who is listed among the coaches as well.
struct STAFFED_CLUB
{
    explicit STAFFED_CLUB(int16_t reputation, bool with_people = true)
        : league(10), first(TEAM_BASE::first_team, &club, 1)
    {
        first.set_reputation(reputation);
        first.set_stadium(&ground);
        first.set_division(&league);
        club.get_teams().add(&first);
        club.set_status(1);
        club.set_league_comp(&league);
        if (with_people) {
            hire(player, 2000);
            hire(manager, 3000);
            STORED_REFERENCE<PLAYER> listed;
            listed.set(&player);
            first.get_players().add(listed);
            first.set_manager(&manager);
            STORED_REFERENCE<NON_PLAYER> coach;
            coach.set(&manager);
            first.get_coaching_staff().add(coach);
        }
        const RANDOM_SEED seed(3, 4);
        club_finance_rules::set_seed(&seed);
    }
    ~STAFFED_CLUB()
    {
        club_finance_rules::set_seed(nullptr);
    }
    void hire(ACTUAL_PERSON &person, int32_t wage)
    {
        FULL_CONTRACT *contract = new FULL_CONTRACT;
        contract->set_employer(&club);
        contract->weekly_wage = wage;
        person.add_contract(contract);
    }
    // The people outlive the side that lists them.
    ACTUAL_PLAYER player;
    ACTUAL_NON_PLAYER manager;
    NATION nation;
    TEST_COMP league;
    CLUB club;
    TEAM first;
    STADIUM ground;
};

} // namespace

TEST(ClubFinanceSetup, DebtBeyondThirtyFiveMillionIsCutToFifteenPerCent)
{
    const struct { int32_t balance; int32_t kept; } cases[] = {
        {-40000000, -35750000}, {-35000000, -35000000}, {-34999999, -34999999}, {1000, 1000},
        {std::numeric_limits<int32_t>::min(), -351872547},
    };
    for (const auto &c : cases)
        EXPECT_EQ(club_finance_rules::limit_starting_debt(c.balance), c.kept) << c.balance;
}

TEST(ClubFinanceSetup, StartingBalanceBaseByReputationBand)
{
    const struct { int32_t reputation; int32_t base; } cases[] = {
        {0, -450000},     {999, -450000},    {1000, -375000},  {1500, -125000}, {2000, 0},
        {5499, 3000000},  {5500, 5000000},   {10000, 22500000}, {32767, 22500000},
    };
    for (const auto &c : cases)
        EXPECT_EQ(club_finance_rules::starting_balance_base(c.reputation), c.base) << c.reputation;
}

TEST(ClubFinanceSetup, StartingBalanceIsNewOrTheOldWithNoise)
{
    // Without a nation the new balance is 0.
    {
        STAFFED_CLUB owner(5000, false);
        CLUB_FINANCE finance;
        finance.attach_to_club(&owner.club);
        EXPECT_EQ(finance.get_balance(), 0);
    }
    // Band 0 with a nation: -450,000, or by a coin's toss 50,000; a fifth either way.
    bool saw_debt = false;
    bool saw_credit = false;
    for (uint32_t seed = 1; seed < 30; ++seed) {
        STAFFED_CLUB owner(500, false);
        owner.club.set_nation(&owner.nation);
        const RANDOM_SEED chosen(seed, seed * 13);
        club_finance_rules::set_seed(&chosen);
        CLUB_FINANCE finance;
        finance.attach_to_club(&owner.club);
        const int32_t balance = finance.get_balance();
        if (balance < 0) {
            saw_debt = true;
            EXPECT_GE(balance, -540000) << seed;
            EXPECT_LE(balance, -360000) << seed;
        } else {
            saw_credit = true;
            EXPECT_GE(balance, 40000) << seed;
            EXPECT_LE(balance, 60000) << seed;
        }
    }
    EXPECT_TRUE(saw_debt);
    EXPECT_TRUE(saw_credit);

    // A balance below 1.5 x R x R is kept, give or take a tenth.
    STAFFED_CLUB owner(1000, false);
    CLUB_FINANCE finance(nullptr, 100000);
    finance.receivership = 1;
    finance.attach_to_club(&owner.club);
    EXPECT_GE(finance.get_balance(), 90000);
    EXPECT_LE(finance.get_balance(), 110000);
    EXPECT_EQ(finance.receivership, 0);
}

TEST(ClubFinanceSetup, AnAmateurClubOfARunningLeagueTurnsSemiProfessional)
{
    STAFFED_CLUB running(1000, false);
    running.club.set_status(3);
    CLUB_FINANCE finance;
    finance.attach_to_club(&running.club);
    EXPECT_EQ(running.club.get_status(), 2);

    STAFFED_CLUB idle(1000, false);
    idle.club.set_status(3);
    idle.league.set_start_day(ACTUAL_COMP::switched_off);
    CLUB_FINANCE other;
    other.attach_to_club(&idle.club);
    EXPECT_EQ(idle.club.get_status(), 3);
}

TEST(ClubFinanceSetup, WithPeopleOnContractsTheBudgetsAndTheGroundAreSet)
{
    const struct { int16_t reputation; int32_t balance; uint8_t decay; double share; } cases[] = {
        {7251, 3000000, 0, 0.25}, {5251, 1000000, 5, 0.2}, {3251, 0, 10, 0.15}, {3250, -500000, 10, 0.1},
    };
    for (const auto &c : cases) {
        STAFFED_CLUB owner(c.reputation);
        owner.club.set_nation(&owner.nation);
        owner.club.average_attendance = 2500;
        CLUB_FINANCE finance(nullptr, c.balance);
        finance.attach_to_club(&owner.club);
        // Each person once: 2,000 + 3,000.
        EXPECT_EQ(finance.wage_total, 5000) << c.reputation;
        EXPECT_EQ(finance.highest_wage, 3000) << c.reputation;
        EXPECT_EQ(finance.wage_budget, finance.calculate_wage_budget()) << c.reputation;
        EXPECT_DOUBLE_EQ(finance.season_ticket_share, c.share) << c.reputation;
        EXPECT_EQ(owner.ground.level, c.decay) << c.reputation << " " << finance.get_balance();
        EXPECT_EQ(finance.transfer_budget, finance.transfer_budget_left);
        EXPECT_EQ(finance.update_wage_total(), 5000);
    }

    // Deep debt keeps only 15% beyond 35 million after the noise.
    STAFFED_CLUB owner(1000);
    owner.club.set_nation(&owner.nation);
    CLUB_FINANCE finance(nullptr, -40000000);
    finance.attach_to_club(&owner.club);
    EXPECT_GE(finance.get_balance(), -36350000);
    EXPECT_LE(finance.get_balance(), -35150000);

    // Without contracts the wage figures stay 0 and the rest is skipped, the sponsorship
    // deal too.
    STAFFED_CLUB empty(5000, false);
    CLUB_FINANCE idle(nullptr, 0);
    idle.attach_to_club(&empty.club);
    EXPECT_EQ(idle.wage_total, 0);
    EXPECT_EQ(idle.update_wage_total(), 1000);
    EXPECT_EQ(empty.ground.level, 5);
    EXPECT_EQ(empty.club.sponsorship, nullptr);
}

// A club set up without a sponsorship deal, as one brought up from outside the leagues
// with new books is, makes its first; one with a deal keeps it. Without a first deal the
// club's season start would never pay it sponsorship money.
TEST(ClubFinanceSetup, AClubWithoutASponsorMakesItsFirstDeal)
{
    STAFFED_CLUB owner(3000);
    owner.club.set_nation(&owner.nation);
    CLUB_FINANCE finance(nullptr, 100000);
    finance.attach_to_club(&owner.club);
    ASSERT_NE(owner.club.sponsorship, nullptr);
    EXPECT_GE(owner.club.sponsorship->amount, 12500);
    EXPECT_GE(owner.club.sponsorship->length, 2);
    const int32_t before = finance.get_overall()[finance_categories::sponsorship];
    finance.collect_sponsorship();
    EXPECT_EQ(finance.get_overall()[finance_categories::sponsorship] - before, owner.club.sponsorship->amount);

    STAFFED_CLUB sponsored(3000);
    sponsored.club.set_nation(&sponsored.nation);
    auto *deal = new SPONSORSHIP_DEAL;
    deal->amount = 77777;
    deal->length = 3;
    sponsored.club.sponsorship = deal;
    CLUB_FINANCE kept(nullptr, 100000);
    kept.attach_to_club(&sponsored.club);
    EXPECT_EQ(sponsored.club.sponsorship, deal);
    EXPECT_EQ(deal->amount, 77777);
}

TEST(ClubFinanceSetup, MerchandiseRateIsPickedByReputationAndTheChairmansAttribute)
{
    // R + 25 x C picks one of three rates for R x attendance: up to 4000, up to 5500 and
    // above. C is 10 without a chairman, so a chairman tells only near a band's edge.
    const struct { const char *what; int16_t reputation; int8_t attribute_1; bool chaired; int32_t base; } cases[] = {
        {"none: 3950", 3700, 0, false, 4625},
        {"20: 4200", 3700, 20, true, 13875},
        {"1: 3725", 3700, 1, true, 4625},
        {"none: 5550", 5300, 0, false, 30475},
        {"1: 5325", 5300, 1, true, 19875},
        {"20 far from an edge: 3500", 3000, 20, true, 3750},
        {"none: 4150", 3900, 0, false, 14625},
        {"0: 3900", 3900, 0, true, 4875},
    };
    for (const auto &c : cases) {
        STAFFED_CLUB owner(c.reputation, false);
        owner.club.average_attendance = 10000;
        TEST_CHAIRMAN chairman(c.attribute_1, 10, 10);
        if (c.chaired) {
            ASSERT_TRUE(owner.club.add_person(&chairman.person, job_codes::chairman, nullptr, nullptr, 255));
        }
        EXPECT_EQ(CLUB_FINANCE(&owner.club, 0).compute_merchandise_base(), c.base) << c.what;
    }

    // The nation scales R + 25 x C before the band is picked: commercial level and
    // football standard 10 leave a quarter of 5550.
    STAFFED_CLUB owner(5300, false);
    owner.club.average_attendance = 10000;
    owner.nation.commercial_level = 10;
    owner.nation.football_standard = 10;
    owner.nation.club_wealth_level = 1;
    owner.club.set_nation(&owner.nation);
    EXPECT_EQ(CLUB_FINANCE(&owner.club, 0).compute_merchandise_base(), 6625);
    EXPECT_EQ(CLUB_FINANCE().compute_merchandise_base(), 250);
}
