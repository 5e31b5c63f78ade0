/*
 * Hands the game its Russian rules through a table of named entry points. Each name leads to a
 * function that makes or fills one piece: group settings, competitions, transfer rules, fixture
 * rules or division sizes, with discipline left to Switzerland's function. The functions here
 * share no state; those that make an object return null when memory runs out, and those handed a
 * null object do nothing. Ids and division sizes follow the leagues' own code, so the two have to
 * change together.
 */
#include "rules/rus_rule_group.h"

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
#include "rules/rus_cups.h"
#include "rules/rus_leagues.h"
#include "rules/swi_rule_group.h"

#include <new>

namespace {

constexpr uint8_t any_level = 255;
constexpr int8_t sunday = 1;
constexpr int8_t friday = 6;

constexpr int8_t january = 0;
constexpr int8_t march = 2;
constexpr int8_t july = 6;
constexpr int8_t august = 7;
constexpr int8_t november = 10;
constexpr int8_t december = 11;

// Foreign players counted in the match squad.
constexpr uint8_t foreign_in_match_squad = 4;
// The loan lengths every player may be loaned for.
constexpr uint16_t loan_lengths = 8188;

using group_binding::add_comp;
using group_binding::entry;
using group_binding::set_saturday_reserve_dates;

// Russia bans as Switzerland does: one body under both names.
const DYNLIB::ENTRY_POINT rus_entry_points[] = {
    {"rus_get_settings", entry(rus_get_settings)},
    {"rus_setup_comps", entry(rus_setup_comps)},
    {"rus_setup_transfer_rules", entry(rus_setup_transfer_rules)},
    {"rus_setup_fixture_rules", entry(rus_setup_fixture_rules)},
    {"rus_setup_discipline_rules", entry(swi_setup_discipline_rules)},
    {"rus_get_minimum_division_teams", entry(rus_get_minimum_division_teams)},
};

} // namespace

// The entry count is worked out from the array, so a new row needs no second change.
const DYNLIB::TABLE rus_rule_table = {
    "RUS", rus_entry_points, static_cast<int16_t>(sizeof rus_entry_points / sizeof rus_entry_points[0])};

void RUS_TRANSFER_RULES::setup_rules(uint16_t)
{
    // The window dates are written against the year 2000. The winter window runs from 15 December
    // 2000 to 7 March 2001, so its end carries the following year, while the summer window stays
    // within one. The season passed in is not used.
    set_transfer_template_year(2000);
    add_window(0, 15, december, 2000, 0, 7, march, 2001, window_kinds::general, any_level, any_level);
    add_window(0, 1, july, 2000, 0, 6, august, 2000, window_kinds::general, any_level, any_level);
    add_loan_length_rule(loan_lengths, 1);
    add_close_season(sunday, 17, december, 2000, friday, 17, march, 2001);
}

RULE_GROUP_SETTINGS *rus_get_settings()
{
    auto *settings = new (std::nothrow) RULE_GROUP_SETTINGS;
    if (!settings)
        return nullptr;
    settings->set_season_start(16, january);
    settings->add_league_id(rus_ids::top_division);
    settings->add_league_id(rus_ids::first_division);
    // Only the top division is played unless a deeper game is chosen.
    settings->default_depth = 0;
    settings->depth = 0;
    settings->weekday_kick_off = 1930;
    settings->saturday_kick_off = 1500;
    settings->sunday_kick_off = -1;
    settings->set_discipline_rules_count(1);
    settings->get_reserve_leagues().flags = 33;
    // Both reserve leagues span 11 March to 4 November, the first and last round in the top
    // division's recipe.
    set_saturday_reserve_dates(settings->add_reserve_league(0, 0, 30, 16, 0), 11, march, 4, november);
    set_saturday_reserve_dates(settings->add_reserve_league(3, 0, 30, 16, 0), 11, march, 4, november);
    return settings;
}

void rus_setup_comps(RULE_GROUP *group, uint8_t)
{
    if (!group)
        return;
    // RUS_SECOND makes its six regions in its own constructor, so they need no call here.
    add_comp(group, new (std::nothrow) RUS_PREM);
    add_comp(group, new (std::nothrow) RUS_FIRST);
    add_comp(group, new (std::nothrow) RUS_SECOND);
    add_comp(group, new (std::nothrow) RUS_CUP);
}

TRANSFER_RULES *rus_setup_transfer_rules()
{
    return new (std::nothrow) RUS_TRANSFER_RULES;
}

void rus_setup_fixture_rules(uint8_t index, FIXTURE_RULES *rules)
{
    if (!rules)
        return;
    // Comes before the index test so that every set gets squad numbers; only set 0 goes on to the
    // limit on foreign players.
    rules->set_uses_squad_numbers(true);
    if (index != 0)
        return;
    auto *list = new (std::nothrow) SQUAD_SELECTION_RULES;
    if (!list)
        return;
    list->add_rule(foreign_in_match_squad, 3, SQUAD_SELECTION_RULE::at_most);
    rules->set_rule_list(list);
}

void rus_get_minimum_division_teams(uint8_t, DIVISION_MIN_COUNTS *counts)
{
    if (!counts)
        return;
    const DATABASE *database = get_database();
    const DATABASE_TABLE *nations = database ? database->get_table(table_ids::nations) : nullptr;
    // Stays null when the database, the nations table or the record is missing, or when the record
    // is not a NATION. The limits below are set even then, with a null nation.
    const auto *russia =
        nations ? dynamic_cast<const NATION *>(nations->find_by_id(rus_ids::nation)) : nullptr;
    // 16 and 22 are also the default team counts of the two league recipes.
    counts->set_division_limits(rus_ids::top_division, russia, 16, DIVISION_MIN_COUNTS::maximum_is_minimum);
    counts->set_division_limits(rus_ids::first_division, russia, 22, DIVISION_MIN_COUNTS::maximum_is_minimum);
    // For the regions 10 is only a floor: they are given -1 in place of the marker that makes the
    // maximum equal the minimum.
    for (const int32_t id : rus_ids::regions)
        counts->set_division_limits(id, russia, 10, -1);
}
