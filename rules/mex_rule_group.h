// Mexico's rules: its settings, competitions, transfer windows, discipline rules and the
// sizes of its divisions, found by the game under the code "MEX".
#pragma once

#include "competitions/transfer_rules.h"
#include "platform/dynlib.h"

#include <cstdint>

class DISCIPLINE_RULES;
class DIVISION_MIN_COUNTS;
class RULE_GROUP;
class RULE_GROUP_SETTINGS;

// A window at the start of each half, the close season over the summer.
class MEX_TRANSFER_RULES : public TRANSFER_RULES
{
public:
    void setup_rules(uint16_t season_year) override;
};

extern "C" {
// None when it cannot be made.
RULE_GROUP_SETTINGS *mex_get_settings();
// Both levels, whatever the depth.
void mex_setup_comps(RULE_GROUP *group, uint8_t depth);
TRANSFER_RULES *mex_setup_transfer_rules();
// A one-match ban after every third booking. Argentina's rules share it.
void mex_setup_discipline_rules(uint8_t index, DISCIPLINE_RULES *rules);
// Exactly 20 on each level.
void mex_get_minimum_division_teams(uint8_t deepest_level, DIVISION_MIN_COUNTS *counts);
}

// The built-in table of Mexico's entry points.
extern const DYNLIB::TABLE mex_rule_table;
