/*
 * Connects the worldwide club cups to the game through a table of named entry points. The game
 * finds the functions by their names in that table; the settings are passed on from the Asian
 * group, while the cups and the discipline rules are set up here. Which cups are created depends
 * on the continents that hold a playable nation.
 */
#include "rules/wwclub_rule_group.h"

#include "competitions/discipline_rules.h"
#include "database/clubs/reference_records.h"
#include "database/find_nation.h"
#include "rules/asi_rule_group.h"
#include "rules/group_binding.h"
#include "rules/wwclub_comps.h"

#include <new>

namespace {

using group_binding::add_comp;
using group_binding::entry;

// A continent is active when the world says so or one of its nations is played.
bool is_active(int32_t continent_id)
{
    // A continent that is not in the database counts as inactive.
    const CONTINENT *continent = find_continent_by_id(continent_id);
    return continent && continent->holds_playable_nation();
}

const DYNLIB::ENTRY_POINT wwclub_entry_points[] = {
    {"wwclub_get_settings", entry(wwclub_get_settings)},
    {"wwclub_setup_comps", entry(wwclub_setup_comps)},
    {"wwclub_setup_discipline_rules", entry(wwclub_setup_discipline_rules)},
};

} // namespace

// The entry count is computed from the array, so a new entry point needs only its row there.
const DYNLIB::TABLE wwclub_rule_table = {
    "WWCLUB", wwclub_entry_points,
    static_cast<int16_t>(sizeof wwclub_entry_points / sizeof wwclub_entry_points[0])};

RULE_GROUP_SETTINGS *wwclub_get_settings()
{
    return asi_get_settings();
}

void wwclub_setup_comps(RULE_GROUP *group, uint8_t)
{
    if (!group)
        return;
    const bool europe = is_active(3);
    const bool north_america = is_active(4);
    const bool south_america = is_active(6);
    // With only Europe active the group gets the intercontinental match alone, with only North
    // America the pan-American cup alone, and with South America both.
    if (south_america || north_america)
        add_comp(group, new (std::nothrow) WWCLUB_PANAMERICANA);
    if (south_america || europe)
        add_comp(group, new (std::nothrow) WWCLUB_INTERCONTINENTAL_CUP);
}

void wwclub_setup_discipline_rules(uint8_t, DISCIPLINE_RULES *rules)
{
    if (!rules)
        return;
    rules->set_booking_rule(0, 6, {1});
    rules->set_dismissal_options(1, 0);
    rules->set_booking_ban_period(0, 0);
    rules->set_second_ban_period(0, 0);
}
