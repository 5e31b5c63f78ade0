/*
 * Supplies Portugal's rules through a table of named entry points, so the game reaches the
 * functions by string. The settings fix how many fixture and discipline rule sets exist, and the
 * functions that fill those sets branch on the set's index. Transfer limits, settings and division
 * sizes take their league ids from por_ids and so speak of the same competitions. Objects come
 * from non-throwing new, and a null group, rule set or count table makes its function return at
 * once.
 */
#include "rules/por_rule_group.h"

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
#include "rules/group_binding.h"
#include "rules/por_cups.h"
#include "rules/por_leagues.h"

#include <new>

namespace {

constexpr uint8_t any_level = 255;
// Weekdays count from 1 at Sunday but months from 0 at January, so 6 is Friday as a day and July
// as a month.
constexpr int8_t sunday = 1;
constexpr int8_t friday = 6;

constexpr int8_t january = 0;
constexpr int8_t march = 2;
constexpr int8_t may = 4;
constexpr int8_t june = 5;
constexpr int8_t july = 6;
constexpr int8_t august = 7;

constexpr uint8_t registration_value = 30;

using group_binding::add_comp;
using group_binding::entry;
using group_binding::set_saturday_reserve_dates;

// The strings are the lookup keys. The table below takes its length from this array, so a new row
// is counted without another edit.
const DYNLIB::ENTRY_POINT por_entry_points[] = {
    {"por_get_settings", entry(por_get_settings)},
    {"por_setup_comps", entry(por_setup_comps)},
    {"por_setup_transfer_rules", entry(por_setup_transfer_rules)},
    {"por_setup_fixture_rules", entry(por_setup_fixture_rules)},
    {"por_setup_discipline_rules", entry(por_setup_discipline_rules)},
    {"por_get_minimum_division_teams", entry(por_get_minimum_division_teams)},
};

// The summer and the January registration periods.
void add_season_ranges(FIXTURE_RULES &rules, uint8_t value)
{
    // The years are those of a template season: it starts in July 2000, so its January carries
    // 2001.
    rules.add_registration_range(value, 0, 1, july, 2000, 0, 31, august, 2000);
    rules.add_registration_range(value, 0, 1, january, 2001, 0, 31, january, 2001);
}

} // namespace

const DYNLIB::TABLE por_rule_table = {"POR", por_entry_points,
                                      static_cast<int16_t>(sizeof por_entry_points / sizeof por_entry_points[0])};

void POR_TRANSFER_RULES::setup_rules(uint16_t)
{
    // The season year passed in is not used; the dates below are written for a season that starts
    // in 2000.
    set_transfer_template_year(2000);
    add_close_season(sunday, 28, may, 2001, friday, 19, august, 2001);
    add_window(0, 1, july, 2000, 0, 31, august, 2000, 1, any_level, any_level);
    add_window(0, 1, january, 2001, 0, 31, january, 2001, 1, any_level, any_level);
    // Non-EU players.
    add_transfer_limit(3, 6, por_ids::top_division);
    add_transfer_limit(3, 5, por_ids::second_division);
    add_transfer_limit(3, 2, por_ids::third_level);
}

RULE_GROUP_SETTINGS *por_get_settings()
{
    auto *settings = new (std::nothrow) RULE_GROUP_SETTINGS;
    if (!settings)
        return nullptr;
    settings->set_season_start(20, june);
    for (const int32_t id : {por_ids::top_division, por_ids::second_division, por_ids::third_level})
        settings->add_league_id(id);
    settings->default_depth = 1;
    settings->depth = 1;
    settings->add_invalid_fixture_day(1, january, 0);
    settings->weekday_kick_off = 1900;
    settings->saturday_kick_off = 1600;
    settings->sunday_kick_off = -1;
    // Four sets, because por_setup_fixture_rules treats indexes 1, 2 and 3 apart from the default.
    settings->add_fixture_rule_sets(4);
    settings->set_discipline_rules_count(2);
    settings->get_reserve_leagues().flags = 8;
    set_saturday_reserve_dates(settings->add_reserve_league(1, 0, 24, 13, 0), 20, august, 10, may);
    set_saturday_reserve_dates(settings->add_reserve_league_range(1, 24, 13, 0, 0, 4), 20, august, 10, may);
    return settings;
}

void por_setup_comps(RULE_GROUP *group, uint8_t)
{
    if (!group)
        return;
    // The regional divisions are not added here: POR_SECOND_B makes its own three.
    add_comp(group, new (std::nothrow) POR_PRM);
    add_comp(group, new (std::nothrow) POR_SECOND);
    add_comp(group, new (std::nothrow) POR_SECOND_B);
    add_comp(group, new (std::nothrow) POR_CUP);
    add_comp(group, new (std::nothrow) POR_SUPER_CUP);
}

TRANSFER_RULES *por_setup_transfer_rules()
{
    return new (std::nothrow) POR_TRANSFER_RULES;
}

void por_setup_fixture_rules(uint8_t index, FIXTURE_RULES *rules)
{
    if (!rules)
        return;
    FIXTURE_RULES::set_registration_reference_year(2000);
    add_season_ranges(*rules, registration_value);
    auto *list = new (std::nothrow) SQUAD_SELECTION_RULES;
    if (!list)
        return;
    int32_t non_eu_limit = 4;
    // These two sets get a second pair of ranges on the same dates as the default pair. Its value
    // follows the current season: 30 up to 2002, 28 in 2003 and 26 from 2004 on.
    if (index == 1 || index == 2) {
        const uint16_t year = RULE_GROUP::season_year();
        add_season_ranges(*rules, static_cast<uint8_t>(year <= 2002 ? 30 : year == 2003 ? 28 : 26));
    } else if (index == 3) {
        // This set gets one long range from July to the end of March besides the default pair, and
        // its match squads may hold one non-EU player instead of four.
        rules->add_registration_range(registration_value, 0, 1, july, 2000, 0, 31, march, 2001);
        non_eu_limit = 1;
    }
    list->add_rule(squad_rule_kinds::non_eu_in_match_squad, non_eu_limit, SQUAD_SELECTION_RULE::at_most);
    rules->set_rule_list(list);
}

void por_setup_discipline_rules(uint8_t index, DISCIPLINE_RULES *rules)
{
    if (!rules)
        return;
    // The booking rule and dismissal options go to sets 0 and 1, the two that the settings ask
    // for; the ban periods below apply whatever the index.
    if (index <= 1) {
        rules->set_booking_rule(0, 3, {2});
        rules->set_dismissal_options(1, 0);
    }
    rules->set_second_ban_period(0, 4);
    rules->set_booking_ban_period(1, 4);
}

void por_get_minimum_division_teams(uint8_t, DIVISION_MIN_COUNTS *counts)
{
    if (!counts)
        return;
    const DATABASE *database = get_database();
    const DATABASE_TABLE *nations = database ? database->get_table(table_ids::nations) : nullptr;
    // A missing database, table or nation record leaves this null, and the limits are still set,
    // with a null nation.
    const auto *portugal = nations ? dynamic_cast<const NATION *>(nations->find_by_id(por_ids::nation)) : nullptr;
    const struct
    {
        int32_t comp_id;
        int16_t teams;
    } leagues[] = {{por_ids::top_division, 18},
                   {por_ids::second_division, 18},
                   {por_ids::north_division, 20},
                   {por_ids::centre_division, 19},
                   {por_ids::south_division, 20}};
    for (const auto &league : leagues)
        counts->set_division_limits(league.comp_id, portugal, league.teams, DIVISION_MIN_COUNTS::maximum_is_minimum);
    counts->set_division_limits(por_ids::fourth_level, portugal, 90, -1);
}
