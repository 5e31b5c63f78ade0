/*
 * Builds a league stage's match dates for the season being played from dates written for a
 * template year. Single dates and template rounds go straight into the settings; a
 * LEAGUE_DATE_PERIOD instead gathers bounds, kick-off times, breaks and a round count, from which
 * create_match_dates searches for free days. Dates already in the settings count towards the
 * period's rounds and keep their distance, so fixed dates belong before the layout. The default
 * kick-off and the offsets likewise apply only to dates added after them.
 */
#include "competitions/league_date_builder.h"

#include "competitions/actual_comp.h"
#include "competitions/calendar_year.h"
#include "competitions/comp_manager.h"
#include "competitions/league_settings.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "foundation/error_reporter.h"

namespace {

// Which days of the season year and the next are taken, so that two match dates of the
// stage keep their distance. Each year has 366 entries; the last of a common year is
// missing and stepped over.
class DAY_MAP
{
public:
    static constexpr int32_t days_per_year = 366;
    static constexpr int32_t size = 2 * days_per_year;
    static constexpr uint8_t missing = 0;
    static constexpr uint8_t free_day = 1;
    static constexpr uint8_t taken = 2;

    explicit DAY_MAP(uint16_t year) : first_year(year)
    {
        for (uint8_t &day : days)
            day = free_day;
        // Days count from 0, so a common year's entry 365 is the missing one and entry 366 is the
        // next year's first day.
        for (int32_t i = 0; i < 2; ++i)
            if (!QV_SHORT_DATE::is_leap_year(static_cast<uint16_t>(year + i)))
                days[i * days_per_year + days_per_year - 1] = missing;
    }

    // -1 for a date outside the two years.
    int32_t entry_of(const QV_SHORT_DATE &date) const
    {
        const int32_t year = date.get_year() - first_year;
        const int32_t day = date.get_day_of_year();
        if (year < 0 || year > 1 || day < 0 || day >= days_per_year)
            return -1;
        return year * days_per_year + day;
    }

    void mark_taken(const QV_SHORT_DATE &date)
    {
        const int32_t entry = entry_of(date);
        if (entry >= 0)
            days[entry] = taken;
    }

    // Looks up to window days to each side; a missing entry is stepped over without using up a
    // day. With window 1 in a common year, 31 December at entry 364 still sees 1 January at entry
    // 366.
    bool is_taken_near(const QV_SHORT_DATE &date, int32_t window) const
    {
        const int32_t entry = entry_of(date);
        if (entry < 0)
            return false;
        if (days[entry] == taken)
            return true;
        int32_t at = entry;
        for (int32_t i = 0; i < window && at > 0; ++i) {
            --at;
            if (days[at] == missing && at > 0)
                --at;
            if (days[at] == taken)
                return true;
        }
        at = entry;
        for (int32_t i = 0; i < window && at < size - 1; ++i) {
            ++at;
            if (days[at] == missing && at < size - 1)
                ++at;
            if (days[at] == taken)
                return true;
        }
        return false;
    }

private:
    uint16_t first_year;
    uint8_t days[size];
};

bool is_strictly_inside(const QV_DATE &date, const std::pair<QV_DATE, QV_DATE> &range)
{
    return date.get_value() > range.first.get_value() && date.get_value() < range.second.get_value();
}

} // namespace

void LEAGUE_DATE_PERIOD::set_start_date(int32_t weekday, int32_t day, int32_t month, uint16_t year)
{
    QV_SHORT_DATE date;
    date.set_date(day, month, year, weekday);
    first = make_slot_date(builder.move_into_season(date), 0);
}

void LEAGUE_DATE_PERIOD::set_end_date(int32_t weekday, int32_t day, int32_t month, uint16_t year)
{
    QV_SHORT_DATE date;
    date.set_date(day, month, year, weekday);
    last = make_slot_date(builder.move_into_season(date), 72);
}

// An odd number of teams needs one more round, since one team sits out each time: both 19 and 20
// teams give 19 rounds a meeting, 38 for two. The settings' team count must be set first.
void LEAGUE_DATE_PERIOD::set_meetings(int32_t meetings)
{
    const int32_t teams = builder.get_settings().team_count;
    rounds = static_cast<int16_t>(meetings * (teams - 1 + teams % 2));
}

// The first time added also fixes the weekday and time of the closing date, and earlier entries
// get the first pick of days.
void LEAGUE_DATE_PERIOD::add_kick_off_time(int32_t weekday, int32_t hhmm)
{
    const int16_t time = hhmm == -1 ? builder.get_kick_off_for_weekday(weekday) : static_cast<int16_t>(hhmm);
    kick_off_times.emplace_back(static_cast<int16_t>(weekday), time);
}

// A break end with a weekday moves by its distance from the season start; with weekday 0 it keeps
// its day and month and only the year shifts, so with template 2020 and season 2023, 24 December
// 2020 becomes 24 December 2023.
void LEAGUE_DATE_PERIOD::add_break(int32_t first_weekday, int32_t first_day, int32_t first_month,
                                   uint16_t first_year, int32_t last_weekday, int32_t last_day,
                                   int32_t last_month, uint16_t last_year)
{
    const int32_t years = builder.get_season_year() - builder.get_template_year();
    auto end_of = [&](int32_t weekday, int32_t day, int32_t month, uint16_t year) {
        QV_SHORT_DATE date;
        if (weekday != 0) {
            date.set_date(day, month, year, weekday);
            return builder.move_into_season(date);
        }
        date.set_date(day, month, static_cast<uint16_t>(year + years), 0);
        return date;
    };
    // Starting at the last slot and ending at slot 0 blocks only the days between: a break from 20
    // December to 5 January refuses 21 December to 4 January.
    breaks.emplace_back(make_slot_date(end_of(first_weekday, first_day, first_month, first_year), 72),
                        make_slot_date(end_of(last_weekday, last_day, last_month, last_year), 0));
}

LEAGUE_DATE_BUILDER::LEAGUE_DATE_BUILDER(uint16_t template_year, ACTUAL_COMP &comp, LEAGUE_SETTINGS &settings,
                                         const LEAGUE_DATE_CALENDAR *calendar)
    : settings(settings), comp(comp), template_reference(get_calendar_year_start(template_year)),
      season_reference(get_calendar_year_start(comp.get_season_year())), template_year(template_year),
      calendar(calendar ? calendar : get_comp_manager())
{
    const RULE_GROUP *group = comp.get_rule_group();
    rules = group ? group->get_settings() : nullptr;
    // A competition without rule settings gets default ones, so the later calls through rules need
    // no null check.
    if (!rules) {
        own_rules = std::make_unique<RULE_GROUP_SETTINGS>();
        rules = own_rules.get();
    }
}

LEAGUE_DATE_BUILDER::~LEAGUE_DATE_BUILDER() = default;

uint16_t LEAGUE_DATE_BUILDER::get_season_year() const
{
    return comp.get_season_year();
}

int16_t LEAGUE_DATE_BUILDER::get_kick_off_for_weekday(int32_t weekday) const
{
    return rules->get_kick_off_time_for_weekday(weekday);
}

// Keeps the number of days from the year's start, not day and month: a date 40 days after the
// template start lands 40 days after the season start.
QV_SHORT_DATE LEAGUE_DATE_BUILDER::move_into_season(const QV_SHORT_DATE &date) const
{
    return season_reference.add_days(static_cast<int16_t>(date.get_days_since(template_reference)));
}

void LEAGUE_DATE_BUILDER::set_default_kick_off(int32_t weekday, int32_t hhmm)
{
    default_weekday = static_cast<int16_t>(weekday);
    default_kick_off = hhmm == -1 ? get_kick_off_for_weekday(weekday) : static_cast<int16_t>(hhmm);
}

// Each date copies this list when it is added, so an offset reaches later dates and leaves earlier
// ones alone; add_template_round brings its own.
void LEAGUE_DATE_BUILDER::add_offset_date(int8_t day_offset, int16_t hhmm, uint8_t venue_code)
{
    offsets.add(OFFSET_DATE{venue_code, day_offset, hhmm});
}

void LEAGUE_DATE_BUILDER::add_dated_date(int32_t day, int32_t month, uint16_t year, uint8_t venue_code,
                                         int8_t round)
{
    QV_SHORT_DATE date;
    date.set_date(day, month, year, default_weekday);
    const QV_DATE moved = make_slot_date(move_into_season(date), get_kick_off_slot(default_kick_off));
    settings.add_match_date(new LEAGUE_DATE(moved, &offsets, venue_code, round));
}

// Unlike add_dated_date, this keeps day and month and shifts the year: with template 2020 and
// season 2023, a date in 2021 falls in 2024.
void LEAGUE_DATE_BUILDER::add_fixed_date(int32_t day, int32_t month, uint16_t year, int32_t hhmm,
                                         int32_t weekday, uint8_t venue_code)
{
    QV_SHORT_DATE date;
    date.set_date(day, month, static_cast<uint16_t>(year + get_season_year() - template_year), weekday);
    settings.add_match_date(
        new LEAGUE_DATE(make_slot_date(date, get_kick_off_slot(hhmm)), &offsets, venue_code, -1));
}

void LEAGUE_DATE_BUILDER::add_date(const QV_DATE &date, uint8_t venue_code)
{
    settings.add_match_date(new LEAGUE_DATE(date, &offsets, venue_code, -1));
}

void LEAGUE_DATE_BUILDER::add_template_date(int32_t round_id, int32_t match_index)
{
    QV_DATE date;
    uint8_t kind = 0;
    if (calendar && calendar->get_major_fixture_date(&comp, round_id, match_index, date, kind))
        settings.add_match_date(new LEAGUE_DATE(date, &offsets, kind, -1));
}

// All or nothing: the round is added only once every further match up to a -1 has a date. A first
// match on Saturday and a further one on Sunday in slot 37 give day offset 1 and kick-off 1500.
void LEAGUE_DATE_BUILDER::add_template_round(int32_t round_id, int32_t first_index,
                                             std::initializer_list<int32_t> further)
{
    QV_DATE first;
    uint8_t first_kind = 0;
    if (!calendar || !calendar->get_major_fixture_date(&comp, round_id, first_index, first, first_kind))
        return;
    OFFSET_DATE_LIST round_offsets;
    for (const int32_t index : further) {
        if (index == -1)
            break;
        QV_DATE date;
        uint8_t kind = 0;
        if (!calendar->get_major_fixture_date(&comp, round_id, index, date, kind))
            return;
        round_offsets.add(OFFSET_DATE{kind, static_cast<int8_t>(date.get_days_since(first)),
                                      get_slot_kick_off(date.get_slot())});
    }
    settings.add_match_date(new LEAGUE_DATE(first, &round_offsets, first_kind, -1));
}

bool LEAGUE_DATE_BUILDER::is_allowed(const QV_SHORT_DATE &date) const
{
    return rules->is_fixture_date_allowed(date);
}

void LEAGUE_DATE_BUILDER::create_match_dates(LEAGUE_DATE_PERIOD &period)
{
    // The closing date falls on the first slot's weekday: without a slot there is none.
    if (period.kick_off_times.empty()) {
        report_error(true, "LEAGUE_DATE_BUILDER::create_match_dates - a date period without kick-off times",
                     0);
        return;
    }
    // A short layout is tried once more with mode 0. Dates from the first try stay in the
    // settings, so the second only fills what is left, and the period keeps mode 0 afterwards.
    while (!lay_out(period) && period.reserved_date_mode != 0)
        period.reserved_date_mode = 0;
}

// True when the period's rounds were all found.
bool LEAGUE_DATE_BUILDER::lay_out(LEAGUE_DATE_PERIOD &period)
{
    LEAGUE_DATE_ARRAY &dates = settings.get_match_dates();
    DAY_MAP map(get_season_year());
    for (int32_t i = 0; i < dates.get_count(); ++i)
        map.mark_taken(dates.get(i)->date);
    int32_t found = dates.get_count();

    auto reserved = [&](const QV_DATE &date, int32_t window) {
        return calendar && calendar->is_date_reserved(date, &comp, window, period.reserved_date_mode);
    };
    auto add = [&](const QV_DATE &date, uint8_t venue_code) {
        if (!settings.add_match_date(new LEAGUE_DATE(date, &offsets, venue_code, -1)))
            return false;
        map.mark_taken(date);
        ++found;
        return true;
    };

    // The closing date is placed first, before other dates can crowd it out. It moves back from
    // the period's end to the first slot's weekday.
    const auto &[closing_weekday, closing_time] = period.kick_off_times.front();
    QV_SHORT_DATE closing_day = period.last;
    closing_day.move_to_weekday_on_or_before(closing_weekday);
    const QV_DATE closing = make_slot_date(closing_day, get_kick_off_slot(closing_time));
    // True after a failed add means the list is full, not that the rounds were found; it keeps
    // create_match_dates from trying again.
    if (!map.is_taken_near(closing, 2) && !reserved(closing, 2) && !add(closing, period.closing_venue_code))
        return true;

    // The first phase of each slot lays dates three weeks apart and the later ones fill the
    // weeks between; the second pass lets dates lie two days apart.
    for (const int32_t window : {2, 1}) {
        for (const auto &[weekday, time] : period.kick_off_times) {
            // Phases start 0, 7 and 14 days in and step 21, so Saturdays are tried as weeks 1, 4,
            // 7, then 2, 5, 8, then 3, 6, 9, which spreads a short list over the whole period.
            for (int32_t phase = 0; phase < 3; ++phase) {
                QV_SHORT_DATE day = period.first;
                day.move_to_weekday_on_or_after(weekday);
                QV_DATE candidate =
                    make_slot_date(day.add_days(static_cast<int16_t>(7 * phase)), get_kick_off_slot(time));
                while (candidate.get_value() <= closing.get_value() && found < period.rounds) {
                    bool refused = false;
                    for (const auto &range : period.breaks)
                        refused = refused || is_strictly_inside(candidate, range);
                    // With Saturday taken, Tuesday passes at window 2 but Monday must wait for
                    // window 1.
                    refused = refused || map.is_taken_near(candidate, window) || !is_allowed(candidate) ||
                              reserved(candidate, 1);
                    // A list that is full ends the layout: nothing more can be added.
                    if (!refused && !add(candidate, 1))
                        return true;
                    candidate = candidate.add_days(21);
                }
            }
        }
    }
    return found >= period.rounds;
}
