/*
 * Lays out league match dates with LEAGUE_DATE_BUILDER and reads them back from the settings it
 * fills. A test describes a LEAGUE_DATE_PERIOD by its ends, number of rounds, kick-off times and
 * breaks, then passes it to create_match_dates; other tests add single dates or rounds taken from
 * calendar templates. Months count from 0, weekdays run from 1 for Sunday to 7 for Saturday, and a
 * weekday of 0 sets none. Kick-off slots are a quarter of an hour apart, with 37 for 1500, 56 for
 * 1945 and 57 for 2000.
 */
#include "../support/report_capture.h"
#include "comp_fixture.h"

#include "competitions/calendar_year.h"
#include "competitions/league_date_builder.h"
#include "competitions/league_settings.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>
#include <vector>

namespace {

QV_SHORT_DATE day(int32_t day_of_month, int32_t month, uint16_t year)
{
    QV_SHORT_DATE date;
    date.set_date(day_of_month, month, year, 0);
    return date;
}

// Leaves the kick-off slot out, so dates at different times on one day are equal here.
bool same_day(const QV_SHORT_DATE &a, const QV_SHORT_DATE &b)
{
    return a.get_year() == b.get_year() && a.get_day_of_year() == b.get_day_of_year();
}

// Keeps the order of the settings, which is not date order: the closing date of a period comes
// first.
std::vector<QV_DATE> dates_of(const LEAGUE_SETTINGS &settings)
{
    std::vector<QV_DATE> dates;
    for (int32_t i = 0; i < settings.get_match_dates().get_count(); ++i)
        dates.push_back(settings.get_match_dates().get(i)->date);
    return dates;
}

// A calendar with round-date templates, which may reserve every day for the normal test.
class TEST_CALENDAR : public LEAGUE_DATE_CALENDAR
{
public:
    // Mode 0 asks without regard to reserved days, so it gets a free day even when reserve_all is
    // set. This is what lets a short period be filled on a later pass.
    bool is_date_reserved(const QV_DATE &date, ACTUAL_COMP *comp, int32_t window, uint8_t mode) const override
    {
        modes.push_back(mode);
        return reserve_all && mode != 0;
    }
    // A round and match without a template answer false and leave date and kind untouched.
    bool get_major_fixture_date(ACTUAL_COMP *comp, int32_t round_id, int32_t match_index, QV_DATE &date,
                                uint8_t &kind) const override
    {
        const auto found = templates.find({round_id, match_index});
        if (found == templates.end())
            return false;
        date = found->second.first;
        kind = found->second.second;
        return true;
    }

    bool reserve_all = false;
    mutable std::vector<uint8_t> modes;
    std::map<std::pair<int32_t, int32_t>, std::pair<QV_DATE, uint8_t>> templates;
};

// The builder is given the competition and settings, so both are declared before it: they exist
// when it is made and outlive it. The season year is set before the builder is constructed, whose
// own year stays 2000 whatever the season.
struct BUILDER_FIXTURE
{
    explicit BUILDER_FIXTURE(uint16_t season, int8_t teams = 20,
                             const LEAGUE_DATE_CALENDAR *calendar = nullptr)
        : comp(7)
    {
        comp.set_season_year_value(season);
        settings.team_count = teams;
        builder = std::make_unique<LEAGUE_DATE_BUILDER>(2000, comp, settings, calendar);
    }
    TEST_COMP comp;
    LEAGUE_SETTINGS settings;
    std::unique_ptr<LEAGUE_DATE_BUILDER> builder;
};

} // namespace

TEST(LeagueDateBuilder, MeetingsGiveEveryPairItsRounds)
{
    // An even number of teams needs one round fewer than teams for each meeting, 19 * 2 = 38 for
    // twenty. With an odd number one team rests in each round, so nineteen teams need 19 rounds a
    // meeting and also reach 38.
    for (const auto &[teams, meetings, rounds] :
         {std::tuple{20, 2, 38}, {19, 2, 38}, {18, 1, 17}, {2, 4, 4}}) {
        BUILDER_FIXTURE fixture(2000, static_cast<int8_t>(teams));
        LEAGUE_DATE_PERIOD period(*fixture.builder);
        period.set_meetings(meetings);
        EXPECT_EQ(period.rounds, rounds) << teams << " " << meetings;
    }
}

TEST(LeagueDateBuilder, APeriodSpreadsItsRoundsAroundTakenDays)
{
    BUILDER_FIXTURE fixture(2000);
    LEAGUE_DATE_PERIOD period(*fixture.builder);
    // Sunday 17 September 2000 to Saturday 28 April 2001. The first Saturday inside the period is
    // therefore 23 September.
    period.set_start_date(1, 17, 8, 2000);
    period.set_end_date(7, 28, 3, 2001);
    period.set_meetings(2);
    for (const int32_t weekday : {7, 1, 3, 5, 6})
        period.add_kick_off_time(weekday, weekday == 7 || weekday == 1 ? 1500 : 1945);
    fixture.builder->create_match_dates(period);
    const std::vector<QV_DATE> dates = dates_of(fixture.settings);
    ASSERT_EQ(dates.size(), 38u);
    // The closing date first, on the first slot's weekday, then Saturdays three weeks apart
    // from the first Saturday of the period.
    EXPECT_TRUE(same_day(dates[0], day(28, 3, 2001)));
    EXPECT_EQ(dates[0].get_slot(), 37);
    const QV_SHORT_DATE saturdays[] = {day(23, 8, 2000), day(14, 9, 2000), day(4, 10, 2000),
                                       day(25, 10, 2000)};
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_TRUE(same_day(dates[i + 1], saturdays[i])) << i;
    // No two dates on the same or neighbouring days, so no Sunday beside a taken Saturday,
    // and no Christmas Eve, Christmas Day or New Year's Eve.
    for (size_t i = 0; i < dates.size(); ++i) {
        EXPECT_FALSE(dates[i].get_month() == 11 &&
                     (dates[i].get_day_of_month() == 24 || dates[i].get_day_of_month() == 25 ||
                      dates[i].get_day_of_month() == 31));
        EXPECT_GE(dates[i].get_value(), period.first.get_value());
        EXPECT_LE(dates[i].get_value(), dates[0].get_value());
        for (size_t j = 0; j < i; ++j) {
            // The list is not in date order, so the difference can have either sign and both are
            // tested.
            const int32_t apart = dates[i].get_days_since(dates[j]);
            EXPECT_TRUE(apart >= 2 || apart <= -2) << i << " " << j;
        }
    }
}

TEST(LeagueDateBuilder, TheClosingDateFallsOnTheFirstSlotsWeekday)
{
    BUILDER_FIXTURE fixture(2000);
    LEAGUE_DATE_PERIOD period(*fixture.builder);
    // Thursday 26 April 2001: the Saturday before is the 21st.
    period.set_start_date(0, 10, 3, 2001);
    period.set_end_date(0, 26, 3, 2001);
    period.rounds = 1;
    period.add_kick_off_time(7, 1500);
    period.add_kick_off_time(5, 1945);
    // The closing date goes back to the weekday of the first kick-off time added, Saturday,
    // although the 26th is itself a Thursday and Thursday has a time too. With one round asked
    // for, nothing else is laid out.
    fixture.builder->create_match_dates(period);
    const std::vector<QV_DATE> dates = dates_of(fixture.settings);
    ASSERT_EQ(dates.size(), 1u);
    EXPECT_TRUE(same_day(dates[0], day(21, 3, 2001)));

    // A later kick-off on the closing day lies past it and is not used.
    BUILDER_FIXTURE late(2000);
    LEAGUE_DATE_PERIOD same_day_period(*late.builder);
    same_day_period.set_start_date(0, 21, 3, 2001);
    same_day_period.set_end_date(0, 21, 3, 2001);
    same_day_period.rounds = 3;
    same_day_period.add_kick_off_time(7, 1500);
    same_day_period.add_kick_off_time(7, 1700);
    // The first time, 1500, gives the closing date, so 1700 on the same day comes after the end.
    // Three rounds were asked for and one is laid out.
    late.builder->create_match_dates(same_day_period);
    ASSERT_EQ(late.settings.get_match_dates().get_count(), 1);
    EXPECT_EQ(late.settings.get_match_dates().get(0)->date.get_slot(), 37);
}

TEST(LeagueDateBuilder, BarredDaysAndBreaksRefuseCandidates)
{
    // Only Christmas Day is free besides the closing date: the period comes out short,
    // after a pass without reserved dates.
    TEST_CALENDAR calendar;
    BUILDER_FIXTURE christmas(2000, 20, &calendar);
    LEAGUE_DATE_PERIOD short_period(*christmas.builder);
    short_period.set_start_date(0, 25, 11, 2000);
    short_period.set_end_date(0, 1, 0, 2001);
    short_period.rounds = 2;
    // Weekday 2 is Monday, and the period's two Mondays are 25 December and 1 January. The first
    // is barred and the second is the closing date, so one round stays without a date.
    short_period.add_kick_off_time(2, 1945);
    christmas.builder->create_match_dates(short_period);
    const std::vector<QV_DATE> few = dates_of(christmas.settings);
    ASSERT_EQ(few.size(), 1u);
    EXPECT_TRUE(same_day(few[0], day(1, 0, 2001)));
    EXPECT_EQ(short_period.reserved_date_mode, 0);

    // A break from Wednesday 20 December to Friday 5 January keeps both its ends.
    BUILDER_FIXTURE winter(2000);
    LEAGUE_DATE_PERIOD period(*winter.builder);
    period.set_start_date(0, 13, 11, 2000);
    period.set_end_date(0, 12, 0, 2001);
    // The period has ten Wednesdays and Fridays, and 22, 27 and 29 December and 3 January lie
    // inside the break. Asking for ten rounds uses up the free days, so both ends of the break
    // must turn up.
    period.rounds = 10;
    period.add_kick_off_time(4, 1945);
    period.add_kick_off_time(6, 1945);
    period.add_break(0, 20, 11, 2000, 0, 5, 0, 2001);
    winter.builder->create_match_dates(period);
    const std::vector<QV_DATE> dates = dates_of(winter.settings);
    bool first_end = false;
    bool last_end = false;
    for (const QV_DATE &date : dates) {
        first_end = first_end || same_day(date, day(20, 11, 2000));
        last_end = last_end || same_day(date, day(5, 0, 2001));
        // The barred span runs from late on the first day to the start of the last, which leaves
        // kick-offs on both end days outside it.
        EXPECT_FALSE(date.get_value() > make_slot_date(day(20, 11, 2000), 72).get_value() &&
                     date.get_value() < make_slot_date(day(5, 0, 2001), 0).get_value())
            << date.get_day_of_year();
    }
    EXPECT_TRUE(first_end);
    EXPECT_TRUE(last_end);
}

TEST(LeagueDateBuilder, ReservedDatesGiveWayOnlyWhenThePeriodIsShort)
{
    TEST_CALENDAR calendar;
    calendar.reserve_all = true;
    BUILDER_FIXTURE fixture(2000, 4, &calendar);
    LEAGUE_DATE_PERIOD period(*fixture.builder);
    period.set_start_date(7, 2, 8, 2000);
    period.set_end_date(7, 30, 11, 2000);
    period.set_meetings(1);
    period.add_kick_off_time(7, -1);
    // Four teams meeting once need three rounds. With each day reserved the normal passes fall
    // short, and the mode drops to 0 before the dates are found.
    fixture.builder->create_match_dates(period);
    EXPECT_EQ(fixture.settings.get_match_dates().get_count(), 3);
    EXPECT_EQ(period.reserved_date_mode, 0);
    // The rule group's Saturday time, without a rule group the default one.
    EXPECT_EQ(fixture.settings.get_match_dates().get(0)->date.get_slot(), 37);
}

TEST(LeagueDateBuilder, APeriodWithoutKickOffTimesLaysOutNothing)
{
    BUILDER_FIXTURE fixture(2000);
    LEAGUE_DATE_PERIOD period(*fixture.builder);
    period.set_start_date(0, 1, 7, 2000);
    period.set_end_date(0, 1, 4, 2001);
    period.set_meetings(2);
    fixture.builder->create_match_dates(period);
    EXPECT_EQ(fixture.settings.get_match_dates().get_count(), 0);
    // The missing times are reported once, and the settings stay as they were.
    EXPECT_EQ(count_captured_reports("LEAGUE_DATE_BUILDER::create_match_dates"), 1);
}

TEST(LeagueDateBuilder, SingleDatesMoveIntoTheSeason)
{
    BUILDER_FIXTURE fixture(2005);
    fixture.builder->set_default_kick_off(7, -1);
    // Added before there is a date to attach it to; the builder keeps the offset and gives it to
    // each of the dates that follow.
    fixture.builder->add_offset_date(1, 1945, 3);
    fixture.builder->add_fixed_date(3, 2, 2000, 2000, 0, 2);
    // Unlike a fixed date, this one moves by its distance from the year's reference Saturday, so
    // it stays a Saturday in 2005 while its day of the month changes.
    fixture.builder->add_dated_date(3, 2, 2000, 1, 4);
    // Weekday 1 asks for a Sunday. From Thursday 3 March 2005 the 6th is three days ahead and 27
    // February four days back, so the date moves forward.
    fixture.builder->add_fixed_date(3, 2, 2000, 1500, 1, 1);
    const std::vector<QV_DATE> dates = dates_of(fixture.settings);
    ASSERT_EQ(dates.size(), 3u);
    // A fixed date keeps its day and month.
    EXPECT_TRUE(same_day(dates[0], day(3, 2, 2005)));
    EXPECT_EQ(dates[0].get_slot(), 57);
    // Friday 3 March 2000 snaps to Saturday the 4th, 63 days after the 2000 reference
    // Saturday (1 January); the 2005 reference is Saturday 1 January too.
    ASSERT_TRUE(same_day(get_calendar_year_start(2005), day(1, 0, 2005)));
    // 63 days from 1 January end on 4 March in 2000, which has a 29 February, and on 5 March in
    // 2005.
    EXPECT_TRUE(same_day(dates[1], day(5, 2, 2005)));
    EXPECT_EQ(dates[1].get_day_of_week(), 7);
    EXPECT_EQ(dates[1].get_slot(), 37);
    EXPECT_EQ(fixture.settings.get_match_dates().get(1)->round, 4);
    // Thursday 3 March 2005 snaps to the nearest Sunday, the 6th.
    EXPECT_TRUE(same_day(dates[2], day(6, 2, 2005)));
    for (int32_t i = 0; i < 3; ++i) {
        const LEAGUE_DATE &date = *fixture.settings.get_match_dates().get(i);
        ASSERT_EQ(date.offsets.get_count(), 1);
        EXPECT_EQ(date.offsets.get(0).kick_off, 1945);
    }
}

TEST(LeagueDateBuilder, ATemplateRoundNeedsEveryMatch)
{
    TEST_CALENDAR calendar;
    calendar.templates[{3, 0}] = {make_slot_date(day(9, 8, 2005), 37), 4};
    calendar.templates[{3, 1}] = {make_slot_date(day(11, 8, 2005), 56), 2};
    BUILDER_FIXTURE fixture(2005, 20, &calendar);
    // Match 2 has no template, so the whole round is dropped, even though matches 0 and 1 have
    // theirs.
    fixture.builder->add_template_round(3, 0, {1, 2, -1});
    EXPECT_EQ(fixture.settings.get_match_dates().get_count(), 0);
    // The list ends at -1, so the 2 behind it is not looked up and the round is complete with
    // matches 0 and 1.
    fixture.builder->add_template_round(3, 0, {1, -1, 2});
    ASSERT_EQ(fixture.settings.get_match_dates().get_count(), 1);
    const LEAGUE_DATE &round = *fixture.settings.get_match_dates().get(0);
    EXPECT_EQ(round.venue_code, 4);
    EXPECT_EQ(round.round, -1);
    ASSERT_EQ(round.offsets.get_count(), 1);
    EXPECT_EQ(round.offsets.get(0).venue_code, 2);
    // Match 0 gives the round its date, 9 September, and match 1 on the 11th becomes an offset of
    // two days.
    EXPECT_EQ(round.offsets.get(0).day_offset, 2);
    EXPECT_EQ(round.offsets.get(0).kick_off, 1945);
    fixture.builder->add_template_date(3, 1);
    // There is no template for match 5, so this adds nothing and the count below stays at two.
    fixture.builder->add_template_date(3, 5);
    ASSERT_EQ(fixture.settings.get_match_dates().get_count(), 2);
    EXPECT_EQ(fixture.settings.get_match_dates().get(1)->venue_code, 2);
}
