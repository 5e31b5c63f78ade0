#include "widgets/composite_button.h"

#include "foundation/text_align_flags.h"
#include "foundation/text_fonts.h"
#include "platform/image_base.h"
#include "widgets/event.h"
#include "widgets/font_spec.h"
#include "widgets/state_image_set.h"

COMPOSITE_BUTTON::COMPOSITE_BUTTON() = default;

COMPOSITE_BUTTON::~COMPOSITE_BUTTON() = default;

STATE_IMAGE_SET &COMPOSITE_BUTTON::get_state_images() const
{
    STATE_IMAGE_SET &set = own_images ? *own_images : get_default_state_images();
    set.ensure_loaded();
    return set;
}

void COMPOSITE_BUTTON::apply_fixed_size()
{
    RECTANGLE size = get_rectangle();
    if (get_state_images().get_preferred_size(size, WIDGET_FLAGS::enabled))
        set_rectangle(size);
}

bool COMPOSITE_BUTTON::handle_event(uint32_t type, EVENT &event)
{
    if (type == WIDGET::new_type)
        apply_fixed_size();
    return BASIC_BUTTON::handle_event(type, event);
}

void COMPOSITE_BUTTON::draw(IMAGE_BASE &image)
{
    get_state_images().draw(image, get_rectangle(), get_flags().get_value());
}

bool COMPOSITE_BUTTON::set_property(uint32_t key, const TYPED_VALUE &value)
{
    if (STATE_IMAGE_SET::is_state_image_property(key) && !own_images)
        own_images = std::make_unique<STATE_IMAGE_SET>(RAW_STRING(), false, false, false);
    bool changed = false;
    if (get_state_images().set_property(key, value, changed)) {
        if (changed) {
            apply_fixed_size();
            invalidate();
        }
        return true;
    }
    return BASIC_BUTTON::set_property(key, value);
}

bool COMPOSITE_BUTTON::get_property(uint32_t key, TYPED_VALUE &value) const
{
    if (get_state_images().get_property(key, value))
        return true;
    return BASIC_BUTTON::get_property(key, value);
}

LABELLED_BUTTON::LABELLED_BUTTON()
{
    label.set_alignment(TEXT_ALIGN_FLAGS(TEXT_ALIGN_FLAGS::centre_x | TEXT_ALIGN_FLAGS::centre_y));
    label.get_font().apply_style_flags(FONT_SPEC_FLAGS(FONT_SPEC_FLAGS::control));
    label.set_shortens_to_box(true);
}

bool LABELLED_BUTTON::set_property(uint32_t key, const TYPED_VALUE &value)
{
    bool changed = false;
    if (label.set_property(key, value, changed)) {
        if (changed)
            content_changed();
        return true;
    }
    return COMPOSITE_BUTTON::set_property(key, value);
}

bool LABELLED_BUTTON::get_property(uint32_t key, TYPED_VALUE &value) const
{
    if (label.get_property(key, value))
        return true;
    if (COMPOSITE_BUTTON::get_property(key, value))
        return true;
    // A caption shortened to its box shows whole as the button's hint.
    if (key != hint_key)
        return false;
    RECTANGLE box;
    get_label_rectangle(box);
    bool shortened = label.is_cut(box);
    for (int32_t i = 0; !shortened && i < label.get_line_count(); ++i)
        if (const STRING *line = label.get_line(i))
            shortened = get_text_width(*line, label.get_font(), false) > box.width;
    if (!shortened)
        return false;
    value = TYPED_VALUE::construct_string(label.get_text());
    return true;
}

void LABELLED_BUTTON::draw(IMAGE_BASE &image)
{
    COMPOSITE_BUTTON::draw(image);
    draw_label(image);
}

void LABELLED_BUTTON::get_label_rectangle(RECTANGLE &out) const
{
    out = get_rectangle();
    get_state_images().get_client_rectangle(out, get_flags().get_value(), true);
}

void LABELLED_BUTTON::draw_label(IMAGE_BASE &image)
{
    RECTANGLE box;
    get_label_rectangle(box);
    const RECTANGLE saved = image.get_clip_rectangle();
    image.intersect_clip_rectangle(box);
    // A disabled label takes the skin's disabled colour and style for this drawing only,
    // and a label too faint on a plain face an outline that reads on it.
    const FONT_SPEC own = label.get_font();
    if (!is_enabled())
        label.get_font().apply_style_flags(FONT_SPEC_FLAGS(FONT_SPEC_FLAGS::disabled));
    const COMPOSITE_IMAGE &face = get_state_images().image_for(get_flags().get_value());
    if (face.mode == COMPOSITE_IMAGE::box) {
        FONT_SPEC &font = label.get_font();
        font.outline_colour = COLOUR::legible_outline(font.colour, font.outline_colour, face.colour);
    }
    label.draw(&image, box, true, nullptr);
    label.get_font() = own;
    image.set_clip_rectangle(saved);
}

int16_t LABELLED_BUTTON::get_preferred_width() const
{
    const COMPOSITE_IMAGE::BORDERS &b = get_state_images().get_borders(WIDGET_FLAGS::enabled);
    return static_cast<int16_t>(b.left + b.right + label.get_width());
}

int16_t LABELLED_BUTTON::get_preferred_height() const
{
    const COMPOSITE_IMAGE::BORDERS &b = get_state_images().get_borders(WIDGET_FLAGS::enabled);
    return static_cast<int16_t>(b.top + b.bottom + label.get_height());
}
