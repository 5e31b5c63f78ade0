// The judgements of a club's finances: wages, the national wage rules, the revenue share,
// the board's boost, fees, the price of a player and the rescues.
#include "../../competitions/comp_fixture.h"

#include "database/clubs/club_finance.h"
#include "database/clubs/club_finance_judgements.h"
#include "database/clubs/club_finance_periods.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/job.h"
#include "foundation/random.h"
#include "managers/transfers/transfer_offer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

// A real player whose figures, age, valuation and transfer value the test fixes.
class PRICED_PLAYER : public ACTUAL_PLAYER
{
public:
    int16_t get_current_ability() const override { return current_ability; }
    int16_t get_potential_ability() const override { return potential_ability; }
    int16_t get_world_reputation() const override { return world; }
    int16_t get_home_reputation() const override { return home; }
    uint8_t get_data_value(int32_t item) const override { return item == 6 ? attacker : 1; }
    uint8_t get_injury_proneness(bool with_fitness) const override { return injury; }
    uint8_t get_age(const QV_SHORT_DATE *date) const override { return age; }
    int8_t get_contract_satisfaction() const override { return satisfaction; }
    int32_t get_value_to_club(uint16_t position, uint32_t criteria, TEAM_BASE *team, NON_PLAYER *judge,
                              const int32_t *choices, int32_t min_value, uint16_t second_position) const override
    {
        return value;
    }
    int32_t get_value_to_club(uint16_t position, uint32_t criteria, TEAM_BASE *team, NON_PLAYER *judge,
                              const int32_t *choices, int32_t min_value, int64_t role_bits, int64_t role_extra,
                              int32_t role_flags, uint16_t second_position, int32_t strict) const override
    {
        return value;
    }
    int32_t get_transfer_value(const TEAM_CONTAINER *club, bool capped, int32_t hint) const override { return transfer_value; }

    int16_t current_ability = 200;
    int16_t potential_ability = 200;
    int16_t world = 1000;
    int16_t home = 3000;
    uint8_t attacker = 20;
    uint8_t injury = 0;
    uint8_t age = 23;
    int8_t satisfaction = 50;
    int32_t value = 20000;
    int32_t transfer_value = 0;
};

class CHAIRMAN : public ACTUAL_NON_PLAYER
{
public:
    uint8_t get_attribute_2() const override { return p; }
    uint8_t get_attribute_7() const override { return a7; }
    int8_t get_staff_attribute_1() const override { return a1; }
    int8_t get_staff_attribute_6() const override { return a6; }
    int8_t get_staff_attribute_11() const override { return a11; }
    uint8_t p = 10;
    uint8_t a7 = 10;
    int8_t a1 = 10;
    int8_t a6 = 1;
    int8_t a11 = 10;
};

// A first team that expects fixed figures of each squad status.
class THRESHOLD_TEAM : public TEAM
{
public:
    using TEAM::TEAM;
    int32_t get_squad_status_threshold(int32_t status, NON_PLAYER *staff) const override
    {
        return status >= 1 && status <= 5 ? thresholds[status - 1] : 0;
    }
    int32_t thresholds[5] = {0, 0, 0, 0, 0};
};

// A professional club of reputation 6000.
class Judgements : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QV_DATE now;
        now.set_date_and_time(1500, 1, 5, 2004, 0);
        database.set_current_date(now);
        nation.set_unique_id(765);
        nation.set_wage_level(2);
        nation.club_wealth_level = 1;
        nation.football_standard = 10;
        league.set_reputation_level(10);
        first.set_reputation(6000);
        first.set_division(&league);
        club.get_teams().add(&first);
        club.set_status(1);
        club.set_nation(&nation);
        club.average_attendance = 20000;
        player.set_nationality(&nation);
    }

    void TearDown() override
    {
        club_finance_rules::set_seed(nullptr);
        club.get_teams().clear(false, true);
    }

    // Runs the step under seeds 1, 2, ... until it answers true; false when none did.
    static bool first_seed_that_acts(const std::function<bool()> &step, int32_t limit = 40000)
    {
        for (int32_t seed = 1; seed <= limit; ++seed) {
            const RANDOM_SEED pair(uint32_t(seed), uint32_t(seed * 7 + 3));
            club_finance_rules::set_seed(&pair);
            if (step())
                return true;
        }
        return false;
    }

    DATABASE database;
    NATION nation;
    TEST_COMP league{10, comp_types::top_league, 0};
    CLUB club;
    THRESHOLD_TEAM first{TEAM_BASE::first_team, &club, 1};
    PRICED_PLAYER player;
    ACTUAL_NON_PLAYER scout;
};

} // namespace

TEST_F(Judgements, TheWageGuidelineOfThePartsClub)
{
    CLUB_FINANCE finance(&club, 0);
    ASSERT_EQ(finance.get_financial_state(), 0);
    const struct { const char *what; const PERSON *person; uint8_t job; int32_t status; int32_t wage; } cases[] = {
        // (3000 + 20 x 125) / 500 = 11: 2500, x 0.85 at wage-bill level 0.
        {"first-team player", &player, 1, 2, 2125},
        {"scout", &scout, 14, 7, 170},           // 800 x 0.25 x 0.85
        {"coach", &scout, 2, 7, 510},            // 800 x 0.75 x 0.85
        {"manager", &scout, 16, 7, 1020},        // 800 x 1.5 x 0.85
        {"player-coach", &player, 3, 2, 1763},   // 200 + 1875, x 0.85
        {"status 9", &player, 1, 9, 42},         // 1% is 25, at least 50
        {"key player", &player, 1, 1, 2337},     // x 1.1
        {"hot prospect", &player, 1, 5, 626},    // (2500 - 150) x 0.25 + 150, x 0.85
        {"job left open, player", &player, 0, 9, 2125},
        {"job left open, staff", &scout, 0, 9, 680},
    };
    for (const auto &c : cases)
        EXPECT_EQ(finance.get_wage_guideline(c.person, c.job, c.status), c.wage) << c.what;

    // Any other nation's rule keeps 30%.
    nation.set_unique_id(1);
    EXPECT_EQ(finance.get_wage_guideline(&player, 1, 2), 637);

    TEST_COMP fixed(40);
    first.set_division(&fixed);
    for (int32_t status = 1; status <= 6; ++status)
        EXPECT_EQ(finance.get_wage_guideline(&player, 1, status), status <= 5 ? 2750 - 250 * status : 750);
    first.set_division(&league);

    club.set_status(3);
    EXPECT_EQ(finance.get_wage_guideline(&player, 1, 2), 0);
    club.set_status(1);
    club.set_nation(nullptr);
    EXPECT_EQ(finance.get_wage_guideline(&player, 1, 2), 0);
    EXPECT_EQ(CLUB_FINANCE().get_wage_guideline(&player, 1, 2), 0);
}

// A small club's share of the staff table for a physiotherapist or a scout is below the
// least any man of the job asks, and every man out of work turned its terms down: its
// guideline is at least that least. A bigger club's share stands above it.
TEST_F(Judgements, AStaffGuidelineIsNeverBelowTheLeastAManOfTheJobAsks)
{
    CLUB_FINANCE finance(&club, 0);
    const struct { uint8_t job; int16_t reputation; int32_t wage; } cases[] = {
        {12, 1000, 150}, {14, 1000, 120}, {2, 1000, 318}, {20, 1000, 425},
        {12, 6000, 170}, {14, 6000, 170},
    };
    for (const auto &c : cases) {
        first.set_reputation(c.reputation);
        EXPECT_EQ(finance.get_wage_guideline(&scout, c.job, 7), c.wage) << int(c.job) << " " << c.reputation;
        EXPECT_GE(c.wage, CONTRACT::get_least_staff_wage(c.job));
    }
}

TEST_F(Judgements, TheWageGuidelineOfTheMinimalKinds)
{
    CLUB_FINANCE_BASE clubless(0);
    CLUB_FINANCE_BASE minimal(0);
    minimal.attach_to_club(&club);
    NON_PLAYER *staff = &scout;
    class NOBODY : public PERSON
    {
    } nobody;
    player.age = 25;
    const struct { const char *what; const CLUB_FINANCE_BASE *finance; const PERSON *person; uint8_t job;
                   int32_t status; int32_t wage; } cases[] = {
        {"no person", &minimal, nullptr, 1, 2, 0},
        {"clubless player", &clubless, &player, 1, 2, 15000},  // home 3000 x 5
        {"clubless staff", &clubless, staff, 2, 2, staff->get_home_reputation() * 2},
        {"clubless anyone", &clubless, &nobody, 0, 2, 5000},
        {"anyone", &minimal, &nobody, 0, 2, 3200},
        {"coach", &minimal, staff, 2, 7, 1200},
        {"physio", &minimal, staff, 12, 7, 600},
        {"scout", &minimal, staff, 14, 7, 600},
        {"assistant", &minimal, staff, 20, 7, 2250},
        {"manager", &minimal, staff, 16, 7, 0},
        {"player off the field", &minimal, &player, 0, 2, 0},
        // g = (6000 - 5750) x 7 + 12,875 = 14,625; not a key player x 0.75, then by status.
        {"first-team player", &minimal, &player, 1, 2, 12064},
        {"key player", &minimal, &player, 1, 1, 18281},
        {"status 9", &minimal, &player, 1, 9, 5484},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.finance->get_wage_guideline(c.person, c.job, c.status), c.wage) << c.what;

    TEST_COMP fixed(40);
    first.set_division(&fixed);
    EXPECT_EQ(minimal.get_wage_guideline(&player, 1, 3), 2000);
    first.set_division(&league);
}

TEST_F(Judgements, EachNationalWageRule)
{
    // c = 6000 x 0.02 = 120 beats 10 x the standard of 10, so a share with base k is
    // 1.2 k at most its cap.
    const struct { int32_t nation; int32_t status; int32_t wage; } cases[] = {
        {116, 1, 18900}, {765, 1, 30000}, {776, 1, 30000}, {390, 1, 15900}, {793, 1, 18000},
        {771, 1, 21750}, {797, 1, 2200}, {797, 2, 1920}, {801, 1, 3365}, {801, 2, 2080},
        {802, 1, 1575}, {802, 2, 1485}, {764, 1, 2115}, {135, 1, 1900}, {135, 2, 1700},
        {757, 1, 3640}, {788, 1, 4000}, {768, 1, 1265}, {768, 2, 1155}, {1651, 1, 9000},
        {1, 1, 9000},
    };
    CLUB_FINANCE finance(&club, 0);
    for (const auto &c : cases) {
        nation.set_unique_id(c.nation);
        int32_t wage = 30000;
        EXPECT_EQ(finance.adjust_wage_for_nation(wage, &league, &nation, 6000, c.status), c.wage) << c.nation;
        EXPECT_EQ(wage, c.wage) << c.nation;
    }
    // The 793 share shrinks to a tenth of a weak league's level.
    nation.set_unique_id(793);
    TEST_COMP weak(11);
    weak.set_reputation_level(4);
    int32_t wage = 30000;
    EXPECT_EQ(finance.adjust_wage_for_nation(wage, &weak, &nation, 6000, 1), 12000);
    // The minimal kinds leave a wage alone.
    wage = 30000;
    EXPECT_EQ(CLUB_FINANCE_BASE(0).adjust_wage_for_nation(wage, &league, &nation, 6000, 1), 30000);
}

TEST_F(Judgements, RevenueShareByStateAndChairman)
{
    const struct { int32_t balance; bool chairman; int32_t share; } cases[] = {
        {0, false, 90}, {0, true, 94}, {-4000000, false, 75}, {-4000000, true, 60},
        {-20000000, false, 50}, {-20000000, true, 30}, {13000000, true, 100}, {18000000, false, 100},
    };
    for (const auto &c : cases) {
        CLUB owner;
        // No gates counted in the state.
        owner.average_attendance = 2500;
        TEAM side(TEAM_BASE::first_team, &owner, 1);
        side.set_reputation(6000);
        owner.get_teams().add(&side);
        CHAIRMAN chairman;
        chairman.p = 7;
        if (c.chairman) {
            ASSERT_TRUE(owner.add_person(&chairman, job_codes::chairman, nullptr, nullptr, 255));
        }
        CLUB_FINANCE finance(&owner, c.balance);
        EXPECT_EQ(finance.update_revenue_share(), c.share) << c.balance << " " << c.chairman;
        EXPECT_EQ(finance.revenue_share, c.share);
        owner.get_teams().clear(false, true);
    }
    CLUB_FINANCE alone;
    alone.revenue_share = 40;
    EXPECT_EQ(alone.update_revenue_share(), 100);
}

TEST_F(Judgements, BoardBoostFromASeededGenerator)
{
    league.set_reputation_level(20);
    CLUB_FINANCE finance(&club, 0);
    int32_t amount = -1;
    int32_t share = -1;
    ASSERT_TRUE(first_seed_that_acts([&] { return finance.consider_board_boost(&league, false, amount, share); }));
    // 20 x 20 x 5000 at state 0 is 1,000,000, and up to half as much again.
    EXPECT_GE(amount, 1000000);
    EXPECT_LT(amount, 1500000);
    EXPECT_EQ(share, finance.revenue_share);
    EXPECT_EQ(finance.transfer_budget_left, amount);
    EXPECT_EQ(finance.transfer_budget, amount);
    EXPECT_EQ(finance.board_boost_given, 1);
    // Given once only.
    EXPECT_FALSE(first_seed_that_acts([&] { return finance.consider_board_boost(&league, false, amount, share); }, 300));
    EXPECT_EQ(amount, 0);

    // A club in debt is never boosted, whatever the draws.
    CLUB_FINANCE in_debt(&club, -20000000);
    ASSERT_LT(in_debt.get_financial_state(), 0);
    EXPECT_FALSE(first_seed_that_acts([&] { return in_debt.consider_board_boost(&league, true, amount, share); }, 600));
    EXPECT_EQ(in_debt.board_boost_given, 0);
    EXPECT_EQ(in_debt.transfer_budget_left, 0);
    EXPECT_FALSE(finance.consider_board_boost(nullptr, true, amount, share));
}

TEST_F(Judgements, SaleFeesAndOfferJudgement)
{
    CHAIRMAN chairman;
    ASSERT_TRUE(club.add_person(&chairman, job_codes::chairman, nullptr, nullptr, 255));
    ASSERT_TRUE(club.add_person(&player, job_codes::player, nullptr, nullptr, 255));
    auto *contract = new FULL_CONTRACT;
    contract->set_employer(&club);
    player.add_contract(contract);
    CLUB_FINANCE finance(&club, 0);
    player.value = 20000;

    // The lower fee is the smaller of the transfer value and the shortlists' evaluation
    // (the player's rating for the club), weighed by the chairman: 10 gives 0.9.
    EXPECT_EQ(finance.get_lower_sale_fee(&player), 0);
    player.transfer_value = 50000;
    EXPECT_EQ(finance.get_lower_sale_fee(&player), int32_t(20000 * 0.9));
    player.value = 60000;
    EXPECT_EQ(finance.get_lower_sale_fee(&player), int32_t(50000 * 0.9));
    player.value = 20000;
    player.transfer_value = 0;
    EXPECT_EQ(finance.get_lower_sale_fee(nullptr), 0);
    EXPECT_EQ(finance.get_lower_sale_fee(&scout), 0);

    const int32_t price = finance.value_player(&club, &player, true);
    ASSERT_GT(price, 0);
    // Chairman figures 10 and 10 weigh nothing; contentment 50 adds a tenth.
    EXPECT_EQ(finance.get_upper_sale_fee(&player), int32_t(std::trunc(price * 1.1)));
    chairman.p = 15;
    chairman.a11 = 20;
    player.satisfaction = 70;
    const double keen = std::trunc(std::trunc(price * (0.02 * 15 + 0.8)) * (0.01 * 20 + 0.9));
    EXPECT_EQ(finance.get_upper_sale_fee(&player), int32_t(std::trunc(keen * 1.2)));
    EXPECT_EQ(finance.get_upper_sale_fee(nullptr), 50000000);
    EXPECT_EQ(finance.get_upper_sale_fee(&scout), 50000000);

    TRANSFER_OFFER offer;
    EXPECT_EQ(finance.judge_offer_for_player(nullptr), 0);
    EXPECT_EQ(finance.judge_offer_for_player(&offer), 0);
    offer.set_person(&player);
    offer.set_fee(-1);
    // The club that employs him holds him.
    ASSERT_NE(offer.get_holding_club(), nullptr);
    EXPECT_EQ(offer.get_holding_club()->get_club(), &club);
    EXPECT_EQ(finance.judge_offer_for_player(&offer), 1);
    offer.set_fee(2000000000);
    EXPECT_EQ(finance.judge_offer_for_player(&offer), 0); // the chairman's figure is only 15
    chairman.p = 16;
    chairman.a7 = 5;
    EXPECT_EQ(finance.judge_offer_for_player(&offer), 2);
    player.satisfaction = 60;
    EXPECT_EQ(finance.judge_offer_for_player(&offer), 0);
    offer.set_person(&scout);
    EXPECT_EQ(finance.judge_offer_for_player(&offer), 0);
    club.remove_person(&chairman, job_codes::chairman, nullptr, true);
}

TEST_F(Judgements, ThePriceOfAPlayer)
{
    CLUB_FINANCE finance(&club, 0);
    // B = 20,000 and m = 3000: v = (15,000 + 750) x 0.32 = 5040; V = 15,000,000 x
    // 10^-12 x v^3. No prime step for a B of 20,000, and the judge without staff sees
    // reference / 100 + 100, never below 145.
    const auto cube = [](double v, double k) { return int32_t(k * 0.000000000001 * v * v * v); };
    const struct { const char *what; int32_t thresholds[5]; int32_t price; } places[] = {
        {"place 1", {0, 0, 0, 0, 0}, cube(5040, 15000000)},
        {"place 2", {999999, 0, 0, 0, 0}, cube(5040, 15000000)},
        {"place 3", {999999, 999999, 0, 0, 0}, cube(4581, 15000000)},
        {"place 4", {999999, 999999, 999999, 0, 0}, cube(2520, 15000000)},
        // Place 5 brings his peak down to 19, so at 23 he is past it: v = 1680 x 0.5.
        {"place 5", {999999, 999999, 999999, 999999, 0}, cube(840, 15000000)},
        {"no place", {999999, 999999, 999999, 999999, 999999}, cube(1008, 15000000)},
    };
    for (const auto &c : places) {
        std::copy(std::begin(c.thresholds), std::end(c.thresholds), first.thresholds);
        EXPECT_EQ(finance.value_player(&club, &player, true), c.price) << c.what;
    }
    std::fill(std::begin(first.thresholds), std::end(first.thresholds), 0);

    // Past his peak of 28 an attacker loses value; more when foreign.
    player.age = 30;
    EXPECT_EQ(finance.value_player(&club, &player, true), cube(3600, 15000000));
    NATION abroad;
    abroad.set_unique_id(2);
    player.set_nationality(&abroad);
    EXPECT_EQ(finance.value_player(&club, &player, true), cube(3000, 15000000));
    player.set_nationality(&nation);
    player.age = 23;

    // A big player in his prime: x = 220 x 230 / 40,000, raised by the club's aim of
    // 6500 over its 6000, lifts v and M; the price stops at M x 10,000,000.
    player.value = 40000;
    league.set_reputation_level(16);
    EXPECT_NEAR(finance.value_player(&club, &player, true), 1.265 * 6500 / 6000 * 10000000, 2);
    // Below level 16 the league caps it: 670,000 x max(10, 6000 / 500).
    league.set_reputation_level(10);
    EXPECT_EQ(finance.value_player(&club, &player, true), 8040000);
    player.value = 20000;

    player.injury = 20;
    EXPECT_EQ(finance.value_player(&club, &player, true), cube(std::trunc(5040 * (1 - 400.0 / 6000)), 15000000));
    player.injury = 0;
}

TEST_F(Judgements, ThePriceCapsByReputationAgeLeagueAndNation)
{
    CLUB_FINANCE finance(&club, 0);
    league.set_reputation_level(16); // no league cap
    player.world = 9000;       // V = 100,000,000 and M = 2.5
    const struct { uint8_t age; int32_t price; } ages[] = {
        {15, 100000000}, {16, 11250000}, {19, 30000000}, {20, 100000000}, {27, 100000000},
        {28, 37500000}, {33, 6250000}, {36, 1250000}, {40, 1250000}, {41, 100000000},
    };
    for (const auto &c : ages) {
        player.age = c.age;
        EXPECT_EQ(finance.value_player(&club, &player, true), c.price) << int(c.age);
    }
    player.age = 20;

    // The world-reputation bands. A big player in his prime (M = 1.265 x 6500 / 6000)
    // is worth more than each band allows.
    player.world = 5000;
    EXPECT_EQ(finance.value_player(&club, &player, true), 1920360);
    player.value = 40000;
    const double m = 1.265 * 6500 / 6000;
    player.world = 7000;
    EXPECT_NEAR(finance.value_player(&club, &player, true), 7000 * m * 1666.67 + 1650000, 2);
    player.world = 8500;
    EXPECT_NEAR(finance.value_player(&club, &player, true), (7500.0 * 8500 - 45000000) * m, 2);
    player.value = 20000;
    player.world = 9000;

    // A judge who sees little in him holds the price near 1,500,000.
    player.current_ability = 100;
    EXPECT_EQ(finance.value_player(&club, &player, true), 1500000);
    player.current_ability = 200;

    // A league below level 16: l = max(10, 6000 / 500) = 12, 8,040,000 plus 10,000 for
    // each world-reputation point above 8000.
    league.set_reputation_level(10);
    EXPECT_EQ(finance.value_player(&club, &player, true), 18040000);
    league.set_reputation_level(16);

    nation.set_unique_id(788);
    EXPECT_EQ(finance.value_player(&club, &player, true), 90000000);
    nation.set_unique_id(769);
    EXPECT_EQ(finance.value_player(&club, &player, true), 80000000);
    nation.set_unique_id(765);

    // Never below his own transfer value; without the flag never above the budget left.
    player.transfer_value = 123456789;
    EXPECT_EQ(finance.value_player(&club, &player, true), 123456789);
    finance.transfer_budget_left = 1000;
    EXPECT_EQ(finance.value_player(&club, &player, false), 1000);
    EXPECT_EQ(finance.value_player(&club, &scout, true), 0);
    EXPECT_EQ(finance.value_player(nullptr, &player, true), 0);
    EXPECT_EQ(CLUB_FINANCE_BASE(0).value_player(&club, &player, false), 50000000);
}

TEST_F(Judgements, SmallClubsPriceOn788sCurve)
{
    CLUB_FINANCE finance(&club, 0);
    player.world = 5000;
    nation.set_unique_id(788);
    const double v = 1920360;
    EXPECT_EQ(finance.value_player(&club, &player, true), int32_t(v * (0.3 + 0.6 * v / 6000000)));
}

TEST_F(Judgements, EachRescueActsUnderSomeSeedAndClearsReceivership)
{
    const auto check = [&](CLUB_FINANCE &finance, const std::function<bool(RESCUE_RESULT &)> &rescue,
                           std::initializer_list<int32_t> kinds, const char *what) {
        RESCUE_RESULT result;
        finance.receivership = 1;
        ASSERT_TRUE(first_seed_that_acts([&] { return rescue(result); })) << what;
        EXPECT_EQ(result.club, &club) << what;
        EXPECT_GT(result.amount, 0) << what;
        EXPECT_NE(std::find(kinds.begin(), kinds.end(), result.kind), kinds.end()) << what << " " << result.kind;
        EXPECT_EQ(finance.get_this_month().figures[finance_categories::investments], result.amount) << what;
    };

    first.set_reputation(3000);
    CLUB_FINANCE running(&club, -20000000);
    ASSERT_EQ(running.get_financial_state(), -2);
    check(running, [&](RESCUE_RESULT &r) { return running.try_running_cost_injection(r); }, {4}, "running costs");
    EXPECT_EQ(running.receivership, 1); // the finance manager decides what follows
    CLUB_FINANCE solvent(&club, 0);
    RESCUE_RESULT untouched;
    untouched.kind = 99;
    EXPECT_FALSE(first_seed_that_acts([&] { return solvent.try_running_cost_injection(untouched); }, 50));
    EXPECT_EQ(untouched.kind, 99);

    first.set_reputation(6000);
    CHAIRMAN chairman;
    chairman.a1 = 20;
    chairman.a11 = 20;
    ASSERT_TRUE(club.add_person(&chairman, job_codes::chairman, nullptr, nullptr, 255));
    CLUB_FINANCE invested(&club, 0);
    check(invested, [&](RESCUE_RESULT &r) { return invested.try_board_investment(r); }, {1, 3, 5, 6, 7}, "board");
    EXPECT_EQ(invested.receivership, 0);

    // A board that made the club a public company rules out a debt rescue.
    club.set_club_flags(0);
    CLUB_FINANCE rescued(&club, -30000000);
    check(rescued, [&](RESCUE_RESULT &r) { return rescued.try_debt_rescue(r); }, {3}, "debt");
    EXPECT_EQ(rescued.receivership, 0);
    EXPECT_LE(rescued.get_this_month().figures[finance_categories::investments], 4000001);

    CLUB_FINANCE taken(&club, -5000000);
    check(taken, [&](RESCUE_RESULT &r) { return taken.try_takeover(r); }, {2}, "takeover");
    EXPECT_EQ(taken.receivership, 0);
    club.remove_person(&chairman, job_codes::chairman, nullptr, true);

    // Without a chairman the rarer draws still come.
    CLUB_FINANCE plain(&club, -30000000);
    check(plain, [&](RESCUE_RESULT &r) { return plain.try_debt_rescue(r); }, {3}, "debt without chairman");
    // 6000 x 250 + 750,000 = 2,250,000 is below a tenth of the debt.
    EXPECT_EQ(plain.get_this_month().figures[finance_categories::investments], 3000000);
    EXPECT_EQ(plain.wage_budget, plain.calculate_wage_budget());
}

TEST_F(Judgements, ADeepDebtOrALevelZeroLeagueStaysFinite)
{
    // A league of level 0 weighs like no league at all: the same seeds act.
    league.set_reputation_level(0);
    TEST_COMP other_league(12);
    other_league.set_reputation_level(0);
    int32_t acted = 0;
    for (int32_t seed = 1; seed <= 3000; ++seed) {
        const RANDOM_SEED pair(uint32_t(seed), uint32_t(seed * 3 + 1));
        club_finance_rules::set_seed(&pair);
        CLUB_FINANCE in_league(&club, 0);
        RESCUE_RESULT a;
        const bool with_league = in_league.try_takeover(a);
        first.set_division(nullptr);
        CLUB_FINANCE without(&club, 0);
        RESCUE_RESULT b;
        EXPECT_EQ(without.try_takeover(b), with_league) << seed;
        first.set_division(&league);
        acted += with_league;
    }
    EXPECT_LT(acted, 3000);

    // The largest debt: every amount is positive money, however the sums run.
    CHAIRMAN chairman;
    chairman.a1 = 20;
    chairman.a11 = 20;
    ASSERT_TRUE(club.add_person(&chairman, job_codes::chairman, nullptr, nullptr, 255));
    const int32_t lowest = std::numeric_limits<int32_t>::min();
    CLUB_FINANCE takeover(&club, lowest);
    RESCUE_RESULT result;
    league.set_reputation_level(1);
    ASSERT_TRUE(first_seed_that_acts([&] { return takeover.try_takeover(result); }));
    EXPECT_GT(result.amount, 0);
    CLUB_FINANCE debt(&club, lowest);
    ASSERT_TRUE(first_seed_that_acts([&] { return debt.try_debt_rescue(result); }));
    EXPECT_EQ(result.amount, 4000001);
    club.remove_person(&chairman, job_codes::chairman, nullptr, true);
}

TEST_F(Judgements, StadiumDecayCounter)
{
    CLUB_FINANCE finance(&club, 0);
    EXPECT_EQ(finance.get_stadium_decay(), 0);
    EXPECT_EQ(finance.set_stadium_decay(20), 0); // no ground
    EXPECT_EQ(CLUB_FINANCE().add_to_stadium_decay(-1), 0);

    STADIUM ground;
    first.set_stadium(&ground);
    EXPECT_EQ(finance.set_stadium_decay(20), 20);
    EXPECT_EQ(finance.add_to_stadium_decay(-1), 19);
    EXPECT_EQ(finance.get_stadium_decay(), 19);
    EXPECT_EQ(ground.level, 19);
    EXPECT_EQ(finance.set_stadium_decay(0), 0);
    EXPECT_EQ(finance.add_to_stadium_decay(-1), 0); // a byte stops at its ends
    first.set_stadium(nullptr);
}
