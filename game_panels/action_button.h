// The game's labelled push button: it shows its 'text' and raises the event held in its
// 'clke' when clicked; 'asiz' sizes it to its label.
#pragma once

#include "foundation/class_info.h"
#include "widgets/widget.h"

#include <cstdint>

class ACTION_BUTTON : public WIDGET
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
};
