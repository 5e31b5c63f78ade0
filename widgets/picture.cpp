#include "widgets/picture.h"

#include "foundation/typed_value.h"
#include "widgets/widget_flags.h"

PERSISTENT *PICTURE::CLASS_INFO::create() const
{
    return new PICTURE;
}

const PERSISTANT_CLASS_INFO &PICTURE::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

bool PICTURE::is_auto_sized() const
{
    return (get_flags().get_value() & (WIDGET_FLAGS::automatic_width | WIDGET_FLAGS::automatic_height)) != 0;
}

void PICTURE::load_if_empty()
{
    if (!is_auto_sized() || image.mode != COMPOSITE_IMAGE::nothing)
        return;
    image.load(name);
    recolour_pending = 1;
}

void PICTURE::fit()
{
    if (!is_auto_sized())
        return;
    const RECTANGLE natural = image.natural_size();
    const bool differs = natural.width != get_width() || natural.height != get_height();
    if (image.mode == COMPOSITE_IMAGE::nothing || image.mode == COMPOSITE_IMAGE::single_picture) {
        if (differs) {
            image.load(name, get_rectangle(), scaled != 0);
            recolour_pending = 1;
        }
    } else if (image.has_cache() && differs) {
        image.invalidate_cache();
    }
}

void PICTURE::drop_image()
{
    image.clear();
    request_layout();
}

bool PICTURE::handle_event(uint32_t type, EVENT &event)
{
    if (type == init_type) {
        load_if_empty();
    } else if (type == layout_type) {
        load_if_empty();
        fit();
    }
    return WIDGET::handle_event(type, event);
}

int16_t PICTURE::get_preferred_width() const
{
    return image.widest_piece();
}

int16_t PICTURE::get_preferred_height() const
{
    return image.tallest_piece();
}

void PICTURE::draw(IMAGE_BASE &target)
{
    if (recolour_pending && threshold > 0) {
        image.recolour(recolour_colour, threshold);
        recolour_pending = 0;
    }
    image.draw(target, get_rectangle());
}

bool PICTURE::set_property(uint32_t key, const TYPED_VALUE &value)
{
    switch (key) {
    case file_key: {
        const RAW_STRING new_name = value.get_string();
        if (!new_name.equals(name)) {
            name = new_name;
            drop_image();
        }
        return true;
    }
    case cached_key:
        image.set_cached(value.get_bool());
        return true;
    case colour_key: {
        const COLOUR colour = value.get_colour();
        if (colour.get_value() != recolour_colour.get_value()) {
            recolour_colour = colour;
            drop_image();
        }
        return true;
    }
    case threshold_key: {
        const uint8_t read = uint8_t(value.get_long() < 0 ? 0 : value.get_long() > 255 ? 255 : value.get_long());
        if (read != threshold) {
            threshold = read;
            drop_image();
        }
        return true;
    }
    default:
        return WIDGET::set_property(key, value);
    }
}
