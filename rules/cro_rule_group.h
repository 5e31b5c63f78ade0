// Croatia's rules: its settings, competitions, transfer windows, registration and
// discipline rules and the sizes of its divisions, found by the game under the code "CRO".
#pragma once

#include "competitions/transfer_rules.h"
#include "platform/dynlib.h"

#include <cstdint>

class DISCIPLINE_RULES;
class DIVISION_MIN_COUNTS;
class FIXTURE_RULES;
class RULE_GROUP;
class RULE_GROUP_SETTINGS;

// The summer window and close season, the top division's January window and the loans,
// the same every season.
class CRO_TRANSFER_RULES : public TRANSFER_RULES
{
public:
    void setup_rules(uint16_t season_year) override;
};

extern "C" {
// None when it cannot be made.
RULE_GROUP_SETTINGS *cro_get_settings();
// Every competition, whatever the depth.
void cro_setup_comps(RULE_GROUP *group, uint8_t depth);
TRANSFER_RULES *cro_setup_transfer_rules();
// Set 0 (the first division and the cups): at most four foreign players in the match
// squad; set 1 (the regional divisions) also at least two players under 22.
void cro_setup_fixture_rules(uint8_t index, FIXTURE_RULES *rules);
// A one-match ban at every third booking.
void cro_setup_discipline_rules(uint8_t index, DISCIPLINE_RULES *rules);
// Twelve in the first division and each regional division, at least ten in each of the
// third level's.
void cro_get_minimum_division_teams(uint8_t deepest_level, DIVISION_MIN_COUNTS *counts);
}

// The built-in table of Croatia's entry points.
extern const DYNLIB::TABLE cro_rule_table;
