// Greece's rules: its settings, competitions, transfer windows, registration and discipline
// rules and the sizes of its divisions, found by the game under the code "GRE".
#pragma once

#include "competitions/transfer_rules.h"
#include "platform/dynlib.h"

#include <cstdint>

class DIVISION_MIN_COUNTS;
class FIXTURE_RULES;
class RULE_GROUP;
class RULE_GROUP_SETTINGS;

// The summer and January windows, the close season and a limit on non-EU players for
// every club.
class GRE_TRANSFER_RULES : public TRANSFER_RULES
{
public:
    void setup_rules(uint16_t season_year) override;
};

extern "C" {
// None when it cannot be made.
RULE_GROUP_SETTINGS *gre_get_settings();
// The two divisions and the cup, whatever the depth.
void gre_setup_comps(RULE_GROUP *group, uint8_t depth);
TRANSFER_RULES *gre_setup_transfer_rules();
// Every set alike: squads registered, at most five non-EU players in a match squad.
void gre_setup_fixture_rules(uint8_t index, FIXTURE_RULES *rules);
void gre_get_minimum_division_teams(uint8_t deepest_level, DIVISION_MIN_COUNTS *counts);
}

// The built-in table of Greece's entry points; its discipline rules are France's.
extern const DYNLIB::TABLE gre_rule_table;
