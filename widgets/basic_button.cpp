/*
 * Turns mouse and key events into a button's pressed and hovered flags and into the events it has
 * stored. handle_event sorts an incoming event to its on_ method. A click, Return, and a double
 * click with nothing stored for it end in on_click, which has send_stored_event merge and route
 * the stored event. The stored events arrive through set_property and set_event_from_value, and
 * the target keys write into events already stored, so an event set after its target does not
 * receive it here.
 */
#include "widgets/basic_button.h"

#include "foundation/typed_value.h"
#include "platform/mouse_pointer.h"
#include "screen_framework/skin_manager.h"
#include "widgets/event.h"

namespace {

constexpr uint32_t code_key = 0x636F6465u;  // 'code'
constexpr uint32_t state_key = 0x73746174u; // 'stat'
// The key code of Return.
constexpr int32_t return_key = 4;
// The screen's mouse state while something is dragged.
constexpr int32_t dragging_state = 2;

} // namespace

// The old event is destroyed before the value is read, so a pointer value must not point to the
// event this holder owns.
void set_event_from_value(std::unique_ptr<EVENT> &holder, const TYPED_VALUE &value)
{
    holder.reset();
    switch (value.get_type()) {
    case TYPED_VALUE::type_pointer:
        // A null pointer leaves the holder empty, which is how a stored event is taken away.
        if (const EVENT *other = static_cast<const EVENT *>(value.get_pointer())) {
            holder = std::make_unique<EVENT>(other->get_type(), *other, other->get_flags());
        }
        break;
    case TYPED_VALUE::type_property_list:
        holder = std::make_unique<EVENT>(value.get_property_list());
        break;
    default:
        // A plain number 7 becomes an action event with code 7 and 'this' as its target. Because
        // that target is already present, a later 'evtg' leaves it alone, while 'evtf' replaces
        // it.
        holder = std::make_unique<EVENT>(ACTION_EVENT::action_type, 0);
        holder->set_value(WIDGET::action_key, TYPED_VALUE::construct_unsigned_long(value.get_unsigned_long()));
        holder->set_value(EVENT::target_key, TYPED_VALUE::construct_unsigned_long(WIDGET::this_target));
        break;
    }
}

PERSISTENT *BASIC_BUTTON::CLASS_INFO::create() const
{
    return new BASIC_BUTTON;
}

const PERSISTANT_CLASS_INFO &BASIC_BUTTON::get_static_class_info()
{
    // Made at the first call and not deleted, so the reference stays good while other statics are
    // being destroyed.
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

BASIC_BUTTON::BASIC_BUTTON()
{
    add_flags(WIDGET_FLAGS::control | WIDGET_FLAGS::mouse_sensitive | WIDGET_FLAGS::highlightable);
    const SKIN_MANAGER &skin = *SKIN_MANAGER::get_instance();
    RECTANGLE r = get_rectangle();
    r.width = skin.get_default_control_width();
    r.height = skin.get_default_control_height();
    set_rectangle(r);
}

BASIC_BUTTON::~BASIC_BUTTON() = default;

bool BASIC_BUTTON::handle_event(uint32_t type, EVENT &event)
{
    switch (type) {
    case EVENT::click_type:
        return on_click(event);
    case EVENT::double_click_type:
        return on_double_click(event);
    case EVENT::mouse_down_type:
        return on_mouse_down(event);
    case EVENT::mouse_enter_type:
        return on_mouse_enter(event);
    case EVENT::mouse_exit_type:
        return on_mouse_exit(event);
    case EVENT::mouse_up_type:
        return on_mouse_up(event);
    case EVENT::mouse_up_outside_type:
        return on_mouse_up_outside(event);
    case EVENT::key_type:
        return on_key(event);
    default:
        return WIDGET::handle_event(type, event);
    }
}

bool BASIC_BUTTON::send_stored_event(const EVENT *stored, const EVENT &incoming)
{
    if (!stored)
        return false;
    // The merge goes into a fresh list, so the stored event keeps nothing from one click, such as
    // its position, for the next.
    PROPERTY_LIST merged(incoming);
    merged.add_properties(*stored);
    EVENT sent(merged, stored->get_flags());
    route_event_to_target(sent);
    return true;
}

bool BASIC_BUTTON::on_click(EVENT &event)
{
    // With nothing stored the click is not taken, and the false answer lets it go on to the
    // ancestors.
    if (!click_event)
        return false;
    send_stored_event(click_event.get(), event);
    return true;
}

bool BASIC_BUTTON::on_double_click(EVENT &event)
{
    // on_click is virtual, so a derived kind's own click handling also runs for a double click
    // that has no event of its own.
    if (!double_click_event)
        return on_click(event);
    send_stored_event(double_click_event.get(), event);
    return true;
}

bool BASIC_BUTTON::on_mouse_down(EVENT &event)
{
    add_flags(WIDGET_FLAGS::pressed);
    invalidate();
    return false;
}

bool BASIC_BUTTON::on_mouse_enter(EVENT &event)
{
    // While something is dragged across the button, it does not light up.
    if (event.get_value(state_key).get_long() != dragging_state) {
        add_flags(WIDGET_FLAGS::mouse_over);
        invalidate();
    }
    return false;
}

bool BASIC_BUTTON::on_mouse_exit(EVENT &event)
{
    clear_flags(WIDGET_FLAGS::mouse_over);
    invalidate();
    return false;
}

bool BASIC_BUTTON::on_mouse_up(EVENT &event)
{
    clear_flags(WIDGET_FLAGS::pressed);
    invalidate();
    return false;
}

bool BASIC_BUTTON::on_mouse_up_outside(EVENT &event)
{
    // The qualified call bypasses a derived on_mouse_up, so a release outside just clears the
    // pressed look and sets off nothing a derived kind does on release.
    return BASIC_BUTTON::on_mouse_up(event);
}

bool BASIC_BUTTON::on_key(EVENT &event)
{
    if (event.get_value(code_key).get_long() == return_key)
        return on_click(event);
    return false;
}

bool BASIC_BUTTON::set_property(uint32_t key, const TYPED_VALUE &value)
{
    switch (key) {
    case click_event_key:
        set_event_from_value(click_event, value);
        return true;
    case double_click_event_key:
        set_event_from_value(double_click_event, value);
        return true;
    case target_first_key:
        // Replaces the target of both stored events, whatever they held.
        for (EVENT *stored : {click_event.get(), double_click_event.get()})
            if (stored)
                stored->set_value(EVENT::target_key, value);
        return WIDGET::set_property(key, value);
    case target_key:
        // Fills in the target just where a stored event has none, so an event that names its own
        // target keeps it.
        for (EVENT *stored : {click_event.get(), double_click_event.get()})
            if (stored && !stored->has_property(EVENT::target_key))
                stored->set_value(EVENT::target_key, value);
        return WIDGET::set_property(key, value);
    default:
        return WIDGET::set_property(key, value);
    }
}

bool BASIC_BUTTON::get_property(uint32_t key, TYPED_VALUE &value) const
{
    switch (key) {
    case click_event_key:
        if (click_event)
            value = TYPED_VALUE::construct_property_list(*click_event);
        return true;
    case double_click_event_key:
        if (double_click_event)
            value = TYPED_VALUE::construct_property_list(*double_click_event);
        return true;
    case cursor_key: {
        // A button with no click event or a disabled one names no pointer, even if it has a
        // double-click event.
        if (!click_event || !is_enabled())
            return false;
        const bool pressed = has_flags(WIDGET_FLAGS::pressed);
        int32_t role = pointer_roles::clickable;
        if (pressed)
            role = is_draggable() ? pointer_roles::dragging : pointer_roles::clicked;
        else if (is_draggable())
            role = pointer_roles::draggable;
        value = TYPED_VALUE::construct_long(role);
        return true;
    }
    default:
        return WIDGET::get_property(key, value);
    }
}
