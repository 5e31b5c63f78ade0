// The squad status a manager judges a player worth at a side. The shortlists' slot
// record itself is SHORTLIST_ENTRY, with the shortlists.
#pragma once

#include "managers/shortlists/shortlist_entry.h"

#include <cstdint>

class NON_PLAYER;
class PERSON;
class TEAM_BASE;

// The squad status (1-7) the manager thinks the player worth at the side: the first of 1
// to 5 whose threshold his value to the side, plus half the side's reputation, reaches;
// 7 ("Not Needed") when none is reached, for a missing side and for a person who does not
// play.
uint8_t judge_squad_status(NON_PLAYER *manager, PERSON *player, TEAM_BASE *team);
