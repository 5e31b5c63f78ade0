#include "widgets/popup_button.h"

PERSISTENT *POPUP_BUTTON::CLASS_INFO::create() const
{
    return new POPUP_BUTTON;
}

const PERSISTANT_CLASS_INFO &POPUP_BUTTON::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}
