#include "widgets/container.h"

#include "foundation/class_info.h"
#include "foundation/property_list.h"
#include "foundation/typed_value.h"

WIDGET *CONTAINER::get_child(int32_t index) const
{
    return children.get(index);
}

void CONTAINER::add_child(WIDGET *child, int32_t position)
{
    if (!child)
        return;
    child->set_parent(this);
    if (position < 0 || position >= children.get_count())
        children.add(child);
    else
        children.insert(child, position);
}

void CONTAINER::clear_children(bool delete_children)
{
    children.clear(delete_children, false);
}

WIDGET *CONTAINER::create_child_by_code(uint32_t class_code)
{
    PERSISTENT *made = create_persistent(class_code, widget_category);
    WIDGET *child = dynamic_cast<WIDGET *>(made);
    if (!child) {
        delete made;
        return nullptr;
    }
    add_child(child);
    return child;
}

WIDGET *CONTAINER::create_child(uint32_t class_code, const PROPERTY_LIST *properties)
{
    WIDGET *child = create_child_by_code(class_code);
    if (child && properties)
        child->set_properties(*properties);
    return child;
}

WIDGET *CONTAINER::find_child(uint32_t id) const
{
    for (int16_t i = 0; i < children.get_count(); ++i) {
        TYPED_VALUE value;
        if (children.get(i)->get_property(widget_id_key, value) && value.get_unsigned_long() == id)
            return children.get(i);
    }
    return nullptr;
}
