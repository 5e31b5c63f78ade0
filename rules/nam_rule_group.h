// The North and Central American club group: its settings, its champions cup, its close
// season and its discipline, found by the game under the code "NAM_C".
#pragma once

#include "competitions/transfer_rules.h"
#include "platform/dynlib.h"

#include <cstdint>

class DISCIPLINE_RULES;
class RULE_GROUP;
class RULE_GROUP_SETTINGS;

// The close season of the continental groups, from early August to mid-October.
class NAM_TRANSFER_RULES : public TRANSFER_RULES
{
public:
    void setup_rules(uint16_t season_year) override;
};

extern "C" {
// A season from 19 July with one discipline set; the South American group's too. None
// when it cannot be made.
RULE_GROUP_SETTINGS *nam_get_settings();
// The champions cup.
void nam_setup_comps(RULE_GROUP *group, uint8_t depth);
TRANSFER_RULES *nam_setup_transfer_rules();
// The discipline of the continental and international groups.
void nam_setup_discipline_rules(uint8_t index, DISCIPLINE_RULES *rules);
}

// The built-in table of the group's entry points.
extern const DYNLIB::TABLE nam_c_rule_table;
