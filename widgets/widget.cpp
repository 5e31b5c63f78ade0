#include "widgets/widget.h"

#include "foundation/property_list.h"
#include "foundation/typed_value.h"
#include "screen_framework/screen.h"
#include "widgets/container.h"
#include "widgets/event.h"

WIDGET::WIDGET() = default;

WIDGET::~WIDGET() = default;

bool WIDGET::set_property(uint32_t key, const TYPED_VALUE &value)
{
    if (!own_properties)
        own_properties = std::make_unique<PROPERTY_LIST>();
    own_properties->set_value(key, value);
    return true;
}

bool WIDGET::get_property(uint32_t key, TYPED_VALUE &value) const
{
    if (!own_properties || !own_properties->has_property(key))
        return false;
    value.assign(own_properties->get_value(key));
    return true;
}

bool WIDGET::handle_event(EVENT &event)
{
    return false;
}

bool WIDGET::post_event(EVENT &event)
{
    // A tree is only as deep as its layouts; the bound guards against a parent loop.
    WIDGET *widget = this;
    for (int32_t depth = 0; widget && depth < 1000; ++depth) {
        if (widget->handle_event(event))
            return true;
        widget = widget->get_parent_container();
    }
    return false;
}

void WIDGET::enable()
{
    set_property(disabled_key, TYPED_VALUE::construct_bool(false));
}

void WIDGET::disable()
{
    set_property(disabled_key, TYPED_VALUE::construct_bool(true));
}

bool WIDGET::is_enabled() const
{
    TYPED_VALUE value;
    return !get_property(disabled_key, value) || !value.get_bool();
}

void WIDGET::goto_screen(SCREEN *screen)
{
    if (!screen)
        return;
    EVENT event(goto_type);
    event.set_value(screen_key, TYPED_VALUE::construct_pointer(screen));
    if (!post_event(event))
        delete screen;
}
