// The competition manager's round-date templates and the calendar of the major dates
// they fall on in the base year and the year after.
#include "competitions/comp_manager.h"

#include "competitions/actual_comp.h"
#include "competitions/calendar_year.h"
#include "competitions/fixture.h"
#include "competitions/major_fixture_date.h"
#include "database/clubs/team.h"

#include <algorithm>
#include <vector>

namespace {

// Keeps each round date as a template, a day offset from the start of a calendar year, and turns
// it back into real dates for the years its cycle fits. Templates are added against the current
// reference date and then sorted, and a lookup finds one by competition, round and match index.
// The calendar build places them on the days of two years, so it must run again after the
// templates change. The reservation and range queries read that calendar and find nothing until it
// exists.
constexpr int32_t no_time = 600;

int32_t cycle_at_least_one(int32_t cycle)
{
    return cycle < 1 ? 1 : cycle;
}

// A template without a competition counts as -1, so it can still be ordered beside the others.
int32_t comp_id_of(const MAJOR_FIXTURE_DATE &date)
{
    return date.comp ? date.comp->get_unique_id() : -1;
}

// -1, 0 or 1 as the template's key lies before, at or after the one given.
int32_t compare_key(const MAJOR_FIXTURE_DATE &date, int32_t comp_id, int32_t round_id, int32_t match_index)
{
    // The three parts are compared in order of weight, so the round decides only within one
    // competition and the match index only within one round.
    const int32_t own[3] = {comp_id_of(date), date.round_id, date.match_index};
    const int32_t other[3] = {comp_id, round_id, match_index};
    for (int32_t i = 0; i < 3; ++i)
        if (own[i] != other[i])
            return own[i] < other[i] ? -1 : 1;
    return 0;
}

bool is_national_team_tournament(uint8_t type)
{
    return type == comp_types::world_finals || type == comp_types::world_qualifying ||
           type == comp_types::continental_finals || type == comp_types::continental_qualifying;
}

} // namespace

// Years before the first one fit as well, because a negative multiple of the cycle also leaves
// remainder 0. With first year 2002 and cycle 4, both 1998 and 2006 apply, while 2004 leaves 2 and
// does not.
bool MAJOR_FIXTURE_DATE::applies_to(int32_t year) const
{
    return (year - first_year) % get_cycle() == 0;
}

// Date and year are replaced together, because get_reference_date trusts the date whenever the
// year matches. Moving the reference also changes what add_major_fixture_date measures from.
void COMP_MANAGER::cache_reference_year(uint16_t year) const
{
    if (year == reference_year)
        return;
    reference_date = get_calendar_year_start(year);
    reference_year = year;
}

// Unlike cache_reference_year this leaves the cached pair alone, so asking about another year does
// not disturb templates still being added.
QV_SHORT_DATE COMP_MANAGER::get_reference_date(uint16_t year) const
{
    return year == reference_year ? reference_date : get_calendar_year_start(year);
}

// The reference date must already be the start of the year the given date is meant for, since only
// the distance from it is kept.
void COMP_MANAGER::add_major_fixture_date(int16_t first_year, uint8_t cycle, int16_t time, int32_t weekday,
                                          int32_t day_of_month, int32_t month, uint16_t year, ACTUAL_COMP *comp,
                                          int32_t round_id, int32_t match_index, uint8_t kind, uint8_t min_level,
                                          uint8_t max_level)
{
    QV_SHORT_DATE date;
    date.set_date(day_of_month, month, year, weekday);
    auto *entry = new MAJOR_FIXTURE_DATE;
    entry->first_year = first_year;
    entry->cycle = cycle;
    // A date 40 days after the reference is stored as 40 and later lands 40 days after the start
    // of whichever year it is applied to.
    entry->day_offset = static_cast<int16_t>(date.get_days_since(reference_date));
    entry->time = time;
    entry->comp = comp;
    entry->round_id = round_id;
    entry->match_index = match_index;
    entry->kind = kind;
    entry->min_level = min_level;
    entry->max_level = max_level;
    // The list did not take the entry, so nothing else holds it and it is freed here.
    if (templates.add(entry) < 0)
        delete entry;
}

void COMP_MANAGER::sort_major_fixture_dates()
{
    // Equal keys keep their order: the first of them whose cycle fits a season is the one
    // that answers.
    std::vector<MAJOR_FIXTURE_DATE *> order;
    for (int32_t i = 0; i < templates.get_count(); ++i)
        order.push_back(templates.get(i));
    std::stable_sort(order.begin(), order.end(), [](const MAJOR_FIXTURE_DATE *a, const MAJOR_FIXTURE_DATE *b) {
        return compare_key(*a, comp_id_of(*b), b->round_id, b->match_index) < 0;
    });
    for (size_t i = 0; i < order.size(); ++i)
        templates.set(order[i], static_cast<int32_t>(i), false);
}

// On failure the date and kind are left as the caller passed them. On success the cached reference
// moves to the competition's season, a side effect despite the const.
bool COMP_MANAGER::get_major_fixture_date(ACTUAL_COMP *comp, int32_t round_id, int32_t match_index, QV_DATE &date,
                                          uint8_t &kind) const
{
    if (!comp)
        return false;
    // A walk in list order rather than a search in halves: a loaded list may hold templates
    // whose competition did not come back, and those no longer sort where they were saved.
    const int32_t comp_id = comp->get_unique_id();
    const uint16_t season = comp->get_season_year();
    for (int32_t i = 0; i < templates.get_count(); ++i) {
        const MAJOR_FIXTURE_DATE *entry = templates.get(i);
        if (!entry->comp || compare_key(*entry, comp_id, round_id, match_index) != 0 || !entry->applies_to(season))
            continue;
        cache_reference_year(season);
        const QV_SHORT_DATE day = reference_date.add_days(entry->day_offset);
        date = QV_DATE();
        // A stored time below 600 becomes 0, so 599 gives 0 while 600 is kept.
        date.set_date_and_time(entry->time < no_time ? 0 : entry->time, day.get_day_of_month(), day.get_month(),
                               day.get_year(), 0);
        kind = entry->kind;
        return true;
    }
    return false;
}

// Each day borrows the template pointers, so the calendar must be rebuilt once templates are
// deleted.
void COMP_MANAGER::build_major_date_calendar(uint16_t year)
{
    if (!calendar)
        calendar.reset(new CALENDAR_DAY[calendar_days]);
    else
        for (int32_t i = 0; i < calendar_days; ++i)
            calendar[i].clear(false, false);
    // The year before is included because a large offset can carry its dates into the base year.
    const int32_t years[3] = {year - 1, year, year + 1};
    QV_SHORT_DATE starts[3];
    for (int32_t y = 0; y < 3; ++y)
        starts[y] = get_calendar_year_start(static_cast<uint16_t>(years[y]));
    for (int32_t i = 0; i < templates.get_count(); ++i) {
        MAJOR_FIXTURE_DATE *entry = templates.get(i);
        // A template whose competition did not come back with a load places nothing.
        if (!entry->comp)
            continue;
        const int32_t comp_cycle = cycle_at_least_one(entry->comp->get_cycle_years());
        for (int32_t y = 0; y < 3; ++y) {
            // Both the competition's own cycle and the template's must fit. For base year 2005, a
            // competition counted from 2002 every 4 years passes only for 2006, and a template of
            // first year 2002 and cycle 8 then still drops out.
            if ((years[y] - entry->comp->get_cycle_base_year()) % comp_cycle != 0 || !entry->applies_to(years[y]))
                continue;
            const QV_SHORT_DATE day = starts[y].add_days(entry->day_offset);
            if (day.get_year() != year && day.get_year() != year + 1)
                continue;
            // Each year takes a stride of 366 slots, so day 10 of the second year goes to slot
            // 376. find_calendar_day must use the same formula.
            calendar[(day.get_year() - year) * 366 + day.get_day_of_year()].add(entry);
        }
    }
    calendar_base_year = year;
}

// Null means the date lies outside the two years or no calendar has been built, whereas a day
// without templates gives an empty list.
const COMP_MANAGER::CALENDAR_DAY *COMP_MANAGER::find_calendar_day(const QV_SHORT_DATE &date) const
{
    if (!calendar || calendar_base_year == 0 || date.get_year() < calendar_base_year ||
        date.get_year() > calendar_base_year + 1)
        return nullptr;
    const int32_t slot = (date.get_year() - calendar_base_year) * 366 + date.get_day_of_year();
    return slot >= 0 && slot < calendar_days ? &calendar[slot] : nullptr;
}

const ARRAY<MAJOR_FIXTURE_DATE *, int16_t> *COMP_MANAGER::get_calendar_day(const QV_SHORT_DATE &date) const
{
    return find_calendar_day(date);
}

// Entries are ruled out one by one, and the first that survives reserves the day.
bool COMP_MANAGER::day_reserves(const CALENDAR_DAY &day, const ACTUAL_COMP &comp, uint8_t mode) const
{
    const NATION *nation = comp.get_nation();
    const CONTINENT *continent = comp.get_continent();
    const int32_t level = comp.get_league_level();
    for (int32_t i = 0; i < day.get_count(); ++i) {
        const MAJOR_FIXTURE_DATE *entry = day.get(i);
        const ACTUAL_COMP *other = entry->comp;
        if (!other)
            continue;
        const NATION *other_nation = other->get_nation();
        const CONTINENT *other_continent = other->get_continent();
        // Only two known and different nations or continents rule an entry out; a missing one on
        // either side conflicts with nothing.
        if ((nation && other_nation && nation != other_nation) ||
            (continent && other_continent && continent != other_continent))
            continue;
        if (entry->min_level == MAJOR_FIXTURE_DATE::reserves_nothing)
            continue;
        // Level bounds count only within one nation. With bounds 1 to 2, a league of level 3 may
        // still play that day.
        if (nation && other_nation) {
            if (entry->min_level != MAJOR_FIXTURE_DATE::no_level_bound && level < entry->min_level)
                continue;
            if (entry->max_level != MAJOR_FIXTURE_DATE::no_level_bound && level > entry->max_level)
                continue;
        }
        // A national league below the top is kept only off the days of its own nation,
        // of worldwide competitions and of national-team tournaments; the relaxed mode
        // treats every competition so.
        const uint8_t type = comp.get_type_code();
        // In mode 1 a cup is therefore kept off a continental club competition's day, while a
        // league with a level above 0 is not.
        if (mode != 2 && (level <= 0 || !nation || (type != comp_types::top_league && type != comp_types::lower_league)))
            return true;
        if (other_nation || !other_continent || is_national_team_tournament(other->get_type_code()))
            return true;
    }
    return false;
}

// Mode 0 switches the check off. A window of 2 looks at the day itself, then one and two days
// before, then one and two days after.
bool COMP_MANAGER::is_date_reserved(const QV_DATE &date, ACTUAL_COMP *comp, int32_t window, uint8_t mode) const
{
    if (mode == 0 || !comp)
        return false;
    const CALENDAR_DAY *own = find_calendar_day(date);
    if (!own)
        return false;
    if (day_reserves(*own, *comp, mode))
        return true;
    // Nearest first, stopping at either end of the calendar's two years.
    for (int32_t i = 1; i <= window; ++i) {
        const CALENDAR_DAY *day = find_calendar_day(date.subtract_days(static_cast<int16_t>(i)));
        if (!day)
            break;
        if (day_reserves(*day, *comp, mode))
            return true;
    }
    // Running off the calendar's start ends only the backward walk, so the days after are still
    // examined.
    for (int32_t i = 1; i <= window; ++i) {
        const CALENDAR_DAY *day = find_calendar_day(date.add_days(static_cast<int16_t>(i)));
        if (!day)
            break;
        if (day_reserves(*day, *comp, mode))
            return true;
    }
    return false;
}

// Both end days are included, and days outside the calendar are passed over. The result is null
// when nothing is found, otherwise a new list for the caller. Competitions without a nation are
// included whatever nation is asked for.
MAJOR_FIXTURE_DATE_LIST *COMP_MANAGER::get_major_fixture_dates(const QV_DATE &from, const QV_DATE &to,
                                                               const NATION *nation) const
{
    MAJOR_FIXTURE_DATE_LIST *found = nullptr;
    for (QV_DATE day = from; day.get_value() <= to.get_value(); day = day.add_days(1)) {
        const CALENDAR_DAY *slot = find_calendar_day(day);
        for (int32_t i = 0; slot && i < slot->get_count(); ++i) {
            const MAJOR_FIXTURE_DATE *entry = slot->get(i);
            if (!entry->comp || (entry->comp->get_nation() && entry->comp->get_nation() != nation))
                continue;
            if (!found)
                found = new MAJOR_FIXTURE_DATE_LIST;
            // The list gets its own copies, so changing or deleting them leaves the manager's
            // templates and calendar intact.
            auto *copy = new MAJOR_FIXTURE_DATE(*entry);
            if (found->add(copy) < 0)
                delete copy;
        }
    }
    return found;
}

// The fixture's own date is not looked at, so the list must already cover the days of interest. A
// null list meets nothing.
bool COMP_MANAGER::fixture_meets_major_dates(const FIXTURE &fixture, const MAJOR_FIXTURE_DATE_LIST *list)
{
    const auto *home = dynamic_cast<const TEAM *>(fixture.home_team);
    const auto *away = dynamic_cast<const TEAM *>(fixture.away_team);
    const NATION *nation = fixture.competition ? fixture.competition->get_nation() : nullptr;
    for (int32_t i = 0; list && i < list->get_count(); ++i) {
        const ACTUAL_COMP *comp = list->get(i)->comp;
        // Without this skip, a team with no continental cup would match a template with no
        // competition, null against null.
        if (!comp)
            continue;
        if ((home && home->get_continental_cup() == comp) || (away && away->get_continental_cup() == comp))
            return true;
        if (nation && comp->get_nation() == nation)
            return true;
        // These types count whatever the nation of the fixture.
        const uint8_t type = comp->get_type_code();
        if (is_national_team_tournament(type) || type == comp_types::under_21_and_friendly ||
            type == comp_types::friendly_tournament)
            return true;
    }
    return false;
}
