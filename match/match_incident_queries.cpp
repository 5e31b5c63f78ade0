// What a recorder of key incidents reads of the play: the stoppage a tick ended on, the
// tests that tell it when the play after an incident is over, and the report lines the
// play adds.
#include "match/match.h"

#include "match/match_ball.h"
#include "match/match_player.h"
#include "match/match_stop_time.h"

#include <algorithm>

namespace {

// A restart's taker is about to play the ball this soon: the play is not settled.
constexpr int32_t settle_ticks = 24;
// The ball was played this recently.
constexpr int32_t recent_kick_ticks = 4;
// In the last quarter of an hour a waiting change may still break the play up.
constexpr int32_t late_minutes = 15;

} // namespace

void MATCH::add_key_incident(const MATCH_PLAYER &player, uint8_t kind)
{
    if (key_incident_line_count >= key_incident_line_limit)
        return;
    KEY_INCIDENT_LINE &line = key_incident_lines[key_incident_line_count++];
    line.side = player.side;
    line.player = static_cast<uint8_t>(player.team_list_index);
    line.kind = kind;
    line.minute = static_cast<uint8_t>(std::clamp(get_minute(clock), 0, 255));
    line.tick = now;
}

void MATCH::note_stoppage(uint32_t state_before)
{
    const uint32_t ended = match_states::finished | match_states::abandoned;
    const bool was_break = (state_before & match_states::break_time) != 0;
    const bool is_break = (state_flags & match_states::break_time) != 0;
    if ((state_flags & ended) && !(state_before & ended))
        stoppage_kind = stop_kinds::break_in_play;
    else if (is_break && !was_break)
        stoppage_kind = stop_kinds::break_in_play;
    else if (was_break && !is_break)
        stoppage_kind = stop_kinds::jump;
    else if ((state_before & match_states::ball_in_play) && !(state_flags & match_states::ball_in_play))
        stoppage_kind = stop_kinds::changes;
    else
        stoppage_kind = 0;
}

bool MATCH::is_play_held() const
{
    if (state_flags & (match_states::break_time | match_states::finished | match_states::abandoned |
                       match_states::over))
        return true;
    return referee_paused != 0 || now < hold_play_tick;
}

bool MATCH::is_phase_7_to_9_restart() const
{
    if (state_flags & match_phases::corner)
        return true;
    return !(state_flags & match_states::ball_in_play) && restart_kind >= 7 && restart_kind <= 9;
}

bool MATCH::is_phase_6_restart() const
{
    return (state_flags & match_phases::goal_kick) != 0;
}

bool MATCH::is_phase_2_to_4_restart() const
{
    if (state_flags & match_phases::throw_in)
        return true;
    return !(state_flags & match_states::ball_in_play) && restart_kind >= 2 && restart_kind <= 4;
}

bool MATCH::is_phase_player_marked() const
{
    return keeper_has_ball();
}

bool MATCH::is_possession_settled() const
{
    if (is_phase_player_marked())
        return tactic_changes.get_count() == 0 || get_minutes_remaining() >= late_minutes;
    if (!ball_player || waiting_player)
        return false;
    if (now - get_last_action_mark() <= recent_kick_ticks)
        return false;
    return expected_reception_tick < 0 || expected_reception_tick > now + settle_ticks;
}

int32_t MATCH::get_last_action_mark() const
{
    return balls[0] ? balls[0]->plot_start_tick : -1;
}

int32_t MATCH::get_last_decision_mark() const
{
    return possession_change_tick;
}

int32_t MATCH::get_timed_phase_end_tick() const
{
    return restart_ready_tick >= 0 ? restart_ready_tick : now;
}
