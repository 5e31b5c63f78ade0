/*
 * Chooses the teams of the national sides' tournaments, enters them and dates the editions. The
 * selection helpers append to a list the caller holds, while the entering ones write into the
 * finals' own list with a reason. That reason later keeps hosts and holders out of the qualifying
 * entrants, so they must be entered before a selection that is given the finals.
 * NATIONAL_TOURNAMENT keeps its own copy of the identity and works out its opening day again
 * whenever the season year is set.
 */
#include "rules/national_tournaments.h"

#include "competitions/comp_records.h"
#include "competitions/find_comp.h"
#include "competitions/host_comp_choice.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/find_nation.h"
#include "foundation/qv_date.h"
#include "foundation/random.h"

namespace national_tournaments {

namespace {

// The list holds pointers, so each argument is the address of a TEAM pointer, and neither team may
// be null. Two comparisons give -1, 0 or 1 with no subtraction to overflow: 120 against 150 gives
// 0 - 1 = -1, so the lower reputation comes first.
int compare_by_reputation(const void *a, const void *b)
{
    const TEAM *first = *static_cast<const TEAM *const *>(a);
    const TEAM *second = *static_cast<const TEAM *const *>(b);
    return (first->get_reputation() > second->get_reputation()) - (first->get_reputation() < second->get_reputation());
}

// Cuts from the end, so the entries that stay keep their places. A negative keep leaves the list
// whole, and 0 empties it.
template <class T> void keep_first(ARRAY<T, int16_t> &list, int32_t keep)
{
    if (keep < 0)
        return;
    while (list.get_count() > keep)
        list.remove(list.get_count() - 1, false, true);
}

// The record's place may be empty or hold something other than a TEAM; the cast turns both into
// null.
TEAM *history_team(const ACTUAL_COMP &comp, int32_t place)
{
    const COMP_HISTORY *history = comp.get_history();
    return history ? dynamic_cast<TEAM *>(history->teams[place]) : nullptr;
}

} // namespace

bool held_after_2002(uint16_t season_year)
{
    return season_year > 2002;
}

bool held_after_2003(uint16_t season_year)
{
    return season_year > 2003;
}

// The years 2005 and 2006 fall between the two rules: 2004 is held, 2005 and 2006 are not, 2007
// is, 2008 is not and 2009 is.
bool copa_america_held(uint16_t season_year)
{
    if (season_year == 2004)
        return true;
    return season_year >= 2007 && season_year % 2 == 1;
}

TEAM *first_team_of(const NATION *nation)
{
    return nation ? dynamic_cast<TEAM *>(nation->get_team(0)) : nullptr;
}

// The co-host is tried even when the host nation has no first side, since only a missing host
// nation ends the work early.
void enter_hosts(ACTUAL_COMP &finals, bool with_co_host)
{
    const HOST_COMP_CHOICE *choice = finals.get_host_choice(false);
    if (!choice || !choice->host)
        return;
    if (TEAM *host = first_team_of(choice->host))
        finals.add_qualified_team(host, reasons::host, edition_entry, false);
    if (!with_co_host)
        return;
    if (TEAM *co_host = first_team_of(choice->co_host))
        finals.add_qualified_team(co_host, reasons::host, edition_entry, false);
}

void enter_holders(ACTUAL_COMP &finals, HOLDERS rule)
{
    TEAM *winners = history_team(finals, COMP_HISTORY::winner);
    const HOST_COMP_CHOICE *choice = finals.get_host_choice(false);
    const TEAM *host = choice ? first_team_of(choice->host) : nullptr;
    // With side A as winners, B as runners-up and A also the host, winners_or_runners_up enters B
    // and winners_unless_host enters nobody. This keeps the host from standing in the list twice.
    TEAM *holders = winners;
    if (winners && winners == host)
        holders = rule == HOLDERS::winners_or_runners_up ? history_team(finals, COMP_HISTORY::runner_up) : nullptr;
    if (holders)
        finals.add_qualified_team(holders, reasons::holders, edition_entry, false);
}

// One team may have several entries, so the search goes on past a qualified one until it finds
// another reason or the list ends.
bool is_entered_other_than_qualified(const ACTUAL_COMP &finals, const TEAM *team)
{
    const auto &entries = finals.get_qualified_teams();
    for (int32_t i = 0; i < entries.get_count(); ++i)
        if (const COMP_QUALIFIED_TEAM *entry = entries.get(i);
            entry && entry->team == team && entry->kind != reasons::qualified)
            return true;
    return false;
}

int16_t select_by_continent(ARRAY<TEAM *, int16_t> &list, int32_t continent_id, const ACTUAL_COMP *finals,
                            ENTRANT_ORDER order, int32_t maximum)
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *nations = database ? database->get_table(table_ids::nations) : nullptr;
    // A finals competition that is not played holds nobody.
    const ACTUAL_COMP *skip = finals && finals->is_active(true) ? finals : nullptr;
    // The new teams are gathered apart, so that sorting and cutting never touch what the caller's
    // list already holds.
    ARRAY<TEAM *, int16_t> chosen;
    for (int32_t i = 0; nations && i < nations->get_count(); ++i) {
        const auto *nation = dynamic_cast<const NATION *>(nations->get_record(i));
        const CONTINENT *continent = nation ? nation->get_continent() : nullptr;
        if (!continent || continent->get_unique_id() != continent_id)
            continue;
        TEAM *team = first_team_of(nation);
        if (!team || (skip && is_entered_other_than_qualified(*skip, team)))
            continue;
        chosen.add(team);
    }
    if (order == ENTRANT_ORDER::ranking)
        chosen.sort(TEAM::compare_by_nation);
    else if (order == ENTRANT_ORDER::reputation_from_lowest)
        chosen.sort(compare_by_reputation);
    // The cut comes after the sort, so the order decides who stays: with reputation_from_lowest
    // and a maximum of 4, the four weakest sides are kept.
    keep_first(chosen, maximum);
    int16_t added = 0;
    for (int32_t i = 0; i < chosen.get_count(); ++i)
        if (list.add(chosen.get(i)) >= 0)
            ++added;
    return added;
}

int16_t select_by_nations(ARRAY<TEAM *, int16_t> &list, const int32_t *nation_ids, int32_t count)
{
    int16_t added = 0;
    for (int32_t i = 0; nation_ids && i < count; ++i)
        if (TEAM *team = first_team_of(find_nation_by_id(nation_ids[i])); team && list.add(team) >= 0)
            ++added;
    return added;
}

// The shuffle comes first, so lot decides who is dropped. With first 2, last -1 and keep 4,
// entries 0 and 1 stay and two of the others join them.
void shuffle_and_keep(ARRAY<TEAM *, int16_t> &list, int32_t first, int32_t last, int32_t keep)
{
    shuffle(list, first, last);
    keep_first(list, keep);
}

void shuffle_and_keep(ARRAY<int32_t, int16_t> &list, int32_t first, int32_t last, int32_t keep)
{
    shuffle(list, first, last);
    keep_first(list, keep);
}

// An id that finds nothing, or something other than an ACTUAL_COMP, gives no team, just as an
// empty history does.
TEAM *holders_of(int32_t comp_id, bool runners_up)
{
    const auto *comp = dynamic_cast<const ACTUAL_COMP *>(find_comp_by_id(comp_id));
    if (!comp)
        return nullptr;
    return history_team(*comp, runners_up ? COMP_HISTORY::runner_up : COMP_HISTORY::winner);
}

// The id must be set before the link can be followed. Unlike get_active_finals, this does not ask
// whether the finals are played.
ACTUAL_COMP *link_finals(ACTUAL_COMP &qualifying, int32_t finals_id)
{
    qualifying.set_linked_comp(finals_id);
    return qualifying.get_linked_comp();
}

const ACTUAL_COMP *get_active_finals(const ACTUAL_COMP &qualifying)
{
    const ACTUAL_COMP *finals = qualifying.get_linked_comp();
    return finals && finals->is_active(true) ? finals : nullptr;
}

int32_t count_finals_hosts(const ACTUAL_COMP &qualifying, int32_t continent_id, int32_t region_id)
{
    const ACTUAL_COMP *finals = get_active_finals(qualifying);
    return finals ? finals->count_hosts_in_continent(continent_id, region_id) : 0;
}

void add_round_templates(ACTUAL_COMP &comp, uint16_t template_year, const TEMPLATE_ENTRY *entries, int32_t count)
{
    comp.set_fixture_template_year(template_year);
    for (int32_t i = 0; entries && i < count; ++i) {
        const TEMPLATE_ENTRY &entry = entries[i];
        comp.add_round_date(entry.hhmm, entry.weekday, entry.day, entry.month, template_year, entry.round_id,
                            entry.part, entry.venue_code, 255, -1);
    }
}

} // namespace national_tournaments

NATIONAL_TOURNAMENT::NATIONAL_TOURNAMENT(const TOURNAMENT_IDENTITY &identity)
    : ACTUAL_COMP(identity.comp_id, identity.type_code, -1), identity(identity)
{
    set_season_cycle(identity.cycle_years, identity.base_year);
    window_start_month = identity.window_start_month;
    window_start_year_offset = identity.window_start_year_offset;
    window_end_month = identity.window_end_month;
    window_end_year_offset = identity.window_end_year_offset;
    set_opening_day();
}

void NATIONAL_TOURNAMENT::set_season_year(const QV_SHORT_DATE &date)
{
    // The base must run first, because set_opening_day reads the season year that it chooses.
    ACTUAL_COMP::set_season_year(date);
    // The stage count takes a finals tournament its fixture block the first time: set
    // here, it is taken only by a tournament the world keeps, not by one made for a world
    // without its record and dropped at once, which would move every later block's id.
    set_stage_count(identity.stage_count);
    set_opening_day();
}

void NATIONAL_TOURNAMENT::set_opening_day()
{
    // The day of the year of the opening date in the year the edition opens, which a leap
    // year moves by one after February.
    QV_SHORT_DATE opening;
    // Until a season year is set the base year stands in, so a newly made tournament already has
    // an opening day.
    const int32_t year = get_season_year() > 0 ? get_season_year() + identity.opening_year_offset
                                               : identity.base_year + identity.opening_year_offset;
    opening.set_date(identity.opening_day, identity.opening_month, static_cast<uint16_t>(year), 0);
    // Setting the day clears the year offset.
    set_start_day(opening.get_day_of_year());
    set_start_year_offset(identity.opening_year_offset);
}
