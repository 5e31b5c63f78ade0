// The working state of one kick choice and the steps that share it: the kicks into space
// and the passes to team-mates. Only the kick target sources include this.
#pragma once

#include "match/match.h"
#include "match/match_player.h"

#include <cstdint>

// One choice's working state: the best so far, the rolls drawn first, the limits, and the
// situation read before any candidate.
struct KICK_CHOICE
{
    int32_t best_score = 0;
    MATCH_PLAYER *best_receiver = nullptr;
    int32_t decision_roll = 0;
    int32_t anticipation_roll = 0;
    int32_t vision_arc = 0;
    bool forced = false;
    int32_t offside_tolerance = 0;
    int32_t risk_limit = 4;
    bool in_attacking_area = false;
    bool deep_own_area = false;
    bool ball_in_attacking_third = false;
    bool defensive_situation = false;
    bool defending_zone = false;
    bool ball_in_attacking_zone = false;
    bool own_corner_danger = false;
    bool crossing_position = false;
    // A free kick, a goal kick or long free kick, or a corner was tried.
    bool restart_tried = false;
};

namespace kick_choice {

// The candidate becomes the match's kick whatever the best so far.
void store(MATCH &m, KICK_CHOICE &choice, const KICK_DECISION &candidate, int32_t score);
// Stored when the kicker's side is not seen further offside than the tolerance allows.
void store_if_onside(MATCH_PLAYER &p, KICK_CHOICE &choice, const KICK_DECISION &candidate, int32_t score);
// Stored when it beats the best so far and the side is onside within the tolerance.
void offer(MATCH_PLAYER &p, KICK_CHOICE &choice, const KICK_DECISION &candidate, int32_t score);
// The point at the length along the direction from the kicker.
void place_along(const MATCH_PLAYER &p, int16_t direction, int32_t length, KICK_DECISION &candidate);
// From the ball at the kicker's feet to the target.
int32_t measure(const MATCH_PLAYER &p, const KICK_DECISION &candidate);
// Whether he strikes the target with his stronger foot; the curl turns when he strikes it
// from the other side.
bool check_foot(const MATCH_PLAYER &p, KICK_DECISION &candidate);
// Towards the goal he attacks by the amount (back towards his own for a negative one).
int32_t forward_of(const MATCH_PLAYER &p, int32_t at_y, int32_t amount);
// The distance of the y from a goal line.
int32_t from_line(int32_t at_y, int32_t line);
// A direction brought into 0-359.
int16_t wrap(int32_t direction);

// The kicks into space, tried after the restart kicks.
void choose_kicks_into_space(MATCH_PLAYER &p, KICK_CHOICE &choice);
// The passes to team-mates, tried last.
void choose_passes(MATCH_PLAYER &p, KICK_CHOICE &choice);
// The second try at a pass the opponents may reach: a harder, higher or more curled ball
// while the roll allows and until the risk falls, at most eight times; the speed and curl
// go back when the risk did not fall, the lift he tried stays. Gives back the risk.
int32_t try_pass_again(MATCH_PLAYER &p, KICK_DECISION &candidate, int32_t flags, int32_t risk);

} // namespace kick_choice
