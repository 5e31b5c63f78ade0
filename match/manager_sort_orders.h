// The orders the touchline manager ranks his players in: whom to replace, and whom to
// give the marking and set-piece roles. Each compares two entries of a list of players
// the way the sort library asks (negative when the first goes first); a missing player
// goes last, and of two with equal keys the higher person id goes first.
#pragma once

#include <cstdint>

class MATCH_PLAYER;

using PLAYER_ORDER = int32_t (*)(MATCH_PLAYER *const &first, MATCH_PLAYER *const &second);

// Whom to replace: a badly hurt man first, then a goalkeeper who is no goalkeeper, then
// the man who suits his slot least. With fewer than eleven on the pitch a defender is
// kept and an attacking man goes sooner.
int32_t compare_for_substitution(MATCH_PLAYER *const &first, MATCH_PLAYER *const &second);
int32_t compare_for_substitution_plain(MATCH_PLAYER *const &first, MATCH_PLAYER *const &second);
int32_t compare_corner_stay_back(MATCH_PLAYER *const &first, MATCH_PLAYER *const &second);
int32_t compare_throw_back(MATCH_PLAYER *const &first, MATCH_PLAYER *const &second);
int32_t compare_aerial(MATCH_PLAYER *const &first, MATCH_PLAYER *const &second);
int32_t compare_aerial_throw(MATCH_PLAYER *const &first, MATCH_PLAYER *const &second);
int32_t compare_attacking_set_piece(MATCH_PLAYER *const &first, MATCH_PLAYER *const &second);
int32_t compare_wall(MATCH_PLAYER *const &first, MATCH_PLAYER *const &second);
int32_t compare_right_throw_taker(MATCH_PLAYER *const &first, MATCH_PLAYER *const &second);
int32_t compare_left_throw_taker(MATCH_PLAYER *const &first, MATCH_PLAYER *const &second);
int32_t compare_throw_lurker(MATCH_PLAYER *const &first, MATCH_PLAYER *const &second);
int32_t compare_left_throw_receiver(MATCH_PLAYER *const &first, MATCH_PLAYER *const &second);
int32_t compare_right_throw_receiver(MATCH_PLAYER *const &first, MATCH_PLAYER *const &second);

// Sorts the players in the order, the same for equal inputs on every run.
void sort_players(MATCH_PLAYER **players, int32_t count, PLAYER_ORDER order);
