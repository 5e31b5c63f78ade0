// Finland's rules: its settings, competitions, transfer window, registration and
// discipline rules and the sizes of its divisions, found by the game under the code "FIN".
#pragma once

#include "competitions/transfer_rules.h"
#include "platform/dynlib.h"

#include <cstdint>

class DISCIPLINE_RULES;
class DIVISION_MIN_COUNTS;
class FIXTURE_RULES;
class RULE_GROUP;
class RULE_GROUP_SETTINGS;

// The window from November to August, the loans and the close season between the end of
// October and late April, the same every season.
class FIN_TRANSFER_RULES : public TRANSFER_RULES
{
public:
    void setup_rules(uint16_t season_year) override;
};

extern "C" {
// None when it cannot be made.
RULE_GROUP_SETTINGS *fin_get_settings();
// Every competition, whatever the depth.
void fin_setup_comps(RULE_GROUP *group, uint8_t depth);
TRANSFER_RULES *fin_setup_transfer_rules();
// Squads registered; the settings declare no set, so it is never asked.
void fin_setup_fixture_rules(uint8_t index, FIXTURE_RULES *rules);
// A one-match ban at the booking scheme's thresholds.
void fin_setup_discipline_rules(uint8_t index, DISCIPLINE_RULES *rules);
// Exactly 14 in each of the two divisions, at least 100 in the division below.
void fin_get_minimum_division_teams(uint8_t deepest_level, DIVISION_MIN_COUNTS *counts);
}

// The built-in table of Finland's entry points.
extern const DYNLIB::TABLE fin_rule_table;
