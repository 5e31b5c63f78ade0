#include "rules/wwclub_rule_group.h"

#include "competitions/discipline_rules.h"
#include "rules/asi_rule_group.h"
#include "rules/group_binding.h"

namespace {

using group_binding::entry;

const DYNLIB::ENTRY_POINT wwclub_entry_points[] = {
    {"wwclub_get_settings", entry(wwclub_get_settings)},
    {"wwclub_setup_comps", entry(wwclub_setup_comps)},
    {"wwclub_setup_discipline_rules", entry(wwclub_setup_discipline_rules)},
};

} // namespace

const DYNLIB::TABLE wwclub_rule_table = {
    "WWCLUB", wwclub_entry_points,
    static_cast<int16_t>(sizeof wwclub_entry_points / sizeof wwclub_entry_points[0])};

RULE_GROUP_SETTINGS *wwclub_get_settings()
{
    return asi_get_settings();
}

void wwclub_setup_comps(RULE_GROUP *, uint8_t) {}

void wwclub_setup_discipline_rules(uint8_t, DISCIPLINE_RULES *rules)
{
    if (!rules)
        return;
    rules->set_booking_rule(0, 6, {1});
    rules->set_dismissal_options(1, 0);
    rules->set_booking_ban_period(0, 0);
    rules->set_second_ban_period(0, 0);
}
