// The worldwide club group: the Asian group's settings, its cups and a discipline of its
// own, found by the game under the code "WWCLUB". It keeps no transfer rules: the clubs
// it takes are every other group's.
#pragma once

#include "platform/dynlib.h"

#include <cstdint>

class DISCIPLINE_RULES;
class RULE_GROUP;
class RULE_GROUP_SETTINGS;

extern "C" {
// The Asian group's settings.
RULE_GROUP_SETTINGS *wwclub_get_settings();
// The pan-American cup when North and Central America or South America is active, then
// the intercontinental match when South America or Europe is, each handed to the group.
void wwclub_setup_comps(RULE_GROUP *group, uint8_t depth);
// A one-match ban after six bookings, with no period set for the bans. Every set alike.
void wwclub_setup_discipline_rules(uint8_t index, DISCIPLINE_RULES *rules);
}

// The built-in table of the group's entry points.
extern const DYNLIB::TABLE wwclub_rule_table;
