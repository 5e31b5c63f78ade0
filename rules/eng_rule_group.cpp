/*
 * Provides England's rules as six functions, published by name in an entry point table. One of
 * them creates the group's settings, with the season start, the league ids and the number of
 * fixture and discipline rule sets, and others fill those sets, add the competitions and create
 * the transfer rules. League ids and sizes here have to agree with the recipes in
 * rules/eng_leagues.cpp. Functions that are handed an object to fill return without effect when it
 * is null.
 */
#include "rules/eng_rule_group.h"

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
#include "rules/association_recipes.h"
#include "rules/eng_cups.h"
#include "rules/eng_leagues.h"
#include "rules/group_binding.h"

#include <new>

namespace {

constexpr uint8_t any_level = 255;
constexpr int8_t tuesday = 3;
constexpr int8_t saturday = 7;

// From 20 August to 10 May.
void set_reserve_dates(RESERVE_LEAGUE_INFO *info, uint8_t weekday, int16_t kick_off)
{
    // The pointer comes straight from the calls that add a reserve league, so one failed addition
    // is skipped and the others still get their dates.
    if (!info)
        return;
    info->weekday = weekday;
    info->kick_off = kick_off;
    // Index 0 holds the day and index 1 the month counted from 0, so 7 is August and 4 is May.
    info->first_date[0] = 20;
    info->first_date[1] = 7;
    info->last_date[0] = 10;
    info->last_date[1] = 4;
}

using group_binding::add_comp;
using group_binding::entry;

const DYNLIB::ENTRY_POINT eng_entry_points[] = {
    {"eng_get_settings", entry(eng_get_settings)},
    {"eng_setup_comps", entry(eng_setup_comps)},
    {"eng_setup_transfer_rules", entry(eng_setup_transfer_rules)},
    {"eng_setup_fixture_rules", entry(eng_setup_fixture_rules)},
    {"eng_setup_discipline_rules", entry(eng_setup_discipline_rules)},
    {"eng_get_minimum_division_teams", entry(eng_get_minimum_division_teams)},
};

} // namespace

// The entry count is computed from the array, so a new entry point needs only its own line there.
const DYNLIB::TABLE eng_rule_table = {"ENG", eng_entry_points,
                                      static_cast<int16_t>(sizeof eng_entry_points / sizeof eng_entry_points[0])};

void ENG_TRANSFER_RULES::setup_rules(uint16_t)
{
    set_transfer_template_year(2000);
    // Each date is weekday, day, month from 0 and year, and a weekday of 0 names no day. The
    // windows run from 6 June to 31 August 2000 and from 1 to 31 January 2001, both within the
    // template season that starts in 2000.
    add_window(tuesday, 6, 5, 2000, 0, 31, 7, 2000, 1, any_level, any_level);
    add_window(0, 1, 0, 2001, 0, 31, 0, 2001, 1, any_level, any_level);
    // Players under 24, then those over 23.
    add_loan_length_rule(4096, 2);
    add_loan_length_rule(7, 3);
    add_same_division_loan_ban(1, eng_ids::premier_league);
    add_loan_limit(1, 8, -1);
    add_loan_limit(2, 2, -1);
    add_work_permit_rule(3, 0, 0, 70, 0);
    add_work_permit_rule(1, 0, 2, 170, 0);
    add_work_permit_rule(2, 2, 3, 70, 0);
    add_work_permit_rule(0, 2, 3, 70, 1);
    // The same date order gives 6 June to 9 August 2001, the summer after the template season.
    add_close_season(tuesday, 6, 5, 2001, saturday, 9, 7, 2001);
}

RULE_GROUP_SETTINGS *eng_get_settings()
{
    auto *settings = new (std::nothrow) RULE_GROUP_SETTINGS;
    if (!settings)
        return nullptr;
    // 20 June.
    settings->set_season_start(20, 5);
    for (const int32_t id : {eng_ids::premier_league, eng_ids::first_division, eng_ids::second_division,
                             eng_ids::third_division, eng_ids::conference})
        settings->add_league_id(id);
    settings->default_depth = 3;
    settings->depth = 3;
    settings->weekday_kick_off = 1930;
    settings->saturday_kick_off = 1500;
    // Reserve squads and under-19 squads.
    settings->get_reserve_leagues().flags = 9;
    set_reserve_dates(settings->add_reserve_league(0, 0, 24, 13, 0), tuesday, 1900);
    set_reserve_dates(settings->add_reserve_league_range(0, 24, 13, 0, 0, 4), tuesday, 1900);
    set_reserve_dates(settings->add_reserve_league_range(1, 24, 13, 0, 0, 4), saturday, 1200);
    // Three sets have the indexes 0 to 2. eng_setup_fixture_rules treats index 2 differently, so a
    // smaller count would leave that case without a set.
    settings->add_fixture_rule_sets(3);
    settings->set_discipline_rules_count(1);
    return settings;
}

void eng_setup_comps(RULE_GROUP *group, uint8_t depth)
{
    if (!group)
        return;
    add_comp(group, new (std::nothrow) ENG_PRM);
    add_comp(group, new (std::nothrow) ENG_FIRST);
    add_comp(group, new (std::nothrow) ENG_SECOND);
    add_comp(group, new (std::nothrow) ENG_THIRD);
    add_comp(group, new (std::nothrow) ENG_CONF);
    add_comp(group, new (std::nothrow) ENG_FA_CUP);
    add_comp(group, new (std::nothrow) ENG_LEAGUE_CUP);
    add_comp(group, new (std::nothrow) ENG_CHARITY);
    // The two trophies are added from depth 4 on. The depth of 3 given in eng_get_settings stays
    // below that and yields the five leagues and three cups only.
    if (depth < 4)
        return;
    add_comp(group, new (std::nothrow) ENG_VANS_TROPHY);
    add_comp(group, new (std::nothrow) ENG_FA_TROPHY);
}

TRANSFER_RULES *eng_setup_transfer_rules()
{
    return new (std::nothrow) ENG_TRANSFER_RULES;
}

void eng_setup_fixture_rules(uint8_t index, FIXTURE_RULES *rules)
{
    if (!rules)
        return;
    // The list is allocated before rules is touched, so a failed allocation leaves the rules
    // exactly as they were.
    auto *list = new (std::nothrow) SQUAD_SELECTION_RULES;
    if (!list)
        return;
    if (index == 2)
        list->set_options(1);
    rules->set_rule_list(list);
    rules->set_uses_squad_numbers(true);
    // The new flag is combined with those already set, which a plain assignment would wipe out.
    rules->set_flags(static_cast<uint8_t>(rules->get_flags() | FIXTURE_RULES::no_trial_players));
}

// The index is ignored, so whichever set is passed gets the same rules; eng_get_settings asks for
// one.
void eng_setup_discipline_rules(uint8_t, DISCIPLINE_RULES *rules)
{
    if (!rules)
        return;
    rules->set_booking_rule(0, 10, {1});
    rules->set_dismissal_options(1, 0);
    rules->set_booking_ban_period(0, 3);
    rules->set_second_ban_period(0, 3);
}

void eng_get_minimum_division_teams(uint8_t, DIVISION_MIN_COUNTS *counts)
{
    if (!counts)
        return;
    const DATABASE *database = get_database();
    const DATABASE_TABLE *nations = database ? database->get_table(table_ids::nations) : nullptr;
    // If the database, the table or the record is missing, england is null and the limits below
    // are still set, with a null nation.
    const auto *england = nations ? dynamic_cast<const NATION *>(nations->find_by_id(eng_ids::nation)) : nullptr;
    // These sizes repeat the first number of each league's recipe. Changing a league's size means
    // changing both.
    const struct
    {
        int32_t comp_id;
        int16_t teams;
    } leagues[] = {{eng_ids::premier_league, 20},
                   {eng_ids::first_division, 24},
                   {eng_ids::second_division, 24},
                   {eng_ids::third_division, 24},
                   {eng_ids::conference, 22}};
    for (const auto &league : leagues)
        counts->set_division_limits(league.comp_id, england, league.teams, DIVISION_MIN_COUNTS::maximum_is_minimum);
    // The pool below the Conference gets a figure of 90 and, unlike the leagues, is not given
    // maximum_is_minimum.
    counts->set_division_limits(association_recipes::non_league_pool_id, england, 90, -1);
}
