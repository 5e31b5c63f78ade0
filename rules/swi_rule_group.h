// Switzerland's rules: its settings, competitions, transfer windows, registration and
// discipline rules and the sizes of its divisions, found by the game under the code "SUI"
// and answered by the functions of the older prefix swi_.
#pragma once

#include "competitions/transfer_rules.h"
#include "platform/dynlib.h"

#include <cstdint>

class DISCIPLINE_RULES;
class DIVISION_MIN_COUNTS;
class FIXTURE_RULES;
class RULE_GROUP;
class RULE_GROUP_SETTINGS;

// The same close season, window and loans every season.
class SWI_TRANSFER_RULES : public TRANSFER_RULES
{
public:
    void setup_rules(uint16_t season_year) override;
};

extern "C" {
// None when it cannot be made.
RULE_GROUP_SETTINGS *swi_get_settings();
// The two divisions and the cup, whatever the depth.
void swi_setup_comps(RULE_GROUP *group, uint8_t depth);
TRANSFER_RULES *swi_setup_transfer_rules();
// One set: at most seven foreign players in the match squad.
void swi_setup_fixture_rules(uint8_t index, FIXTURE_RULES *rules);
// Bans at the 4th, 8th, 12th and 17th booking and every one after; Russia's rules ban alike.
void swi_setup_discipline_rules(uint8_t index, DISCIPLINE_RULES *rules);
// Twelve in each division while the season 2002 is played, ten and sixteen after.
void swi_get_minimum_division_teams(uint8_t deepest_level, DIVISION_MIN_COUNTS *counts);
}

// The built-in table of Switzerland's entry points.
extern const DYNLIB::TABLE sui_rule_table;
