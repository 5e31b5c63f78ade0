/*
 * Moves a widget's left and top edges so that it sits in the middle of its parent's client
 * rectangle, reading the widget's size only after any request that it lay itself out. Its class
 * entry creates it with all layout flags set, and a property can then replace them.
 */
#include "widgets/centre_in_parent_attachment.h"

#include "foundation/class_info.h"
#include "widgets/container.h"

PERSISTENT *CENTRE_IN_PARENT_ATTACHMENT::CLASS_INFO::create() const
{
    return new CENTRE_IN_PARENT_ATTACHMENT(LAYOUT_FLAGS(LAYOUT_FLAGS::all));
}

const PERSISTANT_CLASS_INFO &CENTRE_IN_PARENT_ATTACHMENT::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

void CENTRE_IN_PARENT_ATTACHMENT::apply_layout(WIDGET &widget)
{
    if (is_for_each_child())
        widget.request_own_layout();
    CONTAINER *parent = widget.get_parent_container();
    if (!parent)
        return;
    RECTANGLE client;
    parent->get_client_rectangle(client);
    RECTANGLE r = widget.get_rectangle();
    // The halves are taken separately: a client at 10 and 101 wide puts a widget 40 wide at 10 +
    // 50 - 20 = 40.
    if (alignment.names_horizontal())
        r.left = layout_coordinate(int64_t(client.left) + client.width / 2 - r.width / 2);
    if (alignment.names_vertical())
        r.top = layout_coordinate(int64_t(client.top) + client.height / 2 - r.height / 2);
    widget.set_layout_rectangle(r);
}

bool CENTRE_IN_PARENT_ATTACHMENT::set_property(uint32_t key, const TYPED_VALUE &value)
{
    if (key == alignment_key) {
        alignment.set_value(value);
        return true;
    }
    return LAYOUT_ATTACHMENT::set_property(key, value);
}

namespace {

const CLASS_INFO_ENTRY
    entered_centre_in_parent_attachment(class_entry_kinds::widgets,
                                        &CENTRE_IN_PARENT_ATTACHMENT::get_static_class_info);

} // namespace
