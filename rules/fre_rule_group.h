// France's rules: its settings, competitions, transfer windows, registration and
// discipline rules and the sizes of its divisions, found by the game under the code "FRA".
// The discipline body is also other associations' own.
#pragma once

#include "competitions/transfer_rules.h"
#include "platform/dynlib.h"

#include <cstdint>

class DISCIPLINE_RULES;
class DIVISION_MIN_COUNTS;
class FIXTURE_RULES;
class RULE_GROUP;
class RULE_GROUP_SETTINGS;

class FRE_TRANSFER_RULES : public TRANSFER_RULES
{
public:
    void setup_rules(uint16_t season_year) override;
};

extern "C" {
// None when it cannot be made.
RULE_GROUP_SETTINGS *fre_get_settings();
// All six competitions whatever the depth.
void fre_setup_comps(RULE_GROUP *group, uint8_t depth);
TRANSFER_RULES *fre_setup_transfer_rules();
// At most three non-EU players in set 1, five in the others.
void fre_setup_fixture_rules(uint8_t index, FIXTURE_RULES *rules);
void fre_setup_discipline_rules(uint8_t index, DISCIPLINE_RULES *rules);
void fre_get_minimum_division_teams(uint8_t deepest_level, DIVISION_MIN_COUNTS *counts);
}

// The built-in table of France's entry points.
extern const DYNLIB::TABLE fre_rule_table;
