#include "rules/tur_rule_group.h"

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
#include "rules/tur_cups.h"
#include "rules/tur_leagues.h"

#include <new>

namespace {

constexpr uint8_t any_level = 255;
constexpr int8_t monday = 2;
constexpr int8_t friday = 6;

constexpr int8_t january = 0;
constexpr int8_t may = 4;
constexpr int8_t june = 5;
constexpr int8_t july = 6;
constexpr int8_t august = 7;

// Foreign players counted in the match squad, and counted in it by a second rule.
constexpr uint8_t foreign_in_match_squad = 2;
constexpr uint8_t foreign_in_squad = 4;
// Bans at the 4th, 8th, 12th and 17th booking, then at every one.
constexpr uint8_t fourth_eighth_twelfth_then_seventeenth = 14;
// A limit on the foreign players a club holds, and the Austrian league the rules name
// beside Turkey's own top division: it matches no Turkish club's division.
constexpr int32_t austrian_league = 136543;

using group_binding::add_comp;
using group_binding::entry;
using group_binding::set_saturday_reserve_dates;

const DYNLIB::ENTRY_POINT tur_entry_points[] = {
    {"tur_get_settings", entry(tur_get_settings)},
    {"tur_setup_comps", entry(tur_setup_comps)},
    {"tur_setup_transfer_rules", entry(tur_setup_transfer_rules)},
    {"tur_setup_fixture_rules", entry(tur_setup_fixture_rules)},
    {"tur_setup_discipline_rules", entry(tur_setup_discipline_rules)},
    {"tur_get_minimum_division_teams", entry(tur_get_minimum_division_teams)},
};

} // namespace

const DYNLIB::TABLE tur_rule_table = {
    "TUR", tur_entry_points, static_cast<int16_t>(sizeof tur_entry_points / sizeof tur_entry_points[0])};

void TUR_TRANSFER_RULES::setup_rules(uint16_t)
{
    set_transfer_template_year(2000);
    add_window(0, 4, june, 2000, 0, 1, august, 2000, window_kinds::general, any_level, any_level);
    add_window(0, 1, january, 2001, 0, 20, january, 2001, window_kinds::general, any_level, any_level);
    add_transfer_limit(transfer_limit_types::foreign_players, 8, austrian_league);
    add_close_season(friday, 1, june, 2001, monday, 31, july, 2001);
    add_transfer_limit(transfer_limit_types::foreign_players, 8, tur_ids::top_division);
    // Naming no competition, the limit holds for every club whose division has none of its
    // own: below the top division no club may hold a foreign player.
    add_transfer_limit(transfer_limit_types::foreign_players, 0, -1);
    // The two windows overlap those above.
    add_window(0, 1, july, 2000, 0, 31, august, 2000, window_kinds::general, any_level, any_level);
    add_window(0, 1, january, 2001, 0, 31, january, 2001, window_kinds::general, any_level, any_level);
}

RULE_GROUP_SETTINGS *tur_get_settings()
{
    auto *settings = new (std::nothrow) RULE_GROUP_SETTINGS;
    if (!settings)
        return nullptr;
    settings->set_season_start(20, june);
    settings->add_league_id(tur_ids::top_division);
    settings->add_league_id(tur_ids::second_division);
    settings->add_league_id(tur_ids::third_level);
    // The third level's groups are played only at a greater depth.
    settings->default_depth = 1;
    settings->depth = 1;
    settings->weekday_kick_off = 2000;
    settings->saturday_kick_off = 1500;
    settings->sunday_kick_off = -1;
    settings->set_discipline_rules_count(1);
    settings->add_fixture_rule_sets(2);
    settings->get_reserve_leagues().flags = 33;
    // The top division's reserve sides and the youth sides of every level.
    set_saturday_reserve_dates(settings->add_reserve_league(0, 0, 24, 13, 0), 20, august, 10, may);
    set_saturday_reserve_dates(settings->add_reserve_league_range(3, 24, 13, 0, -1, -1), 20, august, 10, may);
    return settings;
}

void tur_setup_comps(RULE_GROUP *group, uint8_t)
{
    if (!group)
        return;
    add_comp(group, new (std::nothrow) TUR_PRM);
    add_comp(group, new (std::nothrow) TUR_CAT_A);
    add_comp(group, new (std::nothrow) TUR_CAT_B);
    add_comp(group, new (std::nothrow) TUR_CUP);
}

TRANSFER_RULES *tur_setup_transfer_rules()
{
    return new (std::nothrow) TUR_TRANSFER_RULES;
}

void tur_setup_fixture_rules(uint8_t index, FIXTURE_RULES *rules)
{
    if (!rules)
        return;
    auto *list = new (std::nothrow) SQUAD_SELECTION_RULES;
    if (!list)
        return;
    if (index == 0)
        list->add_rule(foreign_in_match_squad, 5, SQUAD_SELECTION_RULE::at_most);
    else
        list->add_rule(foreign_in_squad, 0, SQUAD_SELECTION_RULE::at_most);
    rules->set_rule_list(list);
}

void tur_setup_discipline_rules(uint8_t, DISCIPLINE_RULES *rules)
{
    if (!rules)
        return;
    // One match for every ban.
    rules->set_booking_rule(0, fourth_eighth_twelfth_then_seventeenth, {1});
    rules->set_dismissal_options(1, 0);
    rules->set_booking_ban_period(0, 0);
    rules->set_second_ban_period(0, 0);
}

void tur_get_minimum_division_teams(uint8_t, DIVISION_MIN_COUNTS *counts)
{
    if (!counts)
        return;
    const DATABASE *database = get_database();
    const DATABASE_TABLE *nations = database ? database->get_table(table_ids::nations) : nullptr;
    const auto *turkey = nations ? dynamic_cast<const NATION *>(nations->find_by_id(tur_ids::nation)) : nullptr;
    for (const int32_t id : {tur_ids::top_division, tur_ids::second_division, tur_ids::groups[0]})
        counts->set_division_limits(id, turkey, 18, DIVISION_MIN_COUNTS::maximum_is_minimum);
    for (const int32_t id : {tur_ids::groups[1], tur_ids::groups[2]})
        counts->set_division_limits(id, turkey, 17, DIVISION_MIN_COUNTS::maximum_is_minimum);
    counts->set_division_limits(tur_ids::lower_pool, turkey, 10, -1);
}
