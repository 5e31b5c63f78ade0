/*
 * Runs the client side of an edit form as a small state machine: new, requested, ready, then
 * offered or withdrawn. The form is asked for once, and the opened reply fills the original and
 * current states and makes it ready. From then on the buttons follow the difference between the
 * two states. Requests share one path that writes the header, the key and, where needed, the
 * current state.
 */
#include "game_screens/simple_form_screen.h"

#include "foundation/error_reporter.h"
#include "foundation/message.h"
#include "foundation/typed_value.h"
#include "kernel/process.h"
#include "managers/edit_sessions/simple_form_state.h"
#include "widgets/menu_item.h"

namespace {

constexpr uint8_t screen_server_process = 1;

} // namespace

void SIMPLE_FORM_SCREEN::refresh_form()
{
    show_titles();
    prepare_widgets();
    show_values();
    update_buttons();
}

void SIMPLE_FORM_SCREEN::update_buttons()
{
    const bool ready = form_state == form_ready;
    // compare is true for equal states, hence the negation.
    const bool changed = !get_current_state().compare(get_original_state());
    const auto disabled = [](bool value) { return TYPED_VALUE::construct_bool(value); };
    // The property is a disabled flag, so each condition is inverted. Ready but unchanged, with
    // may_submit_unchanged false, gives true for offer and revert and false for discard.
    set_action_property(offer_action, MENU_ITEM::disabled_key,
                        disabled(!(ready && (changed || may_submit_unchanged()))), false);
    set_action_property(revert_action, MENU_ITEM::disabled_key, disabled(!(ready && changed)), false);
    set_action_property(discard_action, MENU_ITEM::disabled_key, disabled(!ready), false);
}

void SIMPLE_FORM_SCREEN::write_request(MESSAGE &message)
{
    write_form_key(message);
}

bool SIMPLE_FORM_SCREEN::begin_form_message(int32_t code, MESSAGE &message)
{
    return begin_message(message, code) && write_form_key(message);
}

bool SIMPLE_FORM_SCREEN::send_form_message(MESSAGE &message)
{
    return send_message(message, screen_server_process);
}

// Any failed write returns before the send, so a partly built request never leaves.
bool SIMPLE_FORM_SCREEN::send_form_request(int32_t code, bool with_state)
{
    QVOS_MSG message;
    if (!begin_form_message(code, message))
        return false;
    if (with_state && !get_current_state().write(message))
        return false;
    return send_form_message(message);
}

void SIMPLE_FORM_SCREEN::request_form()
{
    send_form_request(open_request, false);
    form_state = form_requested;
}

bool SIMPLE_FORM_SCREEN::send_update()
{
    return send_form_request(update_request, true);
}

bool SIMPLE_FORM_SCREEN::ensure_data_requested()
{
    // Only a new form asks, so repeated calls while waiting send nothing more; reset_form_state
    // allows another request.
    if (form_state == form_new)
        request_form();
    return form_state == form_ready;
}

void SIMPLE_FORM_SCREEN::read_data(int32_t code, MESSAGE &message)
{
    switch (code) {
    case opened_reply:
        // A reply cut short leaves the form waiting: nothing half read is shown.
        if (read_extras(message) && get_original_state().read(message) && get_current_state().read(message))
            form_state = form_ready;
        else
            report_error(true, "SIMPLE_FORM_SCREEN::read_data() - The form's data arrived incomplete.", 0);
        break;
    // The original state stays as opened, so revert still goes back to it. The code equals
    // update_request, but that one travels to the server and this one comes back.
    case current_reply:
        if (get_current_state().read(message)) {
            show_values();
            update_buttons();
        }
        break;
    default:
        break;
    }
}

bool SIMPLE_FORM_SCREEN::handle_event(uint32_t type, EVENT &event)
{
    if (type == closed_type && form_state == form_ready)
        send_update();
    else if (type == built_type)
        refresh_form();
    return XML_BASED_SCREEN::handle_event(type, event);
}

bool SIMPLE_FORM_SCREEN::handle_action(uint32_t action, EVENT &event)
{
    switch (action) {
    case offer_action:
        // The hook runs before the state is written, so its changes to the current state are sent
        // too.
        before_submit();
        send_form_request(offer_request, true);
        // Set before go_back: a close event then finds the form no longer ready and sends no
        // update after the offer.
        form_state = form_offered;
        go_back();
        update_buttons();
        return true;
    case revert_action:
        before_revert();
        // Revert is local: nothing is sent to the session.
        get_current_state().copy(get_original_state());
        show_values();
        update_buttons();
        return true;
    case discard_action:
        before_discard();
        send_form_request(discard_request, false);
        form_state = form_withdrawn;
        go_back();
        update_buttons();
        return true;
    default:
        return XML_BASED_SCREEN::handle_action(action, event);
    }
}
