/*
 * Chooses the nations that host each tournament and tells who hosts a given season. A new game
 * fills the lists of candidates and tournaments from the built-in tables and sorts the tournaments
 * by announcement day. The daily step then follows that order with a cursor, as a ring, and
 * settles the coming editions of each active tournament whose day it is. A choice weighs how long
 * a candidate has waited and stamps it with the edition's year, so each choice affects the later
 * ones. The lookup for a season only reads what was settled.
 */
#include "competitions/comp_hosts.h"

#include "competitions/actual_comp.h"
#include "competitions/comp.h"
#include "competitions/find_comp.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "foundation/error_reporter.h"
#include "foundation/qv_date.h"
#include "foundation/random.h"

namespace {

// How far ahead an announcement decides: this year and the six after it.
constexpr int32_t years_ahead = 6;
// The year the built-in announcement days are counted in.
constexpr uint16_t announcement_year = 2000;
// The random part of a score stays below this weight, so it only orders candidates that last
// hosted in the same year: a wait of five years scores from 500, a wait of four stays under 500.
constexpr int32_t score_per_year = 100;

bool is_national_tournament(uint8_t type_code)
{
    return type_code == comp_types::world_finals || type_code == comp_types::world_qualifying ||
           type_code == comp_types::continental_finals || type_code == comp_types::continental_qualifying;
}

// Only the finals may be shared by two nations.
bool may_have_co_hosts(uint8_t type_code)
{
    return type_code == comp_types::world_finals || type_code == comp_types::continental_finals;
}

// A missing competition, or one that is no ACTUAL_COMP, counts as a top league: it uses the years
// of the other tournaments and gets no co-hosts.
uint8_t type_code_of(const COMP *comp)
{
    const auto *actual = dynamic_cast<const ACTUAL_COMP *>(comp);
    return actual ? actual->get_type_code() : comp_types::top_league;
}

// An absent nation passes, so a candidate without a co-host is not turned down for its empty
// second place.
bool lies_on(const NATION *nation, const CONTINENT *continent)
{
    return !nation || nation->get_continent() == continent;
}

HOST_COMP_CHOICE choice_of(int32_t host_id, int32_t co_host_id)
{
    HOST_COMP_CHOICE choice;
    choice.set(host_id, co_host_id);
    return choice;
}

// The list's elements are pointers and the sort passes their addresses, hence the double
// indirection. Both days are 16 bits wide, so the difference cannot overflow an int.
int compare_announcement_days(const void *a, const void *b)
{
    const HOST_COMP_INFO *first = *static_cast<HOST_COMP_INFO *const *>(a);
    const HOST_COMP_INFO *second = *static_cast<HOST_COMP_INFO *const *>(b);
    return first->announcement_day - second->announcement_day;
}

// Only the last national-team year differs from row to row; the year for other tournaments is the
// same for all and is kept in built_in_last_other.
struct BUILT_IN_CANDIDATE
{
    uint8_t kind;
    int32_t host_id;
    int32_t co_host_id;
    uint16_t last_national;
};

// The nations of the world database the game ships with that may host.
constexpr BUILT_IN_CANDIDATE built_in_candidates[] = {
    {0, 769, -1, 1998},   {0, 796, -1, 1970},   {0, 788, -1, 2004},   {0, 765, -1, 1996},
    {0, 776, -1, 1990},   {0, 771, -1, 2006},   {0, 45, -1, 1970},    {0, 1651, -1, 1970},
    {0, 1649, -1, 1970},  {0, 110, -1, 1970},   {0, 798, -1, 2008},   {0, 379, -1, 1986},
    {0, 1657, -1, 1970},  {0, 364, -1, 1970},   {0, 390, -1, 1994},   {0, 797, 786, 1992},
    {1, 784, 757, 2000},  {1, 786, -1, 1970},   {1, 797, -1, 1992},   {1, 798, 755, 2008},
    {1, 793, 801, 1970},  {1, 764, -1, 1970},   {1, 802, -1, 1970},   {1, 789, -1, 1970},
    {1, 757, -1, 2000},   {1, 784, -1, 2000},   {1, 772, -1, 1970},   {1, 1435, -1, 1970},
    {1, 116, -1, 2002},   {1, 135, -1, 1970},   {1, 134, -1, 1970},   {1, 111, -1, 1970},
    {1, 107, -1, 1970},   {1, 143, -1, 1970},   {1, 120, -1, 1970},   {1, 125, -1, 1970},
    {1, 124, -1, 1970},   {1, 113, -1, 1970},   {1, 112, -1, 1970},   {1, 140, -1, 1970},
    {1, 51, -1, 2004},    {1, 16, -1, 2006},    {1, 38, -1, 1970},    {1, 21, -1, 1970},
    {1, 11, -1, 1970},    {1, 41, -1, 1970},    {1, 34, -1, 1970},    {1, 1652, -1, 1970},
    {1, 1650, -1, 1970},  {1, 1653, -1, 1970},  {1, 1657, -1, 1970},  {1, 1655, -1, 1970},
};
constexpr uint16_t built_in_last_other = 1970;

struct BUILT_IN_YEAR
{
    uint16_t year;
    int32_t host_id;
    int32_t co_host_id;
};

struct BUILT_IN_TOURNAMENT
{
    int32_t comp_id;
    int16_t first_year;
    uint8_t cycle;
    uint8_t level;
    int32_t day_of_month;
    int32_t month;
    uint8_t show;
    // The second row is filler when year_count is 1. It must stay uncounted, because its year 0
    // would be taken as hosts for every edition.
    BUILT_IN_YEAR years[2];
    int32_t year_count;
};

// The tournaments of the world database the game ships with, and the hosts already fixed.
constexpr BUILT_IN_TOURNAMENT built_in_tournaments[] = {
    {1301385, 2002, 4, 0, 20, 6, 1, {{2002, 116, 135}, {2006, 771, -1}}, 2},
    {1301388, 2000, 4, 1, 10, 2, 1, {{2004, 788, -1}, {2008, 755, 798}}, 2},
    {102414, 2000, 4, 1, 10, 2, 1, {{2004, 110, -1}, {}}, 1},
    {1301390, 2000, 2, 1, 10, 0, 1, {{2004, 51, -1}, {2006, 16, -1}}, 2},
    {100100, 2000, 4, 1, 10, 2, 0, {{0, 1435, 1438}, {}}, 1},
    {1301389, 2001, 2, 1, 1, 11, 1, {{0, 1656, -1}, {}}, 1},
    {131306, 2001, 2, 1, 19, 8, 1, {{2003, 769, -1}, {}}, 1},
    {1301387, 2000, 4, 0, 19, 6, 1, {{2004, 772, -1}, {2008, 110, -1}}, 2},
    {1301394, 2000, 1, 1, 10, 6, 0, {{2002, 765, -1}, {}}, 1},
    {1301396, 2000, 1, 1, 10, 6, 0, {{2002, 796, -1}, {}}, 1},
    {145509, 2000, 2, 1, 1, 0, 0, {{0, 390, -1}, {}}, 1},
};

} // namespace

HOST_COMP_INFO::HOST_COMP_INFO(int32_t comp_id, int16_t first_year, uint8_t cycle, uint8_t level,
                               int32_t day_of_month, int32_t month, uint8_t show)
    : comp(find_comp_by_id(comp_id)), first_year(first_year), cycle(cycle), level(level), show(show)
{
    // The fixed leap year gives a date the same number whatever year the game is in: day 20 of
    // month 6 is 20 July, day 201 counted from 0.
    QV_SHORT_DATE day;
    day.set_date(day_of_month, month, announcement_year, 0);
    announcement_day = day.get_day_of_year();
}

void HOST_COMP_INFO::add_year(uint16_t year, const HOST_COMP_CHOICE &choice)
{
    auto *entry = new HOST_COMP_INFO_YEAR(year, choice);
    entry->choice.show = show;
    // A full list (only a damaged file fills it) refuses the year with the array's warning.
    const int32_t before = years.get_count();
    years.add(entry);
    // An unchanged count shows that the list did not take the object, which would then have no
    // owner.
    if (years.get_count() == before)
        delete entry;
}

bool HOST_COMP_INFO::is_edition(int32_t year) const
{
    // The edition test divides by the cycle.
    const int32_t length = cycle ? cycle : 1;
    // Years before the first one match too, since only the remainder counts. With first year 2002
    // and cycle 4, 1998 and 2006 are editions and 2004 is not.
    return (year - first_year) % length == 0;
}

void COMP_HOSTS::add_candidate(uint8_t kind, const HOST_COMP_CHOICE &choice, uint16_t last_national,
                               uint16_t last_other)
{
    auto *candidate = new POSSIBLE_HOST;
    candidate->kind = kind;
    candidate->choice = choice;
    candidate->last_hosted[POSSIBLE_HOST::national_tournaments] = last_national;
    candidate->last_hosted[POSSIBLE_HOST::other_tournaments] = last_other;
    candidates.add(candidate);
}

void COMP_HOSTS::setup_new_game()
{
    // Both tables are appended to what the lists already hold, so this expects empty lists.
    for (const BUILT_IN_CANDIDATE &c : built_in_candidates)
        add_candidate(c.kind, choice_of(c.host_id, c.co_host_id), c.last_national, built_in_last_other);
    for (const BUILT_IN_TOURNAMENT &t : built_in_tournaments) {
        auto *entry = new HOST_COMP_INFO(t.comp_id, t.first_year, t.cycle, t.level, t.day_of_month, t.month, t.show);
        for (int32_t i = 0; i < t.year_count; ++i)
            entry->add_year(t.years[i].year, choice_of(t.years[i].host_id, t.years[i].co_host_id));
        entries.add(entry);
    }
    // The search below and the daily step both rely on ascending days, so the sort has to come
    // before the cursor is placed.
    sort_entries();
    cursor = 0;
    const DATABASE *database = get_database();
    const int16_t today = database ? database->get_current_date().get_day_of_year() : 0;
    // Entries announced today are passed over. From day 100 the cursor goes to index 5, the first
    // of the two entries of day 191; when no later day is left it stays at 0, the first
    // announcement of the next year.
    for (int32_t i = 0; i < entries.get_count(); ++i) {
        if (entries.get(i)->announcement_day > today) {
            cursor = static_cast<int16_t>(i);
            break;
        }
    }
}

void COMP_HOSTS::sort_entries()
{
    entries.sort(compare_announcement_days);
}

// The cursor leaves an entry only on that entry's own day, so this has to run every day. A missed
// announcement day would hold the cursor there until the same day of the next year.
void COMP_HOSTS::process_day()
{
    const DATABASE *database = get_database();
    const int32_t count = entries.get_count();
    if (!database || count == 0)
        return;
    if (cursor < 0 || cursor >= count)
        cursor = 0;
    const int16_t today = database->get_current_date().get_day_of_year();
    // Remembering the start ends the loop after one full round, which is needed when all the
    // entries share today's day.
    const int16_t start = cursor;
    do {
        HOST_COMP_INFO *entry = entries.get(cursor);
        if (entry->announcement_day != today)
            return;
        // An inactive or missing competition is skipped, but the cursor still moves on, or it
        // would block the entries behind it.
        if (entry->comp && entry->comp->is_active(true))
            decide_hosts(*entry);
        cursor = static_cast<int16_t>(cursor + 1 < count ? cursor + 1 : 0);
    } while (cursor != start);
}

void COMP_HOSTS::decide_hosts(HOST_COMP_INFO &entry)
{
    const DATABASE *database = get_database();
    if (!database)
        return;
    const int32_t this_year = database->get_current_date().get_year();
    // Years are taken in ascending order because each pick stamps its candidate: the host of 2006
    // has waited only four years when 2010 is decided. In 2004, a four-year cycle from 2002 has
    // just these two editions in range.
    for (int32_t year = this_year; year <= this_year + years_ahead; ++year) {
        if (!entry.is_edition(year))
            continue;
        bool known = false;
        for (int32_t i = 0; i < entry.years.get_count() && !known; ++i) {
            const uint16_t held = entry.years.get(i)->year;
            // A year 0 entry covers every edition, so a tournament that has one never gets another
            // choice.
            known = held == year || held == 0;
        }
        HOST_COMP_CHOICE choice;
        if (!known && pick_host(entry, static_cast<uint16_t>(year), choice))
            entry.add_year(static_cast<uint16_t>(year), choice);
    }
    // Going backwards keeps the indexes still to be visited valid after a removal. Year 0 is no
    // past edition and stays, as does the current year, which the lookup may still ask for.
    for (int32_t i = entry.years.get_count() - 1; i >= 0; --i) {
        const uint16_t held = entry.years.get(i)->year;
        if (held != 0 && held < this_year)
            entry.years.remove(i, true, true);
    }
}

bool COMP_HOSTS::pick_host(const HOST_COMP_INFO &entry, uint16_t year, HOST_COMP_CHOICE &choice)
{
    if (candidates.get_count() == 0) {
        report_error(true, "COMP_HOSTS::pick_host() - no candidate to host the tournament", 0);
        return false;
    }
    const uint8_t type_code = type_code_of(entry.comp);
    // National-team and other tournaments have separate waiting times, so hosting one kind does
    // not set a candidate back for the other.
    const int32_t index =
        is_national_tournament(type_code) ? POSSIBLE_HOST::national_tournaments : POSSIBLE_HOST::other_tournaments;
    // Without a continent the candidates may come from anywhere; with one, both nations of a pair
    // must lie on it.
    const CONTINENT *continent = entry.comp ? entry.comp->get_continent() : nullptr;
    RANDOM random;
    POSSIBLE_HOST *best = nullptr;
    int32_t best_score = 0;
    for (int32_t i = 0; i < candidates.get_count(); ++i) {
        POSSIBLE_HOST *candidate = candidates.get(i);
        if (candidate->kind > entry.level)
            continue;
        if (continent &&
            (!lies_on(candidate->choice.host, continent) || !lies_on(candidate->choice.co_host, continent)))
            continue;
        if (candidate->choice.co_host && !may_have_co_hosts(type_code))
            continue;
        // A year hosted after this one makes the score negative: such a candidate is never best.
        const int32_t score = random.get_number(score_per_year) +
                              (static_cast<int32_t>(year) - static_cast<int32_t>(candidate->last_hosted[index])) *
                                  score_per_year;
        // The comparison is strict and starts from 0, so equal scores keep the earlier candidate.
        // For 2008, a nation that last hosted in 1998 scores 1000 or more and beats one from 2004,
        // which stays under 500.
        if (score > best_score) {
            best = candidate;
            best_score = score;
        }
    }
    // When nobody qualifies, the first candidate is taken whatever its kind, continent or co-host,
    // so a list that is not empty always gives a host.
    if (!best)
        best = candidates.get(0);
    choice.host = best->choice.host;
    choice.co_host = best->choice.co_host;
    choice.show = entry.show;
    // The stamp is the edition's year, not today's, and may lie up to six years ahead.
    best->last_hosted[index] = year;
    return true;
}

uint8_t COMP_HOSTS::get_host(const ACTUAL_COMP *comp, HOST_COMP_CHOICE &choice) const
{
    if (!comp)
        return 0;
    for (int32_t e = 0; e < entries.get_count(); ++e) {
        const HOST_COMP_INFO *entry = entries.get(e);
        if (entry->comp != comp)
            continue;
        for (int32_t y = 0; y < entry->years.get_count(); ++y) {
            const HOST_COMP_INFO_YEAR *held = entry->years.get(y);
            // The first fitting year in list order wins, so a year 0 entry hides any that follow
            // it.
            if (held->year != comp->get_season_year() && held->year != 0)
                continue;
            choice.host = held->choice.host;
            choice.co_host = held->choice.co_host;
            choice.show = held->choice.show;
            return choice.co_host ? 2 : 1;
        }
        // Only the first entry of the competition counts.
        return 0;
    }
    return 0;
}
