// The finances tab's summaries: filled from a club on the game side, streamed, and read
// back on the screen side with their totals worked out.
#include "managers/client_records/club_finance_summary.h"

#include "../finance/finance_world.h"

#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/job.h"
#include "foundation/message.h"
#include "managers/finance/loan.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Each test gets its own world with one club and that club's first team. The tests set figures
// directly on the game objects, call fill with a team, and then compare either the filled summary
// or the one read back from a stream.
class FinanceSummaries : public testing::Test
{
protected:
    FinanceSummaries()
    {
        club = world.add_club(3000, 1000000);
        first = dynamic_cast<TEAM *>(club->get_teams().get(0));
    }

    CLUB_FINANCE &finance() { return finance_test::FINANCE_WORLD::finance_of(club); }

    // Works for any summary with pack and unpack. Reaching the end of the message shows that
    // unpack consumed exactly what pack wrote, so a field added to only one of them is noticed
    // here.
    template <class SUMMARY> static bool round_trip(const SUMMARY &written, SUMMARY &read)
    {
        QVOS_MSG message;
        EXPECT_TRUE(written.pack(message));
        message.seek(0);
        const bool done = read.unpack(message);
        EXPECT_TRUE(message.at_end());
        return done;
    }

    // A player of the side on a contract with the club.
    void sign(TEAM *side, int8_t status, int32_t wage)
    {
        // The player is registered before he joins the club, and his contract is complete before
        // it is attached. The squad status given here picks the row of the wage summary in which
        // he is counted.
        auto *player = new ACTUAL_PLAYER;
        world.add(table_ids::persons, player, world.next_id++);
        // A failed ASSERT returns from this helper only, and the calling test goes on without the
        // player's contract.
        ASSERT_TRUE(club->add_person(player, job_codes::player, side, nullptr, 255));
        auto *contract = new FULL_CONTRACT;
        contract->set_employer(club);
        contract->set_squad_status(status);
        contract->weekly_wage = wage;
        player->add_contract(contract);
    }

    finance_test::FINANCE_WORLD world;
    CLUB *club = nullptr;
    TEAM *first = nullptr;
};

} // namespace

TEST_F(FinanceSummaries, BooksTravelByPeriodAndRowWithTheirTotals)
{
    finance().transfer_budget = 500000;
    // A negative remainder is chosen to show the floor: fill turns -20 into 0, which the test
    // checks before any streaming.
    finance().transfer_budget_left = -20;
    finance().revenue_share = 40;
    finance().wage_budget = 90000;
    finance().wage_total = 85000;
    // The four periods are this month, last month, this season and last season.
    const_cast<FINANCE_RECORD &>(finance().get_this_month()).figures[finance_categories::gate_receipts] = 11;
    // The accessors hand out const records, so the cast lets the test plant single figures. Each
    // lands in a different row or period, and a mix-up of the two indexes would show.
    const_cast<FINANCE_RECORD &>(finance().get_this_season()).figures[finance_categories::sponsorship] = 22;
    const_cast<FINANCE_RECORD &>(finance().get_last_season()).figures[finance_categories::other_paid] = 33;
    const_cast<FINANCE_RECORD &>(finance().get_last_season()).figures[finance_categories::wages] = 44;

    CLUB_FINANCE_SUMMARY summary;
    summary.fill(first);
    EXPECT_EQ(summary.transfer_budget_remaining, 0);
    CLUB_FINANCE_SUMMARY read;
    ASSERT_TRUE(round_trip(summary, read));
    EXPECT_EQ(read.transfer_budget_season, 500000);
    EXPECT_EQ(read.transfer_revenue_percent, 40);
    EXPECT_EQ(read.balance, 1000000);
    EXPECT_EQ(read.wage_budget, 90000);
    EXPECT_EQ(read.wage_total, 85000);
    // The first index is the row and the second the period. Gate receipts are income row 0 and
    // sponsorship row 9, while wages are expenditure row 0 and other payments row 8.
    EXPECT_EQ(read.income[0][0], 11);
    EXPECT_EQ(read.income[9][2], 22);
    EXPECT_EQ(read.expenditure[0][3], 44);
    EXPECT_EQ(read.expenditure[8][3], 33);
    EXPECT_EQ(read.income_total[0], 11);
    EXPECT_EQ(read.income_total[2], 22);
    // Totals run down one period across the rows: last season's 44 in wages and 33 in other
    // payments make 77. The gate receipts of this month do not touch the expenditure total of the
    // same period.
    EXPECT_EQ(read.expenditure_total[3], 77);
    EXPECT_EQ(read.expenditure_total[0], 0);
}

TEST_F(FinanceSummaries, MoreThanTenLoansSendTheFirstTenAndNoDealSendsNoSponsor)
{
    // The amounts rise with the index, so the comparison shows that the ten kept are the first ten
    // added, in order, and that the last two, 11000 and 12000, are dropped.
    for (int32_t i = 0; i < 12; ++i) {
        auto *loan = new LOAN;
        loan->club = club;
        loan->amount = 1000 * (i + 1);
        loan->monthly_repayment = 10 * (i + 1);
        loan->end_date = QV_SHORT_DATE(1, 0, 2010, 0);
        loan->lender_kind = lender_kinds::bank;
        world.finances.get_loans().add(loan);
    }
    CLUB_FINANCE_SUMMARY summary;
    summary.fill(first);
    CLUB_FINANCE_SUMMARY read;
    ASSERT_TRUE(round_trip(summary, read));
    ASSERT_EQ(read.loan_count, 10);
    for (int32_t i = 0; i < 10; ++i) {
        EXPECT_EQ(read.loans[i].club, club) << i;
        EXPECT_EQ(read.loans[i].amount, 1000 * (i + 1)) << i;
        EXPECT_EQ(read.loans[i].monthly_repayment, 10 * (i + 1)) << i;
        EXPECT_EQ(read.loans[i].lender_kind, lender_kinds::bank) << i;
    }
    // Without a deal the sponsor fields hold their defaults. The id for none is -1, so a reader
    // must test for it before looking a sponsor up.
    EXPECT_EQ(read.sponsor_value, 0);
    EXPECT_EQ(read.sponsor_id, -1);
    EXPECT_EQ(read.sponsor_years, 0);
    EXPECT_EQ(read.sponsor_end.get_year(), 1900);

    auto *sponsor = new SPONSOR;
    world.add(table_ids::sponsors, sponsor, 4711);
    club->sponsorship = new SPONSORSHIP_DEAL;
    club->sponsorship->sponsor.set(sponsor);
    club->sponsorship->amount = 250000;
    club->sponsorship->length = 3;
    club->sponsorship->end_date = QV_SHORT_DATE(30, 5, 2006, 0);
    // The same two summaries are used again, so the second fill and the second reading must
    // replace the sponsor defaults left by the first.
    summary.fill(first);
    ASSERT_TRUE(round_trip(summary, read));
    EXPECT_EQ(read.sponsor_value, 250000);
    EXPECT_EQ(read.sponsor_id, 4711);
    EXPECT_EQ(read.sponsor_years, 3);
    EXPECT_EQ(read.sponsor_end.get_year(), 2006);

    // A peer's loan count outside 0-10 fails the reading.
    QVOS_MSG message;
    CLUB_FINANCE_SUMMARY empty;
    ASSERT_TRUE(empty.pack(message));
    // The offset of the loan count follows the stream's layout: 20 bytes for five 32-bit values, 1
    // for the revenue percentage, 160 for ten income rows of four periods and 144 for nine
    // expenditure rows, 325 in all. A change to any field before the count must be matched here.
    const int32_t count_at = 4 * 5 + 1 + 4 * 40 + 4 * 36;
    // The lowest value over the limit is patched over the count of an otherwise valid, empty
    // summary, so the count alone makes unpack fail.
    message.get_body()[count_at] = 11;
    message.seek(0);
    EXPECT_FALSE(read.unpack(message));
}

TEST_F(FinanceSummaries, TrainingLevelByFacilitiesAndReputation)
{
    // A lower level is the better one, and the same facilities rate worse as reputation grows:
    // with facilities of 0, a reputation of 400 gives 2, 401 gives 3 and 9000 gives 6. The
    // neighbours 400 and 401 pin the exact edge of a band.
    const struct
    {
        uint8_t facilities;
        int16_t reputation;
        uint8_t level;
    } cases[] = {
        {16, 9000, 1}, {15, 6000, 2}, {0, 400, 2}, {0, 401, 3}, {2, 1200, 3},
        {1, 800, 4},   {4, 4000, 5},  {1, 1001, 6}, {0, 9000, 6},
    };
    // The facilities are cast to int in the failure text because a uint8_t would be printed as a
    // character.
    for (const auto &c : cases) {
        club->training_facilities = c.facilities;
        first->set_reputation(c.reputation);
        CLUB_STATUS_SUMMARY summary;
        summary.fill(first);
        EXPECT_EQ(summary.training_level, c.level) << int(c.facilities) << " " << c.reputation;
    }
}

TEST_F(FinanceSummaries, StatusCarriesTheGroundTheStateAndThePlannedWorks)
{
    STADIUM *ground = first->get_stadium();
    ground->flags = 0x07;
    finance().receivership = 1;
    finance().transfer_embargo = 1;
    // Two bits are set on the club, but the summary carries a plain 0 or 1, so the expected
    // club_flag is 1 and not 3.
    club->set_club_flags(0x03);
    // The works are put in the world's list of expansions and not on the club or the ground.
    // Setting the club and the stadium on them ties them to this side.
    auto *works = new STADIUM_EXPANSION;
    works->club = club;
    works->seats = 1500;
    works->stadium = ground;
    works->completion_date = QV_SHORT_DATE(1, 7, 2004, 0);
    world.finances.get_stadium_expansions().add(works);

    CLUB_STATUS_SUMMARY summary;
    summary.fill(first);
    CLUB_STATUS_SUMMARY read;
    ASSERT_TRUE(round_trip(summary, read));
    EXPECT_EQ(read.club_flag, 1);
    EXPECT_EQ(read.finance_state, static_cast<uint8_t>(finance().get_financial_state()));
    EXPECT_EQ(read.stadium, ground);
    // The capacity is still that of the ground as it stands. The 1500 planned seats are reported
    // only in the expansion.
    EXPECT_EQ(read.capacity, 20000);
    EXPECT_EQ(read.seated, 10000);
    EXPECT_EQ(read.stadium_features, CLUB_STATUS_SUMMARY::retractable_roof | CLUB_STATUS_SUMMARY::undersoil_heating);
    EXPECT_EQ(read.expansion_planned, 1);
    EXPECT_EQ(read.expansion.seats, 1500);
    EXPECT_EQ(read.expansion.club, club);
    EXPECT_EQ(read.in_receivership, 1);
    EXPECT_EQ(read.transfer_embargo, 1);
    EXPECT_EQ(read.continental_comp, nullptr);
}

TEST_F(FinanceSummaries, StatusZeroWagesStayOnTheGameSideAndRowZeroSumsTheRest)
{
    // The reserves are given players although fill is called with the first team: the wage rows
    // cover the whole club, whichever of these sides a player belongs to.
    TEAM *reserves = new TEAM(1, club, 1);
    club->get_teams().add(reserves);
    world.add(table_ids::teams, reserves, world.next_id++);
    sign(first, 0, 90000);
    sign(first, 1, 30000);
    sign(first, 1, 20000);
    sign(reserves, 3, 0);
    sign(reserves, 3, 5000);
    sign(reserves, 7, 1000);

    CLUB_WAGE_SUMMARY summary;
    summary.fill(first);
    // On the game side row 0 holds the players of status 0, here the one on 90000. After the
    // reading the same row means the club's overall figures, so its meaning depends on which side
    // holds the summary.
    EXPECT_EQ(summary.rows[0].players, 1);
    EXPECT_EQ(summary.rows[0].highest, 90000);
    // A player without a wage is counted among the players but ignored for the lowest, which is
    // why row 3 has 2 players and a lowest of 5000 instead of 0.
    EXPECT_EQ(summary.rows[3].lowest, 5000);
    EXPECT_EQ(summary.rows[3].players, 2);

    CLUB_WAGE_SUMMARY read;
    ASSERT_TRUE(round_trip(summary, read));
    EXPECT_EQ(read.rows[1].average, 25000);
    // A row with no players has an average of 0, so the division by the player count must be
    // avoided for it.
    EXPECT_EQ(read.rows[2].average, 0);
    // Rows 1, 3 and 7 bring 2, 2 and 1 players, and 50000, 5000 and 1000 in wages. That gives
    // 56000 over 5 players, an average of 11200. The unpaid reserve counts in the divisor, while
    // the 90000 of status 0 is left out altogether.
    EXPECT_EQ(read.rows[0].players, 5);
    EXPECT_EQ(read.rows[0].total, 56000);
    EXPECT_EQ(read.rows[0].average, 11200);
    // The overall highest is the highest row's; the lowest passes over rows without one.
    EXPECT_EQ(read.rows[0].highest, 30000);
    EXPECT_EQ(read.rows[0].lowest, 1000);
    // The search starts at row 1 because row 0 is the value under test: its status figure is the
    // largest of the others, not their sum.
    int32_t largest_figure = 0;
    for (int32_t status = 1; status < CLUB_WAGE_SUMMARY::status_count; ++status)
        largest_figure = std::max(largest_figure, read.rows[status].status_figure);
    EXPECT_EQ(read.rows[0].status_figure, largest_figure);
}

TEST_F(FinanceSummaries, ANationalSideKeepsTheDefaultsButItsGround)
{
    auto *national = new TEAM(TEAM_BASE::first_team, world.nation, 1);
    world.nation->get_teams().add(national);
    world.add(table_ids::teams, national, world.next_id++);
    auto *ground = new STADIUM;
    ground->capacity = 50000;
    ground->second_capacity = 45000;
    world.add(table_ids::stadiums, ground, world.next_id++);
    national->set_stadium(ground);

    // The side belongs to a nation, so there is no club to take books from. The defaults are not
    // all zero: the revenue percentage is 100 and the sponsor id is -1.
    CLUB_FINANCE_SUMMARY books;
    books.fill(national);
    EXPECT_EQ(books.transfer_revenue_percent, 100);
    EXPECT_EQ(books.balance, 0);
    EXPECT_EQ(books.sponsor_id, -1);
    CLUB_WAGE_SUMMARY wages;
    wages.fill(national);
    EXPECT_EQ(wages.wage_budget, 0);
    CLUB_STATUS_SUMMARY status;
    status.fill(national);
    EXPECT_EQ(status.club_status, 1);
    // 0 lies outside the levels 1 to 6 expected for clubs, and so marks a side for which no
    // training level was worked out.
    EXPECT_EQ(status.training_level, 0);
    EXPECT_EQ(status.expansion_planned, 0);
    EXPECT_EQ(status.stadium, ground);
    EXPECT_EQ(status.capacity, 50000);
    EXPECT_EQ(status.seated, 45000);

    // A club without full finances leaves the books and wages at their defaults too.
    club->set_finance(new CLUB_FINANCE_BASE(777));
    // The club now has a finance object of the base type with 777 in it. A balance of 0 shows that
    // fill does not take even the balance from it.
    books.fill(first);
    EXPECT_EQ(books.balance, 0);
}
