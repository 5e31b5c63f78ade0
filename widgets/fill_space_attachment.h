// A layout attachment that makes its widget take the largest part of the parent's client
// area that the widget's shown siblings leave uncovered, less an inset on every side:
// the panel that fills what the fixed panels around it leave free.
#pragma once

#include "foundation/class_info.h"
#include "foundation/rectangle_base.h"
#include "widgets/layout_attachment.h"
#include "widgets/widget_iterator.h"

#include <cstdint>

class FILL_SPACE_ATTACHMENT : public LAYOUT_ATTACHMENT
{
public:
    static constexpr uint32_t class_code = 0x66696C73u; // 'fils'
    static constexpr uint32_t inset_key = 0x696E7365u;  // 'inse'
    // The inset a layout's attachment starts with.
    static constexpr int16_t default_inset = 4;

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO()
            : PERSISTANT_CLASS_INFO(FILL_SPACE_ATTACHMENT::class_code, attachment_category,
                                    "FILL_SPACE_ATTACHMENT")
        {
        }
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // The rule applies to the widget the attachment belongs to, not to its children.
    explicit FILL_SPACE_ATTACHMENT(int16_t inset) : LAYOUT_ATTACHMENT(false), inset(inset) {}

    // Nothing when the widget's parent is no container.
    void apply_layout(WIDGET &widget) override;
    // 'inse', then the base's keys.
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;

    int16_t get_inset() const { return inset; }

private:
    int16_t inset;
};

// The free area as the walk over the siblings shrinks it; its visit never stops the walk.
class FILL_SPACE_ITERATOR : public WIDGET_ITERATOR
{
public:
    FILL_SPACE_ITERATOR(const RECTANGLE &free_area, const WIDGET &widget)
        : free_area(free_area), widget(widget)
    {
    }

    // A shown sibling that meets the free area leaves the largest of the four slabs
    // beside it.
    bool visit(WIDGET &sibling) override;
    bool finish() override { return false; }

    const RECTANGLE &get_free_area() const { return free_area; }

private:
    RECTANGLE free_area;
    const WIDGET &widget;
};
