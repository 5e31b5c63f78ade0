// The contracts a built world begins with: every player of a club's squad under a full
// contract with his club, and every member of staff with his club or his nation. Free
// players and the national sides' pools hold none.
#pragma once

#include <cstdint>

class ACTUAL_PERSON;
class QV_SHORT_DATE;
class RANDOM;
class TEAM;
class TEAM_CONTAINER;

namespace world_contracts {

// Of what a club of its reputation holds and pays in one of the great leagues, the share a
// club of a nation of that standing does: all of it at a standing of 16 or more, the cube
// of the standing over 16 below (about a third at Wales's 11, half at Scotland's 13).
double nation_money_share(int32_t standing);

// The weekly wage a club of that reputation in a nation of that standing pays a player of
// that current ability and age, from the world's table of wages and the nation's money
// share; half as much outside the leagues, never below 20.
int32_t player_wage(int32_t ability, int32_t age, int32_t club_reputation, int32_t standing, bool in_league);

// The squad status of the player at that place (0 the best) when his squad is ranked by
// current ability: three key players, eight of the first team, five in rotation, then the
// young players as prospects or youngsters and the rest as backups.
int8_t squad_status(int32_t rank, int32_t age, int32_t ability, int32_t potential);

// The length code of a contract of so many years (1 to 5).
uint8_t length_code(int32_t years);

// Every player of the team's squad signs with the team's club, from the day he joined it
// to the end of June one to five years after today (one to three for a player under 21);
// the years are drawn from the generator, in squad order.
void sign_squad(TEAM &team, bool in_league, const QV_SHORT_DATE &today, RANDOM &random);

// The member of staff signs with his employer in his job until the end of June one to
// five years after today. The new game works out his wage and dates his start from the
// day it has him join.
void sign_staff(ACTUAL_PERSON &person, TEAM_CONTAINER &employer, uint8_t job, const QV_SHORT_DATE &today,
                RANDOM &random);

} // namespace world_contracts
