/*
 * Checks the terms a person asks of a club, how he weighs an offer against them, and the amount of
 * a release clause. The fixture supplies a dated database, a nation and a club with one team;
 * TERMS_PLAYER and GUIDE_FINANCE replace the figures the sums depend on. Most tests run
 * setup_terms on a blank contract and compare the fields with numbers worked out by hand. Others
 * pass such a demand and an altered copy to value_offer, so the result shows the worth of the
 * altered term alone.
 */
#include "database/persons/contract.h"

#include "../../foundation/byte_stream.h"
#include "database/clubs/club_finance.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

// A real player whose figures the test sets; ratings are goalkeeper, midfielder, attacking
// midfielder and attacker.
class TERMS_PLAYER : public ACTUAL_PLAYER
{
public:
    int16_t get_current_ability() const override { return current_ability; }
    int16_t get_potential_ability() const override { return potential_ability; }
    int16_t get_world_reputation() const override { return world_reputation; }
    int16_t get_home_reputation() const override { return home_reputation; }
    // The ratings default to 1, as does an item not listed here, so a player has no strong
    // position until a test raises one.
    uint8_t get_data_value(int32_t item) const override
    {
        switch (item) {
        case 0:
            return goalkeeper;
        case 4:
            return midfielder;
        case 5:
            return attacking_midfielder;
        case 6:
            return attacker;
        default:
            return 1;
        }
    }
    uint8_t get_attribute_2() const override { return a2; }
    uint8_t get_attribute_3() const override { return a3; }
    uint8_t get_attribute_4() const override { return a4; }
    uint8_t get_attribute_5() const override { return a5; }
    // The team is ignored: the player has the same status wherever he is asked about.
    uint8_t get_squad_status_at(const TEAM_BASE *team) const override { return status_at; }
    uint8_t get_relation_level_kind3(const DATABASE_RECORD *record) const override { return kind3; }
    // How he would fit the club's squad: 0 unless a test says otherwise, a player who does
    // not fit, whose demand the multiplier 2 doubles.
    int32_t get_squad_fit(CLUB *club, bool for_transfer, int8_t status) const override { return squad_fit; }
    // A set figure stands for his transfer value, and the question asked is kept.
    int32_t get_transfer_value(const TEAM_CONTAINER *club, bool capped, int32_t hint) const override
    {
        // A negative figure hands the question to the real valuation, so a test that sets none
        // still runs the game's own sum and the three record fields stay untouched.
        if (transfer_value < 0)
            return ACTUAL_PLAYER::get_transfer_value(club, capped, hint);
        valued_for = club;
        valued_capped = capped;
        valued_hint = hint;
        return transfer_value;
    }

    int16_t current_ability = 60;
    int16_t potential_ability = 60;
    int16_t world_reputation = 500;
    int16_t home_reputation = 500;
    uint8_t goalkeeper = 1;
    uint8_t midfielder = 1;
    uint8_t attacking_midfielder = 1;
    uint8_t attacker = 1;
    uint8_t a2 = 10;
    uint8_t a3 = 10;
    uint8_t a4 = 10;
    uint8_t a5 = 10;
    uint8_t status_at = 4;
    uint8_t kind3 = 0;
    int32_t squad_fit = 0;
    int32_t transfer_value = -1;
    // The getter that fills these is const, as in the base class, so they have to be mutable.
    mutable const TEAM_CONTAINER *valued_for = nullptr;
    mutable bool valued_capped = false;
    mutable int32_t valued_hint = 0;
};

// Finances whose wage guideline the test sets; the question asked is kept.
class GUIDE_FINANCE : public CLUB_FINANCE_BASE
{
public:
    explicit GUIDE_FINANCE(int32_t guideline) : guideline(guideline) {}
    // The answer is the same whatever is asked. The job and status are recorded so that a test can
    // tell for whom the club was asked to judge.
    int32_t get_wage_guideline(const PERSON *person, uint8_t job, int32_t squad_status) const override
    {
        asked_job = job;
        asked_status = squad_status;
        return guideline;
    }

    int32_t guideline;
    mutable uint8_t asked_job = 0;
    mutable int32_t asked_status = 0;
};

class ContractTerms : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The date comes first in the fixture because player_aged counts back from today.
        set_today(1, 5, 2004);
        club.set_nation(&nation);
        team.set_reputation(3000);
        club.get_teams().add(&team);
    }

    // The team is a member of the fixture, not a heap object, so it is taken out of the club's
    // list before either is destroyed.
    void TearDown() override { club.get_teams().clear(false, true); }

    void set_today(int32_t day, int32_t month, uint16_t year)
    {
        // Months count from 0, so 5 is June. The fixture's day is therefore 1 June 2004.
        QV_DATE now;
        now.set_date_and_time(1500, day, month, year, 0);
        // The database's date is what setup_terms starts a contract from; today is the same day
        // kept for comparison. Both must change together, so tests move the date through this
        // method.
        database.set_current_date(now);
        today = QV_SHORT_DATE(now);
    }

    static QV_SHORT_DATE date(int32_t day, int32_t month, uint16_t year)
    {
        QV_SHORT_DATE result;
        result.set_date(day, month, year, 0);
        return result;
    }

    std::unique_ptr<TERMS_PLAYER> player_aged(uint8_t age)
    {
        auto player = std::make_unique<TERMS_PLAYER>();
        // Born on 1 January, he has had his birthday by whatever day the test sets, so the
        // difference of the years is his exact age.
        player->set_date_of_birth(date(1, 0, uint16_t(today.get_year() - age)));
        player->set_nationality(&nation);
        return player;
    }

    // The demand with the multiplier a player who does not fit the squad (fit 0, so 2) and
    // has no suitors puts on the weekly wage worked out for him.
    int32_t doubled_demand(PERSON *person, int8_t status, uint8_t job, uint8_t special)
    {
        const double d = CONTRACT::calculate_weekly_wage(person, &club, 17500, status, job, special, 1);
        // Doubling adds at least 1,000 and at most 20,000: 500 becomes 1,500, 5,000 becomes 10,000
        // and 30,000 becomes 50,000. The result is cut to a whole number last.
        return int32_t(std::min(d + 20000, std::max(2 * d, d + 1000)));
    }

    DATABASE database;
    QV_SHORT_DATE today;
    NATION nation;
    CLUB club;
    TEAM team{0, &club, 1};
};

// Copies a contract by saving and loading it, so a term that did not survive the stream would show
// up as a difference in value_offer. The caller owns the result.
FULL_CONTRACT *copy_of(const FULL_CONTRACT &contract)
{
    BYTE_STREAM out;
    EXPECT_TRUE(contract.save(out));
    BYTE_STREAM in(1, out.bytes);
    DATABASE database;
    auto *copy = new FULL_CONTRACT;
    EXPECT_TRUE(copy->load(in, database));
    // The throwaway database holds none of the fixture's clubs, so the employer is put back by
    // hand.
    copy->set_employer(contract.get_employer());
    return copy;
}

} // namespace

TEST_F(ContractTerms, NothingWithoutAPersonOrClubAndOnlyTheFirstStepWithoutATeam)
{
    auto player = player_aged(25);
    FULL_CONTRACT contract;
    contract.weekly_wage = 321;
    contract.add_clause(clause_kinds::yearly_wage_rise, 5);
    // Without a person or a club the call returns before it touches the contract: the employer
    // stays null and the clause added above is still there.
    contract.setup_terms(nullptr, &club, 1, -1, 0);
    contract.setup_terms(player.get(), nullptr, 1, -1, 0);
    EXPECT_EQ(contract.get_employer(), nullptr);
    EXPECT_EQ(contract.get_clause_count(), 1);

    CLUB teamless;
    contract.squad_number = 7;
    contract.status_standing = 30;
    contract.spare_d = 4;
    // A club without a team gets the first step only. The employer, start date and happiness are
    // set, old clauses and leftovers are cleared, and the wage is left alone.
    contract.setup_terms(player.get(), &teamless, 1, -1, 0);
    EXPECT_EQ(contract.get_employer(), &teamless);
    EXPECT_EQ(contract.employer_kind, 0);
    EXPECT_EQ(contract.start_date.get_value(), today.get_value());
    // With the player's attributes at their default of 10 this comes to 70.
    EXPECT_EQ(contract.happiness, 10 + 2 * 10 + 40);
    EXPECT_EQ(contract.squad_number, -1);
    EXPECT_EQ(contract.status_standing, 0);
    EXPECT_EQ(contract.spare_d, 0);
    EXPECT_EQ(contract.get_clause_count(), 0);
    EXPECT_EQ(contract.weekly_wage, 321) << "no wage is worked out without a team";
}

TEST_F(ContractTerms, TheStatusAtTheClubSetsTheStanding)
{
    const struct
    {
        uint8_t status_at;
        uint8_t age;
        int8_t status;
        int8_t standing;
    } cases[] = {
        {1, 25, 1, 70}, {2, 25, 2, 55}, {3, 25, 3, 25}, {4, 25, 4, 0}, {5, 20, 5, 0},
        {6, 20, 6, -25}, {0, 23, 6, -25}, {7, 24, 4, 0}, {8, 25, 8, -100},
    };
    for (const auto &c : cases) {
        auto player = player_aged(c.age);
        player->status_at = c.status_at;
        FULL_CONTRACT contract;
        // The final 0 names no job, so the contract takes the person's own: player here, and the
        // coach's club job 2 further down.
        contract.setup_terms(player.get(), &club, 1, -1, 0);
        EXPECT_EQ(contract.get_squad_status(), c.status) << int(c.status_at);
        EXPECT_EQ(contract.status_standing, c.standing) << int(c.status_at);
        EXPECT_EQ(contract.get_job(), job_codes::player);
    }
    // Only a real player has a status at a club.
    ACTUAL_NON_PLAYER coach;
    coach.set_club_job(2);
    FULL_CONTRACT staff;
    staff.setup_terms(&coach, &club, 1, -1, 0);
    // The status stays at -1, which means none, and the standing falls to the same -100 that
    // status 8 gives a player.
    EXPECT_EQ(staff.get_squad_status(), -1);
    EXPECT_EQ(staff.status_standing, -100);
    EXPECT_EQ(staff.get_job(), 2);
}

TEST_F(ContractTerms, TheFeeOrHisFameMakesTheWageASpecialCase)
{
    auto player = player_aged(26);
    player->home_reputation = 3000;
    player->current_ability = 120;
    const struct
    {
        int32_t fee;
        int16_t world;
        uint8_t special;
    } cases[] = {
        {17500001, 500, 1},
        {17500000, 500, 2},
        {7500001, 500, 2},
        {7500000, 500, 0},
        {-1, 6751, 3}, // a star without a club
        {-1, 6750, 0},
    };
    // The special case has to change the wage for this player, or the loop would pass whatever
    // case was chosen.
    EXPECT_NE(doubled_demand(player.get(), 4, 1, 1), doubled_demand(player.get(), 4, 1, 0));
    for (const auto &c : cases) {
        player->world_reputation = c.world;
        FULL_CONTRACT contract;
        contract.setup_terms(player.get(), &club, 1, c.fee, 1);
        EXPECT_EQ(contract.weekly_wage, doubled_demand(player.get(), 4, 1, c.special)) << c.fee << " " << c.world;
    }
}

TEST_F(ContractTerms, TheGuidelineBoundsTheDemandUnlessTheClubAllowsMore)
{
    auto player = player_aged(27);
    player->home_reputation = 6000;
    player->world_reputation = 6000;
    player->current_ability = 170;
    FULL_CONTRACT free;
    // Bit 0 of the third argument lets the demand pass the guideline. His free demand must lie
    // above 17,500, the guideline of a club without finances, or the bounded one below would prove
    // nothing.
    free.setup_terms(player.get(), &club, 1, -1, 0);
    ASSERT_GT(free.weekly_wage, 17500);
    FULL_CONTRACT bound;
    bound.setup_terms(player.get(), &club, 0, -1, 0);
    EXPECT_LE(bound.weekly_wage, 17500);
    EXPECT_GT(bound.weekly_wage, 0);
}

TEST_F(ContractTerms, TheClubsFinancesSetItsGuideline)
{
    auto player = player_aged(27);
    player->home_reputation = 6000;
    player->world_reputation = 6000;
    player->current_ability = 170;
    auto *finance = new GUIDE_FINANCE(9000);
    club.set_finance(finance);
    // Held to the guideline, a player worth far more asks exactly it; the club judges him
    // as a player of his age's status when the contract names none.
    FULL_CONTRACT bound;
    bound.setup_terms(player.get(), &club, 0, -1, 0);
    EXPECT_EQ(bound.weekly_wage, 9000);
    EXPECT_EQ(finance->asked_job, 1);
    EXPECT_EQ(finance->asked_status, 4);
    FULL_CONTRACT staff_job;
    // A job passed in is the one the club is asked about, though the person is a player.
    staff_job.setup_terms(player.get(), &club, 0, -1, 3);
    EXPECT_EQ(finance->asked_job, 3);
    EXPECT_LE(staff_job.weekly_wage, 9000);
    club.set_finance(nullptr);
}

TEST_F(ContractTerms, ARenewalAsksAtLeastWhatHisContractWithTheClubPaysWhenTheClubHasFinances)
{
    auto player = player_aged(27);
    player->home_reputation = 3000;
    player->current_ability = 120;
    // He must belong to the club's team, and hold a contract with the club, for the new terms to
    // count as a renewal.
    player->set_club_team(&team);
    auto *current = new FULL_CONTRACT;
    current->set_employer(&club);
    current->weekly_wage = 1000000;
    current->end_date = date(1, 5, 2006);
    player->add_contract(current);
    // Without finances his demand is pulled only part of the way up to what he earns.
    FULL_CONTRACT without;
    without.setup_terms(player.get(), &club, 1, -1, 1);
    EXPECT_LT(without.weekly_wage, 1000000);
    club.set_finance(new GUIDE_FINANCE(9000));
    FULL_CONTRACT with;
    with.setup_terms(player.get(), &club, 1, -1, 1);
    // What he earns wins over the guideline of 9,000, since wage flag 1 lets the demand pass it.
    EXPECT_EQ(with.weekly_wage, 1000000);
    club.set_finance(nullptr);
}

TEST_F(ContractTerms, TheSigningOnFeeComesFromWhatTheClubWouldPayForHim)
{
    // A free agent of modest fame at a club below 4250: a tenth of his value, a quarter of
    // it, the part above 5,000 counted a tenth: 1,000,000 gives 5,000 + 20,000 / 10 = 7,000.
    auto player = player_aged(27);
    player->transfer_value = 1000000;
    FULL_CONTRACT demand;
    demand.setup_terms(player.get(), &club, 1, -1, 0);
    EXPECT_EQ(demand.signing_on_fee, 7000);
    // The club's own judgement of him, with his release fee in force.
    EXPECT_EQ(player->valued_for, &club);
    EXPECT_TRUE(player->valued_capped);
    // The hint of -1 passes no figure of the test's own into the valuation.
    EXPECT_EQ(player->valued_hint, -1);
    player->transfer_value = 40000; // 1,000 is below the 5,000 counted in full
    demand.setup_terms(player.get(), &club, 1, -1, 0);
    // A tenth of 40,000 is 4,000, and a quarter of that is 1,000.
    EXPECT_EQ(demand.signing_on_fee, 1000);
}

TEST_F(ContractTerms, ARenewalForAnImprovedContractAsksAtMostAFifthMore)
{
    auto player = player_aged(27);
    player->home_reputation = 3000;
    player->current_ability = 120;
    player->set_club_team(&team);
    auto *current = new FULL_CONTRACT;
    current->set_employer(&club);
    // A wage this low keeps what he earns from lifting the demand, so the expected sums need only
    // the worked-out wage and the multiplier.
    current->weekly_wage = 100;
    current->end_date = date(1, 5, 2006);
    player->add_contract(current);
    const double d = CONTRACT::calculate_weekly_wage(player.get(), &club, 17500, 4, 1, 0, 1);
    // The doubling is held to 1.2, and its limits shrink with it to 600 and 12,000: 1,000 becomes
    // 1,600, 10,000 becomes 12,000 and 100,000 becomes 112,000.
    const int32_t capped = int32_t(std::min(d + 12000, std::max(1.2 * d, d + 600)));
    const struct
    {
        uint32_t low;
        int32_t wage;
    } cases[] = {
        {0x02, capped},                                                        // "Wants improved contract"
        {0x01, int32_t(std::min(d + 17500, std::max(1.75 * d, d + 875)))},    // wants a bigger club
        {0x8000, int32_t(std::min(d + 15000, std::max(1.5 * d, d + 750)))},
        {0x0800, doubled_demand(player.get(), 4, 1, 0)},                       // no cap of its own
    };
    for (const auto &c : cases) {
        // Each case replaces the reasons on his current contract, so one bit at a time decides the
        // cap.
        current->happiness_reasons = c.low;
        FULL_CONTRACT contract;
        contract.setup_terms(player.get(), &club, 1, -1, 1);
        EXPECT_EQ(contract.weekly_wage, c.wage) << std::hex << c.low;
    }
}

TEST_F(ContractTerms, LengthByAge)
{
    // Sixteen: part time, no length and no end date.
    auto youngster = player_aged(16);
    youngster->a4 = 18;
    FULL_CONTRACT young;
    young.setup_terms(youngster.get(), &club, 1, -1, 0);
    EXPECT_FALSE(young.is_full_time());
    EXPECT_EQ(young.length_code, 0);
    // The year 1900 is that of a date that was not set.
    EXPECT_EQ(young.end_date.get_year(), 1900);

    // A one-year deal that would end within a year of its start becomes a plain year.
    auto prospect = player_aged(18);
    prospect->a4 = 16;
    // He is made while today is in 2004, so he is 19, not 18, once the cases move the date to
    // 2005.
    prospect->current_ability = 121;
    const struct
    {
        int32_t day, month;
        uint8_t code;
        QV_SHORT_DATE end;
    } cases[] = {
        {1, 5, 0x02, date(1, 5, 2006)},   // to June: a full year
        {20, 7, 0x01, date(20, 7, 2006)}, // to June would be short of a year
        {1, 6, 0x01, date(1, 6, 2006)},   // a month after June
    };
    for (const auto &c : cases) {
        // The contract starts on the database's date, so the day has to be moved before the terms
        // are set up.
        set_today(c.day, c.month, 2005);
        FULL_CONTRACT contract;
        contract.setup_terms(prospect.get(), &club, 1, -1, 0);
        EXPECT_EQ(contract.length_code, c.code) << c.month;
        EXPECT_EQ(contract.end_date.get_value(), c.end.get_value()) << c.month;
        EXPECT_TRUE(contract.is_full_time());
    }
}

TEST_F(ContractTerms, AGoalkeeperAsksACleanSheetBonusAndCaresNothingForGoals)
{
    // Outside the person table: his share of it is 0.
    auto keeper = player_aged(25);
    keeper->goalkeeper = 15;
    FULL_CONTRACT demand;
    demand.setup_terms(keeper.get(), &club, 1, -1, 1);
    const int32_t w = demand.weekly_wage;
    // Above 1,000 the first branch of the minimum below applies: a wage of 2,000 gives 25 + 50 =
    // 75, less than the 100 of a twentieth. At 1,000 both are 50.
    ASSERT_GT(w, 1000);
    EXPECT_EQ(demand.clean_sheet_bonus, int32_t(std::min(25 + w / 40.0, w / 20.0)));
    EXPECT_EQ(demand.goal_bonus, 0);
    EXPECT_EQ(demand.assist_bonus, 0);

    std::unique_ptr<FULL_CONTRACT> offer(copy_of(demand));
    uint32_t complaints = 0;
    int32_t detail = 5;
    EXPECT_EQ(demand.value_offer(keeper.get(), offer.get(), complaints, detail), 0);
    // The basic wage is the complaint reported when nothing falls short, so this flag alone does
    // not mean that the offer is worse. The detail is overwritten too: the 5 put in above comes
    // back as 0.
    EXPECT_EQ(complaints, complaint_flags::basic_wage);
    EXPECT_EQ(detail, 0);
    offer->goal_bonus = 4000;
    // A goal bonus of 4,000 adds nothing for a goalkeeper, so the 300 below comes from the clean
    // sheet bonus alone: 1,000 more counts at three tenths.
    EXPECT_EQ(demand.value_offer(keeper.get(), offer.get(), complaints, detail), 0);
    offer->clean_sheet_bonus = demand.clean_sheet_bonus + 1000;
    EXPECT_EQ(demand.value_offer(keeper.get(), offer.get(), complaints, detail), 300);

    // An outfield player weighs a goal bonus.
    auto striker = player_aged(25);
    striker->attacker = 16;
    FULL_CONTRACT asked;
    asked.setup_terms(striker.get(), &club, 1, -1, 1);
    const int32_t sw = asked.weekly_wage;
    // The two branches meet at a wage of 500, where both give 50. Above it 25 plus a twentieth is
    // the smaller: 2,000 gives 125, not 200.
    EXPECT_EQ(asked.goal_bonus, int32_t(std::min(25 + sw / 20.0, sw / 10.0)));
    EXPECT_EQ(asked.clean_sheet_bonus, 0);
    std::unique_ptr<FULL_CONTRACT> more(copy_of(asked));
    more->goal_bonus += 1000;
    // For him 1,000 more per goal counts at a half.
    EXPECT_EQ(asked.value_offer(striker.get(), more.get(), complaints, detail), 500);
}

TEST_F(ContractTerms, TheThresholdOfAComplaintFollowsTheWageWithinItsLimits)
{
    auto player = player_aged(25);
    const struct
    {
        int32_t wage;
        int32_t offered_wage;
        uint8_t offered_job;
        uint32_t complaints;
        int32_t value;
    } cases[] = {
        {30000, 30000, 3, complaint_flags::job, -3000},         // a tenth of the wage
        {30000, 27499, 1, complaint_flags::basic_wage, 0},      // the threshold is -2500, c0 -3000
        {30000, 27501, 1, complaint_flags::basic_wage, 0},      // no flag: the wage's own, and above c0
        {30000, 26999, 1, complaint_flags::basic_wage, -3001},
        {30000, 29950, 1, complaint_flags::basic_wage, 0},
        {500, 399, 1, complaint_flags::basic_wage, -101},       // the threshold is -100
        {500, 401, 1, complaint_flags::basic_wage, -99},        // below c0 of -50
        {500, 500, 3, complaint_flags::basic_wage, -50},        // no complaint
        {30000, 30000, 2, complaint_flags::job, -15000},        // a job without play
    };
    for (const auto &c : cases) {
        // The demand is filled by hand, so both contracts agree in every field but the wage and
        // the job, and the value comes from those two alone.
        FULL_CONTRACT demand;
        demand.weekly_wage = c.wage;
        demand.set_job(1);
        FULL_CONTRACT offer;
        offer.weekly_wage = c.offered_wage;
        offer.set_job(c.offered_job);
        uint32_t complaints = 0;
        int32_t detail = 0;
        EXPECT_EQ(demand.value_offer(player.get(), &offer, complaints, detail), c.value)
            << c.wage << " " << c.offered_wage;
        EXPECT_EQ(complaints, c.complaints) << c.wage << " " << c.offered_wage;
    }
}

TEST_F(ContractTerms, ASigningOnFeeIsSpreadOverAtLeastOneWeek)
{
    ACTUAL_PLAYER player;
    FULL_CONTRACT demand;
    demand.weekly_wage = 100000;
    const struct
    {
        QV_SHORT_DATE start;
        QV_SHORT_DATE end;
        int32_t value;
    } cases[] = {
        {date(1, 5, 2004), QV_SHORT_DATE(), 7000},         // no end date
        {date(1, 5, 2004), date(1, 5, 2004), 7000},        // ends on its start day
        {date(1, 5, 2004), date(4, 5, 2004), 7000},        // less than a week
        {date(1, 5, 2004), date(1, 5, 2005), 134},         // 365 days: 7000 / 52.14
        {date(1, 5, 2005), date(1, 5, 2004), 7000},        // ends before it starts
    };
    for (const auto &c : cases) {
        FULL_CONTRACT offer;
        // The wages are equal, so the value is the weekly share of the signing-on fee and nothing
        // else.
        offer.weekly_wage = 100000;
        offer.signing_on_fee = 7000;
        offer.start_date = c.start;
        offer.end_date = c.end;
        uint32_t complaints = 0;
        int32_t detail = 0;
        EXPECT_EQ(demand.value_offer(&player, &offer, complaints, detail), c.value) << c.end.get_day_of_year();
    }
}

TEST_F(ContractTerms, AnOfferOfTheDemandedTermsIsWorthNothingMore)
{
    // The ages run from a part-time youngster to a man past thirty, so the copied demand carries
    // different lengths and terms. Matching them must give 0 each time.
    for (const uint8_t age : {16, 19, 25, 31}) {
        auto player = player_aged(age);
        player->midfielder = 15;
        player->status_at = 1;
        player->a2 = 14;
        player->a3 = 4;
        FULL_CONTRACT demand;
        demand.setup_terms(player.get(), &club, 1, -1, 0);
        std::unique_ptr<FULL_CONTRACT> offer(copy_of(demand));
        uint32_t complaints = 0;
        int32_t detail = 0;
        EXPECT_EQ(demand.value_offer(player.get(), offer.get(), complaints, detail), 0) << int(age);
        // This is the basic wage flag, reported although there is no shortfall.
        EXPECT_EQ(complaints, 0x2u) << int(age);
        // Without a person there is nobody to weigh the terms, and the answer is 0.
        EXPECT_EQ(demand.value_offer(nullptr, offer.get(), complaints, detail), 0);
    }
}

TEST_F(ContractTerms, ReleaseFeesAsTheTransferLogicAsksThem)
{
    auto player = player_aged(25);
    player->home_reputation = 2000;
    player->current_ability = 100;
    player->a2 = 20;
    player->a3 = 0;
    FULL_CONTRACT contract;
    contract.set_employer(&club);
    CONTRACT_TERMS_CONTEXT context;
    context.person = player.get();
    context.player = player.get();
    const struct
    {
        int32_t value;
        int32_t fee;
        int32_t amount;
    } cases[] = {
        {1500000, -1, 1500000 + 2605000},          // X of 3,000,000 becomes 2,605,000
        {1250000, -1, 1250000 + 2500000},          // X of 2,500,000 is kept
        {100000, -1, 100000 + 245000},             // 0.95 x base + 150,000
        {0, -1, 150000},                           // at least 150,000
        {100000, 4000000, 4800000},                // a larger fee asks 1.2 x the fee
        {100000, 2600000, 3350000},                // or the fee and 750,000
    };
    for (const auto &c : cases) {
        context.transfer_value = c.value;
        context.transfer_fee = c.fee;
        // Without a larger fee the amount is the transfer value plus X. In the first two rows X
        // starts as twice the value; in the third, 0.95 x 100,000 + 150,000 = 245,000 is more than
        // the doubled 200,000.
        EXPECT_EQ(contract.get_release_clause_amount(context, true), c.amount) << c.value << " " << c.fee;
    }
    // A tie to the club (relationship value k) keeps a player under 20 free of a clause,
    // and raises an older player's by k per cent.
    context.transfer_value = 1500000;
    context.transfer_fee = -1;
    player->kind3 = 10;
    EXPECT_EQ(contract.get_release_clause_amount(context, true), 4105000 + 410500);
    auto young = player_aged(19);
    young->home_reputation = 2000;
    young->current_ability = 100;
    young->a2 = 20;
    young->a3 = 0;
    young->kind3 = 10;
    // The copy keeps the value of 1,500,000 and the fee of -1, so only the person differs from the
    // case before.
    CONTRACT_TERMS_CONTEXT youth = context;
    youth.person = young.get();
    youth.player = young.get();
    EXPECT_EQ(contract.get_release_clause_amount(youth, true), 0);
    young->kind3 = 0;
    // With the tie gone the same young player gets an amount, so it was the tie and not his age
    // alone that gave 0.
    EXPECT_GT(contract.get_release_clause_amount(youth, true), 0);
    player->kind3 = 0;
    // Neither test makes him eligible.
    player->home_reputation = 1000;
    context.transfer_value = 400000;
    context.transfer_fee = -1;
    EXPECT_EQ(contract.get_release_clause_amount(context, true), 0);
    // Without a club employer there is none.
    contract.set_employer(&nation);
    // His reputation is put back to a figure that earned an amount before, so the 0 can only come
    // from the employer.
    player->home_reputation = 2000;
    EXPECT_EQ(contract.get_release_clause_amount(context, true), 0);
    EXPECT_EQ(contract.get_release_clause_amount(CONTRACT_TERMS_CONTEXT(), true), 0);
}

TEST_F(ContractTerms, AWorldContractTakesItsJobFromHisSideAndDemandsItsOtherTerms)
{
    auto player = player_aged(25);
    player->set_club_team(&team);
    player->set_club_job(1);
    player->attacker = 16;
    FULL_CONTRACT contract;
    contract.weekly_wage = 2400;
    contract.spare_c = 3;
    contract.spare_d = 9;
    contract.set_squad_status(4);
    // The contract has no employer yet, so it takes the club of his team. The wage set above is
    // kept as the base for the bonuses, while the two spare fields are cleared.
    contract.setup_for_person(player.get());
    EXPECT_EQ(contract.get_employer(), &club);
    EXPECT_EQ(contract.get_job(), 1);
    EXPECT_TRUE(contract.is_full_time());
    EXPECT_EQ(contract.spare_c, 0);
    EXPECT_EQ(contract.spare_d, 0);
    EXPECT_EQ(contract.weekly_wage, 2400);
    // 25 + 120 = 145 is less than 240, so the goal bonus is 145.
    EXPECT_EQ(contract.goal_bonus, std::min(25 + 2400 / 20, 2400 / 10));
    EXPECT_EQ(contract.appearance_bonus, 2400 / 10); // a modest backup player who wants to play
    // Neither the length nor a clause tied to it is demanded here.
    EXPECT_EQ(contract.length_code, 0);

    // A national side's contract takes his national job.
    NATION other;
    FULL_CONTRACT national;
    // An employer set beforehand is kept, and this one is a nation, so his club job of 1 is not
    // used and no signing-on fee is asked.
    national.set_employer(&other);
    national.setup_for_person(player.get());
    EXPECT_EQ(national.get_job(), player->get_national_job());
    EXPECT_EQ(national.signing_on_fee, 0);
}

TEST_F(ContractTerms, AnAllocationHoldsTheTermsAClubWouldGiveWithAllWageFlagsAndAFeeOf1)
{
    auto player = player_aged(24);
    player->home_reputation = 2500;
    player->current_ability = 110;
    CLUB body;
    LEAGUE_CONTRACT league;
    league.league_spare = 1;
    // The body becomes the employer, while the terms are worked out for the club the player is
    // allocated to.
    league.setup_for_allocation(player.get(), &body, &club);
    FULL_CONTRACT terms;
    // These are the same terms asked of the club directly, with 0xFF as wage flags and a fee of 1,
    // to compare field by field with the allocation.
    terms.setup_terms(player.get(), &club, 0xFF, 1, 0);
    EXPECT_EQ(league.get_employer(), &body);
    EXPECT_EQ(league.get_allocated_club(), &club);
    EXPECT_EQ(league.weekly_wage, terms.weekly_wage);
    EXPECT_GT(league.weekly_wage, 17500) << "wage flag bit 0 lets the demand pass the guideline";
    EXPECT_EQ(league.get_length_code(), terms.length_code);
    EXPECT_EQ(league.is_full_time(), terms.is_full_time());
    EXPECT_EQ(league.get_squad_status(), terms.get_squad_status());
    EXPECT_EQ(league.end_date.get_value(), terms.end_date.get_value());
    // The 1 set before the call is gone, so nothing of the league contract's earlier use remains
    // in this field.
    EXPECT_EQ(league.league_spare, 0);
}
