// How willing a player is to join a club (or to stay at his own on new terms) at an
// offered squad status, for a transfer or a loan, with the main reasons for and against
// as two bit sets that the news and screens word. PLAYER::get_squad_fit answers from
// here. Nothing is changed but the two sets.
#pragma once

#include <cstdint>

class CLUB;
class PLAYER;

// The fixed answers, which callers test for before they compare; below -2000 any answer
// is a refusal.
namespace squad_fit_codes {
constexpr int32_t retiring = -10001;
constexpr int32_t move_agreed = -10002;
constexpr int32_t ruled_out = -20000;
constexpr int32_t refusal_below = -2000;
} // namespace squad_fit_codes

// The days at his club the figure counts: a young player's are capped by his age (350 up
// to 18, then 700, 1050 and 1400 at 19, 20 and 21).
int32_t squad_fit_days_at_club(int32_t age, int32_t days);

// The figure: larger is more willing. pros and cons, when given, are cleared first.
int32_t judge_squad_fit(const PLAYER &player, const CLUB *club, bool loan, uint8_t status, uint32_t *pros,
                        uint32_t *cons);
