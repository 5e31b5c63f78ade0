/*
 * Keeps the drag mode and the two property lists for an owning widget, and copies the right list
 * into the drag record as a drag passes through. The widget offers its properties and events here
 * first and turns to its own base class when the answer is false. Layout values fill the lists
 * beforehand; the owner's pointer is added only when a drag starts or a drop lands.
 */
#include "game_panels/buttons/drag_properties.h"

#include "foundation/typed_value.h"
#include "widgets/drag_record.h"
#include "widgets/event.h"
#include "widgets/widget.h"

namespace {

// The value's list, or nothing when the value holds none.
void replace_list(PROPERTY_LIST &list, const TYPED_VALUE &value)
{
    // Clearing first makes a new value replace the old list instead of merging with it, and a
    // value of another type leaves the list empty.
    list.clear();
    if (value.get_type() == TYPED_VALUE::type_property_list)
        list.add_properties(value.get_property_list());
}

DRAG_RECORD *record_of(const EVENT &event)
{
    if (!event.has_property(DRAG_RECORD::record_key))
        return nullptr;
    // The cast is unchecked: whoever sends the event must store a DRAG_RECORD pointer under this
    // key.
    return static_cast<DRAG_RECORD *>(event.get_pointer(DRAG_RECORD::record_key));
}

} // namespace

DRAG_PROPERTIES::DRAG_PROPERTIES(WIDGET &owner_widget) : owner(owner_widget) {}

bool DRAG_PROPERTIES::set_property(uint32_t key, const TYPED_VALUE &value)
{
    if (key == source_list_key) {
        replace_list(source_properties, value);
        return true;
    }
    if (key == target_list_key) {
        replace_list(target_properties, value);
        return true;
    }
    if (key == mode_key) {
        mode = value.get_long();
        return true;
    }
    return false;
}

bool DRAG_PROPERTIES::get_property(uint32_t key, TYPED_VALUE &out) const
{
    if (key == mode_key) {
        out = TYPED_VALUE::construct_long(mode);
        return true;
    }
    if (key == source_list_key || key == target_list_key) {
        out = TYPED_VALUE::construct_property_list(key == source_list_key ? source_properties : target_properties);
        return true;
    }
    return false;
}

bool DRAG_PROPERTIES::handle_event(uint32_t type, EVENT &event)
{
    if (type == DRAG_RECORD::start_type)
        return on_drag_start(event);
    if (type == DRAG_RECORD::drop_type)
        return on_drop(event);
    return false;
}

bool DRAG_PROPERTIES::on_drag_start(EVENT &event)
{
    DRAG_RECORD *record = record_of(event);
    if ((mode == source_and_target || mode == source_only) && record) {
        // Written at each start because replacing the list through set_property clears it, pointer
        // included. It has to come before the list goes into the record on the next line.
        source_properties.set_value(source_key, TYPED_VALUE::construct_pointer(&owner));
        record->set_value(source_list_key, TYPED_VALUE::construct_property_list(source_properties));
    }
    return true;
}

bool DRAG_PROPERTIES::on_drop(EVENT &event)
{
    // With mode 1 or 3 the drop ends here and the record is left as it was; with 0 or 2 it goes on
    // below.
    if (mode == source_only || mode == neither)
        return true;
    DRAG_RECORD *record = record_of(event);
    if (!record)
        return false;
    target_properties.set_value(target_key, TYPED_VALUE::construct_pointer(&owner));
    record->set_value(target_list_key, TYPED_VALUE::construct_property_list(target_properties));
    // False even though the target list has been written, so that the event travels on with the
    // filled record.
    return false;
}
