#include "match/match.h"

#include "match/match_actions.h"
#include "match/match_player.h"
#include "match/match_team.h"

namespace {

// The set-piece flags of the player in possession: none without him.
uint32_t holder_flags(const MATCH_PLAYER *holder)
{
    return holder ? holder->action_flags : 0;
}

int32_t offence_rank(int32_t code)
{
    switch (code) {
    case ME_HEAD_BUTT:
        return 6;
    case ME_PUNCH_OPPONENT:
        return 5;
    case ME_KICK_OPPONENT:
        return 4;
    case ME_SHOVE_OPPONENT:
        return 3;
    case ME_EYEBALL_OPPONENT:
        return 2;
    default:
        return code >= ME_HANDBALL && code <= ME_ELBOW_OPPONENT ? 1 : 0;
    }
}

} // namespace

bool is_violent_conduct(int32_t code)
{
    return code >= ME_PUNCH_OPPONENT && code <= ME_EYEBALL_OPPONENT;
}

int32_t get_more_serious_offence(int32_t first, int32_t second)
{
    return offence_rank(first) > offence_rank(second) ? first : second;
}

bool MATCH::is_goal_kick_or_own_area_free_kick() const
{
    const bool kind = restart_kind == restart_kinds::goal_kick || restart_kind == 15;
    return (state_flags & match_phases::goal_kick) ||
           (kind && (set_piece_taker || (holder_flags(ball_player) & (0x80 | 0x400))));
}

bool MATCH::is_free_kick_after_foul() const
{
    return (state_flags & match_phases::foul_free_kick) || (holder_flags(ball_player) & 0x80);
}

bool MATCH::is_corner() const
{
    return (state_flags & match_phases::corner) || (holder_flags(ball_player) & 0x40);
}

bool MATCH::is_throw_in() const
{
    const bool kind = restart_kind == restart_kinds::quick_throw_in ||
                      restart_kind == restart_kinds::throw_in ||
                      restart_kind == restart_kinds::throw_in_into_area;
    return (state_flags & match_phases::throw_in) ||
           (kind && (set_piece_taker || (holder_flags(ball_player) & 0x100)));
}

bool MATCH::is_penalty() const
{
    return (state_flags & match_phases::penalty) ||
           (restart_kind == restart_kinds::penalty &&
            (set_piece_taker || (holder_flags(ball_player) & 0x200)));
}

bool MATCH::is_restart_in_progress(bool strict) const
{
    if (!(state_flags & match_states::ball_in_play))
        return true;
    if (!strict)
        return false;
    if ((state_flags & (match_phases::kick_off | match_phases::foul_free_kick)) ||
        (holder_flags(ball_player) & (0x80 | 0x40)))
        return true;
    const bool goal_kick = (state_flags & match_phases::goal_kick) ||
                           (restart_kind == restart_kinds::goal_kick &&
                            (set_piece_taker || (holder_flags(ball_player) & 0x400)));
    return is_corner() || is_throw_in() || goal_kick || is_penalty();
}

bool MATCH::is_corner_restart() const
{
    const bool kind = restart_kind == restart_kinds::corner || restart_kind == 9 || restart_kind == 10;
    return (state_flags & match_phases::corner) ||
           (kind && (set_piece_taker || (holder_flags(ball_player) & (0x40 | 0x80))));
}

bool MATCH::is_free_kick_restart() const
{
    const bool kind = restart_kind >= 7 && restart_kind <= 9;
    return kind && (set_piece_taker || (holder_flags(ball_player) & 0x80));
}

void MATCH::refresh_zone_grid()
{
    // A player already listed in the cell he stands in stays where he is in its list.
    for (MATCH_TEAM *side : teams)
        for (int32_t i = 0; side && i < side->squad_size && i < MATCH_TEAM::player_slots; ++i)
            if (side->squad[i] && side->squad[i]->is_on_pitch())
                side->squad[i]->update_zone_cell();
}

bool MATCH::keeper_has_ball() const
{
    return ball_player && ball_player->ball_in_hands;
}

int32_t MATCH::get_match_minute(int32_t) const
{
    return quick_simulation ? quick_minute : clock / 320 + 1;
}
