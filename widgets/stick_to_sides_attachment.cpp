#include "widgets/stick_to_sides_attachment.h"

#include "foundation/typed_value.h"
#include "widgets/container.h"

#include <algorithm>

namespace {

// One axis of the rule: near and far are the axis's two side bits.
void stick(int16_t &start, int16_t &length, int64_t area_start, int64_t area_length, uint32_t sides,
           uint32_t near, uint32_t far)
{
    const bool extend = sides & LAYOUT_FLAGS::extend;
    if ((sides & near) && (sides & far)) {
        start = layout_coordinate(area_start);
        length = layout_length(area_length);
    } else if ((sides & near) && extend) {
        // The far edge stays where it was.
        const int64_t moved = area_start - start;
        start = layout_coordinate(area_start);
        length = length > moved ? layout_length(length - moved) : 0;
    } else if (sides & near) {
        start = layout_coordinate(area_start);
    } else if ((sides & far) && extend) {
        // The near edge stays where it was.
        length = layout_length(area_start + area_length - start);
    } else if (sides & far) {
        start = layout_coordinate(area_start + area_length - length);
    }
}

} // namespace

PERSISTENT *STICK_TO_SIDES_ATTACHMENT::CLASS_INFO::create() const
{
    return new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(LAYOUT_FLAGS::all), false, 4);
}

const PERSISTANT_CLASS_INFO &STICK_TO_SIDES_ATTACHMENT::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

void STICK_TO_SIDES_ATTACHMENT::apply_layout(WIDGET &widget)
{
    CONTAINER *parent = widget.get_parent_container();
    if (!parent)
        return;
    RECTANGLE client;
    parent->get_client_rectangle(client);
    const int64_t left = int64_t(client.left) + inset;
    const int64_t top = int64_t(client.top) + inset;
    // A client narrower than twice the inset leaves no length, never a negative one.
    const int64_t width = std::max<int64_t>(int64_t(client.width) - 2 * int64_t(inset), 0);
    const int64_t height = std::max<int64_t>(int64_t(client.height) - 2 * int64_t(inset), 0);
    const uint32_t mask = sides.get_value();
    if ((mask & LAYOUT_FLAGS::all) == LAYOUT_FLAGS::all) {
        widget.set_layout_rectangle(RECTANGLE(layout_coordinate(left), layout_coordinate(top),
                                              layout_length(width), layout_length(height)));
        return;
    }
    RECTANGLE r = widget.get_rectangle();
    stick(r.left, r.width, left, width, mask, LAYOUT_FLAGS::left, LAYOUT_FLAGS::right);
    stick(r.top, r.height, top, height, mask, LAYOUT_FLAGS::top, LAYOUT_FLAGS::bottom);
    widget.set_layout_rectangle(r);
}

bool STICK_TO_SIDES_ATTACHMENT::set_property(uint32_t key, const TYPED_VALUE &value)
{
    if (key == inset_key) {
        inset = value.get_short();
        return true;
    }
    if (key == sides_key) {
        sides.set_value(value);
        return true;
    }
    return LAYOUT_ATTACHMENT::set_property(key, value);
}
