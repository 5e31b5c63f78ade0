/*
 * Builds the group's settings, fills the group with its tournaments and sets its discipline rules,
 * through three functions that a table publishes by name. None of them keeps state here: each
 * works on what it is handed or returns a new object.
 */
#include "rules/inter_rule_group.h"

#include "competitions/rule_group_settings.h"
#include "rules/eur_rule_group.h"
#include "rules/group_binding.h"
#include "rules/inter_americas.h"
#include "rules/inter_finals.h"
#include "rules/inter_oceania.h"
#include "rules/inter_qualifiers.h"
#include "rules/inter_world_tournaments.h"

#include <new>

namespace {

// Months count from 0, so the eighth month is 7.
constexpr uint8_t august = 7;

using group_binding::add_comp;
using group_binding::entry;

// No transfer rules: the group's binding stops after its settings, and the group stays.
const DYNLIB::ENTRY_POINT inter_entry_points[] = {
    {"inter_get_settings", entry(inter_get_settings)},
    {"inter_setup_comps", entry(inter_setup_comps)},
    {"inter_setup_discipline_rules", entry(inter_setup_discipline_rules)},
};

} // namespace

// The entry count comes from the array's size, three at present, so adding a row above is enough
// to extend it.
const DYNLIB::TABLE inter_rule_table = {
    "INTER", inter_entry_points,
    static_cast<int16_t>(sizeof inter_entry_points / sizeof inter_entry_points[0])};

RULE_GROUP_SETTINGS *inter_get_settings()
{
    // A failed allocation gives null instead of an exception, which the check below passes on to
    // the caller.
    auto *settings = new (std::nothrow) RULE_GROUP_SETTINGS;
    if (!settings)
        return nullptr;
    settings->set_discipline_rules_count(1);
    settings->set_season_start(20, august);
    return settings;
}

// The unnamed second argument has no effect: the same eleven tournaments are created whatever its
// value.
void inter_setup_comps(RULE_GROUP *group, uint8_t)
{
    if (!group)
        return;
    add_comp(group, new (std::nothrow) INTER_AFRICA_NATIONS_CUP);
    add_comp(group, new (std::nothrow) INTER_AFRICA_NATIONS_QUAL);
    add_comp(group, new (std::nothrow) INTER_ASIA_NATIONS_CUP);
    add_comp(group, new (std::nothrow) INTER_ASIA_NATIONS_QUAL);
    add_comp(group, new (std::nothrow) INTER_EURO_CHAMP);
    add_comp(group, new (std::nothrow) INTER_EURO_CHAMP_QUAL);
    add_comp(group, new (std::nothrow) INTER_GOLD_CUP);
    add_comp(group, new (std::nothrow) INTER_OCE_NATIONS_CUP);
    add_comp(group, new (std::nothrow) INTER_COPA_AMERICA);
    add_comp(group, new (std::nothrow) INTER_FIFA_CONFED);
    add_comp(group, new (std::nothrow) INTER_OLYMPICS);
}

void inter_setup_discipline_rules(uint8_t index, DISCIPLINE_RULES *rules)
{
    // Both arguments pass through unchanged, so editing the shared function changes this group's
    // discipline too.
    eur_setup_discipline_rules(index, rules);
}
