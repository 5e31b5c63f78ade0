#include "widgets/layout_attachment.h"

#include "foundation/typed_value.h"
#include "widgets/container.h"
#include "widgets/event.h"
#include "widgets/widget.h"

#include <algorithm>

int16_t layout_length(int64_t value)
{
    return static_cast<int16_t>(std::clamp<int64_t>(value, 0, INT16_MAX));
}

int16_t layout_coordinate(int64_t value)
{
    return static_cast<int16_t>(std::clamp<int64_t>(value, INT16_MIN, INT16_MAX));
}

bool LAYOUT_ATTACHMENT::handle_event(uint32_t type, EVENT &event)
{
    if (type != WIDGET::layout_type)
        return false;
    auto *widget = dynamic_cast<WIDGET *>(event.get_handler(EVENT::attached_key));
    if (!widget)
        return false;
    if (!for_each_child) {
        apply_layout(*widget);
        return false;
    }
    auto *container = dynamic_cast<CONTAINER *>(widget);
    if (!container)
        return false;
    // The rule may hide or move children, not add or take them: the count is read anew
    // at each step all the same, and a child beyond it is simply not reached.
    for (int32_t i = 0; i < container->count_children(); ++i) {
        WIDGET *child = container->get_child(i);
        if (child && child->is_shown())
            apply_layout(*child);
    }
    return false;
}

bool LAYOUT_ATTACHMENT::set_property(uint32_t key, const TYPED_VALUE &value)
{
    if (key != each_child_key)
        return false;
    for_each_child = value.get_bool();
    return true;
}
