#include "managers/valuation/transfer_fee_value.h"

#include "database/clubs/club_finance.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/human_non_player.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A real player whose base transfer value, reputations and ratings the test sets.
class FEE_PLAYER : public ACTUAL_PLAYER
{
public:
    int32_t get_transfer_value(const TEAM_CONTAINER *club, bool capped, int32_t hint) const override
    {
        return base_value;
    }
    int16_t get_potential_ability() const override { return potential; }
    int16_t get_home_reputation() const override { return local; }
    int16_t get_current_reputation() const override { return 0; }
    int16_t get_world_reputation() const override { return 0; }
    uint8_t get_data_value(int32_t item) const override { return item == 0 ? keeper : 10; }

    int32_t base_value = 100000;
    int16_t potential = 0;
    int16_t local = 0;
    uint8_t keeper = 1;
};

// Light finances in a set state with a set balance.
class STATE_FINANCE : public CLUB_FINANCE_BASE
{
public:
    STATE_FINANCE(int8_t state, int32_t balance) : CLUB_FINANCE_BASE(balance), state(state) {}
    int8_t get_financial_state() const override { return state; }
    int32_t get_wage_guideline(const PERSON *person, uint8_t job, int32_t squad_status) const override
    {
        return 1000;
    }

    int8_t state;
};

// A player whose fee the test sets, for the club's limit.
class PRICED_PLAYER : public ACTUAL_PLAYER
{
public:
    int32_t get_transfer_fee_value(const CLUB *holding, const CLUB *buying, uint16_t *reasons, uint8_t options,
                                   uint8_t youth) const override
    {
        return fee;
    }

    int32_t fee = 0;
};

// Today is 1 July 2004. The holding club has a first team of reputation 1500, no nation,
// no league and no finances; the player is 25, joined a year ago and is a contented Backup.
class TransferFeeValue : public testing::Test
{
protected:
    void SetUp() override
    {
        QV_DATE now;
        now.set_date_and_time(1500, 1, 6, 2004, 0);
        database.set_current_date(now);
        team.set_reputation(1500);
        club.get_teams().add(&team);
        set_age(player, 25);
        player.set_club_team(&team);
        player.set_club_team_date(date(1, 6, 2003));
        contract = new FULL_CONTRACT;
        contract->set_employer(&club);
        contract->set_squad_status(4);
        contract->status_standing = 25;
        contract->start_date = date(1, 6, 2003);
        contract->end_date = date(1, 6, 2008);
        player.add_contract(contract);
    }

    void TearDown() override
    {
        club.get_teams().clear(false, true);
        buyer.get_teams().clear(false, true);
        club.set_finance(nullptr);
        buyer.set_finance(nullptr);
    }

    static QV_SHORT_DATE date(int32_t day, int32_t month, uint16_t year)
    {
        QV_SHORT_DATE result;
        result.set_date(day, month, year, 0);
        return result;
    }
    static void set_age(ACTUAL_PLAYER &who, int32_t years) { who.set_date_of_birth(date(1, 0, uint16_t(2004 - years))); }

    int32_t fee(const CLUB *buying = nullptr, uint16_t *reasons = nullptr, FEE_SHORTLIST_VIEW view = {})
    {
        return value_transfer_fee(player, &club, buying, reasons, 1, 1, view);
    }

    DATABASE database;
    CLUB club;
    TEAM team{0, &club, 1};
    CLUB buyer;
    TEAM buying_team{0, &buyer, 1};
    FEE_PLAYER player;
    FULL_CONTRACT *contract = nullptr;
};

} // namespace

TEST_F(TransferFeeValue, WithoutAClubAContractOrABaseValueThereIsNoFee)
{
    EXPECT_EQ(value_transfer_fee(player, nullptr, nullptr, nullptr, 1, 1, {}), 0);
    player.base_value = 0;
    EXPECT_EQ(fee(), 0);
    FEE_PLAYER free_agent;
    EXPECT_EQ(value_transfer_fee(free_agent, &club, nullptr, nullptr, 1, 1, {}), 0);
}

TEST_F(TransferFeeValue, WholeCasesFromTheBaseValue)
{
    // The plain case: a finance factor of 0.585625 holds the multiplier at 2 x 0.585625, and
    // a tenth (the strength of a club without a nation) of the 17125 over the base is added.
    // A Key Player's contract factor of 2.165 (reason 0x0100) lifts the extra, and the
    // multiplier caps the fee at 117125 less the truncation.
    const struct
    {
        const char *name;
        int32_t age;
        int8_t status;
        uint8_t keeper;
        int32_t base;
        int32_t expected;
        uint16_t reasons;
    } cases[] = {
        {"plain backup", 25, 4, 1, 100000, 101712, fee_reasons::happy},
        // At 33 the age factor is 0.25 of the extra.
        {"backup at 33", 33, 4, 1, 100000, 100428, fee_reasons::happy},
        // A Key Player keeps an age factor of 0.5 whatever his age; at 25 it is 1.
        {"key player at 25", 25, 1, 1, 100000, 117124, fee_reasons::long_contract | fee_reasons::happy},
        {"key player at 33", 33, 1, 1, 100000, 108689, fee_reasons::long_contract | fee_reasons::happy},
        // At 38 the fee is held at the base; a keeper counts three years younger there.
        {"key player at 38", 38, 1, 1, 100000, 100000, fee_reasons::long_contract | fee_reasons::happy},
        {"keeper key player at 38", 38, 1, 15, 100000, 108689, fee_reasons::long_contract | fee_reasons::happy},
        // A tiny base is raised to 1000 however the caps fall.
        {"tiny base", 25, 4, 1, 500, 1000, fee_reasons::happy},
    };
    for (const auto &c : cases) {
        set_age(player, c.age);
        contract->set_squad_status(c.status);
        player.keeper = c.keeper;
        player.base_value = c.base;
        uint16_t reasons = 0xFFFF;
        EXPECT_EQ(fee(nullptr, &reasons), c.expected) << c.name;
        EXPECT_EQ(reasons, c.reasons) << c.name;
    }
}

TEST_F(TransferFeeValue, ABigClubsKeyPlayerIsDearestEarlyInHisContract)
{
    // A contented Key Player of a big, solvent club, well known at home: the length factor
    // counts from the start of his contract, 5.5 at a third of the three years and 1 at
    // their end.
    team.set_reputation(6000);
    club.set_finance(new STATE_FINANCE(0, 100000000));
    player.local = 6000;
    contract->set_squad_status(1);
    contract->status_standing = 0;
    const struct
    {
        QV_SHORT_DATE start;
        int32_t expected;
        uint16_t reasons;
    } cases[] = {
        // A year and a day: 5.5 - 366 / (1095 / 4.5), and the fee held at 4.25 times the base.
        {date(1, 6, 2003), 425000, fee_reasons::long_contract},
        // Three years or more: 1, and a tenth of the 325000 over the base.
        {date(1, 6, 2001), 132500, 0},
        {date(1, 6, 1999), 132500, 0},
    };
    for (const auto &c : cases) {
        contract->start_date = c.start;
        uint16_t reasons = 0;
        EXPECT_EQ(fee(nullptr, &reasons), c.expected) << c.start.get_year();
        EXPECT_EQ(reasons, c.reasons) << c.start.get_year();
    }
}

TEST_F(TransferFeeValue, TheTwoPairedClubsPriceEachOtherHighest)
{
    // A listed 22-year-old goes for at most his known value times the market factor: 2.3
    // between the pair (1.5 when the holder is in debt), 1 between any other two clubs.
    // The products are truncated toward zero.
    buyer.get_teams().add(&buying_team);
    set_age(player, 22);
    contract->status_standing = 0;
    contract->transfer_status = transfer_status_flags::listed;
    player.base_value = 1000000;
    player.set_value(100000);
    const struct
    {
        int32_t holder;
        int32_t buying;
        int8_t state;
        int32_t expected;
    } cases[] = {
        {1569, 1570, 0, 229999},
        {1570, 1569, 1, 229999},
        {1569, 1570, -2, 150000},
        {1569, 1571, 0, 100000},
    };
    for (const auto &c : cases) {
        club.set_unique_id(c.holder);
        buyer.set_unique_id(c.buying);
        club.set_finance(new STATE_FINANCE(c.state, 100000000));
        uint16_t reasons = 0;
        EXPECT_EQ(fee(&buyer, &reasons), c.expected) << c.holder << " " << c.buying << " " << int(c.state);
        EXPECT_EQ(reasons, c.expected > 100000 ? fee_reasons::market_rival : 0) << c.holder << " " << c.buying;
    }
}

TEST_F(TransferFeeValue, AHumanManagersAskingPriceStandsUnlessTheComputerPricesHim)
{
    HUMAN_NON_PLAYER human;
    human.client_id = 0;
    team.set_manager(&human);
    player.set_value(250000);
    EXPECT_EQ(fee(), 250000);
    EXPECT_NE(value_transfer_fee(player, &club, nullptr, nullptr, fee_options::ignore_asking_price, 1, {}), 250000);
    contract->transfer_status = transfer_status_flags::not_listed;
    EXPECT_NE(fee(), 250000);
    team.set_manager(nullptr);
}

TEST_F(TransferFeeValue, TheWageBurdenOfAClubInTroubleCanTakeTheFeeToNothing)
{
    // Insecure (no finances: 1000 a week allowed) with four years to run: a Backup's excess
    // wage for 360 days is taken off.
    contract->weekly_wage = 100000;
    EXPECT_EQ(fee(), 0);
    contract->weekly_wage = 1001;
    EXPECT_EQ(fee(), 101712 - 360 / 7);
}

TEST_F(TransferFeeValue, AYoungStarsPremiumNeedsHappinessBelow125)
{
    // A big club's shortlisted young star: at happiness 124 his potential lifts the fee;
    // at 125 the premium's divisor is 0 and he gets none, as above it.
    NATION nation;
    nation.set_football_standard(15);
    club.set_nation(&nation);
    club.set_status(1);
    team.set_reputation(7000);
    club.set_finance(new STATE_FINANCE(1, 100000000));
    set_age(player, 20);
    player.potential = 200;
    contract->set_squad_status(2);
    contract->status_standing = 40;
    const FEE_SHORTLIST_VIEW view{true, true};
    contract->happiness = 124;
    const int32_t at_124 = fee(nullptr, nullptr, view);
    contract->happiness = 125;
    const int32_t at_125 = fee(nullptr, nullptr, view);
    contract->happiness = 126;
    const int32_t at_126 = fee(nullptr, nullptr, view);
    EXPECT_GT(at_125, 1000);
    EXPECT_LT(at_125, 50000000);
    EXPECT_EQ(at_125, at_126);
    EXPECT_GT(at_124, at_125 + 4000000);
    club.set_nation(nullptr);
}

TEST_F(TransferFeeValue, TheClubsLimitTakesATenthOfTheFeeAboveItsFigure)
{
    // Reputation 1500 without a league or nation: 7,500,000 for a First Team player, a
    // tenth of that for one Not Needed.
    PRICED_PLAYER priced;
    auto *held = new FULL_CONTRACT;
    held->set_employer(&club);
    priced.add_contract(held);
    const struct
    {
        int8_t status;
        int32_t fee;
        int32_t limit;
    } cases[] = {
        {2, 7000000, 7000000},
        {2, 7500000, 7500000},
        {2, 8500000, 7600000},
        {7, 1000000, 775000},
        {7, 700000, 700000},
    };
    for (const auto &c : cases) {
        held->set_squad_status(c.status);
        priced.fee = c.fee;
        EXPECT_EQ(club.get_fee_limit_for_player(&priced, nullptr), c.limit) << int(c.status) << " " << c.fee;
    }
    EXPECT_EQ(club.get_fee_limit_for_player(nullptr, nullptr), 0);
}
