#include "competitions/transfer_rules.h"

#include "competitions/calendar_year.h"
#include "competitions/rule_group.h"

#include <gtest/gtest.h>

#include <string>

namespace {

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
        ++setups;
        set_transfer_template_year(2000);
        add_window(0, 1, 0, 2001, 0, 31, 0, 2001, 1, 255, 255);
        add_close_season(0, start.day, start.month, start.year, 0, end.day, end.month, end.year);
    }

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
        EXPECT_EQ(start.get_day_of_week(), 7) << c.year;
    }
}

TEST(TransferDays, EveryCountComesIntoTheCycle)
{
    const struct
    {
        int32_t count;
        int16_t day;
    } cases[] = {
        {0, 0}, {1, 1}, {364, 364}, {365, 1}, {728, 364}, {729, 1}, {-1, 363}, {-2, 362}, {-364, 0}, {-365, 363}, {-800000, 72},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TRANSFER_RULES::bring_into_cycle(c.count), c.day) << c.count;
}

TEST(TransferDays, TheFirstDaysOfJanuaryBeforeALateCalendarStartLandInTheCycle)
{
    TRANSFER_RULES rules;
    rules.setup_for_year(2004);
    TRANSFER_RULES::set_transfer_template_year(2000);
    // 2004's calendar starts on Saturday 3 January, so 1 and 2 January come before it.
    EXPECT_EQ(rules.date_to_day(0, 1, 0, 2000), 362);
    EXPECT_EQ(rules.date_to_day(0, 2, 0, 2000), 363);
    EXPECT_EQ(rules.date_to_day(0, 3, 0, 2000), 0);
    // A weekday keeps the date in the template year, counted from its start.
    EXPECT_EQ(rules.date_to_day(4, 12, 6, 2000), 193);
    EXPECT_EQ(text_of(TRANSFER_RULES::day_to_date(193)), "12.7.2000");
}

TEST(TransferWindows, AWindowOverTheCycleEndServesBothEnds)
{
    TRANSFER_WINDOW over_end;
    over_end.start_day = 300;
    over_end.end_day = 20;
    EXPECT_TRUE(over_end.contains_day(350));
    EXPECT_TRUE(over_end.contains_day(10));
    EXPECT_TRUE(over_end.contains_day(300));
    EXPECT_TRUE(over_end.contains_day(20));
    EXPECT_FALSE(over_end.contains_day(100));

    TRANSFER_WINDOW inside;
    inside.start_day = 20;
    inside.end_day = 300;
    EXPECT_TRUE(inside.contains_day(100));
    EXPECT_FALSE(inside.contains_day(350));
    EXPECT_FALSE(inside.contains_day(10));
}

TEST(TransferRules, TheCloseSeasonFixesTheSeasonDates)
{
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
        CLOSE_SEASON_RULES rules(c.start.day, c.start.month, c.start.year, c.end.day, c.end.month, c.end.year);
        rules.set_rule_group(&group);
        rules.setup_for_year(2002);
        EXPECT_EQ(rules.get_year(), 2002) << c.what;
        EXPECT_EQ(text_of(group.get_season_start()), c.season_start) << c.what;
        EXPECT_EQ(text_of(group.get_season_end()), c.season_end) << c.what;
        EXPECT_EQ(group.is_season_across_years(), c.across_years) << c.what;
        // Each set-up starts from empty lists.
        rules.setup_for_year(2003);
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
    EXPECT_EQ(rules.get_close_season_month(), 5);
    EXPECT_EQ(rules.get_window_count(), 0);
}

TEST(TransferRules, TheCloseSeasonMonthIsThatOfItsSixteenthDayAndIsKept)
{
    CLOSE_SEASON_RULES rules(20, 6, 2000, 19, 7, 2000);
    rules.setup_for_year(2002);
    // 20 July 2002 is day 203 of its calendar; 15 days on in the template year is August.
    EXPECT_EQ(rules.get_close_season_month(), 7);
    rules.start = {6, 1, 2000};
    rules.setup_for_year(2002);
    EXPECT_EQ(rules.get_close_season_month(), 7);
}

TEST(TransferRules, TheDefaultRulesAreTwoGeneralWindowsAndASummerCloseSeason)
{
    TRANSFER_RULES rules;
    rules.setup_default();
    ASSERT_EQ(rules.get_window_count(), 3);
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
    EXPECT_EQ(TRANSFER_RULES::get_transfer_template_year(), 2000);
}
