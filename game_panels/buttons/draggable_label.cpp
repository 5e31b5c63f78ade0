/*
 * Adds drag properties to a standard column label by offering each event and property to the drag
 * member first and passing the rest to the base class. The draggable flag follows the mode, both
 * at construction and after each drag property that is set.
 */
#include "game_panels/buttons/draggable_label.h"

#include "foundation/class_info.h"

PERSISTENT *DRAGGABLE_LABEL::CLASS_INFO::create() const
{
    return new DRAGGABLE_LABEL;
}

const PERSISTANT_CLASS_INFO &DRAGGABLE_LABEL::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

DRAGGABLE_LABEL::DRAGGABLE_LABEL() : drag(*this)
{
    follow_mode();
}

void DRAGGABLE_LABEL::follow_mode()
{
    // Mode 3 stays draggable here, unlike in DRAGGABLE_BUTTON. Its drag start is still answered as
    // handled, but no source list is written into the record.
    set_draggable(drag.get_mode() != DRAG_PROPERTIES::target_only);
}

bool DRAGGABLE_LABEL::handle_event(uint32_t type, EVENT &event)
{
    if (drag.handle_event(type, event))
        return true;
    return STANDARD_COLUMN_LABEL::handle_event(type, event);
}

bool DRAGGABLE_LABEL::set_property(uint32_t key, const TYPED_VALUE &value)
{
    if (drag.set_property(key, value)) {
        follow_mode();
        return true;
    }
    return STANDARD_COLUMN_LABEL::set_property(key, value);
}

bool DRAGGABLE_LABEL::get_property(uint32_t key, TYPED_VALUE &value) const
{
    if (drag.get_property(key, value))
        return true;
    return STANDARD_COLUMN_LABEL::get_property(key, value);
}

namespace {

const CLASS_INFO_ENTRY entered_draggable_label(class_entry_kinds::widgets,
                                               &DRAGGABLE_LABEL::get_static_class_info);

} // namespace
