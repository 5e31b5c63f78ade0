// A layout attachment that grows or shrinks a container round its shown children along
// the axes its alignment names, keeping the difference between its outer and client
// sizes: to the largest child, to the sum of the children and their gaps ("fill"), or to
// the children's farthest edge ("extend"), plus a border.
#pragma once

#include "foundation/class_info.h"
#include "widgets/layout_attachment.h"
#include "widgets/layout_flags.h"

#include <cstdint>

class FIT_CHILDREN_ATTACHMENT : public LAYOUT_ATTACHMENT
{
public:
    static constexpr uint32_t class_code = 0x66697463u;    // 'fitc'
    static constexpr uint32_t border_key = 0x6F666673u;    // 'offs'
    static constexpr uint32_t gap_key = 0x67617020u;       // 'gap '
    static constexpr uint32_t alignment_key = 0x616C676Eu; // 'algn'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO()
            : PERSISTANT_CLASS_INFO(FIT_CHILDREN_ATTACHMENT::class_code, attachment_category,
                                    "FIT_CHILDREN_ATTACHMENT")
        {
        }
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    FIT_CHILDREN_ATTACHMENT(const LAYOUT_FLAGS &alignment, bool for_each_child, int16_t gap)
        : LAYOUT_ATTACHMENT(for_each_child), gap(gap), alignment(alignment)
    {
    }

    // Nothing for a widget that is no container.
    void apply_layout(WIDGET &widget) override;
    // 'offs', 'gap ' and 'algn', then the base's keys.
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;
    // 'algn', 'gap ' and 'offs' answer their values.
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

private:
    int16_t border = 4;
    int16_t gap;
    LAYOUT_FLAGS alignment;
};
