// Ireland's rules: its settings, which turn from summer-to-winter seasons to calendar
// years after the 2002 season, its competitions, transfer windows, registration and
// discipline rules and the sizes of its divisions, found by the game under the code "IRL".
#pragma once

#include "competitions/transfer_rules.h"
#include "platform/dynlib.h"

#include <cstdint>

class DISCIPLINE_RULES;
class DIVISION_MIN_COUNTS;
class FIXTURE_RULES;
class RULE_GROUP;
class RULE_GROUP_SETTINGS;

// The 2002 windows, then the calendar-year ones.
class IRE_TRANSFER_RULES : public TRANSFER_RULES
{
public:
    void setup_rules(uint16_t season_year) override;
};

extern "C" {
// None when it cannot be made.
RULE_GROUP_SETTINGS *ire_get_settings();
// Nothing for 2002; from then on the season turns over on 2 January and the under-21
// reserve league plays from March to August.
void ire_update_settings(RULE_GROUP_SETTINGS *settings, uint16_t season_year);
// The two leagues and the six cups, whatever the depth.
void ire_setup_comps(RULE_GROUP *group, uint8_t depth);
TRANSFER_RULES *ire_setup_transfer_rules();
// Set 1 the cups' list, set 2 the under-21 league's; any other set is left as it was.
void ire_setup_fixture_rules(uint8_t index, FIXTURE_RULES *rules);
void ire_setup_discipline_rules(uint8_t index, DISCIPLINE_RULES *rules);
void ire_get_minimum_division_teams(uint8_t deepest_level, DIVISION_MIN_COUNTS *counts);
}

// The built-in table of Ireland's entry points.
extern const DYNLIB::TABLE irl_rule_table;
