/*
 * Keeps two lists of match sessions, live ones and replays, and routes the requests of client
 * screens to them. A join finds or opens a session and adds the screen to it as a client; most
 * later requests carry the session's handle, which is looked up in both lists. The server owns the
 * sessions in its lists, so a session pointer kept elsewhere has to be checked against them before
 * use. Several hooks here are neutral defaults, which a derived server overrides to reach the
 * game's data.
 */
#include "match/match_server.h"

#include "competitions/fixture.h"
#include "competitions/fixture_reference.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "kernel/screen_side.h"
#include "match/match.h"
#include "match/match_protocol.h"
#include "screen_framework/screen_server.h"

namespace {

// Handles are counted for the whole run, so no two servers of a run give the same one.
uint32_t handle_counter = 0;

// Lets join tell an optional last field that was left out from one that is there but cannot be
// read.
bool has_more_data(const MESSAGE &message)
{
    return !message.at_end();
}

} // namespace

MATCH_SERVER::MATCH_SERVER() : PROCESS(process_ids::match_server) {}

MATCH_SERVER::~MATCH_SERVER()
{
    // The sessions call back into the server as they go: empty the lists while it is whole.
    clear_sessions();
}

uint32_t MATCH_SERVER::make_handle()
{
    // Zero is left out because the handle lookups take it to mean no session: after 0xFFFFFFFF the
    // first increment gives 0 and the second gives 1.
    if (++handle_counter == 0)
        ++handle_counter;
    last_handle = handle_counter;
    return last_handle;
}

// Both lists are walked because one connection may have screens in live and replay sessions at
// once. This method takes no session off its list itself; dropping replays left without clients is
// a separate step.
void MATCH_SERVER::link_closed(int16_t connection)
{
    for (int32_t i = 0; i < live_sessions.get_count(); ++i)
        if (MATCH_SESSION *session = live_sessions.get(i))
            session->remove_clients_of(connection);
    for (int32_t i = 0; i < replay_sessions.get_count(); ++i)
        if (MATCH_SESSION *session = replay_sessions.get(i))
            session->remove_clients_of(connection);
}

void MATCH_SERVER::clear_sessions()
{
    live_sessions.clear(true, false);
    replay_sessions.clear(true, false);
}

// Hands back an empty id and still succeeds, so a join without a fixture goes on with that id
// instead of ending here.
bool MATCH_SERVER::get_watched_fixture(const SELECT_SCREEN_INFO &request, FIXTURE_ID &fixture)
{
    fixture = FIXTURE_ID();
    return true;
}

bool MATCH_SERVER::may_act_for_team(const SELECT_SCREEN_INFO &request, const TEAM_BASE *team, PERSON **manager)
{
    // The out parameter is optional. It is set to null so that the caller does not read an old
    // manager after a permission given to no one in particular.
    if (manager)
        *manager = nullptr;
    return true;
}

void MATCH_SERVER::send_reply(MESSAGE &reply, const SELECT_SCREEN_INFO &context)
{
    PROCESS *sender = context.server ? context.server : this;
    sender->send(reply, process_ids::screen_client_manager, context.connection);
}

// The session is built first and asked afterwards whether it has a match. On both failing paths it
// is deleted here, as no list owns it yet; on success the live list owns it and the caller must
// not delete it.
MATCH_SESSION *MATCH_SERVER::open_session(const FIXTURE_ID &fixture, bool advance_play)
{
    auto *session = new MATCH_SESSION(*this, fixture, make_handle(), advance_play);
    if (!session->get_match()) {
        delete session;
        return nullptr;
    }
    // Comparing the count before and after shows whether the list took the session; without this
    // check a refused one would leak and still be handed out.
    const int32_t before = live_sessions.get_count();
    live_sessions.add(session);
    if (live_sessions.get_count() == before) {
        delete session;
        return nullptr;
    }
    return session;
}

// Takes ownership whatever the outcome: after a false result the session has been deleted and the
// caller's pointer is dead.
bool MATCH_SERVER::add_replay_session(MATCH_SESSION *session)
{
    const int32_t before = replay_sessions.get_count();
    replay_sessions.add(session);
    if (replay_sessions.get_count() == before) {
        delete session;
        return false;
    }
    return true;
}

MATCH_SESSION *MATCH_SERVER::find_session(const FIXTURE_ID &fixture) const
{
    for (int32_t i = 0; i < live_sessions.get_count(); ++i) {
        MATCH_SESSION *session = live_sessions.get(i);
        // Date key and team index must both match, since a team has fixtures on many dates and a
        // date has many fixtures.
        if (session && session->get_fixture().get_date_key() == fixture.get_date_key() &&
            session->get_fixture().get_team_index() == fixture.get_team_index())
            return session;
    }
    return nullptr;
}

MATCH_SESSION *MATCH_SERVER::find_replay_session_of_fixture(const FIXTURE_ID &fixture) const
{
    for (int32_t i = 0; i < replay_sessions.get_count(); ++i) {
        MATCH_SESSION *session = replay_sessions.get(i);
        if (session && session->get_fixture().get_date_key() == fixture.get_date_key() &&
            session->get_fixture().get_team_index() == fixture.get_team_index())
            return session;
    }
    return nullptr;
}

MATCH_SESSION *MATCH_SERVER::find_session_of_fixture(const FIXTURE &fixture) const
{
    FIXTURE_ID id;
    fixture.get_id(id);
    return find_session(id);
}

MATCH_SESSION *MATCH_SERVER::find_session_by_handle(uint32_t handle) const
{
    if (handle == 0)
        return nullptr;
    for (int32_t i = 0; i < live_sessions.get_count(); ++i) {
        MATCH_SESSION *session = live_sessions.get(i);
        if (session && session->get_handle() == handle)
            return session;
    }
    return nullptr;
}

MATCH_SESSION *MATCH_SERVER::find_any_session_by_handle(uint32_t handle) const
{
    // Goes through the virtual lookup for the live sessions, so an override of it takes effect
    // here too.
    if (MATCH_SESSION *session = find_session_by_handle(handle))
        return session;
    if (handle == 0)
        return nullptr;
    for (int32_t i = 0; i < replay_sessions.get_count(); ++i) {
        MATCH_SESSION *session = replay_sessions.get(i);
        if (session && session->get_handle() == handle)
            return session;
    }
    return nullptr;
}

MATCH_SESSION *MATCH_SERVER::find_replay_session_of(const SELECT_SCREEN_INFO &request,
                                                    const MATCH_SESSION_LIST &list) const
{
    for (int32_t i = list.get_count() - 1; i >= 0; --i) {
        MATCH_SESSION *session = list.get(i);
        if (MATCH_CLIENT *client = session ? session->find_client_of(request) : nullptr) {
            // The client keeps the newest request as its context, so what is later sent by that
            // context follows the screen's latest details.
            client->context = request;
            return session;
        }
    }
    return nullptr;
}

void MATCH_SERVER::remove_session(MATCH_SESSION *session)
{
    for (MATCH_SESSION_LIST *list : {&live_sessions, &replay_sessions})
        for (int32_t i = 0; i < list->get_count(); ++i)
            if (list->get(i) == session) {
                // The session is deleted by this line, so the method returns at once and does not
                // go on walking a list that has shrunk. A pointer found in neither list is left
                // alone.
                list->remove(i, true, true);
                return;
            }
}

void MATCH_SERVER::drop_unwatched_replays()
{
    // Runs from the end down, so that removing an entry does not move those still to be visited.
    // Empty slots are removed as well.
    for (int32_t i = replay_sessions.get_count() - 1; i >= 0; --i) {
        const MATCH_SESSION *session = replay_sessions.get(i);
        if (!session || session->get_clients().get_count() == 0)
            replay_sessions.remove(i, true, true);
    }
}

bool MATCH_SERVER::has_watched_session() const
{
    for (int32_t i = 0; i < live_sessions.get_count(); ++i) {
        const MATCH_SESSION *session = live_sessions.get(i);
        // A finished match does not count even while clients still look at it, and replay sessions
        // are not asked at all.
        if (session && session->state != session_states::finished && session->get_clients().get_count() > 0)
            return true;
    }
    return false;
}

MATCH *MATCH_SERVER::get_session_match(const MATCH_SESSION *session) const
{
    if (!session)
        return nullptr;
    // Only addresses are compared until the session is found in a list, so a pointer to a session
    // that has left the server gives null instead of being read.
    for (const MATCH_SESSION_LIST *list : {&live_sessions, &replay_sessions})
        for (int32_t i = 0; i < list->get_count(); ++i)
            if (list->get(i) == session)
                return session->get_match();
    return nullptr;
}

void MATCH_SERVER::apply_tactic_changes(MATCH_SESSION *session, TACTIC_CHANGE_LIST &changes)
{
    if (!session)
        return;
    // Replays are not searched: for them the call has no effect and the changes stay in the
    // caller's list.
    for (int32_t i = 0; i < live_sessions.get_count(); ++i)
        if (live_sessions.get(i) == session) {
            session->apply_tactic_changes(changes);
            return;
        }
}

bool MATCH_SERVER::is_known_screen(const SELECT_SCREEN_INFO &request)
{
    const SCREEN_SIDE &screens = get_screen_side();
    // The hook may be unset; then no screen counts as known and join refuses them all.
    return screens.knows_client && screens.knows_client(request.connection, request.client_key);
}

void MATCH_SERVER::refuse_join(const SELECT_SCREEN_INFO &request)
{
    QVOS_MSG reply;
    if (SCREEN_SERVER::start_reply(reply, match_replies::join_refused, request))
        send_reply(reply, request);
}

void MATCH_SERVER::handle_request(MESSAGE &message, const SELECT_SCREEN_INFO &request)
{
    const int32_t code = request.request_code;
    switch (code) {
    case match_requests::join:
        join(message, request);
        return;
    case match_requests::leave:
        leave(message, request);
        return;
    case match_requests::probe: {
        QVOS_MSG reply;
        if (SCREEN_SERVER::start_reply(reply, match_replies::probe, request) && write_probe_reply(reply))
            send_reply(reply, request);
        return;
    }
    // These requests begin with a session handle. It is taken off the message here, so the session
    // reads on from the field after it. A handle that finds no session ends the request without a
    // reply.
    case match_requests::client_state:
    case match_requests::ready:
    case match_requests::seek:
    case match_requests::speed:
    case match_requests::side_action:
    case match_requests::seed:
    case match_requests::highlight_mode: {
        uint32_t handle = 0;
        if (!message.read_unsigned_long(handle))
            return;
        if (MATCH_SESSION *session = find_any_session_by_handle(handle))
            session->handle_request(code, message, request);
        return;
    }
    default:
        // Negative codes are the screens' common actions; 9 to 11 and 13 belong to the
        // game's server, and codes above are no one's.
        return;
    }
}

void MATCH_SERVER::join(MESSAGE &message, const SELECT_SCREEN_INFO &request)
{
    FIXTURE_ID fixture;
    if (!fixture.unpack(message))
        return;
    // An id with date key 0xFFFFFFFF and team index -1 stands for whichever fixture the requester
    // is watching. When the hook cannot name one, the join ends without a refusal being sent.
    if (fixture.get_date_key() == 0xFFFFFFFFu && fixture.get_team_index() == -1 &&
        !get_watched_fixture(request, fixture))
        return;
    // Only the counted byte may be left out.
    uint8_t counted = 1;
    if (has_more_data(message) && !message.read_char(counted))
        return;
    // Any value but 0 becomes 1, so a byte of 5 is passed on as 1.
    counted = counted != 0 ? 1 : 0;
    // A screen the screen server has no record of is no one's: it may not grow a session.
    if (!is_known_screen(request)) {
        refuse_join(request);
        return;
    }
    // The order matters: a live session of the fixture, then a replay already open for it, then
    // the hook that may load a stored result, and only then a new live session. Opening one sooner
    // would start a second match beside an existing session.
    MATCH_SESSION *session = find_session(fixture);
    if (!session)
        session = find_replay_session_of_fixture(fixture);
    if (!session)
        session = find_replay_session(fixture, request);
    if (!session)
        session = open_session(fixture, true);
    MATCH_CLIENT *client = session ? session->add_client(request, counted) : nullptr;
    if (!client) {
        refuse_join(request);
        return;
    }
    client->send_session_start(get_league_table_flag(session));
}

void MATCH_SERVER::leave(MESSAGE &message, const SELECT_SCREEN_INFO &request)
{
    if (live_sessions.get_count() == 0)
        return;
    uint32_t session_handle = 0, client_handle = 0;
    if (!message.read_unsigned_long(session_handle) || !message.read_unsigned_long(client_handle))
        return;
    MATCH_SESSION *session = find_any_session_by_handle(session_handle);
    MATCH_CLIENT *client = session ? session->find_client(client_handle, request) : nullptr;
    if (!client)
        return;
    // A counted client stays in the session and is set to pause; one that is not counted is taken
    // out, and its pointer must not be used after that.
    if (client->counted)
        session->set_client_state(client, client_states::pause);
    else
        session->remove_client(client);
}

MATCH_SERVER *get_match_server()
{
    // The cast gives null both when the process does not exist and when it is of another class.
    return dynamic_cast<MATCH_SERVER *>(PROCESS_TABLE::find_process(process_ids::match_server));
}
