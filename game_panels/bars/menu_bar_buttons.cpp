/*
 * Creates the menu bar's buttons and enters their classes among the widget classes. The option and
 * popup buttons set up their labels when constructed and take their default look from one image
 * set per look, built at first use and then shared. The recent-items button inherits the popup
 * button's look and its action event, and adds a listener: an update from the screen leads it to
 * the manager record, whose recent menu becomes its items. The classes keep no data of their own
 * here; what changes is held in the inherited properties.
 */
#include "game_panels/bars/menu_bar_buttons.h"

#include "foundation/class_info.h"
#include "foundation/text_align_flags.h"
#include "foundation/typed_value.h"
#include "game_panels/frame/game_widget_frame.h"
#include "managers/client_records/client_human.h"
#include "widgets/event.h"
#include "widgets/font_spec.h"
#include "widgets/menu_item.h"
#include "widgets/state_image_set.h"

namespace {

constexpr uint32_t manager_key = 0x6D6E6772u; // 'mngr'

const TEXT_ALIGN_FLAGS left_and_centred(TEXT_ALIGN_FLAGS::left | TEXT_ALIGN_FLAGS::centre_y);

// Built on the first call and never deleted, so it does not depend on the order of static
// construction or destruction. The caller gets the shared set itself, so a change made through the
// reference shows on every button that uses it.
STATE_IMAGE_SET &option_look()
{
    static STATE_IMAGE_SET *set = new STATE_IMAGE_SET(RAW_STRING("menubar/option"), true, false, true);
    return *set;
}

STATE_IMAGE_SET &popup_look()
{
    static STATE_IMAGE_SET *set = new STATE_IMAGE_SET(RAW_STRING("menubar/popup"), true, false, true);
    return *set;
}

} // namespace

PERSISTENT *MENU_OPTION_BUTTON::CLASS_INFO::create() const
{
    return new MENU_OPTION_BUTTON;
}

const PERSISTANT_CLASS_INFO &MENU_OPTION_BUTTON::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

MENU_OPTION_BUTTON::MENU_OPTION_BUTTON()
{
    get_label().get_font().apply_style_flags(FONT_SPEC_FLAGS(FONT_SPEC_FLAGS::control));
    get_label().set_alignment(left_and_centred);
}

STATE_IMAGE_SET &MENU_OPTION_BUTTON::get_default_state_images() const
{
    return option_look();
}

PERSISTENT *MENU_POPUP_BUTTON::CLASS_INFO::create() const
{
    return new MENU_POPUP_BUTTON;
}

const PERSISTANT_CLASS_INFO &MENU_POPUP_BUTTON::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

// RECENT_ITEMS_BUTTON runs this constructor too, so its entries raise their actions at the screen
// without further setup.
MENU_POPUP_BUTTON::MENU_POPUP_BUTTON()
{
    get_label().set_alignment(left_and_centred);
    // The bar's menus hold the game's action codes: a chosen item raises its action at the
    // current screen, which handles them.
    ACTION_EVENT chosen(0);
    chosen.set_value(EVENT::target_key, TYPED_VALUE::construct_unsigned_long(screen_target));
    set_property(select_event_key, TYPED_VALUE::construct_pointer(&chosen));
}

STATE_IMAGE_SET &MENU_POPUP_BUTTON::get_default_state_images() const
{
    return popup_look();
}

PERSISTENT *RECENT_ITEMS_BUTTON::CLASS_INFO::create() const
{
    return new RECENT_ITEMS_BUTTON;
}

const PERSISTANT_CLASS_INFO &RECENT_ITEMS_BUTTON::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

RECENT_ITEMS_BUTTON::RECENT_ITEMS_BUTTON()
{
    register_for_updates();
}

bool RECENT_ITEMS_BUTTON::handle_event(uint32_t type, EVENT &event)
{
    // Everything but the update broadcast belongs to the popup button; an update ends here and is
    // not passed on to it.
    if (type != update_type)
        return MENU_POPUP_BUTTON::handle_event(type, event);
    TYPED_VALUE value;
    if (!SCREEN_UPDATE(event).read(manager_key, value) || value.get_type() != TYPED_VALUE::type_pointer)
        return true;
    auto *human = static_cast<CLIENT_HUMAN *>(value.get_pointer());
    if (!human)
        return true;
    if (MENU_ITEM_SOURCE *recent = human->get_recent_menu()) {
        set_property(items_key, TYPED_VALUE::construct_pointer(recent));
        // get_recent_menu hands over a reference that this code must give up. It does so only
        // after the property is set, so the menu is still held while the button takes it.
        recent->release();
    }
    return true;
}

namespace {

const CLASS_INFO_ENTRY entered_menu_option_button(class_entry_kinds::widgets,
                                                  &MENU_OPTION_BUTTON::get_static_class_info);
const CLASS_INFO_ENTRY entered_menu_popup_button(class_entry_kinds::widgets,
                                                 &MENU_POPUP_BUTTON::get_static_class_info);
const CLASS_INFO_ENTRY entered_recent_items_button(class_entry_kinds::widgets,
                                                   &RECENT_ITEMS_BUTTON::get_static_class_info);

} // namespace
