// Sweden's rules: its settings, competitions, transfer windows, registration and
// discipline rules and the sizes of its divisions, found by the game under the code "SWE".
#pragma once

#include "competitions/transfer_rules.h"
#include "platform/dynlib.h"

#include <cstdint>

class DISCIPLINE_RULES;
class DIVISION_MIN_COUNTS;
class FIXTURE_RULES;
class RULE_GROUP;
class RULE_GROUP_SETTINGS;

// The winter and summer windows, the loans and the close season between November and
// April, the same every season.
class SWE_TRANSFER_RULES : public TRANSFER_RULES
{
public:
    void setup_rules(uint16_t season_year) override;
};

extern "C" {
// None when it cannot be made.
RULE_GROUP_SETTINGS *swe_get_settings();
// Every competition, whatever the depth.
void swe_setup_comps(RULE_GROUP *group, uint8_t depth);
TRANSFER_RULES *swe_setup_transfer_rules();
// The one set: squads registered, at most four non-EU players in the match squad.
void swe_setup_fixture_rules(uint8_t index, FIXTURE_RULES *rules);
// Set 0 for every competition; set 1, which none selects, bans at other bookings.
void swe_setup_discipline_rules(uint8_t index, DISCIPLINE_RULES *rules);
// Exactly 14 in the top division, 16 in the first and 12 in every regional division.
void swe_get_minimum_division_teams(uint8_t deepest_level, DIVISION_MIN_COUNTS *counts);
}

// The built-in table of Sweden's entry points.
extern const DYNLIB::TABLE swe_rule_table;
