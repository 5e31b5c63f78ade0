// South Africa's rules: its settings, competitions, transfer windows, registration and
// discipline rules and the sizes of its divisions, found by the game under the code "RSA".
#pragma once

#include "competitions/transfer_rules.h"
#include "platform/dynlib.h"

#include <cstdint>

class DISCIPLINE_RULES;
class DIVISION_MIN_COUNTS;
class FIXTURE_RULES;
class RULE_GROUP;
class RULE_GROUP_SETTINGS;

// The close season, the one long window and the limit of foreign players, the same every
// season.
class RSA_TRANSFER_RULES : public TRANSFER_RULES
{
public:
    void setup_rules(uint16_t season_year) override;
};

extern "C" {
// None when it cannot be made.
RULE_GROUP_SETTINGS *rsa_get_settings();
// The top league, the first division of two regions and the five cups, whatever the depth.
void rsa_setup_comps(RULE_GROUP *group, uint8_t depth);
TRANSFER_RULES *rsa_setup_transfer_rules();
// At most five foreign players in the match squad, for every set asked.
void rsa_setup_fixture_rules(uint8_t index, FIXTURE_RULES *rules);
// A ban of one match at every third booking.
void rsa_setup_discipline_rules(uint8_t index, DISCIPLINE_RULES *rules);
// The top league exactly 16, the regions exactly 16 and 14.
void rsa_get_minimum_division_teams(uint8_t deepest_level, DIVISION_MIN_COUNTS *counts);
}

// The built-in table of South Africa's entry points.
extern const DYNLIB::TABLE rsa_rule_table;
