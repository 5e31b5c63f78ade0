// A layout attachment that keeps its widget at an inset from the sides of its parent's
// client area that it names: both sides of an axis span it, one side moves the widget
// there, and one side with "extend" moves only that edge.
#pragma once

#include "foundation/class_info.h"
#include "widgets/layout_attachment.h"
#include "widgets/layout_flags.h"

#include <cstdint>

class STICK_TO_SIDES_ATTACHMENT : public LAYOUT_ATTACHMENT
{
public:
    static constexpr uint32_t class_code = 0x73746B73u; // 'stks'
    static constexpr uint32_t inset_key = 0x696E7365u;  // 'inse'
    static constexpr uint32_t sides_key = 0x616C676Eu;  // 'algn'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO()
            : PERSISTANT_CLASS_INFO(STICK_TO_SIDES_ATTACHMENT::class_code, attachment_category,
                                    "STICK_TO_SIDES_ATTACHMENT")
        {
        }
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    STICK_TO_SIDES_ATTACHMENT(const LAYOUT_FLAGS &sides, bool for_each_child, int16_t inset)
        : LAYOUT_ATTACHMENT(for_each_child), inset(inset), sides(sides)
    {
    }

    // Nothing when the widget's parent is no container.
    void apply_layout(WIDGET &widget) override;
    // 'inse' and 'algn', then the base's keys.
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;

    int16_t get_inset() const { return inset; }
    const LAYOUT_FLAGS &get_sides() const { return sides; }

private:
    int16_t inset;
    LAYOUT_FLAGS sides;
};
