// A staff member's advice on the squad status a person deserves at a team.
#pragma once

#include <cstdint>

class NON_PLAYER;
class PERSON;
class TEAM_BASE;

// The squad status (1 Key Player to 7 Not Needed) the staff member advises for the person
// at the team: from his coach report on a player at a human's team, else what the club's
// shortlist expects of him. 4 without the person, the team or the shortlists.
uint8_t get_recommended_squad_status(NON_PLAYER *staff, PERSON *person, TEAM_BASE *team);
