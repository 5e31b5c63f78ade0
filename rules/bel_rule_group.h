// Belgium's rules: its settings, competitions, transfer windows, registration rules and the
// sizes of its divisions, found by the game under the code "BEL". Its discipline rules are
// France's.
#pragma once

#include "competitions/transfer_rules.h"
#include "platform/dynlib.h"

#include <cstdint>

class DISCIPLINE_RULES;
class DIVISION_MIN_COUNTS;
class FIXTURE_RULES;
class RULE_GROUP;
class RULE_GROUP_SETTINGS;

class BEL_TRANSFER_RULES : public TRANSFER_RULES
{
public:
    void setup_rules(uint16_t season_year) override;
};

extern "C" {
// None when it cannot be made.
RULE_GROUP_SETTINGS *bel_get_settings();
// All six competitions whatever the depth.
void bel_setup_comps(RULE_GROUP *group, uint8_t depth);
TRANSFER_RULES *bel_setup_transfer_rules();
// At least two players aged 21 or under in set 0; no list in the others.
void bel_setup_fixture_rules(uint8_t index, FIXTURE_RULES *rules);
void bel_get_minimum_division_teams(uint8_t deepest_level, DIVISION_MIN_COUNTS *counts);
}

// The built-in table of Belgium's entry points.
extern const DYNLIB::TABLE bel_rule_table;
