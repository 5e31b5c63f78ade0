#include "widgets/icon_button.h"

#include "foundation/typed_value.h"
#include "platform/image.h"
#include "platform/image_base.h"
#include "screen_framework/resource_proxy.h"
#include "screen_framework/resources.h"
#include "widgets/state_image_set.h"

#include <algorithm>

namespace {

// The size a button keeps while it has no picture.
constexpr int16_t no_picture_size = 32;

int16_t clamp_length(int64_t value)
{
    return static_cast<int16_t>(std::clamp<int64_t>(value, 0, INT16_MAX));
}

STATE_IMAGE_SET &icon_frame()
{
    static STATE_IMAGE_SET *set = new STATE_IMAGE_SET(RAW_STRING("icon"), false, false, false);
    return *set;
}

} // namespace

int16_t LABELLED_BUTTON_WITH_ICON::get_icon_width() const
{
    return get_icon_look().preferred_width(WIDGET_FLAGS::enabled);
}

int16_t LABELLED_BUTTON_WITH_ICON::get_icon_height() const
{
    return get_icon_look().preferred_height(WIDGET_FLAGS::enabled);
}

int16_t LABELLED_BUTTON_WITH_ICON::get_preferred_width() const
{
    const int16_t label = LABELLED_BUTTON::get_preferred_width();
    if (!icon_shown)
        return label;
    return clamp_length(int64_t(label) + icon_spacing + get_icon_width());
}

void LABELLED_BUTTON_WITH_ICON::get_label_rectangle(RECTANGLE &out) const
{
    LABELLED_BUTTON::get_label_rectangle(out);
    if (icon_shown)
        out.width = clamp_length(int64_t(out.width) - icon_spacing - get_icon_width());
}

void LABELLED_BUTTON_WITH_ICON::draw(IMAGE_BASE &image)
{
    LABELLED_BUTTON::draw(image);
    if (icon_shown)
        draw_icon(image);
}

void LABELLED_BUTTON_WITH_ICON::draw_icon(IMAGE_BASE &image)
{
    RECTANGLE label;
    LABELLED_BUTTON::get_label_rectangle(label);
    const int16_t width = get_icon_width();
    const int16_t height = get_icon_height();
    const RECTANGLE place(static_cast<int16_t>(label.left + label.width - width),
                          static_cast<int16_t>(label.top + label.height / 2 - height / 2), width, height);
    get_icon_look().draw(image, place, get_flags().get_value());
}

bool LABELLED_BUTTON_WITH_ICON::set_property(uint32_t key, const TYPED_VALUE &value)
{
    if (key == icon_shown_key) {
        const bool shown = value.get_bool();
        if (shown != icon_shown) {
            icon_shown = shown;
            invalidate();
        }
        return true;
    }
    if (key == icon_spacing_key) {
        // The spacing is a pixel length like any other.
        const int32_t spacing = value.get_short();
        if (spacing != icon_spacing) {
            icon_spacing = spacing;
            invalidate();
        }
        return true;
    }
    return LABELLED_BUTTON::set_property(key, value);
}

bool LABELLED_BUTTON_WITH_ICON::get_property(uint32_t key, TYPED_VALUE &value) const
{
    if (key == icon_shown_key) {
        value = TYPED_VALUE::construct_bool(icon_shown);
        return true;
    }
    if (key == icon_spacing_key) {
        value = TYPED_VALUE::construct_long(icon_spacing);
        return true;
    }
    return LABELLED_BUTTON::get_property(key, value);
}

PERSISTENT *ICON_BUTTON::CLASS_INFO::create() const
{
    return new ICON_BUTTON;
}

const PERSISTANT_CLASS_INFO &ICON_BUTTON::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

ICON_BUTTON::ICON_BUTTON()
{
    RECTANGLE r = get_rectangle();
    r.width = no_picture_size;
    r.height = no_picture_size;
    set_rectangle(r);
}

ICON_BUTTON::~ICON_BUTTON()
{
    if (picture)
        picture->release();
}

STATE_IMAGE_SET &ICON_BUTTON::get_default_state_images() const
{
    return icon_frame();
}

PICTURE_RESOURCE_IMP *ICON_BUTTON::get_picture() const
{
    if (!picture)
        picture = ::get_picture(file_name, -1, -1, 0);
    return picture;
}

int16_t ICON_BUTTON::get_preferred_width() const
{
    const PICTURE_RESOURCE_IMP *loaded = get_picture();
    return loaded && loaded->get_image() ? loaded->get_image()->get_width() : no_picture_size;
}

int16_t ICON_BUTTON::get_preferred_height() const
{
    const PICTURE_RESOURCE_IMP *loaded = get_picture();
    return loaded && loaded->get_image() ? loaded->get_image()->get_height() : no_picture_size;
}

void ICON_BUTTON::draw(IMAGE_BASE &image)
{
    // The frame every time: drawn only before the first picture, it would be gone at the
    // next redraw, the button's state pictures with it.
    COMPOSITE_BUTTON::draw(image);
    const PICTURE_RESOURCE_IMP *loaded = get_picture();
    IMAGE *shown = loaded ? loaded->get_image() : nullptr;
    if (!shown)
        return;
    const RECTANGLE r = get_rectangle();
    image.draw_image(static_cast<int16_t>(r.left + (r.width - shown->get_width()) / 2),
                     static_cast<int16_t>(r.top + (r.height - shown->get_height()) / 2), *shown, 1, 255);
}

bool ICON_BUTTON::set_property(uint32_t key, const TYPED_VALUE &value)
{
    if (key != file_key)
        return COMPOSITE_BUTTON::set_property(key, value);
    const RAW_STRING name = value.get_string();
    if (name.differs(file_name)) {
        file_name = name;
        if (picture)
            picture->release();
        picture = nullptr;
        invalidate();
    }
    return true;
}
