/*
 * Plays one match ahead of its clients, so that the incidents and stops are known, then leads the
 * clients through it in steps of ticks. The kick-off match is packed into a start message, and the
 * live match is rebuilt from that message whenever play has to begin again: after advance play, on
 * a seek and after a tactic change. Clients report ready, and once all have, a step picks the next
 * range of ticks, cuts it at incidents and stop times, and sends it out. The current tick moves
 * with the steps while the live match may lag behind it. Breaks, the match end and managers' side
 * actions halt the flow, and the match, the statistics and the lists belong to the session.
 */
#include "match/match_session.h"

#include "competitions/fixture.h"
#include "database/clubs/team.h"
#include "foundation/random.h"
#include "match/match.h"
#include "match/match_key_incidents.h"
#include "match/match_server.h"
#include "match/match_stats.h"
#include "match/match_tactic_edit_session.h"
#include "match/tactic_change.h"
#include "screen_framework/screen_server.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

// ---- Clients ----

MATCH_CLIENT::MATCH_CLIENT(const SELECT_SCREEN_INFO &context, MATCH_SESSION *session, uint32_t handle,
                           uint8_t counted)
    : context(context), session(session), handle(handle), counted(counted)
{
}

bool MATCH_CLIENT::is_screen(const SELECT_SCREEN_INFO &requester) const
{
    // Both values must agree: two screens can share a connection and differ in the client key
    // alone.
    return context.connection == requester.connection && context.client_key == requester.client_key;
}

// ---- Building and advance play ----

MATCH_SESSION::MATCH_SESSION(MATCH_SERVER &server, const FIXTURE_ID &fixture, uint32_t handle, bool advance_play)
    : server(server), handle(handle), fixture(fixture)
{
    // Until advance play has found the real end, the tick limit stands in as the bound for steps
    // and seeks.
    end_tick = MATCH::tick_limit;
    match = server.create_live_match(fixture);
    // A session without a match remains a valid object, so later code tests the match pointer
    // before using it.
    if (!match)
        return;
    start_message.reset();
    if (!match->pack(start_message)) {
        delete match;
        match = nullptr;
        return;
    }
    // This marks where the kick-off ends in the message. Tactic changes are appended after it, and
    // a later change cuts the message back to this length before writing them again.
    kick_off_length = start_message.get_length();
    // The folder is kept beside the message because unpack_start_message sets it on each rebuilt
    // match separately.
    database_folder = match->get_database_folder();
    database_folder_kept = match->has_database_folder();
    // The match is played from its packed form, as every client and the session's own
    // live copy play it: a match as it was built does not always play as its packed form
    // does, and the incidents and the result found in advance would then not be those the
    // clients are shown.
    rebuild_kick_off_match();
    if (!match)
        return;
    // A rebuilt match has to be prepared before it is run or recorded, and every rebuild in this
    // code is followed by the same call.
    match->prepare_kick_off(0, true);
    if (advance_play)
        play_in_advance(true);
}

// A session of a stored result takes ownership of the statistics and has no live match. It starts
// as finished, so set_client_state ignores play and pause for it.
MATCH_SESSION::MATCH_SESSION(MATCH_SERVER &server, const FIXTURE_ID &fixture, uint32_t handle,
                             MATCH_STATS *statistics, int32_t match_number)
    : server(server), handle(handle), statistics(statistics), match_number(match_number), fixture(fixture)
{
    state = session_states::finished;
}

MATCH_SESSION::~MATCH_SESSION()
{
    // The edit records were built with a pointer to this session, so they are deleted while it is
    // still whole.
    tactic_edits.clear(true, false);
    clients.clear(true, false);
    incidents.clear(true, false);
    // The first borrower keeps the match it shows; the others let go of it.
    const std::vector<MATCH_BORROWER *> told = std::move(borrowers);
    // The borrowers now stand in a local list, so one that calls end_loan while being told finds
    // an empty list here and cannot upset the loop below.
    borrowers.clear();
    MATCH *kept = match;
    // The pointer is cleared before anyone is told, so that the session no longer offers a match
    // it is giving away.
    match = nullptr;
    for (MATCH_BORROWER *borrower : told) {
        // With two borrowers the first receives the match and becomes its owner, the second
        // receives null, and the delete below does nothing. With no borrower the match is still
        // held here and is deleted.
        borrower->match_handed_over(kept);
        kept = nullptr;
    }
    delete kept;
    delete stored_match;
    delete statistics;
}

// Puts a fresh kick-off match in place of the live one, whose progress is lost. The result can be
// null, and the caller must prepare the new match and run it on to the tick it needs.
void MATCH_SESSION::rebuild_kick_off_match()
{
    MATCH *replaced = match;
    match = unpack_start_message();
    // Borrowers get the new pointer, perhaps null, while the old match still exists; deleting
    // first would leave them holding a dead one.
    for (MATCH_BORROWER *borrower : borrowers)
        borrower->match_replaced(match);
    delete replaced;
}

void MATCH_SESSION::lend_match(MATCH_BORROWER &borrower)
{
    // A second loan to the same borrower is ignored, so it is told once and a single end_loan
    // releases it. The list holds plain pointers, so a borrower must end its loan before it is
    // destroyed.
    for (const MATCH_BORROWER *held : borrowers)
        if (held == &borrower)
            return;
    borrowers.push_back(&borrower);
}

void MATCH_SESSION::end_loan(MATCH_BORROWER &borrower)
{
    for (auto at = borrowers.begin(); at != borrowers.end(); ++at)
        if (*at == &borrower) {
            borrowers.erase(at);
            // The erase has made the iterator invalid, and lend_match admits no duplicates, so
            // there is nothing more to look for.
            return;
        }
}

// Returns a new match owned by the caller, or null when the message is empty, does not unpack or
// gives a match that is not usable.
MATCH *MATCH_SESSION::unpack_start_message()
{
    if (start_message.get_length() == 0)
        return nullptr;
    auto *rebuilt = new MATCH;
    // The same message is read again for each rebuild, so reading has to go back to its first
    // byte.
    start_message.seek(0);
    if (!rebuilt->unpack(start_message) || !rebuilt->is_usable()) {
        delete rebuilt;
        return nullptr;
    }
    if (database_folder_kept)
        rebuilt->use_database_folder(database_folder);
    return rebuilt;
}

void MATCH_SESSION::set_replay(MATCH_STATS *new_statistics, int32_t new_match_number)
{
    // Setting the same statistics again must not delete the object that is about to be kept.
    if (new_statistics != statistics)
        delete statistics;
    statistics = new_statistics;
    match_number = new_match_number;
    // The stored match belongs to the former result and would be shown under the new one if it
    // stayed.
    keep_stored_match(nullptr);
}

// Takes ownership of the match and deletes the one held before, unless both are the same object.
// Null just drops it.
void MATCH_SESSION::keep_stored_match(MATCH *kept)
{
    if (kept != stored_match)
        delete stored_match;
    stored_match = kept;
}

// Records the whole match to learn its incidents, stops and end, which uses the live match up. A
// new one is then rebuilt from the start message and run on to the tick where the old one stood.
void MATCH_SESSION::play_in_advance(bool fresh_lists)
{
    if (!match)
        return;
    // Read before the recording, which carries the match's tick on to the end.
    const int32_t resume_tick = match->now;
    if (fresh_lists) {
        incidents.clear(true, false);
        // Stops are held by value, so unlike the incidents they have nothing to delete.
        stops.clear(false, false);
    }
    record_key_incidents(*match, &stops, incidents, incident_level, incident_texts::commentary, nullptr);
    // The tick where the recording came to rest becomes the session's end, which hold_to_end and
    // seek keep to.
    end_tick = match->now;
    // The server must take the result now, since the rebuild below deletes the match that was
    // played out.
    server.add_pre_played_result(*match);

    rebuild_kick_off_match();
    if (!match)
        return;
    match->prepare_kick_off(0, true);
    if (resume_tick > match->now)
        match->run(run_modes::run_through, 0, 0, 0, resume_tick);
}

// Steps move current_tick without running the live match, so it can be behind what the clients
// were sent. This brings it level; a match already there, ahead or finished is left alone.
void MATCH_SESSION::catch_up_match()
{
    if (match && match->now < current_tick && !(match->state_flags & match_states::finished))
        match->run(run_modes::run_through, 0, 0, 0, current_tick);
}

// Limits a tick to the range from 0 to the match end, in 64 bits so that a sum of tick and length
// cannot overflow first. With end 5000 and current 4900, a wish for 5200 gives 5000. If a changed
// match ends before the current tick, the current tick is the bound, so play does not go back.
int32_t MATCH_SESSION::hold_to_end(int64_t tick) const
{
    const int64_t last = std::max<int64_t>(end_tick, current_tick);
    return static_cast<int32_t>(std::clamp<int64_t>(tick, 0, last));
}

// Points both indices at the first entry at or after the tick, which relies on the lists being in
// tick order. With incidents starting at 100, 400 and 900, tick 400 gives index 1 and tick 401
// gives index 2, so an incident already under way is passed over.
void MATCH_SESSION::set_indices_from(int32_t tick)
{
    // The count means that no incident is left, and it stands if the loop finds none; stops work
    // the same way.
    incident_index = static_cast<int16_t>(incidents.get_count());
    for (int32_t i = 0; i < incidents.get_count(); ++i) {
        const MATCH_KEY_INCIDENT *incident = incidents.get(i);
        if (incident && incident->start_tick >= tick) {
            incident_index = static_cast<int16_t>(i);
            break;
        }
    }
    stop_index = stops.get_count();
    for (int32_t i = 0; i < stops.get_count(); ++i)
        if (stops.get(i).tick >= tick) {
            stop_index = i;
            break;
        }
}

// ---- Clients joining and leaving ----

MATCH_CLIENT *MATCH_SESSION::find_client(uint32_t client_handle, const SELECT_SCREEN_INFO &requester) const
{
    for (int32_t i = 0; i < clients.get_count(); ++i) {
        MATCH_CLIENT *client = clients.get(i);
        // The handle alone is not enough: it must come from the screen it was given to, otherwise
        // the request finds no client.
        if (client && client->handle == client_handle)
            return client->is_screen(requester) ? client : nullptr;
    }
    return nullptr;
}

MATCH_CLIENT *MATCH_SESSION::find_client_of(const SELECT_SCREEN_INFO &requester) const
{
    for (int32_t i = 0; i < clients.get_count(); ++i) {
        MATCH_CLIENT *client = clients.get(i);
        if (client && client->is_screen(requester))
            return client;
    }
    return nullptr;
}

MATCH_CLIENT *MATCH_SESSION::add_client(const SELECT_SCREEN_INFO &context, uint8_t counted)
{
    // A screen that joins again keeps its client, with its handle, ready mark and counted mark;
    // just the context is renewed, and the counted argument has no effect.
    if (MATCH_CLIENT *client = find_client_of(context)) {
        client->context = context;
        return client;
    }
    auto *client = new MATCH_CLIENT(context, this, server.make_handle(), counted ? 1 : 0);
    const int32_t before = clients.get_count();
    clients.add(client);
    // An unchanged count is the sign that the list did not take the client, which then still
    // belongs to this method.
    if (clients.get_count() == before) {
        delete client;
        return nullptr;
    }
    if (client->counted)
        ++counted_clients;
    return client;
}

// Keeps ready_count equal to the number of ready clients by acting on real changes alone. A client
// reporting ready twice counts once, so the mark should be changed through this method.
void MATCH_SESSION::set_ready(MATCH_CLIENT *client, bool ready)
{
    if (!client || (client->ready != 0) == ready)
        return;
    client->ready = ready ? 1 : 0;
    ready_count += ready ? 1 : -1;
}

bool MATCH_SESSION::all_ready() const
{
    // An empty session is not ready, although zero of zero would match and start steps for nobody.
    return clients.get_count() > 0 && ready_count == clients.get_count();
}

void MATCH_SESSION::remove_client(MATCH_CLIENT *client)
{
    for (int32_t i = 0; i < clients.get_count(); ++i) {
        if (clients.get(i) != client)
            continue;
        // Both counters are corrected while the client still exists, because the removal below
        // deletes it.
        if (client->counted)
            --counted_clients;
        set_ready(client, false);
        clients.remove(i, true, true);
        return;
    }
}

void MATCH_SESSION::remove_clients_of(int16_t connection)
{
    bool counted_left = false;
    // Goes backwards because remove_client shortens the list, which would make a forward walk miss
    // the entry that moves up.
    for (int32_t i = clients.get_count() - 1; i >= 0; --i) {
        MATCH_CLIENT *client = clients.get(i);
        if (client && client->context.connection == connection) {
            counted_left = counted_left || client->counted;
            remove_client(client);
        }
    }
    // The one who left may have been the one holding play back. With two counted clients, one at
    // play and one paused, the departure of the paused one leaves 1 of 1 playing and the session
    // runs.
    if (counted_left)
        set_client_state(nullptr, client_states::play);
}

// ---- Requests ----

void MATCH_SESSION::handle_request(int32_t code, MESSAGE &message, const SELECT_SCREEN_INFO &request)
{
    // Handled before the client lookup because this message does not begin with a client handle,
    // as the other requests do.
    if (code == match_requests::seed) {
        // Read and nothing more.
        int32_t value = 0;
        RANDOM_SEED seed;
        if (message.read_long(value))
            seed.unpack(message);
        return;
    }
    uint32_t client_handle = 0;
    if (!message.read_unsigned_long(client_handle))
        return;
    MATCH_CLIENT *client = find_client(client_handle, request);
    if (!client)
        return;
    switch (code) {
    case match_requests::client_state: {
        uint32_t value = 0;
        if (message.read_unsigned_long(value))
            set_client_state(client, value);
        return;
    }
    case match_requests::ready: {
        uint8_t this_client_only = 0;
        if (!message.read_char(this_client_only))
            return;
        // This form answers one client at the current tick; play does not move and the other
        // clients are not touched.
        if (this_client_only) {
            step(false, client, 0);
            return;
        }
        int32_t shown_tick = 0, length = 0;
        if (!message.read_long(shown_tick) || !message.read_long(length))
            return;
        viewer_tick = shown_tick;
        set_ready(client, true);
        // The length comes from the client whose report completes the set. If one sends 0 and the
        // last one sends 40, the step is 40 long, and the earlier length is dropped.
        if (all_ready())
            step(true, nullptr, length);
        return;
    }
    case match_requests::seek: {
        int32_t target = 0, period = 0, minute = 0, second = 0;
        // A message cut short changes nothing, since all four values must be read before the seek
        // begins.
        if (message.read_long(target) && message.read_long(period) && message.read_long(minute) &&
            message.read_long(second))
            seek(target, period, minute, second);
        return;
    }
    case match_requests::speed: {
        double value = 0.0;
        // Only a real speed forward is a speed.
        if (!message.read_double(value) || !std::isfinite(value) || !(value > 0.0))
            return;
        client->speed = value;
        // The session runs at the slowest speed among its clients: with wishes of 2.0 and 1.5 it
        // is 1.5. The server stores the requester's own wish, not this minimum.
        speed = value;
        for (int32_t i = 0; i < clients.get_count(); ++i)
            if (const MATCH_CLIENT *other = clients.get(i))
                speed = std::min(speed, other->speed);
        server.store_speed(value, request);
        return;
    }
    case match_requests::highlight_mode: {
        uint8_t mode = 0;
        if (!message.read_char(mode))
            return;
        client->highlight_mode = mode;
        // The lowest mode wins, so a single client at mode 0 makes the session play everything in
        // full for all of them.
        highlight_mode = mode;
        for (int32_t i = 0; i < clients.get_count(); ++i)
            if (const MATCH_CLIENT *other = clients.get(i))
                highlight_mode = std::min(highlight_mode, other->highlight_mode);
        server.store_highlight_mode(mode, request);
        return;
    }
    case match_requests::side_action: {
        uint8_t side = 0;
        if (message.read_char(side) && side <= 1)
            request_side_action(client, side);
        return;
    }
    default:
        return;
    }
}

// Records a client's wish and works out the session's state from all of them. A null client means
// that somebody left, which matters only when the session is not already running.
void MATCH_SESSION::set_client_state(MATCH_CLIENT *client, uint32_t value)
{
    if (state == session_states::finished)
        return;
    if (client)
        client->state = value;
    else if (state == session_states::running)
        return;
    // One client's pause is enough to halt the session, whereas play needs the agreement counted
    // below.
    if (value == client_states::pause) {
        state = session_states::paused;
    } else {
        int32_t playing = 0;
        for (int32_t i = 0; i < clients.get_count(); ++i) {
            const MATCH_CLIENT *other = clients.get(i);
            if (other && other->counted && other->state == client_states::play)
                ++playing;
        }
        // With three counted clients and two at play the session stays as it is. Clients that are
        // not counted cannot hold play back, and where none is counted a single play starts it.
        if ((counted_clients != 0 && counted_clients == playing) ||
            (counted_clients == 0 && value == client_states::play)) {
            state = session_states::running;
            pausable = 0;
        }
    }
    // Sent even if the session's state did not change, because each reply also carries the
    // receiving client's own state.
    send_state();
    if (state == session_states::running)
        last_stop_kind = 0;
    // All may be ready at this point when, for instance, a counted client that was not ready has
    // just left a paused session. Length 0 leaves the choice of range to compute_step.
    if (all_ready())
        step(true, nullptr, 0);
}

void MATCH_SESSION::send_state()
{
    for (int32_t i = 0; i < clients.get_count(); ++i) {
        MATCH_CLIENT *client = clients.get(i);
        if (!client)
            continue;
        QVOS_MSG message;
        const MATCH_STATE_MESSAGE body{state, client->state, last_stop_kind};
        if (SCREEN_SERVER::start_reply(message, match_replies::state, client->context) && body.write(message))
            server.send_reply(message, client->context);
    }
}

// ---- Stepping ----

void MATCH_SESSION::step(bool advance, MATCH_CLIENT *client, int32_t length)
{
    // Zero means that compute_step chooses the range, and a negative length is treated the same
    // way.
    if (length < 0)
        length = 0;
    // The stop that raised this mark was met while the previous step was computed, and that step
    // was still sent out. The managers are told on the next advance, and if anyone was told, no
    // step goes out this time.
    if (side_action_due && advance && length == 0) {
        side_action_due = 0;
        pausable = 1;
        if (announce_side_actions(side_requests::granted))
            return;
    }
    // A client that acts for both teams is told of one side at a time. After the home side, its
    // next request for itself alone brings the away side here.
    if (!advance && client && client->second_side_due) {
        client->second_side_due = 0;
        client->side_request = side_requests::granted;
        client->side = 1;
        if (announce_side_actions(side_requests::granted))
            return;
    }
    MATCH_STEP_MESSAGE body;
    // These values are the whole answer when play does not advance: an empty range at the current
    // tick with no incident.
    body.from_tick = current_tick;
    body.target_tick = current_tick;
    body.kind = step_kinds::skip;
    body.incident_id = -1;
    if (advance)
        compute_step(length, body.from_tick, body.target_tick, body.kind, body.incident_id, body.incident);
    body.highlight_mode = highlight_mode;
    body.speed = speed;
    body.finished = state == session_states::finished ? 1 : 0;
    body.not_advancing = advance ? 0 : 1;

    for (int32_t i = 0; i < clients.get_count(); ++i) {
        MATCH_CLIENT *each = clients.get(i);
        // With no client given the step goes to all. Whoever receives it must report ready again
        // before the next common step.
        if (each && (!client || each == client)) {
            send_step(*each, body);
            set_ready(each, false);
        }
    }
    if (advance) {
        // Open tactic edits belong to the moment before this step, so their records end when play
        // moves on, and pointers to them must not be kept across it.
        tactic_edits.clear(true, false);
        current_tick = body.target_tick;
    }
    bool local = false;
    for (int32_t i = 0; i < clients.get_count(); ++i)
        if (const MATCH_CLIENT *each = clients.get(i); each && each->is_local())
            local = true;
    // The match counts as watched only when a local screen is present and the step is really
    // played, not skipped or shortened.
    if (local)
        server.set_live_match_watched(body.kind == step_kinds::explicit_length || body.kind == step_kinds::play);
}

void MATCH_SESSION::send_step(MATCH_CLIENT &client, const MATCH_STEP_MESSAGE &body)
{
    QVOS_MSG message;
    if (SCREEN_SERVER::start_reply(message, match_replies::step, client.context) && body.write(message))
        server.send_reply(message, client.context);
}

// Chooses the next range: the explicit length if there is one, else the rest of the incident under
// way, else the stretch up to the next incident. pass_stop_times then cuts it, and reaching the
// end or a break changes the session's state here.
void MATCH_SESSION::compute_step(int32_t length, int32_t &from, int32_t &target, uint8_t &kind,
                                 int32_t &incident_id, const MATCH_KEY_INCIDENT *&incident)
{
    int32_t cur = current_tick;
    // The incident that is next or already under way, or null when none is left.
    const MATCH_KEY_INCIDENT *r = incident_index < incidents.get_count() ? incidents.get(incident_index) : nullptr;
    incident_id = -1;
    if (length > 0) {
        target = hold_to_end(int64_t(cur) + length);
        kind = step_kinds::explicit_length;
    } else if (r && cur >= r->start_tick) {
        int32_t limit = 0;
        if (highlight_mode == 0 || (!r->event_only && r->is_shown_in_mode(highlight_mode))) {
            kind = step_kinds::play;
            // Take an incident from 300 to 700 and a play_step of 100. From 650 the target is 700,
            // not 750. The next call starts at 700, gives an empty step and moves the index on,
            // since the limit is reached.
            target = std::min<int64_t>(r->end_tick, int64_t(cur) + play_step);
            limit = r->end_tick;
        } else if (highlight_mode != 2 || r->event_only) {
            kind = step_kinds::play_to_resume;
            // An incident the mode does not show in full is still played up to its short end.
            target = std::min<int64_t>(r->short_end_tick, int64_t(cur) + play_step);
            limit = r->short_end_tick;
        } else {
            // In mode 2 an incident that is neither shown nor event-only is passed in one skip to
            // its end.
            kind = step_kinds::skip;
            target = r->end_tick;
            ++incident_index;
            limit = r->short_end_tick;
        }
        // A skipped incident moves the index on a second time here.
        if (cur >= limit)
            ++incident_index;
        // A step never goes back, and never past the match end.
        target = hold_to_end(std::max(target, cur));
        incident_id = r->first_event;
    } else {
        if (highlight_mode != 0) {
            target = hold_to_end(int64_t(cur) + skip_step);
            kind = step_kinds::skip;
        } else {
            target = hold_to_end(int64_t(cur) + play_step);
            kind = step_kinds::play;
        }
        // Stops the stretch where the next incident begins: from 250 with a target of 350 and an
        // incident at 300, the step ends at 300 and the following call treats the incident itself.
        if (r && r->start_tick < target)
            target = std::max(r->start_tick, cur);
    }
    // Can change both ends of the range, since a jump also moves the start.
    const uint8_t reached = pass_stop_times(cur, target);
    from = cur;
    current_tick = cur;
    if (reached == stop_kinds::match_end) {
        // Clearing the clients' wishes takes away their agreement to play, which at a break means
        // that each counted client must ask for play again.
        for (int32_t i = 0; i < clients.get_count(); ++i)
            if (MATCH_CLIENT *each = clients.get(i))
                each->state = client_states::none;
        state = session_states::finished;
        ended = 1;
        last_stop_kind = stop_kinds::match_end;
        pausable = 1;
        send_state();
        // The server is told last, when the finished state is set and has been sent to the
        // clients.
        server.session_finished(this);
    } else if (reached == stop_kinds::break_in_play) {
        for (int32_t i = 0; i < clients.get_count(); ++i)
            if (MATCH_CLIENT *each = clients.get(i))
                each->state = client_states::none;
        state = session_states::paused;
        last_stop_kind = stop_kinds::break_in_play;
        pausable = 1;
        send_state();
    }
    // Points into the session's incident list, so it is good only until that list is recorded
    // again.
    incident = r;
}

// Walks the stops up to the target, trims the range to them and returns the kind that needs
// attention, or 0 for none.
uint8_t MATCH_SESSION::pass_stop_times(int32_t &from, int32_t &target)
{
    // Each pass either answers or moves the index on: the list bounds the walk.
    while (stop_index < stops.get_count()) {
        MATCH_STOP_TIME *stop = stops.get_element_address(stop_index);
        if (!stop)
            return 0;
        if (stop->tick > target) {
            // When the next stop is a jump beyond the target, the ticks before it are not shown.
            // From 500 with a target of 600 and a jump at 800, both ends become 800; the next call
            // finds the jump at its start and passes it.
            if (stop->kind == stop_kinds::jump)
                from = target = std::max(stop->tick, from);
            return 0;
        }
        if (stop->tick < from) {
            ++stop_index;
            continue;
        }
        if (stop->kind == stop_kinds::match_end || stop->kind == stop_kinds::break_in_play) {
            // The first step plays up to the stop and reports nothing; the next one, starting
            // there, reports it. For a break at 2400, a step from 2300 to 2450 becomes 2300 to
            // 2400, and the following call returns the break.
            target = stop->tick;
            if (from != stop->tick)
                return 0;
            // Moving the stop one tick back marks it as used: at 2399 it lies before a start of
            // 2400, so the next walk passes it instead of stopping there again.
            --stop->tick;
            examine_side_actions(*stop);
            return stop->kind;
        }
        if (stop->kind == stop_kinds::changes) {
            if (examine_side_actions(*stop)) {
                --stop->tick;
                return stop_kinds::changes;
            }
            // A manager asked to act while play was running, and this is the first place where
            // that is allowed. Play halts only if such a request is still unanswered.
            if (side_action_requested) {
                bool waiting = false;
                for (int32_t i = 0; i < clients.get_count(); ++i)
                    if (const MATCH_CLIENT *each = clients.get(i); each && each->side_request == side_requests::granted)
                        waiting = true;
                if (waiting) {
                    target = stop->tick;
                    --stop->tick;
                    side_action_due = 1;
                    return stop_kinds::changes;
                }
                // The request was answered earlier, so the mark is out of date and must not be
                // examined at later stops.
                side_action_requested = 0;
            }
        }
        ++stop_index;
    }
    return 0;
}

bool MATCH_SESSION::may_act(const MATCH_CLIENT &client, uint8_t side, PERSON **manager) const
{
    const TEAM_BASE *team = get_side_team(side);
    // Without a match or statistics the side has no team, and nobody may act for it.
    return team && server.may_act_for_team(client.context, team, manager);
}

// Gives each side that must act to the first client allowed to act for it. The stop's flag is
// cleared at once, so a second client is not given the same side; a flag nobody can answer stays
// set.
bool MATCH_SESSION::examine_side_actions(MATCH_STOP_TIME &stop)
{
    bool due = false;
    for (int32_t i = 0; i < clients.get_count(); ++i) {
        MATCH_CLIENT *client = clients.get(i);
        if (!client)
            continue;
        if (stop.home_must_act && may_act(*client, 0, nullptr)) {
            client->side_request = side_requests::granted;
            client->side = 0;
            stop.home_must_act = 0;
            due = true;
        }
        if (stop.away_must_act && may_act(*client, 1, nullptr)) {
            // A client holds one side at a time, so when home is already waiting the away side is
            // put off until step asks for it.
            if (client->side_request == side_requests::granted && client->side == 0) {
                client->second_side_due = 1;
            } else {
                client->side_request = side_requests::granted;
                client->side = 1;
            }
            stop.away_must_act = 0;
            due = true;
        }
    }
    // The mark is raised but not lowered here, because a request from an earlier stop may still be
    // waiting.
    if (due)
        side_action_due = 1;
    return due;
}

// Tells each client whose request does not exceed the level, pauses the session for it and reports
// whether anybody was told.
bool MATCH_SESSION::announce_side_actions(uint8_t level)
{
    bool told = false;
    for (int32_t i = 0; i < clients.get_count(); ++i) {
        MATCH_CLIENT *client = clients.get(i);
        if (!client || client->side_request == side_requests::none || client->side_request > level)
            continue;
        // Must come before the resets below, as the reply is written from the client's side field.
        client->send_side();
        if (state != session_states::finished) {
            state = session_states::paused;
            // The client's own wish becomes pause too, so a counted client has to ask for play
            // again before the session can run.
            client->state = client_states::pause;
        }
        set_ready(client, false);
        client->side_request = side_requests::none;
        client->side = 0;
        told = true;
    }
    return told;
}

void MATCH_SESSION::request_side_action(MATCH_CLIENT *client, uint8_t side)
{
    if (!client || side > 1)
        return;
    const TEAM_BASE *team = get_side_team(side);
    if (!team)
        return;
    // A refusal is answered immediately, whatever the session is doing.
    if (!server.may_act_for_team(client->context, team, nullptr)) {
        client->side_request = side_requests::refused;
        client->side = side;
        announce_side_actions(side_requests::refused);
        return;
    }
    client->side_request = side_requests::granted;
    client->side = side;
    side_action_requested = 1;
    // Play already stands at a point where changes are allowed, so the answer comes at once.
    // Otherwise the request is acknowledged below and waits for the next stop of kind changes.
    if (pausable) {
        announce_side_actions(side_requests::granted);
        return;
    }
    QVOS_MSG message;
    if (SCREEN_SERVER::start_reply(message, match_replies::side_acknowledged, client->context) &&
        message.write_char(client->side_request) && message.write_char(client->side))
        server.send_reply(message, client->context);
}

void MATCH_CLIENT::send_side()
{
    if (!session)
        return;
    QVOS_MSG message;
    if (SCREEN_SERVER::start_reply(message, match_replies::side, context) && message.write_char(side))
        session->get_server().send_reply(message, context);
}

void MATCH_CLIENT::send_session_start(uint8_t league_table_flag)
{
    if (!session)
        return;
    const MATCH *match = session->get_match();
    const MATCH_STATS *statistics = session->get_statistics();
    MATCH_SESSION_START head;
    head.date_key = session->get_fixture().get_date_key();
    head.team_index = session->get_fixture().get_team_index();
    head.session = session->get_handle();
    head.client = handle;
    head.counted_clients = session->counted_clients;
    head.league_table_flag = league_table_flag;
    head.session_state = static_cast<uint8_t>(session->state);
    head.has_match = match ? 1 : 0;
    head.has_statistics = statistics ? 1 : 0;
    QVOS_MSG message;
    if (!SCREEN_SERVER::start_reply(message, match_replies::session_start, context) || !head.write(message))
        return;
    // The head's flags tell the reader whether this part follows. The match number comes last in
    // every form, so its place depends on what was written here.
    if (match || statistics) {
        // The local screen shares the server's objects and names them by the session's
        // handle; a network one gets them packed.
        if (is_local()) {
            if (!message.write_unsigned_long(session->get_handle()))
                return;
        } else if (!message.write_long(0)) {
            return;
        } else if (match) {
            // The start message holds the kick-off and the tactic changes made since, so a network
            // client can rebuild the match from it. Statistics are sent only when there is no
            // match.
            const MESSAGE &start = session->get_start_message();
            if (start.get_length() > 0 && !message.write_bytes(start.get_body(), start.get_length()))
                return;
        } else if (!statistics->pack(message)) {
            return;
        }
    }
    if (message.write_long(session->get_match_number()))
        session->get_server().send_reply(message, context);
}

TEAM_BASE *MATCH_SESSION::get_side_team(uint8_t side) const
{
    // A live match's own statistics take precedence; the stored ones serve a session that has no
    // match.
    const MATCH_STATS *source = match ? match->stats : statistics;
    if (!source || side > 1)
        return nullptr;
    return side == 0 ? source->result.home_team : source->result.away_team;
}

// ---- Seeking ----

void MATCH_SESSION::seek(int32_t target_tick, int32_t period, int32_t minute, int32_t second)
{
    state = session_states::paused;
    if (match || start_message.get_length() > 0) {
        // Play only runs forward, so every seek begins again at the kick-off, even when the target
        // lies ahead.
        rebuild_kick_off_match();
        if (match) {
            match->prepare_kick_off(0, true);
            // A reading that never comes, or a tick past the end, stops at the match end:
            // the end the advance play found, so that a seek costs no more than playing
            // the match once, and the session's tick never passes its end.
            for (int32_t guard = 0; guard <= MATCH::tick_limit + 64; ++guard) {
                if ((match->state_flags & (match_states::finished | match_states::abandoned)) ||
                    match->now >= end_tick)
                    break;
                // A target of -1 means a search for the clock reading; any other value is compared
                // as a tick.
                if (target_tick == -1) {
                    // The scaled clock has 8 units to a second and 480 to a minute. A clock of
                    // 1000 gives 1500, which is minute 3 and, from 187 whole seconds, second 7.
                    // The multiplication is done in 64 bits so that it cannot overflow.
                    const int64_t scaled = int64_t(match->clock) * 3 / 2;
                    const int64_t shown_minute = scaled / 480;
                    const int64_t shown_second = (scaled / 8) % 60;
                    if (match->get_period_code() == period && shown_minute == minute && shown_second == second)
                        break;
                } else if (match->now >= target_tick) {
                    break;
                }
                const int32_t before = match->now;
                // Single ticks are needed because a clock reading lasts only a few of them, and a
                // longer run could pass it.
                match->run(run_modes::one_tick, 0, 0, 0, -1);
                // A match that no longer moves would otherwise repeat the loop until the guard
                // runs out.
                if (match->now == before)
                    break;
            }
            current_tick = match->now;
        }
    }
    // Incidents and stops must be taken up from the new tick, which may lie before or after the
    // old one.
    set_indices_from(current_tick);
    for (int32_t i = 0; i < clients.get_count(); ++i)
        set_ready(clients.get(i), false);
    // The match was replaced, so the clients are given a new session start, and the ready marks
    // cleared above make them report again.
    send_session_starts();
}

void MATCH_SESSION::send_session_starts()
{
    const uint8_t flag = server.get_league_table_flag(this);
    for (int32_t i = 0; i < clients.get_count(); ++i)
        if (MATCH_CLIENT *client = clients.get(i))
            client->send_session_start(flag);
}

// ---- Tactic changes ----

MATCH_TACTIC_EDIT_SESSION *MATCH_SESSION::get_tactic_edit_session(TEAM_BASE *team, const SELECT_SCREEN_INFO &request)
{
    PERSON *manager = nullptr;
    if (!team || !server.may_act_for_team(request, team, &manager))
        return nullptr;
    // There is one record for each team. A second permitted requester gets the existing one, which
    // keeps the manager and connection of the first.
    for (int32_t i = 0; i < tactic_edits.get_count(); ++i)
        if (MATCH_TACTIC_EDIT_SESSION *record = tactic_edits.get(i); record && record->team == team)
            return record;
    auto *record = new MATCH_TACTIC_EDIT_SESSION(manager, this, static_cast<int32_t>(request.client_key));
    record->team = team;
    record->link = request.connection;
    const int32_t before = tactic_edits.get_count();
    tactic_edits.add(record);
    // As in add_client, a count that did not grow means the record was not taken and is deleted
    // here.
    if (tactic_edits.get_count() == before) {
        delete record;
        return nullptr;
    }
    return record;
}

void MATCH_SESSION::apply_tactic_changes(TACTIC_CHANGE_LIST &changes)
{
    if (!match || changes.get_count() == 0)
        return;
    // The live match may be behind the clients, and the changes have to enter at the tick they
    // have reached.
    catch_up_match();
    const TACTIC_CHANGE *first = changes.get(0);
    // Only the side of the first change has its waiting changes cancelled, so a list is expected
    // to hold the changes of one side.
    if (first)
        match->cancel_tactic_changes(first->side);
    for (int32_t i = 0; i < changes.get_count(); ++i)
        if (TACTIC_CHANGE *record = changes.get(i))
            match->queue_tactic_change(record);
    // The match owns them now.
    changes.clear(false, false);

    // The start message keeps the kick-off and then carries every change.
    std::vector<uint8_t> kick_off(start_message.get_body(), start_message.get_body() + kick_off_length);
    // The kick-off bytes are copied before this because the reset drops them. Cutting there also
    // removes changes written by an earlier call, and as the loop below writes the match's whole
    // list, none appears twice.
    start_message.reset();
    if (!kick_off.empty())
        start_message.write_bytes(kick_off.data(), static_cast<int32_t>(kick_off.size()));
    for (int32_t i = 0; i < match->tactic_changes.get_count(); ++i)
        if (const TACTIC_CHANGE *record = match->tactic_changes.get(i))
            record->pack(start_message);

    // The live copy was replayed without recording, so it lacks what the recording had
    // built up by now: which events it has rated, when it last found an incident, how
    // many it counted. Picking the recording up here would rate the whole log again and
    // judge the rest against none of that. The match is recorded again from its kick-off
    // with the changes instead, as a fresh play of it would be: what came before the
    // change stays as it was (the change acts from its own tick on), an incident still
    // open at the change ends as the changed play ends it, and what follows is replaced.
    const int32_t now = match->now;
    // This deletes the match that owned the queued changes, so they must already be in the start
    // message, from which the new match is unpacked.
    rebuild_kick_off_match();
    if (match) {
        match->prepare_kick_off(0, true);
        play_in_advance(true);
    }
    // Advance play leaves the match near its kick-off, and this brings it back to the tick it had
    // when the changes were made.
    if (match && now > match->now)
        match->run(run_modes::run_through, 0, 0, 0, now);
    set_indices_from(current_tick);
    // A change made while play stands at a break (a substitute sent on at half time) has
    // the break recorded afresh at the tick play stands at: it is the one the watchers
    // stopped at already, and is passed as pass_stop_times passes it, or the first Play
    // after the change would stop them at it a second time.
    if (state == session_states::paused && last_stop_kind == stop_kinds::break_in_play)
        for (int32_t i = stop_index; i < stops.get_count(); ++i) {
            MATCH_STOP_TIME *stop = stops.get_element_address(i);
            // set_indices_from left stop_index at the first stop not before the current tick, and
            // the stops are in order, so the first one at another tick ends the search.
            if (!stop || stop->tick != current_tick)
                break;
            if (stop->kind == stop_kinds::break_in_play)
                --stop->tick;
        }
    for (int32_t i = 0; i < clients.get_count(); ++i)
        set_ready(clients.get(i), false);
    send_session_starts();

    MATCH snapshot;
    // The snapshot comes from a separate match unpacked from the new message, so the live match is
    // not disturbed, and nothing is written if the message does not give a usable match.
    start_message.seek(0);
    if (snapshot.unpack(start_message) && snapshot.is_usable())
        snapshot.write_snapshot();
}
