/*
 * Answers a form's request on the game side: finds the processes and the human, opens the session,
 * runs the helper's step for the request code and sends a single reply. The lookups are stored in
 * the helper passed in, where its own steps can use them. False means that no reply was sent.
 */
#include "game_screens/simple_form_server_helper.h"

#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "game/game.h"
#include "game_screens/simple_form_screen.h"
#include "kernel/process.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "screen_framework/screen_server.h"

bool SIMPLE_FORM_SERVER_HELPER::server_receive(MESSAGE &request, const SELECT_SCREEN_INFO &record,
                                               SIMPLE_FORM_SERVER_HELPER &helper)
{
    helper.game = dynamic_cast<GAME *>(PROCESS_TABLE::find_process(process_ids::game));
    helper.sessions =
        dynamic_cast<EDIT_SESSION_MANAGER *>(PROCESS_TABLE::find_process(process_ids::edit_session_manager));
    helper.human = helper.game ? helper.game->get_human_for_client(record) : nullptr;
    // open_session comes last, so it runs only once all three pointers are set.
    if (!helper.game || !helper.sessions || !helper.human || !helper.open_session(request))
        return false;
    QVOS_MSG reply;
    bool written = false;
    switch (record.request_code) {
    case SIMPLE_FORM_SCREEN::open_request:
        helper.on_open(request);
        // The order of extras, original and current must match the reads in
        // SIMPLE_FORM_SCREEN::read_data.
        written = SCREEN_SERVER::start_reply(reply, SIMPLE_FORM_SCREEN::opened_reply, record) &&
                  helper.write_extras(reply) && helper.write_original(reply) && helper.write_current(reply);
        break;
    case SIMPLE_FORM_SCREEN::offer_request:
        helper.commit(request);
        written = SCREEN_SERVER::start_reply(reply, SIMPLE_FORM_SCREEN::done_reply, record);
        break;
    case SIMPLE_FORM_SCREEN::discard_request:
        helper.discard(request);
        written = SCREEN_SERVER::start_reply(reply, SIMPLE_FORM_SCREEN::done_reply, record);
        break;
    case SIMPLE_FORM_SCREEN::update_request:
        helper.update(request);
        written = SCREEN_SERVER::start_reply(reply, SIMPLE_FORM_SCREEN::done_reply, record);
        break;
    default:
        // True sends the current state back for the form to show again; false gets the plain done
        // reply, which carries no state.
        if (helper.custom_request(record.request_code, request))
            written = SCREEN_SERVER::start_reply(reply, SIMPLE_FORM_SCREEN::current_reply, record) &&
                      helper.write_current(reply);
        else
            written = SCREEN_SERVER::start_reply(reply, SIMPLE_FORM_SCREEN::done_reply, record);
        break;
    }
    // A reply that failed partway is dropped here, not sent.
    if (!written)
        return false;
    // Without a server in the record the game process is the sender.
    PROCESS *server = record.server ? record.server : helper.game;
    server->send(reply, process_ids::screen_client_manager, record.connection);
    return true;
}
