// The day the international checks expect each month's ranking update on: the Wednesday
// nearest the 15th, three days either way at most, and none in June.
#include "tools/headless/international_checks.h"

#include "calendar_dates.h"

#include <gtest/gtest.h>

TEST(InternationalChecks, TheRankingUpdateFallsOnTheWednesdayNearestTheFifteenthButNotInJune)
{
    struct CASE
    {
        int32_t month;
        uint16_t year;
        int32_t expected_day;
    };
    // The 15th a Wednesday, Thursday, Saturday and Sunday.
    const CASE cases[] = {{1, 2003, 15}, {1, 2004, 14}, {2, 2003, 12}, {9, 2002, 18}, {12, 2005, 14}, {7, 2006, 12}};
    for (const CASE &c : cases)
        EXPECT_EQ(INTERNATIONAL_WATCH::ranking_update_day(c.month - 1, c.year),
                  INTERNATIONAL_WATCH::day_number(day(c.expected_day, c.month, c.year)))
            << c.month << "/" << c.year;
    EXPECT_EQ(INTERNATIONAL_WATCH::ranking_update_day(5, 2004), -1);
}
