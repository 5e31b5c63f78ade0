// The South American club group: the North American group's settings, its champions
// cup, the continental close season and discipline, found by the game under the code
// "SAM_C".
#pragma once

#include "competitions/transfer_rules.h"
#include "platform/dynlib.h"

#include <cstdint>

class DISCIPLINE_RULES;
class RULE_GROUP;
class RULE_GROUP_SETTINGS;

// The close season of the continental groups, from early August to mid-October.
class SAM_TRANSFER_RULES : public TRANSFER_RULES
{
public:
    void setup_rules(uint16_t season_year) override;
};

extern "C" {
// The North American group's settings.
RULE_GROUP_SETTINGS *sam_get_settings();
// The champions cup of the continent.
void sam_setup_comps(RULE_GROUP *group, uint8_t depth);
TRANSFER_RULES *sam_setup_transfer_rules();
// The discipline of the continental and international groups.
void sam_setup_discipline_rules(uint8_t index, DISCIPLINE_RULES *rules);
}

// The built-in table of the group's entry points.
extern const DYNLIB::TABLE sam_c_rule_table;
