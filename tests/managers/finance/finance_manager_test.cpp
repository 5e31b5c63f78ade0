// The finance process: loans and their pricing, the noon clock work, what loans weigh on
// a club's financial state, and the saved file.
#include "finance_world.h"

#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace finance_test;

namespace {

// A first day of a month that is weekday 1, and one that is not.
QV_SHORT_DATE first_of_month(bool weekday_one)
{
    // Months count from 0 here, so the search runs from January 2003 and returns the earliest
    // match. The default date at the end is a fallback for the compiler's sake: some first of a
    // month falls on weekday 1, and some does not, long before 2040.
    for (uint16_t year = 2003; year < 2040; ++year)
        for (int32_t month = 0; month < 12; ++month) {
            const QV_SHORT_DATE date(1, month, year, 0);
            if ((date.get_day_of_week() == 1) == weekday_one)
                return date;
        }
    return QV_SHORT_DATE();
}

// Googletest builds a new fixture for each test, so clubs, loans and projects never carry over
// from one test to the next. Within a test they do pile up, which the counts below rely on.
class Finances : public ::testing::Test
{
protected:
    // The date's own month counts from 0 while set_today counts from 1, hence the added 1. Without
    // it the clock would stand a month early.
    void go_to(const QV_SHORT_DATE &date) { world.set_today(date.get_day_of_month(), date.get_month() + 1, date.get_year()); }

    FINANCE_WORLD world;
};

// ---- loans

TEST_F(Finances, ALoanIsPricedByTheClubsStandingAndState)
{
    // Reputation 6000: okay gives L = 11,125,000; in debt r = 3000 gives L = 4,500,000.
    const struct { int32_t balance; int32_t amount; int32_t limit; int32_t monthly; int32_t years; } cases[] = {
        // 4.25 per cent over a year: T = 1,042,500, 86,871 a month (x 0.08333).
        {0, 1000000, 11125000, 86871, 1},
        {-10000000, 1000000, 4500000, 86871, 1},
        // 3,000,000 is above half of the debtor's limit: 5 per cent over 3 years, T = 3,450,000.
        {0, 3000000, 11125000, 260614, 1},
        {-10000000, 3000000, 4500000, 95829, 3},
    };
    // A repayment is T divided by the years, times 0.08333, with the fraction cut off. The last
    // row gives 3,450,000 / 3 = 1,150,000, times 0.08333 = 95,829.5, stored as 95,829. The same
    // 3,000,000 stays at 4.25 per cent for the club without debt, because half of its limit is
    // 5,562,500 against the debtor's 2,250,000.
    for (const auto &c : cases) {
        // A new club for each row keeps the loan of one row from weighing on the standing of the
        // next.
        CLUB *club = world.add_club(6000, c.balance);
        EXPECT_EQ(world.finances.get_credit_limit(club), c.limit) << c.balance;
        // A term of -1 leaves the length to the pricing, which is why the rows can end after one
        // year or three.
        const LOAN *loan = world.finances.setup_loan(club, c.amount, -1, lender_kinds::bank);
        ASSERT_NE(loan, nullptr);
        EXPECT_EQ(loan->monthly_repayment, c.monthly) << c.balance << " " << c.amount;
        // A year of a loan is a flat 365 days, so three years are 1,095 days whether or not a leap
        // day falls between.
        EXPECT_EQ(loan->end_date.get_days_since(world.today()), 365 * c.years) << c.balance << " " << c.amount;
        EXPECT_EQ(loan->lender_kind, lender_kinds::bank);
        // The money is the caller's to pay in.
        EXPECT_EQ(FINANCE_WORLD::finance_of(club).get_balance(), c.balance);
    }
    // The loans of the four rows all stay in the one list, whichever club they belong to.
    EXPECT_EQ(world.finances.get_loans().get_count(), 4);
}

TEST_F(Finances, ASmallClubInDebtHasNoCreditNotAWrappedReputation)
{
    // min(2000 / 2, 2000 - 3000) is -1000: the bank lends on 0.
    CLUB *club = world.add_club(2000, -20000000);
    // The formula with the 3,000 taken off applies to a club in debt, so the state is pinned
    // first. Otherwise a changed state threshold would make the zeros below fail for a reason hard
    // to see.
    ASSERT_EQ(FINANCE_WORLD::finance_of(club).get_financial_state(), -2);
    EXPECT_EQ(world.finances.get_loan_reputation(club), 0);
    EXPECT_EQ(world.finances.get_credit_limit(club), 0);
}

TEST_F(Finances, AGivenTermOfNoWholeYearRunsForOne)
{
    CLUB *club = world.add_club(6000, 0);
    // 0 is a given term, unlike the -1 that asks for one to be chosen. Taken literally it would
    // leave no months to spread the debt over, so it is raised to one year.
    const LOAN *loan = world.finances.setup_loan(club, 1000000, 0, lender_kinds::bank);
    ASSERT_NE(loan, nullptr);
    EXPECT_EQ(loan->end_date.get_days_since(world.today()), 365);
    EXPECT_GT(loan->monthly_repayment, 0);
}

TEST_F(Finances, ALoanEndingYesterdayIsDroppedAndOneEndingTodayIsStillCharged)
{
    // Repayments fall on the first of the month and the week's work on weekday 1. A first on
    // another weekday keeps wages and the other weekly work out of the figures.
    const QV_SHORT_DATE first = first_of_month(false);
    go_to(first);
    CLUB *club = world.add_club(6000, 0);
    LOAN *ended = world.finances.setup_loan(club, 500000, 1, lender_kinds::bank);
    // Both loans are set up normally and then given their dates and repayments by hand, so the
    // outcome depends on the end date alone and not on the pricing.
    ended->end_date = first.subtract_days(1);
    ended->monthly_repayment = 1000;
    LOAN *last = world.finances.setup_loan(club, 500000, 1, lender_kinds::bank);
    last->end_date = first;
    last->monthly_repayment = 7000;

    world.tick(FINANCE_MANAGER::work_time);
    EXPECT_EQ(world.finances.get_loans().get_count(), 1);
    // The pointer shows which loan survived; the count by itself would also pass if the wrong one
    // had been dropped.
    EXPECT_EQ(world.finances.get_loans().get(0), last);
    // The clock work on a first may also move the month's figures over to last month. The sum
    // holds whichever side the repayment landed on, and it would read 8,000 if the ended loan had
    // been charged too.
    EXPECT_EQ(FINANCE_WORLD::finance_of(club).get_this_month().figures[finance_categories::interest_paid] +
                  FINANCE_WORLD::finance_of(club).get_last_month().figures[finance_categories::interest_paid],
              7000);
}

// ---- the clock

TEST_F(Finances, AProjectFinishingTodayIsCompletedAtNoonTomorrow)
{
    CLUB *club = world.add_club(6000, 0, 20000);
    STADIUM *ground = club->get_stadium();
    auto *project = new STADIUM_EXPANSION;
    project->club = club;
    project->stadium = ground;
    project->seats = 1000;
    // The completion date has to lie before today for the work to count as finished, so noon on
    // the day itself leaves the project and the capacity alone.
    project->completion_date = world.today();
    world.finances.get_stadium_expansions().add(project);

    world.tick(FINANCE_MANAGER::work_time);
    EXPECT_EQ(world.finances.get_stadium_expansions().get_count(), 1);
    EXPECT_EQ(ground->capacity, 20000);

    const QV_SHORT_DATE tomorrow = world.today().add_days(1);
    go_to(tomorrow);
    // The date has now passed, but a tick at 1145 is not the work time and must not complete the
    // project early.
    world.tick(1145);
    EXPECT_EQ(world.finances.get_stadium_expansions().get_count(), 1);
    world.tick(FINANCE_MANAGER::work_time);
    EXPECT_EQ(world.finances.get_stadium_expansions().get_count(), 0);
    EXPECT_EQ(ground->capacity, 21000);
    // The second capacity rises by the same 1,000 as the first, from 10,000, since this project
    // adds places and converts none.
    EXPECT_EQ(ground->second_capacity, 11000);
}

// Finances that note the order of the repayments and the week's wages.
class NOTING_FINANCE : public CLUB_FINANCE
{
public:
    using CLUB_FINANCE::CLUB_FINANCE;
    // Each override writes its note and then calls the real method, so the money is still booked
    // and the notes show the order in which the manager made the calls.
    void pay_interest(int32_t amount) override
    {
        notes.push_back("interest " + std::to_string(amount));
        CLUB_FINANCE::pay_interest(amount);
    }
    void pay_wages(int32_t amount) override
    {
        notes.push_back("wages");
        CLUB_FINANCE::pay_wages(amount);
    }
    std::vector<std::string> notes;
};

TEST_F(Finances, OnAFirstOfTheMonthThatIsWeekdayOneTheRepaymentsComeBeforeTheWeek)
{
    go_to(first_of_month(true));
    CLUB *club = world.add_club(6000, 5000000);
    // The noting finance replaces the one add_club made, and it must be in place before the tick
    // so that the manager calls the overrides.
    auto *noting = new NOTING_FINANCE(club, 5000000);
    club->set_finance(noting);
    world.finances.setup_loan(club, 500000, 1, lender_kinds::bank)->monthly_repayment = 12345;
    // Light finances are left alone by both steps.
    CLUB *light = world.add_club(6000, 5000000);
    // The light club gets a loan as well, so that the repayment step has something it could
    // wrongly charge. Its unchanged balance at the end covers both the repayment and the wages.
    light->set_finance(new CLUB_FINANCE_BASE(5000000));
    world.finances.setup_loan(light, 500000, 1, lender_kinds::bank);

    world.tick(FINANCE_MANAGER::work_time);
    const std::vector<std::string> expected = {"interest 12345", "wages"};
    // This has to be an ASSERT: with fewer than two notes, begin() + 2 on the next line would run
    // past the end of the vector.
    ASSERT_GE(noting->notes.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(noting->notes.begin(), noting->notes.begin() + 2), expected);
    EXPECT_EQ(light->get_finance()->get_balance(), 5000000);
}

TEST_F(Finances, NoClockWorkOutsideNoon)
{
    // The day is one on which the 5,000 would be due, so the untouched balance can be put down to
    // the hour and not to the date.
    go_to(first_of_month(false));
    CLUB *club = world.add_club(6000, 1000000);
    world.finances.setup_loan(club, 500000, 1, lender_kinds::bank)->monthly_repayment = 5000;
    world.tick(1215);
    EXPECT_EQ(FINANCE_WORLD::finance_of(club).get_balance(), 1000000);
}

// ---- state and budget

TEST_F(Finances, FinancesWithoutAClubAreJudgedByTheBalanceAlone)
{
    // The rows sit on the edges of the bands. At -2,499,999 the state is still 0, and one less,
    // -2,500,000, is already -1, so the lower bounds belong to the worse state.
    const struct { int32_t balance; int8_t state; } cases[] = {
        {17500001, 2}, {10500001, 1}, {-2499999, 0}, {-2500000, -1}, {-5000000, -2},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CLUB_FINANCE(nullptr, c.balance).get_financial_state(), c.state) << c.balance;
}

TEST_F(Finances, ASmallClubCountsAReputationOfAThousandForTheChampionsCupBonus)
{
    // d = 1,000,000 at reputation 500: the bonus d / 10 lifts 160,000 over 250,000.
    CLUB *club = world.add_club(500, 160000);
    // The bonus goes by the competition's id, so a bare COMP with nothing else set is enough.
    COMP cup;
    cup.set_unique_id(1301394);
    dynamic_cast<TEAM *>(club->get_first_team())->set_continental_cup(&cup);
    // 160,000 + 1,000,000 / 10 = 260,000, which is over the 250,000 needed for state 1. The
    // balance alone would fall short.
    EXPECT_EQ(FINANCE_WORLD::finance_of(club).get_financial_state(), 1);
    // The cup is a local and is destroyed before the fixture's world, so the team must let go of
    // it first or it would be left with a dangling pointer.
    dynamic_cast<TEAM *>(club->get_first_team())->set_continental_cup(nullptr);
}

// The steps build on one another with the same club: the loan stays in force while first the
// balance and then the gates are changed.
TEST_F(Finances, LoansAndGatesWeighOnTheState)
{
    CLUB *club = world.add_club(6000, 0);
    CLUB_FINANCE &finance = FINANCE_WORLD::finance_of(club);
    // A loan ending in 900 days counts 24 months: min(1,500,000, 1,000,000 + 240,000).
    LOAN *loan = world.finances.setup_loan(club, 3000000, 1, lender_kinds::bank);
    // Date and repayment are set by hand so that the burden does not move with the pricing: 24 x
    // 10,000 = 240,000 is the part that comes from the repayments.
    loan->end_date = world.today().add_days(900);
    loan->monthly_repayment = 10000;
    EXPECT_EQ(world.finances.get_loan_burden(club), 1240000);
    // d = 36,000,000: -1,240,000 is still okay, -1,240,000 - 2,000,000 insecure.
    EXPECT_EQ(finance.get_financial_state(), 0);
    finance.set_money(-2000000);
    EXPECT_EQ(finance.get_financial_state(), -1);
    // 10,000 a match more than 2,500 is worth 260 each to a professional club.
    club->average_attendance = 12500;
    // The gates bring (12,500 - 2,500) x 260 = 2,600,000. Against -2,000,000 of money and
    // 1,240,000 of loan burden that leaves -640,000, which is okay again.
    EXPECT_EQ(finance.get_financial_state(), 0);
}

// ---- the saved file

std::vector<uint8_t> file_bytes(const FOLDER &folder)
{
    // The file is read outside FILE_STREAM, so the test sees the stored bytes themselves. A
    // missing file, or one no longer than the header, gives an empty vector.
    std::ifstream in(folder.build_path(FILE_NAME("finance_manager"), FILE_TYPE(".dat")).get_text(), std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return bytes.size() > size_t(FILE_STREAM::header_size)
               ? std::vector<uint8_t>(bytes.begin() + FILE_STREAM::header_size, bytes.end())
               : std::vector<uint8_t>();
}

TEST_F(Finances, TheSavedFileKeepsProjectsAndLoansFieldByField)
{
    // Two clubs let the project and the loan refer to different indices, 1 and 0, so mixed-up
    // references would show in the bytes.
    CLUB *first = world.add_club(6000, 0);
    CLUB *second = world.add_club(6000, 0);
    auto *project = new STADIUM_EXPANSION;
    project->club = second;
    project->seats = 0x1234;
    project->standing = -2;
    project->undersoil_heating = 1;
    project->conversion = 1;
    project->temporary_ground = 1;
    project->standing_closed = 700;
    project->completion_date = QV_SHORT_DATE(40, 2003);
    project->stadium = second->get_stadium();
    world.finances.get_stadium_expansions().add(project);
    // The four bytes of the amount all differ, so a wrong byte order cannot pass: the file must
    // hold 4, 3, 2, 1. In the same way the standing of -2 shows that the sign is kept.
    LOAN *loan = world.finances.setup_loan(first, 0x01020304, 1, lender_kinds::chairman);
    loan->monthly_repayment = 0x0A0B;
    // This constructor takes a day of the year and a year. Day 364 is 0x016C, stored as 0x6C,
    // 0x01.
    loan->end_date = QV_SHORT_DATE(364, 2004);

    const FOLDER folder(FOLDER::temporary_folder);
    ASSERT_TRUE(world.finances.save(folder));
    const std::vector<uint8_t> expected = {
        1, 0, 0, 0,                                     // one project
        1, 0, 0, 0, 0x34, 0x12, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 1, 0, // club 1, seats, standing, heating, cover
        40, 0, 0xD3, 0x07, 1, 0, 0xFF, 0xFF,            // day 40 of 2003, ground 1, no new ground
        1, 1,                                           // a conversion, at a temporary ground
        1, 0, 0, 0,                                     // one loan
        0, 0, 0, 0, 4, 3, 2, 1, 0x0B, 0x0A, 0, 0,       // club 0, amount, monthly
        0x6C, 0x01, 0xD4, 0x07, 2,                      // day 364 of 2004, the chairman
    };
    EXPECT_EQ(file_bytes(folder), expected);

    // Loading starts from empty lists; the places closed acted when the work began and are
    // not kept.
    ASSERT_TRUE(world.finances.load(folder));
    ASSERT_EQ(world.finances.get_stadium_expansions().get_count(), 1);
    ASSERT_EQ(world.finances.get_loans().get_count(), 1);
    EXPECT_EQ(world.finances.get_stadium_expansions().get(0)->conversion, 1);
    EXPECT_EQ(world.finances.get_stadium_expansions().get(0)->temporary_ground, 1);
    EXPECT_EQ(world.finances.get_stadium_expansions().get(0)->standing_closed, 0);
    EXPECT_EQ(world.finances.get_stadium_expansions().get(0)->stadium, second->get_stadium());
    EXPECT_EQ(world.finances.get_loans().get(0)->club, first);
    ASSERT_TRUE(world.finances.save(folder));
    // Saving what was loaded must give the same bytes again, which covers the fields not compared
    // one by one above.
    EXPECT_EQ(file_bytes(folder), expected);
}

TEST_F(Finances, AProjectLoadedFromTheSavedGameCompletesAsTheUnbrokenOneWould)
{
    // 2,000 of the 1,500 standing places (a few were closed for the work) become seats
    // while the club plays at the other club's ground.
    CLUB *club = world.add_club(6000, 0);
    CLUB *host = world.add_club(6000, 0);
    STADIUM *home = club->get_stadium();
    // 18,500 of the 20,000 places are seats, which leaves 1,500 standing places to convert.
    home->second_capacity = 18500;
    club->set_first_team_stadium(host->get_stadium());
    auto *project = new STADIUM_EXPANSION;
    project->club = club;
    project->seats = 2000;
    project->conversion = 1;
    project->temporary_ground = 1;
    project->completion_date = QV_SHORT_DATE(40, 2003);
    project->stadium = home;
    world.finances.get_stadium_expansions().add(project);

    const FOLDER folder(FOLDER::temporary_folder);
    ASSERT_TRUE(world.finances.save(folder));
    ASSERT_TRUE(world.finances.load(folder));
    ASSERT_EQ(world.finances.get_stadium_expansions().get_count(), 1);
    // The completion is called directly, so neither the clock nor the completion date plays a
    // part. The record comes from the reloaded list, and its conversion and temporary-ground flags
    // are what the file preserved.
    world.finances.complete_stadium_expansion(*world.finances.get_stadium_expansions().get(0));
    // Not 22,000 places, as a project adding seats would leave.
    EXPECT_EQ(home->capacity, 20500);
    // 18,500 + 2,000 = 20,500 seats, more than the 20,000 places there were, so the whole capacity
    // rises to match.
    EXPECT_EQ(home->second_capacity, 20500);
    EXPECT_EQ(club->get_stadium(), home);
}

TEST_F(Finances, AFileOfTheFirstVersionLoadsWithoutWorkFlagsAndOthersAreRefused)
{
    // The record below names club 0, which has to exist for the loaded project to be kept.
    world.add_club(6000, 0);
    const FOLDER folder(FOLDER::temporary_folder);
    // One project of club 0 adding 1,000 seats, then no loans.
    const std::vector<uint8_t> project = {1, 0, 0, 0, 0, 0, 0, 0, 0xE8, 0x03, 0, 0, 0, 0, 0, 0,
                                          0, 0, 40, 0, 0xD3, 0x07, 0, 0, 0xFF, 0xFF};
    const std::vector<uint8_t> no_loans = {0, 0, 0, 0};
    const struct
    {
        const char *name;
        int16_t version;
        std::vector<uint8_t> flags;
        bool loads;
    } cases[] = {
        {"first version", 1, {}, true},
        {"flags kept", 2, {1, 1}, true},
        {"a conversion flag of 2", 2, {2, 0}, false},
        {"a temporary-ground flag of 2", 2, {0, 2}, false},
        {"flags missing", 2, {}, false},
        {"a version never written", 3, {0, 0}, false},
        {"version 0", 0, {}, false},
    };
    for (const auto &c : cases) {
        std::vector<uint8_t> body = project;
        // The flags close a project's record, so with a single project they can simply be appended
        // before the loan count. In the row with flags missing, a version 2 reader takes the first
        // two zeros of the loan count for flags and then finds two bytes where the count needs
        // four.
        body.insert(body.end(), c.flags.begin(), c.flags.end());
        body.insert(body.end(), no_loans.begin(), no_loans.end());
        FILE_STREAM file;
        ASSERT_TRUE(file.open(folder, FILE_NAME("finance_manager"), FILE_TYPE(".dat"), FILE_STREAM::write_binary,
                              c.version, 0));
        ASSERT_TRUE(file.write_bytes(body.data(), int32_t(body.size())));
        // The file must be closed before the load opens it by name, so that the whole body has
        // been written out.
        ASSERT_TRUE(file.close());
        EXPECT_EQ(world.finances.load(folder), c.loads) << c.name;
        if (!c.loads)
            continue;
        ASSERT_EQ(world.finances.get_stadium_expansions().get_count(), 1) << c.name;
        const STADIUM_EXPANSION *loaded = world.finances.get_stadium_expansions().get(0);
        EXPECT_EQ(loaded->seats, 1000) << c.name;
        // Version 1 has no bytes for the flags, so both come back as 0; the version 2 row that
        // loads wrote 1 for both.
        EXPECT_EQ(loaded->conversion, c.version == 1 ? 0 : 1) << c.name;
        EXPECT_EQ(loaded->temporary_ground, c.version == 1 ? 0 : 1) << c.name;
    }
}

TEST_F(Finances, ALoadDropsRecordsOfNoClubAndRefusesCountsBeyondTheFile)
{
    const FOLDER folder(FOLDER::temporary_folder);
    // A failed ASSERT inside a lambda leaves the lambda and not the test, so after a failed write
    // the checks below still run and may fail as well.
    const auto write = [&](const std::vector<uint8_t> &body) {
        FILE_STREAM file;
        ASSERT_TRUE(file.open(folder, FILE_NAME("finance_manager"), FILE_TYPE(".dat"), FILE_STREAM::write_binary,
                              FINANCE_MANAGER::file_version, 0));
        ASSERT_TRUE(file.write_bytes(body.data(), int32_t(body.size())));
        ASSERT_TRUE(file.close());
    };
    world.add_club(6000, 0);
    // A loan of club 7, which the world does not hold, and one of club 0.
    write({0, 0, 0, 0, 2, 0, 0, 0,
           7, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0xD3, 0x07, 1,
           0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0xD3, 0x07, 1});
    ASSERT_TRUE(world.finances.load(folder));
    // The bytes of the dropped loan must still be read in full, 17 of them, or the loan of club 0
    // behind it would be read from the wrong place.
    EXPECT_EQ(world.finances.get_loans().get_count(), 1);
    // Loading again does not add to what the lists held.
    ASSERT_TRUE(world.finances.load(folder));
    EXPECT_EQ(world.finances.get_loans().get_count(), 1);

    // No projects, then a loan count of 0x7FFFFFFF with no bytes behind it. The count must be
    // refused and not trusted for a loop or an allocation.
    write({0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F});
    EXPECT_FALSE(world.finances.load(folder));
    // The loan from the earlier load is gone too: the lists are emptied before reading, so a
    // refused file leaves no old records behind.
    EXPECT_EQ(world.finances.get_loans().get_count(), 0);
    // Two counts of zero are a valid file, and the refusal just before does not stop a later load.
    write({0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_TRUE(world.finances.load(folder));
}

} // namespace
