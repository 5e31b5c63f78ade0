// The game side of the transfer offer form: the asking manager's draft of one deal, kept
// in his transfer offer session between requests, and the form's own requests that mark
// the draft as waiting for a pick on another screen or add the interested clubs.
#pragma once

#include "game_screens/simple_form_server_helper.h"

#include <cstdint>

class MESSAGE;
class TRANSFER_OFFER_EDIT_SESSION;

class TRANSFER_OFFER_HELPER : public SIMPLE_FORM_SERVER_HELPER
{
public:
    // The form's own requests.
    static constexpr int32_t pick_exchange_request = 9;
    static constexpr int32_t pick_club_request = 10;
    static constexpr int32_t interested_clubs_request = 11;

    // Only for a key the manager may act for; his draft for it, found or made.
    bool open_session(MESSAGE &request) override;
    // The facts around the deal, then the other party's terms.
    bool write_extras(MESSAGE &reply) override;
    bool write_original(MESSAGE &reply) override;
    bool write_current(MESSAGE &reply) override;
    // The draft with its decision; one the session refuses stays open as it was, and its
    // reason reaches the manager's windows as an alert.
    void commit(MESSAGE &request) override;
    void discard(MESSAGE &request) override;
    void update(MESSAGE &request) override;
    bool custom_request(int32_t code, MESSAGE &request) override;

    TRANSFER_OFFER_EDIT_SESSION *get_session() const;
    bool existed = false;

private:
    // False, nothing changed, for a state cut short.
    bool take_state(MESSAGE &request);
};
