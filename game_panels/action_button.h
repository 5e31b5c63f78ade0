// The game's labelled push button: it shows its 'text' and raises the event held in its
// 'clke' when clicked (an action code becomes an 'actn' event of that code); 'asiz' sizes
// it to its label. Its look is the skin's "button/button".
#pragma once

#include "foundation/class_info.h"
#include "widgets/composite_button.h"

#include <cstdint>

class ACTION_BUTTON : public LABELLED_BUTTON
{
public:
    static constexpr uint32_t class_code = 0x6162746Eu; // 'abtn'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(ACTION_BUTTON::class_code, widget_category, "ACTION_BUTTON") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    ACTION_BUTTON() = default;

    // The shared "button/button" set: rollover, fixed height.
    static STATE_IMAGE_SET &get_button_look();
    STATE_IMAGE_SET &get_default_state_images() const override { return get_button_look(); }
    // A focused button is outlined round its label, inside the picture's borders.
    void get_outer_rectangle(RECTANGLE &out) const override { get_label_rectangle(out); }
};
