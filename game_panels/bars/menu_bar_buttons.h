// The buttons of the menu bar: a push button and a drop-down button in the bar's own look,
// their labels left-aligned and vertically centred, and the drop-down button whose menu
// lists the people and teams the manager viewed last, taken from the manager record the
// current screen publishes.
#pragma once

#include "foundation/class_info.h"
#include "game_panels/action_button.h"
#include "widgets/popup_button.h"

#include <cstdint>

class MENU_OPTION_BUTTON : public ACTION_BUTTON
{
public:
    static constexpr uint32_t class_code = 0x6D656E6Fu; // 'meno'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(MENU_OPTION_BUTTON::class_code, widget_category, "MENU_OPTION_BUTTON") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // The control text style, left-aligned and vertically centred.
    MENU_OPTION_BUTTON();
    // "menubar/option": rollover, fixed height.
    STATE_IMAGE_SET &get_default_state_images() const override;
};

class MENU_POPUP_BUTTON : public POPUP_BUTTON
{
public:
    static constexpr uint32_t class_code = 0x6D656E70u; // 'menp'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(MENU_POPUP_BUTTON::class_code, widget_category, "MENU_POPUP_BUTTON") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // Left-aligned and vertically centred; a chosen item raises its action at the screen.
    MENU_POPUP_BUTTON();
    // "menubar/popup": rollover, fixed height; a set of this class's own.
    STATE_IMAGE_SET &get_default_state_images() const override;
};

class RECENT_ITEMS_BUTTON : public MENU_POPUP_BUTTON
{
public:
    static constexpr uint32_t class_code = 0x72656369u; // 'reci'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(RECENT_ITEMS_BUTTON::class_code, widget_category, "RECENT_ITEMS_BUTTON") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // Registered for the update broadcast.
    RECENT_ITEMS_BUTTON();
    // 'updg' takes the manager's recent-items menu when the update names 'mngr' or is
    // whole and the screen has a manager; a screen without one leaves the menu.
    bool handle_event(uint32_t type, EVENT &event) override;
};
