// Austria's rules: its settings, competitions, transfer windows, registration and
// discipline rules and the sizes of its divisions, found by the game under the code "AUT".
#pragma once

#include "competitions/transfer_rules.h"
#include "platform/dynlib.h"

#include <cstdint>

class DISCIPLINE_RULES;
class DIVISION_MIN_COUNTS;
class FIXTURE_RULES;
class RULE_GROUP;
class RULE_GROUP_SETTINGS;

// The same close season, limits and windows every season.
class AUT_TRANSFER_RULES : public TRANSFER_RULES
{
public:
    void setup_rules(uint16_t season_year) override;
};

extern "C" {
// None when it cannot be made.
RULE_GROUP_SETTINGS *aut_get_settings();
// The two divisions and the two cups, whatever the depth.
void aut_setup_comps(RULE_GROUP *group, uint8_t depth);
TRANSFER_RULES *aut_setup_transfer_rules();
// Set 0 (the top division and the cups) and set 1 (the second division); any other set is
// registered without a list.
void aut_setup_fixture_rules(uint8_t index, FIXTURE_RULES *rules);
// Set 0 bans at every fifth booking, set 1 at every third.
void aut_setup_discipline_rules(uint8_t index, DISCIPLINE_RULES *rules);
void aut_get_minimum_division_teams(uint8_t deepest_level, DIVISION_MIN_COUNTS *counts);
}

// The built-in table of Austria's entry points.
extern const DYNLIB::TABLE aut_rule_table;
