/*
 * Supplies France's rules to the game through a table of named entry points. Each entry is a plain
 * function that either creates an object and returns it or fills in one that the caller passes.
 * The settings say how many fixture and discipline rule sets exist, and the matching setup
 * functions then fill a set by its index. Objects are created with non-throwing new, so a lack of
 * memory shows up as a null result or an object left as it was.
 */
#include "rules/fre_rule_group.h"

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
#include "rules/fre_cups.h"
#include "rules/fre_leagues.h"
#include "rules/group_binding.h"

#include <new>

namespace {

constexpr uint8_t any_level = 255;
constexpr int8_t sunday = 1;
constexpr int8_t tuesday = 3;
constexpr int8_t friday = 6;
// Players who do not count as EU players.
constexpr uint8_t non_eu_players = 7;
constexpr uint8_t transfer_limit_kind = 4;

// From 10 September to 28 May, four points a win, two a draw and one a defeat.
void set_reserve_dates(RESERVE_LEAGUE_INFO *info, uint8_t weekday, int16_t kick_off)
{
    // The settings pass the result of adding a reserve league straight in, so a league that could
    // not be added ends here.
    if (!info)
        return;
    info->weekday = weekday;
    info->kick_off = kick_off;
    info->first_date[0] = 10;
    // Months count from 0: 8 is September here and 4 is May below.
    info->first_date[1] = 8;
    info->last_date[0] = 28;
    info->last_date[1] = 4;
    info->points[0] = 4;
    info->points[1] = 2;
    info->points[2] = 1;
    info->fourth_league_option = 1;
}

using group_binding::add_comp;
using group_binding::entry;

// The strings are the published names and begin with fra_, while the functions begin with fre_.
// Renaming a function leaves its published name alone, but each pair has to be kept matched by
// hand.
const DYNLIB::ENTRY_POINT fre_entry_points[] = {
    {"fra_get_settings", entry(fre_get_settings)},
    {"fra_setup_comps", entry(fre_setup_comps)},
    {"fra_setup_transfer_rules", entry(fre_setup_transfer_rules)},
    {"fra_setup_fixture_rules", entry(fre_setup_fixture_rules)},
    {"fra_setup_discipline_rules", entry(fre_setup_discipline_rules)},
    {"fra_get_minimum_division_teams", entry(fre_get_minimum_division_teams)},
};

} // namespace

// The count is worked out from the array, so a new entry is included without further change.
const DYNLIB::TABLE fre_rule_table = {"FRA", fre_entry_points,
                                      static_cast<int16_t>(sizeof fre_entry_points / sizeof fre_entry_points[0])};

// The season year is ignored: the dates are written for 2000-01, with 2000 given as the template
// year.
void FRE_TRANSFER_RULES::setup_rules(uint16_t)
{
    set_transfer_template_year(2000);
    add_transfer_limit(transfer_limit_kind, 5, fre_ids::first_division);
    add_transfer_limit(transfer_limit_kind, 3, fre_ids::second_division);
    add_transfer_limit(transfer_limit_kind, 3, fre_ids::national);
    // Months count from 0, so this runs from Tuesday 6 June to 31 August 2000. The second window
    // gives no weekday and passes 0 there.
    add_window(tuesday, 6, 5, 2000, 0, 31, 7, 2000, 1, any_level, any_level);
    // January only: a window to 31 December would wrap round the whole year.
    add_window(0, 1, 0, 2001, 0, 31, 0, 2001, 1, any_level, any_level);
    add_close_season(friday, 1, 5, 2001, friday, 14, 6, 2001);
}

RULE_GROUP_SETTINGS *fre_get_settings()
{
    auto *settings = new (std::nothrow) RULE_GROUP_SETTINGS;
    if (!settings)
        return nullptr;
    // 20 June.
    settings->set_season_start(20, 5);
    for (const int32_t id : {fre_ids::first_division, fre_ids::second_division, fre_ids::national})
        settings->add_league_id(id);
    settings->default_depth = 2;
    settings->depth = 2;
    settings->weekday_kick_off = 2000;
    settings->saturday_kick_off = 2000;
    settings->sunday_kick_off = 1500;
    settings->set_discipline_rules_count(1);
    // Set 1 differs from the other two in its limit on non-EU players; see
    // fre_setup_fixture_rules.
    settings->add_fixture_rule_sets(3);
    settings->get_reserve_leagues().flags = 33;
    set_reserve_dates(settings->add_reserve_league(3, 0, 38, 20, 0), sunday, 1300);
    set_reserve_dates(settings->add_reserve_league_range(0, 38, 20, 0, -1, -1), friday, 2000);
    return settings;
}

void fre_setup_comps(RULE_GROUP *group, uint8_t)
{
    if (!group)
        return;
    // The constructors supply ids, levels and windows; the teams come later, when
    // create_first_stages runs.
    add_comp(group, new (std::nothrow) FRE_FIRST);
    add_comp(group, new (std::nothrow) FRE_SECOND);
    add_comp(group, new (std::nothrow) FRE_NATIONAL);
    add_comp(group, new (std::nothrow) FRE_CUP);
    add_comp(group, new (std::nothrow) FRE_LIGUE_CUP);
    add_comp(group, new (std::nothrow) FRE_CHARITY_CUP);
}

TRANSFER_RULES *fre_setup_transfer_rules()
{
    // The object comes back without its limits and windows, which setup_rules adds. Null means
    // that memory ran out.
    return new (std::nothrow) FRE_TRANSFER_RULES;
}

void fre_setup_fixture_rules(uint8_t index, FIXTURE_RULES *rules)
{
    if (!rules)
        return;
    // If the list cannot be made, the rules stay untouched, squad numbers included.
    auto *list = new (std::nothrow) SQUAD_SELECTION_RULES;
    if (!list)
        return;
    // Set 1 allows 3 such players; sets 0 and 2 allow 5.
    list->add_rule(non_eu_players, index == 1 ? 3 : 5, SQUAD_SELECTION_RULE::at_most);
    rules->set_rule_list(list);
    rules->set_uses_squad_numbers(true);
}

void fre_setup_discipline_rules(uint8_t, DISCIPLINE_RULES *rules)
{
    if (!rules)
        return;
    // The set index is unnamed because the settings ask for one discipline set, so there is
    // nothing to choose between.
    rules->set_booking_rule(0, 2, {1});
    rules->set_dismissal_options(1, 0);
    rules->set_booking_ban_period(0, 3);
    rules->set_second_ban_period(0, 3);
}

void fre_get_minimum_division_teams(uint8_t, DIVISION_MIN_COUNTS *counts)
{
    if (!counts)
        return;
    const DATABASE *database = get_database();
    const DATABASE_TABLE *nations = database ? database->get_table(table_ids::nations) : nullptr;
    // A missing database, table or record leaves this null, and the limits below are still set,
    // with no nation attached.
    const auto *france = nations ? dynamic_cast<const NATION *>(nations->find_by_id(fre_ids::nation)) : nullptr;
    // The 20 repeats the team count in the league recipes; a change of division size has to be
    // made in both places.
    for (const int32_t id : {fre_ids::first_division, fre_ids::second_division, fre_ids::national})
        counts->set_division_limits(id, france, 20, DIVISION_MIN_COUNTS::maximum_is_minimum);
    counts->set_division_limits(fre_ids::large_pool, france, 125, -1);
}
