/*
 * Exposes the European group's setup functions to the game through a table of named entry points,
 * each of which builds or fills one part of the group. The registration parts are tied together by
 * numbers: the settings ask for two fixture rule sets, the registration set is index 1 of these,
 * and its three deadlines, in the order they are added, are the date positions 0 to 2 for which
 * clubs get their selection codes. Months count from 0, and objects are made with non-throwing
 * new, so a failed allocation gives null.
 */
#include "rules/eur_rule_group.h"

#include "competitions/discipline_rules.h"
#include "competitions/eur_seeding.h"
#include "competitions/fixture_rules.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "competitions/squad_selection_rules.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "rules/eur_comps.h"
#include "rules/group_binding.h"

#include <new>

namespace {

constexpr int8_t sunday = 1;
constexpr int8_t wednesday = 4;
constexpr int8_t friday = 6;
constexpr uint8_t registration_set = 1;

using group_binding::add_comp;
using group_binding::entry;

const DYNLIB::ENTRY_POINT eur_c_entry_points[] = {
    {"eur_c_get_settings", entry(eur_get_settings)},
    {"eur_c_setup_comps", entry(eur_setup_comps)},
    {"eur_c_setup_transfer_rules", entry(eur_setup_transfer_rules)},
    {"eur_c_setup_continental_cup_seeding", entry(eur_setup_continental_cup_seeding)},
    {"eur_c_setup_fixture_rules", entry(eur_setup_fixture_rules)},
    {"eur_c_setup_discipline_rules", entry(eur_setup_discipline_rules)},
    {"eur_c_get_squad_selection_teams", entry(eur_get_squad_selection_teams)},
};

// The competition's own continent decides; without one, an ACTUAL_COMP falls back to the continent
// of its rule group. A null competition or one with no continent either way is not European, so a
// caller may dereference the competition once this has returned true.
bool plays_in_europe(const COMP *comp)
{
    if (!comp)
        return false;
    const CONTINENT *continent = comp->get_continent();
    if (!continent) {
        const auto *running = dynamic_cast<const ACTUAL_COMP *>(comp);
        const RULE_GROUP *group = running ? running->get_rule_group() : nullptr;
        continent = group ? group->get_continent() : nullptr;
    }
    return continent && continent->get_unique_id() == EUR_SEEDING::europe;
}

// What the team registers under at the date of that position; 0 not at all.
uint8_t selection_code(const TEAM &team, const COMP &comp, uint8_t date_position)
{
    const bool champions_league = comp.get_unique_id() == european_comp_ids::champions_league;
    switch (date_position) {
    case 0: {
        // The first date serves the qualifying rounds only.
        const uint8_t stage = team.get_continental_cup_stage();
        // A Champions League club at stage 1, 2 or 3 goes on to code 1, one at stage 0 or 4 gets
        // 0. The UEFA Cup accepts stage 1 alone.
        if (champions_league && (stage < 1 || stage > 3))
            return 0;
        if (comp.get_unique_id() == european_comp_ids::uefa_cup && stage != 1)
            return 0;
        // Clubs of the other competitions, such as the Intertoto Cup, arrive here without a check
        // of their stage.
        return 1;
    }
    case 1:
        // From here on the stage no longer matters.
        return champions_league ? 2 : 4;
    case 2:
        return 3;
    default:
        return 0;
    }
}

} // namespace

const DYNLIB::TABLE eur_c_rule_table = {
    "EUR_C", eur_c_entry_points, static_cast<int16_t>(sizeof eur_c_entry_points / sizeof eur_c_entry_points[0])};

void EUR_TRANSFER_RULES::setup_rules(uint16_t)
{
    set_european_close_season(*this);
}

void set_european_close_season(TRANSFER_RULES &rules)
{
    // The template year is static, shared by all transfer rules, so it is set again right before
    // the dates are added.
    TRANSFER_RULES::set_transfer_template_year(2000);
    rules.add_close_season(sunday, 7, 5, 2001, friday, 30, 7, 2001);
}

RULE_GROUP_SETTINGS *eur_get_settings()
{
    auto *settings = new (std::nothrow) RULE_GROUP_SETTINGS;
    if (!settings)
        return nullptr;
    // 7 June.
    settings->set_season_start(7, 5);
    settings->add_fixture_rule_sets(2);
    settings->set_discipline_rules_count(1);
    return settings;
}

void eur_setup_comps(RULE_GROUP *group, uint8_t)
{
    if (!group)
        return;
    add_comp(group, new (std::nothrow) EUR_CHAMPIONS_LEAGUE);
    add_comp(group, new (std::nothrow) EUR_UEFA_CUP);
    add_comp(group, new (std::nothrow) EUR_INTERTOTO_CUP);
    add_comp(group, new (std::nothrow) EUR_SUPER_CUP);
}

TRANSFER_RULES *eur_setup_transfer_rules()
{
    return new (std::nothrow) EUR_TRANSFER_RULES;
}

CONTINENTAL_CUP_SEEDING *eur_setup_continental_cup_seeding()
{
    return new (std::nothrow) EUR_SEEDING;
}

void eur_setup_fixture_rules(uint8_t index, FIXTURE_RULES *rules)
{
    if (index != registration_set || !rules)
        return;
    FIXTURE_RULES::set_registration_reference_year(2000);
    // Without the list the set gets neither flags nor deadlines.
    auto *list = new (std::nothrow) SQUAD_SELECTION_RULES;
    if (!list)
        return;
    rules->set_rule_list(list);
    rules->set_flags(FIXTURE_RULES::no_trial_players);
    // Before the qualifying rounds, before the group stage and before the knockout rounds.
    rules->add_deadline_date(25, 0, friday, 4, 7, 2000, SQUAD_SELECTION_DEADLINE_DATE::clear_first, nullptr);
    // Month 8 is September and month 1 below is February of the following year. Only the first
    // deadline carries clear_first.
    rules->add_deadline_date(25, 0, friday, 1, 8, 2000, 0, nullptr);
    rules->add_deadline_date(25, 3, wednesday, 7, 1, 2001, 0, nullptr);
}

void eur_setup_discipline_rules(uint8_t, DISCIPLINE_RULES *rules)
{
    if (!rules)
        return;
    rules->set_booking_rule(0, 6, {1});
    rules->set_dismissal_options(1, 0);
    rules->set_booking_ban_period(0, 3);
    rules->set_second_ban_period(0, 3);
}

void eur_get_squad_selection_teams(uint8_t set_index, uint8_t date_position, ARRAY<SQUAD_SELECTION_TEAM, int16_t> *list)
{
    if (set_index != registration_set || !list)
        return;
    const DATABASE *database = get_database();
    const DATABASE_TABLE *teams = database ? database->get_table(table_ids::teams) : nullptr;
    // A missing database or table leaves the list untouched.
    for (int32_t i = 0; teams && i < teams->get_count(); ++i) {
        auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
        COMP *comp = team ? team->get_continental_cup() : nullptr;
        if (!plays_in_europe(comp))
            continue;
        SQUAD_SELECTION_TEAM entry;
        entry.team = team;
        // Null if the competition passed by its own continent but is no ACTUAL_COMP.
        entry.comp = dynamic_cast<ACTUAL_COMP *>(comp);
        // A club with code 0 is still added to the list; the code alone says that it does not
        // register.
        entry.selection_code = selection_code(*team, *comp, date_position);
        list->add(entry);
    }
}
