/*
 * Builds the objects and numbers the game asks for through the entry point table, one function for
 * each request. Numbers tie the parts together: ita_get_settings creates the fixture and
 * discipline rule sets by count, and the two set-up functions then fill a set chosen by its index.
 * The under-19 leagues name set 4 there, so its age limit must stay under the same index in
 * ita_setup_fixture_rules. Allocations do not throw; a failure gives a null pointer.
 */
#include "rules/ita_rule_group.h"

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
#include "rules/group_binding.h"
#include "rules/ita_cups.h"
#include "rules/ita_leagues.h"

#include <new>

namespace {

constexpr uint8_t any_level = 255;
// Weekdays count from 1 for Sunday, while months count from 0, so a 5 in a month's place below is
// June.
constexpr int8_t tuesday = 3;
constexpr int8_t saturday = 7;
constexpr uint8_t under_19_squads = 1;
// The registration set with the limit on older players, for the under-19 leagues.
constexpr uint8_t under_19_rules = 4;

using group_binding::add_comp;
using group_binding::entry;

const DYNLIB::ENTRY_POINT ita_entry_points[] = {
    {"ita_get_settings", entry(ita_get_settings)},
    {"ita_setup_comps", entry(ita_setup_comps)},
    {"ita_setup_transfer_rules", entry(ita_setup_transfer_rules)},
    {"ita_setup_fixture_rules", entry(ita_setup_fixture_rules)},
    {"ita_setup_discipline_rules", entry(ita_setup_discipline_rules)},
    {"ita_get_minimum_division_teams", entry(ita_get_minimum_division_teams)},
};

} // namespace

// The row count comes from the array itself, so a new entry point needs only its row above.
const DYNLIB::TABLE ita_rule_table = {"ITA", ita_entry_points,
                                      static_cast<int16_t>(sizeof ita_entry_points / sizeof ita_entry_points[0])};

void ITA_TRANSFER_RULES::setup_rules(uint16_t season_year)
{
    set_transfer_template_year(2000);
    // The season starts in the summer of 2000, so its January, the 1st to the 31st, is written
    // with the year 2001. The summer window after it runs from 1 July to 31 August 2000.
    add_window(0, 1, 0, 2001, 0, 31, 0, 2001, 1, any_level, any_level);
    add_window(0, 1, 6, 2000, 0, 31, 7, 2000, 1, any_level, any_level);
    // The close season starts on 21 June and ends on 2 September, or on 9 September when
    // season_year is 2002.
    add_close_season(tuesday, 21, 5, 2000, saturday, season_year == ita_ids::first_season ? 9 : 2, 8, 2000);
    add_loan_limit(1, 6, ita_ids::third_level);
    add_loan_limit(1, 6, ita_ids::fourth_level);
    add_loan_length_rule(8191, 1);
}

RULE_GROUP_SETTINGS *ita_get_settings()
{
    auto *settings = new (std::nothrow) RULE_GROUP_SETTINGS;
    if (!settings)
        return nullptr;
    // 30 June.
    settings->set_season_start(30, 5);
    // The two lower levels are listed by their parent ids here, while the reserve leagues further
    // down need the id of each regional division.
    for (const int32_t id : {ita_ids::serie_a, ita_ids::serie_b, ita_ids::third_level, ita_ids::fourth_level})
        settings->add_league_id(id);
    settings->default_depth = 1;
    settings->depth = 1;
    // Christmas Day, New Year's Day and Boxing Day.
    settings->add_invalid_fixture_day(25, 11, 0);
    settings->add_invalid_fixture_day(1, 0, 0);
    settings->add_invalid_fixture_day(26, 11, 0);
    settings->weekday_kick_off = 1930;
    settings->saturday_kick_off = 1500;
    settings->get_reserve_leagues().flags = 9;
    for (const int32_t id : {ita_ids::serie_a, ita_ids::serie_b, ita_ids::c1_first, ita_ids::c1_second,
                             ita_ids::c2_first, ita_ids::c2_second, ita_ids::c2_third}) {
        // A league that cannot be added is passed over and the loop goes on, so the caller gets
        // settings with fewer reserve leagues and no sign of failure.
        RESERVE_LEAGUE_INFO *info = settings->add_reserve_league_for_comp(under_19_squads, id, under_19_rules);
        if (!info)
            continue;
        // Saturdays at noon from 30 August to 20 May.
        info->weekday = saturday;
        // Times are hours and minutes written as one number, so 1200 is noon and 1930 half past
        // seven in the evening.
        info->kick_off = 1200;
        info->first_date[0] = 30;
        info->first_date[1] = 7;
        info->last_date[0] = 20;
        info->last_date[1] = 4;
    }
    settings->set_discipline_rules_count(2);
    // Five sets have the indexes 0 to 4, and under_19_rules is the last of them. A smaller count
    // would leave the under-19 leagues naming a set that was not added.
    settings->add_fixture_rule_sets(5);
    return settings;
}

void ita_setup_comps(RULE_GROUP *group, uint8_t)
{
    if (!group)
        return;
    add_comp(group, new (std::nothrow) ITA_A);
    add_comp(group, new (std::nothrow) ITA_B);
    // The third and fourth levels go in as parent competitions; their regional divisions are not
    // added here.
    add_comp(group, new (std::nothrow) ITA_C1);
    add_comp(group, new (std::nothrow) ITA_C2);
    add_comp(group, new (std::nothrow) ITA_CUP);
    add_comp(group, new (std::nothrow) ITA_C_CUP);
    add_comp(group, new (std::nothrow) ITA_SUPER_CUP);
    add_comp(group, new (std::nothrow) ITA_C_SUPER_CUP);
}

TRANSFER_RULES *ita_setup_transfer_rules()
{
    return new (std::nothrow) ITA_TRANSFER_RULES;
}

// Set 0 gets an option, sets 1 and 2 squad numbers and set 4 the limit of two players over 19. Set
// 3 gets just an empty list and the flag shared by all.
void ita_setup_fixture_rules(uint8_t index, FIXTURE_RULES *rules)
{
    if (!rules)
        return;
    auto *list = new (std::nothrow) SQUAD_SELECTION_RULES;
    if (!list)
        return;
    if (index == 0)
        list->set_options(1);
    if (index == under_19_rules)
        list->add_rule(squad_rule_kinds::over_19, 2, SQUAD_SELECTION_RULE::at_most);
    rules->set_rule_list(list);
    rules->set_uses_squad_numbers(index == 1 || index == 2);
    // The flag is joined to those the set already has, so earlier flags survive.
    rules->set_flags(static_cast<uint8_t>(rules->get_flags() | FIXTURE_RULES::no_trial_players));
}

// Index 0 has its own figures, 11 and a ban period of 2; any other index gets 6 and 1.
void ita_setup_discipline_rules(uint8_t index, DISCIPLINE_RULES *rules)
{
    if (!rules)
        return;
    rules->set_booking_rule(0, index == 0 ? 11 : 6, {1});
    rules->set_second_ban_period(4, 0);
    rules->set_booking_ban_period(0, index == 0 ? 2 : 1);
    rules->set_dismissal_options(1, 0);
}

void ita_get_minimum_division_teams(uint8_t, DIVISION_MIN_COUNTS *counts)
{
    if (!counts)
        return;
    const DATABASE *database = get_database();
    const DATABASE_TABLE *nations = database ? database->get_table(table_ids::nations) : nullptr;
    // A missing database, table or nation record leaves this null, and the limits below are still
    // set with it.
    const auto *italy = nations ? dynamic_cast<const NATION *>(nations->find_by_id(ita_ids::nation)) : nullptr;
    const struct
    {
        int32_t comp_id;
        int16_t teams;
    } leagues[] = {{ita_ids::serie_a, 18},   {ita_ids::serie_b, 20},   {ita_ids::c1_first, 18},
                   {ita_ids::c1_second, 18}, {ita_ids::c2_first, 18}, {ita_ids::c2_second, 18},
                   {ita_ids::c2_third, 18}};
    // One number serves as both limits, so a division listed with 18 teams has 18 as its minimum
    // and its maximum.
    for (const auto &league : leagues)
        counts->set_division_limits(league.comp_id, italy, league.teams, DIVISION_MIN_COUNTS::maximum_is_minimum);
}
