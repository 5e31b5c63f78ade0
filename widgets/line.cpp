#include "widgets/line.h"

#include "foundation/typed_value.h"
#include "platform/image_base.h"

PERSISTENT *LINE::CLASS_INFO::create() const
{
    return new LINE;
}

const PERSISTANT_CLASS_INFO &LINE::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

void LINE::draw(IMAGE_BASE &image)
{
    image.draw_line(get_rectangle(), colour, line_width, dashed != 0);
}

bool LINE::set_property(uint32_t key, const TYPED_VALUE &value)
{
    switch (key) {
    case width_key:
        line_width = value.get_short();
        return true;
    case colour_key:
        colour = value.get_colour();
        return true;
    case dashed_key:
        dashed = value.get_bool() ? 1 : 0;
        return true;
    default:
        return WIDGET::set_property(key, value);
    }
}

bool LINE::get_property(uint32_t key, TYPED_VALUE &value) const
{
    switch (key) {
    case width_key:
        value = TYPED_VALUE::construct_short(line_width);
        return true;
    case colour_key:
        value = TYPED_VALUE::construct_colour(colour);
        return true;
    case dashed_key:
        value = TYPED_VALUE::construct_bool(dashed != 0);
        return true;
    default:
        return WIDGET::get_property(key, value);
    }
}
