// Yugoslavia's rules: its settings, competitions, transfer windows, registration and
// discipline rules and the sizes of its divisions, found by the game under the code "YUG".
#pragma once

#include "competitions/transfer_rules.h"
#include "platform/dynlib.h"

#include <cstdint>

class DISCIPLINE_RULES;
class DIVISION_MIN_COUNTS;
class FIXTURE_RULES;
class RULE_GROUP;
class RULE_GROUP_SETTINGS;

// The summer, December and January windows, the loans and the close season, the same
// every season.
class YUG_TRANSFER_RULES : public TRANSFER_RULES
{
public:
    void setup_rules(uint16_t season_year) override;
};

extern "C" {
// None when it cannot be made.
RULE_GROUP_SETTINGS *yug_get_settings();
// The first division, the two levels of regional divisions and the cup, whatever the
// depth.
void yug_setup_comps(RULE_GROUP *group, uint8_t depth);
TRANSFER_RULES *yug_setup_transfer_rules();
// At least three players of 21 or under in the match squad. The settings declare no set,
// so the game never asks for it.
void yug_setup_fixture_rules(uint8_t index, FIXTURE_RULES *rules);
// Set 0 (the leagues) bans at the 4th booking and every one after it, set 1 (the cup) at
// every second booking; one match each.
void yug_setup_discipline_rules(uint8_t index, DISCIPLINE_RULES *rules);
// The first division's exact size follows the season: 18 in that of 2002, 16 after.
void yug_get_minimum_division_teams(uint8_t deepest_level, DIVISION_MIN_COUNTS *counts);
}

// The built-in table of Yugoslavia's entry points.
extern const DYNLIB::TABLE yug_rule_table;
