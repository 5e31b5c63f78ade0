/*
 * Joins an action button to its drag properties: events and property calls go to the drag member
 * first, and those it declines go to ACTION_BUTTON. Whenever the drag member accepts a property,
 * the widget's draggable flag is worked out again from the mode. The drag look is kept separately
 * and chooses one of four image sets shared by all these buttons.
 */
#include "game_panels/buttons/draggable_button.h"

#include "foundation/class_info.h"
#include "foundation/typed_value.h"
#include "widgets/state_image_set.h"

namespace {

STATE_IMAGE_SET &drag_look_set(int32_t look)
{
    static STATE_IMAGE_SET *sets[4] = {
        new STATE_IMAGE_SET(RAW_STRING("drag0"), true, false, true),
        new STATE_IMAGE_SET(RAW_STRING("drag1"), true, false, true),
        new STATE_IMAGE_SET(RAW_STRING("drag2"), true, false, true),
        new STATE_IMAGE_SET(RAW_STRING("drag3"), true, false, true),
    };
    // A look of 2 gives "drag2"; 7 or -1 falls back to entry 0, which keeps the index inside the
    // array.
    return *sets[look >= 1 && look <= 3 ? look : 0];
}

} // namespace

PERSISTENT *DRAGGABLE_BUTTON::CLASS_INFO::create() const
{
    return new DRAGGABLE_BUTTON;
}

const PERSISTANT_CLASS_INFO &DRAGGABLE_BUTTON::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

DRAGGABLE_BUTTON::DRAGGABLE_BUTTON() : drag(*this)
{
    follow_mode();
}

void DRAGGABLE_BUTTON::follow_mode()
{
    const int32_t mode = drag.get_mode();
    // Modes 0 and 1 can be picked up, 2 and 3 cannot.
    set_draggable(mode != DRAG_PROPERTIES::target_only && mode != DRAG_PROPERTIES::neither);
}

bool DRAGGABLE_BUTTON::handle_event(uint32_t type, EVENT &event)
{
    // A drop on a button that accepts drops comes back false, so the base class sees it with the
    // target list already in the record.
    if (drag.handle_event(type, event))
        return true;
    return ACTION_BUTTON::handle_event(type, event);
}

STATE_IMAGE_SET &DRAGGABLE_BUTTON::get_default_state_images() const
{
    return drag_look_set(drag_look);
}

bool DRAGGABLE_BUTTON::set_property(uint32_t key, const TYPED_VALUE &value)
{
    if (drag.set_property(key, value)) {
        // Runs after any of the three drag keys, though only a new mode can alter the result.
        follow_mode();
        return true;
    }
    if (key == drag_look_key) {
        drag_look = value.get_long();
        // The look is fetched again through get_default_state_images, so a redraw is asked for;
        // there is no return, because the base class is to receive the key too.
        invalidate();
    }
    return ACTION_BUTTON::set_property(key, value);
}

bool DRAGGABLE_BUTTON::get_property(uint32_t key, TYPED_VALUE &value) const
{
    if (drag.get_property(key, value))
        return true;
    return ACTION_BUTTON::get_property(key, value);
}

namespace {

const CLASS_INFO_ENTRY entered_draggable_button(class_entry_kinds::widgets,
                                                &DRAGGABLE_BUTTON::get_static_class_info);

} // namespace
