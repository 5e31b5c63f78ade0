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

// The odds' view of a fixture: 1.1 times the home side's strength over the away side's;
// 1.0 when a side is missing. A side's strength is its reputation until the sides' league
// form is kept for it.
float get_home_away_strength_ratio(const TEAM_BASE *home, const TEAM_BASE *away);
