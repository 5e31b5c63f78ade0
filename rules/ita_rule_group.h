// Italy's rules: its settings, competitions, transfer windows, registration and
// discipline rules and the sizes of its divisions, found by the game under the code "ITA".
#pragma once

#include "competitions/transfer_rules.h"
#include "platform/dynlib.h"

#include <cstdint>

class DISCIPLINE_RULES;
class DIVISION_MIN_COUNTS;
class FIXTURE_RULES;
class RULE_GROUP;
class RULE_GROUP_SETTINGS;

// Two windows a season; the close season ends a week later in 2002.
class ITA_TRANSFER_RULES : public TRANSFER_RULES
{
public:
    void setup_rules(uint16_t season_year) override;
};

extern "C" {
// None when it cannot be made.
RULE_GROUP_SETTINGS *ita_get_settings();
// All eight competitions whatever the size; the depth decides which are played.
void ita_setup_comps(RULE_GROUP *group, uint8_t size);
TRANSFER_RULES *ita_setup_transfer_rules();
// A set whose list cannot be made is left as it was.
void ita_setup_fixture_rules(uint8_t index, FIXTURE_RULES *rules);
void ita_setup_discipline_rules(uint8_t index, DISCIPLINE_RULES *rules);
void ita_get_minimum_division_teams(uint8_t deepest_level, DIVISION_MIN_COUNTS *counts);
}

// The built-in table of Italy's entry points.
extern const DYNLIB::TABLE ita_rule_table;
