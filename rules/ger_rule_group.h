// Germany's rules: its settings, competitions, transfer windows, registration and
// discipline rules and the sizes of its divisions, found by the game under the code "GER".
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

// The same windows every season.
class GER_TRANSFER_RULES : public TRANSFER_RULES
{
public:
    void setup_rules(uint16_t season_year) override;
};

extern "C" {
// None when it cannot be made.
RULE_GROUP_SETTINGS *ger_get_settings();
// All five competitions whatever the depth.
void ger_setup_comps(RULE_GROUP *group, uint8_t depth);
TRANSFER_RULES *ger_setup_transfer_rules();
// The home-grown minimums of the current season; a set whose list cannot be made is left
// as it was.
void ger_setup_fixture_rules(uint8_t index, FIXTURE_RULES *rules);
void ger_setup_discipline_rules(uint8_t index, DISCIPLINE_RULES *rules);
void ger_get_minimum_division_teams(uint8_t deepest_level, DIVISION_MIN_COUNTS *counts);
}

// The built-in table of Germany's entry points.
extern const DYNLIB::TABLE ger_rule_table;
