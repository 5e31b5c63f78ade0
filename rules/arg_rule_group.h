// Argentina's rules: its settings, competitions, transfer windows, discipline rules and the
// sizes of its divisions, found by the game under the code "ARG".
#pragma once

#include "competitions/transfer_rules.h"
#include "platform/dynlib.h"

#include <cstdint>

class DISCIPLINE_RULES;
class DIVISION_MIN_COUNTS;
class RULE_GROUP;
class RULE_GROUP_SETTINGS;

// Windows in July and over the summer break, each for the top division and for the
// levels below, the close season in July; at most four foreign players in a squad.
class ARG_TRANSFER_RULES : public TRANSFER_RULES
{
public:
    void setup_rules(uint16_t season_year) override;
};

extern "C" {
// None when it cannot be made.
RULE_GROUP_SETTINGS *arg_get_settings();
// Both divisions, whatever the depth.
void arg_setup_comps(RULE_GROUP *group, uint8_t depth);
TRANSFER_RULES *arg_setup_transfer_rules();
// Mexico's: a one-match ban after every third booking.
void arg_setup_discipline_rules(uint8_t index, DISCIPLINE_RULES *rules);
// Exactly 20 in each division.
void arg_get_minimum_division_teams(uint8_t deepest_level, DIVISION_MIN_COUNTS *counts);
}

// The built-in table of Argentina's entry points.
extern const DYNLIB::TABLE arg_rule_table;
