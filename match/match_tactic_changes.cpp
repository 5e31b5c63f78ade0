// The queue of tactic changes: records made during a match wait in tick order and are
// applied when their tick comes; the substitutions of one pass are announced together.
#include "match/match.h"

#include "foundation/error_reporter.h"
#include "match/match_actions.h"
#include "match/match_manager.h"
#include "match/match_player.h"
#include "match/match_stats.h"
#include "match/match_team.h"
#include "match/tactics.h"

#include <algorithm>

namespace {

// The most substitutions of one side that a single pass can hold; the pair arrays are sized by it.
constexpr int32_t pass_pairs = 11;
constexpr int32_t substitutions_event = 8025;
constexpr int32_t one_substitution_event = 8026;
constexpr int32_t substitution_pair_event = 8027;
constexpr int32_t two_substitutions_event = 8028;
constexpr int32_t injured_substitution_event = 8407;
// A substitute jogs on at this speed to meet the man he replaces as he reaches the line.
constexpr int32_t walk_on_speed = 50;
// How many ticks before the end of the leaving man's path the two men meet.
constexpr int32_t meeting_ticks = 24;

} // namespace

// Searches from the end, since a new record mostly belongs near it. Only records that compare
// strictly later are passed, so records that compare equal are applied in the order in which they
// were queued.
void MATCH::queue_tactic_change(TACTIC_CHANGE *record)
{
    int32_t at = tactic_changes.get_count();
    while (at > 0 && compare_tactic_changes(tactic_changes.get(at - 1), record) > 0)
        --at;
    tactic_changes.insert(record, at);
}

// Withdraws what a side has queued for this tick or later.
void MATCH::cancel_tactic_changes(int32_t side)
{
    // Runs backwards, so a removal does not shift the entries still to be looked at.
    for (int32_t i = tactic_changes.get_count() - 1; i >= 0; --i) {
        const TACTIC_CHANGE *record = tactic_changes.get(i);
        // The queue is in tick order: once one record lies in the past, so do all before it, and
        // those stay.
        if (record && record->tick < now)
            break;
        if (record && record->side == side)
            tactic_changes.remove(i, true, true);
    }
}

// Carries out one record and returns whether it took effect. Only a substitution uses the last
// three arguments: the pointers name the next free entry of the side's lists, and count goes up
// when the pair has been written there.
bool MATCH::process_tactical_change(const TACTIC_CHANGE &record, uint8_t *incoming, uint8_t *outgoing,
                                    int32_t &count)
{
    // A side number other than 0 or 1 gives no team, and so no manager, and the record is refused.
    MATCH_TEAM *side = record.side < 2 ? teams[record.side] : nullptr;
    MATCH_MANAGER *manager = side ? side->manager : nullptr;
    TACTICS *tactics = manager ? manager->get_tactics() : nullptr;
    if (!manager || !tactics)
        return false;
    // Entries come from a manager's edit or a peer's: only the side's list is theirs.
    const int32_t list = std::min<int32_t>(list_size, MATCH_TEAM::player_slots);
    // Turns a list entry into its player, or null past the end: with a list of 18, entries 0 to 17
    // are looked up and 18 is refused.
    const auto listed = [side, list](uint8_t entry) { return entry < list ? side->players[entry] : nullptr; };

    switch (record.kind) {
    case tactic_change_kinds::player_tactics: {
        const auto &change = static_cast<const PLAYER_TACTICS_CHANGE &>(record);
        if (change.position >= 11)
            return false;
        tactics->set_player_tactics(change.position, change.player_tactics);
        // The slot may be empty after a man has gone off; the tactic keeps the change all the
        // same.
        if (MATCH_PLAYER *player = side->find_player_in_slot(change.position))
            player->take_slot_position();
        break;
    }
    case tactic_change_kinds::team_tactics:
        tactics->set_team_tactics(static_cast<const TEAM_TACTICS_CHANGE &>(record).team_tactics);
        break;
    case tactic_change_kinds::substitution: {
        const auto &change = static_cast<const SUBSTITUTION &>(record);
        MATCH_PLAYER *out = listed(change.player_off);
        MATCH_PLAYER *in = listed(change.player_on);
        // The man going off is playing, or has already gone off hurt; the man coming on
        // is on the bench. Anything else would put two men in one place.
        if (!incoming || !outgoing || count >= pass_pairs || !out || !in || in == out ||
            in->pitch_status != pitch_statuses::on_bench ||
            !(out->is_in_play() || out->pitch_status == pitch_statuses::off_injured))
            return false;
        // Decides below whether he still has to leave the match or only his empty place is filled.
        const bool out_was_off = out->pitch_status == pitch_statuses::off_injured;

        in->list_for_action();
        // The field is one byte, so minute 300 would be stored as 255.
        if (in->match_stats)
            in->match_stats->minute_brought_on = static_cast<uint8_t>(std::clamp(get_minute(clock), 0, 255));
        in->pitch_status = pitch_statuses::on_pitch;
        // Copied before leave_match below, because a man who leaves gives up his slot.
        in->formation_slot = out->formation_slot;
        // A man gone off hurt gave up his slot as he left: his place is the one no man on
        // the pitch holds, and a newcomer without one would play from none.
        for (int32_t slot = 0; in->formation_slot < 0 && slot < TACTICS::slot_count; ++slot)
            if (!side->find_player_in_slot(slot))
                in->formation_slot = static_cast<int8_t>(slot);
        in->take_slot_position();

        in->instructions = out->instructions;
        in->instructions2 = out->instructions2;
        in->set_piece_instructions = out->set_piece_instructions;
        in->marking_target = out->marking_target;
        in->match_marking = out->match_marking;
        in->current.action = ME_MOVE_TO_TACTIC_POS;
        // Until his walk is plotted he heads for the spot where the man going off stands now.
        in->current.x = out->x;
        in->current.y = out->y;

        if (manager->substitutions_left > 0)
            --manager->substitutions_left;
        if (in->is_goalkeeper())
            goalkeepers[record.side] = in;

        // The status is read before leave_match replaces it, so that a man under treatment on the
        // pitch is recorded as substituted injured.
        if (!out_was_off) {
            const bool treated = out->pitch_status == pitch_statuses::injured_on_pitch;
            out->roll_substitution_upset(in);
            out->leave_match(treated ? pitch_statuses::substituted_injured : pitch_statuses::substituted, 0x8000, 0);
        } else {
            // His place was empty since he went off: the side has its man back.
            ++side->players_on_pitch;
        }

        // A quick simulation has no movement to show, so the walk on is plotted only in a match
        // played in full.
        if (!quick_simulation) {
            in->place_at(in->x, in->y, -1);
            int32_t meet_x = out->x;
            int32_t meet_y = out->y;
            uint8_t action = 0;
            int16_t facing = 0;
            int32_t speed = 0;
            int32_t exertion = 0;
            // Asks where the leaving man will be 24 ticks before his path ends; that spot becomes
            // the newcomer's first goal.
            out->get_plot_state(meet_x, meet_y, action, facing, speed, exertion, out->plot_end_tick - meeting_ticks);
            in->plot_path(meet_x, meet_y, walk_on_speed, 0, -1, 0);
            // With his path ending at tick 500 and the time now 300, the newcomer is held for 500
            // - 300 - 24 = 176 ticks. A path that ends sooner than that margin, or has already
            // ended, gives the least hold of 1.
            in->hold_position(std::max(out->plot_end_tick - now - meeting_ticks, 1), 0);
            in->extend_path(in->current.x, in->current.y, in->get_jogging_speed(), 0, 0);
            // He decides for himself again only when the whole plotted path is done.
            in->set_next_decision(in->plot_end_tick, false);
        }
        incoming[0] = in->team_list_index;
        outgoing[0] = out->team_list_index;
        ++count;
        // A substitution stamps its own tick and returns here, so last_change_tick below stays as
        // it was.
        manager->last_substitution_tick = clock;
        return true;
    }
    case tactic_change_kinds::roles:
        if (TACTIC_ROLES *roles = manager->get_set_piece_takers())
            *roles = static_cast<const TACTIC_ROLES_CHANGE &>(record).roles;
        break;
    // Only a man still in play can go off hurt, so a second record for the same man is refused.
    case tactic_change_kinds::player_injured: {
        MATCH_PLAYER *player = listed(static_cast<const PLAYER_INJURED &>(record).player);
        if (!player || !player->is_in_play())
            return false;
        player->leave_match(pitch_statuses::off_injured, 0x8000, 0);
        break;
    }
    default:
        report_error(true, "MATCH::process_tactical_change() - Invalid tactical change type", 0);
        return false;
    }
    manager->last_change_tick = clock;
    return true;
}

// Runs in three stages: apply the records of this tick, refresh both sides' positions and markers
// once, then link, announce and place the substitutes. The later stages need all the pairs, which
// is why they are gathered first.
void MATCH::apply_tactic_changes()
{
    uint8_t incoming[2][pass_pairs] = {};
    uint8_t outgoing[2][pass_pairs] = {};
    int32_t counts[2] = {};
    bool applied = false;
    for (int32_t i = 0; i < tactic_changes.get_count(); ++i) {
        const TACTIC_CHANGE *record = tactic_changes.get(i);
        // Picks records by their exact tick and leaves them in the queue. The side is checked here
        // because it indexes the arrays below.
        if (!record || record->tick != now || record->side > 1)
            continue;
        const int32_t s = record->side;
        // With 11 pairs gathered, null pointers make a further substitution fail, while other
        // kinds of change still go through.
        const bool room = counts[s] < pass_pairs;
        if (process_tactical_change(*record, room ? &incoming[s][counts[s]] : nullptr,
                                    room ? &outgoing[s][counts[s]] : nullptr, counts[s]))
            applied = true;
    }
    if (!applied)
        return;
    for (MATCH_TEAM *side : teams)
        if (TACTICS *tactics = side && side->manager ? side->manager->get_tactics() : nullptr)
            tactics->update_positions();
    for (MATCH_TEAM *side : teams)
        if (side && side->manager)
            side->manager->setup_markers();

    // True when either flag is set: play has not started or is at a break, so the men can simply
    // be put in their places.
    const bool back_to_places = (state_flags & (match_phases::kick_off | match_states::break_time)) != 0;
    for (int32_t s = 0; s < 2; ++s) {
        MATCH_TEAM *side = teams[s];
        const int32_t n = counts[s];
        if (!side || n == 0)
            continue;
        MATCH_PLAYER *ins[pass_pairs] = {};
        MATCH_PLAYER *outs[pass_pairs] = {};
        for (int32_t k = 0; k < n; ++k) {
            ins[k] = side->players[incoming[s][k]];
            outs[k] = side->players[outgoing[s][k]];
            // Both men keep the other's index in the players list, not a pointer.
            ins[k]->replaces = static_cast<int8_t>(outgoing[s][k]);
            outs[k]->replaced_by = static_cast<int8_t>(incoming[s][k]);
        }
        if (n == 1)
            side->raise_event(one_substitution_event, n, 0);
        else
            side->raise_event(n == 2 ? two_substitutions_event : substitutions_event, n, 0);
        for (int32_t k = 0; k < n; ++k) {
            MATCH_PLAYER &in = *ins[k];
            MATCH_PLAYER &out = *outs[k];
            // A man who went off hurt before he was replaced has no duties to hand on.
            if (out.pitch_status != pitch_statuses::off_injured) {
                MATCH_PLAYER::take_over_marking(out, in);
                if (events_on)
                    in.raise_event_with(substitution_pair_event, out, 0, 0);
            } else {
                in.raise_event_with(injured_substitution_event, out, 0, 0);
            }
            // Ends up at the latest tick at which any newcomer finishes his walk, and never moves
            // an existing hold earlier.
            substitution_hold_tick = std::max(substitution_hold_tick, in.plot_end_tick);
        }
        if (back_to_places)
            side->send_to_kick_off();
    }
}
