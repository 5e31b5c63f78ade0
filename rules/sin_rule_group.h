// Singapore's rules: its settings, the league and its cup, transfer windows, registration
// and discipline rules and the sizes of its divisions, found by the game under the code
// "SIN". Israel's rules share the registration and discipline entry points.
#pragma once

#include "competitions/transfer_rules.h"
#include "platform/dynlib.h"

#include <cstdint>

class DISCIPLINE_RULES;
class DIVISION_MIN_COUNTS;
class FIXTURE_RULES;
class RULE_GROUP;
class RULE_GROUP_SETTINGS;

// The close season from late October to late January, a window from 4 October to
// 4 September of the next year over it, and at most four foreign players in the squad of
// the league and of the cup.
class SIN_TRANSFER_RULES : public TRANSFER_RULES
{
public:
    void setup_rules(uint16_t season_year) override;
};

extern "C" {
// None when it cannot be made.
RULE_GROUP_SETTINGS *sin_get_settings();
// The league and the cup, whatever the depth.
void sin_setup_comps(RULE_GROUP *group, uint8_t depth);
TRANSFER_RULES *sin_setup_transfer_rules();
// An empty rule list for every set; only set 1, the league's, registers squads.
void sin_setup_fixture_rules(uint8_t index, FIXTURE_RULES *rules);
// Every set alike: a ban at every second booking, one match the first time and two after.
void sin_setup_discipline_rules(uint8_t index, DISCIPLINE_RULES *rules);
// The league exactly 12, the level below at least 5.
void sin_get_minimum_division_teams(uint8_t deepest_level, DIVISION_MIN_COUNTS *counts);
}

// The built-in table of Singapore's entry points.
extern const DYNLIB::TABLE sin_rule_table;
