#include "widgets/number_cell.h"

#include "foundation/typed_value.h"
#include "widgets/state_image_set.h"

namespace {

STATE_IMAGE_SET &number_look()
{
    static STATE_IMAGE_SET *look = new STATE_IMAGE_SET(RAW_STRING("number"), true, false, false);
    return *look;
}

} // namespace

STATE_IMAGE_SET &SORTABLE_CELL::get_default_state_images() const
{
    return number_look();
}

bool SORTABLE_CELL::set_property(uint32_t key, const TYPED_VALUE &value)
{
    if (key == value_key)
        sort_value = sort_value_of(value);
    return LABELLED_BUTTON::set_property(key, value);
}

bool SORTABLE_CELL::get_property(uint32_t key, TYPED_VALUE &value) const
{
    if (key == sort_order_key) {
        value = TYPED_VALUE::construct_long(sort_value);
        return true;
    }
    return LABELLED_BUTTON::get_property(key, value);
}

PERSISTENT *NUMBER_CELL::CLASS_INFO::create() const
{
    return new NUMBER_CELL;
}

const PERSISTANT_CLASS_INFO &NUMBER_CELL::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

int32_t NUMBER_CELL::sort_value_of(const TYPED_VALUE &value) const
{
    return value.get_long();
}
