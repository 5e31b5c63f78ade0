// A plain drawn line: across its rectangle when the rectangle is one pixel high, down it
// when one pixel wide, else from corner to corner; a width of 2 or more draws as many
// parallel lines, and a dashed line draws 4 pixels and skips 3.
#pragma once

#include "foundation/class_info.h"
#include "platform/colour.h"
#include "widgets/widget.h"

#include <cstdint>

class LINE : public WIDGET
{
public:
    static constexpr uint32_t class_code = 0x6C696E65u;  // 'line'
    static constexpr uint32_t width_key = 0x6C6E7764u;   // 'lnwd'
    static constexpr uint32_t colour_key = 0x636F6C72u;  // 'colr'
    static constexpr uint32_t dashed_key = 0x64617368u;  // 'dash'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(LINE::class_code, widget_category, "LINE") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    void draw(IMAGE_BASE &image) override;
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

private:
    int16_t line_width = 0;
    COLOUR colour = colour_black;
    uint8_t dashed = 0;
};
