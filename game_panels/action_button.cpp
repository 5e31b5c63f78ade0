/*
 * Keeps one class record and one image set, each built on first use and not freed, so that callers
 * share the same objects.
 */
#include "game_panels/action_button.h"

#include "widgets/state_image_set.h"

PERSISTENT *ACTION_BUTTON::CLASS_INFO::create() const
{
    return new ACTION_BUTTON;
}

const PERSISTANT_CLASS_INFO &ACTION_BUTTON::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

STATE_IMAGE_SET &ACTION_BUTTON::get_button_look()
{
    static STATE_IMAGE_SET *set = new STATE_IMAGE_SET(RAW_STRING("button/button"), true, false, true);
    return *set;
}
