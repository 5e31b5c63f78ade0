// Poland's rules: its settings, competitions, transfer windows, registration and discipline
// rules and the sizes of its divisions, found by the game under the code "POL".
#pragma once

#include "competitions/transfer_rules.h"
#include "platform/dynlib.h"

#include <cstdint>

class DISCIPLINE_RULES;
class DIVISION_MIN_COUNTS;
class FIXTURE_RULES;
class RULE_GROUP;
class RULE_GROUP_SETTINGS;

// The close season, the summer and February windows and the second division's limit on
// foreign players.
class POL_TRANSFER_RULES : public TRANSFER_RULES
{
public:
    void setup_rules(uint16_t season_year) override;
};

extern "C" {
// None when it cannot be made.
RULE_GROUP_SETTINGS *pol_get_settings();
// The two divisions and the cup, whatever the depth.
void pol_setup_comps(RULE_GROUP *group, uint8_t depth);
TRANSFER_RULES *pol_setup_transfer_rules();
// Set 0 the top division, 1 the second division, 2 the cup; any other set is registered
// without a list.
void pol_setup_fixture_rules(uint8_t index, FIXTURE_RULES *rules);
// A ban at the 4th, 8th and 11th booking and at every booking from the 14th on.
void pol_setup_discipline_rules(uint8_t index, DISCIPLINE_RULES *rules);
// The top division's exact size follows the current year: 16 to 2002, 14 after.
void pol_get_minimum_division_teams(uint8_t deepest_level, DIVISION_MIN_COUNTS *counts);
}

// The built-in table of Poland's entry points.
extern const DYNLIB::TABLE pol_rule_table;
