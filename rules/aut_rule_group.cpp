/*
 * Publishes Austria's rules as a table of named entry points under the code "AUT", each building
 * or filling one part of the rule set. The settings declare two fixture rule sets and two
 * discipline rule sets, and the setup functions then fill one set per call, chosen by index. Set 0
 * serves the top division and the cups, and set 1 the second division, through the
 * fixture_rules_index that the competitions carry. Entry points that are given an object to fill
 * do nothing when it is null.
 */
#include "rules/aut_rule_group.h"

#include "competitions/discipline_rules.h"
#include "competitions/fixture_rules.h"
#include "competitions/reserve_league_info.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "competitions/squad_selection_rules.h"
#include "database/clubs/division_min_counts.h"
#include "database/clubs/nation.h"
#include "database/database.h"
#include "database/database_table.h"
#include "rules/aut_cups.h"
#include "rules/aut_leagues.h"
#include "rules/group_binding.h"

#include <new>

namespace {

constexpr uint8_t any_level = 255;
constexpr int8_t sunday = 1;
constexpr int8_t friday = 6;

// Months count from zero, weekdays from Sunday as 1.
constexpr int8_t january = 0;
constexpr int8_t may = 4;
constexpr int8_t june = 5;
constexpr int8_t july = 6;
constexpr int8_t august = 7;

// Counted in the match squad: non-EU players (one of the three ways of counting them) and
// foreign players (likewise).
constexpr uint8_t non_eu_in_match_squad = 7;
constexpr uint8_t foreign_in_match_squad = 4;

// Bans at every fifth booking, and at every third.
constexpr uint8_t every_fifth_booking = 3;
constexpr uint8_t every_third_booking = 2;

using group_binding::add_comp;
using group_binding::entry;
using group_binding::set_saturday_reserve_dates;

// Each function is paired with the text name it is looked up by, so renaming a function does not
// by itself change its published name.
const DYNLIB::ENTRY_POINT aut_entry_points[] = {
    {"aut_get_settings", entry(aut_get_settings)},
    {"aut_setup_comps", entry(aut_setup_comps)},
    {"aut_setup_transfer_rules", entry(aut_setup_transfer_rules)},
    {"aut_setup_fixture_rules", entry(aut_setup_fixture_rules)},
    {"aut_setup_discipline_rules", entry(aut_setup_discipline_rules)},
    {"aut_get_minimum_division_teams", entry(aut_get_minimum_division_teams)},
};

} // namespace

// The count is computed from the array, so a new entry needs no change here. The header's extern
// declaration gives this const table external linkage; without it the table would be local to this
// source.
const DYNLIB::TABLE aut_rule_table = {"AUT", aut_entry_points,
                                      static_cast<int16_t>(sizeof aut_entry_points / sizeof aut_entry_points[0])};

void AUT_TRANSFER_RULES::setup_rules(uint16_t)
{
    // The dates below describe one season starting in 2000: 2001 stands for its second calendar
    // year. The season year passed in is not used.
    set_transfer_template_year(2000);
    // The close season begins on 11 June, the same day as the summer transfer window below, and
    // ends on 7 July, while that window stays open until 31 August.
    add_close_season(sunday, 11, june, 2000, friday, 7, july, 2000);
    add_transfer_limit(transfer_limit_types::non_eu_players, 5, aut_ids::top_division);
    add_transfer_limit(transfer_limit_types::non_eu_players, 3, aut_ids::second_division);
    add_loan_length_rule(4096, 1);
    add_window(0, 11, june, 2000, 0, 31, august, 2000, window_kinds::general, any_level, any_level);
    add_window(0, 1, january, 2001, 0, 31, january, 2001, window_kinds::general, any_level, any_level);
}

RULE_GROUP_SETTINGS *aut_get_settings()
{
    auto *settings = new (std::nothrow) RULE_GROUP_SETTINGS;
    if (!settings)
        return nullptr;
    settings->set_season_start(20, june);
    settings->add_league_id(aut_ids::top_division);
    settings->add_league_id(aut_ids::second_division);
    settings->default_depth = 1;
    settings->depth = 1;
    settings->weekday_kick_off = 2000;
    settings->saturday_kick_off = 1500;
    settings->sunday_kick_off = -1;
    // Two sets of each kind, matching the indexes 0 and 1 that the setup functions below tell
    // apart.
    settings->set_discipline_rules_count(2);
    settings->add_fixture_rule_sets(2);
    settings->get_reserve_leagues().flags = 33;
    // Both reserve league entries play between 20 August and 10 May.
    set_saturday_reserve_dates(settings->add_reserve_league(0, 0, 18, 10, 0), 20, august, 10, may);
    set_saturday_reserve_dates(settings->add_reserve_league_range(3, 22, 12, 0, -1, -1), 20, august, 10, may);
    return settings;
}

void aut_setup_comps(RULE_GROUP *group, uint8_t)
{
    if (!group)
        return;
    // The new objects go straight to the group, and no pointer to them is kept here.
    add_comp(group, new (std::nothrow) AUT_PREM);
    add_comp(group, new (std::nothrow) AUT_FIRST);
    add_comp(group, new (std::nothrow) AUT_CUP);
    add_comp(group, new (std::nothrow) AUT_SUPER_CUP);
}

TRANSFER_RULES *aut_setup_transfer_rules()
{
    return new (std::nothrow) AUT_TRANSFER_RULES;
}

void aut_setup_fixture_rules(uint8_t index, FIXTURE_RULES *rules)
{
    if (!rules)
        return;
    // Set before the index is checked, so a set above 1 still uses squad numbers even though it
    // gets no list.
    rules->set_uses_squad_numbers(true);
    if (index > 1)
        return;
    // If the list cannot be allocated, the rules keep the squad number setting and have no
    // selection limits.
    auto *list = new (std::nothrow) SQUAD_SELECTION_RULES;
    if (!list)
        return;
    // Higher indexes have already returned, so the else branch is set 1.
    if (index == 0) {
        list->add_rule(non_eu_in_match_squad, 5, SQUAD_SELECTION_RULE::at_most);
    } else {
        list->add_rule(squad_rule_kinds::under_21, 4, SQUAD_SELECTION_RULE::at_most);
        list->add_rule(squad_rule_kinds::under_23, 2, SQUAD_SELECTION_RULE::at_most);
        list->add_rule(foreign_in_match_squad, 3, SQUAD_SELECTION_RULE::at_most);
    }
    rules->set_rule_list(list);
}

// Only index 0 is tested for; any other index gets the stricter rule. Under set 0 the fifth
// booking brings a one-match ban, under set 1 the third does.
void aut_setup_discipline_rules(uint8_t index, DISCIPLINE_RULES *rules)
{
    if (!rules)
        return;
    // One match for every ban.
    rules->set_booking_rule(0, index == 0 ? every_fifth_booking : every_third_booking, {1});
    rules->set_dismissal_options(1, 0);
    rules->set_booking_ban_period(0, 3);
    rules->set_second_ban_period(0, 3);
}

void aut_get_minimum_division_teams(uint8_t, DIVISION_MIN_COUNTS *counts)
{
    if (!counts)
        return;
    // A missing database, table or record leaves the nation null, and the limits are still
    // registered with that null nation.
    const DATABASE *database = get_database();
    const DATABASE_TABLE *nations = database ? database->get_table(table_ids::nations) : nullptr;
    const auto *austria = nations ? dynamic_cast<const NATION *>(nations->find_by_id(aut_ids::nation)) : nullptr;
    // With the maximum tied to the minimum, each division holds exactly ten clubs.
    for (const int32_t id : {aut_ids::top_division, aut_ids::second_division})
        counts->set_division_limits(id, austria, 10, DIVISION_MIN_COUNTS::maximum_is_minimum);
    // The regional level needs at least 45 clubs, since the second division's play-off takes its
    // two clubs from there.
    counts->set_division_limits(aut_ids::regional_pool, austria, 45, -1);
}
