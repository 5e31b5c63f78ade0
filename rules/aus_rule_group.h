// Australia's rules: its settings, the national league, transfer windows, registration
// and discipline rules and the size of its one division, found by the game under the
// code "AUS".
#pragma once

#include "competitions/transfer_rules.h"
#include "platform/dynlib.h"

#include <cstdint>

class DISCIPLINE_RULES;
class DIVISION_MIN_COUNTS;
class FIXTURE_RULES;
class RULE_GROUP;
class RULE_GROUP_SETTINGS;

// One window from early June over the turn of the year to mid-April, and the close season
// from June to the league's start in September.
class AUS_TRANSFER_RULES : public TRANSFER_RULES
{
public:
    void setup_rules(uint16_t season_year) override;
};

extern "C" {
// None when it cannot be made.
RULE_GROUP_SETTINGS *aus_get_settings();
// The national league, whatever the depth.
void aus_setup_comps(RULE_GROUP *group, uint8_t depth);
TRANSFER_RULES *aus_setup_transfer_rules();
// Registered squads with at most three foreign players in the match squad, for every set.
void aus_setup_fixture_rules(uint8_t index, FIXTURE_RULES *rules);
// Set 0 for the regular season, set 1 for the finals; any other set has no booking rule.
void aus_setup_discipline_rules(uint8_t index, DISCIPLINE_RULES *rules);
// The league exactly 13.
void aus_get_minimum_division_teams(uint8_t deepest_level, DIVISION_MIN_COUNTS *counts);
}

// The built-in table of Australia's entry points.
extern const DYNLIB::TABLE aus_rule_table;
