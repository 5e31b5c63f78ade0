// A plain one-line text in one font and alignment that prefers the size of its text.
// Link markup in a text set on it is kept only as the visible words.
#pragma once

#include "foundation/class_info.h"
#include "foundation/string.h"
#include "foundation/text_align_flags.h"
#include "widgets/font_spec.h"
#include "widgets/widget.h"

#include <cstdint>

class LABEL : public WIDGET
{
public:
    static constexpr uint32_t class_code = 0x6C61626Cu;     // 'labl'
    static constexpr uint32_t sizing_key = 0x737A6E67u;     // 'szng'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(LABEL::class_code, widget_category, "LABEL") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // Left-aligned in the skin's text style, the skin's default control size.
    LABEL();

    int16_t get_preferred_width() const override;
    int16_t get_preferred_height() const override;
    void draw(IMAGE_BASE &image) override;
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

    const STRING &get_text() const { return text; }
    const FONT_SPEC &get_font() const { return font; }
    const TEXT_ALIGN_FLAGS &get_alignment() const { return alignment; }

private:
    STRING text;
    TEXT_ALIGN_FLAGS alignment{TEXT_ALIGN_FLAGS::left};
    FONT_SPEC font;
};
