// Spain's rules: its settings, competitions, transfer windows, discipline rules and the
// sizes of its divisions, found by the game under the code "ESP". Spain has no
// registration rule sets of its own.
#pragma once

#include "competitions/transfer_rules.h"
#include "platform/dynlib.h"

#include <cstdint>

class DISCIPLINE_RULES;
class DIVISION_MIN_COUNTS;
class RULE_GROUP;
class RULE_GROUP_SETTINGS;

// The same windows every season; more non-EU players in the first.
class ESP_TRANSFER_RULES : public TRANSFER_RULES
{
public:
    void setup_rules(uint16_t season_year) override;
};

extern "C" {
// None when it cannot be made.
RULE_GROUP_SETTINGS *esp_get_settings();
// The competitions, in their fixed order, whatever the depth.
void esp_setup_comps(RULE_GROUP *group, uint8_t depth);
TRANSFER_RULES *esp_setup_transfer_rules();
// Set 0 for the leagues, set 1 for the cups.
void esp_setup_discipline_rules(uint8_t index, DISCIPLINE_RULES *rules);
void esp_get_minimum_division_teams(uint8_t deepest_level, DIVISION_MIN_COUNTS *counts);
}

// The built-in table of Spain's entry points.
extern const DYNLIB::TABLE esp_rule_table;
