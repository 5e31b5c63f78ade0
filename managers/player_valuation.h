// The shortlists' valuation of a person for a club, as a money figure.
#pragma once

#include <cstdint>

class CLUB;
class NON_PLAYER;
class PERSON;
class TEAM_BASE;

// The weighted evaluation of the person for the club, in a mode (3 prices a sale); 0
// until the shortlists value players.
int32_t evaluate_person_for_club(const PERSON *person, const CLUB *club, const TEAM_BASE *team,
                                 const NON_PLAYER *judge, int32_t mode, int32_t flag);
