/*
 * Decodes the tactics screen's requests and writes the replies, working either on a team's tactic
 * through the virtual operations or on one side of a live match through its session.
 * handle_request picks a handler, which reads the key and whatever else the request carries in
 * wire order, giving up at the first failed read. An in-match change is stored in the session's
 * working copy, compared with what the match holds to build change records, and handed to the
 * match server; a fetch then sends the screen the resulting state.
 */
#include "game_screens/tactic_server.h"

#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/person.h"
#include "foundation/message.h"
#include "foundation/raw_string.h"
#include "foundation/select_screen_info.h"
#include "match/match.h"
#include "match/match_manager.h"
#include "match/match_player.h"
#include "match/match_server.h"
#include "match/match_session.h"
#include "match/match_stats.h"
#include "match/match_tactic_edit_session.h"
#include "match/match_team.h"
#include "match/tactic_change.h"
#include "match/tactics.h"
#include "match/tactics_info.h"
#include "match/ts_player.h"
#include "match/ts_substitution.h"
#include "screen_framework/screen_server.h"

#include <algorithm>
#include <new>

namespace {

// Every request begins with the team, the live session's handle (0 outside a match) and
// the view index (-1 from the tactics screen).
struct TACTIC_KEY
{
    TEAM_BASE *team = nullptr;
    uint32_t handle = 0;
    int32_t view = -1;
};

// The && chain reads the fields in message order and stops at the first failure, so after false
// the key may be half filled and must not be used.
bool read_key(MESSAGE &message, TACTIC_KEY &key)
{
    DATABASE *database = get_database();
    return database && database->read_team_reference(key.team, message) && message.read_unsigned_long(key.handle) &&
           message.read_long(key.view);
}

// Reads a fixed run of substitution_count (11) entries with no count in front, so the array must
// hold that many. After false its first entries may already be overwritten.
bool read_substitutions(MESSAGE &message, TS_SUBSTITUTION *substitutions)
{
    for (int32_t i = 0; i < TACTIC_SERVER::substitution_count; ++i)
        if (!substitutions[i].unpack(message))
            return false;
    return true;
}

bool is_live_change(const TACTIC_KEY &key)
{
    return key.handle != 0 && key.view == -1;
}

// The index may be -1 for an empty selection slot, which gives null, as does an index past the
// table's end or a record that is not a PERSON.
PERSON *person_at(int32_t index)
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
    if (!persons || index < 0 || index >= persons->get_count())
        return nullptr;
    return dynamic_cast<PERSON *>(persons->get_record(index));
}

// Outside the two valid sides, 0 and 1, so it can share their type.
constexpr uint8_t no_side = 255;
// As brought_on in a substitution entry it means that nobody comes on, which turns the entry into
// a removal.
constexpr uint8_t no_slot = 255;

MATCH_SESSION *find_live_session(uint32_t handle)
{
    const MATCH_SERVER *server = get_match_server();
    return server ? server->find_session_by_handle(handle) : nullptr;
}

// The session's match brought up to the tick its clients have been sent, so that what is
// read of it and the stamp of a change are the clients' present; none without a match or
// without its statistics.
MATCH *get_live_match(MATCH_SESSION *session)
{
    const MATCH_SERVER *server = get_match_server();
    MATCH *match = server && session ? server->get_session_match(session) : nullptr;
    if (!match || !match->stats)
        return nullptr;
    // Catching up runs before anything is read, and the match and its statistics are looked up
    // again afterwards instead of trusting the pointer taken before.
    session->catch_up_match();
    match = server->get_session_match(session);
    return match && match->stats ? match : nullptr;
}

// 0 home, 1 away, or none for a team that plays in neither side: a client may manage a
// team of its own, but only the two sides of the match are its to change.
uint8_t get_match_side(const MATCH &match, const TEAM_BASE *team)
{
    for (uint8_t side = 0; team && side < 2; ++side)
        if (match.teams[side] && match.teams[side]->team == team)
            return side;
    return no_side;
}

// Bounds the match's own list size by both the players array and the selection count, so a place
// below the result can index either. A negative size becomes 0 and the loops over the list do
// nothing.
int32_t get_list_size(const MATCH &match)
{
    return std::clamp<int32_t>(match.list_size, 0, std::min(MATCH_TEAM::player_slots, TACTICS_INFO::selection_count));
}

// Does no range check of its own: place must already be below get_list_size. Null stands for an
// empty place or a player without a person.
PERSON *get_listed_person(const MATCH_TEAM &side, int32_t place)
{
    const MATCH_PLAYER *player = side.players[place];
    return player ? player->get_person() : nullptr;
}

// value & (value - 1) clears the lowest set bit, so nothing is left when there was just one: 8 & 7
// is 0, while 12 & 11 leaves 8. Zero is ruled out first because it would pass the same test.
bool is_single_bit(uint32_t value)
{
    return value != 0 && (value & (value - 1)) == 0;
}

// The goalkeeper's cell, or one line bit and one side bit and nothing else.
bool names_grid_cell(uint16_t flags)
{
    if (flags == position_bits::goalkeeper)
        return true;
    // The goalkeeper bit is taken out of the line mask, so it cannot serve as the line half of an
    // outfield cell. The final equality rejects flags with a bit outside both masks.
    const uint16_t line = flags & (position_bits::lines & ~position_bits::goalkeeper);
    const uint16_t side = flags & position_bits::sides;
    return flags == (line | side) && is_single_bit(line) && is_single_bit(side);
}

// The side's state as the match has it: its match manager's tactic and roles, and the
// person of each place of its list.
void fill_side_state(const MATCH &match, const MATCH_TEAM &side, TACTICS_INFO &info, TS_PLAYER *players)
{
    if (const MATCH_MANAGER *touchline = side.manager) {
        if (const TACTICS *tactic = touchline->get_tactics())
            info.tactic = *tactic;
        if (const TACTIC_ROLES *roles = touchline->get_set_piece_takers())
            info.roles = *roles;
    }
    // Every selection slot is written, also those past the list: they get index -1 and a default
    // TS_PLAYER, so info and players stay in step slot by slot and nothing from before remains.
    const int32_t listed = get_list_size(match);
    for (int32_t slot = 0; slot < TACTICS_INFO::selection_count; ++slot) {
        PERSON *person = slot < listed ? get_listed_person(side, slot) : nullptr;
        info.set_selected_player(slot, person ? person->get_index() : -1);
        players[slot] = TS_PLAYER();
        if (person)
            players[slot].set(person, side.players[slot]);
    }
}

// A negative index, the mark for nobody, fails the loop condition at once and is reported as not
// listed.
bool is_listed(const MATCH &match, const MATCH_TEAM &side, int32_t person_index)
{
    const int32_t listed = get_list_size(match);
    for (int32_t place = 0; person_index >= 0 && place < listed; ++place)
        if (const PERSON *person = get_listed_person(side, place); person && person->get_index() == person_index)
            return true;
    return false;
}

// The roles with every person outside the side's list taken out.
TACTIC_ROLES keep_listed_roles(const MATCH &match, const MATCH_TEAM &side, const TACTIC_ROLES &received)
{
    TACTIC_ROLES kept = received;
    if (!is_listed(match, side, kept.captain))
        kept.captain = -1;
    // Takers are visited from last to first, so removing one does not disturb the indexes still to
    // be visited. With takers A, X, Y and only A listed, Y goes at n = 2, X at n = 1, and A stays.
    for (int8_t kind = 0; kind < set_piece_kinds::count; ++kind)
        for (int16_t n = kept.get_set_piece_taker_count(kind) - 1; n >= 0; --n)
            if (!is_listed(match, side, kept.get_set_piece_taker_index(kind, n)))
                kept.remove_set_piece_taker(kind, n);
    return kept;
}

// Takes ownership of record, which may be null after a failed nothrow new. An add that leaves the
// count unchanged is taken as a refusal and the record is deleted; otherwise the list holds it and
// the caller fills in the remaining fields through the returned pointer.
template <class RECORD> RECORD *add_change(TACTIC_CHANGE_LIST &changes, RECORD *record, int32_t stamp, uint8_t side)
{
    if (!record)
        return nullptr;
    record->tick = stamp;
    record->side = side;
    const int32_t before = changes.get_count();
    changes.add(record);
    if (changes.get_count() == before) {
        delete record;
        return nullptr;
    }
    return record;
}

// The live session's working copy for the side becomes the one received; none when the
// handle names no session, the team plays in neither side or the session does not let
// this client edit the side.
MATCH_TACTIC_EDIT_SESSION *store_live_copy(MATCH_SESSION *session, const TACTIC_KEY &key, const TACTICS_INFO &info,
                                           const TS_SUBSTITUTION *substitutions, const SELECT_SCREEN_INFO &request)
{
    // The side is checked before the session is asked for a working copy, so a team outside this
    // match does not get that far. The result also tells handle_match_change whether it may go on
    // to build changes.
    const MATCH_SERVER *server = get_match_server();
    const MATCH *match = server && session ? server->get_session_match(session) : nullptr;
    if (!match || get_match_side(*match, key.team) == no_side)
        return nullptr;
    MATCH_TACTIC_EDIT_SESSION *record = session->get_tactic_edit_session(key.team, request);
    if (!record)
        return nullptr;
    record->working = info;
    record->set_substitutions(substitutions);
    return record;
}

} // namespace

TACTIC_SERVER::TACTIC_SERVER() : PROCESS(process_ids::tactic_server) {}

void TACTIC_SERVER::handle_request(MESSAGE &message, const SELECT_SCREEN_INFO &request)
{
    switch (request.request_code) {
    case tactic_requests::cancel:
        handle_cancel(message, request);
        break;
    case tactic_requests::update:
        handle_update(message, request);
        break;
    // The key is read here and not in handle_fetch, because handle_match_change also ends in
    // handle_fetch after reading the key itself.
    case tactic_requests::fetch: {
        TACTIC_KEY key;
        if (read_key(message, key))
            handle_fetch(key.team, key.handle, key.view, request);
        break;
    }
    case tactic_requests::match_change:
        handle_match_change(message, request);
        break;
    default:
        break;
    }
}

// The reply leaves through the process named in the request, or through this one when none is
// named, and goes back to the connection the request came from.
void TACTIC_SERVER::send_reply(MESSAGE &reply, const SELECT_SCREEN_INFO &request)
{
    PROCESS *sender = request.server ? request.server : this;
    sender->send(reply, process_ids::screen_client_manager, request.connection);
}

void TACTIC_SERVER::handle_cancel(MESSAGE &message, const SELECT_SCREEN_INFO &request)
{
    TACTIC_KEY key;
    if (!read_key(message, key))
        return;
    // In a match the session keeps its working copy: there is nothing to throw away.
    if (key.handle == 0)
        cancel_tactic(key.team, request);
    QVOS_MSG reply;
    if (SCREEN_SERVER::start_reply(reply, tactic_replies::cancel, request))
        send_reply(reply, request);
}

void TACTIC_SERVER::handle_update(MESSAGE &message, const SELECT_SCREEN_INFO &request)
{
    TACTIC_KEY key;
    TACTICS_INFO info;
    if (!read_key(message, key) || !info.unpack(message))
        return;
    TS_SUBSTITUTION substitutions[substitution_count];
    // Just a nonzero handle with view -1 takes this path. Any other pair, such as a nonzero handle
    // with view 0, goes on to update_tactic.
    if (is_live_change(key)) {
        // The live session takes the copy and its planned substitutions; the screen is
        // not answered.
        if (read_substitutions(message, substitutions))
            store_live_copy(find_live_session(key.handle), key, info, substitutions, request);
        return;
    }
    const char *refusal = update_tactic(key.team, info, substitutions, substitution_count, request);
    QVOS_MSG reply;
    if (!SCREEN_SERVER::start_reply(reply, tactic_replies::update, request))
        return;
    // The text follows the reply header only on a refusal; an accepted tactic is answered by the
    // header alone.
    if (refusal && !RAW_STRING(refusal).pack(reply))
        return;
    send_reply(reply, request);
}

// With a nonzero handle the screen gets two replies, first match_change and then the full tactic
// from handle_fetch. With a handle of 0 the fetch alone is answered. A message that cannot be read
// whole gets neither.
void TACTIC_SERVER::handle_match_change(MESSAGE &message, const SELECT_SCREEN_INFO &request)
{
    TACTIC_KEY key;
    TACTICS_INFO info;
    if (!read_key(message, key) || !info.unpack(message))
        return;
    if (key.handle != 0) {
        TS_SUBSTITUTION substitutions[substitution_count];
        if (!read_substitutions(message, substitutions))
            return;
        MATCH_SESSION *session = find_live_session(key.handle);
        // Only a client the session lets edit the side has a copy there, and only his
        // changes reach the match; anyone else is answered as if nothing had changed.
        if (store_live_copy(session, key, info, substitutions, request)) {
            TACTIC_CHANGE_LIST changes;
            build_tactic_changes(info, substitutions, session, key.team, changes);
            if (MATCH_SERVER *server = get_match_server())
                server->apply_tactic_changes(session, changes);
            changes.clear(true, false);
        }
        QVOS_MSG reply;
        if (SCREEN_SERVER::start_reply(reply, tactic_replies::match_change, request))
            send_reply(reply, request);
    }
    handle_fetch(key.team, key.handle, key.view, request);
}

void TACTIC_SERVER::handle_fetch(TEAM_BASE *team, uint32_t handle, int32_t view, const SELECT_SCREEN_INFO &request)
{
    const DATABASE *database = get_database();
    // A team that is not a TEAM yields null here, and the reply is then written with a null
    // assistant manager.
    const TEAM *side = dynamic_cast<const TEAM *>(team);
    QVOS_MSG reply;
    if (!database || !SCREEN_SERVER::start_reply(reply, tactic_replies::tactic, request) ||
        !DATABASE::write_team_reference(team, reply, 0, false) ||
        !database->write_person_reference(side ? side->get_assistant_manager() : nullptr, reply, 0) ||
        !reply.write_long(view))
        return;
    // The flag goes out as the last byte because the branches below decide it. The view is tested
    // before the handle: view 2 with handle 7 writes view data, view -1 with handle 7 the live
    // match, and view -1 with handle 0 the tactic from begin_tactic.
    uint8_t read_only = 1;
    if (view >= 0) {
        if (!reply.write_unsigned_long(handle) || !write_view_data(reply))
            return;
    } else if (handle != 0) {
        // This branch leaves writing the handle to write_match_tactics, which omits it when there
        // is no side to show.
        if (!write_match_tactics(reply, team, handle, request, read_only))
            return;
    } else {
        if (!reply.write_unsigned_long(handle))
            return;
        TACTICS_INFO info;
        read_only = 0;
        if (begin_tactic(team, info, request, read_only)) {
            if (!info.pack(reply))
                return;
            for (int32_t slot = 0; slot < TACTICS_INFO::selection_count; ++slot) {
                TS_PLAYER player;
                player.set(person_at(info.get_selected_player(slot)));
                if (!player.pack(reply))
                    return;
            }
        } else {
            // Whatever begin_tactic left in the flag is discarded when it fails; the body then
            // ends after the handle.
            read_only = 0;
        }
    }
    if (reply.write_char(read_only))
        send_reply(reply, request);
}

void TACTIC_SERVER::build_tactic_changes(const TACTICS_INFO &info, const TS_SUBSTITUTION *substitutions,
                                         MATCH_SESSION *session, TEAM_BASE *team, TACTIC_CHANGE_LIST &changes) const
{
    // This catches the match up first, so the comparisons and the stamp below refer to the same
    // tick.
    const MATCH *match = get_live_match(session);
    const uint8_t side = match ? get_match_side(*match, team) : no_side;
    if (side == no_side)
        return;
    const MATCH_TEAM &playing = *match->teams[side];
    const MATCH_MANAGER *touchline = playing.manager;
    const TACTICS *current = touchline ? touchline->get_tactics() : nullptr;
    const TACTIC_ROLES *roles = touchline ? touchline->get_set_piece_takers() : nullptr;
    // Both are needed as the base of the comparisons. Passing this test also proves touchline is
    // not null, which the substitution limit below relies on.
    if (!current || !roles)
        return;
    const int32_t stamp = match->now;

    for (int32_t position = 0; position < TACTICS::slot_count; ++position) {
        PLAYER_TACTICS received;
        PLAYER_TACTICS held;
        info.tactic.get_player_tactics(position, received);
        current->get_player_tactics(position, held);
        // Equal instructions produce no record, so an untouched position adds nothing to the list.
        if (received == held || !names_grid_cell(received.position_flags))
            continue;
        if (auto *change = add_change(changes, new (std::nothrow) PLAYER_TACTICS_CHANGE, stamp, side)) {
            change->position = static_cast<uint8_t>(position);
            change->player_tactics = received;
        }
    }

    TEAM_TACTICS received_team;
    TEAM_TACTICS held_team;
    info.tactic.get_team_tactics(received_team);
    current->get_team_tactics(held_team);
    if (received_team != held_team)
        if (auto *change = add_change(changes, new (std::nothrow) TEAM_TACTICS_CHANGE, stamp, side))
            change->team_tactics = received_team;

    const int32_t listed = get_list_size(*match);
    // Turns a place sent by the client into a player, or null when it lies beyond the list. It has
    // to succeed before a place is used as an index into used.
    const auto player_at = [&](uint8_t place) -> const MATCH_PLAYER * {
        return place < listed ? playing.players[place] : nullptr;
    };
    // Marks places taken by accepted entries, in either role. If one entry brings on place 12 for
    // 3, a later one taking off 12 is skipped. A rejected entry marks nothing, so its places stay
    // available.
    bool used[TACTICS_INFO::selection_count] = {};
    int32_t substitutions_made = 0;
    for (int32_t i = 0; substitutions && i < substitution_count; ++i) {
        const uint8_t on = substitutions[i].brought_on;
        const uint8_t off = substitutions[i].taken_off;
        const MATCH_PLAYER *going = player_at(off);
        if (!going || used[off])
            continue;
        // A removal marks its place but does not count towards the substitutions made.
        if (on == no_slot) {
            if (!going->is_in_play())
                continue;
            used[off] = true;
            add_change(changes, new (std::nothrow) PLAYER_INJURED(off), stamp, side);
            continue;
        }
        const MATCH_PLAYER *coming = player_at(on);
        // The null test on coming must precede used[on], since it is what bounds the index. With 2
        // substitutions left, the third otherwise valid entry meets 2 >= 2 and is dropped.
        if (!coming || used[on] || coming == going || coming->pitch_status != pitch_statuses::on_bench ||
            !(going->is_in_play() || going->pitch_status == pitch_statuses::off_injured) ||
            substitutions_made >= touchline->substitutions_left)
            continue;
        used[off] = used[on] = true;
        ++substitutions_made;
        add_change(changes, new (std::nothrow) SUBSTITUTION(off, on), stamp, side);
    }

    if (info.roles != *roles) {
        const TACTIC_ROLES kept = keep_listed_roles(*match, playing, info.roles);
        // Compared again after filtering, because taking out unlisted persons can make the roles
        // equal to those already held, and then no record is needed.
        if (kept != *roles)
            if (auto *change = add_change(changes, new (std::nothrow) TACTIC_ROLES_CHANGE, stamp, side))
                change->roles = kept;
    }
}

bool TACTIC_SERVER::write_match_tactics(MESSAGE &reply, TEAM_BASE *team, uint32_t handle,
                                        const SELECT_SCREEN_INFO &request, uint8_t &read_only) const
{
    read_only = 1;
    MATCH_SESSION *session = find_live_session(handle);
    const MATCH *match = get_live_match(session);
    const uint8_t side = match ? get_match_side(*match, team) : no_side;
    // Returning true with nothing written still lets handle_fetch finish and send the reply, with
    // read_only at 1.
    if (side == no_side)
        return true;
    const MATCH_TEAM &playing = *match->teams[side];
    const uint8_t left = playing.manager ? playing.manager->substitutions_left : 0;
    if (!reply.write_unsigned_long(handle) || !reply.write_char(side) || !reply.write_char(left) ||
        !match->stats->pack(reply))
        return false;
    MATCH_TACTIC_EDIT_SESSION *record = session->get_tactic_edit_session(team, request);
    // This byte tells the reader which layout follows: 1 for the working copy, 0 for the side's
    // state.
    if (!reply.write_char(record ? 1 : 0))
        return false;
    if (!record) {
        TACTICS_INFO state;
        TS_PLAYER players[TACTICS_INFO::selection_count];
        fill_side_state(*match, playing, state, players);
        if (!state.pack(reply))
            return false;
        for (const TS_PLAYER &player : players)
            if (!player.pack(reply))
                return false;
        // Stands where the working copy's layout has the end mark of its queued changes.
        return reply.write_char(0);
    }
    const uint8_t confirmation = record->confirmation_request;
    // Cleared as it is read, so a later fetch reports 0 unless it has been set again.
    record->confirmation_request = 0;
    if (!reply.write_char(confirmation) || !record->working.pack(reply))
        return false;
    for (const TS_PLAYER &player : record->players)
        if (!player.pack(reply))
            return false;
    // Each change goes out behind a 1, and a 0 ends the run: two changes give 1, change, 1,
    // change, 0. Changes stamped with another tick are skipped.
    for (int32_t i = 0; i < match->tactic_changes.get_count(); ++i) {
        const TACTIC_CHANGE *queued = match->tactic_changes.get(i);
        if (queued && queued->tick == match->now && (!reply.write_char(1) || !queued->pack(reply)))
            return false;
    }
    if (!reply.write_char(0))
        return false;
    // A client with a working copy can edit until the session is finished; the earlier returns
    // leave the flag at 1.
    read_only = session->state == session_states::finished ? 1 : 0;
    return true;
}

TACTIC_SERVER *get_tactic_server()
{
    // The cast also gives null if the process under this id is not a TACTIC_SERVER.
    return dynamic_cast<TACTIC_SERVER *>(PROCESS_TABLE::find_process(process_ids::tactic_server));
}
