// A layout attachment that centres its widget in the parent's client area along the axes
// its alignment names; the widget keeps its size. Centring each child of a widget, it
// first asks the child to size itself.
#pragma once

#include "foundation/class_info.h"
#include "widgets/layout_attachment.h"
#include "widgets/layout_flags.h"

#include <cstdint>

class CENTRE_IN_PARENT_ATTACHMENT : public LAYOUT_ATTACHMENT
{
public:
    static constexpr uint32_t class_code = 0x63656E70u;    // 'cenp'
    static constexpr uint32_t alignment_key = 0x616C676Eu; // 'algn'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO()
            : PERSISTANT_CLASS_INFO(CENTRE_IN_PARENT_ATTACHMENT::class_code, attachment_category,
                                    "CENTRE_IN_PARENT_ATTACHMENT")
        {
        }
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    explicit CENTRE_IN_PARENT_ATTACHMENT(const LAYOUT_FLAGS &alignment) : alignment(alignment) {}

    // Nothing when the widget's parent is no container.
    void apply_layout(WIDGET &widget) override;
    // 'algn', then the base's keys.
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;

    const LAYOUT_FLAGS &get_alignment() const { return alignment; }

private:
    LAYOUT_FLAGS alignment;
};
