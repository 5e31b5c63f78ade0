/*
 * Publishes a table that ties six entry names to the functions defined below, so that code holding
 * the table can reach them by name. One function builds the group's settings, another adds six
 * competitions to a rule group, and the rest supply transfer rules, squad selection, discipline
 * and division sizes. Functions handed an object fill it in place and return at once when it is
 * null, while those that create an object return null when memory runs out. Months are written
 * from zero throughout, so 5 is June.
 */
#include "rules/nir_rule_group.h"

#include "competitions/discipline_rules.h"
#include "competitions/fixture_rules.h"
#include "competitions/reserve_league_info.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "competitions/squad_selection_rules.h"
#include "database/clubs/division_min_counts.h"
#include "rules/group_binding.h"
#include "rules/nir_cups.h"
#include "rules/nir_leagues.h"

#include <new>

namespace {

constexpr uint8_t any_level = 255;
constexpr int8_t sunday = 1;
constexpr int8_t friday = 6;

using group_binding::add_comp;
using group_binding::entry;
using group_binding::set_saturday_reserve_dates;

const DYNLIB::ENTRY_POINT nir_entry_points[] = {
    {"nir_get_settings", entry(nir_get_settings)},
    {"nir_setup_comps", entry(nir_setup_comps)},
    {"nir_setup_transfer_rules", entry(nir_setup_transfer_rules)},
    {"nir_setup_fixture_rules", entry(nir_setup_fixture_rules)},
    {"nir_setup_discipline_rules", entry(nir_setup_discipline_rules)},
    {"nir_get_minimum_division_teams", entry(nir_get_minimum_division_teams)},
};

} // namespace

// The count is worked out from the array, so a new entry needs no second edit; the six entries
// above give 6.
const DYNLIB::TABLE nir_rule_table = {"NIR", nir_entry_points,
                                      static_cast<int16_t>(sizeof nir_entry_points / sizeof nir_entry_points[0])};

// The year passed in is ignored. Dates are written for a season that starts in template year 2000,
// with 2001 for what falls after New Year, and a new date has to follow the same pattern.
void NIR_TRANSFER_RULES::setup_rules(uint16_t)
{
    set_transfer_template_year(2000);
    // Month 6 is July and month 7 August, so the first window runs from 1 July to 31 August 2000;
    // the next covers 1 to 31 January 2001.
    add_window(0, 1, 6, 2000, 0, 31, 7, 2000, 1, any_level, any_level);
    add_window(0, 1, 0, 2001, 0, 31, 0, 2001, 1, any_level, any_level);
    // Any player.
    add_loan_length_rule(8188, 1);
    add_work_permit_rule(3, 1, 0, 70, 0);
    add_work_permit_rule(1, 0, 2, 170, 0);
    add_work_permit_rule(2, 2, 3, 70, 0);
    add_work_permit_rule(0, 2, 3, 70, 1);
    // From 20 June to 31 July 2001: it opens on the same day and month as the season start in
    // nir_get_settings, so the two dates belong together.
    add_close_season(sunday, 20, 5, 2001, friday, 31, 6, 2001);
}

RULE_GROUP_SETTINGS *nir_get_settings()
{
    auto *settings = new (std::nothrow) RULE_GROUP_SETTINGS;
    if (!settings)
        return nullptr;
    // 20 June.
    settings->set_season_start(20, 5);
    settings->add_league_id(nir_ids::premier_division);
    settings->add_league_id(nir_ids::first_division);
    settings->default_depth = 1;
    settings->depth = 1;
    // Times are hours times 100 plus minutes: 1930 is 19:30 and 1500 is 15:00.
    settings->weekday_kick_off = 1930;
    settings->saturday_kick_off = 1500;
    // No fixture on a Sunday.
    settings->add_invalid_fixture_day(-1, 255, sunday);
    settings->get_reserve_leagues().flags = 33;
    set_saturday_reserve_dates(settings->add_reserve_league(0, 0, 38, 20, 0), 20, 7, 10, 4);
    set_saturday_reserve_dates(settings->add_reserve_league_range(3, 22, 12, 0, -1, -1), 20, 7, 10, 4);
    // Neither a discipline nor a fixture rule set of its own.
    settings->set_discipline_rules_count(0);
    return settings;
}

void nir_setup_comps(RULE_GROUP *group, uint8_t)
{
    // Checked before anything is created, because the competitions below would otherwise be
    // allocated with no group to take them.
    if (!group)
        return;
    add_comp(group, new (std::nothrow) NIR_PREM);
    add_comp(group, new (std::nothrow) NIR_FIRST);
    add_comp(group, new (std::nothrow) NIR_CUP);
    add_comp(group, new (std::nothrow) NIR_LEAGUE_CUP);
    add_comp(group, new (std::nothrow) NIR_ULSTER_CUP);
    add_comp(group, new (std::nothrow) NIR_ANTRIM_SHIELD);
}

TRANSFER_RULES *nir_setup_transfer_rules()
{
    return new (std::nothrow) NIR_TRANSFER_RULES;
}

void nir_setup_fixture_rules(uint8_t index, FIXTURE_RULES *rules)
{
    if (!rules)
        return;
    auto *list = new (std::nothrow) SQUAD_SELECTION_RULES;
    // On a failed allocation the rules keep whatever list they had before the call.
    if (!list)
        return;
    // Only set 0 gets option 1; every other index gets 0.
    list->set_options(index == 0 ? 1 : 0);
    rules->set_rule_list(list);
}

void nir_setup_discipline_rules(uint8_t, DISCIPLINE_RULES *rules)
{
    if (!rules)
        return;
    rules->set_booking_rule(0, 9, {1});
    rules->set_second_ban_period(4, 3);
    rules->set_booking_ban_period(0, 3);
    rules->set_dismissal_options(1, 0);
}

void nir_get_minimum_division_teams(uint8_t, DIVISION_MIN_COUNTS *counts)
{
    if (!counts)
        return;
    // 12 and 8 are the division sizes of the 2002 format, so they have to agree with the sizes the
    // leagues use in that season.
    counts->set_division_limits(nir_ids::premier_division, nullptr, 12, DIVISION_MIN_COUNTS::maximum_is_minimum);
    counts->set_division_limits(nir_ids::first_division, nullptr, 8, DIVISION_MIN_COUNTS::maximum_is_minimum);
    counts->set_division_limits(nir_ids::unplayed_division, nullptr, 44, DIVISION_MIN_COUNTS::maximum_is_minimum);
}
