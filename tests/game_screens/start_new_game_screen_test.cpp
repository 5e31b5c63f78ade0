#include "game_screens/start_new_game_screen.h"

#include "competitions/rule_group.h"
#include "foundation/raw_string.h"
#include "text_helpers.h"
#include "platform/keyboard_language.h"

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

TEST(NewGameAdvice, TheKeyboardPicksTheNationAndTheMemoryTheLeagues)
{
    const struct
    {
        uint16_t language_id;
        int32_t nation;
    } languages[] = {
        {0x0809, 765}, // British English is plain "English"
        {0x0409, 390}, // US English
        {0x0407, 771},
        {0x0411, 116},
        {0x0419, 765}, // a language the table does not name
    };
    for (const auto &c : languages) {
        RAW_STRING name;
        keyboard_language_name_for_id(c.language_id, name);
        EXPECT_EQ(START_NEW_GAME_SCREEN::default_nation_id(name), c.nation) << std::hex << c.language_id;
    }

    const struct
    {
        uint32_t memory;
        int32_t machine_class;
        int32_t recommended;
        int32_t warning;
    } machines[] = {
        {300, 2, 15, 21}, {300, 3, 18, 21}, {300, 1, 3, 21}, {64, 3, 3, 6},   {65, 3, 6, 9},
        {195, 3, 8, 11},  {196, 3, 13, 16}, {511, 3, 18, 21}, {512, 3, 23, 26}, {4096, 2, 15, 26},
    };
    for (const auto &c : machines) {
        EXPECT_EQ(START_NEW_GAME_SCREEN::recommended_league_count(c.memory, c.machine_class), c.recommended)
            << c.memory << " MB, class " << c.machine_class;
        EXPECT_EQ(START_NEW_GAME_SCREEN::division_warning_limit(c.memory), c.warning) << c.memory;
    }
}

TEST(NewGameSummary, OneNationOrOneDivisionReadsInTheSingular)
{
    const struct
    {
        int32_t nations;
        int32_t divisions;
        const char *title;
    } cases[] = {
        {1, 1, "1 Division from 1 Nation"},
        {1, 2, "2 Divisions from 1 Nation"},
        {2, 5, "5 Divisions from 2 Nations"},
        {0, 0, "0 Divisions from 0 Nations"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(text_of(START_NEW_GAME_SCREEN::summary_title(c.nations, c.divisions)), c.title);
}
