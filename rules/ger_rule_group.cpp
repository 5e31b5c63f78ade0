/*
 * Supplies Germany's rules to the game through a table that pairs entry-point names with
 * functions. Some functions allocate an object and hand it to the caller, returning null when
 * memory runs out; the others fill an object they are given and do nothing when it is null. The
 * league ids are shared with ger_leagues.h, so the settings, the competitions and the division
 * sizes must keep naming the same divisions.
 */
#include "rules/ger_rule_group.h"

#include "competitions/discipline_rules.h"
#include "competitions/fixture_rules.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "competitions/squad_selection_rules.h"
#include "database/clubs/division_min_counts.h"
#include "database/clubs/nation.h"
#include "database/database.h"
#include "database/database_table.h"
#include "rules/association_recipes.h"
#include "rules/ger_cups.h"
#include "rules/ger_leagues.h"
#include "rules/group_binding.h"

#include <new>

namespace {

constexpr int8_t sunday = 1;
constexpr int8_t wednesday = 4;

// These are codes for kinds of rule, not amounts: non_eu_players is kind 5, while its limit of 4
// is passed beside it. Squad rules and transfer limits both take such codes.
constexpr uint8_t home_grown_under_24 = 19;
constexpr uint8_t home_grown_under_21 = 20;
constexpr uint8_t non_eu_in_squad = 7;
constexpr uint8_t non_eu_players = 5;
constexpr uint8_t squad_size = 9;
constexpr uint8_t non_eu_transfers = 3;

using group_binding::add_comp;
using group_binding::entry;

// Functions of different signatures share this one entry type, so a name must stay beside the
// function whose parameters its caller expects.
const DYNLIB::ENTRY_POINT ger_entry_points[] = {
    {"ger_get_settings", entry(ger_get_settings)},
    {"ger_setup_comps", entry(ger_setup_comps)},
    {"ger_setup_transfer_rules", entry(ger_setup_transfer_rules)},
    {"ger_setup_fixture_rules", entry(ger_setup_fixture_rules)},
    {"ger_setup_discipline_rules", entry(ger_setup_discipline_rules)},
    {"ger_get_minimum_division_teams", entry(ger_get_minimum_division_teams)},
};

} // namespace

// The count is worked out from the array, so a new row needs no second edit.
const DYNLIB::TABLE ger_rule_table = {"GER", ger_entry_points,
                                      static_cast<int16_t>(sizeof ger_entry_points / sizeof ger_entry_points[0])};

// The season is ignored because the dates are a template: 2000 stands for the season's first year
// and 2001 for its second.
void GER_TRANSFER_RULES::setup_rules(uint16_t)
{
    set_transfer_template_year(2000);
    add_close_season(sunday, 11, 5, 2001, wednesday, 19, 6, 2001);
    add_transfer_limit(non_eu_transfers, 8, -1);
    // Months count from zero, so these windows are 1 to 31 July 2000 and 1 to 31 January 2001.
    add_window(0, 1, 6, 2000, 0, 31, 7, 2000, 1, 255, 255);
    add_window(0, 1, 0, 2001, 0, 31, 0, 2001, 1, 255, 255);
    // Any player.
    add_loan_length_rule(4096, 1);
}

RULE_GROUP_SETTINGS *ger_get_settings()
{
    auto *settings = new (std::nothrow) RULE_GROUP_SETTINGS;
    if (!settings)
        return nullptr;
    // 20 June.
    settings->set_season_start(20, 5);
    // The regional level goes in under its parent id, unlike the division sizes below, which name
    // its two divisions separately.
    for (const int32_t id : {ger_ids::first_division, ger_ids::second_division, ger_ids::regional})
        settings->add_league_id(id);
    settings->default_depth = 1;
    settings->depth = 1;
    settings->weekday_kick_off = 2000;
    settings->saturday_kick_off = 1530;
    settings->sunday_kick_off = 1730;
    settings->add_fixture_rule_sets(9);
    return settings;
}

void ger_setup_comps(RULE_GROUP *group, uint8_t)
{
    if (!group)
        return;
    add_comp(group, new (std::nothrow) GER_FIRST);
    add_comp(group, new (std::nothrow) GER_SECOND);
    // This competition makes its two divisions itself, so they are not added here.
    add_comp(group, new (std::nothrow) GER_REGIONAL);
    add_comp(group, new (std::nothrow) GER_CUP);
    add_comp(group, new (std::nothrow) GER_LEAGUE_CUP);
}

TRANSFER_RULES *ger_setup_transfer_rules()
{
    return new (std::nothrow) GER_TRANSFER_RULES;
}

void ger_setup_fixture_rules(uint8_t index, FIXTURE_RULES *rules)
{
    if (!rules)
        return;
    auto *list = new (std::nothrow) SQUAD_SELECTION_RULES;
    if (!list)
        return;
    // The minimums of the game's current season: the rules are filled again at each roll.
    const bool first_season = RULE_GROUP::season_year() == ger_ids::first_season;
    // An index outside 1 to 5 matches neither branch and gets only the squad limit added after
    // them.
    if (index == 1 || (index >= 3 && index <= 5)) {
        list->add_rule(home_grown_under_24, first_season ? 4 : 6, SQUAD_SELECTION_RULE::at_least);
        list->add_rule(home_grown_under_21, first_season ? 1 : 2, SQUAD_SELECTION_RULE::at_least);
        // Index 3 allows 6, index 4 allows 4, and indexes 1 and 5 allow 3. In 2002, index 3
        // therefore asks for at least 4 and 1 home-grown players with at most 6 non-EU; from the
        // next season the minimums are 6 and 2.
        list->add_rule(non_eu_in_squad, index == 3 ? 6 : index == 4 ? 4 : 3, SQUAD_SELECTION_RULE::at_most);
    } else if (index == 2) {
        list->add_rule(non_eu_players, 4, SQUAD_SELECTION_RULE::at_most);
    }
    list->add_rule(squad_size, 18, SQUAD_SELECTION_RULE::at_most);
    rules->set_rule_list(list);
    rules->set_uses_squad_numbers(true);
    // The flag is joined to those already set, so the others survive.
    rules->set_flags(static_cast<uint8_t>(rules->get_flags() | FIXTURE_RULES::b_team_age_limit));
}

void ger_setup_discipline_rules(uint8_t, DISCIPLINE_RULES *rules)
{
    if (!rules)
        return;
    rules->set_booking_rule(0, 3, {1});
    rules->set_dismissal_options(1, 0);
    rules->set_booking_ban_period(0, 3);
    rules->set_second_ban_period(0, 3);
}

void ger_get_minimum_division_teams(uint8_t, DIVISION_MIN_COUNTS *counts)
{
    if (!counts)
        return;
    const DATABASE *database = get_database();
    const DATABASE_TABLE *nations = database ? database->get_table(table_ids::nations) : nullptr;
    // If the database, the table or the nation is absent this is null, and the limits below are
    // still set, with a null nation.
    const auto *germany = nations ? dynamic_cast<const NATION *>(nations->find_by_id(ger_ids::nation)) : nullptr;
    // The regional sizes are the first season's: 17 and 19 make 36, the same total as two
    // divisions of 18.
    const struct
    {
        int32_t comp_id;
        int16_t teams;
    } leagues[] = {{ger_ids::first_division, 18},
                   {ger_ids::second_division, 18},
                   {ger_ids::regional_north, 17},
                   {ger_ids::regional_south, 19}};
    for (const auto &league : leagues)
        counts->set_division_limits(league.comp_id, germany, league.teams, DIVISION_MIN_COUNTS::maximum_is_minimum);
    counts->set_division_limits(association_recipes::non_league_pool_id, germany, 1, -1);
}
