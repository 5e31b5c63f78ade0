// The bars' own looks on toolkit widgets: the menu bar's centred drop-down button, whose
// outer area reaches below it, the title bar's drop-down button that shows no text, and
// the tab bar's strip of tabs.
#pragma once

#include "foundation/class_info.h"
#include "widgets/popup_button.h"
#include "widgets/tab_strip.h"

#include <cstdint>

class BW3_MENU_POPUP_BUTTON : public POPUP_BUTTON
{
public:
    static constexpr uint32_t class_code = 0x6D6E7033u; // 'mnp3'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(BW3_MENU_POPUP_BUTTON::class_code, widget_category, "BW3_MENU_POPUP_BUTTON") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // The label centred.
    BW3_MENU_POPUP_BUTTON();
    // 2 pixels beyond the button on the left, top and right and 8 below it.
    void get_outer_rectangle(RECTANGLE &out) const override;
    // "menubar/popup", a set of this class's own.
    STATE_IMAGE_SET &get_default_state_images() const override;
};

class BW3_TITLEBAR_POPUP_BUTTON : public POPUP_BUTTON
{
public:
    static constexpr uint32_t class_code = 0x74627033u; // 'tbp3'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO()
            : PERSISTANT_CLASS_INFO(BW3_TITLEBAR_POPUP_BUTTON::class_code, widget_category, "BW3_TITLEBAR_POPUP_BUTTON")
        {
        }
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    BW3_TITLEBAR_POPUP_BUTTON() = default;
    // "titlebar/popup".
    STATE_IMAGE_SET &get_default_state_images() const override;
    // Images and icon only: the text is never drawn.
    void draw_label(IMAGE_BASE &image) override {}
};

class BW3_TAB_STRIP : public TAB_STRIP
{
public:
    static constexpr uint32_t class_code = 0x74616233u; // 'tab3'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(BW3_TAB_STRIP::class_code, widget_category, "BW3_TAB_STRIP") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    BW3_TAB_STRIP() = default;
    // "tab_selected" for the selected tab, "tab" for the others, whatever the style flags.
    STATE_IMAGE_SET &get_tab_look(bool selected) const override;
};
