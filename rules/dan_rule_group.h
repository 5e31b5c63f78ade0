// Denmark's rules: its settings, competitions, transfer windows and the sizes of its
// divisions, found by the game under the code "DEN" and answered by the functions named
// after its older code, "dan". Its discipline rules are Poland's.
#pragma once

#include "competitions/transfer_rules.h"
#include "platform/dynlib.h"

#include <cstdint>

class DIVISION_MIN_COUNTS;
class RULE_GROUP;
class RULE_GROUP_SETTINGS;

// The close season from late May to late July, the winter window from November over the
// turn of the year to March and the summer window of July and August.
class DAN_TRANSFER_RULES : public TRANSFER_RULES
{
public:
    void setup_rules(uint16_t season_year) override;
};

extern "C" {
// None when it cannot be made.
RULE_GROUP_SETTINGS *dan_get_settings();
// Every competition; the league depth switches none off.
void dan_setup_comps(RULE_GROUP *group, uint8_t depth);
TRANSFER_RULES *dan_setup_transfer_rules();
// Exactly 12, 16 and 16 in the three divisions.
void dan_get_minimum_division_teams(uint8_t deepest_level, DIVISION_MIN_COUNTS *counts);
}

// The built-in table of Denmark's entry points.
extern const DYNLIB::TABLE den_rule_table;
