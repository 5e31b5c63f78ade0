/*
 * Adds one boolean mark to the action button and picks between two image sets by it. The mark is
 * set and read through the property calls, which hand other keys on to ACTION_BUTTON.
 */
#include "game_panels/buttons/info_action_button.h"

#include "foundation/class_info.h"
#include "foundation/typed_value.h"
#include "widgets/state_image_set.h"

namespace {

// Made on the first call and not deleted here, so the returned reference stays valid for later
// callers, which share the one set.
STATE_IMAGE_SET &end_look()
{
    static STATE_IMAGE_SET *set = new STATE_IMAGE_SET(RAW_STRING("button/button"), true, false, true);
    return *set;
}

} // namespace

PERSISTENT *INFO_ACTION_BUTTON::CLASS_INFO::create() const
{
    return new INFO_ACTION_BUTTON;
}

const PERSISTANT_CLASS_INFO &INFO_ACTION_BUTTON::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

STATE_IMAGE_SET &INFO_ACTION_BUTTON::get_default_state_images() const
{
    return end ? end_look() : get_button_look();
}

bool INFO_ACTION_BUTTON::set_property(uint32_t key, const TYPED_VALUE &value)
{
    // Setting only stores the mark; it is looked at when the default images are next asked for.
    if (key == end_key) {
        end = value.get_bool();
        return true;
    }
    return ACTION_BUTTON::set_property(key, value);
}

bool INFO_ACTION_BUTTON::get_property(uint32_t key, TYPED_VALUE &value) const
{
    if (key == end_key) {
        value = TYPED_VALUE::construct_bool(end);
        return true;
    }
    return ACTION_BUTTON::get_property(key, value);
}

namespace {

const CLASS_INFO_ENTRY entered_info_action_button(class_entry_kinds::widgets,
                                                  &INFO_ACTION_BUTTON::get_static_class_info);

} // namespace
