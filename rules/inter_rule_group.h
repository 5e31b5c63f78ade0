// The national sides' tournaments other than the World Cup, and the settings both national
// sides' groups share, found by the game under the code "INTER".
#pragma once

#include "platform/dynlib.h"

#include <cstdint>

class DISCIPLINE_RULES;
class RULE_GROUP;
class RULE_GROUP_SETTINGS;

extern "C" {
// A season from 20 August with one discipline set. None when it cannot be made.
RULE_GROUP_SETTINGS *inter_get_settings();
// The group's tournaments, handed to the group in their order.
void inter_setup_comps(RULE_GROUP *group, uint8_t depth);
// The discipline of the continental and international groups.
void inter_setup_discipline_rules(uint8_t index, DISCIPLINE_RULES *rules);
}

// The built-in table of the group's entry points.
extern const DYNLIB::TABLE inter_rule_table;
