// Colombia's rules: its settings, competitions, close season, discipline rules and the
// sizes of its divisions, found by the game under the code "COL".
#pragma once

#include "competitions/transfer_rules.h"
#include "platform/dynlib.h"

#include <cstdint>

class DISCIPLINE_RULES;
class DIVISION_MIN_COUNTS;
class FIXTURE_RULES;
class RULE_GROUP;
class RULE_GROUP_SETTINGS;

// No transfer windows; the close season over the turn of the year, 30 December to
// 31 January.
class COL_TRANSFER_RULES : public TRANSFER_RULES
{
public:
    void setup_rules(uint16_t season_year) override;
};

extern "C" {
// None when it cannot be made.
RULE_GROUP_SETTINGS *col_get_settings();
// Both divisions, whatever the depth.
void col_setup_comps(RULE_GROUP *group, uint8_t depth);
TRANSFER_RULES *col_setup_transfer_rules();
// The set keeps its defaults.
void col_setup_fixture_rules(uint8_t index, FIXTURE_RULES *rules);
// A one-match ban after every second booking. Other associations' rules share it.
void col_setup_discipline_rules(uint8_t index, DISCIPLINE_RULES *rules);
// Exactly 18 in the first division and 27 in the second.
void col_get_minimum_division_teams(uint8_t deepest_level, DIVISION_MIN_COUNTS *counts);
}

// The built-in table of Colombia's entry points.
extern const DYNLIB::TABLE col_rule_table;
