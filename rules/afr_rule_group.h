// The African club group: its settings, its competitions and seeding, the continental
// close season and a discipline of its own, found by the game under the code "AFR_C".
#pragma once

#include "competitions/transfer_rules.h"
#include "platform/dynlib.h"

#include <cstdint>

class CONTINENTAL_CUP_SEEDING;
class DISCIPLINE_RULES;
class RULE_GROUP;
class RULE_GROUP_SETTINGS;

// The close season of the continental groups, from early August to mid-October.
class AFR_TRANSFER_RULES : public TRANSFER_RULES
{
public:
    void setup_rules(uint16_t season_year) override;
};

extern "C" {
// A season from 15 January with one discipline set. None when it cannot be made.
RULE_GROUP_SETTINGS *afr_get_settings();
// The champions league, the cup winners' cup, the CAF cup and the super cup, each handed
// to the group in that order.
void afr_setup_comps(RULE_GROUP *group, uint8_t depth);
TRANSFER_RULES *afr_setup_transfer_rules();
// A ban after two bookings, of one match and then of two. Every set alike.
void afr_setup_discipline_rules(uint8_t index, DISCIPLINE_RULES *rules);
// The seeding of the group's first three cups. None when it cannot be made.
CONTINENTAL_CUP_SEEDING *afr_setup_continental_cup_seeding();
}

// The built-in table of the group's entry points.
extern const DYNLIB::TABLE afr_c_rule_table;
