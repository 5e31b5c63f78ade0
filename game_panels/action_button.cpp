#include "game_panels/action_button.h"

PERSISTENT *ACTION_BUTTON::CLASS_INFO::create() const
{
    return new ACTION_BUTTON;
}

const PERSISTANT_CLASS_INFO &ACTION_BUTTON::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}
