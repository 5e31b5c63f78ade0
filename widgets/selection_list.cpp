/*
 * Joins a pop-up button and two step buttons into one choice. A step event moves the pop-up's
 * selection, and the pop-up, once it has handled its initialisation or a choice, finds the list
 * through its parent container and calls update_buttons. That method works out all three enabled
 * states afresh from the menu, the selection and the list's own state, so it can be called at any
 * time and keeps nothing between calls.
 */
#include "widgets/selection_list.h"

#include "foundation/class_info.h"
#include "widgets/event.h"
#include "widgets/modal_menu.h"
#include "widgets/state_image_set.h"

namespace {

// One set serves all the pop-ups of this class, so a change made to it shows in each of them. It
// has a mouse-over picture and a fixed height, while the width stays free.
STATE_IMAGE_SET &popup_look()
{
    static STATE_IMAGE_SET *set = new STATE_IMAGE_SET(RAW_STRING("selection/button"), true, false, true);
    return *set;
}

void enable_part(WIDGET *widget, bool enabled)
{
    if (enabled)
        widget->enable();
    else
        widget->disable();
}

} // namespace

PERSISTENT *SELECTION_LIST::SELECTION_POPUP::CLASS_INFO::create() const
{
    return new SELECTION_POPUP;
}

const PERSISTANT_CLASS_INFO &SELECTION_LIST::SELECTION_POPUP::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

STATE_IMAGE_SET &SELECTION_LIST::SELECTION_POPUP::get_default_state_images() const
{
    return popup_look();
}

bool SELECTION_LIST::SELECTION_POPUP::handle_event(uint32_t type, EVENT &event)
{
    // The base class goes first, so that update_buttons reads the selection as the event left it.
    const bool handled = POPUP_BUTTON::handle_event(type, event);
    // The pop-up decides its first selection as it is initialised: the buttons follow it.
    if (type == MODAL_MENU::chosen_type || type == init_type)
        if (auto *list = dynamic_cast<SELECTION_LIST *>(get_parent_container()))
            list->update_buttons();
    return handled;
}

PERSISTENT *SELECTION_LIST::CLASS_INFO::create() const
{
    return new SELECTION_LIST;
}

const PERSISTANT_CLASS_INFO &SELECTION_LIST::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

SELECTION_LIST::SELECTION_LIST() : PLUS_MINUS_BUTTON(SELECTION_POPUP::class_code)
{
    // The base class is given only a code for the middle part; this call makes sure that the class
    // record behind the code exists.
    SELECTION_POPUP::get_static_class_info();
}

// Null while there is no middle part or when it is of another class; the callers here check for
// that.
POPUP_BUTTON *SELECTION_LIST::get_popup() const
{
    return dynamic_cast<POPUP_BUTTON *>(get_middle());
}

MENU_ITEM *SELECTION_LIST::add_item(const RAW_STRING &text, uint32_t id, uint32_t action)
{
    POPUP_BUTTON *popup = get_popup();
    return popup ? popup->add_item(text, id, action) : nullptr;
}

bool SELECTION_LIST::apply_step(EVENT &event)
{
    // The amount is signed, so one path serves both buttons. The event counts as handled even
    // without a pop-up.
    if (POPUP_BUTTON *popup = get_popup())
        popup->step(event.get_value(WIDGET::value_key).get_long());
    return true;
}

void SELECTION_LIST::update_buttons()
{
    POPUP_BUTTON *popup = get_popup();
    WIDGET *minus = get_minus_button();
    WIDGET *plus = get_plus_button();
    if (!popup || !minus || !plus)
        return;
    MENU_ITEM_REF source;
    popup->get_menu_source(source);
    // -1 stands both for a missing menu and for a selection that is not in it; the count tells
    // them apart below.
    const int32_t index = source ? source->index_of_id(popup->get_selection()) : -1;
    const int32_t count = source ? source->count_items() : 0;
    const bool enabled = is_enabled();
    // With three items, index 0 enables only plus of the two step buttons, 1 enables both and 2
    // only minus. A single item not yet selected leaves plus enabled, so it can still be reached
    // although the pop-up is disabled.
    enable_part(minus, index > 0 && enabled);
    enable_part(plus, enabled && count > 0 && (index == -1 || index < count - 1));
    enable_part(popup, count > 1 && enabled);
}

PERSISTENT *LEFT_RIGHT_LIST::CLASS_INFO::create() const
{
    return new LEFT_RIGHT_LIST;
}

const PERSISTANT_CLASS_INFO &LEFT_RIGHT_LIST::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

PERSISTENT *UP_DOWN_LIST::CLASS_INFO::create() const
{
    return new UP_DOWN_LIST;
}

const PERSISTANT_CLASS_INFO &UP_DOWN_LIST::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

namespace {

const CLASS_INFO_ENTRY entered_selection_list(class_entry_kinds::widgets,
                                              &SELECTION_LIST::get_static_class_info);

} // namespace
