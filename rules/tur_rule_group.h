// Turkey's rules: its settings, competitions, transfer windows, registration and
// discipline rules and the sizes of its divisions, found by the game under the code "TUR".
#pragma once

#include "competitions/transfer_rules.h"
#include "platform/dynlib.h"

#include <cstdint>

class DISCIPLINE_RULES;
class DIVISION_MIN_COUNTS;
class FIXTURE_RULES;
class RULE_GROUP;
class RULE_GROUP_SETTINGS;

// The summer and winter windows, the close season and the limits on foreign players, the
// same every season.
class TUR_TRANSFER_RULES : public TRANSFER_RULES
{
public:
    void setup_rules(uint16_t season_year) override;
};

extern "C" {
// None when it cannot be made.
RULE_GROUP_SETTINGS *tur_get_settings();
// Every competition, whatever the depth.
void tur_setup_comps(RULE_GROUP *group, uint8_t depth);
TRANSFER_RULES *tur_setup_transfer_rules();
// Set 0 (the top division and the cup): at most five foreign players in the match squad;
// set 1 (the levels below): none.
void tur_setup_fixture_rules(uint8_t index, FIXTURE_RULES *rules);
// Bans at the 4th, 8th, 12th and 17th booking and every one after, a match each.
void tur_setup_discipline_rules(uint8_t index, DISCIPLINE_RULES *rules);
// Eighteen in the two upper divisions and the first group, seventeen in the others, at
// least ten in the division below.
void tur_get_minimum_division_teams(uint8_t deepest_level, DIVISION_MIN_COUNTS *counts);
}

// The built-in table of Turkey's entry points.
extern const DYNLIB::TABLE tur_rule_table;
