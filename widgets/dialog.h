// The base of the program's dialogs: a titled box shown on a dimming modal sheet over the
// screen. Nothing waits for it: showing returns at once, and the dialog reports its outcome
// later as one event, when a button (or escape) produces an action. Its buttons and message
// are children with fixed ids; the dialog's type says which buttons are shown.
#pragma once

#include "foundation/class_info.h"
#include "widgets/boxes.h"
#include "widgets/widget_watch.h"

#include <cstdint>
#include <memory>

class EVENT;
class MODAL_SHEET;
class PROPERTY_LIST;
class RAW_STRING;
class WIDGET;

class DIALOG : public TITLED_BOX
{
public:
    static constexpr uint32_t class_code = 0x646C6F67u;         // 'dlog'
    static constexpr uint32_t type_key = 0x74797065u;           // 'type'
    static constexpr uint32_t keep_open_option_key = 0x646F7064u; // 'dopd'
    static constexpr uint32_t result_event_key = 0x61637465u;   // 'acte'
    static constexpr uint32_t owner_key = 0x64617467u;          // 'datg'
    static constexpr uint32_t dialog_key = 0x646C6F67u;         // 'dlog'
    static constexpr uint32_t stays_open_key = 0x64636C64u;     // 'dcld'

    // The children a dialog addresses.
    static constexpr uint32_t ok_id = 0x6F6B2020u;     // 'ok  '
    static constexpr uint32_t cancel_id = 0x63616E63u; // 'canc'
    static constexpr uint32_t yes_id = 0x79657320u;    // 'yes '
    static constexpr uint32_t no_id = 0x6E6F2020u;     // 'no  '
    static constexpr uint32_t edit_id = 0x65646974u;   // 'edit'
    static constexpr uint32_t select_id = 0x73656C65u; // 'sele'
    static constexpr uint32_t text_id = 0x74657874u;   // 'text'

    // The panel layout that supplies the buttons and the message.
    static constexpr const char *layout_name = "dialog";

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(DIALOG::class_code, widget_category, "DIALOG") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // 350 by 250 in the skin's "boxes/dialog", filled from the panel layout "dialog", the
    // title centred; cancelling acts 'canc'. The ready-made kinds are not centred by code.
    explicit DIALOG(uint32_t type = 1, bool centred = true);
    ~DIALOG() override;

    // 'init' shows the type's buttons; escape and 'mcan' cancel.
    bool handle_event(uint32_t type, EVENT &event) override;
    // Reports the action once, then closes unless the action asks to stay open.
    bool handle_action(uint32_t action, EVENT &event) override;
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

    // The button's click raises the action; for 'canc' it is also the cancel action.
    void set_button_action(uint32_t button_id, uint32_t action);
    // On a new dimming sheet over the current screen, centred when asked, initialised and
    // laid out; false, showing nothing, without a current screen.
    bool show();
    // Posts itself the cancel action.
    void cancel();
    // Removing takes the sheet and the dialog off the screen; otherwise it is only hidden.
    void close(bool remove);

    uint32_t get_type() const { return type; }
    uint32_t get_cancel_action() const { return cancel_action; }
    MODAL_SHEET *get_sheet() const;
    const EVENT *get_result_event() const { return result_event.get(); }

private:
    uint32_t type;
    uint8_t keep_open_option = 1;
    uint8_t centre = 1;
    uint32_t cancel_action;
    std::unique_ptr<EVENT> result_event;
    WIDGET_WATCH sheet;
    WIDGET_WATCH owner;
};

// The ready-made dialogs: a message with OK; a question with yes and no, or yes, no and
// cancel; a prompt with a one-line entry, OK and cancel. Each is a dialog of its type that
// adds no centring of its own: the dialog layout places it.
class OK_DIALOG : public DIALOG
{
public:
    static constexpr uint32_t class_code = 0x6F6B646Cu; // 'okdl'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(OK_DIALOG::class_code, widget_category, "OK_DIALOG") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    OK_DIALOG();
};

class YES_NO_DIALOG : public DIALOG
{
public:
    static constexpr uint32_t class_code = 0x796E6467u; // 'yndg'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(YES_NO_DIALOG::class_code, widget_category, "YES_NO_DIALOG") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    YES_NO_DIALOG();
};

class YES_NO_CANCEL_DIALOG : public DIALOG
{
public:
    static constexpr uint32_t class_code = 0x796E6364u; // 'yncd'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO()
            : PERSISTANT_CLASS_INFO(YES_NO_CANCEL_DIALOG::class_code, widget_category, "YES_NO_CANCEL_DIALOG")
        {
        }
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    YES_NO_CANCEL_DIALOG();
};

class TEXT_DIALOG : public DIALOG
{
public:
    static constexpr uint32_t class_code = 0x7478646Cu; // 'txdl'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(TEXT_DIALOG::class_code, widget_category, "TEXT_DIALOG") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    TEXT_DIALOG();

    // Every answer carries the entry's text in 'edit'.
    bool handle_action(uint32_t action, EVENT &event) override;
};

// Each shows its dialog over the current screen at once and answers it, or none when no
// dialog could be made; the answer comes later as the action of the button pressed. An
// action of 0 leaves the button the click event its layout gives it.
WIDGET *show_ok_dialog(const RAW_STRING &title, const RAW_STRING &text, uint32_t ok_action);
// The title and text the last OK dialog was asked to show, whether it could be shown or not.
const RAW_STRING &get_last_ok_dialog_title();
const RAW_STRING &get_last_ok_dialog_text();
WIDGET *show_yes_no_dialog(const RAW_STRING &title, const RAW_STRING &text, uint32_t yes_action,
                           uint32_t no_action);
// The 'yes ' button sends a copy of the event.
WIDGET *show_yes_no_dialog_with_event(const RAW_STRING &title, const RAW_STRING &text, const PROPERTY_LIST &yes_event);
WIDGET *show_yes_no_cancel_dialog(const RAW_STRING &title, const RAW_STRING &text, uint32_t yes_action,
                                  uint32_t no_action, uint32_t cancel_action);
// The entry starts with the initial text and has the focus; with an OK action, Return in
// it answers as the OK button.
WIDGET *show_text_dialog(const RAW_STRING &title, const RAW_STRING &prompt, const RAW_STRING &initial_text,
                         uint32_t ok_action, uint32_t cancel_action);
