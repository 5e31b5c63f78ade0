/*
 * Builds what the "ASI_C" group is asked for through its entry points, and lists those in the
 * table that carries the code. Settings, competition and transfer rules are newly made on each
 * call without throwing, while discipline is written into an object the caller brings, by the same
 * code as eur_setup_discipline_rules.
 */
#include "rules/asi_rule_group.h"

#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "rules/continental_transfer_rules.h"
#include "rules/eur_rule_group.h"
#include "rules/group_binding.h"
#include "rules/asi_comps.h"

#include <new>

namespace {

// Months count from 0 for January.
constexpr uint8_t july = 6;

using group_binding::add_comp;
using group_binding::entry;

const DYNLIB::ENTRY_POINT asi_c_entry_points[] = {
    {"asi_c_get_settings", entry(asi_get_settings)},
    {"asi_c_setup_comps", entry(asi_setup_comps)},
    {"asi_c_setup_transfer_rules", entry(asi_setup_transfer_rules)},
    {"asi_c_setup_discipline_rules", entry(asi_setup_discipline_rules)},
};

} // namespace

// The count is taken from the array, four rows here, so a new entry point needs only its row
// above.
const DYNLIB::TABLE asi_c_rule_table = {
    "ASI_C", asi_c_entry_points,
    static_cast<int16_t>(sizeof asi_c_entry_points / sizeof asi_c_entry_points[0])};

void ASI_TRANSFER_RULES::setup_rules(uint16_t)
{
    set_continental_close_season(*this);
}

RULE_GROUP_SETTINGS *asi_get_settings()
{
    auto *settings = new (std::nothrow) RULE_GROUP_SETTINGS;
    if (!settings)
        return nullptr;
    settings->set_season_start(20, july);
    settings->set_discipline_rules_count(1);
    return settings;
}

void asi_setup_comps(RULE_GROUP *group, uint8_t)
{
    // Without a group nothing is allocated, since nothing would own it.
    if (group)
        add_comp(group, new (std::nothrow) ASI_CHAMPIONS_LEAGUE);
}

TRANSFER_RULES *asi_setup_transfer_rules()
{
    return new (std::nothrow) ASI_TRANSFER_RULES;
}

void asi_setup_discipline_rules(uint8_t index, DISCIPLINE_RULES *rules)
{
    eur_setup_discipline_rules(index, rules);
}
