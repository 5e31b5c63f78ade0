// The figures of a board's and its supporters' reaction to one match, step by step: the
// importance of the match, the venue, how well the side played, the strength of the
// opponent, the score, a derby and the final weighting. The manager-jobs process gathers
// the facts of the match and applies the figure.
#pragma once

#include <cstdint>

class MATCH_PLAYER_STATS;
class MATCH_TEAM_STATS;

namespace reaction_flags {
constexpr uint16_t critical = 1;
constexpr uint16_t serious = 2;
constexpr uint16_t poor = 4;
constexpr uint16_t superb = 8;
constexpr uint16_t good = 16;
constexpr uint16_t very_good = 32;
constexpr uint16_t derby = 64;
constexpr uint16_t local = 128;
constexpr uint16_t decider_lost = 256;
constexpr uint16_t decider_won = 512;
constexpr uint16_t draw = 1024;
constexpr uint16_t win = 2048;
constexpr uint16_t loss = 4096;
} // namespace reaction_flags

namespace match_reaction {

// The performance a side is given when no minutes were counted.
constexpr double default_performance = 6.925;
// The bound on the figure after a defeat by more than ten goals.
constexpr int32_t heavy_defeat_bound = 1250;
// The board's confidence at and below which a heavy result is critical, and above which
// a good one is superb.
constexpr int32_t low_confidence = 4275;
constexpr int32_t high_confidence = 6500;

// The minutes a player record counts: the slot (0-10 starters) and whether the statistics
// keep each player's minutes. Any figure outside -1..120 counts as 90.
int32_t get_minutes(const MATCH_PLAYER_STATS &player, int32_t slot, int32_t match_length, bool has_minutes);
// The minutes lost by taking the player off; 0 when he was not.
int32_t get_lost_minutes(const MATCH_PLAYER_STATS &player, int32_t match_length);
// The side's performance, from its players' ratings weighted by minutes, its two team
// figures a and b and the opponent's first figure (all centred on 10). A rating above 10
// counts as 7 and is stored back.
double get_performance(MATCH_TEAM_STATS &side, int32_t match_length, bool has_minutes, int32_t a, int32_t b,
                       int32_t opponent_a);
// trunc(((q + 0.1) x 67 - 470) x w).
int32_t get_performance_term(double performance, double weight);
// The strength term t, before it is bounded: the opponent's reputation and his players'
// mean reputation against the own one.
int32_t get_strength(int32_t opponent_reputation, int32_t player_reputation, int32_t own_reputation);
// Adds the bounded strength term to the figure and answers the term used by the score.
int32_t add_strength_term(int32_t &figure, int32_t strength);
// The score: goals for and against, whether the competition is active, whether the
// fixture is of type 7 and whether the side is at home. Sets WIN, LOSS or DRAW.
int32_t add_score_term(int32_t figure, int32_t strength, int32_t goals_for, int32_t goals_against, bool active,
                       bool type_7, bool home, uint16_t &flags);
// After a win a negative figure is cut to a third, after a loss a positive one; a decider
// halves the figure against it, and a retiring manager's board halves a negative one.
int32_t damp_against_result(int32_t figure, uint16_t flags, bool retiring);
// The verdict flags of the result for a board of that confidence.
uint16_t get_verdict_flags(int32_t figure, int32_t goals_for, int32_t goals_against, int32_t board_confidence);
// Beyond 250 either way only a quarter of the excess counts.
int32_t dampen(int32_t figure);

} // namespace match_reaction
