// The Oceanian club group: its settings, its competitions, the European close season
// and the continental discipline, found by the game under the code "OCE_C".
#pragma once

#include "competitions/transfer_rules.h"
#include "platform/dynlib.h"

#include <cstdint>

class DISCIPLINE_RULES;
class RULE_GROUP;
class RULE_GROUP_SETTINGS;

// The European group's close season, from early June to the end of August.
class OCE_TRANSFER_RULES : public TRANSFER_RULES
{
public:
    void setup_rules(uint16_t season_year) override;
};

extern "C" {
// A season from 7 June with one discipline set. None when it cannot be made.
RULE_GROUP_SETTINGS *oce_get_settings();
// The group's club competition, handed to the group.
void oce_setup_comps(RULE_GROUP *group, uint8_t depth);
TRANSFER_RULES *oce_setup_transfer_rules();
// The discipline of the continental and international groups.
void oce_setup_discipline_rules(uint8_t index, DISCIPLINE_RULES *rules);
}

// The built-in table of the group's entry points.
extern const DYNLIB::TABLE oce_c_rule_table;
