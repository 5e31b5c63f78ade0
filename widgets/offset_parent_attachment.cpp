#include "widgets/offset_parent_attachment.h"

#include "foundation/typed_value.h"
#include "widgets/widget.h"

PERSISTENT *OFFSET_PARENT_ATTACHMENT::CLASS_INFO::create() const
{
    return new OFFSET_PARENT_ATTACHMENT;
}

const PERSISTANT_CLASS_INFO &OFFSET_PARENT_ATTACHMENT::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

void OFFSET_PARENT_ATTACHMENT::apply_layout(WIDGET &widget)
{
    // The widget's own properties add the parent's corner.
    if (place.width != 0 || place.height != 0) {
        widget.set_property(WIDGET::rectangle_key, TYPED_VALUE::construct_rectangle(place));
        return;
    }
    widget.set_property(WIDGET::top_key, TYPED_VALUE::construct_short(place.top));
    widget.set_property(WIDGET::left_key, TYPED_VALUE::construct_short(place.left));
}

bool OFFSET_PARENT_ATTACHMENT::set_property(uint32_t key, const TYPED_VALUE &value)
{
    if (key == place_key) {
        place = value.get_rectangle();
        return true;
    }
    return LAYOUT_ATTACHMENT::set_property(key, value);
}
