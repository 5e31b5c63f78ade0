// A button that pops up a list of entries; 'slct' is the chosen entry and 'sele' the event
// it raises when the user picks one. It keeps both as properties.
#pragma once

#include "foundation/class_info.h"
#include "widgets/widget.h"

#include <cstdint>

class POPUP_BUTTON : public WIDGET
{
public:
    static constexpr uint32_t class_code = 0x706F7062u;       // 'popb'
    static constexpr uint32_t selected_key = 0x736C6374u;     // 'slct'
    static constexpr uint32_t select_event_key = 0x73656C65u; // 'sele'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(POPUP_BUTTON::class_code, widget_category, "POPUP_BUTTON") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    POPUP_BUTTON() = default;
};
