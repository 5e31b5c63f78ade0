/*
 * Checks the rule group settings, the season-length helper and the discipline rules one object at
 * a time, with no game started. Most tests build a fresh object, look at its defaults, call its
 * setters and read the result back, so a changed default fails here as well as a changed setter.
 * The league level test also needs a DATABASE, since levels are given as competition ids and come
 * back as records. Two tests read the captured reports too, where an out of range index shows up.
 */
#include "competitions/rule_group_settings.h"

#include "../foundation/byte_stream.h"
#include "competitions/comp.h"
#include "competitions/discipline_rules.h"
#include "competitions/fixture_rules.h"
#include "database/database.h"
#include "database/database_table.h"
#include "report_capture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Months count from 0, so date_of(24, 11, 2002) is 24 December and date_of(6, 0, 2002) is 6
// January.
QV_SHORT_DATE date_of(int32_t day, int32_t month, uint16_t year)
{
    QV_SHORT_DATE date;
    date.set_date(day, month, year, 0);
    return date;
}

} // namespace

TEST(RuleGroupSettings, KickOffTimesByWeekday)
{
    RULE_GROUP_SETTINGS settings;
    // Weekdays run from 1 for Sunday to 7 for Saturday. A Sunday time of -1 means none is set, and
    // Sunday then shares Saturday's 1500. A Sunday time of 1600 must leave Saturday and Monday as
    // they were.
    const struct
    {
        const char *what;
        int16_t sunday_time;
        int32_t weekday;
        int16_t kick_off;
    } cases[] = {
        {"Sunday without a time of its own", -1, 1, 1500},
        {"Sunday with its own time", 1600, 1, 1600},
        {"Saturday", 1600, 7, 1500},
        {"Wednesday", -1, 4, 1930},
        {"Monday", 1600, 2, 1930},
    };
    for (const auto &c : cases) {
        settings.sunday_kick_off = c.sunday_time;
        EXPECT_EQ(settings.get_kick_off_time_for_weekday(c.weekday), c.kick_off) << c.what;
    }
}

TEST(RuleGroupSettings, BarredFixtureDays)
{
    // With no entry added, 24, 25 and 31 December are already barred.
    RULE_GROUP_SETTINGS plain;
    // 2002: 24 December is a Tuesday, 5 January a Saturday, 6 January a Sunday.
    EXPECT_FALSE(plain.is_fixture_date_allowed(date_of(24, 11, 2002)));
    EXPECT_FALSE(plain.is_fixture_date_allowed(date_of(25, 11, 2002)));
    EXPECT_FALSE(plain.is_fixture_date_allowed(date_of(31, 11, 2002)));
    EXPECT_TRUE(plain.is_fixture_date_allowed(date_of(26, 11, 2002)));
    EXPECT_TRUE(plain.is_fixture_date_allowed(date_of(6, 0, 2002)));

    RULE_GROUP_SETTINGS no_sundays;
    // Day -1 and month 255 match any date, leaving weekday 1 to decide: Sundays are barred in
    // January 2002 and July 2003 alike, while Saturday 5 January stays open.
    no_sundays.add_invalid_fixture_day(-1, 255, 1);
    EXPECT_FALSE(no_sundays.is_fixture_date_allowed(date_of(6, 0, 2002)));
    EXPECT_FALSE(no_sundays.is_fixture_date_allowed(date_of(13, 6, 2003)));
    EXPECT_TRUE(no_sundays.is_fixture_date_allowed(date_of(5, 0, 2002)));

    // A dated entry with a weekday bars the nearest such day of the date's year.
    RULE_GROUP_SETTINGS dated;
    // Weekday 0 bars the date itself, here 1 May, and not the day after it.
    dated.add_invalid_fixture_day(1, 4, 0);
    // Boxing Day moved to a Saturday: Thursday 26 December 2002 gives Saturday the 28th.
    dated.add_invalid_fixture_day(26, 11, 7);
    EXPECT_FALSE(dated.is_fixture_date_allowed(date_of(1, 4, 2002)));
    EXPECT_TRUE(dated.is_fixture_date_allowed(date_of(2, 4, 2002)));
    // From Thursday the 26th, Saturday the 28th is two days ahead and the 21st five days back, so
    // the 28th is barred. The 26th itself stays open, because the entry moves the bar instead of
    // adding a second one.
    EXPECT_FALSE(dated.is_fixture_date_allowed(date_of(28, 11, 2002)));
    EXPECT_TRUE(dated.is_fixture_date_allowed(date_of(26, 11, 2002)));
}

TEST(RuleGroupSettings, TheStreamFormIsDepthFirstSeasonYearAndPendingRoll)
{
    RULE_GROUP_SETTINGS settings;
    settings.depth = 3;
    settings.first_season_year = 2002;
    settings.roll_pending = 1;
    // Not part of the stream: the four bytes hold depth, the year low byte first (2002 is 0x07D2)
    // and the pending roll. The object read back therefore still has its default of 28.
    settings.lead_in_days = 42;
    BYTE_STREAM stream;
    ASSERT_TRUE(settings.pack(stream));
    EXPECT_EQ(stream.bytes, (std::vector<uint8_t>{0x03, 0xD2, 0x07, 0x01}));

    RULE_GROUP_SETTINGS read;
    BYTE_STREAM source(1, stream.bytes);
    ASSERT_TRUE(read.unpack(source));
    EXPECT_EQ(read.depth, 3);
    EXPECT_EQ(read.first_season_year, 2002);
    EXPECT_EQ(read.roll_pending, 1);
    EXPECT_EQ(read.lead_in_days, 28);

    // Lengths 0 to 3 each stop short of the four bytes, and unpack must report failure even when
    // just the last one is missing.
    for (size_t length = 0; length < stream.bytes.size(); ++length) {
        RULE_GROUP_SETTINGS cut_read;
        BYTE_STREAM cut(1, std::vector<uint8_t>(stream.bytes.begin(), stream.bytes.begin() + length));
        EXPECT_FALSE(cut_read.unpack(cut)) << length;
    }
}

TEST(RuleGroupSettings, LeagueCompetitionsByLevel)
{
    DATABASE database;
    DATABASE_TABLE *table = database.get_table(table_ids::competitions);
    auto *top = new COMP;
    top->set_unique_id(700);
    ASSERT_TRUE(table->add_record(top));

    RULE_GROUP_SETTINGS settings;
    EXPECT_EQ(settings.get_league_level_count(), 0);
    // An empty list has no level 0, so the lookup gives null and leaves a report.
    EXPECT_EQ(settings.get_league_comp(0), nullptr);
    EXPECT_EQ(count_captured_reports("array access out of bounds"), 1);

    settings.add_league_id(700);
    // An id of -1 and an id without a record still take up a level. Their lookups give null
    // without a report, which sets them apart from an index outside the list.
    settings.add_league_id(-1);
    settings.add_league_id(999);
    // Counts run from the last clear, so the report from the empty list must go before the zero
    // below can hold.
    clear_captured_reports();
    EXPECT_EQ(settings.get_league_level_count(), 3);
    EXPECT_EQ(settings.get_league_comp(0), top);
    EXPECT_EQ(settings.get_league_comp(1), nullptr);
    EXPECT_EQ(settings.get_league_comp(2), nullptr);
    EXPECT_EQ(count_captured_reports("array access out of bounds"), 0);
    EXPECT_EQ(settings.get_league_comp(3), nullptr);
    EXPECT_EQ(settings.get_league_comp(-1), nullptr);
    EXPECT_EQ(count_captured_reports("array access out of bounds"), 2);
}

TEST(RuleGroupSettings, RuleSetSlots)
{
    RULE_GROUP_SETTINGS settings;
    EXPECT_EQ(settings.get_discipline_rules_count(), 1);
    EXPECT_EQ(settings.get_discipline_rules(0), nullptr);

    settings.set_discipline_rules(new DISCIPLINE_RULES, 0);
    // Setting the count it already has keeps the set in its slot.
    settings.set_discipline_rules_count(1);
    EXPECT_NE(settings.get_discipline_rules(0), nullptr);
    // Another count empties every slot; the set it held goes (the sanitizer sees a leak).
    settings.set_discipline_rules_count(3);
    EXPECT_EQ(settings.get_discipline_rules_count(), 3);
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(settings.get_discipline_rules(i), nullptr) << i;

    // Zero and negative counts add no slots.
    settings.add_fixture_rule_sets(0);
    settings.add_fixture_rule_sets(-2);
    EXPECT_EQ(settings.get_fixture_rules_count(), 0);
    settings.add_fixture_rule_sets(2);
    settings.set_fixture_rules(new FIXTURE_RULES(1), 1);
    EXPECT_EQ(settings.get_fixture_rules(0), nullptr);
    ASSERT_NE(settings.get_fixture_rules(1), nullptr);
    EXPECT_EQ(settings.get_fixture_rules(1)->get_index(), 1);
    // Past the last slot this returns null silently, unlike get_league_comp, as the empty report
    // list below confirms.
    EXPECT_EQ(settings.get_fixture_rules(2), nullptr);
    EXPECT_TRUE(get_captured_reports().empty());
}

TEST(RuleGroupSettings, SeasonStartIsTheDayOfYearIn1999)
{
    RULE_GROUP_SETTINGS settings;
    EXPECT_EQ(settings.season_start_day, -1);
    settings.set_season_start(1, 2);
    // Days of the year count from 0 and 1999 is not a leap year: 31 days of January and 28 of
    // February put 1 March at 59, and 31 December at 364.
    EXPECT_EQ(settings.season_start_day, 59);
    settings.set_season_start(31, 11);
    EXPECT_EQ(settings.season_start_day, 364);
}

TEST(RuleGroupSettings, ASeasonsLastDayCountsFromTheYearItBegins)
{
    // The calendar's drift carries a last day of 31 December into the first days of
    // January: the season still ends in the year it began.
    EXPECT_EQ(season_last_day(date_of(2, 3, 2003), date_of(2, 0, 2004)), 366);
    // 2 January is day 1, so the case above gives 365 + 1 = 366. An end within the starting year
    // keeps its plain day.
    EXPECT_EQ(season_last_day(date_of(2, 3, 2003), date_of(29, 11, 2003)), date_of(29, 11, 2003).get_day_of_year());
    // A season across the turn of the year ends on its own day.
    EXPECT_EQ(season_last_day(date_of(10, 7, 2002), date_of(5, 4, 2003)), date_of(5, 4, 2003).get_day_of_year());
    // An end in January does not by itself add a year: for a season begun in August, 20 January
    // stays day 19.
    EXPECT_EQ(season_last_day(date_of(10, 7, 2002), date_of(20, 0, 2003)), date_of(20, 0, 2003).get_day_of_year());
}

TEST(DisciplineRules, DefaultsAndSetters)
{
    DISCIPLINE_RULES rules;
    EXPECT_EQ(rules.get_booking_kind(), 0);
    EXPECT_EQ(rules.get_scheme(), 3);
    EXPECT_EQ(rules.get_ban_lengths().get_count(), 0);
    EXPECT_EQ(rules.get_first_dismissal_option(), 1);
    EXPECT_EQ(rules.get_dismissal_option(), 0);
    EXPECT_EQ(rules.get_second_pair_first(), 0);
    EXPECT_EQ(rules.get_second_pair_second(), 3);
    EXPECT_EQ(rules.get_ban_period_kind(), 0);
    EXPECT_EQ(rules.get_scope_kind(), 3);

    // Each value set from here on differs from its default above, so a setter that stored nothing,
    // or swapped its two arguments, would be caught.
    rules.set_booking_rule(5, 10, {1, 2, 3, -1, 9});
    rules.set_dismissal_options(2, 1);
    rules.set_second_ban_period(4, 0);
    rules.set_booking_ban_period(2, 1);
    EXPECT_EQ(rules.get_booking_kind(), 5);
    EXPECT_EQ(rules.get_scheme(), 10);
    // The lengths stop at the first -1.
    ASSERT_EQ(rules.get_ban_lengths().get_count(), 3);
    EXPECT_EQ(rules.get_ban_lengths().get(2), 3);
    EXPECT_EQ(rules.get_first_dismissal_option(), 2);
    EXPECT_EQ(rules.get_dismissal_option(), 1);
    EXPECT_EQ(rules.get_second_pair_first(), 4);
    EXPECT_EQ(rules.get_second_pair_second(), 0);
    EXPECT_EQ(rules.get_ban_period_kind(), 2);
    EXPECT_EQ(rules.get_scope_kind(), 1);

    // Without a -1 the list simply ends.
    DISCIPLINE_RULES unterminated;
    unterminated.set_booking_rule(0, 3, {1, 2});
    EXPECT_EQ(unterminated.get_ban_lengths().get_count(), 2);
}
