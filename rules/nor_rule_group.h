// Norway's rules: its settings, competitions, transfer window, discipline rules and the
// sizes of its divisions, found by the game under the code "NOR".
#pragma once

#include "competitions/transfer_rules.h"
#include "platform/dynlib.h"

#include <cstdint>

class DISCIPLINE_RULES;
class DIVISION_MIN_COUNTS;
class RULE_GROUP;
class RULE_GROUP_SETTINGS;

// The window from November to the start of October and the close season from New Year to
// April, the same every season.
class NOR_TRANSFER_RULES : public TRANSFER_RULES
{
public:
    void setup_rules(uint16_t season_year) override;
};

extern "C" {
// None when it cannot be made.
RULE_GROUP_SETTINGS *nor_get_settings();
// Every competition, whatever the depth.
void nor_setup_comps(RULE_GROUP *group, uint8_t depth);
TRANSFER_RULES *nor_setup_transfer_rules();
// Set 0 for the leagues, set 1 for the cup: a one-match ban at each set's booking scheme.
void nor_setup_discipline_rules(uint8_t index, DISCIPLINE_RULES *rules);
// Exactly 14 in the top division and in each region, 16 in the first, at least 80 below.
void nor_get_minimum_division_teams(uint8_t deepest_level, DIVISION_MIN_COUNTS *counts);
}

// The built-in table of Norway's entry points.
extern const DYNLIB::TABLE nor_rule_table;
