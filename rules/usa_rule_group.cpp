/*
 * Supplies the United States' part of the competition rules through a table of named entry points,
 * each of which returns a new object or fills in one handed to it. The settings fix how many rule
 * sets there are, and the index arguments of the fixture and squad selection functions refer to
 * those sets. Competitions are created in one function and looked up by id in others, so the
 * transfer flags and the squad selection list take effect only when MLS can be found.
 */
#include "rules/usa_rule_group.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_stats.h"
#include "competitions/discipline_rules.h"
#include "competitions/find_comp.h"
#include "competitions/fixture_rules.h"
#include "competitions/reserve_league_info.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "competitions/squad_selection_rules.h"
#include "competitions/team_comp_stats.h"
#include "database/clubs/division_min_counts.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/find_club.h"
#include "foundation/cash.h"
#include "rules/association_recipes.h"
#include "rules/group_binding.h"
#include "rules/usa_cups.h"
#include "rules/usa_leagues.h"

#include <new>

namespace {

// Weekdays count from 1 for Sunday, but the months below count from 0 for January, so the two must
// not be mixed: 2 is Monday here and March there.
constexpr int8_t sunday = 1;
constexpr int8_t monday = 2;
constexpr int8_t tuesday = 3;
constexpr int8_t thursday = 5;
constexpr int8_t friday = 6;
constexpr int8_t saturday = 7;

constexpr int8_t january = 0;
constexpr int8_t february = 1;
constexpr int8_t march = 2;
constexpr int8_t august = 7;
constexpr int8_t october = 9;

constexpr uint8_t any_level = 255;
// The loan lengths open to any player.
constexpr uint16_t loan_lengths = 4103;
constexpr uint8_t any_player = 1;
// The competition flag of a league whose drafts the transfer market runs.
constexpr uint8_t draft_league = 0x04;
// The registration news the league's clubs get: the preliminary roster, then the final.
constexpr uint8_t preliminary_roster = 6;
constexpr uint8_t final_roster = 5;
// A ban at a running count of 21 bookings, each further one 11 later.
constexpr uint8_t booking_kind = 6;
constexpr uint8_t booking_scheme = 17;

using group_binding::add_comp;
using group_binding::entry;

const DYNLIB::ENTRY_POINT usa_entry_points[] = {
    {"usa_get_settings", entry(usa_get_settings)},
    {"usa_setup_comps", entry(usa_setup_comps)},
    {"usa_setup_transfer_rules", entry(usa_setup_transfer_rules)},
    {"usa_setup_fixture_rules", entry(usa_setup_fixture_rules)},
    {"usa_get_squad_selection_teams", entry(usa_get_squad_selection_teams)},
    {"usa_setup_discipline_rules", entry(usa_setup_discipline_rules)},
    {"usa_get_minimum_division_teams", entry(usa_get_minimum_division_teams)},
};

// Takes a 64-bit dollar amount but returns 32 bits, so the converted amount has to fit in an
// int32_t.
int32_t dollars_in_base_units(int64_t dollars)
{
    CASH cash;
    cash.set_from_converted(dollars, usa_money::dollars);
    return cash.get_amount();
}

// Turns pairs of rule kind and limit into a list in which each limit is an upper bound:
// {senior_internationals, 3} allows three and refuses a fourth. The list is heap-allocated and no
// pointer to it is kept here; the result is null when memory runs out.
SQUAD_SELECTION_RULES *new_rule_list(std::initializer_list<std::pair<uint8_t, int32_t>> limits)
{
    auto *list = new (std::nothrow) SQUAD_SELECTION_RULES;
    if (!list)
        return nullptr;
    for (const auto &limit : limits)
        list->add_rule(limit.first, limit.second, SQUAD_SELECTION_RULE::at_most);
    list->set_options(SQUAD_SELECTION_RULES::no_registration_needed);
    return list;
}

} // namespace

// The entry count is worked out from the array, so a row added above is counted without a change
// here.
const DYNLIB::TABLE usa_rule_table = {
    "USA", usa_entry_points, static_cast<int16_t>(sizeof usa_entry_points / sizeof usa_entry_points[0])};

void USA_TRANSFER_RULES::setup_rules(uint16_t)
{
    set_transfer_template_year(2000);
    add_close_season(monday, 16, october, 2001, friday, 21, march, 2002);
    // Open from the close season's start round the year to 15 August, that calendar day.
    add_window(monday, 16, october, 2001, 0, 15, august, 2001, window_kinds::general, any_level, any_level);
    add_loan_length_rule(loan_lengths, any_player);
    add_transfer_limit(transfer_limit_types::discovery_players, 4, usa_ids::mls);
    add_transfer_limit(transfer_limit_types::discovery_signings, 2, usa_ids::mls);

    TRANSFER_DRAFT_RULE superdraft;
    superdraft.comp_id = usa_ids::mls;
    superdraft.first_value = 70;
    superdraft.set_first_day(sunday, 30, january, 2000);
    superdraft.second_value = 60;
    superdraft.set_second_day(sunday, 13, february, 2000);
    // The 6 here and the 1 for the Waiver Draft equal the picks per club that
    // USA_MLS::allocate_draft_picks gives out, so keep them in step. With ten clubs that makes 60
    // Superdraft picks and 10 Waiver Draft picks.
    superdraft.first_byte = 6;
    superdraft.second_byte = 0;
    add_draft(superdraft);
    TRANSFER_DRAFT_RULE waiver_draft;
    waiver_draft.comp_id = usa_ids::mls;
    waiver_draft.first_value = 0;
    waiver_draft.set_first_day(sunday, 30, january, 2000);
    waiver_draft.second_value = 0;
    // Falls two days after the preliminary roster deadline of 15 February, which carries
    // release_to_draft; the Superdraft's second day, 13 February, comes before it. Moving any of
    // these dates can change that order.
    waiver_draft.set_second_day(thursday, 17, february, 2000);
    waiver_draft.first_byte = 1;
    waiver_draft.second_byte = 1;
    add_draft(waiver_draft);

    // The cast gives null both for a missing club and for one of another class, and the step is
    // then skipped. The amount is assigned, not added, so running the setup again does not pile up
    // money.
    if (auto *body = dynamic_cast<LEAGUE_BODY_CLUB *>(find_club_by_id(usa_ids::league_body_club))) {
        body->money_amount = dollars_in_base_units(usa_money::body_amount);
        body->body_flag = 1;
    }
    set_comp_flags(usa_ids::mls, draft_league);
}

void USA_TRANSFER_RULES::set_comp_flags(int32_t comp_id, uint8_t bits)
{
    // The new bits are OR-ed in so that flags already set survive: 0x01 with 0x04 gives 0x05. An
    // unknown id changes nothing.
    if (COMP *comp = find_comp_by_id(comp_id))
        comp->set_transfer_flags(static_cast<uint8_t>(comp->get_transfer_flags() | bits));
}

RULE_GROUP_SETTINGS *usa_get_settings()
{
    auto *settings = new (std::nothrow) RULE_GROUP_SETTINGS;
    if (!settings)
        return nullptr;
    // With a mid-January start, the drafts from 30 January, the roster deadlines and the October
    // date all fall in one season and one calendar year.
    settings->set_season_start(14, january);
    settings->add_league_id(usa_ids::mls);
    settings->add_league_id(usa_ids::a_league);
    settings->add_league_id(usa_ids::third_division);
    settings->first_depth = 1;
    settings->default_depth = 0;
    settings->depth = 0;
    settings->lead_in_days = 55;
    settings->weekday_kick_off = 1930;
    settings->saturday_kick_off = 2100;
    settings->sunday_kick_off = -1;
    settings->get_reserve_leagues().flags = 0;
    settings->set_discipline_rules_count(1);
    // Set 0 registers the league's squads; set 1 stays empty.
    settings->add_fixture_rule_sets(2);
    return settings;
}

void usa_setup_comps(RULE_GROUP *group, uint8_t)
{
    if (!group)
        return;
    // Reached only with a group to add to; without the check above, the new competitions would
    // have nowhere to go.
    add_comp(group, new (std::nothrow) USA_MLS);
    add_comp(group, new (std::nothrow) USA_A_LEAGUE);
    add_comp(group, new (std::nothrow) USA_D3_LEAGUE);
    add_comp(group, new (std::nothrow) USA_OPEN_CUP);
    add_comp(group, new (std::nothrow) USA_ALL_STARS);
    add_comp(group, new (std::nothrow) USA_COMBINE);
}

TRANSFER_RULES *usa_setup_transfer_rules()
{
    // The object comes back without its rules; they exist only after setup_rules has run on it.
    return new (std::nothrow) USA_TRANSFER_RULES;
}

void usa_setup_fixture_rules(uint8_t index, FIXTURE_RULES *rules)
{
    const int32_t salary_cap = dollars_in_base_units(usa_money::salary_cap);
    if (index != 0 || !rules)
        return;
    // A static call, so the year is not held by this one rule set. The deadlines below are all
    // written in the same year, 2000.
    FIXTURE_RULES::set_registration_reference_year(2000);
    // The list in force before the first deadline; the October list has the same single limit, so
    // the year ends as it began.
    rules->set_rule_list(new_rule_list({{squad_rule_kinds::senior_internationals, 3}}));
    using DATE = SQUAD_SELECTION_DEADLINE_DATE;
    // The preliminary roster in February, the final one, under the salary cap, in March;
    // in October nobody registers and the set's rules go.
    rules->add_deadline_date(24, 0, tuesday, 15, february, 2000, DATE::release_to_draft | DATE::keep_totals,
                             new_rule_list({{squad_rule_kinds::over_23, 20},
                                            {squad_rule_kinds::senior_internationals, 3},
                                            {squad_rule_kinds::squad_size, 26}}));
    // Tighter than February: a squad of 26 with 20 players over 23 met the earlier limits, but
    // must now lose at least two of those 20 to meet both 18 and 24.
    rules->add_deadline_date(22, 0, friday, 17, march, 2000,
                             DATE::rules_take_over | DATE::release_rest | DATE::keep_totals,
                             new_rule_list({{squad_rule_kinds::over_23, 18},
                                            {squad_rule_kinds::senior_internationals, 3},
                                            {squad_rule_kinds::salary_cap, salary_cap},
                                            {squad_rule_kinds::squad_size, 24}}));
    rules->add_deadline_date(0, 0, saturday, 16, october, 2000,
                             DATE::rules_take_over | DATE::totals_only | DATE::keep_totals,
                             new_rule_list({{squad_rule_kinds::senior_internationals, 3}}));
}

void usa_get_squad_selection_teams(uint8_t set_index, uint8_t date_position,
                                   ARRAY<SQUAD_SELECTION_TEAM, int16_t> *list)
{
    if (set_index != 0 || !list)
        return;
    // If MLS is missing or is not an ACTUAL_COMP, stats stays null, the loop never runs and the
    // list is left as it was.
    auto *league = dynamic_cast<ACTUAL_COMP *>(find_comp_by_id(usa_ids::mls));
    const COMP_STATS *stats = league ? league->get_comp_stats() : nullptr;
    for (int32_t i = 0; stats && i < stats->get_count(); ++i) {
        const TEAM_COMP_STATS *entry = stats->get_entry(i);
        // Entries without a team are passed over, so fewer teams than get_count() may be added.
        if (!entry || !entry->team)
            continue;
        SQUAD_SELECTION_TEAM team;
        team.team = entry->team;
        team.comp = league;
        // Position 0 is the February deadline; every later position, October's included, gets the
        // final roster code.
        team.selection_code = date_position == 0 ? preliminary_roster : final_roster;
        list->add(team);
    }
}

void usa_setup_discipline_rules(uint8_t, DISCIPLINE_RULES *rules)
{
    if (!rules)
        return;
    // Counting on from the first ban at 21, the next ones come at 32 and 43.
    rules->set_booking_rule(booking_kind, booking_scheme, {1});
    rules->set_dismissal_options(1, 1);
    rules->set_booking_ban_period(0, 3);
    rules->set_second_ban_period(0, 3);
}

void usa_get_minimum_division_teams(uint8_t, DIVISION_MIN_COUNTS *counts)
{
    if (!counts)
        return;
    const DATABASE *database = get_database();
    const DATABASE_TABLE *nations = database ? database->get_table(table_ids::nations) : nullptr;
    // Ends up null if the database, the nations table or the record is missing, and is then passed
    // on as null below.
    const auto *usa = nations ? dynamic_cast<const NATION *>(nations->find_by_id(usa_ids::nation)) : nullptr;
    const struct
    {
        int32_t comp_id;
        int16_t teams;
    } leagues[] = {{usa_ids::mls, 10}, {usa_ids::a_league, 18}, {usa_ids::third_division, 18}};
    // The leagues are identified by competition id alone, with one figure serving as both minimum
    // and maximum, such as 10 for MLS. The non-league pool after the loop is the only entry that
    // also names the nation.
    for (const auto &league : leagues)
        counts->set_division_limits(league.comp_id, nullptr, league.teams, DIVISION_MIN_COUNTS::maximum_is_minimum);
    counts->set_division_limits(association_recipes::non_league_pool_id, usa, 6, -1);
}
