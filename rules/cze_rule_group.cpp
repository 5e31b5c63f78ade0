/*
 * Supplies the Czech rules through a table of named functions. The functions do not call one
 * another: some make an object and return it, or null when memory runs out, and the others fill an
 * object handed to them and do nothing if it is null. What ties them together is the set of ids in
 * cze_leagues.h, which the settings, the competitions and the division sizes all have to share.
 */
#include "rules/cze_rule_group.h"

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
#include "rules/cze_cups.h"
#include "rules/cze_leagues.h"
#include "rules/group_binding.h"

#include <new>

namespace {

constexpr uint8_t any_level = 255;
constexpr int8_t sunday = 1;
constexpr int8_t friday = 6;

constexpr int8_t january = 0;
constexpr int8_t may = 4;
constexpr int8_t june = 5;
constexpr int8_t july = 6;
constexpr int8_t august = 7;

// Players from outside the European Union counted in the match squad.
constexpr uint8_t non_eu_in_match_squad = 5;
// Bans at the 4th, 8th, 11th and 14th booking, then at every one.
constexpr uint8_t fourth_eighth_eleventh_then_fourteenth = 11;
// The loan lengths every player may be loaned for.
constexpr uint16_t loan_lengths = 8160;

using group_binding::add_comp;
using group_binding::entry;
using group_binding::set_saturday_reserve_dates;

// The names are plain text that the compiler does not check against the functions beside them, so
// renaming a function leaves its name here as it was. The table below takes its count from the
// array, so a new row needs no second edit.
const DYNLIB::ENTRY_POINT cze_entry_points[] = {
    {"cze_get_settings", entry(cze_get_settings)},
    {"cze_setup_comps", entry(cze_setup_comps)},
    {"cze_setup_transfer_rules", entry(cze_setup_transfer_rules)},
    {"cze_setup_fixture_rules", entry(cze_setup_fixture_rules)},
    {"cze_setup_discipline_rules", entry(cze_setup_discipline_rules)},
    {"cze_get_minimum_division_teams", entry(cze_get_minimum_division_teams)},
};

} // namespace

const DYNLIB::TABLE cze_rule_table = {
    "CZE", cze_entry_points, static_cast<int16_t>(sizeof cze_entry_points / sizeof cze_entry_points[0])};

void CZE_TRANSFER_RULES::setup_rules(uint16_t)
{
    // The windows are written against a template season: the summer one lies in 2000 and the
    // January one in 2001. The year passed in is not read.
    set_transfer_template_year(2000);
    add_window(0, 11, june, 2000, 0, 31, august, 2000, window_kinds::general, any_level, any_level);
    add_window(0, 1, january, 2001, 0, 31, january, 2001, window_kinds::general, any_level, any_level);
    add_loan_length_rule(loan_lengths, 1);
    add_close_season(sunday, 24, june, 2001, friday, 7, july, 2001);
}

RULE_GROUP_SETTINGS *cze_get_settings()
{
    auto *settings = new (std::nothrow) RULE_GROUP_SETTINGS;
    if (!settings)
        return nullptr;
    settings->set_season_start(30, june);
    settings->add_league_id(cze_ids::first_league);
    settings->add_league_id(cze_ids::second_league);
    // The two levels of holding divisions are never played.
    settings->default_depth = 1;
    // Levels count from 0, as in the competitions' constructors: 0 is the first league and 1 the
    // second.
    settings->depth = 1;
    // Clock times are hours and minutes in one number, so 2000 is eight in the evening and 1500
    // three in the afternoon.
    settings->weekday_kick_off = 2000;
    settings->saturday_kick_off = 1500;
    settings->sunday_kick_off = -1;
    settings->set_discipline_rules_count(1);
    settings->get_reserve_leagues().flags = 33;
    set_saturday_reserve_dates(settings->add_reserve_league(0, 0, 24, 13, 0), 20, august, 10, may);
    set_saturday_reserve_dates(settings->add_reserve_league(3, 0, 24, 13, 0), 20, august, 10, may);
    return settings;
}

void cze_setup_comps(RULE_GROUP *group, uint8_t)
{
    if (!group)
        return;
    // The holding levels are made although the league depth stops above them: the second league
    // names the third level as its relegation target, and the cup takes entrants from both.
    add_comp(group, new (std::nothrow) CZE_FIRST);
    add_comp(group, new (std::nothrow) CZE_SECOND);
    add_comp(group, new (std::nothrow) CZE_THIRD);
    add_comp(group, new (std::nothrow) CZE_FOURTH);
    add_comp(group, new (std::nothrow) CZE_CUP);
}

TRANSFER_RULES *cze_setup_transfer_rules()
{
    return new (std::nothrow) CZE_TRANSFER_RULES;
}

void cze_setup_fixture_rules(uint8_t, FIXTURE_RULES *rules)
{
    if (!rules)
        return;
    // The list is filled before it is handed over. If it cannot be made, the rules stay as they
    // came and no limit is added.
    auto *list = new (std::nothrow) SQUAD_SELECTION_RULES;
    if (!list)
        return;
    list->add_rule(non_eu_in_match_squad, 4, SQUAD_SELECTION_RULE::at_most);
    rules->set_rule_list(list);
}

// The index is not read, because the settings declare a single set of discipline rules.
void cze_setup_discipline_rules(uint8_t, DISCIPLINE_RULES *rules)
{
    if (!rules)
        return;
    // One match for every ban.
    rules->set_booking_rule(0, fourth_eighth_eleventh_then_fourteenth, {1});
    rules->set_dismissal_options(1, 0);
    rules->set_booking_ban_period(0, 0);
    // Unlike most associations' 0, 3.
    rules->set_second_ban_period(0, 0);
}

void cze_get_minimum_division_teams(uint8_t, DIVISION_MIN_COUNTS *counts)
{
    if (!counts)
        return;
    const DATABASE *database = get_database();
    const DATABASE_TABLE *nations = database ? database->get_table(table_ids::nations) : nullptr;
    // A missing database, table or nation record leaves this null, since dynamic_cast passes null
    // through. The sizes below are still set, then with no nation.
    const auto *czech =
        nations ? dynamic_cast<const NATION *>(nations->find_by_id(cze_ids::nation)) : nullptr;
    // The holding divisions' ids are written out again here and must match third_divisions and
    // fourth_divisions, or a size goes to an id that no competition has. The two lower levels hold
    // 34 and 81 clubs, 115 together, which covers the 80 the cup takes from them.
    const struct
    {
        int32_t id;
        int16_t clubs;
    } sizes[] = {{cze_ids::first_league, 16},
                 {cze_ids::second_league, 16},
                 {136041, 18},
                 {136042, 16},
                 {136043, 17},
                 {136044, 16},
                 {136045, 16},
                 {136046, 16},
                 {136047, 16}};
    for (const auto &size : sizes)
        counts->set_division_limits(size.id, czech, size.clubs, DIVISION_MIN_COUNTS::maximum_is_minimum);
}
