// The wage and transfer budgets and the season's turn of the books.
#include "../../competitions/comp_fixture.h"
#include "chairman_fixture.h"

#include "database/clubs/club_finance.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/actual_non_player.h"
#include "database/persons/job.h"
#include "foundation/qv_date.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace finance_categories;

// A professional club of a nation, its first team in a top league of that reputation
// level.
struct LEAGUE_CLUB
{
    LEAGUE_CLUB(int16_t reputation, int32_t nation_id, int16_t league_level_reputation, int8_t league_level = 0)
        : league(10, comp_types::top_league, league_level), first(TEAM_BASE::first_team, &club, 1)
    {
        nation.set_unique_id(nation_id);
        league.set_reputation_level(league_level_reputation);
        first.set_reputation(reputation);
        first.set_division(&league);
        club.get_teams().add(&first);
        club.set_status(1);
        club.set_nation(&nation);
    }
    NATION nation;
    TEST_COMP league;
    CLUB club;
    TEAM first;
};

} // namespace

TEST(ClubBudgets, WageBudgetWalksLevelStatusStateNationAndWageSteps)
{
    const struct { const char *what; int16_t reputation; int32_t nation; uint8_t status; int32_t balance;
                   int8_t league_level; int32_t budget; } cases[] = {
        // c = 10, the league's 12 lifts it to 6 + 5 = 11; 765 at the top level x 1.05 (12)
        // and x 1.25 for its wage level (15).
        {"765 top level", 5000, 765, 1, 0, 0, 150000},
        // Any other nation: only the wage level's x 1.15 (13).
        {"other nation", 5000, 1, 1, 0, 0, 105000},
        {"semi-professional", 5000, 1, 2, 0, 0, 90000},
        // Rich (balance above 17,500,000): c + 2 = 13, x 1.15 = 15.
        {"rich", 5000, 1, 1, 20000000, 0, 150000},
        // 785 below the top level keeps a quarter above 750.
        {"785 lower level", 5000, 785, 1, 0, 1, 26812},
        // 776: x 1.025 (11), then x 1.2 (13).
        {"776 top level", 5000, 776, 1, 0, 0, 105000},
    };
    for (const auto &c : cases) {
        LEAGUE_CLUB owner(c.reputation, c.nation, 12, c.league_level);
        owner.club.set_status(c.status);
        CLUB_FINANCE finance(&owner.club, c.balance);
        EXPECT_EQ(finance.calculate_wage_budget(), c.budget) << c.what;
        EXPECT_EQ(finance.update_wage_budget(), c.budget) << c.what;
        EXPECT_EQ(finance.wage_budget, c.budget) << c.what;
    }

    LEAGUE_CLUB owner(5000, 1, 12);
    CLUB_FINANCE finance(&owner.club, 0);
    TEST_COMP cup(11, comp_types::top_league, 0);
    owner.first.set_continental_cup(&cup);
    EXPECT_EQ(finance.calculate_wage_budget(), 125000); // 13 + 1
    owner.club.set_status(3);
    EXPECT_EQ(finance.calculate_wage_budget(), 0);
    owner.club.set_status(1);
    TEST_COMP special(40);
    owner.first.set_division(&special);
    EXPECT_EQ(finance.calculate_wage_budget(), 125000);
    owner.club.set_nation(nullptr);
    EXPECT_EQ(finance.calculate_wage_budget(), 0);
    EXPECT_EQ(CLUB_FINANCE().calculate_wage_budget(), 0);
}

TEST(ClubBudgets, ABigGroundOfABigFirstTeamRaisesTheWageBudgetOneStep)
{
    const auto budget = [](int16_t reputation, int32_t ceiling, uint8_t status) {
        LEAGUE_CLUB owner(reputation, 1, 12);
        owner.club.set_status(status);
        owner.club.maximum_attendance = ceiling;
        return CLUB_FINANCE(&owner.club, 0).calculate_wage_budget();
    };
    EXPECT_GT(budget(6251, 32501, 1), budget(6251, 32500, 1));
    EXPECT_EQ(budget(6250, 32501, 1), budget(6250, 32500, 1));
    // A semi-professional club steps down whatever its ground.
    EXPECT_EQ(budget(6251, 32501, 2), budget(6251, 32500, 2));
}

TEST(ClubBudgets, TransferBudgetBoundsAndTheMinimumWinsWhenTheyCross)
{
    const struct { int16_t reputation; int16_t level; int32_t minimum; int32_t maximum; } cases[] = {
        {5250, 10, 0, 12468750},           // 5250 x 2500 x 0.95
        {5300, 1, 50000, 12587500},        // 1 x 300 x 200 / 17 = 3,529: the floor
        {6000, 10, 117647, 14250000},
    };
    for (const auto &c : cases) {
        LEAGUE_CLUB owner(c.reputation, 1, c.level);
        CLUB_FINANCE finance(&owner.club, 0);
        EXPECT_EQ(finance.get_minimum_transfer_budget(), c.minimum) << c.reputation;
        EXPECT_EQ(finance.get_maximum_transfer_budget(), c.maximum) << c.reputation;
        const int32_t budget = finance.calculate_transfer_budget();
        EXPECT_GE(budget, c.minimum) << c.reputation;
        EXPECT_LE(budget, c.maximum) << c.reputation;
    }
    CLUB_FINANCE alone;
    EXPECT_EQ(alone.get_minimum_transfer_budget(), 0);
    EXPECT_EQ(alone.get_maximum_transfer_budget(), 15000000);
    EXPECT_EQ(alone.calculate_transfer_budget(), 0);

    // A level far beyond the usual 0-20 makes the minimum pass the maximum.
    LEAGUE_CLUB crossed(6000, 769, 30000);
    CLUB_FINANCE finance(&crossed.club, -100000000);
    ASSERT_GT(finance.get_minimum_transfer_budget(), finance.get_maximum_transfer_budget());
    EXPECT_EQ(finance.calculate_transfer_budget(), finance.get_minimum_transfer_budget());
}

TEST(ClubBudgets, TransferBudgetStaysFiniteWhenTheNationsLevelsAreZero)
{
    // The nation's football standard and commercial level are 0 and the league's
    // reputation level is 0 too: no ratio is taken and the factors keep their floors.
    const int32_t balances[] = {0, 2000000, -50000000, std::numeric_limits<int32_t>::max(),
                                std::numeric_limits<int32_t>::min()};
    for (const int32_t balance : balances) {
        LEAGUE_CLUB owner(9000, 1, 0);
        CLUB_FINANCE finance(&owner.club, balance);
        const int32_t budget = finance.calculate_transfer_budget();
        EXPECT_GE(budget, finance.get_minimum_transfer_budget()) << balance;
        EXPECT_LE(budget, finance.get_maximum_transfer_budget()) << balance;
        EXPECT_GE(budget, 0) << balance;
    }
    LEAGUE_CLUB owner(9000, 1, 0);
    CLUB_FINANCE finance(&owner.club, 2000000);
    // Above a million in the bank the budget is at least a tenth of it.
    EXPECT_GE(finance.calculate_transfer_budget(), 200000);
}

TEST(ClubBudgets, SeasonTransferBudgetFollowsReceivershipAndSetsTheFlags)
{
    const struct { uint8_t receivership; bool zero; bool minimum; } cases[] = {
        {1, true, false}, {2, false, true}, {0, false, false},
    };
    for (const auto &c : cases) {
        LEAGUE_CLUB owner(6000, 1, 10);
        CLUB_FINANCE finance(&owner.club, 0);
        finance.receivership = c.receivership;
        finance.transfer_budget = 20000000;
        finance.transfer_budget_left = 0;
        finance.board_boost_given = 1;
        const int32_t d = finance.calculate_transfer_budget();
        int32_t flags = 0;
        int32_t share = 0;
        const int32_t budget = finance.set_season_transfer_budget(flags, share);
        EXPECT_EQ(finance.transfer_budget, budget);
        EXPECT_EQ(finance.transfer_budget_left, budget);
        EXPECT_EQ(finance.board_boost_given, 0);
        // 20,000,000 spent is above 6000 x 2750; the state is okay.
        EXPECT_EQ(flags, 1 | 8) << int(c.receivership);
        EXPECT_EQ(finance.budget_flags, flags);
        EXPECT_EQ(share, 100);
        if (c.zero)
            EXPECT_EQ(budget, 0);
        else if (c.minimum)
            EXPECT_EQ(budget, finance.get_minimum_transfer_budget());
        else // nothing left: 0.95 of the new budget
            EXPECT_EQ(budget, static_cast<int32_t>(d * 0.95));
    }
    int32_t flags = 0;
    int32_t share = 0;
    CLUB_FINANCE alone;
    EXPECT_EQ(alone.set_season_transfer_budget(flags, share), 0);
}

TEST(ClubBudgets, SeasonStartRollsAllNineteenFiguresIntoLastSeason)
{
    LEAGUE_CLUB owner(6000, 1, 10);
    CLUB_FINANCE finance(&owner.club, 100000);
    finance.receive_sponsorship(300);
    finance.pay_wages(200);
    finance.receive_gate_receipts(50);
    int32_t flags = 0;
    int32_t share = 0;
    const int32_t budget = finance.start_season(flags, share);
    EXPECT_EQ(budget, finance.transfer_budget);
    const FINANCE_RECORD &last = finance.get_last_season();
    for (int32_t i = 0; i < count; ++i) {
        EXPECT_EQ(last.figures[i], finance.get_overall()[i]) << i;
        EXPECT_EQ(finance.get_this_season().figures[i], 0) << i;
    }
    EXPECT_EQ(last.figures[sponsorship], 300);
    EXPECT_EQ(finance.get_this_month().figures[wages], 200);
    EXPECT_EQ(finance.wage_budget, finance.calculate_wage_budget());
}

TEST(ClubBudgets, MinimalKindTurnsItsBalanceIntoTheSeasonsMoney)
{
    LEAGUE_CLUB owner(6000, 1, 10);
    CLUB_FINANCE_BASE finance(10000);
    finance.attach_to_club(&owner.club);
    const int32_t d = finance.calculate_transfer_budget();
    int32_t flags = 0;
    int32_t share = 0;
    // Below the minimum budget the whole budget is added.
    EXPECT_EQ(finance.start_season_minimal(flags, share), 10000 + d);
    EXPECT_EQ(finance.get_balance(), 10000 + d);
}

TEST(ClubBudgets, ShortOfTransferMoney)
{
    const struct { int32_t left; int16_t level; bool short_of_money; } cases[] = {
        {0, 10, true}, {-5, 10, true}, {499999, 10, true}, {500000, 10, false}, // 6000² x 0.025 x 10 / 18
        {899999, 0, true}, {900000, 0, false},                                  // no scaling at level 0
    };
    for (const auto &c : cases) {
        LEAGUE_CLUB owner(6000, 1, c.level);
        CLUB_FINANCE finance(&owner.club, 0);
        finance.transfer_budget_left = c.left;
        EXPECT_EQ(finance.is_short_of_transfer_money(), c.short_of_money) << c.left << " " << c.level;
    }
    EXPECT_FALSE(CLUB_FINANCE().is_short_of_transfer_money());
}

TEST(ClubBudgets, AManagerNewInTheJobIsTrustedWithLess)
{
    const auto budget_with = [](ACTUAL_NON_PLAYER *manager) {
        LEAGUE_CLUB owner(6000, 1, 10);
        // No crowd keeps the budget below a tenth of the bank.
        owner.club.average_attendance = 0;
        if (manager)
            owner.first.set_manager(manager);
        CLUB_FINANCE finance(&owner.club, 3000000);
        const int32_t budget = finance.calculate_transfer_budget();
        owner.first.set_manager(nullptr);
        return budget;
    };
    ACTUAL_NON_PLAYER newcomer;
    newcomer.set_home_reputation(3625); // half of 6000 + 1250
    const int32_t without = budget_with(nullptr);
    // Without a game date he has been in the job no days at all.
    const int32_t fresh = budget_with(&newcomer);
    EXPECT_LT(fresh, without);
    // Above a million in the bank, a tenth of it still stands.
    EXPECT_EQ(fresh, 300000);

    // A manager of long standing changes nothing but the ceiling, which is not reached.
    DATABASE database;
    QV_DATE today;
    today.set_date_and_time(0, 1, 0, 2003, 0);
    database.set_current_date(today);
    EXPECT_EQ(budget_with(&newcomer), without);
}

TEST(ClubBudgets, TheChairmansLeaningMovesTheWageBudget)
{
    // 105,000 a week without him, times 1 + 0.005 x (P / 2 + 2 x A11 - A1 / 2).
    const struct { int8_t attribute_1; int8_t attribute_11; int8_t personal_2; int32_t budget; } cases[] = {
        {10, 20, 10, 126000}, {10, 10, 10, 115500}, {20, 0, 0, 99750}, {0, 0, 0, 105000},
    };
    for (const auto &c : cases) {
        LEAGUE_CLUB owner(5000, 1, 12);
        TEST_CHAIRMAN chairman(c.attribute_1, c.attribute_11, c.personal_2);
        ASSERT_TRUE(owner.club.add_person(&chairman.person, job_codes::chairman, nullptr, nullptr, 255));
        EXPECT_EQ(CLUB_FINANCE(&owner.club, 0).calculate_wage_budget(), c.budget)
            << int(c.attribute_1) << " " << int(c.attribute_11) << " " << int(c.personal_2);
    }
}

TEST(ClubBudgets, TheChairmansFactorsScaleTheTransferBudget)
{
    // With no money in the bank and a positive outlook the budget is M x M / 8, and M
    // carries the chairman's p and q once each.
    const auto budget_with = [](TEST_CHAIRMAN *chairman, int16_t reputation) {
        LEAGUE_CLUB owner(reputation, 765, 18);
        owner.nation.football_standard = 20;
        owner.nation.commercial_level = 20;
        owner.nation.club_wealth_level = 1;
        owner.club.average_attendance = 50000;
        if (chairman) {
            EXPECT_TRUE(owner.club.add_person(&chairman->person, job_codes::chairman, nullptr, nullptr, 255));
        }
        return CLUB_FINANCE(&owner.club, 0).calculate_transfer_budget();
    };
    const double without = budget_with(nullptr, 6000);
    ASSERT_GT(without, 1000000);
    const struct { const char *what; int8_t attribute_11; int8_t personal_2; double p; double q; } cases[] = {
        {"16 and 10 change nothing", 16, 10, 1.0, 1.0},
        {"20: p 1.25", 20, 0, 1.25, 1.0},
        {"8 is below R / 10000: p 0.6", 8, 20, 0.6, 1.25},
        {"30: p stops at 1.4", 30, 1, 1.4, 0.775},
    };
    for (const auto &c : cases) {
        TEST_CHAIRMAN chairman(10, c.attribute_11, c.personal_2);
        const double factor = c.p * c.q * c.p * c.q;
        EXPECT_NEAR(budget_with(&chairman, 6000), without * factor, 2) << c.what;
    }

    // A small club's chairman of little ambition is held at a quarter: 3 / 16 is above
    // 1500 / 10000 but below the floor.
    const double small = budget_with(nullptr, 1500);
    TEST_CHAIRMAN timid(10, 3, 0);
    EXPECT_NEAR(budget_with(&timid, 1500), small * 0.25 * 0.25, 2);
}

TEST(ClubBudgets, TheChairmanDecidesHowManyWeeksTheProjectedIncomeLooksAhead)
{
    // No ground, league, crowd, facilities or wages at reputation 2000: each week costs
    // 2,500 + 10,000 and brings 2,000, so the income is -10,500 a week.
    const struct { const char *what; bool chaired; int8_t attribute_1; int8_t personal_2; int32_t nation;
                   int32_t weeks; } cases[] = {
        {"none", false, 0, 0, 1, 18},      {"10 and 10", true, 10, 10, 1, 18}, {"20 and 15", true, 20, 15, 1, 28},
        {"20 and 18", true, 20, 18, 1, 25}, {"5 and 20", true, 5, 20, 1, 8},    {"769", true, 10, 10, 769, 26},
        {"769 without", false, 0, 0, 769, 26},
    };
    for (const auto &c : cases) {
        LEAGUE_CLUB owner(2000, c.nation, 10);
        owner.first.set_division(nullptr);
        owner.club.average_attendance = 0;
        TEST_CHAIRMAN chairman(c.attribute_1, 10, c.personal_2);
        if (c.chaired) {
            ASSERT_TRUE(owner.club.add_person(&chairman.person, job_codes::chairman, nullptr, nullptr, 255));
        }
        EXPECT_EQ(CLUB_FINANCE(&owner.club, 0).get_projected_income(), -10500 * c.weeks) << c.what;
    }
}
