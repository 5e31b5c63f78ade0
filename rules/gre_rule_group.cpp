/*
 * Supplies Greece's rules to the game through a table of named entry points. Functions that make
 * an object return null when memory runs out, and those that fill one ignore a null argument. The
 * division ids come from gre_leagues.h, and the settings, competitions and division sizes all rely
 * on them.
 */
#include "rules/gre_rule_group.h"

#include "competitions/fixture_rules.h"
#include "competitions/reserve_league_info.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "competitions/squad_selection_rules.h"
#include "database/clubs/division_min_counts.h"
#include "database/clubs/nation.h"
#include "database/database.h"
#include "database/database_table.h"
#include "rules/fre_rule_group.h"
#include "rules/gre_cups.h"
#include "rules/gre_leagues.h"
#include "rules/group_binding.h"

#include <new>

namespace {

constexpr uint8_t any_level = 255;
constexpr int8_t monday = 2;
constexpr int8_t friday = 6;

constexpr int8_t january = 0;
constexpr int8_t may = 4;
constexpr int8_t june = 5;
constexpr int8_t august = 7;

// Non-EU players in the match squad (one of the three ways of counting them).
constexpr uint8_t non_eu_in_match_squad = 7;

using group_binding::add_comp;
using group_binding::entry;
using group_binding::set_saturday_reserve_dates;

const DYNLIB::ENTRY_POINT gre_entry_points[] = {
    {"gre_get_settings", entry(gre_get_settings)},
    {"gre_setup_comps", entry(gre_setup_comps)},
    {"gre_setup_transfer_rules", entry(gre_setup_transfer_rules)},
    {"gre_setup_fixture_rules", entry(gre_setup_fixture_rules)},
    {"gre_setup_discipline_rules", entry(fre_setup_discipline_rules)},
    {"gre_get_minimum_division_teams", entry(gre_get_minimum_division_teams)},
};

} // namespace

const DYNLIB::TABLE gre_rule_table = {"GRE", gre_entry_points,
                                      static_cast<int16_t>(sizeof gre_entry_points / sizeof gre_entry_points[0])};

// The season is ignored: 2000 and 2001 stand for the first and second years of whichever season is
// played, and the template year is set before the dates that are written against it.
void GRE_TRANSFER_RULES::setup_rules(uint16_t)
{
    set_transfer_template_year(2000);
    add_window(0, 4, june, 2000, 0, 1, august, 2000, window_kinds::general, any_level, any_level);
    add_window(0, 1, january, 2001, 0, 20, january, 2001, window_kinds::general, any_level, any_level);
    // Every club without a limit of its own.
    add_transfer_limit(transfer_limit_types::non_eu_players, 5, -1);
    add_close_season(friday, 1, june, 2001, monday, 31, august, 2001);
}

RULE_GROUP_SETTINGS *gre_get_settings()
{
    auto *settings = new (std::nothrow) RULE_GROUP_SETTINGS;
    if (!settings)
        return nullptr;
    settings->set_season_start(20, june);
    settings->add_league_id(gre_ids::top_division);
    settings->add_league_id(gre_ids::second_division);
    settings->default_depth = 1;
    settings->depth = 1;
    settings->weekday_kick_off = 2000;
    settings->saturday_kick_off = 1500;
    // Not a clock time, unlike the two above, which read as 20:00 and 15:00. The leagues' own
    // Sunday slot carries -1 as well.
    settings->sunday_kick_off = -1;
    // A single set is enough because gre_setup_fixture_rules does not look at the index.
    settings->add_fixture_rule_sets(1);
    settings->get_reserve_leagues().flags = 32;
    // The reserve dates match the first and last dates of both divisions, 27 August and 20 May, so
    // they should be changed together.
    set_saturday_reserve_dates(settings->add_reserve_league_range(3, 22, 12, 0, -1, -1), 27, august, 20, may);
    return settings;
}

void gre_setup_comps(RULE_GROUP *group, uint8_t)
{
    if (!group)
        return;
    add_comp(group, new (std::nothrow) GRE_PREM);
    add_comp(group, new (std::nothrow) GRE_SEC);
    // The pool below the second division gets no competition here; it only supplies clubs,
    // including those that bring the cup's field to 52.
    add_comp(group, new (std::nothrow) GRE_CUP);
}

TRANSFER_RULES *gre_setup_transfer_rules()
{
    return new (std::nothrow) GRE_TRANSFER_RULES;
}

void gre_setup_fixture_rules(uint8_t, FIXTURE_RULES *rules)
{
    if (!rules)
        return;
    // Set before the list is allocated, so squad numbers are in use even when memory runs out and
    // the rule list is left as it was.
    rules->set_uses_squad_numbers(true);
    auto *list = new (std::nothrow) SQUAD_SELECTION_RULES;
    if (!list)
        return;
    list->add_rule(non_eu_in_match_squad, 5, SQUAD_SELECTION_RULE::at_most);
    rules->set_rule_list(list);
}

void gre_get_minimum_division_teams(uint8_t, DIVISION_MIN_COUNTS *counts)
{
    if (!counts)
        return;
    const DATABASE *database = get_database();
    const DATABASE_TABLE *nations = database ? database->get_table(table_ids::nations) : nullptr;
    // Null when the database, the table or the nation is absent; the limits are then still set,
    // with a null nation.
    const auto *greece = nations ? dynamic_cast<const NATION *>(nations->find_by_id(gre_ids::nation)) : nullptr;
    for (const int32_t id : {gre_ids::top_division, gre_ids::second_division})
        counts->set_division_limits(id, greece, 16, DIVISION_MIN_COUNTS::maximum_is_minimum);
    // The pool has a minimum of 90 and passes -1 where the divisions tie their maximum to their
    // minimum of 16. That is far more than the 20 clubs the cup takes from it when both divisions
    // are full.
    counts->set_division_limits(gre_ids::regional_pool, greece, 90, -1);
}
