// Russia's rules: its settings, competitions, transfer windows, registration and
// discipline rules and the sizes of its divisions, found by the game under the code "RUS".
#pragma once

#include "competitions/transfer_rules.h"
#include "platform/dynlib.h"

#include <cstdint>

class DIVISION_MIN_COUNTS;
class FIXTURE_RULES;
class RULE_GROUP;
class RULE_GROUP_SETTINGS;

// The winter and summer windows, the loans and the winter close season, the same every
// season.
class RUS_TRANSFER_RULES : public TRANSFER_RULES
{
public:
    void setup_rules(uint16_t season_year) override;
};

extern "C" {
// None when it cannot be made.
RULE_GROUP_SETTINGS *rus_get_settings();
// The two divisions, the second level's regional divisions and the cup, whatever the
// depth.
void rus_setup_comps(RULE_GROUP *group, uint8_t depth);
TRANSFER_RULES *rus_setup_transfer_rules();
// At most three foreign players in the match squad; every set it is given registers its
// squads. The settings declare no set, so the game never asks for it.
void rus_setup_fixture_rules(uint8_t index, FIXTURE_RULES *rules);
// The top division exactly sixteen, the first division twenty-two, each regional division
// at least ten.
void rus_get_minimum_division_teams(uint8_t deepest_level, DIVISION_MIN_COUNTS *counts);
}

// The built-in table of Russia's entry points; its discipline rules are Switzerland's.
extern const DYNLIB::TABLE rus_rule_table;
