// The Czech Republic's rules: its settings, competitions, transfer windows, registration
// and discipline rules and the sizes of its divisions, found by the game under the code
// "CZE".
#pragma once

#include "competitions/transfer_rules.h"
#include "platform/dynlib.h"

#include <cstdint>

class DISCIPLINE_RULES;
class DIVISION_MIN_COUNTS;
class FIXTURE_RULES;
class RULE_GROUP;
class RULE_GROUP_SETTINGS;

// The summer and January windows, the loans and the close season, the same every season.
class CZE_TRANSFER_RULES : public TRANSFER_RULES
{
public:
    void setup_rules(uint16_t season_year) override;
};

extern "C" {
// None when it cannot be made.
RULE_GROUP_SETTINGS *cze_get_settings();
// The two leagues, the two levels of holding divisions and the cup, whatever the depth.
void cze_setup_comps(RULE_GROUP *group, uint8_t depth);
TRANSFER_RULES *cze_setup_transfer_rules();
// At most four players from outside the European Union in the match squad. The settings
// declare no set, so the game never asks for it.
void cze_setup_fixture_rules(uint8_t index, FIXTURE_RULES *rules);
// Bans at the 4th, 8th, 11th and 14th booking and every one after, one match each; no
// second ban period.
void cze_setup_discipline_rules(uint8_t index, DISCIPLINE_RULES *rules);
// Every division exactly its size: the two leagues sixteen, the holding divisions theirs.
void cze_get_minimum_division_teams(uint8_t deepest_level, DIVISION_MIN_COUNTS *counts);
}

// The built-in table of the Czech Republic's entry points.
extern const DYNLIB::TABLE cze_rule_table;
