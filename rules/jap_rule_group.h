// Japan's rules: its settings, competitions, transfer windows, registration and
// discipline rules and the sizes of its divisions, found by the game under the code "JPN".
#pragma once

#include "competitions/transfer_rules.h"
#include "platform/dynlib.h"

#include <cstdint>

class DISCIPLINE_RULES;
class DIVISION_MIN_COUNTS;
class FIXTURE_RULES;
class RULE_GROUP;
class RULE_GROUP_SETTINGS;

// The close season over the turn of the year, the spring and autumn windows and the limit
// of foreign players, the same every season.
class JAP_TRANSFER_RULES : public TRANSFER_RULES
{
public:
    void setup_rules(uint16_t season_year) override;
};

extern "C" {
// None when it cannot be made.
RULE_GROUP_SETTINGS *jap_get_settings();
// The two divisions and the three cups, whatever the depth.
void jap_setup_comps(RULE_GROUP *group, uint8_t depth);
TRANSFER_RULES *jap_setup_transfer_rules();
// The one set: at most three foreign players in the match squad, which is registered.
void jap_setup_fixture_rules(uint8_t index, FIXTURE_RULES *rules);
// Set 0: a ban at every third booking; set 1: at every second; any other left alone.
void jap_setup_discipline_rules(uint8_t index, DISCIPLINE_RULES *rules);
// The J1 exactly 16, the J2 exactly 12, the regional pool at least 47.
void jap_get_minimum_division_teams(uint8_t deepest_level, DIVISION_MIN_COUNTS *counts);
}

// The built-in table of Japan's entry points.
extern const DYNLIB::TABLE jpn_rule_table;
