// China's rules: its settings, competitions, transfer windows, registration and
// discipline rules and the sizes of its divisions, found by the game under the code "CHN".
#pragma once

#include "competitions/transfer_rules.h"
#include "platform/dynlib.h"

#include <cstdint>

class DISCIPLINE_RULES;
class DIVISION_MIN_COUNTS;
class FIXTURE_RULES;
class RULE_GROUP;
class RULE_GROUP_SETTINGS;

// Two windows, the close season over the turn of the year and the limit of foreign
// players, the same every season.
class CHN_TRANSFER_RULES : public TRANSFER_RULES
{
public:
    void setup_rules(uint16_t season_year) override;
};

extern "C" {
// None when it cannot be made.
RULE_GROUP_SETTINGS *chn_get_settings();
// The two levels, the cup and the super cup, whatever the depth.
void chn_setup_comps(RULE_GROUP *group, uint8_t depth);
TRANSFER_RULES *chn_setup_transfer_rules();
// Set 0: at most three foreign players and at least two under 21 in the match squad;
// set 1 (a reserve league's): no foreign player.
void chn_setup_fixture_rules(uint8_t index, FIXTURE_RULES *rules);
// Set 0: a ban at every third booking; set 1: at every second.
void chn_setup_discipline_rules(uint8_t index, DISCIPLINE_RULES *rules);
// The first level exactly 15, the second exactly 14.
void chn_get_minimum_division_teams(uint8_t deepest_level, DIVISION_MIN_COUNTS *counts);
}

// The built-in table of China's entry points.
extern const DYNLIB::TABLE chn_rule_table;
