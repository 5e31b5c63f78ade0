// India's rules: its settings, competitions, transfer windows, registration and discipline
// rules and the sizes of its divisions, found by the game under the code "IND".
#pragma once

#include "competitions/transfer_rules.h"
#include "platform/dynlib.h"

#include <cstdint>

class DISCIPLINE_RULES;
class DIVISION_MIN_COUNTS;
class FIXTURE_RULES;
class RULE_GROUP;
class RULE_GROUP_SETTINGS;

// One short window in May, the close seasons either side of the Federation Cup and the
// limit of foreign players, the same every season.
class IND_TRANSFER_RULES : public TRANSFER_RULES
{
public:
    void setup_rules(uint16_t season_year) override;
};

extern "C" {
// None when it cannot be made.
RULE_GROUP_SETTINGS *ind_get_settings();
// The league and the three cups, whatever the depth.
void ind_setup_comps(RULE_GROUP *group, uint8_t depth);
TRANSFER_RULES *ind_setup_transfer_rules();
// At most three foreign players in the match squad, for every set asked.
void ind_setup_fixture_rules(uint8_t index, FIXTURE_RULES *rules);
// A ban of one match at every second booking.
void ind_setup_discipline_rules(uint8_t index, DISCIPLINE_RULES *rules);
// The league exactly 12, the second level at least 5, the clubs outside the leagues at
// least 10.
void ind_get_minimum_division_teams(uint8_t deepest_level, DIVISION_MIN_COUNTS *counts);
}

// The built-in table of India's entry points.
extern const DYNLIB::TABLE ind_rule_table;
