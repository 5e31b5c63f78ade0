// Brazil's rules: its settings, competitions, transfer windows, discipline rules and the
// sizes of its divisions and state leagues, found by the game under the code "BRA".
#pragma once

#include "competitions/transfer_rules.h"
#include "platform/dynlib.h"

#include <cstdint>

class DISCIPLINE_RULES;
class DIVISION_MIN_COUNTS;
class FIXTURE_RULES;
class RULE_GROUP;
class RULE_GROUP_SETTINGS;

// The close season over the turn of the year, a window in June and July and one in
// December, three foreigners in a squad and loans of any length.
class BRA_TRANSFER_RULES : public TRANSFER_RULES
{
public:
    void setup_rules(uint16_t season_year) override;
};

extern "C" {
// None when it cannot be made.
RULE_GROUP_SETTINGS *bra_get_settings();
// Every state's league at the deepest depth, the two largest otherwise.
void bra_setup_comps(RULE_GROUP *group, uint8_t depth);
TRANSFER_RULES *bra_setup_transfer_rules();
// At most two foreign players in a match squad.
void bra_setup_fixture_rules(uint8_t index, FIXTURE_RULES *rules);
void bra_setup_discipline_rules(uint8_t index, DISCIPLINE_RULES *rules);
// Exact counts for the three divisions and every state's league.
void bra_get_minimum_division_teams(uint8_t deepest_level, DIVISION_MIN_COUNTS *counts);
}

// The built-in table of Brazil's entry points.
extern const DYNLIB::TABLE bra_rule_table;
