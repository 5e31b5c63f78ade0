// A club's books, its financial state and texts, and the stream forms of its finances.
#include "../../competitions/comp_fixture.h"
#include "../../foundation/byte_stream.h"

#include "database/clubs/club_finance.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "foundation/qv_date.h"
#include "foundation/raw_string.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace finance_categories;

constexpr int32_t int32_max = std::numeric_limits<int32_t>::max();
constexpr int32_t int32_min = std::numeric_limits<int32_t>::min();

// A club whose first team has the reputation given.
struct CLUB_WITH_SIDE
{
    explicit CLUB_WITH_SIDE(int16_t reputation, uint8_t status = 1) : first(TEAM_BASE::first_team, &club, 1)
    {
        first.set_reputation(reputation);
        club.get_teams().add(&first);
        club.set_status(status);
    }
    // Declared before the team, whose constructor takes its address, so that the club is built
    // first and destroyed last.
    CLUB club;
    TEAM first;
};

// Copies the text into a string so that the tests compare characters rather than pointers. The
// state and both flags are passed in, so no finance object has to be brought into that state.
std::string state_text(int8_t state, bool receivership, bool embargo)
{
    RAW_STRING text;
    CLUB_FINANCE_BASE::get_financial_state_text(state, receivership, embargo, text);
    return std::string(text.get_text());
}

} // namespace

TEST(ClubFinanceBooking, FullKindBooksTheAbsoluteAmountInEveryRecordAtOnce)
{
    CLUB_FINANCE finance;
    // This sets the balance alone, without a booking, so the figures checked below hold nothing
    // but the wages.
    finance.set_money(10000);
    finance.pay_wages(-500);
    EXPECT_EQ(finance.get_balance(), 9500);
    EXPECT_EQ(finance.get_overall()[wages], 500);
    EXPECT_EQ(finance.get_this_month().figures[wages], 500);
    EXPECT_EQ(finance.get_this_season().figures[wages], 500);
    // A booking goes into the current month, the season and the overall figures. Last month's
    // record is filled when a month is closed, not by a booking.
    EXPECT_EQ(finance.get_last_month().figures[wages], 0);

    // The method decides the direction, not the sign: a receipt of -2,000 adds 2,000, which takes
    // 9,500 to 11,500.
    finance.receive_tv_revenue(-2000);
    EXPECT_EQ(finance.get_balance(), 11500);
    EXPECT_EQ(finance.get_this_season().figures[tv_revenue], 2000);
}

TEST(ClubFinanceBooking, SalesAndSponsorshipFeedTheTransferBudgetByTheRevenueShare)
{
    // The share is a percentage, and one above 100 counts as 100: 60 puts 600,000 of a million
    // into the budget, while 150 puts in the million and no more.
    const struct { int32_t share; int32_t added; } cases[] = {{100, 1000000}, {60, 600000}, {150, 1000000}};
    for (const auto &c : cases) {
        CLUB_FINANCE finance;
        finance.revenue_share = c.share;
        EXPECT_EQ(finance.receive_players_sold(1000000), c.added) << c.share;
        EXPECT_EQ(finance.transfer_budget_left, c.added) << c.share;
        // The share limits the transfer budget alone; the balance takes the whole sum.
        EXPECT_EQ(finance.get_balance(), 1000000) << c.share;
        EXPECT_EQ(finance.receive_sponsorship(-1000000), c.added) << c.share;
        EXPECT_EQ(finance.get_overall()[sponsorship], 1000000) << c.share;
        // Income raises what is left of the budget, while the budget first granted stays as it
        // was.
        EXPECT_EQ(finance.transfer_budget, 0) << c.share;
    }
    CLUB_FINANCE buyer;
    buyer.revenue_share = 60;
    // Spending ignores the share: the full 750,000 comes off what is left, not 60 per cent of it,
    // and the remainder may go below 0.
    buyer.pay_players_bought(-750000);
    EXPECT_EQ(buyer.transfer_budget_left, -750000);
    EXPECT_EQ(buyer.get_overall()[players_bought], 750000);
}

TEST(ClubFinanceBooking, MinimalKindsBookTheArgumentAsGiven)
{
    // Here the sign counts, unlike in the full kind: paying -500 raises 1,000 to 1,500, and
    // receiving -200 lowers it to 1,300. Callers must pass positive amounts if a payment is to
    // reduce the balance.
    CLUB_FINANCE_BASE base(1000);
    base.pay_wages(-500);
    EXPECT_EQ(base.get_balance(), 1500);
    base.receive_other(-200);
    EXPECT_EQ(base.get_balance(), 1300);
    MLS_FINANCE_BASE capped(0);
    capped.receive_players_sold(300);
    EXPECT_EQ(capped.get_balance(), 300);
    // These kinds answer with a wage total although none was set, 4,000 for one and 1,000 for the
    // other, and the wages booked above don't change it.
    EXPECT_EQ(capped.get_wage_total(), 4000);
    EXPECT_EQ(base.get_wage_total(), 1000);
}

TEST(ClubFinanceBooking, FiguresSaturateInsteadOfWrapping)
{
    CLUB_FINANCE finance;
    // Ten below the limit, so the next receipt would overflow. Signed overflow is undefined in
    // C++, so the sum has to be limited rather than corrected afterwards.
    finance.set_money(int32_max - 10);
    finance.receive_prize_money(int32_max);
    EXPECT_EQ(finance.get_balance(), int32_max);
    finance.receive_prize_money(int32_max);
    EXPECT_EQ(finance.get_overall()[prize_money], int32_max);

    // |-2^31| is a payment, not a negative one.
    CLUB_FINANCE payer;
    payer.pay_other(int32_min);
    // The balance must fall by the full 2^31, although the figure below stops one short of it.
    // Cutting the amount to int32_max before subtracting would leave int32_min + 1 here.
    EXPECT_EQ(payer.get_balance(), int32_min);
    EXPECT_EQ(payer.get_overall()[other_paid], int32_max);
    payer.pay_other(5);
    EXPECT_EQ(payer.get_balance(), int32_min);

    CLUB_FINANCE_BASE base(int32_min + 1);
    base.pay_other(10);
    EXPECT_EQ(base.get_balance(), int32_min);
    // The minimal kind subtracts the argument as given, so int32_min less int32_min comes to 0
    // instead of staying at the lower limit.
    base.pay_other(int32_min);
    EXPECT_EQ(base.get_balance(), 0);
}

TEST(ClubFinanceState, WithoutAClubFollowsTheBalanceBands)
{
    // A band's limit belongs to the state nearer the bottom: 17,500,000 is still 1 and -2,500,000
    // is already -1. The two kinds part only in debt, where the full kind reaches -2 at -5,000,000
    // and the minimal kind at -7,500,000.
    const struct { int32_t balance; int8_t full; int8_t minimal; } cases[] = {
        {17500001, 2, 2},  {17500000, 1, 1},  {10500001, 1, 1},  {10500000, 0, 0},  {-2499999, 0, 0},
        {-2500000, -1, -1}, {-4999999, -1, -1}, {-5000000, -2, -1}, {-7499999, -2, -1}, {-7500000, -2, -2},
    };
    for (const auto &c : cases) {
        CLUB_FINANCE full;
        full.set_money(c.balance);
        EXPECT_EQ(full.get_financial_state(), c.full) << c.balance;
        EXPECT_EQ(CLUB_FINANCE_BASE(c.balance).get_financial_state(), c.minimal) << c.balance;
    }
}

TEST(ClubFinanceState, MinimalKindWithAClubGoesByStatusAndReputation)
{
    // Both reputation limits are exclusive, and they count at status 1 alone: with status 2 or 3
    // even 9000 gives state 0.
    const struct { int16_t reputation; uint8_t status; int8_t state; } cases[] = {
        {8251, 1, 2}, {8250, 1, 1}, {6251, 1, 1}, {6250, 1, 0}, {9000, 2, 0}, {9000, 3, 0},
    };
    for (const auto &c : cases) {
        CLUB_WITH_SIDE owner(c.reputation, c.status);
        // A debt this deep would mean -2 without a club, so the states expected show that the
        // balance is left out once a club is attached.
        CLUB_FINANCE_BASE finance(-90000000);
        finance.attach_to_club(&owner.club);
        EXPECT_EQ(finance.get_financial_state(), c.state) << c.reputation << " " << int(c.status);
    }
}

TEST(ClubFinanceState, MinimalKindKeepsItsBalanceWithinTheReputationsReach)
{
    // The reach is 1.5 x R x R in both directions, which is 1,500,000 at reputation 1000. The last
    // row has no positive counterpart in 32 bits, so a limit that negates the balance first would
    // overflow on it.
    const struct { int32_t balance; int32_t kept; } cases[] = {
        {-90000000, -1500000}, {90000000, 1500000}, {1499999, 1499999}, {int32_min, -1500000},
    };
    for (const auto &c : cases) {
        CLUB_WITH_SIDE owner(1000);
        CLUB_FINANCE_BASE finance(c.balance);
        // The balance is cut at the moment of attaching, not when it is read.
        finance.attach_to_club(&owner.club);
        EXPECT_EQ(finance.get_balance(), c.kept) << c.balance;
    }
}

TEST(ClubFinanceState, FullKindWithAClubWeighsTheBalanceAgainstTheReputation)
{
    // D = 1,000,000 at reputation 1000 (and below, which counts as 1000).
    const struct { int16_t reputation; int32_t balance; int32_t wage_total; int8_t state; } cases[] = {
        {1000, 300000, 0, 1},
        {1000, 250000, 0, 0},
        {1000, 1000001, 0, 2},
        {500, 300000, 0, 1},
        {1000, -1249999, 0, 0},
        {1000, -2499999, 0, -1},
        {1000, -2500000, 0, -2},
        // A wage bill 1,000 a week over budget weighs 104 weeks of it.
        {1000, 400000, 1000, 1},
        {1000, 400000, 1500, 0},
        {8000, -9000000, 0, -1},
        {8000, -11000000, 0, -2},
    };
    for (const auto &c : cases) {
        CLUB_WITH_SIDE owner(c.reputation);
        owner.club.average_attendance = 2500;
        CLUB_FINANCE finance(&owner.club, c.balance);
        // At 1,000 a week the 104 weeks take 104,000 off the 400,000, and the 296,000 left is
        // above a quarter of D, so the state is 1. At 1,500 they take 156,000, and the 244,000
        // left falls below that quarter, so it is 0.
        finance.wage_total = c.wage_total;
        EXPECT_EQ(finance.get_financial_state(), c.state) << c.reputation << " " << c.balance << " " << c.wage_total;
    }
}

TEST(ClubFinanceState, TextsAsTheFinancesPanelShowsThem)
{
    // The two flags change the text at state -2 alone, and receivership comes before the embargo
    // when both are set. States outside -2 to 2 share one text, so -3 reads the same as 3. The
    // comparison is exact, spelling included.
    const struct { int8_t state; bool receivership; bool embargo; const char *text; } cases[] = {
        {0, false, false, "Okay"},
        {1, true, true, "Secure"},
        {2, false, false, "Rich"},
        {-1, true, false, "Insecure"},
        {-2, true, true, "Bankrupt (in recievership)"},
        {-2, false, true, "Bankrupt (under transfer embago)"},
        {-2, false, false, "In Debt"},
        {3, false, false, "Loaded"},
        {-3, false, false, "Loaded"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(state_text(c.state, c.receivership, c.embargo), c.text) << int(c.state);
}

TEST(ClubFinanceState, ReceivershipStopsTradingAndEmbargoComesAndGoes)
{
    CLUB_FINANCE finance;
    EXPECT_TRUE(finance.can_trade());
    finance.receivership = 1;
    EXPECT_FALSE(finance.can_trade());
    // Only the value 1 stops trading here, so the field can't be read as a plain yes or no: 2 is
    // not zero and still allows it.
    finance.receivership = 2;
    EXPECT_TRUE(finance.can_trade());
    finance.impose_transfer_embargo();
    EXPECT_TRUE(finance.is_under_transfer_embargo());
    finance.lift_transfer_embargo();
    EXPECT_FALSE(finance.is_under_transfer_embargo());
    finance.transfer_budget_left = -5;
    // An overspent budget counts as no funds rather than negative ones. The full kind goes by what
    // is left of its transfer budget, the minimal kind by its balance.
    EXPECT_EQ(finance.get_available_funds(), 0);
    EXPECT_EQ(CLUB_FINANCE_BASE(-5).get_available_funds(), 0);
}

namespace {

// The full kind's stream as a file of that version holds it; every figure is distinct
// so that a field read in the wrong place shows.
std::vector<uint8_t> full_finance_bytes(int16_t version)
{
    // The order of these writes is the layout itself. Values follow the index, 1000 + i for the
    // overall figures and period x 100 + i for the records, so a wrong value also tells which
    // field was read in its place.
    BYTE_STREAM s;
    s.write_long(700); // transfer budget
    s.write_long(600); // left
    // Indices 8 and 17 are left out of this run and come later, after the wage fields, with 17
    // ahead of 8. A plain loop over the figures would misread them.
    for (int32_t i = 0; i <= 7; ++i)
        s.write_long(1000 + i);
    for (int32_t i = 9; i <= 16; ++i)
        s.write_long(1000 + i);
    if (version >= 80)
        s.write_long(1018);
    s.write_char(7); // reserved
    s.write_char(2); // receivership
    for (const int32_t value : {40, 41, 42, 43}) // benchmark, total, highest, flags
        s.write_long(value);
    s.write_long(1017);
    s.write_long(1008);
    s.write_long(50); // merchandise base
    s.write_long(51); // wage budget
    // Each record holds 18 figures here. The nineteenth, index 18, follows the balance from
    // version 105 on, so the positions before it are the same as in version 104.
    for (int32_t period = 0; period < 4; ++period)
        for (int32_t i = 0; i < 18; ++i)
            s.write_long(period * 100 + i);
    s.write_long(60);       // season tickets
    s.write_double(0.375);  // share
    s.write_char(1);        // season marker
    s.write_long(80);       // revenue share
    s.write_char(1);        // board boost
    if (version > 70)
        s.write_char(1);    // embargo
    s.write_long(-123456);  // balance
    if (version >= 105)
        for (int32_t period = 0; period < 4; ++period)
            s.write_long(period * 100 + 18);
    // Versions 35 to 37 end with one more figure, which has to be read although nothing keeps it;
    // otherwise it would be taken for whatever comes next in the stream.
    if (version >= 35 && version <= 37)
        s.write_long(99);
    return s.bytes;
}

} // namespace

TEST(ClubFinanceStream, EachVersionReadsItsOwnLayoutToTheEnd)
{
    // The versions sit on both sides of each change of layout: 37 and 38, 70 and 71, 79 and 80,
    // 104 and 105. The 318 is index 18 of the fourth record, 3 x 100 + 18.
    const struct { int16_t version; int32_t overall_sponsorship; uint8_t embargo; int32_t period_sponsorship; } cases[] = {
        {35, 0, 0, 0}, {37, 0, 0, 0}, {38, 0, 0, 0}, {70, 0, 0, 0}, {71, 0, 1, 0},
        {79, 0, 1, 0}, {80, 1018, 1, 0}, {104, 1018, 1, 0}, {105, 1018, 1, 318},
    };
    for (const auto &c : cases) {
        DATABASE database;
        // The finance stream carries no version of its own, so the loader learns the layout from
        // the database, which must know its version before the load.
        database.set_version(c.version);
        CLUB owner;
        BYTE_STREAM stream(1, full_finance_bytes(c.version));
        CLUB_FINANCE finance;
        ASSERT_TRUE(finance.load(stream, database, &owner)) << c.version;
        // Right values aren't enough: bytes left over would put the reader of the next object in
        // the wrong place.
        EXPECT_TRUE(stream.at_end()) << c.version;
        EXPECT_EQ(finance.get_club(), &owner);
        EXPECT_EQ(finance.get_balance(), -123456) << c.version;
        EXPECT_EQ(finance.get_overall()[sponsorship], c.overall_sponsorship) << c.version;
        EXPECT_EQ(finance.transfer_embargo, c.embargo) << c.version;
        EXPECT_EQ(finance.get_this_season().figures[sponsorship], c.period_sponsorship) << c.version;
        EXPECT_EQ(finance.get_overall()[players_sold], 1017);
        EXPECT_EQ(finance.get_overall()[players_bought], 1008);
        EXPECT_EQ(finance.get_overall()[merchandising], 1016);
        // The records come this month, last month, last season, this season.
        EXPECT_EQ(finance.get_last_month().figures[4], 104);
        EXPECT_EQ(finance.get_last_season().figures[17], 217);
        EXPECT_EQ(finance.get_this_season().figures[0], 300);
        EXPECT_EQ(finance.revenue_share, 80);
        EXPECT_DOUBLE_EQ(finance.season_ticket_share, 0.375);
        EXPECT_EQ(finance.wage_budget, 51);

        const std::vector<uint8_t> whole = full_finance_bytes(c.version);
        // Cuts the stream after each possible number of bytes, down to none at all, so that a read
        // whose failure goes unnoticed shows up. A new object is used each time, as a failed load
        // may leave fields half filled.
        for (size_t cut = 0; cut < whole.size(); ++cut) {
            BYTE_STREAM part(1, std::vector<uint8_t>(whole.begin(), whole.begin() + cut));
            CLUB_FINANCE partial;
            EXPECT_FALSE(partial.load(part, database, nullptr)) << c.version << " cut at " << cut;
        }
    }
}

TEST(ClubFinanceStream, SavesTheNewestLayoutAndKeepsThePeriodsSponsorship)
{
    DATABASE database;
    database.set_version(105);
    BYTE_STREAM original(1, full_finance_bytes(105));
    CLUB_FINANCE finance;
    ASSERT_TRUE(finance.load(original, database, nullptr));
    BYTE_STREAM saved;
    ASSERT_TRUE(finance.save(saved));
    // Comparing the bytes also covers fields that have no check of their own, such as the reserved
    // byte and the flags.
    EXPECT_EQ(saved.bytes, full_finance_bytes(105));

    CLUB_FINANCE booked;
    booked.receive_sponsorship(2500);
    BYTE_STREAM again;
    ASSERT_TRUE(booked.save(again));
    CLUB_FINANCE reloaded;
    // Saving takes no version and writes the newest layout, so the database must stand at 105 for
    // this to read back.
    ASSERT_TRUE(reloaded.load(again, database, nullptr));
    EXPECT_EQ(reloaded.get_this_season().figures[sponsorship], 2500);
    EXPECT_EQ(reloaded.get_this_month().figures[sponsorship], 2500);
    EXPECT_EQ(reloaded.get_balance(), 2500);

    // Each limit short of the full length has to make the save fail, whichever field the stream
    // runs out in.
    for (int32_t limit = 0; limit < static_cast<int32_t>(saved.bytes.size()); ++limit) {
        BYTE_STREAM short_stream;
        short_stream.write_limit = limit;
        EXPECT_FALSE(finance.save(short_stream)) << limit;
    }
}

TEST(ClubFinanceStream, MinimalKindsHoldTheBalanceAndOldFilesOneFigureMore)
{
    for (const int16_t version : {34, 35, 36, 37, 38, 105}) {
        DATABASE database;
        database.set_version(version);
        BYTE_STREAM stream;
        stream.write_long(-42);
        const bool extra = version >= 35 && version <= 37;
        if (extra)
            stream.write_long(7);
        // Reading this value back afterwards shows that the load took neither too little nor too
        // much.
        stream.write_long(12345); // what follows in the club's stream
        CLUB_FINANCE_BASE finance;
        ASSERT_TRUE(finance.load(stream, database, nullptr)) << version;
        EXPECT_EQ(finance.get_balance(), -42);
        int32_t next = 0;
        ASSERT_TRUE(stream.read_long(next));
        EXPECT_EQ(next, 12345) << version;
        if (extra) {
            // Four bytes hold the balance and nothing more, so the load must fail on the missing
            // extra figure even though the balance itself was read.
            BYTE_STREAM cut(1, std::vector<uint8_t>(stream.bytes.begin(), stream.bytes.begin() + 4));
            EXPECT_FALSE(finance.load(cut, database, nullptr)) << version;
        }
    }
    MLS_FINANCE_BASE capped(77);
    BYTE_STREAM saved;
    ASSERT_TRUE(capped.save(saved));
    // The saved form is the balance alone, lowest byte first, without the extra figure of the old
    // versions.
    EXPECT_EQ(saved.bytes, (std::vector<uint8_t>{77, 0, 0, 0}));
}

TEST(ClubFinanceSeason, DaysToTheSeasonStartCountOnlyTheLastSixtyDays)
{
    // Without a competition the club's season starts on 1 June.
    const struct { int32_t day; int32_t month; int32_t days; } cases[] = {
        {1, 5, 0}, {2, 3, 60}, {1, 3, 0}, {31, 4, 1}, {2, 5, 0},
    };
    for (const auto &c : cases) {
        DATABASE database;
        QV_DATE today;
        today.set_date_and_time(0, c.day, c.month, 2003, 0);
        database.set_current_date(today);
        CLUB_WITH_SIDE owner(5000);
        CLUB_FINANCE finance(&owner.club, 0);
        EXPECT_EQ(finance.days_to_season_start(), c.days) << c.day << "/" << c.month + 1;
    }
    EXPECT_EQ(CLUB_FINANCE().days_to_season_start(), 0);
}

TEST(ClubFinanceBudgets, WageBillLevelComparesTheTotalWithTheBudgetInARunningLeague)
{
    // The levels go by the total as a percentage of the budget: above 125 is 2, exactly 125 is
    // still 1, and 75 is already -2. A budget of 0 has no percentage and gives level 0.
    const struct { int32_t total; int32_t budget; int8_t level; } cases[] = {
        {1300, 1000, 2}, {1250, 1000, 1}, {1051, 1000, 1}, {1000, 1000, 0}, {951, 1000, 0},
        {800, 1000, -1}, {750, 1000, -2}, {700, 1000, -2}, {700, 0, 0},
    };
    for (const auto &c : cases) {
        CLUB_WITH_SIDE owner(5000);
        // The club's league is its first team's: a loaded game's clubs keep none of their own.
        TEST_COMP league(10);
        owner.first.set_division(&league);
        CLUB_FINANCE finance(&owner.club, 0);
        finance.wage_total = c.total;
        finance.wage_budget = c.budget;
        EXPECT_EQ(finance.get_wage_bill_level(), c.level) << c.total << " of " << c.budget;
        // Once the team has no division the level is 0, whatever the total and the budget say.
        owner.first.set_division(nullptr);
        EXPECT_EQ(finance.get_wage_bill_level(), 0);
    }
}

TEST(ClubFinanceSeason, SponsorshipIsCollectedAndAnEndedDealRenewedFirst)
{
    DATABASE database;
    QV_DATE today;
    today.set_date_and_time(0, 1, 6, 2003, 0);
    database.set_current_date(today);
    CLUB_WITH_SIDE owner(5000);
    CLUB_FINANCE finance(&owner.club, 0);
    // Without a deal nothing comes in.
    EXPECT_FALSE(finance.collect_sponsorship());
    EXPECT_EQ(finance.get_money(), 0);

    owner.club.sponsorship = new SPONSORSHIP_DEAL;
    owner.club.sponsorship->amount = 40000;
    owner.club.sponsorship->end_date = QV_SHORT_DATE(today);
    // A deal ending today still runs.
    EXPECT_FALSE(finance.collect_sponsorship());
    EXPECT_EQ(finance.get_money(), 40000);

    // Month 5 is June, so the deal ended the day before today, 1 July.
    owner.club.sponsorship->end_date.set_date(30, 5, 2003, 0);
    EXPECT_TRUE(finance.collect_sponsorship());
    ASSERT_NE(owner.club.sponsorship, nullptr);
    EXPECT_GT(owner.club.sponsorship->end_date.get_days_since(QV_SHORT_DATE(today)), 0);
    // The second payment is the new deal's amount, read after the call. Had the money been booked
    // before the renewal, the ended deal's 40,000 would have come in again.
    EXPECT_EQ(finance.get_money(), 40000 + owner.club.sponsorship->amount);
}
