/*
 * Connects the Oceanian club group to the game through four named entry points. Its settings and
 * its one competition are its own, while the close season and the discipline are taken from the
 * European group's functions, so a change there also reaches this group.
 */
#include "rules/oce_rule_group.h"

#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "rules/eur_rule_group.h"
#include "rules/group_binding.h"
#include "rules/oce_comps.h"

#include <new>

namespace {

constexpr uint8_t june = 5;

using group_binding::add_comp;
using group_binding::entry;

// The lookup names carry the prefix oce_c_, but the functions behind them start with oce_.
const DYNLIB::ENTRY_POINT oce_c_entry_points[] = {
    {"oce_c_get_settings", entry(oce_get_settings)},
    {"oce_c_setup_comps", entry(oce_setup_comps)},
    {"oce_c_setup_transfer_rules", entry(oce_setup_transfer_rules)},
    {"oce_c_setup_discipline_rules", entry(oce_setup_discipline_rules)},
};

} // namespace

const DYNLIB::TABLE oce_c_rule_table = {
    "OCE_C", oce_c_entry_points,
    static_cast<int16_t>(sizeof oce_c_entry_points / sizeof oce_c_entry_points[0])};

void OCE_TRANSFER_RULES::setup_rules(uint16_t)
{
    set_european_close_season(*this);
}

RULE_GROUP_SETTINGS *oce_get_settings()
{
    auto *settings = new (std::nothrow) RULE_GROUP_SETTINGS;
    if (!settings)
        return nullptr;
    settings->set_season_start(7, june);
    // One set, so index 0 is the one to be filled.
    settings->set_discipline_rules_count(1);
    return settings;
}

void oce_setup_comps(RULE_GROUP *group, uint8_t)
{
    if (group)
        add_comp(group, new (std::nothrow) OCE_CHAMPIONS_CUP);
}

TRANSFER_RULES *oce_setup_transfer_rules()
{
    return new (std::nothrow) OCE_TRANSFER_RULES;
}

void oce_setup_discipline_rules(uint8_t index, DISCIPLINE_RULES *rules)
{
    // The index and the rules pass through unchecked; any null handling is left to the European
    // function.
    eur_setup_discipline_rules(index, rules);
}
