// What the touchline manager's changes do to a player: taking up his slot's position, a
// substitute's coming on and the marking links he takes over from the man he replaces.
#include "match/match_player.h"

#include "match/match.h"
#include "match/match_manager.h"
#include "match/match_team.h"

void MATCH_PLAYER::take_slot_position()
{
    apply_player_instructions();
    tactical_position_valid = 0;
}

void MATCH_PLAYER::come_on()
{
    if (match_stats)
        match_stats->minute_brought_on = get_current_minute();
    pitch_status = pitch_statuses::on_pitch;
    take_slot_position();
    compute_match_attributes(0);
}

void MATCH_PLAYER::take_over_marking(MATCH_PLAYER &outgoing, MATCH_PLAYER &incoming)
{
    incoming.assigned_marker_target = outgoing.assigned_marker_target;
    incoming.saved_marker_target = outgoing.saved_marker_target;
    incoming.set_piece_mark = outgoing.set_piece_mark;
    outgoing.assigned_marker_target = nullptr;
    outgoing.saved_marker_target = nullptr;
    outgoing.set_piece_mark = nullptr;
    // Those told to mark him now mark the man who came on for him.
    MATCH_TEAM *opponents = outgoing.team ? outgoing.team->other_side : nullptr;
    for (int32_t i = 0; opponents && i < squad_places; ++i) {
        MATCH_PLAYER *opponent = opponents->players[i];
        if (!opponent)
            continue;
        if (opponent->assigned_marker_target == &outgoing)
            opponent->assigned_marker_target = &incoming;
        if (opponent->saved_marker_target == &outgoing)
            opponent->saved_marker_target = &incoming;
        if (opponent->set_piece_mark == &outgoing)
            opponent->set_piece_mark = &incoming;
        if (outgoing.set_piece_marker == opponent) {
            incoming.set_piece_marker = opponent;
            outgoing.set_piece_marker = nullptr;
        }
    }
}
