// Filling a set of positions from a pool of players: the starting slots first, then the
// bench from those no starting slot took, a swap pass, and the squad rules last. Every
// team selection, squad and all-star or award team is picked through here.
#pragma once

#include <cstdint>

class NON_PLAYER;
class PLAYER;
class SQUAD_SELECTION_RULES;
class TEAM;

namespace selection_criteria {
// Marks a valuation for the bench of a match squad.
constexpr uint32_t bench = 0x10000000;
} // namespace selection_criteria

// The caller owns every array, indexed by slot; bench slot k is entry starting + k. A
// caller that sets the widen flag gives result, masks, second masks and scores room for
// starting + bench + starting entries: each player the goalkeeper check takes out of a
// starting slot adds a bench slot. Second masks and scores may be left out. 1 when a
// selection was made; 0, with no result entry left filled, for no candidates, and 0 for
// no slots.
uint16_t select_best_players_for_positions(PLAYER *const *candidates, uint16_t candidate_count,
                                           const uint16_t *masks, uint8_t starting, uint8_t bench,
                                           PLAYER **result, uint32_t criteria, TEAM *team,
                                           const int32_t *match_context, NON_PLAYER *judge, uint8_t widen,
                                           const uint16_t *second_masks, int32_t *scores,
                                           const SQUAD_SELECTION_RULES *rules, uint8_t nested);

// The starting slots alone, rated by the simpler fit for the position.
uint16_t select_players_for_positions_by_fit(PLAYER *const *candidates, uint16_t candidate_count,
                                             const uint16_t *masks, uint8_t starting, PLAYER **result,
                                             TEAM *team, const int32_t *match_context, NON_PLAYER *judge);
