// Scotland's rules: its settings, competitions, transfer windows, squad and discipline
// rules and the sizes of its divisions, found by the game under the code "SCO".
#pragma once

#include "competitions/transfer_rules.h"
#include "platform/dynlib.h"

#include <cstdint>

class DISCIPLINE_RULES;
class DIVISION_MIN_COUNTS;
class FIXTURE_RULES;
class RULE_GROUP;
class RULE_GROUP_SETTINGS;

// The same windows every season.
class SCO_TRANSFER_RULES : public TRANSFER_RULES
{
public:
    void setup_rules(uint16_t season_year) override;
};

extern "C" {
// None when it cannot be made.
RULE_GROUP_SETTINGS *sco_get_settings();
// The competitions, in their fixed order; the Challenge Cup only from depth 1.
void sco_setup_comps(RULE_GROUP *group, uint8_t depth);
TRANSFER_RULES *sco_setup_transfer_rules();
// Set 1 the Premier League's, set 2 the reserves'; a set whose list cannot be made is
// left as it was.
void sco_setup_fixture_rules(uint8_t index, FIXTURE_RULES *rules);
// Set 0 the leagues', any other the cups'.
void sco_setup_discipline_rules(uint8_t index, DISCIPLINE_RULES *rules);
void sco_get_minimum_division_teams(uint8_t deepest_level, DIVISION_MIN_COUNTS *counts);
}

// The built-in table of Scotland's entry points.
extern const DYNLIB::TABLE sco_rule_table;
