#include "rules/wc_rule_group.h"

#include "rules/eur_rule_group.h"
#include "rules/group_binding.h"
#include "rules/inter_rule_group.h"
#include "rules/wc_comps.h"
#include "rules/wc_zones.h"

#include <new>

namespace {

using group_binding::add_comp;
using group_binding::entry;

// No transfer rules: the group's binding stops after its settings, and the group stays.
const DYNLIB::ENTRY_POINT wc_entry_points[] = {
    {"wc_get_settings", entry(wc_get_settings)},
    {"wc_setup_comps", entry(wc_setup_comps)},
    {"wc_setup_discipline_rules", entry(wc_setup_discipline_rules)},
};

} // namespace

const DYNLIB::TABLE wc_rule_table = {
    "WC", wc_entry_points, static_cast<int16_t>(sizeof wc_entry_points / sizeof wc_entry_points[0])};

RULE_GROUP_SETTINGS *wc_get_settings()
{
    return inter_get_settings();
}

void wc_setup_comps(RULE_GROUP *group, uint8_t)
{
    if (!group)
        return;
    add_comp(group, new (std::nothrow) WC_WORLD_CUP);
    add_comp(group, new (std::nothrow) WC_AFRICA);
    add_comp(group, new (std::nothrow) WC_ASIA);
    add_comp(group, new (std::nothrow) WC_CONCACAF);
    add_comp(group, new (std::nothrow) WC_EUROPE);
    add_comp(group, new (std::nothrow) WC_OCEANIA);
    add_comp(group, new (std::nothrow) WC_SOUTH_AMERICA);
}

void wc_setup_discipline_rules(uint8_t index, DISCIPLINE_RULES *rules)
{
    eur_setup_discipline_rules(index, rules);
}
