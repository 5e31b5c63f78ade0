#include "game_screens/start_new_game_screen.h"

#include "competitions/rule_group.h"

#include <gtest/gtest.h>

namespace {

QV_SHORT_DATE date(int32_t day, int32_t month, uint16_t year)
{
    QV_SHORT_DATE made;
    made.set_date(day, month, year, 0);
    return made;
}

} // namespace

TEST(GroupStartDate, TakesTheSeasonStartOnItsWeekdayLessTheLeadIn)
{
    const struct
    {
        QV_SHORT_DATE season_start;
        QV_SHORT_DATE game_start;
    } cases[] = {
        // Tuesday 20 August 2002 stays where it is; 28 days before.
        {date(20, 7, 2002), date(23, 6, 2002)},
        // July to December: 2002, on the stored start's weekday (Friday 6 July 2001 ->
        // Friday 5 July 2002).
        {date(6, 6, 2001), date(7, 5, 2002)},
        // January to June: 2003. Saturday 1 January 2000 -> Saturday 4 January 2003.
        {date(1, 0, 2000), date(7, 11, 2002)},
        // The end of June is still the next year: Saturday 30 June 2001 -> Saturday 28 June
        // 2003, the nearest Saturday to a Monday.
        {date(30, 5, 2001), date(31, 4, 2003)},
    };
    for (const auto &c : cases) {
        RULE_GROUP group(rule_group_kinds::nation, nullptr, nullptr);
        group.set_season_start(c.season_start);
        EXPECT_EQ(START_NEW_GAME_SCREEN::get_group_start_date(&group).get_value(), c.game_start.get_value())
            << c.season_start.get_day_of_year() << "/" << c.season_start.get_year();
    }
    EXPECT_EQ(START_NEW_GAME_SCREEN::get_group_start_date(nullptr).get_value(), QV_SHORT_DATE().get_value());
}
