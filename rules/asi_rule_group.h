// The Asian club group: its settings (the worldwide group's too), its competitions, the
// continental close season and discipline, found by the game under the code "ASI_C".
#pragma once

#include "competitions/transfer_rules.h"
#include "platform/dynlib.h"

#include <cstdint>

class DISCIPLINE_RULES;
class RULE_GROUP;
class RULE_GROUP_SETTINGS;

// The close season of the continental groups, from early August to mid-October.
class ASI_TRANSFER_RULES : public TRANSFER_RULES
{
public:
    void setup_rules(uint16_t season_year) override;
};

extern "C" {
// A season from 20 July with one discipline set. None when it cannot be made.
RULE_GROUP_SETTINGS *asi_get_settings();
// The group's club competition, handed to the group.
void asi_setup_comps(RULE_GROUP *group, uint8_t depth);
TRANSFER_RULES *asi_setup_transfer_rules();
// The discipline of the continental and international groups.
void asi_setup_discipline_rules(uint8_t index, DISCIPLINE_RULES *rules);
}

// The built-in table of the group's entry points.
extern const DYNLIB::TABLE asi_c_rule_table;
