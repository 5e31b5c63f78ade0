/*
 * Publishes four plain functions under fixed names in a static table, so the group can be found
 * and set up by string. Each function makes or fills one part of the group on its own, and they
 * share no state. The close season and the discipline are handed on to code shared with other
 * groups.
 */
#include "rules/nam_rule_group.h"

#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "rules/continental_transfer_rules.h"
#include "rules/eur_rule_group.h"
#include "rules/group_binding.h"
#include "rules/nam_comps.h"

#include <new>

namespace {

// Months count from 0 here, so 6 is July and the season starts on 19 July.
constexpr uint8_t july = 6;

using group_binding::add_comp;
using group_binding::entry;

const DYNLIB::ENTRY_POINT nam_c_entry_points[] = {
    {"nam_c_get_settings", entry(nam_get_settings)},
    {"nam_c_setup_comps", entry(nam_setup_comps)},
    {"nam_c_setup_transfer_rules", entry(nam_setup_transfer_rules)},
    {"nam_c_setup_discipline_rules", entry(nam_setup_discipline_rules)},
};

} // namespace

// The entry count is worked out from the array, so a new entry point needs only its own row.
const DYNLIB::TABLE nam_c_rule_table = {
    "NAM_C", nam_c_entry_points,
    static_cast<int16_t>(sizeof nam_c_entry_points / sizeof nam_c_entry_points[0])};

void NAM_TRANSFER_RULES::setup_rules(uint16_t)
{
    set_continental_close_season(*this);
}

RULE_GROUP_SETTINGS *nam_get_settings()
{
    auto *settings = new (std::nothrow) RULE_GROUP_SETTINGS;
    if (!settings)
        return nullptr;
    settings->set_season_start(19, july);
    settings->set_discipline_rules_count(1);
    return settings;
}

void nam_setup_comps(RULE_GROUP *group, uint8_t)
{
    if (group)
        add_comp(group, new (std::nothrow) NAM_CHAMPIONS_CUP);
}

TRANSFER_RULES *nam_setup_transfer_rules()
{
    return new (std::nothrow) NAM_TRANSFER_RULES;
}

void nam_setup_discipline_rules(uint8_t index, DISCIPLINE_RULES *rules)
{
    eur_setup_discipline_rules(index, rules);
}
