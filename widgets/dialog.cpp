/*
 * Builds dialogs as titled boxes, puts each on a modal sheet over the current screen and turns a
 * button's action into a reported event. The show functions make a dialog through its class
 * record, give it actions and texts, and then call show, whose init event unhides the buttons of
 * the dialog's type. An action, from a button or from cancel, comes to handle_action, which
 * reports it through the stored result event, else to the owner, else to the screen, and then
 * takes the sheet down unless the event asks to stay open.
 */
#include "widgets/dialog.h"

#include "foundation/class_info.h"
#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "screen_framework/screen.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/basic_button.h"
#include "widgets/centre_in_parent_attachment.h"
#include "widgets/event.h"
#include "widgets/modal_menu.h"
#include "widgets/modal_sheet.h"
#include "widgets/widget_iterator.h"

#include <initializer_list>
#include <utility>

namespace {

constexpr uint32_t code_key = 0x636F6465u;         // 'code'
// Replaces the target of a stored result event; EVENT::target_key fills it in when the event has
// none.
constexpr uint32_t target_first_key = 0x65767466u; // 'evtf'
constexpr uint32_t look_key = 0x6170726Eu;         // 'aprn'
constexpr int32_t escape_code = 1;

// The buttons each type shows.
struct TYPE_BUTTONS
{
    uint32_t type;
    // Ids of the children to unhide. A row with fewer than three is padded with 0, which the init
    // handler skips.
    uint32_t shown[3];
};
// Searched by type at init. A type without a row, such as 7, unhides nothing.
constexpr TYPE_BUTTONS type_buttons[] = {
    {1, {DIALOG::ok_id, 0, 0}},
    {2, {DIALOG::ok_id, DIALOG::cancel_id, 0}},
    {3, {DIALOG::yes_id, DIALOG::no_id, 0}},
    {4, {DIALOG::yes_id, DIALOG::no_id, DIALOG::cancel_id}},
    {5, {DIALOG::ok_id, DIALOG::cancel_id, DIALOG::edit_id}},
    {6, {DIALOG::select_id, DIALOG::cancel_id, 0}},
};

} // namespace

PERSISTENT *DIALOG::CLASS_INFO::create() const
{
    return new DIALOG(1);
}

const PERSISTANT_CLASS_INFO &DIALOG::get_static_class_info()
{
    // Made at first use and left allocated, so the reference stays good while other statics are
    // destroyed at exit.
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

// Centring is only noted here and applied in show, once the sheet has become the parent.
DIALOG::DIALOG(uint32_t type, bool centred) : type(type), centre(centred ? 1 : 0), cancel_action(cancel_id)
{
    RECTANGLE r = get_rectangle();
    r.width = 350;
    r.height = 250;
    set_rectangle(r);
    // Calls PLAIN_BOX directly, so this key passes neither this class's set_property nor that of
    // TITLED_BOX.
    PLAIN_BOX::set_property(look_key, TYPED_VALUE::construct_text("boxes/dialog"));
    get_title().set_alignment(TEXT_ALIGN_FLAGS(TEXT_ALIGN_FLAGS::centre_x));
}

// Defined here because the unique_ptr needs the complete EVENT type to delete it, and the header
// only declares it.
DIALOG::~DIALOG()
{
    result_event.reset();
}

MODAL_SHEET *DIALOG::get_sheet() const
{
    // The unchecked cast rests on show being the one place that sets this watch, to a container
    // opened with MODAL_SHEET's class code.
    return static_cast<MODAL_SHEET *>(sheet.get());
}

// Acts on init and on requests to cancel, then passes the event to the base class in every case
// and returns its answer.
bool DIALOG::handle_event(uint32_t event_type, EVENT &event)
{
    if (event_type == init_type) {
        for (const TYPE_BUTTONS &row : type_buttons) {
            if (row.type != type)
                continue;
            for (uint32_t id : row.shown)
                if (id != 0)
                    set_child_property(id, hidden_key, TYPED_VALUE::construct_long(0));
        }
    } else if ((event_type == EVENT::key_type && event.get_value(code_key).get_long() == escape_code) ||
               event_type == MODAL_MENU::closed_type) {
        // Only posts the cancel action; closing follows when handle_action receives it.
        cancel();
    }
    return TITLED_BOX::handle_event(event_type, event);
}

bool DIALOG::handle_action(uint32_t action, EVENT &event)
{
    // Remembered before reporting: a receiver that shows the dialog again gives it another sheet,
    // and the comparison below then leaves that one open.
    WIDGET *shown_on = sheet.get();
    if (result_event) {
        result_event->set_value(dialog_key, TYPED_VALUE::construct_pointer(static_cast<WIDGET *>(this)));
        // The action's event travels inside the result event, so what was added to it, such as the
        // text of a TEXT_DIALOG, reaches the target too.
        result_event->set_value(action_key, TYPED_VALUE::construct_property_list(event));
        route_event_to_target(*result_event);
    } else {
        event.set_value(dialog_key, TYPED_VALUE::construct_pointer(static_cast<WIDGET *>(this)));
        if (WIDGET *told = owner.get())
            told->post_event(event);
        else if (SCREEN *screen = SCREEN::get_current_screen())
            screen->post_event(event);
    }
    // The receiver may have closed the dialog already: its sheet is then off the screen.
    if (event.get_value(stays_open_key).get_long() == 0 && shown_on && shown_on == sheet.get() &&
        shown_on->get_parent_container())
        close(true);
    // Counts as handled even when there was neither an owner nor a screen to tell.
    return true;
}

void DIALOG::set_button_action(uint32_t button_id, uint32_t action)
{
    set_child_property(button_id, WIDGET::click_event_key, TYPED_VALUE::construct_unsigned_long(action));
    // Escape goes through cancel() and not through the button, so both must hold the same action:
    // setting 'canc' to 7 makes escape post 7 as well.
    if (button_id == cancel_id)
        cancel_action = action;
}

// On failure the dialog has not been added to a sheet and still belongs to the caller, who must
// delete it or try again.
bool DIALOG::show()
{
    SCREEN *screen = SCREEN::get_current_screen();
    if (!screen)
        return false;
    MODAL_SHEET::get_static_class_info();
    CONTAINER *layer = screen->open_container_on_top(MODAL_SHEET::class_code, PROPERTY_LIST());
    if (!layer)
        return false;
    sheet.set(layer);
    layer->add_child(this, false, -1);
    if (centre)
        attach(new CENTRE_IN_PARENT_ATTACHMENT(LAYOUT_FLAGS(LAYOUT_FLAGS::all)), true);
    // Escape must reach the dialog whichever of its parts has the focus, or none.
    add_flags(WIDGET_FLAGS::accepts_focus);
    // Init comes before the layout pass, so the buttons it unhides are already visible when the
    // sheet is laid out.
    send_init();
    take_focus();
    screen->layout_pass();
    screen->invalidate_window();
    return true;
}

void DIALOG::cancel()
{
    ACTION_EVENT event(cancel_action);
    post_event(event);
}

void DIALOG::close(bool remove)
{
    if (!remove) {
        // The sheet is left where it is; only the dialog on it disappears.
        hide();
        return;
    }
    // The dialog is the sheet's child and leaves the screen with it.
    if (WIDGET *layer = sheet.get())
        layer->remove_from_parent();
}

// The target keys go to the base class and also to the stored result event if there is one. One
// that arrives before the result event is set reaches the base class alone.
bool DIALOG::set_property(uint32_t key, const TYPED_VALUE &value)
{
    switch (key) {
    case result_event_key:
        set_event_from_value(result_event, value);
        return true;
    case target_first_key:
        if (result_event)
            result_event->set_value(EVENT::target_key, value);
        return TITLED_BOX::set_property(key, value);
    case EVENT::target_key:
        if (result_event && !result_event->has_property(EVENT::target_key))
            result_event->set_value(EVENT::target_key, value);
        return TITLED_BOX::set_property(key, value);
    case owner_key:
        owner.set(static_cast<WIDGET *>(value.get_pointer()));
        return true;
    case keep_open_option_key:
        keep_open_option = value.get_bool() ? 1 : 0;
        return true;
    case type_key:
        // Read at init, so changing it on a dialog already shown does not change its buttons.
        type = value.get_unsigned_long();
        return true;
    case text_key:
        set_child_property(text_id, text_key, value);
        return true;
    default:
        return TITLED_BOX::set_property(key, value);
    }
}

bool DIALOG::get_property(uint32_t key, TYPED_VALUE &value) const
{
    switch (key) {
    case file_key:
        value = TYPED_VALUE::construct_text(layout_name);
        return true;
    case type_key:
        value = TYPED_VALUE::construct_unsigned_long(type);
        return true;
    case keep_open_option_key:
        value = TYPED_VALUE::construct_bool(keep_open_option != 0);
        return true;
    case owner_key:
        value = TYPED_VALUE::construct_pointer(owner.get());
        return true;
    // Answers true without a result event too, and then leaves the value as the caller passed it.
    case result_event_key:
        if (result_event)
            value = TYPED_VALUE::construct_property_list(*result_event);
        return true;
    default:
        return TITLED_BOX::get_property(key, value);
    }
}

PERSISTENT *OK_DIALOG::CLASS_INFO::create() const
{
    return new OK_DIALOG;
}

const PERSISTANT_CLASS_INFO &OK_DIALOG::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

OK_DIALOG::OK_DIALOG() : DIALOG(1, false) {}

PERSISTENT *YES_NO_DIALOG::CLASS_INFO::create() const
{
    return new YES_NO_DIALOG;
}

const PERSISTANT_CLASS_INFO &YES_NO_DIALOG::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

// Type 3 has no cancel button, yet escape still posts 'canc', because cancel_action starts with
// that id whatever the type.
YES_NO_DIALOG::YES_NO_DIALOG() : DIALOG(3, false) {}

PERSISTENT *YES_NO_CANCEL_DIALOG::CLASS_INFO::create() const
{
    return new YES_NO_CANCEL_DIALOG;
}

const PERSISTANT_CLASS_INFO &YES_NO_CANCEL_DIALOG::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

YES_NO_CANCEL_DIALOG::YES_NO_CANCEL_DIALOG() : DIALOG(4, false) {}

PERSISTENT *TEXT_DIALOG::CLASS_INFO::create() const
{
    return new TEXT_DIALOG;
}

const PERSISTANT_CLASS_INFO &TEXT_DIALOG::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

// The row for type 5 also unhides the edit child, whose text handle_action reads.
TEXT_DIALOG::TEXT_DIALOG() : DIALOG(5, false) {}

bool TEXT_DIALOG::handle_action(uint32_t action, EVENT &event)
{
    TYPED_VALUE entered;
    get_child_property(edit_id, text_key, entered);
    // Added before the base class is called, since that call both reports the event and may close
    // the dialog.
    event.set_value(edit_id, entered);
    return DIALOG::handle_action(action, event);
}

namespace {

// A dialog of the class, made through its class record, which joins the class list the
// first time a dialog of it is asked for; none when no dialog could be made.
DIALOG *create_dialog(const PERSISTANT_CLASS_INFO &record, const RAW_STRING &title)
{
    // Compares addresses, so a different record found under the same code does not count. The cast
    // is allowed because the records are allocated as non-const objects.
    if (CLASS_INFO_LIST::find(record.get_class_code(), record.get_category()) != &record)
        CLASS_INFO_LIST::register_class(const_cast<PERSISTANT_CLASS_INFO *>(&record));
    PROPERTY_LIST properties;
    properties.set_value(TITLED_BOX::title_key, TYPED_VALUE::construct_string(title));
    WIDGET *made = create_widget(record.get_class_code(), properties);
    // The cast gives null both when nothing was made and when the widget is no dialog; deleting a
    // null pointer does nothing, so one branch serves both.
    auto *dialog = dynamic_cast<DIALOG *>(made);
    if (!dialog)
        delete made;
    return dialog;
}

// Skipping a zero action for the cancel button also leaves escape posting 'canc'.
void set_actions(DIALOG &dialog, std::initializer_list<std::pair<uint32_t, uint32_t>> actions)
{
    for (const auto &[button, action] : actions)
        if (action != 0)
            dialog.set_button_action(button, action);
}

// The message, then the dialog on its sheet; a dialog that cannot be shown is not kept.
WIDGET *show_with_text(DIALOG *dialog, const RAW_STRING &text)
{
    dialog->set_property(WIDGET::text_key, TYPED_VALUE::construct_string(text));
    if (!dialog->show()) {
        // After a null answer the caller's pointers to the dialog and into it are dead.
        delete dialog;
        return nullptr;
    }
    return dialog;
}

} // namespace

namespace {

RAW_STRING &last_ok_title()
{
    static RAW_STRING *title = new RAW_STRING;
    return *title;
}

RAW_STRING &last_ok_text()
{
    static RAW_STRING *text = new RAW_STRING;
    return *text;
}

} // namespace

// Refers to the one shared string, so the next show_ok_dialog changes what a kept reference reads.
const RAW_STRING &get_last_ok_dialog_title()
{
    return last_ok_title();
}

const RAW_STRING &get_last_ok_dialog_text()
{
    return last_ok_text();
}

WIDGET *show_ok_dialog(const RAW_STRING &title, const RAW_STRING &text, uint32_t ok_action)
{
    last_ok_title() = title;
    last_ok_text() = text;
    DIALOG *dialog = create_dialog(OK_DIALOG::get_static_class_info(), title);
    if (!dialog)
        return nullptr;
    set_actions(*dialog, {{DIALOG::ok_id, ok_action}});
    return show_with_text(dialog, text);
}

WIDGET *show_yes_no_dialog(const RAW_STRING &title, const RAW_STRING &text, uint32_t yes_action,
                           uint32_t no_action)
{
    DIALOG *dialog = create_dialog(YES_NO_DIALOG::get_static_class_info(), title);
    if (!dialog)
        return nullptr;
    set_actions(*dialog, {{DIALOG::yes_id, yes_action}, {DIALOG::no_id, no_action}});
    return show_with_text(dialog, text);
}

WIDGET *show_yes_no_dialog_with_event(const RAW_STRING &title, const RAW_STRING &text, const PROPERTY_LIST &yes_event)
{
    DIALOG *dialog = create_dialog(YES_NO_DIALOG::get_static_class_info(), title);
    if (!dialog)
        return nullptr;
    // Set directly because set_button_action takes only a number. The no button keeps the click
    // event of its layout.
    dialog->set_child_property(DIALOG::yes_id, WIDGET::click_event_key,
                               TYPED_VALUE::construct_property_list(yes_event));
    return show_with_text(dialog, text);
}

WIDGET *show_yes_no_cancel_dialog(const RAW_STRING &title, const RAW_STRING &text, uint32_t yes_action,
                                  uint32_t no_action, uint32_t cancel_action)
{
    DIALOG *dialog = create_dialog(YES_NO_CANCEL_DIALOG::get_static_class_info(), title);
    if (!dialog)
        return nullptr;
    set_actions(*dialog,
                {{DIALOG::yes_id, yes_action}, {DIALOG::no_id, no_action}, {DIALOG::cancel_id, cancel_action}});
    return show_with_text(dialog, text);
}

WIDGET *show_text_dialog(const RAW_STRING &title, const RAW_STRING &prompt, const RAW_STRING &initial_text,
                         uint32_t ok_action, uint32_t cancel_action)
{
    DIALOG *dialog = create_dialog(TEXT_DIALOG::get_static_class_info(), title);
    if (!dialog)
        return nullptr;
    set_actions(*dialog, {{DIALOG::ok_id, ok_action}, {DIALOG::cancel_id, cancel_action}});
    WIDGET *entry = dialog->set_child_property(DIALOG::edit_id, WIDGET::text_key,
                                               TYPED_VALUE::construct_string(initial_text));
    if (entry && ok_action != 0)
        entry->set_property(0x72746576u /* 'rtev' */, TYPED_VALUE::construct_unsigned_long(ok_action));
    // The entry goes with a dialog that could not be shown, so shown is tested before entry is
    // used.
    WIDGET *shown = show_with_text(dialog, prompt);
    // Showing takes the screen's focus away, so the entry takes it once the dialog is up.
    if (shown && entry)
        if (SCREEN *screen = SCREEN::get_current_screen())
            screen->set_focus(entry);
    return shown;
}

namespace {

// Enters only the base class during static initialisation; the derived dialogs join the class list
// in create_dialog when first asked for.
const CLASS_INFO_ENTRY entered_dialog(class_entry_kinds::widgets, &DIALOG::get_static_class_info);

} // namespace
