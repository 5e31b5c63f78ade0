// A layout attachment that puts its widget at a fixed place relative to its parent's
// corner: a whole rectangle when the place has a size, else only the position.
#pragma once

#include "foundation/class_info.h"
#include "foundation/rectangle_base.h"
#include "widgets/layout_attachment.h"

#include <cstdint>

class OFFSET_PARENT_ATTACHMENT : public LAYOUT_ATTACHMENT
{
public:
    static constexpr uint32_t class_code = 0x6F666673u; // 'offs'
    static constexpr uint32_t place_key = 0x72656374u;  // 'rect'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO()
            : PERSISTANT_CLASS_INFO(OFFSET_PARENT_ATTACHMENT::class_code, attachment_category,
                                    "OFFSET_PARENT_ATTACHMENT")
        {
        }
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    OFFSET_PARENT_ATTACHMENT() = default;

    void apply_layout(WIDGET &widget) override;
    // 'rect', then the base's keys.
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;

    const RECTANGLE &get_place() const { return place; }

private:
    RECTANGLE place;
};
