// The steps of a club's own contract offer, each against the figures it works from; the
// whole offer, with the contract manager, is tested with the contract manager.
#include "managers/valuation/club_contract_offer.h"

#include "database/clubs/club_finance.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/job.h"

#include <gtest/gtest.h>

#include <climits>

namespace cco = club_contract_offer;

namespace {

// Finances that offer anyone 1000 a week for a playing job, the job byte times 100 for
// any other, whatever the squad status asked.
class FIXED_FINANCE : public CLUB_FINANCE_BASE
{
public:
    int32_t get_wage_guideline(const PERSON *person, uint8_t job, int32_t squad_status) const override
    {
        asked_status = squad_status;
        return job == job_codes::player ? 1000 : job * 100;
    }
    mutable int32_t asked_status = -1;
};

} // namespace

TEST(ClubContractOffer, ReleaseClauseFloorByFee)
{
    const struct
    {
        bool with_transfer;
        int32_t fee;
        int32_t floor;
    } cases[] = {
        {false, 9000000, 50000},
        {true, 0, 100000},
        {true, 50000, 100000},
        {true, 50001, 100002},
        {true, 1000000, 2475000},
        // The third band starts below where the second ends.
        {true, 1000001, 2425001},
        {true, 5000000, 8425000},
        {true, 5000001, 8425001},
        // Near the largest fee the floor leaves 32 bits: it is held at the largest amount.
        {true, INT32_MAX, INT32_MAX},
    };
    for (const auto &c : cases)
        EXPECT_EQ(cco::release_clause_floor(c.with_transfer, c.fee), c.floor)
            << c.with_transfer << " " << c.fee;
}

TEST(ClubContractOffer, OnlyAWholeStepOfTheWageFactorRaisesAPlayingOffer)
{
    FIXED_FINANCE finance;
    ACTUAL_PLAYER player;
    const struct
    {
        uint8_t job;
        double factor;
        int32_t offer;
    } cases[] = {
        {job_codes::player, 1.0, 1000},
        {job_codes::player, 1.1, 1000},
        // trunc(1.25) = 1.
        {job_codes::player, 1.5, 1000},
        {job_codes::player, 3.0, 2000},
        // Any other job is offered its guideline, the factor aside.
        {job_codes::coach, 3.0, 200},
        {job_codes::manager | job_codes::player, 3.0, 1700},
    };
    for (const auto &c : cases)
        EXPECT_EQ(cco::club_wage_offer(finance, player, c.job, 2, c.factor), c.offer)
            << int(c.job) << " " << c.factor;
    cco::club_wage_offer(finance, player, job_codes::player, 3, 1.0);
    EXPECT_EQ(finance.asked_status, 3);
    cco::club_wage_offer(finance, player, job_codes::coach, 3, 1.0);
    EXPECT_EQ(finance.asked_status, 0);
}

TEST(ClubContractOffer, EffectiveAgeAndTheLengthItAllows)
{
    // A goalkeeper (15 or more) counts two years younger; anyone else 0.4 of a year for
    // each point his fitness averages away from 15.
    EXPECT_DOUBLE_EQ(cco::effective_age(33, 15, 5, 5, 5), 31);
    EXPECT_DOUBLE_EQ(cco::effective_age(33, 14, 15, 15, 15), 33);
    EXPECT_DOUBLE_EQ(cco::effective_age(33, 14, 20, 20, 20), 31);
    EXPECT_DOUBLE_EQ(cco::effective_age(33, 14, 10, 10, 11), 33 + 0.4 * (15 - 31 / 3.0));

    const struct
    {
        double age;
        bool youngster;
        int32_t club_reputation;
        int32_t limit;
    } cases[] = {
        {35, false, 5000, 2005},
        {34.5, false, 5000, 2005},
        {34, false, 5000, 2006},
        {32, false, 5000, 2006},
        // Between 29 and 31 only a club well above his standing (4000 x 1.2) limits him:
        // to 34 less his age rounded.
        {31, false, 5000, 2007},
        {30.4, false, 5000, 2008},
        {31, false, 4800, 0},
        {29, false, 5000, 0},
        {20, true, 5000, 2005},
    };
    for (const auto &c : cases)
        EXPECT_EQ(cco::length_limit_year(c.age, c.youngster, c.club_reputation, 4000, 2004), c.limit)
            << c.age;

    // Offered five years: cut to the limit's year, same day, at 10% more.
    FULL_CONTRACT contract;
    contract.weekly_wage = 10000;
    contract.end_date = QV_SHORT_DATE(30, 5, 2009, 0);
    cco::limit_length(contract, 2005);
    EXPECT_EQ(contract.end_date.get_value(), QV_SHORT_DATE(30, 5, 2005, 0).get_value());
    EXPECT_EQ(contract.weekly_wage, 11000);
    // Within the limit, or without one, nothing changes.
    cco::limit_length(contract, 2006);
    cco::limit_length(contract, 0);
    EXPECT_EQ(contract.end_date.get_year(), 2005);
    EXPECT_EQ(contract.weekly_wage, 11000);
}

TEST(ClubContractOffer, AnOlderPlayersLongContractIsHeldToHisWorth)
{
    // The weeks left are counted in 365-day years: the end dates are laid out that way.
    const QV_SHORT_DATE today(1, 6, 2004, 0);
    const auto contract_of = [&](int32_t wage, int32_t weeks) {
        FULL_CONTRACT contract;
        contract.weekly_wage = wage;
        int32_t years = weeks * 7 / 365;
        int32_t days = today.get_day_of_year() + weeks * 7 % 365;
        if (days >= 365) {
            ++years;
            days -= 365;
        }
        contract.end_date = QV_SHORT_DATE(int16_t(days), uint16_t(today.get_year() + years));
        return contract;
    };
    // 50,000 for 100 weeks at 34, national reputation 9000: worth 8000^2 / 16 = 4,000,000
    // against 5,000,000, not above 1.5 times the worth: the club offers at most 40,000.
    FULL_CONTRACT contract = contract_of(50000, 100);
    EXPECT_EQ(cco::cap_by_value(contract, 60000, 34, 9000, today), 40000);
    EXPECT_EQ(contract.weekly_wage, 50000);
    EXPECT_EQ(cco::cap_by_value(contract, 30000, 34, 9000, today), 30000);
    // ... which meets his 50,000 as 40,000 with the signing-on fee up by 1.25.
    contract.set_signing_on_fee(80000);
    EXPECT_FALSE(cco::is_gap_too_wide(contract.weekly_wage, 40000));
    cco::meet_club_offer(contract, 40000);
    EXPECT_EQ(contract.weekly_wage, 40000);
    EXPECT_EQ(contract.get_signing_on_fee(), 100000);

    // Not at 30 or younger, nor below 10,001 a week.
    FULL_CONTRACT young = contract_of(50000, 100);
    EXPECT_EQ(cco::cap_by_value(young, 60000, 30, 9000, today), 60000);
    FULL_CONTRACT cheap = contract_of(10000, 1000);
    EXPECT_EQ(cco::cap_by_value(cheap, 60000, 34, 9000, today), 60000);

    // Far above: a year comes off the value (not the date) for each tenth more wage while
    // two years are left. 20,000 for 200 weeks at 36, reputation 6000: worth 4800^2 / 36 =
    // 640,000; at 22,000 for 148 weeks, then 24,200 for 96, it is still 2,323,200.
    FULL_CONTRACT rich = contract_of(20000, 200);
    const uint32_t end = rich.end_date.get_value();
    EXPECT_EQ(cco::cap_by_value(rich, 60000, 36, 6000, today), 640000 / 96);
    EXPECT_EQ(rich.weekly_wage, 24200);
    EXPECT_EQ(rich.end_date.get_value(), end);
    // A cut that brings the value under the worth ends the cap there: 2,200,000 against
    // 1200^2 = 1,440,000 (at 31, reputation 3000), then 22,000 for 58 weeks, 1,276,000.
    FULL_CONTRACT saved = contract_of(20000, 110);
    EXPECT_EQ(cco::cap_by_value(saved, 60000, 31, 3000, today), 60000);
    EXPECT_EQ(saved.weekly_wage, 22000);
}

TEST(ClubContractOffer, AGapOfExactlyFortyPercentIsMet)
{
    const struct
    {
        int32_t demand;
        int32_t offer;
        bool too_wide;
    } cases[] = {
        {14000, 10000, false},          {14001, 10000, true}, {7, 5, false}, {1400000007, 1000000005, false},
        {1400000008, 1000000005, true}, {1, 0, true},         {0, 0, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(cco::is_gap_too_wide(c.demand, c.offer), c.too_wide) << c.demand << " " << c.offer;

    // At exactly 1.4 the club pays its offer and the fee rises by 1.4.
    FULL_CONTRACT contract;
    contract.weekly_wage = 14000;
    contract.set_signing_on_fee(1000);
    cco::meet_club_offer(contract, 10000);
    EXPECT_EQ(contract.weekly_wage, 10000);
    EXPECT_EQ(contract.get_signing_on_fee(), 1400);
    // A demand within the offer is left as it is; a huge fee stays within 32 bits.
    cco::meet_club_offer(contract, 20000);
    EXPECT_EQ(contract.weekly_wage, 10000);
    contract.weekly_wage = 2000000000;
    contract.set_signing_on_fee(2000000000);
    cco::meet_club_offer(contract, 1);
    EXPECT_EQ(contract.get_signing_on_fee(), INT32_MAX);
}
