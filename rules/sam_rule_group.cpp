/*
 * Supplies the four entry points of the "SAM_C" group as a table of name and function pairs.
 * Settings and discipline are handed on to the North American and European functions unchanged, so
 * a change made there shows here too, while the cup and the transfer rules are created here.
 */
#include "rules/sam_rule_group.h"

#include "competitions/rule_group.h"
#include "rules/continental_transfer_rules.h"
#include "rules/eur_rule_group.h"
#include "rules/group_binding.h"
#include "rules/nam_rule_group.h"
#include "rules/sam_comps.h"

#include <new>

namespace {

using group_binding::add_comp;
using group_binding::entry;

const DYNLIB::ENTRY_POINT sam_c_entry_points[] = {
    {"sam_c_get_settings", entry(sam_get_settings)},
    {"sam_c_setup_comps", entry(sam_setup_comps)},
    {"sam_c_setup_transfer_rules", entry(sam_setup_transfer_rules)},
    {"sam_c_setup_discipline_rules", entry(sam_setup_discipline_rules)},
};

} // namespace

// The count comes from the array's own size, so a new entry point needs only a row above.
const DYNLIB::TABLE sam_c_rule_table = {
    "SAM_C", sam_c_entry_points,
    static_cast<int16_t>(sizeof sam_c_entry_points / sizeof sam_c_entry_points[0])};

void SAM_TRANSFER_RULES::setup_rules(uint16_t)
{
    set_continental_close_season(*this);
}

RULE_GROUP_SETTINGS *sam_get_settings()
{
    return nam_get_settings();
}

void sam_setup_comps(RULE_GROUP *group, uint8_t)
{
    if (group)
        add_comp(group, new (std::nothrow) SAM_LIBER_CUP);
}

TRANSFER_RULES *sam_setup_transfer_rules()
{
    return new (std::nothrow) SAM_TRANSFER_RULES;
}

void sam_setup_discipline_rules(uint8_t index, DISCIPLINE_RULES *rules)
{
    eur_setup_discipline_rules(index, rules);
}
