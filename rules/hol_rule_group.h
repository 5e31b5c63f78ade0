// The Netherlands' rules: its settings, competitions, transfer windows and the sizes of its
// divisions, found by the game under the code "NED". The group keeps no registration or
// discipline rule sets, so its discipline body is never asked for.
#pragma once

#include "competitions/transfer_rules.h"
#include "platform/dynlib.h"

#include <cstdint>

class DISCIPLINE_RULES;
class DIVISION_MIN_COUNTS;
class RULE_GROUP;
class RULE_GROUP_SETTINGS;

class HOL_TRANSFER_RULES : public TRANSFER_RULES
{
public:
    void setup_rules(uint16_t season_year) override;
};

extern "C" {
// None when it cannot be made.
RULE_GROUP_SETTINGS *hol_get_settings();
// All four competitions whatever the depth.
void hol_setup_comps(RULE_GROUP *group, uint8_t depth);
TRANSFER_RULES *hol_setup_transfer_rules();
void hol_setup_discipline_rules(uint8_t index, DISCIPLINE_RULES *rules);
void hol_get_minimum_division_teams(uint8_t deepest_level, DIVISION_MIN_COUNTS *counts);
}

// The built-in table of the Netherlands' entry points.
extern const DYNLIB::TABLE hol_rule_table;
