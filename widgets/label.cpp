#include "widgets/label.h"

#include "foundation/text_fonts.h"
#include "foundation/typed_value.h"
#include "screen_framework/skin_manager.h"
#include "widgets/layout_flags.h"
#include "widgets/widget_flags.h"

#include <algorithm>

namespace {

int16_t clamp_length(int32_t value)
{
    return int16_t(std::clamp<int32_t>(value, 0, INT16_MAX));
}

} // namespace

PERSISTENT *LABEL::CLASS_INFO::create() const
{
    return new LABEL;
}

const PERSISTANT_CLASS_INFO &LABEL::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

LABEL::LABEL()
{
    font.apply_style_flags(FONT_SPEC_FLAGS(FONT_SPEC_FLAGS::text));
    const SKIN_MANAGER &skin = *SKIN_MANAGER::get_instance();
    RECTANGLE r = get_rectangle();
    r.width = skin.get_default_control_width();
    r.height = skin.get_default_control_height();
    set_rectangle(r);
}

int16_t LABEL::get_preferred_width() const
{
    return clamp_length(get_text_width(text, font, false));
}

int16_t LABEL::get_preferred_height() const
{
    return clamp_length(get_line_height(font));
}

void LABEL::draw(IMAGE_BASE &image)
{
    // A text wider than its box ends in an ellipsis where it is cut; one that may shrink
    // its font shrinks first.
    RAW_STRING fitted;
    if ((alignment.get_value() & TEXT_ALIGN_FLAGS::can_scale) == 0 &&
        shorten_to_width(text, font, get_width(), fitted)) {
        STRING(fitted).draw(&image, get_rectangle(), alignment, font, nullptr, nullptr, nullptr);
        return;
    }
    text.draw(&image, get_rectangle(), alignment, font, nullptr, nullptr, nullptr);
}

bool LABEL::set_property(uint32_t key, const TYPED_VALUE &value)
{
    bool changed = false;
    if (font.set_property(key, value, changed)) {
        if (changed)
            content_changed();
        return true;
    }
    switch (key) {
    case alignment_key:
        alignment.set_value(value);
        content_changed();
        return true;
    case sizing_key: {
        LAYOUT_FLAGS sides;
        sides.set_value(value);
        const uint32_t given = sides.get_value();
        clear_flags(WIDGET_FLAGS::automatic_width | WIDGET_FLAGS::automatic_height);
        // Sizing one way needs both sides of that axis.
        if ((given & LAYOUT_FLAGS::horizontal) == LAYOUT_FLAGS::horizontal)
            add_flags(WIDGET_FLAGS::automatic_width);
        if ((given & LAYOUT_FLAGS::vertical) == LAYOUT_FLAGS::vertical)
            add_flags(WIDGET_FLAGS::automatic_height);
        content_changed();
        return true;
    }
    case text_key:
    case value_key: {
        const RAW_STRING given = value.get_string();
        if (given.equals(text))
            return true;
        text = given;
        text.strip_link_markup();
        content_changed();
        return true;
    }
    default:
        return WIDGET::set_property(key, value);
    }
}

bool LABEL::get_property(uint32_t key, TYPED_VALUE &value) const
{
    if (font.get_property(key, value))
        return true;
    switch (key) {
    case alignment_key:
        alignment.get_value(value);
        return true;
    case text_key:
    case value_key:
        value = TYPED_VALUE::construct_string(text);
        return true;
    case hint_key: {
        // A text shortened to its box shows whole as the label's hint.
        if (WIDGET::get_property(key, value))
            return true;
        RAW_STRING fitted;
        if ((alignment.get_value() & TEXT_ALIGN_FLAGS::can_scale) != 0 ||
            !shorten_to_width(text, font, get_width(), fitted))
            return false;
        value = TYPED_VALUE::construct_string(text);
        return true;
    }
    default:
        return WIDGET::get_property(key, value);
    }
}
