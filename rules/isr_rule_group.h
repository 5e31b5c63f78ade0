// Israel's rules: its settings, the premier league and both cups, transfer windows and the
// sizes of its divisions, found by the game under the code "ISR". Its registration and
// discipline rules are Singapore's functions under Israel's names.
#pragma once

#include "competitions/transfer_rules.h"
#include "platform/dynlib.h"

#include <cstdint>

class DIVISION_MIN_COUNTS;
class RULE_GROUP;
class RULE_GROUP_SETTINGS;

// The close season through most of July, one window from late August (mid-September in the
// season 2002-03) to early December, and at most five foreign players in a premier-league
// squad.
class ISR_TRANSFER_RULES : public TRANSFER_RULES
{
public:
    void setup_rules(uint16_t season_year) override;
};

extern "C" {
// None when it cannot be made.
RULE_GROUP_SETTINGS *isr_get_settings();
// The premier league and both cups, whatever the depth.
void isr_setup_comps(RULE_GROUP *group, uint8_t depth);
TRANSFER_RULES *isr_setup_transfer_rules();
// The premier league exactly 12, the second division at least 5.
void isr_get_minimum_division_teams(uint8_t deepest_level, DIVISION_MIN_COUNTS *counts);
}

// The built-in table of Israel's entry points.
extern const DYNLIB::TABLE isr_rule_table;
