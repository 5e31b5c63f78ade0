/*
 * Checks the transfer calendar first and then the rules that use it. Window dates are given in a
 * template year, turned into day numbers of a 364-day cycle and brought back to real dates for the
 * year asked about. On top of that come the season dates, the next transfer date for a player, the
 * limits on an offer, loan lengths and work permits. The template year is shared by all rules, so
 * it is set before windows are added. Most queries take today from the current DATABASE, which the
 * fixture sets up.
 */
#include "competitions/transfer_rules.h"

#include "comp_fixture.h"
#include "competitions/calendar_year.h"
#include "competitions/rule_group.h"
#include "competitions/squad_selection_rules.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/clubs/transfer_info.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "foundation/raw_string.h"
#include "managers/transfers/transfer_offer.h"
#include "managers/transfers/transfer_offer_kinds.h"
#include "managers/transfer_offer_info.h"
#include "rules/eng_rule_group.h"
#include "rules/esp_rule_group.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Months count from 0 in the date classes, so 1 is added to print them as people write them: month
// 7 comes out as 8.
std::string text_of(const QV_SHORT_DATE &date)
{
    return std::to_string(date.get_day_of_month()) + "." + std::to_string(date.get_month() + 1) + "." +
           std::to_string(date.get_year());
}

// An association whose rules are one close season, given in the template year.
class CLOSE_SEASON_RULES : public TRANSFER_RULES
{
public:
    CLOSE_SEASON_RULES(int32_t start_day, int32_t start_month, uint16_t start_year, int32_t end_day,
                       int32_t end_month, uint16_t end_year)
        : start{start_day, start_month, start_year}, end{end_day, end_month, end_year}
    {
    }

    void setup_rules(uint16_t season_year) override
    {
        // Counts the calls, so a test can tell that each setup_for_year really ran the rules
        // again.
        ++setups;
        // Has to come before the windows, whose dates are given in the template year 2000 or the
        // year after it.
        set_transfer_template_year(2000);
        add_window(0, 1, 0, 2001, 0, 31, 0, 2001, 1, 255, 255);
        add_close_season(0, start.day, start.month, start.year, 0, end.day, end.month, end.year);
    }

    // The month counts from 0, so {6, 5, 2000} is 6 June 2000.
    struct DAY
    {
        int32_t day;
        int32_t month;
        uint16_t year;
    } start, end;
    int setups = 0;
};

} // namespace

TEST(CalendarYearStart, IsTheSaturdayNearestNewYearOrAWeekEarlierAfterADriftingYear)
{
    // 1 January 2002 is a Tuesday, so the nearest Saturday is 29 December, three days before. For
    // 2003 the nearest would be 4 January, but the calendar starts on 28 December; it then runs
    // 371 days, or 53 weeks, to the start of 2004 on 3 January.
    const struct
    {
        uint16_t year;
        const char *start;
    } cases[] = {
        {2000, "1.1.2000"},
        {2001, "30.12.2000"},
        {2002, "29.12.2001"},
        // The year before began on 29 December: a week earlier than the nearest Saturday.
        {2003, "28.12.2002"},
        {2004, "3.1.2004"},
        // The year before began on 30 December after a leap year.
        {2009, "27.12.2008"},
    };
    for (const auto &c : cases) {
        const QV_SHORT_DATE start = get_calendar_year_start(c.year);
        EXPECT_EQ(text_of(start), c.start) << c.year;
        // Day 7 of the week is Saturday, which makes Sunday 1.
        EXPECT_EQ(start.get_day_of_week(), 7) << c.year;
    }
}

TEST(TransferDays, EveryCountComesIntoTheCycle)
{
    // A count above 364 loses 364 until it is no longer above it, so 728 stops at 364 and not at
    // 0. A negative count gains 364 until it is no longer negative: -365 becomes 363, and -800000
    // plus 2198 times 364 is 72.
    const struct
    {
        int32_t count;
        int16_t day;
    } cases[] = {
        {0, 0},    {1, 1},    {364, 364}, {365, 1},    {728, 364},    {729, 1},
        {-1, 363}, {-2, 362}, {-364, 0},  {-365, 363}, {-800000, 72},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TRANSFER_RULES::bring_into_cycle(c.count), c.day) << c.count;
}

TEST(TransferDays, TheFirstDaysOfJanuaryBeforeALateCalendarStartLandInTheCycle)
{
    TRANSFER_RULES rules;
    rules.setup_for_year(2004);
    // The template year belongs to the class and not to this object, so the test sets it itself
    // and does not rely on what earlier rules left there.
    TRANSFER_RULES::set_transfer_template_year(2000);
    // 2004's calendar starts on Saturday 3 January, so 1 and 2 January come before it.
    EXPECT_EQ(rules.date_to_day(0, 1, 0, 2000), 362);
    // One day before the calendar start is -1, which the cycle turns into 363.
    EXPECT_EQ(rules.date_to_day(0, 2, 0, 2000), 363);
    EXPECT_EQ(rules.date_to_day(0, 3, 0, 2000), 0);
    // A weekday keeps the date in the template year, counted from its start.
    EXPECT_EQ(rules.date_to_day(4, 12, 6, 2000), 193);
    // January to June of 2000 have 182 days, and 12 July lies 11 days after the first of that
    // month: 182 + 11 = 193, with 1 January as day 0.
    EXPECT_EQ(text_of(TRANSFER_RULES::day_to_date(193)), "12.7.2000");
}

TEST(TransferWindows, AWindowOverTheCycleEndServesBothEnds)
{
    TRANSFER_WINDOW over_end;
    // A start after the end marks a window that runs over the end of the cycle. A day is then
    // inside if it is at or after the start or at or before the end, and both ends count.
    over_end.start_day = 300;
    over_end.end_day = 20;
    EXPECT_TRUE(over_end.contains_day(350));
    EXPECT_TRUE(over_end.contains_day(10));
    EXPECT_TRUE(over_end.contains_day(300));
    EXPECT_TRUE(over_end.contains_day(20));
    EXPECT_FALSE(over_end.contains_day(100));

    // With the start before the end, a day has to satisfy both bounds, so 350 and 10 now fall
    // outside.
    TRANSFER_WINDOW inside;
    inside.start_day = 20;
    inside.end_day = 300;
    EXPECT_TRUE(inside.contains_day(100));
    EXPECT_FALSE(inside.contains_day(350));
    EXPECT_FALSE(inside.contains_day(10));
}

// One window asked about the same day again and again, its dates changed between the
// questions, answers as a window made afresh with those dates does.
TEST(TransferWindows, AWindowAskedAgainAnswersForItsDatesAsTheyStand)
{
    const QV_SHORT_DATE day(100, 2003);
    // From row to row little changes: first the start day, then nothing at all, then both days,
    // then the template dates, then only the closing month and last only the opening weekday. An
    // answer kept from the row before and not renewed would show up at the row that changed.
    const struct
    {
        int16_t start_day, end_day;
        TRANSFER_DATE_TEMPLATE opens, closes;
    } cases[] = {
        {50, 250, {}, {}},
        {150, 250, {}, {}},
        {150, 250, {}, {}},
        {300, 20, {}, {}},
        {300, 20, {0, 1, 6, 2000}, {0, 31, 7, 2000}},
        {300, 20, {0, 1, 6, 2000}, {0, 31, 2, 2000}},
        {300, 20, {6, 1, 6, 2000}, {0, 31, 2, 2000}},
    };
    // Lives through all the rows, while its counterpart is made anew in each.
    TRANSFER_WINDOW asked;
    for (const auto &c : cases) {
        asked.start_day = c.start_day;
        asked.end_day = c.end_day;
        asked.opens = c.opens;
        asked.closes = c.closes;
        TRANSFER_WINDOW fresh;
        fresh.start_day = c.start_day;
        fresh.end_day = c.end_day;
        fresh.opens = c.opens;
        fresh.closes = c.closes;
        // Made anew in each round, so that no date from the previous row can pass for an answer.
        QV_SHORT_DATE first, last, fresh_first, fresh_last;
        const bool open = asked.find_dates(day, first, last);
        EXPECT_EQ(open, fresh.find_dates(day, fresh_first, fresh_last)) << c.start_day << " " << c.opens.month;
        EXPECT_EQ(text_of(first), text_of(fresh_first)) << c.start_day << " " << c.opens.month;
        EXPECT_EQ(text_of(last), text_of(fresh_last)) << c.start_day << " " << c.opens.month;
    }
}

TEST(TransferRules, TheCloseSeasonFixesTheSeasonDates)
{
    // The year on is 364 days, not a calendar year. The day before 6 June 2002 is 5 June, and 364
    // days later it is 4 June 2003. In the south the day after 10 February 2003 is the 11th, and
    // 364 days earlier it is 12 February 2002.
    const struct
    {
        const char *what;
        CLOSE_SEASON_RULES::DAY start, end;
        const char *season_start;
        const char *season_end;
        bool across_years;
    } cases[] = {
        // The day after the close season ends; the day before it begins, a year on.
        {"a northern close season", {6, 5, 2000}, {19, 7, 2000}, "20.8.2002", "4.6.2003", true},
        // A close season over new year begins and ends the season in one calendar year.
        {"a southern close season", {20, 10, 2000}, {10, 1, 2001}, "12.2.2002", "19.11.2002", false},
    };
    for (const auto &c : cases) {
        RULE_GROUP group(rule_group_kinds::nation, nullptr, nullptr);
        CLOSE_SEASON_RULES rules(c.start.day, c.start.month, c.start.year, c.end.day, c.end.month,
                                 c.end.year);
        // The season dates are written to the group during the set-up, so the group has to be
        // linked first.
        rules.set_rule_group(&group);
        rules.setup_for_year(2002);
        EXPECT_EQ(rules.get_year(), 2002) << c.what;
        EXPECT_EQ(text_of(group.get_season_start()), c.season_start) << c.what;
        EXPECT_EQ(text_of(group.get_season_end()), c.season_end) << c.what;
        EXPECT_EQ(group.is_season_across_years(), c.across_years) << c.what;
        // Each set-up starts from empty lists.
        rules.setup_for_year(2003);
        // The January window and the close season. Without the clearing, the second set-up would
        // leave four.
        EXPECT_EQ(rules.get_window_count(), 2) << c.what;
        EXPECT_EQ(rules.setups, 2) << c.what;
    }
}

TEST(TransferRules, WithoutACloseSeasonTheSeasonRunsFrom20AugustTo20May)
{
    RULE_GROUP group(rule_group_kinds::nation, nullptr, nullptr);
    TRANSFER_RULES rules;
    rules.set_rule_group(&group);
    rules.setup_for_year(2002);
    EXPECT_EQ(text_of(group.get_season_start()), "20.8.2002");
    EXPECT_EQ(text_of(group.get_season_end()), "20.5.2003");
    // Month 5 is June, counting from 0.
    EXPECT_EQ(rules.get_close_season_month(), 5);
    EXPECT_EQ(rules.get_window_count(), 0);
}

TEST(TransferRules, TheCloseSeasonMonthIsThatOfItsSixteenthDayAndIsKept)
{
    CLOSE_SEASON_RULES rules(20, 6, 2000, 19, 7, 2000);
    rules.setup_for_year(2002);
    // 20 July 2002 is day 203 of its calendar; 15 days on in the template year is August.
    EXPECT_EQ(rules.get_close_season_month(), 7);
    // Moves the close season to 6 February. Reckoned afresh, the month would be February, but the
    // answer already given is kept even through another set-up.
    rules.start = {6, 1, 2000};
    rules.setup_for_year(2002);
    EXPECT_EQ(rules.get_close_season_month(), 7);
}

TEST(TransferRules, TheDefaultRulesAreTwoGeneralWindowsAndASummerCloseSeason)
{
    TRANSFER_RULES rules;
    rules.setup_default();
    // Stops the test here if the count is wrong, before the loop reads three windows by position.
    ASSERT_EQ(rules.get_window_count(), 3);
    // Day 157 is 152 days for January to May of 2000 plus 5, and day 272 is 244 days to the end of
    // August plus 28. The last row counts on into 2001, where 5 June is day 521 from 1 January
    // 2000, and takes off one cycle of 364.
    const struct
    {
        int16_t start_day, end_day;
        uint8_t kind;
    } expected[] = {
        // 6 June moved to Tuesday 6 June 2000; 30 September to Friday 29 September.
        {157, 272, 1},
        // January, counted in 2001 from its calendar start on 30 December 2000.
        {2, 32, 1},
        // Tuesday 5 June 2001 and Saturday 18 August 2001 from the template year's start.
        {521 - 364, 595 - 364, window_kinds::close_season},
    };
    for (int32_t i = 0; i < 3; ++i) {
        const TRANSFER_WINDOW *window = rules.get_window(i);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->start_day, expected[i].start_day) << i;
        EXPECT_EQ(window->end_day, expected[i].end_day) << i;
        EXPECT_EQ(window->window_kind, expected[i].kind) << i;
        EXPECT_EQ(window->first_level, 255) << i;
        EXPECT_EQ(window->last_level, 255) << i;
    }
    // The set-up leaves the shared template year at 2000, whatever it was before.
    EXPECT_EQ(TRANSFER_RULES::get_transfer_template_year(), 2000);
}

namespace {

// Rules whose windows are given by their day numbers in the template year 2000, whose
// calendar starts on 1 January.
class DAY_RULES : public TRANSFER_RULES
{
public:
    // The windows below turn day numbers into dates through the template year, so it has to be set
    // before the first of them is added.
    DAY_RULES() { set_transfer_template_year(2000); }

    // Turns the day numbers into dates of the template year, because add_window takes dates. Day
    // 150 becomes 30 May 2000 and is passed on with month 4, still counted from 0, and with no
    // weekday to move it.
    void window(int16_t start, int16_t end, uint8_t kind, uint8_t first_level = 255, uint8_t last_level = 255)
    {
        const QV_SHORT_DATE from = day_to_date(start);
        const QV_SHORT_DATE to = day_to_date(end);
        add_window(0, from.get_day_of_month(), from.get_month(), from.get_year(), 0, to.get_day_of_month(),
                   to.get_month(), to.get_year(), kind, first_level, last_level);
    }
};

// A player whose club side and loan the test sets.
class MOVING_PLAYER : public ACTUAL_PLAYER
{
public:
    // Born on 1 January, so the player has reached the full age by the day the tests run on: age
    // 25 gives 1 January 1975.
    explicit MOVING_PLAYER(NATION *nationality = nullptr, int32_t age = 25)
    {
        set_nationality(nationality);
        QV_SHORT_DATE born;
        born.set_date(1, 0, uint16_t(2000 - age), 0);
        set_date_of_birth(born);
    }
    // Answers from the flag alone and not from the contracts, so a test that needs a loan sets the
    // flag and adds a LOAN_CONTRACT as well.
    bool is_on_loan() const override { return on_loan; }

    bool on_loan = false;
};

// Counts from the start of that year's calendar and not from 1 January. Day 100 is 10 April in
// 2000 but 11 April in 2005.
QV_DATE day_of(int32_t day, uint16_t year = 2000)
{
    QV_DATE date;
    date.assign_short_date(get_calendar_year_start(year).add_days(int16_t(day)));
    return date;
}

// Positive when the second date is the later one.
int32_t days_between(const QV_SHORT_DATE &from, const QV_SHORT_DATE &to)
{
    return to.get_days_since(from);
}

// Today is day 100 of 2000 (10 April), slot 40.
class TransferQueries : public testing::Test
{
protected:
    TransferQueries()
    {
        QV_DATE today = day_of(100);
        // day_of gives only a date, so the time is added here. Some answers keep today's slot or
        // depend on it.
        today.set_date_and_time(1545, today.get_day_of_month(), today.get_month(), today.get_year(), 0);
        database.set_current_date(today);
        // The ids set the two nations apart; nothing else distinguishes them at this point.
        home.set_unique_id(1);
        abroad.set_unique_id(2);
        buyer.set_nation(&home);
        buyer.get_teams().add(&buying);
        lender.set_nation(&home);
        lender.get_teams().add(&lending);
    }

    // A competition the world holds, under the id.
    TEST_COMP *add_comp(int32_t id, int8_t level = 0)
    {
        auto *comp = new TEST_COMP(id, comp_types::top_league, level);
        // Puts the competition where a rule can find it by id. A limit made for an id that is not
        // in the table holds for any competition instead.
        database.get_table(table_ids::competitions)->add_record(comp);
        return comp;
    }

    // The entries refer to players that are local to a test, while the teams live as long as the
    // fixture. A test that adds players therefore clears the list before it ends.
    void add_players(TEAM &team, std::initializer_list<PLAYER *> players)
    {
        for (PLAYER *player : players) {
            STORED_REFERENCE<PLAYER> entry;
            entry.set(player);
            team.get_players().add(entry);
        }
    }

    // Members are built in this order and destroyed in reverse, so the clubs exist before the
    // teams that take their addresses.
    DATABASE database;
    NATION home;
    NATION abroad;
    CLUB buyer;
    CLUB lender;
    TEAM buying{0, &buyer, 1};
    TEAM lending{0, &lender, 1};
};

} // namespace

TEST_F(TransferQueries, TheNextTransferDateIsTheCandidateInAWindowOrTheNextWindowStart)
{
    DAY_RULES rules;
    rules.window(300, 20, window_kinds::general);
    rules.window(150, 160, window_kinds::close_season);
    // From day 100 the answer is day 300 and not day 150, because a close season is no time for
    // transfers. Days 350 and 10 are on either side of the cycle end, and both lie in the window
    // from 300 to 20.
    const struct
    {
        int32_t day;
        uint16_t year;
        int32_t later;
        uint8_t reason;
    } cases[] = {
        {350, 2000, 0, 0},
        {10, 2000, 0, 0},
        {100, 2000, 200, 1},
        // A later year's window opens on the same date, 27 October, and shuts on 21
        // January: from 11 April 2005 it is 199 days away, 5 November 2007 is inside it and
        // 22 January 2003 has just missed it.
        {100, 2005, 199, 1},
        {310, 2007, 0, 0},
        {25, 2003, 278, 1},
    };
    for (const auto &c : cases) {
        const QV_DATE from = day_of(c.day, c.year);
        // Starts at a value no case expects, so a call that leaves it unwritten fails.
        uint8_t reason = 9;
        const QV_DATE next = rules.get_next_transfer_date(nullptr, nullptr, &from, &reason);
        EXPECT_EQ(days_between(from, next), c.later) << c.day << " " << c.year;
        EXPECT_EQ(reason, c.reason) << c.day << " " << c.year;
    }

    // With only a close season every date is a transfer date.
    DAY_RULES closed;
    closed.window(150, 160, window_kinds::close_season);
    const QV_DATE from = day_of(155, 2004);
    EXPECT_EQ(closed.get_next_transfer_date(nullptr, nullptr, &from, nullptr).get_value(), from.get_value());
    // Windows of which none serves the move answer today.
    DAY_RULES top_only;
    // Levels 0 to 0 shut out this move, which names no team. The date asked about lies in 2004 and
    // today in 2000, so the two possible answers cannot be mistaken for each other.
    top_only.window(300, 20, window_kinds::general, 0, 0);
    EXPECT_EQ(top_only.get_next_transfer_date(nullptr, nullptr, &from, nullptr).get_value(),
              database.get_current_date().get_value());
}

// The windows open on the dates their rules give in the year asked about, whatever the
// length of that year's fixture calendar: 2003's has 53 weeks.
TEST_F(TransferQueries, TheAssociationsWindowsOpenOnTheirOwnDatesEveryYear)
{
    ENG_TRANSFER_RULES england;
    england.setup_for_year(2003);
    ESP_TRANSFER_RULES spain;
    spain.setup_for_year(2003);
    // The calendar of 2003 starts on 28 December 2002, which makes 1 January 2004 its day 369.
    // Brought into the cycle that is day 5, so day numbers alone cannot place the window in such a
    // year. Dates on the last day of a window, such as 31 August, still count as open.
    const struct
    {
        const TRANSFER_RULES &rules;
        const char *from;
        int32_t day, month;
        uint16_t year;
        const char *next;
    } cases[] = {
        {england, "25.12.2003", 25, 11, 2003, "1.1.2004"},  {england, "1.9.2003", 1, 8, 2003, "1.1.2004"},
        {england, "31.1.2004", 31, 0, 2004, "31.1.2004"},   {england, "1.2.2004", 1, 1, 2004, "8.6.2004"},
        {england, "31.8.2003", 31, 7, 2003, "31.8.2003"},   {spain, "28.12.2003", 28, 11, 2003, "4.1.2004"},
        {spain, "1.10.2003", 1, 9, 2003, "4.1.2004"},       {spain, "1.2.2004", 1, 1, 2004, "1.7.2004"},
        {spain, "30.9.2004", 30, 8, 2004, "30.9.2004"},
    };
    for (const auto &c : cases) {
        QV_DATE from;
        from.set_date_and_time(1200, c.day, c.month, c.year, 0);
        uint8_t reason = 9;
        EXPECT_EQ(text_of(c.rules.get_next_transfer_date(nullptr, nullptr, &from, &reason)), c.next) << c.from;
        // If the date asked about is itself the answer, it lies in a window and the reason is 0;
        // otherwise the move waits for the next opening and the reason is 1.
        EXPECT_EQ(reason, std::string(c.from) == c.next ? 0 : 1) << c.from;
    }
}

TEST_F(TransferQueries, APlayerOnLoanElsewhereMovesToAThirdClubOnlyAfterHisLoan)
{
    DAY_RULES rules;
    rules.window(50, 250, window_kinds::general);
    CLUB parent;
    parent.set_nation(&home);
    TEAM parent_side(0, &parent, 1);
    MOVING_PLAYER player(&home);
    // His own club is a third one, neither the buyer nor the club that has him on loan.
    player.set_club_team(&parent_side);
    player.on_loan = true;
    auto *loan = new LOAN_CONTRACT;
    // The employer in a loan contract is the club he plays for during the loan, which is how the
    // last query below knows that he is already there.
    loan->set_employer(&lender);
    loan->end_date = day_of(240);
    player.add_contract(loan);

    const QV_DATE from = day_of(100);
    // The loan ends on day 240, so he is free on day 241, which is 141 days after day 100.
    uint8_t reason = 0;
    // The day after the loan is in the window.
    EXPECT_EQ(days_between(from, rules.get_next_transfer_date(&buying, &player, &from, &reason)), 141);
    EXPECT_EQ(reason, 4);
    // After a loan that ends past the window, the next window, 20 February 2001 (reason 2).
    loan->end_date = day_of(260);
    // Day 261 is past the window's end on day 250, so he waits for day 50 of the next cycle.
    EXPECT_EQ(days_between(from, rules.get_next_transfer_date(&buying, &player, &from, &reason)), 316);
    EXPECT_EQ(reason, 2);
    // The club he is on loan at is not held up.
    EXPECT_EQ(days_between(from, rules.get_next_transfer_date(&lending, &player, &from, &reason)), 0);
    // The reason was 2 from the query before, so the 0 has to be written anew.
    EXPECT_EQ(reason, 0);
}

TEST_F(TransferQueries, OpenWindowEndsAndCloseSeasonsAreCountedForward)
{
    DAY_RULES rules;
    rules.window(300, 120, window_kinds::general);
    rules.window(150, 200, window_kinds::close_season);
    const QV_DATE today = database.get_current_date();
    // Today is day 100 and the window from 300 to 120 is open over the cycle end, so 20 days are
    // left.
    EXPECT_EQ(days_between(today, rules.get_open_window_end(nullptr, nullptr)), 20);
    EXPECT_EQ(rules.get_open_window_end(nullptr, nullptr).get_slot(), today.get_slot());
    // The close season starts on day 150, 50 days from today.
    EXPECT_EQ(days_between(today, rules.get_next_close_season_date(nullptr, false, nullptr, false)), 50);
    // Chained, the first transfer date from the close season's start.
    EXPECT_EQ(days_between(today, rules.get_next_close_season_date(nullptr, true, nullptr, true)), 200);
    // Years on, the close season still begins on 30 May: 21 days after 9 May 2040.
    QV_DATE later = day_of(130, 2040);
    database.set_current_date(later);
    EXPECT_EQ(days_between(later, rules.get_next_close_season_date(nullptr, false, nullptr, false)), 21);
    // The window shut on 30 April, so none is open on 9 May. The answer is then a date 30 days
    // ahead.
    EXPECT_EQ(days_between(later, rules.get_open_window_end(nullptr, nullptr)), 30);

    DAY_RULES none;
    // Without any window there is nothing to count to, and the answer is today.
    EXPECT_EQ(none.get_next_close_season_date(nullptr, true, nullptr, true).get_value(), later.get_value());
    EXPECT_FALSE(none.has_general_window());
    EXPECT_TRUE(rules.has_general_window());
}

TEST_F(TransferQueries, LoanLengthsByClassAndTheirMessages)
{
    DAY_RULES rules;
    MOVING_PLAYER young(&home, 20), older(&home, 30);
    // With no rule added, every length in the mask 7 is allowed.
    EXPECT_EQ(rules.get_loan_lengths(&young), 7);
    rules.add_loan_length_rule(0x10, 2);
    rules.add_loan_length_rule(0x03, 3);
    // The two players differ only in age, 20 and 30, and that alone decides which of the two rules
    // applies.
    EXPECT_EQ(rules.get_loan_lengths(&young), 0x10);
    EXPECT_EQ(rules.get_loan_lengths(&older), 0x03);

    const char *messages[] = {"", "Any loan deal for this player must be till the end of the season.",
                              "Any loan deal for this young player must be till the end of the season.",
                              "Any loan deal for this player must be a maximum of 3 months.", ""};
    for (uint8_t c = 0; c < 5; ++c) {
        RAW_STRING out;
        TRANSFER_RULES::get_loan_length_message(c, out);
        // The class is cast to int because a uint8_t would be printed as a character.
        EXPECT_STREQ(out.to_c_string(), messages[c]) << int(c);
    }
}

TEST_F(TransferQueries, LimitsOfAChildCompetitionComeFromItsParent)
{
    // Only the link to the parent matters: the child has its own id, 502, for which no limit is
    // made.
    class CHILD_COMP : public TEST_COMP
    {
    public:
        using TEST_COMP::TEST_COMP;
        ACTUAL_COMP *get_parent() const override { return parent; }
        ACTUAL_COMP *parent = nullptr;
    };
    TEST_COMP *parent = add_comp(500);
    TEST_COMP *other = add_comp(501);
    CHILD_COMP child(502);
    child.parent = parent;
    DAY_RULES rules;
    // The limit for any competition comes first in the list, yet the later one made for
    // competition 500 must win for the child of that competition.
    rules.add_transfer_limit(transfer_limit_types::non_eu_players, 3, -1);
    rules.add_transfer_limit(transfer_limit_types::non_eu_players, 5, 500);
    rules.add_transfer_limit(transfer_limit_types::foreign_players, 2, 999);
    ASSERT_NE(rules.find_non_eu_limit(&child), nullptr);
    EXPECT_EQ(rules.find_non_eu_limit(&child)->limit, 5);
    EXPECT_EQ(rules.find_non_eu_limit(other)->limit, 3);
    // With no competition given, only the limit for any competition can apply.
    EXPECT_EQ(rules.find_non_eu_limit(nullptr)->limit, 3);
    // An unknown competition id gives a limit for any competition.
    ASSERT_NE(rules.find_foreign_limit(other), nullptr);
    EXPECT_EQ(rules.find_foreign_limit(other)->comp_id, any_comp);
    EXPECT_EQ(rules.find_contract_clause_rule(), nullptr);
}

TEST_F(TransferQueries, LoanLimitsOfACompetitionShowOnTheOfferScreenOnly)
{
    TEST_COMP *league = add_comp(600);
    buying.set_division(league);
    DAY_RULES rules;
    // The buyer's team plays in league 600 and the second limit is 0, and still the offer passes
    // the check below. A season limit tied to one competition and an on-loan limit for any
    // competition do not refuse an offer.
    rules.add_loan_limit(loan_rule_kinds::season_signings, 1, 600);
    rules.add_loan_limit(loan_rule_kinds::players_on_loan, 0, -1);
    MOVING_PLAYER player(&home);
    player.set_club_team(&lending);

    LOAN_OFFER offer;
    offer.set_buying_team(&buying);
    offer.set_person(&player);
    uint8_t refusal = 0;
    SQUAD_SELECTION_RULE restriction;
    EXPECT_EQ(rules.check_offer(offer, &buying, refusal, restriction), 0);
    rules.count_loan_signing(buyer, &offer);
    // The signing is not counted either, although a season limit stands for the buyer's own
    // league.
    EXPECT_EQ(buyer.get_season_count(transfer_info_kinds::loans_in_season), 0);

    TRANSFER_OFFER_INFO info;
    info.buying_team = &buying;
    info.person = &player;
    rules.fill_offer_info(info, &lending, &lender);
    // Of the two limits only the season one is listed, with the buyer's count so far beside it.
    ASSERT_EQ(info.restrictions.get_count(), 1);
    EXPECT_EQ(info.restrictions.get_rule(0)->kind, squad_rule_kinds::loan_signings);
    EXPECT_EQ(info.current_values.get(0), 0);
    EXPECT_EQ(info.date_when, 1);
    buying.set_division(nullptr);
}

TEST_F(TransferQueries, BrokenLimitsAreRefusedWithCode41AndTheirRestriction)
{
    TEST_COMP *league = add_comp(700);
    buying.set_division(league);
    lending.set_division(league);
    MOVING_PLAYER foreigner(&abroad), local(&home), on_loan(&home);
    foreigner.set_club_team(&lending);
    local.set_club_team(&lending);
    auto *loan = new LOAN_CONTRACT;
    loan->set_employer(&buyer);
    on_loan.add_contract(loan);
    // Already on loan at the buyer, so he uses up the single place that the on-loan case allows.
    on_loan.set_club_team(&buying);
    on_loan.on_loan = true;
    add_players(buying, {&on_loan});

    const struct
    {
        const char *what;
        // The lambdas capture nothing, so they convert to plain function pointers. Those that test
        // a season limit also raise the club's count to that limit: with 1 allowed and 1 used, the
        // next signing is refused.
        void (*setup)(DAY_RULES &rules, CLUB &club);
        uint8_t kind;
        bool loan;
        bool foreign;
    } cases[] = {
        {"discovery players", [](DAY_RULES &r, CLUB &) { r.add_transfer_limit(2, 0, 700); }, 10, false,
         false},
        {"discovery signings",
         [](DAY_RULES &r, CLUB &c) {
             r.add_transfer_limit(1, 1, -1);
             c.raise_season_count(transfer_info_kinds::discovery_players_in_season);
         },
         11, false, false},
        {"loan signings",
         [](DAY_RULES &r, CLUB &c) {
             r.add_loan_limit(1, 1, -1);
             c.raise_season_count(transfer_info_kinds::loans_in_season);
         },
         12, true, false},
        {"players on loan", [](DAY_RULES &r, CLUB &) { r.add_loan_limit(2, 1, 700); }, 13, true, false},
        {"loans within a division", [](DAY_RULES &r, CLUB &) { r.add_same_division_loan_ban(1, 700); }, 14,
         true, false},
        {"non-EU players", [](DAY_RULES &r, CLUB &) { r.add_transfer_limit(3, 0, -1); }, 18, false, true},
        {"foreign players", [](DAY_RULES &r, CLUB &) { r.add_transfer_limit(4, 0, 700); }, 21, false, true},
    };
    for (const auto &c : cases) {
        // The buyer is shared by all the cases, and a count raised in one would otherwise still be
        // there in the next.
        buyer.reset_season_transfer_infos();
        DAY_RULES rules;
        c.setup(rules, buyer);
        std::unique_ptr<TRANSFER_OFFER> made(
            create_transfer_offer(c.loan ? offer_kinds::loan : offer_kinds::full_transfer));
        TRANSFER_OFFER &offer = *made;
        offer.set_buying_team(&buying);
        PERSON *moving = &local;
        if (c.foreign)
            moving = &foreigner;
        offer.set_person(moving);
        uint8_t refusal = 0;
        // The kind starts at 99, which no case expects, so a refusal that fails to fill in the
        // restriction is noticed.
        SQUAD_SELECTION_RULE restriction{99, 0, 0};
        EXPECT_NE(rules.check_offer(offer, &buying, refusal, restriction), 0) << c.what;
        EXPECT_EQ(refusal, 41) << c.what;
        EXPECT_EQ(restriction.kind, c.kind) << c.what;
        EXPECT_EQ(restriction.direction, -1) << c.what;
        // The same move without the limit passes.
        DAY_RULES open;
        refusal = 0;
        EXPECT_EQ(open.check_offer(offer, &buying, refusal, restriction), 0) << c.what;
        EXPECT_EQ(refusal, 0) << c.what;
    }
    buying.set_division(nullptr);
    lending.set_division(nullptr);
    // The player on loan is local to this test and must not stay listed in the fixture's team.
    buying.get_players().clear(false, false);
}

// A new game puts the running competitions in the places of the world's records after
// the rules were made for them: a rule made for the world's record holds for the running
// competition of its id.
TEST_F(TransferQueries, ARuleMadeForTheWorldsRecordHoldsForTheRunningCompetitionOfItsId)
{
    add_comp(710);
    // Has the same id as the record in the table but is another object and is not in the table.
    // The rules find the record, the teams point at this one, and only a comparison by id brings
    // them together.
    TEST_COMP running(710);
    buying.set_division(&running);
    lending.set_division(&running);
    MOVING_PLAYER foreigner(&abroad);
    foreigner.set_club_team(&lending);
    const struct
    {
        const char *what;
        void (*setup)(DAY_RULES &rules);
        uint8_t kind;
        bool loan;
    } cases[] = {
        {"players on loan", [](DAY_RULES &r) { r.add_loan_limit(2, 0, 710); }, 13, true},
        {"loans within a division", [](DAY_RULES &r) { r.add_same_division_loan_ban(1, 710); }, 14, true},
        {"foreign players", [](DAY_RULES &r) { r.add_transfer_limit(4, 0, 710); }, 21, false},
    };
    for (const auto &c : cases) {
        DAY_RULES rules;
        c.setup(rules);
        std::unique_ptr<TRANSFER_OFFER> offer(
            create_transfer_offer(c.loan ? offer_kinds::loan : offer_kinds::full_transfer));
        offer->set_buying_team(&buying);
        offer->set_person(&foreigner);
        uint8_t refusal = 0;
        SQUAD_SELECTION_RULE restriction{99, 0, 0};
        EXPECT_NE(rules.check_offer(*offer, &buying, refusal, restriction), 0) << c.what;
        EXPECT_EQ(restriction.kind, c.kind) << c.what;
    }
    // The running competition is local and ends with this test, while the teams live on in the
    // fixture.
    buying.set_division(nullptr);
    lending.set_division(nullptr);
}

TEST_F(TransferQueries, TheOfferRestrictionsCarryThePeriodOfTheCloseSeason)
{
    const struct
    {
        int16_t close_start;
        uint8_t code;
    } cases[] = {
        // Today is in April: a close season from June is near, one from February is just
        // past, one from September is far.
        {150, 62},
        {30, 61},
        {250, 125},
    };
    for (const auto &c : cases) {
        DAY_RULES rules;
        // Each close season lasts 40 days. The one from day 30 ends on day 70, 30 days before
        // today, and the other two are still to come.
        rules.window(c.close_start, int16_t(c.close_start + 40), window_kinds::close_season);
        TRANSFER_OFFER_INFO info;
        info.buying_team = &buying;
        rules.fill_offer_restrictions(info);
        EXPECT_EQ(info.period_code, c.code) << c.close_start;
    }
    DAY_RULES rules;
    rules.add_transfer_limit(transfer_limit_types::foreign_players, 4, -1);
    MOVING_PLAYER foreigner(&abroad);
    add_players(buying, {&foreigner});
    TRANSFER_OFFER_INFO info;
    info.buying_team = &buying;
    rules.fill_offer_restrictions(info);
    // The limit is listed although it is not broken: 1 of 4 places is used. The screen shows the
    // count beside the limit.
    ASSERT_EQ(info.restrictions.get_count(), 1);
    EXPECT_EQ(info.restrictions.get_rule(0)->kind, squad_rule_kinds::foreign_in_squad);
    EXPECT_EQ(info.current_values.get(0), 1);
    buying.get_players().clear(false, false);
}

TEST_F(TransferQueries, WorkPermitsByTheEuTestOnItsContinentAndDecisionDates)
{
    CONTINENT europe, elsewhere;
    // The ids are all that tells the two continents apart.
    europe.set_unique_id(3);
    elsewhere.set_unique_id(4);
    RULE_GROUP group(rule_group_kinds::nation, &home, nullptr);
    DAY_RULES rules;
    rules.set_rule_group(&group);
    MOVING_PLAYER partner(&abroad);
    // Without any permit rule no one needs a permit, whatever his nation.
    EXPECT_FALSE(rules.needs_work_permit(&partner));
    // The first argument is the key by which a decision later picks its rule.
    rules.add_work_permit_rule(0, 0, 1, 0, 7);
    rules.add_work_permit_rule(1, 1, 2, 5, 0);
    rules.add_work_permit_rule(2, 2, 5, 0, 0);
    // The partner nation's people count as EU players here but are foreigners.
    home.domestic_status = 0;
    abroad.domestic_status = 2;
    home.set_continent(&europe);
    EXPECT_FALSE(rules.needs_work_permit(&partner));
    home.set_continent(&elsewhere);
    EXPECT_TRUE(rules.needs_work_permit(&partner));

    const struct
    {
        uint8_t key;
        int32_t slot_time;
        int32_t days;
    } cases[] = {
        {0, 1545, 14}, {1, 1545, 30}, {2, 1000, 0}, {2, 1100, 1}, {2, 1545, 1},
    };
    for (const auto &c : cases) {
        // Built from day 100 in every round, so the changes do not add up. The decision takes no
        // date argument, which is why the database's date has to be set too.
        QV_DATE now = day_of(100);
        now.set_date_and_time(c.slot_time, now.get_day_of_month(), now.get_month(), now.get_year(), 0);
        database.set_current_date(now);
        WORK_PERMIT_APPLICATION application;
        ASSERT_TRUE(rules.set_work_permit_decision(application, c.key)) << int(c.key);
        EXPECT_EQ(days_between(now, application.decision_date), c.days) << int(c.key) << " " << c.slot_time;
        EXPECT_EQ(application.decision_date.get_slot(), 21) << int(c.key);
        EXPECT_EQ(application.key, c.key);
    }
    // An unknown key must leave the application as it was: the 42 stays and the date remains the
    // empty one of 1900.
    WORK_PERMIT_APPLICATION untouched;
    untouched.extra = 42;
    EXPECT_FALSE(rules.set_work_permit_decision(untouched, 9));
    EXPECT_EQ(untouched.extra, 42);
    EXPECT_EQ(untouched.decision_date.get_year(), 1900);

    // The first rule measures a flat yes: 60. A limit broken: 255. No permit needed: 80.
    EXPECT_EQ(rules.rate_transfer(&partner, &buying, 0), 60);
    MOVING_PLAYER local(&home);
    EXPECT_EQ(rules.rate_transfer(&local, &buying, 0), 80);
    rules.add_transfer_limit(transfer_limit_types::foreign_players, 0, -1);
    // He still needs a permit, but the broken limit outweighs the 60 that the permit rule gave
    // before.
    EXPECT_EQ(rules.rate_transfer(&partner, &buying, 0), 255);
    // The continents are local to this test, and the nation in the fixture outlives them.
    home.set_continent(nullptr);
}
