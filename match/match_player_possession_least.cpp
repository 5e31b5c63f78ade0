// The save a goalkeeper makes of a ball reaching him, and a man taking the ball. Until
// the saves are worked out he makes none, and the rule that asked goes on as if the ball
// had not reached him.
#include "match/match_player.h"

#include "match/match.h"

int32_t MATCH_PLAYER::resolve_save_attempt(int32_t &detail)
{
    detail = 0;
    return ME_NO_ACTION;
}

// Until the taking of possession is worked out in full, he simply has the ball.
void MATCH_PLAYER::take_possession(int32_t score, int32_t flags)
{
    if (!match)
        return;
    MATCH &m = *match;
    if (m.ball_player && m.ball_player != this)
        m.ball_player->has_ball = 0;
    m.ball_player = this;
    m.last_ball_player = this;
    has_ball = 1;
    possession_tick = m.now;
    possession_score = score;
    on_ball_flags = flags;
}
