/*
 * On the initialisation event, turns the chosen axes into automatic-size flags on the attached
 * widget or on its children, and passes every event on to the base. The axes are read at that
 * moment only, so they must be set beforehand, and a child added later is not marked by that
 * event.
 */
#include "widgets/autosize_attachment.h"

#include "foundation/typed_value.h"
#include "widgets/container.h"
#include "widgets/event.h"
#include "widgets/widget.h"

PERSISTENT *AUTOSIZE_ATTACHMENT::CLASS_INFO::create() const
{
    // Until the properties say otherwise, only the width is automatic, and on the widget itself.
    return new AUTOSIZE_ATTACHMENT(LAYOUT_FLAGS(LAYOUT_FLAGS::horizontal), false);
}

const PERSISTANT_CLASS_INFO &AUTOSIZE_ATTACHMENT::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

bool AUTOSIZE_ATTACHMENT::handle_event(uint32_t type, EVENT &event)
{
    if (type == WIDGET::init_type) {
        uint32_t bits = 0;
        if (axes.names_horizontal())
            bits |= WIDGET_FLAGS::automatic_width;
        if (axes.names_vertical())
            bits |= WIDGET_FLAGS::automatic_height;
        if (auto *widget = dynamic_cast<WIDGET *>(event.get_handler(EVENT::attached_key))) {
            // Null for a widget that holds no children; in the per-child mode nothing is then
            // marked.
            auto *container = dynamic_cast<CONTAINER *>(widget);
            if (!is_for_each_child())
                widget->add_flags(bits);
            else if (container)
                for (int32_t i = 0; i < container->count_children(); ++i)
                    if (WIDGET *child = container->get_child(i))
                        child->add_flags(bits);
        }
    }
    return LAYOUT_ATTACHMENT::handle_event(type, event);
}

bool AUTOSIZE_ATTACHMENT::set_property(uint32_t key, const TYPED_VALUE &value)
{
    if (key == axes_key) {
        axes.set_value(value);
        return true;
    }
    return LAYOUT_ATTACHMENT::set_property(key, value);
}
