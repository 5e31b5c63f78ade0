/*
 * Pins the figures that CONTRACT::calculate_weekly_wage returns for a person and the terms that
 * FULL_CONTRACT::setup_for_person then settles. The Wages fixture links one nation, two clubs and
 * their sides by pointer, and player_aged builds a player of chosen age, reputation and abilities,
 * so a test can vary one input and compare exact wages. The wage tests call the static function
 * directly, while the default-terms tests fill in a contract and run setup_for_person over it.
 * Employer, stored wage and squad status must be in the contract before that call, because its
 * result depends on them.
 */
#include "database/persons/contract.h"

#include "competitions/comp.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/generated_persons.h"
#include "report_capture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A real player whose abilities, reputations, ratings and attributes the test sets.
class WAGE_PLAYER : public ACTUAL_PLAYER
{
public:
    // These override virtual getters, so the wage code reads the plain fields below through its
    // usual calls and a test changes the player by assigning to them.
    int16_t get_current_ability() const override { return current_ability; }
    int16_t get_potential_ability() const override { return potential_ability; }
    int16_t get_world_reputation() const override { return world_reputation; }
    int16_t get_home_reputation() const override { return home_reputation; }
    int16_t get_current_reputation() const override { return current_reputation; }
    uint8_t get_player_band() const override { return band; }
    // Only item 0 can be rated, so setting one field makes him a goalkeeper while the other items
    // read 0.
    uint8_t get_data_value(int32_t item) const override { return item == 0 ? goalkeeper_rating : 0; }
    uint8_t get_attribute_2() const override { return a2; }
    uint8_t get_attribute_3() const override { return a3; }
    uint8_t get_attribute_5() const override { return a5; }

    int16_t current_ability = 0;
    int16_t potential_ability = 0;
    int16_t world_reputation = 0;
    int16_t home_reputation = 0;
    int16_t current_reputation = 0;
    uint8_t band = 0;
    uint8_t goalkeeper_rating = 0;
    uint8_t a2 = 0;
    uint8_t a3 = 0;
    uint8_t a5 = 0;
};

class Wages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QV_DATE now;
        // Months count from 0, so 5 is June. The same holds for date() below, where date(1, 0,
        // 1990) is 1 January.
        now.set_date_and_time(1500, 1, 5, 2004, 0); // 1 June 2004
        today = now;
        database.set_current_date(now);
        nation.set_wage_level(1);
        national_team.set_reputation(0);
        // The containers are given the addresses of fixture members, which is why TearDown has to
        // empty them before those members are destroyed.
        nation.get_teams().add(&national_team);
        home_club.set_nation(&nation);
        home_club.set_status(1);
        home_club.get_teams().add(&home_team);
        big_club.set_status(1);
        big_club.get_teams().add(&big_team);
    }

    void TearDown() override
    {
        // The sides are the fixture's, not the containers'.
        nation.get_teams().clear(false, true);
        home_club.get_teams().clear(false, true);
        big_club.get_teams().clear(false, true);
    }

    static QV_SHORT_DATE date(int32_t day, int32_t month, uint16_t year)
    {
        QV_SHORT_DATE result;
        result.set_date(day, month, year, 0);
        return result;
    }

    // A player of the nation, of that age today, whose base figure comes from his home
    // reputation and abilities alone.
    std::unique_ptr<WAGE_PLAYER> player_aged(uint8_t age, int16_t home, int16_t abilities)
    {
        auto player = std::make_unique<WAGE_PLAYER>();
        // Born on 1 January, he has already had this year's birthday on 1 June, so the subtraction
        // gives exactly the age asked for.
        player->set_date_of_birth(date(1, 0, uint16_t(2004 - age)));
        player->set_nationality(&nation);
        player->home_reputation = home;
        // The two halves add up to the sum asked for even when it is odd: 301 becomes 150 and 151.
        player->current_ability = abilities / 2;
        player->potential_ability = abilities - abilities / 2;
        // Dated today, so no days without a club have built up. The test of free players moves
        // this date back.
        player->set_club_team_date(today);
        // Spread 0 and an even id: the base figure is not moved.
        player->set_index(0);
        player->set_unique_id(0);
        return player;
    }

    // Members are built in this order and destroyed in reverse, so each side receives the address
    // of an employer that already exists, and the database outlives everything that follows it.
    DATABASE database;
    QV_SHORT_DATE today;
    NATION nation;
    TEAM national_team{0, &nation, 1};
    CLUB home_club;
    TEAM home_team{0, &home_club, 1};
    CLUB big_club;
    TEAM big_team{0, &big_club, 1};
};

} // namespace

TEST_F(Wages, AnEmployerWithoutAFirstTeamPaysNothing)
{
    auto player = player_aged(25, 600, 300);
    CLUB bare;
    // After the person and employer come the reference wage, the squad status and the job, with
    // the flags last; -1 stands for no reference wage or no status. This player would ask a wage
    // elsewhere, so the zero comes from the employer alone.
    EXPECT_EQ(CONTRACT::calculate_weekly_wage(player.get(), &bare, -1, -1, 1, 0, 0), 0);
    EXPECT_EQ(CONTRACT::calculate_weekly_wage(player.get(), nullptr, -1, -1, 1, 0, 0), 0);
    EXPECT_TRUE(get_captured_reports().empty());
}

TEST_F(Wages, AYouthPlayerAsksNothingWithAWarning)
{
    std::unique_ptr<PERSON> youth(create_person(person_kinds::youth_player));
    EXPECT_EQ(CONTRACT::calculate_weekly_wage(youth.get(), &nation, -1, -1, 1, 0, 0), 0);
    // Asserted rather than expected, because the next line indexes the first report and must not
    // run on an empty list.
    ASSERT_EQ(get_captured_reports().size(), 1u);
    EXPECT_EQ(get_captured_reports()[0].caption, "Warning");
    EXPECT_EQ(count_captured_reports("calculate_weekly_wage() - Neither a player or non-player"), 1);
}

TEST_F(Wages, AStaffMemberSetAsAPlayerGetsAFiniteFallbackAtEverySpread)
{
    DATABASE_TABLE *persons = database.get_table(table_ids::persons);
    // Two neighbouring indexes and a doubled one are tried, since the spread is taken from the
    // index and the fallback divides by a figure that depends on it.
    for (const int32_t index : {40, 41, 80}) {
        auto *staff = new ACTUAL_NON_PLAYER;
        persons->set_record(staff, index, true);
        staff->set_date_of_birth(date(1, 0, 1970));
        // Without this the count of one report below would also include those of the earlier
        // indexes.
        clear_captured_reports();
        // 5000 / 80 for the spread 0 that index 40 gives, the same as index 41.
        EXPECT_EQ(CONTRACT::calculate_weekly_wage(staff, &nation, -1, -1, 1, 0, 0), 100) << index;
        EXPECT_EQ(count_captured_reports("No player data and person is set as a player"), 1) << index;
    }
    // A removed person's index is negative.
    ACTUAL_NON_PLAYER removed;
    // He is not in the persons table, so the negative index has to be set by hand. The result must
    // still be the same 100.
    removed.set_index(-7);
    removed.set_date_of_birth(date(1, 0, 1970));
    EXPECT_EQ(CONTRACT::calculate_weekly_wage(&removed, &nation, -1, -1, 1, 0, 0), 100);
}

TEST_F(Wages, StaffAskTheFloorOfTheirRole)
{
    ACTUAL_NON_PLAYER staff;
    staff.set_date_of_birth(date(1, 0, 1960));
    // The staff member has no abilities set and the nation's side has reputation 0, so the job is
    // the only thing that differs between rows.
    const struct
    {
        uint8_t job;
        int32_t wage;
    } cases[] = {{0, 120}, {16, 250}, {18, 250}, {20, 200}, {26, 200}, {2, 175}, {28, 175}, {12, 150}, {14, 120}};
    for (const auto &c : cases)
        EXPECT_EQ(CONTRACT::calculate_weekly_wage(&staff, &nation, -1, -1, c.job, 0, 0), c.wage) << int(c.job);
}

TEST_F(Wages, TheLeastWageOfAYoungPlayerIs75Then100)
{
    // A goalkeeper free of any club, of base figure 1600 under 20: 320 before the factor
    // for the days without a club.
    const struct
    {
        uint8_t age;
        int16_t abilities;
        int16_t days_free;
        int32_t wage;
    } cases[] = {
        {18, 320, 90, 100}, // 80
        {18, 320, 91, 100}, // 76
        {18, 320, 92, 75},  // 72
        {18, 320, 200, 75}, // 64
        {18, 250, 200, 75}, // 39
        {25, 250, 200, 100}, // 48
    };
    for (const auto &c : cases) {
        auto player = player_aged(c.age, 1, c.abilities);
        player->goalkeeper_rating = 15;
        // He is given no club, so this date is the day from which his time as a free player
        // counts.
        player->set_club_team_date(today.subtract_days(c.days_free));
        EXPECT_EQ(CONTRACT::calculate_weekly_wage(player.get(), &nation, -1, -1, 1, 0, 0), c.wage)
            << int(c.age) << " " << c.days_free;
    }
}

TEST_F(Wages, AReferenceWagePullsTheAskedWageTowardsIt)
{
    // At a club of a nation paying the highest wages, asked by a nation's side of
    // reputation 0: 15000 x L x L / 10^8 and nothing more.
    const struct
    {
        int16_t home;
        int16_t abilities;
        uint8_t band;
        uint8_t age;
        uint8_t flags;
        int32_t wage;
    } cases[] = {
        {600, 300, 0, 25, 0, 800},     // 600: halfway
        {600, 300, 1, 25, 0, 866},     // a star under 35 two thirds of the way
        {600, 300, 1, 25, 2, 800},     // his band ignored
        {1400, 400, 0, 25, 0, 1000},   // 1350: the reference caps it
        {1400, 400, 0, 25, 1, 1350},   // unless a higher wage is kept
    };
    for (const auto &c : cases) {
        auto player = player_aged(c.age, c.home, c.abilities);
        player->band = c.band;
        player->set_club_team(&home_team);
        EXPECT_EQ(CONTRACT::calculate_weekly_wage(player.get(), &nation, 1000, -1, 1, 0, c.flags), c.wage)
            << c.home << " " << int(c.band) << " " << int(c.flags);
        // With no reference wage the same player asks his own figure, whatever his band and flags,
        // so the differences above come from the reference alone.
        EXPECT_EQ(CONTRACT::calculate_weekly_wage(player.get(), &nation, -1, -1, 1, 0, c.flags),
                  c.home == 600 ? 600 : 1350);
    }
}

TEST_F(Wages, DefaultTermsKeepAModestWageAndSetHappinessByStatus)
{
    // Standing does not simply fall with the status number: 7 gives -20, above the -25 of 6, and
    // no status at all gives 0.
    const struct
    {
        int8_t status;
        int8_t happiness;
        int8_t standing;
    } statuses[] = {{1, 65, 70}, {2, 50, 55}, {3, 40, 25}, {4, 35, 0}, {5, 35, 0},
                    {6, 30, -25}, {7, 25, -20}, {-1, 25, 0}};
    for (const auto &c : statuses) {
        auto player = player_aged(30, 100, 300);
        // The three attributes stay the same in each row, so any change in happiness comes from
        // the squad status.
        player->a2 = 5;
        player->a5 = 12;
        player->a3 = 8;
        FULL_CONTRACT contract;
        contract.set_employer(&nation);
        contract.weekly_wage = 1500; // 15 x his reputation: kept
        contract.set_squad_status(c.status);
        // Starts non-zero so that the check for 0 below proves setup_for_person resets it.
        contract.extra_flag = 3;
        EXPECT_EQ(contract.setup_for_person(player.get()), 1500);
        EXPECT_EQ(contract.weekly_wage, 1500);
        EXPECT_EQ(contract.employer_kind, 1);
        EXPECT_EQ(contract.happiness, c.happiness) << int(c.status);
        EXPECT_EQ(contract.status_standing, c.standing) << int(c.status);
        EXPECT_EQ(contract.get_squad_status(), c.status) << "a nation reviews no status";
        EXPECT_EQ(contract.transfer_status, 0x04);
        EXPECT_EQ(contract.extra_flag, 0);
    }

    // One more and the wage is his asking wage, though the stored one stays.
    auto player = player_aged(30, 100, 300);
    FULL_CONTRACT contract;
    contract.set_employer(&nation);
    contract.weekly_wage = 1501;
    // The limit for his reputation of 100 is 15 x 100 = 1500. Callers therefore have to use the
    // returned wage, since the field can still hold the refused one.
    const int32_t asked = contract.setup_for_person(player.get());
    EXPECT_NE(asked, 1501);
    EXPECT_EQ(contract.weekly_wage, 1501);
}

TEST_F(Wages, DefaultTermsWeighTheAskingWageByAge)
{
    // Asked of the nation's side (reputation 0) by a player at a club: the age step alone.
    const struct
    {
        uint8_t age;
        double factor;
    } cases[] = {{36, 0.75}, {35, 0.75}, {30, 0.95}, {29, 0.975}, {25, 1.0}};
    for (const auto &c : cases) {
        auto player = player_aged(c.age, 600, 300);
        player->set_club_team(&home_team);
        player->set_club_job(1);
        // This is the asking wage before any weighting by age, taken for the same player, employer
        // and job as the contract below.
        const int32_t asked = CONTRACT::calculate_weekly_wage(player.get(), &nation, -1, 0, 1, 0, 1);
        FULL_CONTRACT contract;
        contract.set_employer(&nation);
        const int32_t wage = contract.setup_for_person(player.get());
        // Wages are whole numbers, so the weighted figure may differ from the exact product by a
        // fraction.
        EXPECT_NEAR(wage, asked * c.factor, 1.0) << int(c.age);
        // No wage was put in this contract beforehand, and in that case the result is stored as
        // well as returned.
        EXPECT_EQ(contract.weekly_wage, wage);
    }

    // Under 24 only the part above 350 is cut, by 0.05 a year below 24 for a player of
    // his ability.
    auto young = player_aged(22, 600, 300);
    young->set_club_team(&home_team);
    young->set_club_job(1);
    const int32_t asked = CONTRACT::calculate_weekly_wage(young.get(), &nation, -1, 0, 1, 0, 1);
    FULL_CONTRACT contract;
    contract.set_employer(&nation);
    // Two years below 24 cut 2 x 0.05 = 0.1, leaving 0.9 of the part above 350. An asking wage of
    // 600 would become 350 + 250 x 0.9 = 575.
    EXPECT_NEAR(contract.setup_for_person(young.get()), 350 + (asked - 350) * 0.9, 1.0);
}

TEST_F(Wages, ABigClubReviewsTheStatusByTheWage)
{
    big_team.set_reputation(6000);
    // The wage sets the place and age shifts it: status 1 on 9999 drops to 4 at 30 but to 5 at 22.
    // A high wage does not protect status 1, which becomes 2 even on 15000. Status 7 stays 7 on
    // 12500, while the 22-year-old on 12501 moves to 5.
    const struct
    {
        int8_t status;
        uint8_t age;
        int32_t wage;
        int8_t reviewed;
    } cases[] = {
        {1, 30, 9999, 4},  {1, 22, 9999, 5},  {1, 30, 15000, 2}, {2, 30, 4999, 4},
        {2, 30, 12000, 3}, {2, 30, 15000, 2}, {3, 30, 2000, 4},  {3, 22, 2000, 6},
        {3, 22, 7000, 5},  {3, 30, 7500, 3},  {7, 22, 12501, 5}, {7, 30, 12500, 7},
    };
    for (const auto &c : cases) {
        // His reputation of 1000 puts the limit for a kept wage at 15 x 1000 = 15000, so even the
        // highest wage in the table reaches the status review unchanged.
        auto player = player_aged(c.age, 1000, 300);
        FULL_CONTRACT contract;
        contract.set_employer(&big_club);
        contract.weekly_wage = c.wage;
        contract.set_squad_status(c.status);
        ASSERT_EQ(contract.setup_for_person(player.get()), c.wage);
        EXPECT_EQ(contract.employer_kind, 0);
        EXPECT_EQ(contract.get_squad_status(), c.reviewed) << int(c.status) << " " << c.wage << " " << int(c.age);
    }
}

TEST_F(Wages, TheStartDateIsPulledBackButNeverBeforeHeJoinedHisClub)
{
    // An old start is replaced by one 104 weeks back at 30, 52 at 20 and 156 at 25. For the last
    // row 156 weeks back falls in June 2001, before he joined his club in January 2003, so the
    // later date wins.
    const struct
    {
        uint8_t age;
        QV_SHORT_DATE national_date;
        QV_SHORT_DATE club_date;
        QV_SHORT_DATE start;
    } cases[] = {
        {30, date(1, 5, 2000), date(1, 0, 1990), date(1, 5, 2000)}, // within five years
        {30, date(1, 0, 1990), date(1, 0, 1990), today.subtract_days(104 * 7)},
        {20, date(1, 0, 1990), date(1, 0, 1990), today.subtract_days(52 * 7)},
        {25, date(1, 0, 1990), date(1, 0, 1990), today.subtract_days(156 * 7)},
        {25, date(1, 0, 1990), date(1, 0, 2003), date(1, 0, 2003)}, // joined his club since
    };
    for (const auto &c : cases) {
        auto player = player_aged(c.age, 100, 300);
        player->set_national_team_date(c.national_date);
        player->set_club_team_date(c.club_date);
        FULL_CONTRACT contract;
        contract.set_employer(&nation);
        // Below the limit of 1500 for his reputation, so the wage is kept and only the dates are
        // in question.
        contract.weekly_wage = 1000;
        contract.end_date = date(1, 5, 2006);
        contract.setup_for_person(player.get());
        EXPECT_EQ(contract.start_date.get_value(), c.start.get_value()) << int(c.age);
        EXPECT_EQ(contract.end_date.get_value(), date(1, 5, 2006).get_value());
    }
}

TEST_F(Wages, APersonWhoAsksNoWageKeepsNoneOrTheOneHeHad)
{
    for (const int32_t stored : {0, 700}) {
        std::unique_ptr<PERSON> youth(create_person(person_kinds::youth_player));
        FULL_CONTRACT contract;
        contract.set_employer(&nation);
        contract.weekly_wage = stored;
        EXPECT_EQ(contract.setup_for_person(youth.get()), stored);
        EXPECT_EQ(contract.weekly_wage, stored);
    }
    // calculate_weekly_wage reports a warning for a youth player, so an empty list shows that
    // setup_for_person settles his terms without raising it.
    EXPECT_TRUE(get_captured_reports().empty());
}

TEST_F(Wages, HisCurrentContractRestrainsOrWeighsWhatHeAsks)
{
    // 600 asked before his contract is looked at (as in the reference wage cases).
    const auto ask = [this](CLUB *employer, int8_t status, int8_t contract_status, int8_t band, uint64_t reasons) {
        auto player = player_aged(22, 600, 300);
        player->set_club_team(&home_team);
        player->set_club_job(1);
        auto *contract = new FULL_CONTRACT;
        contract->set_employer(&home_club);
        contract->weekly_wage = 300;
        contract->set_squad_status(contract_status);
        contract->contract_band = band;
        contract->happiness_reasons = reasons;
        player->add_contract(contract);
        return CONTRACT::calculate_weekly_wage(player.get(), employer, -1, status, 1, 0, 0);
    };
    const uint64_t first_team_football = 0x10;
    // At his own club the rise is limited to a share of the 300 he earns: 300 x 1.2 = 360 for band
    // 4 and 300 x 1.1 = 330 for band 6. Band 3 or any reason set in the mask lifts the limit here,
    // and he asks the full 600.
    EXPECT_EQ(ask(&home_club, 2, 2, 4, 0), 360) << "a young player's rise at his club held back";
    EXPECT_EQ(ask(&home_club, 2, 2, 6, 0), 330);
    EXPECT_EQ(ask(&home_club, 2, 2, 3, 0), 600);
    EXPECT_EQ(ask(&home_club, 2, 2, 4, 1), 600) << "unless he has a reason to be unhappy";
    // With the first-team reason set, the status offered by another club scales the 600: x 2.5 =
    // 1500 for status 4 and x 0.67 = 402 for status 1.
    EXPECT_EQ(ask(&big_club, 4, 2, 4, first_team_football), 1500) << "a backup place elsewhere is worth much";
    EXPECT_EQ(ask(&big_club, 1, 2, 4, first_team_football), 402);
    EXPECT_EQ(ask(&big_club, 3, 2, 4, 0), 600);
    EXPECT_EQ(ask(&big_club, 3, 7, 4, 0), 300) << "not needed at his club: no more than he earns";
}
