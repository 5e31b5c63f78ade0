// The game side of a form screen: one helper per request knows the form's session kind;
// the dispatcher finds who asks, has the helper open or find his session, runs the step
// the request code names and answers the asking window.
#pragma once

#include <cstdint>

class EDIT_SESSION;
class EDIT_SESSION_MANAGER;
class GAME;
class HUMAN_NON_PLAYER;
class MESSAGE;
struct SELECT_SCREEN_INFO;

class SIMPLE_FORM_SERVER_HELPER
{
public:
    SIMPLE_FORM_SERVER_HELPER() = default;
    SIMPLE_FORM_SERVER_HELPER(const SIMPLE_FORM_SERVER_HELPER &) = delete;
    SIMPLE_FORM_SERVER_HELPER &operator=(const SIMPLE_FORM_SERVER_HELPER &) = delete;
    virtual ~SIMPLE_FORM_SERVER_HELPER() = default;

    // Reads the key from the request; true when the asking manager has the session.
    virtual bool open_session(MESSAGE &request) = 0;
    virtual bool write_extras(MESSAGE &reply) = 0;
    virtual bool write_original(MESSAGE &reply) = 0;
    virtual bool write_current(MESSAGE &reply) = 0;
    virtual void on_open(MESSAGE &request) {}
    virtual void commit(MESSAGE &request) = 0;
    virtual void discard(MESSAGE &request) = 0;
    virtual void update(MESSAGE &request) = 0;
    // A code of the form's own; true answers with the current state.
    virtual bool custom_request(int32_t code, MESSAGE &request) { return false; }

    // The request positioned after its header. No reply at all when the window has no
    // human manager, the processes are missing or no session is had.
    static bool server_receive(MESSAGE &request, const SELECT_SCREEN_INFO &record, SIMPLE_FORM_SERVER_HELPER &helper);

    HUMAN_NON_PLAYER *human = nullptr;
    GAME *game = nullptr;
    EDIT_SESSION_MANAGER *sessions = nullptr;
    EDIT_SESSION *session = nullptr;
};
