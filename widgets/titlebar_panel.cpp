#include "widgets/titlebar_panel.h"

#include "foundation/property_list.h"
#include "foundation/typed_list.h"
#include "foundation/typed_value.h"
#include "game_panels/action_button.h"
#include "screen_framework/screen.h"
#include "widgets/autosize_attachment.h"
#include "widgets/basic_button.h"
#include "widgets/event.h"
#include "widgets/layout_flags.h"
#include "widgets/menu_item.h"

namespace {

constexpr uint32_t file_key = 0x66696C65u; // 'file'

} // namespace

PERSISTENT *TITLEBAR_PANEL::CLASS_INFO::create() const
{
    return new TITLEBAR_PANEL;
}

const PERSISTANT_CLASS_INFO &TITLEBAR_PANEL::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

TITLEBAR_PANEL::TITLEBAR_PANEL()
{
    ACTION_BUTTON::get_static_class_info();
    register_for_updates();
}

bool TITLEBAR_PANEL::handle_event(uint32_t type, EVENT &event)
{
    if (type == init_type) {
        next = find_child(next_id);
        previous = find_child(previous_id);
        actions = find_container(actions_id);
    } else if (type == update_type) {
        return update_title_bar(event);
    }
    return CONTAINER::handle_event(type, event);
}

bool TITLEBAR_PANEL::update_title_bar(const EVENT &event)
{
    const bool all = event.has_property(all_key);
    TYPED_VALUE value;
    if (all || event.has_property(title_key)) {
        value = TYPED_VALUE();
        SCREEN::get_current_screen_property(title_key, value);
        set_child_value(title_id, value);
    }
    if (all || event.has_property(subtitle_key)) {
        value = TYPED_VALUE();
        SCREEN::get_current_screen_property(subtitle_key, value);
        set_child_value(subtitle_id, value);
    }
    if (actions && (all || event.has_property(actions_key))) {
        value = TYPED_VALUE();
        SCREEN::get_current_screen_property(actions_key, value);
        actions->clear_children(true);
        add_action_buttons(value);
    }
    const SCREEN *screen = SCREEN::get_current_screen();
    if (previous)
        previous->set_property(disabled_key, TYPED_VALUE::construct_bool(!(screen && screen->can_go_back())));
    if (next)
        next->set_property(disabled_key, TYPED_VALUE::construct_bool(!(screen && screen->can_go_forward())));
    return true;
}

void TITLEBAR_PANEL::add_action_buttons(const TYPED_VALUE &list)
{
    // Only a list makes buttons: a pointer (a menu, say) or any other value makes none.
    if (list.get_type() != TYPED_VALUE::type_typed_list)
        return;
    const TYPED_LIST &entries = list.get_typed_list();
    const int32_t count = entries.get_count();
    for (int32_t i = 0; i < count; ++i) {
        const TYPED_VALUE &entry = entries.value_at(i);
        if (entry.get_type() == TYPED_VALUE::type_property_list)
            add_action_button(entry.get_property_list());
    }
}

void TITLEBAR_PANEL::add_action_button(const PROPERTY_LIST &properties)
{
    if (!actions)
        return;
    PROPERTY_LIST copy(properties);
    if (copy.has_property(WIDGET::click_event_key) &&
        copy.get_value(WIDGET::click_event_key).get_type() != TYPED_VALUE::type_property_list) {
        EVENT action(ACTION_EVENT::action_type);
        action.set_value(action_key, TYPED_VALUE::construct_unsigned_long(
                                         copy.get_value(WIDGET::click_event_key).get_unsigned_long()));
        for (uint32_t info : {MENU_ITEM::info_1_key, MENU_ITEM::info_2_key})
            if (properties.has_property(info))
                action.set_value(info, properties.get_value(info));
        action.set_value(EVENT::target_key, TYPED_VALUE::construct_unsigned_long(screen_target));
        copy.set_value(WIDGET::click_event_key, TYPED_VALUE::construct_property_list(action));
    }
    WIDGET *button = actions->create_child(ACTION_BUTTON::class_code, &copy);
    if (button)
        button->attach(new AUTOSIZE_ATTACHMENT(LAYOUT_FLAGS(LAYOUT_FLAGS::left | LAYOUT_FLAGS::right), false), true);
    actions->request_layout();
}

bool TITLEBAR_PANEL::set_property(uint32_t key, const TYPED_VALUE &value)
{
    if (key == actions_key) {
        add_action_buttons(value);
        return true;
    }
    return CONTAINER::set_property(key, value);
}

bool TITLEBAR_PANEL::get_property(uint32_t key, TYPED_VALUE &value) const
{
    if (key == file_key) {
        value = TYPED_VALUE::construct_text("title bar");
        return true;
    }
    if (key == area_key) {
        RECTANGLE r = get_rectangle();
        TYPED_VALUE stored;
        if (CONTAINER::get_property(content_height_key, stored))
            r.height = stored.get_short();
        value = TYPED_VALUE::construct_rectangle(r);
        return true;
    }
    return CONTAINER::get_property(key, value);
}
