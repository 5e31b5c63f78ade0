#include "game_screens/tactic_server.h"

#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/person.h"
#include "foundation/message.h"
#include "foundation/raw_string.h"
#include "foundation/select_screen_info.h"
#include "match/match_server.h"
#include "match/match_session.h"
#include "match/match_tactic_edit_session.h"
#include "match/tactic_change.h"
#include "match/tactics_info.h"
#include "match/ts_player.h"
#include "match/ts_substitution.h"
#include "screen_framework/screen_server.h"

namespace {

// Every request begins with the team, the live session's handle (0 outside a match) and
// the view index (-1 from the tactics screen).
struct TACTIC_KEY
{
    TEAM_BASE *team = nullptr;
    uint32_t handle = 0;
    int32_t view = -1;
};

bool read_key(MESSAGE &message, TACTIC_KEY &key)
{
    DATABASE *database = get_database();
    return database && database->read_team_reference(key.team, message) && message.read_unsigned_long(key.handle) &&
           message.read_long(key.view);
}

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

PERSON *person_at(int32_t index)
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
    if (!persons || index < 0 || index >= persons->get_count())
        return nullptr;
    return dynamic_cast<PERSON *>(persons->get_record(index));
}

// The live session's working copy for the side becomes the one received; nothing when the
// handle names no session or the session does not let this client edit the side.
MATCH_SESSION *store_live_copy(const TACTIC_KEY &key, const TACTICS_INFO &info, const TS_SUBSTITUTION *substitutions,
                               const SELECT_SCREEN_INFO &request)
{
    const MATCH_SERVER *server = get_match_server();
    MATCH_SESSION *session = server ? server->find_session_by_handle(key.handle) : nullptr;
    MATCH_TACTIC_EDIT_SESSION *record = session ? session->get_tactic_edit_session(key.team, request) : nullptr;
    if (!record)
        return session;
    record->working = info;
    record->set_substitutions(substitutions);
    return session;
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
    if (is_live_change(key)) {
        // The live session takes the copy and its planned substitutions; the screen is
        // not answered.
        if (read_substitutions(message, substitutions))
            store_live_copy(key, info, substitutions, request);
        return;
    }
    const char *refusal = update_tactic(key.team, info, substitutions, substitution_count, request);
    QVOS_MSG reply;
    if (!SCREEN_SERVER::start_reply(reply, tactic_replies::update, request))
        return;
    if (refusal && !RAW_STRING(refusal).pack(reply))
        return;
    send_reply(reply, request);
}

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
        MATCH_SESSION *session = store_live_copy(key, info, substitutions, request);
        // The changes are found against the side's state in the session's match; without
        // a match the list stays empty.
        TACTIC_CHANGE_LIST changes;
        if (MATCH_SERVER *server = get_match_server())
            server->apply_tactic_changes(session, changes);
        QVOS_MSG reply;
        if (SCREEN_SERVER::start_reply(reply, tactic_replies::match_change, request))
            send_reply(reply, request);
    }
    handle_fetch(key.team, key.handle, key.view, request);
}

void TACTIC_SERVER::handle_fetch(TEAM_BASE *team, uint32_t handle, int32_t view, const SELECT_SCREEN_INFO &request)
{
    const DATABASE *database = get_database();
    const TEAM *side = dynamic_cast<const TEAM *>(team);
    QVOS_MSG reply;
    if (!database || !SCREEN_SERVER::start_reply(reply, tactic_replies::tactic, request) ||
        !DATABASE::write_team_reference(team, reply, 0, false) ||
        !database->write_person_reference(side ? side->get_assistant_manager() : nullptr, reply, 0) ||
        !reply.write_long(view))
        return;
    uint8_t read_only = 1;
    if (view >= 0) {
        if (!reply.write_unsigned_long(handle) || !write_view_data(reply))
            return;
    } else if (handle != 0) {
        // A live side's state is written from the session's match; a session without a
        // match, or a handle naming none, gives the screen nothing to show but the flag.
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
            read_only = 0;
        }
    }
    if (reply.write_char(read_only))
        send_reply(reply, request);
}

TACTIC_SERVER *get_tactic_server()
{
    return dynamic_cast<TACTIC_SERVER *>(PROCESS_TABLE::find_process(process_ids::tactic_server));
}
