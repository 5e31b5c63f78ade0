/*
 * Answers requests made by name under the code "BEL": bel_rule_table pairs each name with a
 * function, and Belgium's own functions either build a new object or fill the one passed in.
 * Settings and transfer rules come back as new objects, or null when memory runs out.
 * Competitions, fixture rules and division sizes go into the object the caller supplies, and a
 * null one is left alone. The functions share no changing state; the ids in bel_ids tie their
 * answers together.
 */
#include "rules/bel_rule_group.h"

#include "competitions/fixture_rules.h"
#include "competitions/reserve_league_info.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "competitions/squad_selection_rules.h"
#include "database/clubs/division_min_counts.h"
#include "database/clubs/nation.h"
#include "database/database.h"
#include "database/database_table.h"
#include "rules/bel_cups.h"
#include "rules/bel_leagues.h"
#include "rules/fre_rule_group.h"
#include "rules/group_binding.h"

#include <new>

namespace {

constexpr uint8_t any_level = 255;
constexpr int8_t sunday = 1;
constexpr int8_t friday = 6;

// Friday at noon from 20 August to 10 May.
void set_friday_dates(RESERVE_LEAGUE_INFO *info)
{
    if (!info)
        return;
    info->weekday = friday;
    info->kick_off = 1200;
    info->first_date[0] = 20;
    // Months count from zero, so 7 is August and 4 is May.
    info->first_date[1] = 7;
    info->last_date[0] = 10;
    info->last_date[1] = 4;
}

using group_binding::add_comp;
using group_binding::entry;

const DYNLIB::ENTRY_POINT bel_entry_points[] = {
    {"bel_get_settings", entry(bel_get_settings)},
    {"bel_setup_comps", entry(bel_setup_comps)},
    {"bel_setup_transfer_rules", entry(bel_setup_transfer_rules)},
    {"bel_setup_fixture_rules", entry(bel_setup_fixture_rules)},
    {"bel_setup_discipline_rules", entry(fre_setup_discipline_rules)},
    {"bel_get_minimum_division_teams", entry(bel_get_minimum_division_teams)},
};

} // namespace

// The count is worked out from the array, so a new entry point needs only its own row.
const DYNLIB::TABLE bel_rule_table = {"BEL", bel_entry_points,
                                      static_cast<int16_t>(sizeof bel_entry_points / sizeof bel_entry_points[0])};

void BEL_TRANSFER_RULES::setup_rules(uint16_t)
{
    // The dates are written for a season running from 2000 into 2001: one window from 1 July to 31
    // August, the other from 1 to 31 January. The season year passed in is not used, so the
    // template year has to agree with these dates.
    set_transfer_template_year(2000);
    add_window(0, 1, 6, 2000, 0, 31, 7, 2000, 1, any_level, any_level);
    add_window(0, 1, 0, 2001, 0, 31, 0, 2001, 1, any_level, any_level);
    add_loan_length_rule(4096, 1);
    add_close_season(sunday, 10, 5, 2001, friday, 4, 7, 2001);
}

RULE_GROUP_SETTINGS *bel_get_settings()
{
    auto *settings = new (std::nothrow) RULE_GROUP_SETTINGS;
    if (!settings)
        return nullptr;
    // 30 June.
    settings->set_season_start(30, 5);
    settings->lead_in_days = 42;
    for (const int32_t id : {bel_ids::first_division, bel_ids::second_division, bel_ids::third_division})
        settings->add_league_id(id);
    settings->default_depth = 2;
    settings->depth = 2;
    settings->weekday_kick_off = 2000;
    settings->saturday_kick_off = 2000;
    settings->sunday_kick_off = 1500;
    settings->set_discipline_rules_count(1);
    // bel_setup_fixture_rules tells the sets apart by index and gives only set 0 a rule on young
    // players.
    settings->add_fixture_rule_sets(2);
    settings->get_reserve_leagues().flags = 33;
    for (int32_t number = 1; number <= 4; ++number) {
        RESERVE_LEAGUE_INFO *info = settings->add_reserve_league_for_comp(0, number, 1);
        // A league that cannot be added does not stop the others.
        if (!info)
            continue;
        info->fourth_league_option = 0;
        if (number == 4)
            set_friday_dates(info);
    }
    RESERVE_LEAGUE_INFO *range = settings->add_reserve_league_range(3, 22, 12, 0, -1, -1);
    if (range) {
        range->fourth_league_option = 0;
        set_friday_dates(range);
    }
    return settings;
}

void bel_setup_comps(RULE_GROUP *group, uint8_t)
{
    if (!group)
        return;
    add_comp(group, new (std::nothrow) BEL_FIRST);
    add_comp(group, new (std::nothrow) BEL_SECOND);
    add_comp(group, new (std::nothrow) BEL_THIRD);
    add_comp(group, new (std::nothrow) BEL_FOURTH);
    add_comp(group, new (std::nothrow) BEL_CUP);
    add_comp(group, new (std::nothrow) BEL_SUPER_CUP);
}

TRANSFER_RULES *bel_setup_transfer_rules()
{
    return new (std::nothrow) BEL_TRANSFER_RULES;
}

void bel_setup_fixture_rules(uint8_t index, FIXTURE_RULES *rules)
{
    if (!rules)
        return;
    rules->set_uses_squad_numbers(true);
    if (index != 0)
        return;
    auto *list = new (std::nothrow) SQUAD_SELECTION_RULES;
    // Without the list the set still has its squad numbers, set above.
    if (!list)
        return;
    list->add_rule(squad_rule_kinds::under_21, 2, SQUAD_SELECTION_RULE::at_least);
    rules->set_rule_list(list);
}

void bel_get_minimum_division_teams(uint8_t, DIVISION_MIN_COUNTS *counts)
{
    if (!counts)
        return;
    const DATABASE *database = get_database();
    const DATABASE_TABLE *nations = database ? database->get_table(table_ids::nations) : nullptr;
    // Without the database or the nation's record this is null, and the limits below are still set
    // with that null.
    const auto *belgium = nations ? dynamic_cast<const NATION *>(nations->find_by_id(bel_ids::nation)) : nullptr;
    for (const int32_t id : {bel_ids::first_division, bel_ids::second_division})
        counts->set_division_limits(id, belgium, 18, DIVISION_MIN_COUNTS::maximum_is_minimum);
    // Fifteen is allowed beside sixteen because a group below 16 asks for one more club through
    // get_team_count_change.
    for (const int32_t id : {bel_ids::third_group_a, bel_ids::third_group_b})
        counts->set_division_limits(id, belgium, 15, 16);
    // The ids run on from the first, 6600088 to 6600091, so the four must stay consecutive.
    for (int32_t i = 0; i < bel_ids::fourth_group_count; ++i)
        counts->set_division_limits(bel_ids::fourth_group_first + i, belgium, 16, -1);
}
