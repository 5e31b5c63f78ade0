// South Korea's rules: its settings, competitions, transfer windows, registration and
// discipline rules and the sizes of its divisions, found by the game under the code "KOR".
#pragma once

#include "competitions/transfer_rules.h"
#include "platform/dynlib.h"

#include <cstdint>

class DISCIPLINE_RULES;
class DIVISION_MIN_COUNTS;
class FIXTURE_RULES;
class RULE_GROUP;
class RULE_GROUP_SETTINGS;

// The close season from December to late February inside the window from December to
// August, and the limit of foreign players, the same every season.
class KOR_TRANSFER_RULES : public TRANSFER_RULES
{
public:
    void setup_rules(uint16_t season_year) override;
};

extern "C" {
// None when it cannot be made.
RULE_GROUP_SETTINGS *kor_get_settings();
// The league, the FA Cup, the super cup and the all-star game, whatever the depth.
void kor_setup_comps(RULE_GROUP *group, uint8_t depth);
TRANSFER_RULES *kor_setup_transfer_rules();
// Every set: at most three foreign players in the match squad; set 1 registers its squads.
// Hong Kong's rules bind the same function.
void kor_setup_fixture_rules(uint8_t index, FIXTURE_RULES *rules);
// Leaves both sets as they are made.
void kor_setup_discipline_rules(uint8_t index, DISCIPLINE_RULES *rules);
// The league exactly 12, the first amateur pool at least 58, the second at least 10.
void kor_get_minimum_division_teams(uint8_t deepest_level, DIVISION_MIN_COUNTS *counts);
}

// The built-in table of South Korea's entry points.
extern const DYNLIB::TABLE kor_rule_table;
