// The European club group: its settings, its four competitions, its close season, its
// seeding, its registration dates and the clubs that register for them, found by the game
// under the code "EUR_C".
#pragma once

#include "competitions/transfer_rules.h"
#include "foundation/array.h"
#include "platform/dynlib.h"

#include <cstdint>

class CONTINENTAL_CUP_SEEDING;
class DISCIPLINE_RULES;
class FIXTURE_RULES;
class RULE_GROUP;
class RULE_GROUP_SETTINGS;
struct SQUAD_SELECTION_TEAM;

// The close season only, from early June to the end of August; the Oceanian group keeps
// the same one.
class EUR_TRANSFER_RULES : public TRANSFER_RULES
{
public:
    void setup_rules(uint16_t season_year) override;
};

// From the Sunday nearest 7 June to the Friday nearest 30 August, and nothing else.
void set_european_close_season(TRANSFER_RULES &rules);

extern "C" {
// None when it cannot be made.
RULE_GROUP_SETTINGS *eur_get_settings();
// The Champions League, the UEFA Cup, the Intertoto Cup and the Super Cup, in this order.
void eur_setup_comps(RULE_GROUP *group, uint8_t depth);
TRANSFER_RULES *eur_setup_transfer_rules();
CONTINENTAL_CUP_SEEDING *eur_setup_continental_cup_seeding();
// Set 0 is left as it is; set 1 registers the European squads on three dates.
void eur_setup_fixture_rules(uint8_t index, FIXTURE_RULES *rules);
// The discipline of the continental and international groups: a one-match ban after six
// bookings. Every set alike.
void eur_setup_discipline_rules(uint8_t index, DISCIPLINE_RULES *rules);
// For set 1: every team playing a European competition this season, with the code it
// registers under at the date of that position.
void eur_get_squad_selection_teams(uint8_t set_index, uint8_t date_position, ARRAY<SQUAD_SELECTION_TEAM, int16_t> *list);
}

// The built-in table of the European club group's entry points.
extern const DYNLIB::TABLE eur_c_rule_table;
