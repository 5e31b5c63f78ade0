/*
 * Publishes the African group's entry points as a table of names and functions, and makes the
 * objects behind them. Settings, transfer rules and seeding are each returned as a new object, or
 * as null when memory runs out, while the competitions are handed to the group passed in. Nothing
 * is kept here between calls.
 */
#include "rules/afr_rule_group.h"

#include "competitions/discipline_rules.h"
#include "competitions/rule_group_settings.h"
#include "rules/afr_comps.h"
#include "rules/afr_seeding.h"
#include "rules/continental_transfer_rules.h"
#include "rules/group_binding.h"

#include <new>

namespace {

// Months count from 0.
constexpr uint8_t january = 0;

using group_binding::add_comp;
using group_binding::entry;

const DYNLIB::ENTRY_POINT afr_c_entry_points[] = {
    {"afr_c_get_settings", entry(afr_get_settings)},
    {"afr_c_setup_comps", entry(afr_setup_comps)},
    {"afr_c_setup_transfer_rules", entry(afr_setup_transfer_rules)},
    {"afr_c_setup_discipline_rules", entry(afr_setup_discipline_rules)},
    {"afr_c_setup_continental_cup_seeding", entry(afr_setup_continental_cup_seeding)},
};

} // namespace

// The count comes from the array itself, so a new entry point needs only its own row above.
const DYNLIB::TABLE afr_c_rule_table = {
    "AFR_C", afr_c_entry_points,
    static_cast<int16_t>(sizeof afr_c_entry_points / sizeof afr_c_entry_points[0])};

// The season's year is ignored, so the call is the same whichever season is being set up.
void AFR_TRANSFER_RULES::setup_rules(uint16_t)
{
    set_continental_close_season(*this);
}

RULE_GROUP_SETTINGS *afr_get_settings()
{
    auto *settings = new (std::nothrow) RULE_GROUP_SETTINGS;
    if (!settings)
        return nullptr;
    settings->set_season_start(15, january);
    settings->set_discipline_rules_count(1);
    return settings;
}

void afr_setup_comps(RULE_GROUP *group, uint8_t)
{
    if (!group)
        return;
    add_comp(group, new (std::nothrow) AFR_CHAMPIONS_LEAGUE);
    add_comp(group, new (std::nothrow) AFR_CUP_WINNERS_CUP);
    add_comp(group, new (std::nothrow) AFR_CAF_CUP);
    add_comp(group, new (std::nothrow) AFR_SUPER_CUP);
}

TRANSFER_RULES *afr_setup_transfer_rules()
{
    return new (std::nothrow) AFR_TRANSFER_RULES;
}

void afr_setup_discipline_rules(uint8_t, DISCIPLINE_RULES *rules)
{
    if (!rules)
        return;
    rules->set_booking_rule(0, 2, {1, 2});
    rules->set_dismissal_options(1, 0);
    rules->set_booking_ban_period(0, 3);
    rules->set_second_ban_period(0, 3);
}

CONTINENTAL_CUP_SEEDING *afr_setup_continental_cup_seeding()
{
    return new (std::nothrow) AFR_SEEDING;
}
