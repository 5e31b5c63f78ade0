// The shortlists' valuation of a person for a club.
#pragma once

#include <cstdint>

class CLUB;
class NON_PLAYER;
class PERSON;
class TEAM_BASE;

// The evaluation of the person for the club: a player's rating for the team (the club's
// first team when none is given) in no particular position, by the plain comparison of
// his reputations and the judge's estimates; a person who does not play is worth 0. The
// mode (3 prices a sale) and the flag do not change the rating.
int32_t evaluate_person_for_club(const PERSON *person, const CLUB *club, const TEAM_BASE *team,
                                 const NON_PLAYER *judge, int32_t mode, int32_t flag);

// How much stronger the first team is than the second, for the fixture lists: each
// team's reputation moved by its recent league results (only when both leagues are
// active), and a tenth added to the first. 1.0 when a team is missing; 0 when the second
// team's figure comes to 0.
long double get_fixture_strength_ratio(const TEAM_BASE *first, const TEAM_BASE *second);
