// The side's player whose tactical position for a point lies nearest it.
#include "match/match_team.h"

#include "match/match.h"
#include "match/match_geometry.h"
#include "match/match_player.h"

// Asks each squad player on the pitch, except the one on the ball, where his tactics put him for
// the point, and keeps the one whose place is nearest it. On a tie the earlier slot wins; with no
// candidate it returns null and leaves distance_out as it was.
MATCH_PLAYER *MATCH_TEAM::nearest_by_tactical_position(int32_t at_x, int32_t at_y, int32_t *distance_out,
                                                       uint8_t in_possession) const
{
    const MATCH_PLAYER *on_ball = match ? match->ball_player : nullptr;
    MATCH_PLAYER *nearest = nullptr;
    int32_t best = 0;
    for (int32_t i = 0; i < squad_size && i < player_slots; ++i) {
        MATCH_PLAYER *p = squad[i];
        if (!p || !p->is_on_pitch() || p == on_ball)
            continue;
        int32_t to_x = 0, to_y = 0;
        p->tactical_position_for(at_x, at_y, to_x, to_y, in_possession, 0, 0);
        const int32_t d = get_distance(to_x, to_y, at_x, at_y);
        if (!nearest || d < best) {
            nearest = p;
            best = d;
        }
    }
    if (distance_out && nearest)
        *distance_out = best;
    return nearest;
}
