// Hong Kong's rules: its settings, the league and its four cups, transfer rules,
// discipline rules and the sizes of its divisions, found by the game under the code "HKG"
// (the names "hkg_..." answered by the hon_ functions). Its registration rules are South
// Korea's function under Hong Kong's name.
#pragma once

#include "competitions/transfer_rules.h"
#include "platform/dynlib.h"

#include <cstdint>

class DISCIPLINE_RULES;
class DIVISION_MIN_COUNTS;
class RULE_GROUP;
class RULE_GROUP_SETTINGS;

// The close season from July to late August, no window, and at most six foreign players in
// a league squad.
class HON_TRANSFER_RULES : public TRANSFER_RULES
{
public:
    void setup_rules(uint16_t season_year) override;
};

extern "C" {
// None when it cannot be made. Never a match on a Monday or a Wednesday.
RULE_GROUP_SETTINGS *hon_get_settings();
// The league and the four cups, whatever the depth.
void hon_setup_comps(RULE_GROUP *group, uint8_t depth);
TRANSFER_RULES *hon_setup_transfer_rules();
// Both sets alike: a one-match ban at every fifth booking.
void hon_setup_discipline_rules(uint8_t index, DISCIPLINE_RULES *rules);
// The league exactly 8, the level below at least 5.
void hon_get_minimum_division_teams(uint8_t deepest_level, DIVISION_MIN_COUNTS *counts);
}

// The built-in table of Hong Kong's entry points.
extern const DYNLIB::TABLE hkg_rule_table;
