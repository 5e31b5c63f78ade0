// Wales's rules: its settings, competitions, transfer windows, squad and discipline rules
// and the sizes of its divisions, found by the game under the code "WAL".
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
class WAL_TRANSFER_RULES : public TRANSFER_RULES
{
public:
    void setup_rules(uint16_t season_year) override;
};

extern "C" {
// None when it cannot be made.
RULE_GROUP_SETTINGS *wal_get_settings();
// The same four competitions at every depth.
void wal_setup_comps(RULE_GROUP *group, uint8_t depth);
TRANSFER_RULES *wal_setup_transfer_rules();
// A set whose list cannot be made is left as it was.
void wal_setup_fixture_rules(uint8_t index, FIXTURE_RULES *rules);
void wal_setup_discipline_rules(uint8_t index, DISCIPLINE_RULES *rules);
void wal_get_minimum_division_teams(uint8_t deepest_level, DIVISION_MIN_COUNTS *counts);
}

// The built-in table of Wales's entry points.
extern const DYNLIB::TABLE wal_rule_table;
