// The base of the form screens that edit one open session on the game side: the screen
// asks for the session once, keeps the state it opened with and the state the user edits,
// and sends the edited one when the user offers it, the close when he leaves, or the
// withdrawal. The concrete form supplies its key, its two states and what it shows.
#pragma once

#include "game_screens/xml_based_screen.h"

#include <cstdint>

class EVENT;
class MESSAGE;
class SIMPLE_FORM_STATE;

class SIMPLE_FORM_SCREEN : public XML_BASED_SCREEN
{
public:
    // The form's own states.
    static constexpr uint8_t form_new = 0;
    static constexpr uint8_t form_requested = 1;
    static constexpr uint8_t form_ready = 2;
    static constexpr uint8_t form_offered = 3;
    static constexpr uint8_t form_withdrawn = 4;

    // Requests: open (the key), offer and close (the key and the current state), withdraw
    // (the key). Replies: opened (extras, original and current state), done (nothing),
    // and the current state again after a custom request.
    static constexpr int32_t open_request = 0;
    static constexpr int32_t opened_reply = 1;
    static constexpr int32_t done_reply = 2;
    static constexpr int32_t offer_request = 3;
    static constexpr int32_t discard_request = 4;
    static constexpr int32_t update_request = 5;
    static constexpr int32_t current_reply = 5;

    // The actions the form's Actions menu and its dialogs end in.
    static constexpr uint32_t offer_action = 0x73657420u;   // 'set '
    static constexpr uint32_t revert_action = 0x72657674u;  // 'revt'
    static constexpr uint32_t discard_action = 0x64697363u; // 'disc'

    explicit SIMPLE_FORM_SCREEN(uint32_t screen_id) : XML_BASED_SCREEN(screen_id) {}

    virtual void show_titles() = 0;
    virtual void prepare_widgets() = 0;
    virtual void show_values() = 0;
    // What names the session on the game side, after every request's header.
    virtual bool write_form_key(MESSAGE &message) = 0;
    // What the opened reply carries before the two states.
    virtual bool read_extras(MESSAGE &message) = 0;
    virtual SIMPLE_FORM_STATE &get_current_state() = 0;
    virtual SIMPLE_FORM_STATE &get_original_state() = 0;
    // Title, choices, values, then the buttons.
    virtual void refresh_form();
    // 'set ' enabled while ready and changed (or always when the form may offer what it
    // opened with), 'revt' while ready and changed, 'disc' while ready.
    virtual void update_buttons();
    virtual void before_submit() {}
    virtual void before_revert() {}
    virtual void before_discard() {}
    virtual bool may_submit_unchanged() const { return false; }
    virtual void reset_form_state() { form_state = form_new; }

    // The key: the history builds the screen again from it.
    void write_request(MESSAGE &message) override;
    // Asks for the session once; true once its reply has been read.
    bool ensure_data_requested() override;
    void read_data(int32_t code, MESSAGE &message) override;
    // A close while ready carries the edits to the session, so nothing is lost.
    bool handle_event(uint32_t type, EVENT &event) override;
    bool handle_action(uint32_t action, EVENT &event) override;

    uint8_t get_form_state() const { return form_state; }

    // The open request; the form then waits for its reply.
    void request_form();
    // The current state to the session, without leaving the form.
    bool send_update();
    // A request of the code with the key written; the form adds what its code needs.
    bool begin_form_message(int32_t code, MESSAGE &message);
    bool send_form_message(MESSAGE &message);

protected:
    // The key, then the current state when asked; false when nothing was sent.
    bool send_form_request(int32_t code, bool with_state);

    uint8_t form_state = form_new;
};
