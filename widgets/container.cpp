#include "widgets/container.h"

#include "foundation/class_info.h"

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
