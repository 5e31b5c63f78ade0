// A layout attachment that makes its widget, or every child of it, take its preferred
// width or height, or both, at each layout pass from its initialisation on.
#pragma once

#include "foundation/class_info.h"
#include "widgets/layout_attachment.h"
#include "widgets/layout_flags.h"

#include <cstdint>

class AUTOSIZE_ATTACHMENT : public LAYOUT_ATTACHMENT
{
public:
    static constexpr uint32_t class_code = 0x6173697Au; // 'asiz'
    static constexpr uint32_t axes_key = 0x737A6E67u;   // 'szng'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO()
            : PERSISTANT_CLASS_INFO(AUTOSIZE_ATTACHMENT::class_code, attachment_category,
                                    "AUTOSIZE_ATTACHMENT")
        {
        }
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    AUTOSIZE_ATTACHMENT(const LAYOUT_FLAGS &axes, bool for_each_child)
        : LAYOUT_ATTACHMENT(for_each_child), axes(axes)
    {
    }

    // On 'init' the widget (with 'laye' every child of it, shown or hidden) is marked to
    // take its preferred size along the named axes; the marks are never taken off. Never
    // consumes the event.
    bool handle_event(uint32_t type, EVENT &event) override;
    // 'szng', then the base's keys.
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;

    const LAYOUT_FLAGS &get_axes() const { return axes; }

private:
    LAYOUT_FLAGS axes;
};
