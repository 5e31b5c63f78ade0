// The finances' weekly and monthly steps and the rules they stand on.
#include "chairman_fixture.h"

#include "database/clubs/club_finance.h"
#include "database/clubs/club_finance_periods.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/job.h"
#include "foundation/qv_date.h"
#include "foundation/random.h"

#include <gtest/gtest.h>

namespace {

using namespace finance_categories;

// A club whose first team plays at a ground of that capacity, owned by the club.
struct GROUNDED_CLUB
{
    GROUNDED_CLUB(int16_t reputation, int32_t capacity) : first(TEAM_BASE::first_team, &club, 1)
    {
        first.set_reputation(reputation);
        club.get_teams().add(&first);
        club.set_status(1);
        ground.capacity = capacity;
        ground.set_owner(&club);
        first.set_stadium(&ground);
        const RANDOM_SEED seed(11, 12);
        club_finance_rules::set_seed(&seed);
    }
    // The seed is set through a call that names no object, so it isn't tied to this struct's
    // lifetime. Passing null on the way out keeps the seed of one test from carrying over into the
    // next.
    ~GROUNDED_CLUB() { club_finance_rules::set_seed(nullptr); }
    // The club is declared ahead of the team because members are built in this order and destroyed
    // in reverse: its address goes into the team's constructor, and it outlives both the team and
    // the ground.
    CLUB club;
    TEAM first;
    STADIUM ground;
};

} // namespace

TEST(ClubFinanceRules, GroundMaintenanceHasAFloorAndAHighPriceWithoutAGround)
{
    // The rows fit a floor of 1,250 plus 1.25 for each seat beyond 1,250, with the fraction
    // dropped. 2,250 seats give 1,250 + 1,000 x 1.25 = 2,500, and 1,251 seats give 1,251.25,
    // booked as 1,251.
    const struct { int32_t capacity; int32_t cost; } cases[] = {
        {0, 1250}, {1250, 1250}, {1251, 1251}, {2250, 2500}, {41250, 51250},
    };
    for (const auto &c : cases) {
        STADIUM ground;
        ground.capacity = c.capacity;
        EXPECT_EQ(club_finance_rules::ground_maintenance_cost(&ground), c.cost) << c.capacity;
    }
    // A null ground is a valid argument with a price of its own. By the rows above, 12,500 is what
    // a ground of 10,250 seats would cost.
    EXPECT_EQ(club_finance_rules::ground_maintenance_cost(nullptr), 12500);
}

TEST(ClubFinanceRules, TrainingFacilitiesCostByLevelReputationAndStatus)
{
    // At status 1 the rows climb in steps: 400 a level up to 5, then 4,000 at level 6 and 1,000
    // for each level after it up to 15, then 16,000 at level 16 and 4,000 for each one after it.
    // From level 20 a reputation of 6250 or more pays a flat 40,000, so at level 25 the club of
    // reputation 9000 pays less than the one of 6000, which pays 16,000 + 9 x 4,000 = 52,000.
    // Status 2 and 3 cost far less at the same level.
    const struct { int32_t level; int32_t reputation; uint8_t status; int32_t cost; } cases[] = {
        {0, 5000, 1, 0},       {5, 5000, 1, 2000},     {6, 5000, 1, 4000},     {15, 5000, 1, 13000},
        {16, 5000, 1, 16000},  {19, 5000, 1, 28000},   {20, 6250, 1, 40000},   {20, 6249, 1, 32000},
        {25, 9000, 1, 40000},  {25, 6000, 1, 52000},   {15, 5000, 2, 1975},    {1, 5000, 3, 400},
    };
    for (const auto &c : cases)
        EXPECT_EQ(club_finance_rules::training_facilities_cost(c.level, c.reputation, c.status), c.cost)
            << c.level << " " << c.reputation << " " << int(c.status);
}

TEST(ClubFinanceRules, StadiumCostFactorByCapacityAndReceivership)
{
    // The three factors are indexed by the receivership value 0, 1 and 2. A band's limit belongs
    // to the band below it: 70,000 seats still take 1.375, and 70,001 take 1.425.
    const struct { int32_t capacity; double factors[3]; } cases[] = {
        {70001, {1.425, 1.325, 1.375}}, {70000, {1.375, 1.275, 1.325}}, {50001, {1.375, 1.275, 1.325}},
        {50000, {1.325, 1.225, 1.275}}, {27501, {1.325, 1.225, 1.275}}, {27500, {1.125, 0.975, 1.025}},
        {21001, {1.125, 0.975, 1.025}}, {21000, {1.0, 0.85, 0.9}},      {10001, {1.0, 0.85, 0.9}},
        {10000, {0.875, 0.725, 0.775}}, {0, {0.875, 0.725, 0.775}},
    };
    for (const auto &c : cases) {
        EXPECT_DOUBLE_EQ(club_finance_rules::stadium_cost_factor(c.capacity, 0), c.factors[0]) << c.capacity;
        EXPECT_DOUBLE_EQ(club_finance_rules::stadium_cost_factor(c.capacity, 1), c.factors[1]) << c.capacity;
        EXPECT_DOUBLE_EQ(club_finance_rules::stadium_cost_factor(c.capacity, 2), c.factors[2]) << c.capacity;
        // A receivership value beyond the three known ones is accepted and gets the factors of 2.
        EXPECT_DOUBLE_EQ(club_finance_rules::stadium_cost_factor(c.capacity, 9), c.factors[2]) << c.capacity;
    }
}

TEST(ClubFinanceWeek, PaysWagesAndUpkeepThenInterestOnTheBalanceLeft)
{
    // Ground of 2,250 seats: 2,500 a week. Reputation 1000 makes D 1,000,000.
    const struct { int32_t balance; int32_t received; int32_t paid; } cases[] = {
        {1000000, 498, 0},      // (1,000,000 - 1,000 - 2,500) x 0.0005
        {3500, 0, 0},           // nothing left above 0
        {-1000000, 0, 2508},    // okay: 0.25%
        {-3000000, 0, 15017},   // in debt: 0.5%
    };
    for (const auto &c : cases) {
        GROUNDED_CLUB owner(1000, 2250);
        owner.club.average_attendance = 2500;
        CLUB_FINANCE finance(&owner.club, c.balance);
        // The weekly step books this total as it stands, so the test needs no people on contracts.
        finance.wage_total = 1000;
        finance.run_week(4750);
        const FINANCE_RECORD &month = finance.get_this_month();
        EXPECT_EQ(month.figures[wages], 1000) << c.balance;
        EXPECT_EQ(month.figures[ground_maintenance], 2500) << c.balance;
        // Interest is worked out on what is left after the 3,500 of wages and upkeep, and its
        // fraction is dropped: 996,500 x 0.0005 = 498.25 gives 498, and 1,003,500 x 0.0025 =
        // 2,508.75 gives 2508.
        EXPECT_EQ(month.figures[interest_received], c.received) << c.balance;
        EXPECT_EQ(month.figures[interest_paid], c.paid) << c.balance;
        // This also shows that nothing else moved the balance in the week. A further item booked
        // by the weekly step would break the sum, even if the four figures above were right.
        EXPECT_EQ(finance.get_balance(), c.balance - 3500 + c.received - c.paid) << c.balance;
    }

    // Without a club only the wages go.
    CLUB_FINANCE alone;
    // The balance ends at -700, so neither interest on the debt nor the 12,500 for a missing
    // ground is charged when there is no club at all.
    alone.wage_total = 700;
    alone.run_week(4750);
    EXPECT_EQ(alone.get_balance(), -700);
    EXPECT_EQ(alone.get_this_month().figures[ground_maintenance], 0);
}

TEST(ClubFinanceWeek, WithoutAGroundUpkeepIsTwelveAndAHalfThousand)
{
    GROUNDED_CLUB owner(1000, 2250);
    // The fixture has already given the team a ground, so it is taken away again before the
    // finance runs its week.
    owner.first.set_stadium(nullptr);
    CLUB_FINANCE finance(&owner.club, 0);
    finance.run_week(4750);
    EXPECT_EQ(finance.get_this_month().figures[ground_maintenance], 12500);
}

TEST(ClubFinanceWeek, MerchandiseSellsBetweenFortyFiveAndAHundredPerCentOfItsBase)
{
    for (uint32_t seed = 1; seed < 40; ++seed) {
        GROUNDED_CLUB owner(1000, 2250);
        const RANDOM_SEED chosen(seed, seed * 7);
        // This has to follow the fixture's construction, which sets a fixed seed of its own. In
        // the other order all the rounds would draw the same numbers.
        club_finance_rules::set_seed(&chosen);
        CLUB_FINANCE finance(&owner.club, 0);
        finance.merchandise_base = 10000;
        finance.run_week(4750);
        const int32_t sold = finance.get_this_month().figures[merchandising];
        EXPECT_GE(sold, 4500) << seed;
        // The upper end is open: the draw may come close to the whole base of 10,000 but must not
        // reach it.
        EXPECT_LT(sold, 10000) << seed;
    }
}

TEST(ClubFinanceWeek, EverySeasonSellsItsSeasonTicketsAfresh)
{
    // A club without a competition starts its season on 1 June and sells its tickets in
    // the weekly steps of the sixty days before (months count from 0).
    GROUNDED_CLUB owner(2000, 10000);
    owner.club.average_attendance = 6000;
    CLUB_FINANCE finance(&owner.club, 0);
    DATABASE database;
    // Moves the game's date and then sells, since the selling call takes no date itself. It
    // returns the money taken in that one step.
    const auto on = [&](int32_t day, int32_t month, uint16_t year) {
        QV_DATE date;
        date.set_date_and_time(0, day, month, year, 0);
        database.set_current_date(date);
        return finance.sell_season_tickets(4750, true);
    };
    // Walks the nine weekly steps from 4 April, 58 days before 1 June, to 30 May, 2 days before
    // it. Only the first week's takings are returned, as the figure to compare between seasons.
    const auto sell_before_the_start = [&](uint16_t year) {
        int32_t first_week = on(4, 3, year);
        for (int32_t day : {11, 18, 25})
            on(day, 3, year);
        for (int32_t day : {2, 9, 16, 23, 30})
            on(day, 4, year);
        return first_week;
    };
    const int32_t first_season = sell_before_the_start(2003);
    ASSERT_GT(first_season, 0);
    const int32_t sold = finance.season_tickets_sold;
    const double share = finance.season_ticket_share;
    // The season under way sells none, and its cup gates still know the holders.
    EXPECT_EQ(on(5, 7, 2003), 0);
    EXPECT_DOUBLE_EQ(finance.season_ticket_share, share);
    // The next summer's first week sells as the first summer's did, within the draw.
    const int32_t second_season = sell_before_the_start(2004);
    EXPECT_GE(second_season, first_season * 9 / 10);
    // Were the second summer's tickets added to the first's, the count would come to about twice
    // the old one and fall outside this tenth.
    EXPECT_NEAR(finance.season_tickets_sold, sold, sold / 10);
    // No step here closes the season's record, so both summers add up in it. The sum of the two
    // first weeks is a lower limit, because the later weeks sell as well.
    EXPECT_GE(finance.get_this_season().figures[season_tickets], first_season + second_season);
}

TEST(ClubFinanceMonth, RollsAllNineteenFiguresIntoLastMonth)
{
    GROUNDED_CLUB owner(3000, 12000);
    CLUB_FINANCE finance(&owner.club, 500000);
    // The two amounts differ so that a figure rolled into the wrong place shows.
    finance.receive_sponsorship(300);
    finance.pay_wages(200);
    finance.run_month();
    const FINANCE_RECORD &last = finance.get_last_month();
    EXPECT_EQ(last.figures[sponsorship], 300);
    EXPECT_EQ(last.figures[wages], 200);
    EXPECT_GT(last.figures[ground_maintenance], 0);
    EXPECT_GT(last.figures[other_paid], 0);
    EXPECT_GT(last.figures[other_received], 0);
    for (int32_t i = 0; i < count; ++i) {
        EXPECT_EQ(finance.get_this_month().figures[i], 0) << i;
        // All bookings fall in a single month, so the season and overall figures must match the
        // month just closed. Rolling clears the current month but must leave these two as they
        // are.
        EXPECT_EQ(finance.get_this_season().figures[i], last.figures[i]) << i;
        EXPECT_EQ(finance.get_overall()[i], last.figures[i]) << i;
    }
    // A professional club owning 12,000 seats at reputation 3000: 12,000 x 1.0 x 1.05,
    // times 0.76 to 1.0.
    EXPECT_GE(last.figures[ground_maintenance], 9576);
    EXPECT_LE(last.figures[ground_maintenance], 12600);
}

TEST(ClubFinanceMonth, GroundChargeForAClubThatIsNotProfessionalIsCappedAbove750)
{
    GROUNDED_CLUB owner(3000, 12000);
    owner.club.set_status(2);
    CLUB_FINANCE finance(&owner.club, 0);
    finance.run_month();
    // 12,000 x 0.5 = 6,000, so 750 + 525 = 1,275, times 0.61 to 0.85.
    const int32_t charge = finance.get_last_month().figures[ground_maintenance];
    // The 525 is a tenth of the 5,250 above 750. The limits drop their fractions: 1,275 x 0.61 =
    // 777.75 and 1,275 x 0.85 = 1,083.75.
    EXPECT_GE(charge, 777);
    EXPECT_LE(charge, 1083);
}

TEST(ClubFinanceMonth, TheChairmanSetsTheSpreadOfRunningCostsAndOtherIncome)
{
    // The draws the month makes for the running costs, their doubling and the other
    // income: attribute 1 of the chairman (C) narrows the costs to 310 - 10C, doubles them
    // one time in C + 1 and widens the income to 10C. A chairman whose attribute is 0
    // always doubles the costs and adds the least income.
    const struct { const char *what; bool chaired; int8_t attribute_1; int32_t costs; int32_t doubling;
                   int32_t income; } cases[] = {
        {"none", false, 0, 150, 11, 100}, {"20", true, 20, 110, 21, 200},
        {"5", true, 5, 260, 6, 50},       {"0", true, 0, 310, 1, 0},
    };
    // The row without a chairman can't be had from a single attribute: its doubling and income
    // match a C of 10, but that C would give costs of 210, not 150.
    for (const auto &c : cases) {
        for (uint32_t seed = 1; seed < 25; ++seed) {
            GROUNDED_CLUB owner(3000, 12000);
            const RANDOM_SEED chosen(seed, seed * 3);
            club_finance_rules::set_seed(&chosen);
            TEST_CHAIRMAN chairman(c.attribute_1, 10, 10);
            if (c.chaired) {
                ASSERT_TRUE(owner.club.add_person(&chairman.person, job_codes::chairman, nullptr, nullptr, 255));
            }
            CLUB_FINANCE finance(&owner.club, 0);
            finance.run_month();

            // The replay starts from the same seed, so it agrees only while the monthly step draws
            // costs, doubling and income first and in this order. A draw added ahead of them
            // shifts the later ones.
            RANDOM replay(chosen);
            double d = 1.5 + (replay.get_number(c.costs) + 1) * 0.01;
            if (replay.get_number(c.doubling) == 0)
                d *= 2;
            const FINANCE_RECORD &last = finance.get_last_month();
            // With the lowest draw and no doubling the costs are 1.51 x 3,125 = 4,718.75, booked
            // as 4718.
            EXPECT_EQ(last.figures[other_paid], static_cast<int32_t>(d * (3000 + 125))) << c.what << " " << seed;
            d = 1.5 + (replay.get_number(c.income) + 1) * 0.01;
            EXPECT_EQ(last.figures[other_received], static_cast<int32_t>((3000 * 3000 * 0.0002 + 50) * d))
                << c.what << " " << seed;
            if (c.chaired && c.attribute_1 == 0) {
                EXPECT_GE(last.figures[other_paid], 2 * 1.51 * 3125) << seed;
            }
        }
    }
}
