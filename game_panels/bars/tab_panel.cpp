/*
 * Shows the current screen's sub-options as one or two rows of tabs. Both rows are the same class
 * and hear the same update; each works out its own share from the item count and its lower-row
 * property, so neither needs to know the other. An update leads through update_from_screen to
 * fill_tabs, which either hides the row or hands the child strip its items, range and selection
 * event.
 */
#include "game_panels/bars/tab_panel.h"

#include "foundation/class_info.h"
#include "foundation/typed_value.h"
#include "game_panels/frame/game_widget_frame.h"
#include "screen_framework/screen.h"
#include "screen_framework/skin_manager.h"
#include "widgets/event.h"
#include "widgets/menu_item.h"
#include "widgets/tab_strip.h"

namespace {

constexpr uint32_t sub_options_key = 0x7375626Fu; // 'subo'
constexpr uint32_t screen_target = 0x7363726Eu;   // 'scrn'

} // namespace

PERSISTENT *BW3_TAB_PANEL::CLASS_INFO::create() const
{
    return new BW3_TAB_PANEL;
}

const PERSISTANT_CLASS_INFO &BW3_TAB_PANEL::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

BW3_TAB_PANEL::BW3_TAB_PANEL()
{
    // The skin manager is used without a null test, so it must exist before a tab panel is
    // constructed.
    set_rectangle(RECTANGLE(0, 0, 0, SKIN_MANAGER::get_instance()->get_default_control_height()));
    register_for_updates();
}

bool BW3_TAB_PANEL::handle_event(uint32_t type, EVENT &event)
{
    if (type == update_type && update_from_screen(event))
        return true;
    return CONTAINER::handle_event(type, event);
}

bool BW3_TAB_PANEL::get_property(uint32_t key, TYPED_VALUE &value) const
{
    return answer_layout_name(key, "bw3 tab bar", value) || CONTAINER::get_property(key, value);
}

bool BW3_TAB_PANEL::update_from_screen(const EVENT &event)
{
    const SCREEN_UPDATE update(event);
    TYPED_VALUE value;
    bool present = false;
    // A wanted update whose property is absent or not a pointer still calls fill_tabs, with null,
    // so tabs of an earlier screen do not linger. An update that does not concern the sub-options
    // leaves the row alone.
    if (update.read_wanted(sub_options_key, value, present))
        fill_tabs(present && value.get_type() == TYPED_VALUE::type_pointer
                      ? static_cast<MENU_ITEM_SOURCE *>(value.get_pointer())
                      : nullptr);
    return true;
}

void BW3_TAB_PANEL::fill_tabs(MENU_ITEM_SOURCE *source)
{
    const int32_t count = source ? source->count_items() : 0;
    const bool lower = get_bool_property(lower_key);
    if (count == 0 || (lower && count <= 5)) {
        hide();
        return;
    }
    if (WIDGET *strip = find_child(tabs_id)) {
        // The upper row takes the larger half. With 7 items places is 4: the upper row starts at
        // item 0 and the lower at item 4, where 3 items remain. With 5 items the upper row takes
        // all 5 and the lower has already been hidden above.
        const int32_t places = count <= 5 ? count : (count + 1) / 2;
        // A chosen tab is the screen's action, as the same option's button on the menu
        // bar is: the strip adds the item's 'actn' and 'id  ' to this event and sends it
        // to the screen.
        ACTION_EVENT chosen(0);
        chosen.set_value(EVENT::target_key, TYPED_VALUE::construct_unsigned_long(screen_target));
        strip->set_property(TAB_STRIP::select_event_key, TYPED_VALUE::construct_pointer(&chosen));
        strip->set_property(MENU_ITEM::items_key, TYPED_VALUE::construct_pointer(source));
        strip->set_property(TAB_STRIP::tab_count_key, TYPED_VALUE::construct_long(places));
        strip->set_property(TAB_STRIP::first_tab_key, TYPED_VALUE::construct_long(lower ? places : 0));
    }
    show();
}

namespace {

const CLASS_INFO_ENTRY entered_bw3_tab_panel(class_entry_kinds::widgets,
                                             &BW3_TAB_PANEL::get_static_class_info);

} // namespace
