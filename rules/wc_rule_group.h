// The World Cup: its finals and its six qualifying zones, found by the game under the
// code "WC", with the settings of the national sides' groups.
#pragma once

#include "platform/dynlib.h"

#include <cstdint>

class DISCIPLINE_RULES;
class RULE_GROUP;
class RULE_GROUP_SETTINGS;

extern "C" {
// The national sides' settings, as the international group has them.
RULE_GROUP_SETTINGS *wc_get_settings();
// The finals and the zones, handed to the group.
void wc_setup_comps(RULE_GROUP *group, uint8_t depth);
void wc_setup_discipline_rules(uint8_t index, DISCIPLINE_RULES *rules);
}

// The built-in table of the group's entry points.
extern const DYNLIB::TABLE wc_rule_table;
