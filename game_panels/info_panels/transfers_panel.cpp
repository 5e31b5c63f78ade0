/*
 * Makes the transfers page known to the class system and names its layout. The entry at the end
 * hands over the function that gives the class record, whose create makes new panels; get_property
 * tries the layout name before the container.
 */
#include "game_panels/info_panels/transfers_panel.h"

#include "foundation/class_info.h"
#include "game_panels/frame/game_widget_frame.h"

PERSISTENT *TRANSFERS_PANEL::CLASS_INFO::create() const
{
    return new TRANSFERS_PANEL;
}

const PERSISTANT_CLASS_INFO &TRANSFERS_PANEL::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

bool TRANSFERS_PANEL::get_property(uint32_t key, TYPED_VALUE &value) const
{
    return answer_layout_name(key, "transfers", value) || CONTAINER::get_property(key, value);
}

namespace {

const CLASS_INFO_ENTRY entered_transfers_panel(class_entry_kinds::widgets,
                                               &TRANSFERS_PANEL::get_static_class_info);

} // namespace
