// A staff member's rating for a post, the discount for a club language he speaks badly,
// and the wage and fee he advises offering a player.
#include "database/clubs/club_finance.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/human_non_player.h"
#include "database/persons/job.h"
#include "managers/shortlist_entry.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// A staff member who speaks the club's language at a fixed level and is of a fixed age.
class SPEAKING_STAFF : public ACTUAL_NON_PLAYER
{
public:
    uint8_t get_language_level(const LANGUAGE *language, bool use_kept_value) const override { return level; }
    uint8_t get_age(const QV_SHORT_DATE *date) const override { return age; }
    uint8_t get_attribute_1() const override { return a1; }
    uint8_t level = 10;
    uint8_t age = 40;
    uint8_t a1 = 10;
};

class StaffJudgements : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QV_DATE date;
        date.set_date_and_time(600, 1, 7, 2003, 0);
        database.set_current_date(date);
        now = QV_SHORT_DATE(date);
        home.club_wealth_level = 1;
        home.set_first_language(&home_language);
        abroad.club_wealth_level = 1;
        abroad.set_first_language(&foreign_language);
        abroad.set_region(&region);
        club.get_teams().add(&first);
        club.set_nation(&home);
        candidate.set_nationality(&home);
        candidate.set_world_reputation(2000);
        candidate.set_home_reputation(2000);
        candidate.set_club_job(job_codes::manager);
    }
    void TearDown() override { club.get_teams().clear(false, true); }

    int32_t rating() { return candidate.get_job_rating(&first, &appointer, job_codes::manager); }

    DATABASE database;
    QV_SHORT_DATE now;
    LANGUAGE home_language;
    LANGUAGE foreign_language;
    REGION region;
    NATION home;
    NATION abroad;
    CLUB club;
    TEAM first{TEAM_BASE::first_team, &club, 0};
    SPEAKING_STAFF candidate;
    ACTUAL_NON_PLAYER appointer;
};

TEST_F(StaffJudgements, ACandidateWithoutAppointerOrTeamCannotBeRated)
{
    EXPECT_EQ(candidate.get_job_rating(nullptr, &appointer, job_codes::manager), -10000);
    EXPECT_EQ(candidate.get_job_rating(&first, nullptr, job_codes::manager), -10000);
    // Home reputation 2000 and ten times his ability of 80, a fifth more for a man
    // without a club.
    EXPECT_EQ(rating(), 3360);
}

TEST_F(StaffJudgements, AHumanManagerNotRegisteredRatesNothing)
{
    HUMAN_NON_PLAYER human;
    human.registered = 0;
    EXPECT_EQ(human.get_job_rating(&first, &appointer, job_codes::manager), 0);
    human.registered = 1;
    EXPECT_NE(human.get_job_rating(&first, &appointer, job_codes::manager), 0);
}

TEST_F(StaffJudgements, ThePostHeldAndTheOneOfferedScaleTheRating)
{
    // Held as coach, his reputation counts a fifth; offered a post he does not hold, he
    // loses a fifth at the end.
    candidate.set_club_job(job_codes::coach);
    EXPECT_EQ(rating(), 1152);
    candidate.set_club_job(job_codes::assistant_manager);
    EXPECT_EQ(candidate.get_job_rating(&first, &appointer, job_codes::assistant_manager), 2160);
}

TEST_F(StaffJudgements, NationalWealthScalesTheRating)
{
    // r = 2800 before the wealth step; a fifth more for a man without a club afterwards.
    const struct { uint8_t own; uint8_t team; int32_t rating; } cases[] = {
        {1, 1, 3360}, {2, 1, -2352}, {3, 1, -3024}, {1, 2, 9072}, {0, 2, 9744}, {3, 0, 3360},
    };
    candidate.set_nationality(&abroad);
    for (const auto &c : cases) {
        abroad.club_wealth_level = c.own;
        home.club_wealth_level = c.team;
        EXPECT_EQ(rating(), c.rating) << int(c.own) << " " << int(c.team);
    }
}

TEST_F(StaffJudgements, TheLanguageStepSpareNationalSidesAndRatingsOfNothing)
{
    candidate.set_nationality(&abroad);
    candidate.level = 0;
    // 2800 x 49 per cent, then a fifth more.
    EXPECT_EQ(rating(), 1646);
    // A richer candidate's rating is negative by then and is not discounted.
    abroad.club_wealth_level = 2;
    EXPECT_EQ(rating(), -2352);
    abroad.club_wealth_level = 1;

    NATIONAL_TEAM national(TEAM_BASE::first_team, &home, 0);
    national.set_national(true);
    EXPECT_EQ(candidate.get_job_rating(&national, &appointer, job_codes::manager), 3360);
}

TEST_F(StaffJudgements, APlayerManagerBoundToHisClubIsNotAvailable)
{
    ACTUAL_PLAYER_AND_NON_PLAYER player_manager;
    player_manager.ACTUAL_NON_PLAYER::set_home_reputation(2000);
    player_manager.set_nationality(&home);
    player_manager.set_club_team(&first);
    player_manager.set_club_job(job_codes::manager);
    auto *contract = new FULL_CONTRACT;
    contract->set_employer(&club);
    contract->end_date = now.add_days(600);
    player_manager.add_contract(contract);
    EXPECT_EQ(player_manager.get_job_rating(&first, &appointer, job_codes::manager), -10001);
    // With 400 days left he loses 50 a day; at his own side a fifth of the result.
    contract->end_date = now.add_days(400);
    EXPECT_EQ(player_manager.get_job_rating(&first, &appointer, job_codes::manager), -20640);

    // A staff member who does not play loses 3 a day.
    candidate.set_club_team(&first);
    auto *staff_contract = new FULL_CONTRACT;
    staff_contract->set_employer(&club);
    staff_contract->end_date = now.add_days(400);
    candidate.add_contract(staff_contract);
    EXPECT_EQ(rating(), 1920);
}

TEST_F(StaffJudgements, TheLanguageDiscountByLevelAndRegion)
{
    const struct { uint8_t level; uint8_t age; int32_t region_id; int32_t mode; int32_t value; int32_t answer; int32_t after; } cases[] = {
        // Native speakers and levels outside 0-9 are answered unchanged.
        {10, 40, 3, 0x100, 1000, 10, 1000},
        // Region 14 is treated a level worse: the smaller of 40 per cent and v - 60.
        {0, 40, 14, 0x100, 1000, 400, 400},
        {0, 40, 14, 0x100, 90, 30, 30},
        {0, 40, 3, 0x100, 1000, 490, 490},
        {0, 40, 3, 0, 1000, 490, 490},
        // A young man is taken to pick the language up: at 20 to level 9.
        {3, 20, 3, 0x100, 1000, 940, 940},
        // Another mode raises the level from the value instead: 200 x 0.06 - 5 = 7.
        {2, 40, 3, 1, 200, 182, 182},
        // The product of a large value is taken in 64 bits.
        {5, 40, 3, 0x100, 2000000000, 1680000000, 1680000000},
    };
    candidate.set_nationality(&abroad);
    for (const auto &c : cases) {
        candidate.level = c.level;
        candidate.age = c.age;
        region.set_unique_id(c.region_id);
        int32_t value = c.value;
        EXPECT_EQ(candidate.apply_language_discount(&club, value, c.mode), c.answer) << int(c.level) << " " << c.value;
        EXPECT_EQ(value, c.after) << int(c.level) << " " << c.value;
    }
}

// A player of a fixed age and a fixed worth: without playing data the valuation would
// refuse him, and no squad status would be advised.
class AGED_PLAYER : public ACTUAL_PLAYER
{
public:
    uint8_t get_age(const QV_SHORT_DATE *date) const override { return age; }
    int32_t get_value_to_club(uint16_t position, uint32_t criteria, TEAM_BASE *team, NON_PLAYER *judge,
                              const int32_t *choices, int32_t min_value, int64_t role_bits, int64_t role_extra,
                              int32_t role_flags, uint16_t second_position, int32_t strict) const override
    {
        return 0;
    }
    uint8_t age = 25;
};

// Full finances whose wage guidelines the test fixes by squad status.
class FIXED_FINANCE : public CLUB_FINANCE
{
public:
    using CLUB_FINANCE::CLUB_FINANCE;
    int32_t get_wage_guideline(const PERSON *person, uint8_t job, int32_t squad_status) const override
    {
        return budget;
    }
    int32_t budget = 100000000;
};

class ContractAdvice : public StaffJudgements
{
protected:
    void SetUp() override
    {
        StaffJudgements::SetUp();
        finance = new FIXED_FINANCE(&club, 0);
        club.set_finance(finance);
        player.set_nationality(&home);
        player.set_unique_id(2);
        candidate.set_unique_id(4);
    }

    // The player's own demand of the club, as the adviser's scratch contract takes it.
    void demand(int32_t &wage, int32_t &fee)
    {
        FULL_CONTRACT scratch;
        scratch.set_squad_status(int8_t(judge_squad_status(&candidate, &player, &first)));
        scratch.setup_terms(&player, &club, 2, -1, job_codes::player);
        wage = scratch.weekly_wage;
        fee = scratch.get_signing_on_fee();
    }

    FULL_CONTRACT *give_contract(CLUB *employer, int8_t status, int32_t wage, int32_t days)
    {
        auto *contract = new FULL_CONTRACT;
        contract->set_employer(employer);
        contract->set_squad_status(status);
        contract->weekly_wage = wage;
        contract->end_date = now.add_days(int16_t(days));
        player.add_contract(contract);
        return contract;
    }

    AGED_PLAYER player;
    FIXED_FINANCE *finance = nullptr;
};

TEST_F(ContractAdvice, WithoutAContractTheDemandIsScaledByTheIdsParity)
{
    int32_t wage = 0;
    int32_t fee = 0;
    demand(wage, fee);
    ASSERT_GT(wage, 0);
    const struct { int32_t player_id; int32_t adviser_id; double factor; } cases[] = {
        {2, 4, 1.2}, {2, 3, 0.8}, {2147483647, 2147483645, 1.2}, {2147483647, 2147483646, 0.8},
    };
    for (const auto &c : cases) {
        player.set_unique_id(c.player_id);
        candidate.set_unique_id(c.adviser_id);
        demand(wage, fee);
        int32_t advised_fee = -7;
        EXPECT_EQ(candidate.advise_contract_terms(&player, &club, job_codes::player, advised_fee),
                  int32_t(c.factor * wage))
            << c.player_id << " " << c.adviser_id;
        EXPECT_EQ(advised_fee, int32_t(c.factor * fee)) << c.player_id << " " << c.adviser_id;
    }
}

TEST_F(ContractAdvice, ARunningContractsWageIsTheLeastAdvised)
{
    int32_t wage = 0;
    int32_t fee = 0;
    demand(wage, fee);
    // At another club, so that no long-contract flag applies.
    CLUB other;
    give_contract(&other, 2, 10 * wage + 1000, 300);
    int32_t advised_fee = -7;
    EXPECT_EQ(candidate.advise_contract_terms(&player, &club, job_codes::player, advised_fee), 10 * wage + 1000);
}

TEST_F(ContractAdvice, EveryRefusalComesWithoutAFee)
{
    int32_t advised_fee = -7;
    EXPECT_EQ(candidate.advise_contract_terms(nullptr, &club, job_codes::player, advised_fee), -1);
    EXPECT_EQ(advised_fee, 0);
    advised_fee = -7;
    EXPECT_EQ(candidate.advise_contract_terms(&candidate, &club, job_codes::player, advised_fee), -1);
    EXPECT_EQ(advised_fee, 0);

    player.set_club_team(&first);
    const struct { uint8_t age; int8_t status; int32_t days; int32_t budget; int32_t code; } cases[] = {
        // Over budget: a long contract at 36, then by the present squad status.
        {36, 3, 1000, 0, -5},
        {25, 1, 100, 0, -2},
        {25, 5, 100, 0, -4},
        {25, 3, 100, 0, -3},
        // Within budget, a contract far from its end that he does not want improved.
        {30, 3, 1100, 100000000, -5},
        {30, 3, 600, 100000000, -4},
    };
    for (const auto &c : cases) {
        player.age = c.age;
        finance->budget = c.budget;
        CONTRACT *contract = give_contract(&club, c.status, 1, c.days);
        advised_fee = -7;
        EXPECT_EQ(candidate.advise_contract_terms(&player, &club, job_codes::player, advised_fee), c.code)
            << int(c.age) << " " << int(c.status) << " " << c.days;
        EXPECT_EQ(advised_fee, 0);
        player.remove_contract(contract);
    }
    player.set_club_team(nullptr);

    // Finances that are not full, and a club without sides.
    club.set_finance(new CLUB_FINANCE_BASE);
    EXPECT_EQ(candidate.advise_contract_terms(&player, &club, job_codes::player, advised_fee), -1);
    CLUB empty;
    EXPECT_EQ(candidate.advise_contract_terms(&player, &empty, job_codes::player, advised_fee), -1);
}

} // namespace
