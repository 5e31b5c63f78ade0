// Portugal's rules: its settings, competitions, transfer windows, registration and
// discipline rules and the sizes of its divisions, found by the game under the code "POR".
#pragma once

#include "competitions/transfer_rules.h"
#include "platform/dynlib.h"

#include <cstdint>

class DISCIPLINE_RULES;
class DIVISION_MIN_COUNTS;
class FIXTURE_RULES;
class RULE_GROUP;
class RULE_GROUP_SETTINGS;

// The same windows every season.
class POR_TRANSFER_RULES : public TRANSFER_RULES
{
public:
    void setup_rules(uint16_t season_year) override;
};

extern "C" {
// None when it cannot be made.
RULE_GROUP_SETTINGS *por_get_settings();
// The competitions, in their fixed order, whatever the depth.
void por_setup_comps(RULE_GROUP *group, uint8_t depth);
TRANSFER_RULES *por_setup_transfer_rules();
// The registration ranges of the two national divisions' sets shrink over the first
// seasons, read from the game's current season year; a set whose list cannot be made is
// left without one.
void por_setup_fixture_rules(uint8_t index, FIXTURE_RULES *rules);
void por_setup_discipline_rules(uint8_t index, DISCIPLINE_RULES *rules);
void por_get_minimum_division_teams(uint8_t deepest_level, DIVISION_MIN_COUNTS *counts);
}

// The built-in table of Portugal's entry points.
extern const DYNLIB::TABLE por_rule_table;
