/*
 * Builds the prompt in two steps: create_widget makes the dialog by its class code, then open puts
 * the message, the hiding and the action codes on it and its children. The OK code is kept in the
 * dialog as well as on the button and the entry, because handle_action compares incoming actions
 * with it and adds the typed text before DIALOG sees the event. Until show succeeds the dialog
 * belongs to open, which deletes it on failure and returns null.
 */
#include "game_panels/dialogs/edit_box_dialog.h"

#include "foundation/class_info.h"
#include "foundation/property_list.h"
#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "game_panels/frame/game_widget_frame.h"
#include "screen_framework/screen.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/edit_box.h"
#include "widgets/event.h"

PERSISTENT *EDIT_BOX_DIALOG::CLASS_INFO::create() const
{
    return new EDIT_BOX_DIALOG;
}

const PERSISTANT_CLASS_INFO &EDIT_BOX_DIALOG::get_static_class_info()
{
    // Made on the first call and not deleted, so the reference stays valid even while other static
    // objects are being destroyed at exit.
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

EDIT_BOX_DIALOG *EDIT_BOX_DIALOG::open(const RAW_STRING &title, const RAW_STRING &message, uint32_t ok_code,
                                       uint32_t cancel_code, bool hide_text)
{
    PROPERTY_LIST properties;
    properties.set_value(title_key, TYPED_VALUE::construct_string(title));
    WIDGET *made = create_widget(class_code, properties);
    auto *dialog = dynamic_cast<EDIT_BOX_DIALOG *>(made);
    // The cast also fails when a widget of another class was made, which is why made is deleted;
    // deleting null does nothing.
    if (!dialog) {
        delete made;
        return nullptr;
    }
    dialog->ok_action = ok_code;
    dialog->set_property(text_key, TYPED_VALUE::construct_string(message));
    dialog->set_property(hidden_key, TYPED_VALUE::construct_bool(hide_text));
    if (ok_code != 0)
        dialog->set_button_action(ok_id, ok_code);
    if (cancel_code != 0)
        dialog->set_button_action(cancel_id, cancel_code);
    if (WIDGET *entry = dialog->find_child(edit_id)) {
        SCREEN *screen = SCREEN::get_current_screen();
        if (screen)
            screen->set_focus(entry);
        if (ok_code != 0)
            entry->set_property(EDIT_BOX::return_event_key, TYPED_VALUE::construct_unsigned_long(ok_code));
        if (screen)
            screen->set_focus(entry);
    }
    if (!dialog->show()) {
        delete dialog;
        return nullptr;
    }
    // Showing gives the dialog the focus; the entry takes it back to be typed into.
    if (WIDGET *entry = dialog->find_child(edit_id))
        if (SCREEN *screen = SCREEN::get_current_screen())
            screen->set_focus(entry);
    return dialog;
}

bool EDIT_BOX_DIALOG::set_property(uint32_t key, const TYPED_VALUE &value)
{
    switch (key) {
    case entry_key:
        set_child_value(edit_id, value);
        return DIALOG::set_property(key, value);
    case hidden_key:
        set_child_property(edit_id, EDIT_BOX::hidden_text_key, value);
        return true;
    default:
        return DIALOG::set_property(key, value);
    }
}

bool EDIT_BOX_DIALOG::get_property(uint32_t key, TYPED_VALUE &value) const
{
    return answer_layout_name(key, layout_name, value) || DIALOG::get_property(key, value);
}

bool EDIT_BOX_DIALOG::handle_action(uint32_t action, EVENT &event)
{
    // A stored code of 0 means that open was given no OK code, so an incoming action 0 must not
    // match it and gain a text.
    if (ok_action != 0 && action == ok_action) {
        RAW_STRING typed;
        get_child_value(edit_id, typed);
        event.set_value(entry_key, TYPED_VALUE::construct_string(typed));
    }
    return DIALOG::handle_action(action, event);
}

namespace {

// Constructing this object during static initialisation is what enters the class; nothing else
// refers to it by name.
const CLASS_INFO_ENTRY entered_edit_box_dialog(class_entry_kinds::widgets,
                                               &EDIT_BOX_DIALOG::get_static_class_info);

} // namespace
