// The United States' rules: settings, competitions, transfer rules with the league's two
// drafts, the dated squad registration with its salary cap, the discipline rules and the
// sizes of the divisions, found by the game under the code "USA".
#pragma once

#include "competitions/transfer_rules.h"
#include "foundation/array.h"
#include "platform/dynlib.h"

#include <cstdint>

class DISCIPLINE_RULES;
class DIVISION_MIN_COUNTS;
class FIXTURE_RULES;
class RULE_GROUP;
class RULE_GROUP_SETTINGS;
struct SQUAD_SELECTION_TEAM;

namespace usa_money {
// The sums of these rules are given in dollars.
constexpr uint8_t dollars = 24;
// What the league body pays towards each club's costs.
constexpr int64_t body_amount = 4000;
// The salary cap of the final rosters.
constexpr int64_t salary_cap = 2050000;
} // namespace usa_money

class USA_TRANSFER_RULES : public TRANSFER_RULES
{
public:
    void setup_rules(uint16_t season_year) override;
    // The bits go into the competition's flag byte; nothing without the competition.
    static void set_comp_flags(int32_t comp_id, uint8_t bits);
};

extern "C" {
RULE_GROUP_SETTINGS *usa_get_settings();
// All six competitions, whatever the depth.
void usa_setup_comps(RULE_GROUP *group, uint8_t depth);
TRANSFER_RULES *usa_setup_transfer_rules();
// Only set 0 registers squads, at three dates; any other set stays empty.
void usa_setup_fixture_rules(uint8_t index, FIXTURE_RULES *rules);
// The league's clubs for a registration date of set 0: the first date asks for the
// preliminary rosters, the later ones for the final.
void usa_get_squad_selection_teams(uint8_t set_index, uint8_t date_position,
                                   ARRAY<SQUAD_SELECTION_TEAM, int16_t> *list);
void usa_setup_discipline_rules(uint8_t index, DISCIPLINE_RULES *rules);
// Exactly 10, 18 and 18 in the three divisions, at least 6 clubs outside them.
void usa_get_minimum_division_teams(uint8_t deepest_level, DIVISION_MIN_COUNTS *counts);
}

// The built-in table of the United States' entry points.
extern const DYNLIB::TABLE usa_rule_table;
