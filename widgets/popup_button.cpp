#include "widgets/popup_button.h"

#include "foundation/text_align_flags.h"
#include "foundation/typed_value.h"
#include "widgets/event.h"
#include "widgets/modal_menu.h"
#include "widgets/state_image_set.h"

#include <new>

namespace {

constexpr uint32_t value_key = 0x76616C75u;        // 'valu'
constexpr uint32_t target_first_key = 0x65767466u; // 'evtf'
constexpr uint32_t target_widget_key = 0x74617267u; // 'targ'
constexpr uint32_t item_key = 0x6974656Du;         // 'item'
constexpr uint32_t delta_key = 0x646C7461u;        // 'dlta'
constexpr uint32_t wheel_type = 0x77686C6Du;       // 'whlm'
constexpr uint32_t parent_target = 0x70726E74u;    // 'prnt'

STATE_IMAGE_SET &button_look()
{
    static STATE_IMAGE_SET *set = new STATE_IMAGE_SET(RAW_STRING("menu/button"), true, false, true);
    return *set;
}

} // namespace

PERSISTENT *POPUP_BUTTON::CLASS_INFO::create() const
{
    return new POPUP_BUTTON;
}

const PERSISTANT_CLASS_INFO &POPUP_BUTTON::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

POPUP_BUTTON::POPUP_BUTTON() : items(new (std::nothrow) MENU_ITEM_SOURCE(false, no_selection))
{
    get_label().set_alignment(TEXT_ALIGN_FLAGS(TEXT_ALIGN_FLAGS::left | TEXT_ALIGN_FLAGS::centre_y));
    selection_event = std::make_unique<EVENT>(MODAL_MENU::selected_type);
    selection_event->set_value(EVENT::target_key, TYPED_VALUE::construct_unsigned_long(parent_target));
    hold_timer.start_with_period(0, hold_period);
}

POPUP_BUTTON::~POPUP_BUTTON()
{
    if (WIDGET *open = menu.get())
        open->set_property(target_widget_key, TYPED_VALUE::construct_pointer(nullptr));
}

STATE_IMAGE_SET &POPUP_BUTTON::get_default_state_images() const
{
    return button_look();
}

MODAL_MENU *POPUP_BUTTON::get_open_menu() const
{
    return static_cast<MODAL_MENU *>(menu.get());
}

RECTANGLE POPUP_BUTTON::get_menu_anchor() const
{
    RECTANGLE anchor;
    get_label_rectangle(anchor);
    const int32_t moved = anchor.left - get_x();
    anchor.left = get_x();
    anchor.width = int16_t(anchor.width + moved > 0 ? anchor.width + moved : 0);
    if ((mode & 0xFF) != MODAL_MENU::to_right)
        anchor.width = get_width();
    return anchor;
}

MENU_ITEM *POPUP_BUTTON::add_item(const RAW_STRING &text, uint32_t id, uint32_t action)
{
    if (!items)
        return nullptr;
    MENU_ITEM *item = items->add_item(text, id, action);
    enable();
    invalidate();
    return item;
}

MENU_ITEM_SOURCE *POPUP_BUTTON::add_submenu(const RAW_STRING &text, uint32_t id, uint32_t action)
{
    if (!items)
        return nullptr;
    MENU_ITEM_SOURCE *submenu = items->add_submenu(text, id);
    if (!submenu)
        return nullptr;
    if (action != 0)
        submenu->set_value(MENU_ITEM::action_key, TYPED_VALUE::construct_unsigned_long(action));
    enable();
    invalidate();
    return submenu;
}

MENU_ITEM *POPUP_BUTTON::add_separator()
{
    enable();
    invalidate();
    return items ? items->add_separator() : nullptr;
}

void POPUP_BUTTON::clear_items()
{
    if (items)
        items->clear_items();
}

void POPUP_BUTTON::select_item(MENU_ITEM *item, bool quiet)
{
    if (!item) {
        if (selection == no_selection || selection == undecided)
            return;
        selection = no_selection;
        if (!fixed_label) {
            get_label().set_text(RAW_STRING());
            content_changed();
        } else {
            invalidate();
        }
    } else {
        selection = item->get_id();
        if (!fixed_label) {
            get_label().set_text(item->get_text());
            content_changed();
        }
    }
    if (!selection_event || quiet)
        return;
    EVENT sent(selection_event->get_type(), *selection_event, selection_event->get_flags());
    if (item)
        sent.add_properties(*item);
    sent.set_value(selected_key, TYPED_VALUE::construct_unsigned_long(selection));
    sent.set_value(item_key, TYPED_VALUE::construct_pointer(item));
    sent.set_handler(target_widget_key, this);
    if (item && !item->has_property(value_key))
        sent.set_value(value_key, TYPED_VALUE::construct_unsigned_long(item->get_id()));
    route_event_to_target(sent);
}

void POPUP_BUTTON::select_by_id(uint32_t id, bool quiet, bool choose)
{
    if (!items || items->count_items() == 0 || id == selection)
        return;
    MENU_ITEM *item = items->find_item_by_id_recursive(id);
    select_item(item, quiet);
    if (item && choose)
        item->choose(*items.get());
}

void POPUP_BUTTON::step_selection(int32_t step)
{
    if (!items)
        return;
    const int32_t count = items->count_items();
    int32_t i = items->index_of_id(selection);
    i = i < 0 ? 0 : i + step;
    const int32_t direction = step <= 0 ? -1 : 1;
    for (; i >= 0 && i < count; i += direction) {
        MENU_ITEM *item = items->get_item(i);
        if (!item->is_enabled())
            continue;
        if (item->get_id() != selection) {
            select_item(item, false);
            item->choose(*items.get());
        }
        return;
    }
}

void POPUP_BUTTON::open_menu(bool held)
{
    if (!items || menu.get())
        return;
    PROPERTY_LIST properties;
    properties.set_value(items_key, TYPED_VALUE::construct_pointer(items.get()));
    properties.set_value(target_widget_key, TYPED_VALUE::construct_pointer(static_cast<WIDGET *>(this)));
    properties.set_value(selected_key, TYPED_VALUE::construct_unsigned_long(selection));
    properties.set_value(mode_key, TYPED_VALUE::construct_long(mode));
    properties.set_value(MODAL_MENU::target_bounds_key, TYPED_VALUE::construct_rectangle(get_menu_anchor()));
    properties.set_value(MODAL_MENU::press_drag_key, TYPED_VALUE::construct_bool(held));
    if (selection_event)
        properties.set_value(select_event_key, TYPED_VALUE::construct_pointer(selection_event.get()));
    menu.set(MODAL_MENU::open_popup_menu(properties));
    invalidate();
}

bool POPUP_BUTTON::on_mouse_down(EVENT &event)
{
    hold_timer.restart();
    return LABELLED_BUTTON::on_mouse_down(event);
}

bool POPUP_BUTTON::on_mouse_up(EVENT &event)
{
    LABELLED_BUTTON::on_mouse_up(event);
    if (hold_timer.elapsed() < uint32_t(hold_period) && !menu.get())
        open_menu(false);
    return true;
}

bool POPUP_BUTTON::handle_event(uint32_t type, EVENT &event)
{
    switch (type) {
    case init_type:
        if (is_enabled() && (!items || items->count_items() == 0))
            disable();
        if (selection == undecided) {
            const MENU_ITEM *first = items ? items->get_item(0) : nullptr;
            selection = first ? first->get_id() : no_selection;
        }
        if (!fixed_label && get_label().get_text().get_length() == 0 && selection != no_selection && items) {
            if (const MENU_ITEM *selected = items->find_item_by_id_recursive(selection))
                get_label().set_text(selected->get_text());
        }
        return LABELLED_BUTTON::handle_event(type, event);
    case MODAL_MENU::chosen_type:
        select_item(static_cast<MENU_ITEM *>(event.get_pointer(item_key)), true);
        return true;
    case MODAL_MENU::closed_type:
        if (WIDGET *open = menu.get())
            open->set_property(target_widget_key, TYPED_VALUE::construct_pointer(nullptr));
        menu.set(nullptr);
        invalidate();
        return true;
    case wheel_type:
        step_selection(-event.get_value(delta_key).get_long());
        return true;
    default:
        return LABELLED_BUTTON::handle_event(type, event);
    }
}

bool POPUP_BUTTON::set_property(uint32_t key, const TYPED_VALUE &value)
{
    if (key == value_key)
        key = selected_key;
    switch (key) {
    case items_key: {
        items.set_items_property(key, value);
        if (items && items->count_items() > 0) {
            enable();
            const uint32_t previous = selection;
            selection = no_selection;
            select_item(items->find_item_by_id_recursive(previous), true);
        } else {
            disable();
            select_item(nullptr, false);
        }
        return true;
    }
    case target_first_key:
        if (selection_event)
            selection_event->set_value(EVENT::target_key, value);
        return LABELLED_BUTTON::set_property(key, value);
    case EVENT::target_key:
        if (selection_event && !selection_event->has_property(EVENT::target_key))
            selection_event->set_value(EVENT::target_key, value);
        return LABELLED_BUTTON::set_property(key, value);
    case select_event_key:
        selection_event = std::make_unique<EVENT>(value.get_property_list());
        return true;
    case fixed_label_key:
        fixed_label = value.get_bool() ? 1 : 0;
        return true;
    case mode_key:
        mode = value.get_long();
        return true;
    case selected_key: {
        const uint32_t id = value.get_unsigned_long();
        if (!items || items->count_items() == 0 || id == selection) {
            // Kept for the items that arrive later.
            if (!items || items->count_items() == 0)
                selection = id;
            return true;
        }
        // An id not among the items leaves no selection.
        MENU_ITEM *item = items->find_item_by_id_recursive(id);
        select_item(item, true);
        if (item)
            item->choose(*items.get());
        return true;
    }
    case MENU_ITEM::tick_only_key:
        if (items)
            items->set_value(key, value);
        return true;
    default:
        return LABELLED_BUTTON::set_property(key, value);
    }
}

bool POPUP_BUTTON::get_property(uint32_t key, TYPED_VALUE &value) const
{
    if (key == value_key)
        key = selected_key;
    switch (key) {
    case selected_key:
        value = TYPED_VALUE::construct_unsigned_long(selection);
        return true;
    case select_event_key:
        if (selection_event)
            value = TYPED_VALUE::construct_property_list(*selection_event);
        return true;
    case items_key:
        return items.get_items_property(key, value);
    case mode_key:
        value = TYPED_VALUE::construct_long(mode);
        return true;
    default:
        return LABELLED_BUTTON::get_property(key, value);
    }
}
