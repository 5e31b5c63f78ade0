#include "widgets/widget.h"

#include "foundation/class_info.h"
#include "foundation/message.h"
#include "foundation/property_list.h"
#include "foundation/raw_string.h"
#include "foundation/typed_list.h"
#include "foundation/typed_value.h"
#include "platform/image_base.h"
#include "platform/mouse_pointer.h"
#include "screen_framework/screen.h"
#include "widgets/container.h"
#include "widgets/event.h"
#include "widgets/layout_flags.h"
#include "widgets/widget_watch.h"

#include <cinttypes>

namespace {

constexpr uint32_t init_mask = WIDGET_FLAGS::not_initialised | WIDGET_FLAGS::visible;
constexpr uint32_t own_flags = EVENT::no_bubbling_flag;
constexpr uint32_t subtree_flags = EVENT::to_children_flag | EVENT::no_bubbling_flag;

} // namespace

WIDGET::WIDGET()
    : flags(WIDGET_FLAGS::not_initialised | WIDGET_FLAGS::visible | WIDGET_FLAGS::enabled), id(null_code)
{
}

WIDGET::~WIDGET()
{
    if (CONTAINER *parent = get_parent_container())
        parent->forget_child(this);
    set_next_handler(nullptr);
    if (flags.has(WIDGET_FLAGS::idle_receiver))
        unregister_for_idle();
    if (flags.has(WIDGET_FLAGS::update_receiver))
        unregister_for_updates();
    if (SCREEN *screen = SCREEN::get_current_screen())
        screen->forget_widget(this);
    WIDGET_WATCH::widget_gone(this);
    extra_properties.reset();
}

void WIDGET::clear_extra_properties()
{
    extra_properties.reset();
}

bool WIDGET::dispatch_event(EVENT &event)
{
    const uint32_t mask = event.get_value(EVENT::mask_key).get_unsigned_long();
    if (mask != 0 && !flags.has(mask))
        return false;
    return ATTACHABLE_EVENT_HANDLER::dispatch_event(event);
}

bool WIDGET::post_own(uint32_t type, uint32_t event_flags)
{
    EVENT event(type, event_flags);
    return post_event(event);
}

bool WIDGET::handle_event(uint32_t type, EVENT &event)
{
    switch (type) {
    case ACTION_EVENT::action_type:
        return handle_action(event.get_value(action_key).get_unsigned_long(), event);
    case disable_type:
        disable();
        return true;
    case enable_type:
        enable();
        return true;
    case hide_type:
        hide();
        return true;
    case show_type:
        show();
        return true;
    case show_only_type:
        show_exclusively();
        return true;
    case init_type:
        flags.remove(WIDGET_FLAGS::not_initialised);
        if (flags.get_value() & (WIDGET_FLAGS::saves_current_state | WIDGET_FLAGS::saves_default_state)) {
            // Tell the containers above that there is state to save below them; one that
            // knows already has told its own.
            for (CONTAINER *parent = get_parent_container();
                 parent && !parent->has_flags(WIDGET_FLAGS::descendant_saves_state);
                 parent = parent->get_parent_container())
                parent->add_flags(WIDGET_FLAGS::descendant_saves_state);
        }
        return true;
    case layout_type: {
        const bool sizes_width = flags.has(WIDGET_FLAGS::automatic_width);
        const bool sizes_height = flags.has(WIDGET_FLAGS::automatic_height);
        if (sizes_width || sizes_height) {
            RECTANGLE sized = get_rectangle();
            if (sizes_width)
                sized.width = get_preferred_width();
            if (sizes_height)
                sized.height = get_preferred_height();
            set_rectangle(sized);
            flags.add(WIDGET_FLAGS::sized);
            if (!event.get_bool(sizing_key))
                flags.remove(WIDGET_FLAGS::sized);
        }
        return true;
    }
    case hover_type: {
        // The pointer rested on the widget: its hint, when it has one, shows below it.
        TYPED_VALUE text;
        SCREEN *screen = SCREEN::get_current_screen();
        if (screen && get_property(hint_key, text)) {
            RAW_STRING hint;
            hint.assign_value(text);
            screen->set_hint(hint, event.get_value(position_key).get_coordinate());
        }
        return true;
    }
    default:
        return false;
    }
}

RAW_STRING &WIDGET::describe(RAW_STRING &out) const
{
    out.assign(get_class_name());
    if (id != null_code) {
        out.append_text(" '");
        out.append_code(id);
        out.append_char('\'');
    }
    // The whole object's address, as the other descriptions give it.
    const uintptr_t address = reinterpret_cast<uintptr_t>(dynamic_cast<const void *>(this));
    RAW_STRING suffix;
    suffix.format(" (0x%08" PRIxPTR ")", address);
    out.append(suffix);
    return out;
}

void WIDGET::get_extra_info(WIDGET_EXTRA_INFO &info) const
{
    info = WIDGET_EXTRA_INFO();
}

void WIDGET::set_rectangle(const RECTANGLE &rectangle)
{
    x = rectangle.left;
    y = rectangle.top;
    width = rectangle.width;
    height = rectangle.height;
}

void WIDGET::get_client_rectangle(RECTANGLE &out) const
{
    out = get_rectangle();
}

void WIDGET::set_client_rectangle(const RECTANGLE &rectangle)
{
    set_rectangle(rectangle);
}

void WIDGET::get_outer_rectangle(RECTANGLE &out) const
{
    out = RECTANGLE(static_cast<int16_t>(x - 2), static_cast<int16_t>(y - 2), static_cast<int16_t>(width + 4),
                    static_cast<int16_t>(height + 4));
}

void WIDGET::set_layout_rectangle(const RECTANGLE &rectangle)
{
    set_rectangle(rectangle);
}

bool WIDGET::get_bool_property(uint32_t key) const
{
    TYPED_VALUE value;
    return get_property(key, value) && value.get_bool();
}

void WIDGET::invalidate()
{
    if (!is_shown() || !is_initialised() || width <= 0 || height <= 0)
        return;
    if (SCREEN *screen = SCREEN::get_current_screen())
        screen->add_dirty_rectangle(get_rectangle());
}

void WIDGET::request_layout()
{
    if (SCREEN *screen = SCREEN::get_current_screen())
        screen->add_screen_flags(SCREEN::layout_flag);
}

void WIDGET::request_rebuild(bool keep_state)
{
    if (SCREEN *screen = SCREEN::get_current_screen())
        screen->add_screen_flags(keep_state ? SCREEN::rebuild_flag
                                            : SCREEN::rebuild_flag | SCREEN::no_state_flag);
}

void WIDGET::request_panel_rebuild()
{
    if (SCREEN *screen = SCREEN::get_current_screen())
        screen->add_screen_flags(SCREEN::panels_flag);
}

void WIDGET::request_pointer_update()
{
    if (SCREEN *screen = SCREEN::get_current_screen())
        screen->add_screen_flags(SCREEN::pointer_flag);
}

void WIDGET::draw_tree(IMAGE_BASE &image)
{
    if (!is_shown())
        return;
    draw(image);
    if (flags.get_value() & (WIDGET_FLAGS::highlighted | WIDGET_FLAGS::focused))
        draw_overlay(image);
}

void WIDGET::draw_to_image(IMAGE_BASE &image, bool resize)
{
    if (resize)
        image.set_size(width, height);
    const RECTANGLE placed = get_rectangle();
    set_rectangle(RECTANGLE(0, 0, width, height));
    draw(image);
    set_rectangle(placed);
}

bool WIDGET::saves_key(uint32_t key) const
{
    const struct
    {
        uint32_t flag;
        uint32_t list_key;
    } kinds[] = {{WIDGET_FLAGS::saves_current_state, save_current_key},
                 {WIDGET_FLAGS::saves_default_state, save_default_key}};
    bool saves_stat = false;
    for (const auto &kind : kinds) {
        TYPED_VALUE keys;
        if (!get_property(kind.list_key, keys)) {
            saves_stat = saves_stat || flags.has(kind.flag);
            continue;
        }
        const TYPED_LIST &list = keys.get_typed_list();
        for (int32_t i = 0; i < list.get_count(); ++i)
            if (list.value_at(i).get_unsigned_long() == key)
                return true;
    }
    return saves_stat && key == state_key;
}

bool WIDGET::restore_state(const TYPED_VALUE &saved)
{
    // Saved states come back from the preferences, a file a person can edit: a key the
    // widget never saves (a 'csta' inside one would recurse) is not applied.
    const PROPERTY_LIST &list = saved.get_property_list();
    const int32_t count = list.get_count();
    for (int32_t i = 0; i < count; ++i) {
        const uint32_t key = list.key_at(i);
        if (saves_key(key))
            set_property(key, list.value_at(i));
    }
    return true;
}

bool WIDGET::save_state(TYPED_VALUE &out, uint32_t kind) const
{
    uint32_t flag = 0;
    uint32_t list_key = 0;
    if (kind == current_state_key) {
        flag = WIDGET_FLAGS::saves_current_state;
        list_key = save_current_key;
    } else if (kind == default_state_key) {
        flag = WIDGET_FLAGS::saves_default_state;
        list_key = save_default_key;
    }
    if (flag == 0 || !flags.has(flag))
        return false;
    PROPERTY_LIST state;
    TYPED_VALUE keys;
    if (get_property(list_key, keys)) {
        get_properties(state, keys.get_typed_list());
    } else {
        TYPED_VALUE value;
        get_property(state_key, value);
        state.set_value(state_key, value);
    }
    out = TYPED_VALUE::construct_property_list(state);
    return true;
}

PROPERTY_LIST &WIDGET::get_extra_properties()
{
    if (!extra_properties)
        extra_properties = std::make_unique<PROPERTY_LIST>();
    return *extra_properties;
}

void WIDGET::get_parent_origin(int16_t &px, int16_t &py) const
{
    px = 0;
    py = 0;
    if (const CONTAINER *parent = get_parent_container()) {
        px = parent->get_x();
        py = parent->get_y();
    }
}

void WIDGET::place(const RECTANGLE &rectangle)
{
    set_rectangle(rectangle);
    invalidate();
}

bool WIDGET::set_property(uint32_t key, const TYPED_VALUE &value)
{
    int16_t px, py;
    get_parent_origin(px, py);
    RECTANGLE placed = get_rectangle();
    switch (key) {
    case id_key:
        id = value.get_unsigned_long();
        return true;
    case left_key:
        placed.left = static_cast<int16_t>(value.get_short() + px);
        place(placed);
        return true;
    case top_key:
        placed.top = static_cast<int16_t>(value.get_short() + py);
        place(placed);
        return true;
    case width_key:
        placed.width = value.get_short();
        place(placed);
        return true;
    case height_key:
        placed.height = value.get_short();
        place(placed);
        return true;
    case rectangle_key: {
        const RECTANGLE &given = value.get_rectangle();
        place(RECTANGLE(static_cast<int16_t>(given.left + px), static_cast<int16_t>(given.top + py),
                        given.width, given.height));
        return true;
    }
    case right_key:
        placed.left = static_cast<int16_t>(value.get_short() + px - width + 1);
        place(placed);
        return true;
    case bottom_key:
        placed.top = static_cast<int16_t>(value.get_short() + py - height + 1);
        place(placed);
        return true;
    case auto_size_key: {
        LAYOUT_FLAGS sides;
        sides.set_value(value);
        flags.remove(WIDGET_FLAGS::automatic_width | WIDGET_FLAGS::automatic_height);
        if (sides.names_horizontal())
            flags.add(WIDGET_FLAGS::automatic_width);
        if (sides.names_vertical())
            flags.add(WIDGET_FLAGS::automatic_height);
        return true;
    }
    case disabled_key:
        if (value.get_bool())
            disable();
        else
            enable();
        return true;
    case hidden_key:
        if (value.get_bool())
            hide();
        else
            show();
        return true;
    case current_state_key:
        restore_state(value);
        return true;
    case default_state_key:
        return true;
    case save_current_key:
    case save_default_key: {
        const uint32_t flag =
            key == save_current_key ? WIDGET_FLAGS::saves_current_state : WIDGET_FLAGS::saves_default_state;
        if (value.get_type() == TYPED_VALUE::type_bool) {
            if (value.get_bool())
                flags.add(flag);
            else
                flags.remove(flag);
            return true;
        }
        flags.add(flag);
        get_extra_properties().set_value(key, value);
        return true;
    }
    default:
        get_extra_properties().set_value(key, value);
        return true;
    }
}

bool WIDGET::get_property(uint32_t key, TYPED_VALUE &value) const
{
    switch (key) {
    case id_key:
        value = TYPED_VALUE::construct_unsigned_long(id);
        return true;
    case left_key:
        value = TYPED_VALUE::construct_short(x);
        return true;
    case top_key:
        value = TYPED_VALUE::construct_short(y);
        return true;
    case width_key:
        value = TYPED_VALUE::construct_short(width);
        return true;
    case height_key:
        value = TYPED_VALUE::construct_short(height);
        return true;
    case rectangle_key:
        value = TYPED_VALUE::construct_rectangle(get_rectangle());
        return true;
    case right_key:
    case bottom_key:
    case auto_size_key:
        return false;
    case disabled_key:
        value = TYPED_VALUE::construct_bool(!is_enabled());
        return true;
    case hidden_key:
        value = TYPED_VALUE::construct_bool(!is_shown());
        return true;
    case cursor_key: {
        if (!is_enabled() || !flags.has(WIDGET_FLAGS::mouse_sensitive))
            return false;
        const bool pressed = flags.has(WIDGET_FLAGS::pressed);
        int32_t role = pointer_roles::clickable;
        if (is_draggable())
            role = pressed ? pointer_roles::dragging : pointer_roles::draggable;
        else if (pressed)
            role = pointer_roles::clicked;
        value = TYPED_VALUE::construct_long(role);
        return true;
    }
    case current_state_key:
    case default_state_key:
        return save_state(value, key);
    case sort_text_key:
        return get_property(text_key, value);
    default:
        if (!extra_properties || !extra_properties->has_property(key))
            return false;
        value.assign(extra_properties->get_value(key));
        return true;
    }
}

void WIDGET::hide()
{
    if (!is_shown())
        return;
    invalidate();
    flags.remove(WIDGET_FLAGS::visible);
    post_own(hidden_type, own_flags);
    request_layout();
}

void WIDGET::show()
{
    if (is_shown())
        return;
    flags.add(WIDGET_FLAGS::visible);
    send_init();
    post_own(shown_type, own_flags);
    request_layout();
}

void WIDGET::show_exclusively()
{
    if (CONTAINER *parent = get_parent_container()) {
        // Hiding posts events whose receivers might take children away: the count is read
        // again at each step.
        for (int32_t i = 0; i < parent->count_children(); ++i) {
            WIDGET *sibling = parent->get_child(i);
            if (sibling && sibling != this)
                sibling->hide();
        }
    }
    show();
}

void WIDGET::set_enabled(bool enabled)
{
    if (is_enabled() == enabled)
        return;
    invalidate();
    if (enabled)
        flags.add(WIDGET_FLAGS::enabled);
    else
        flags.remove(WIDGET_FLAGS::enabled);
    post_own(enabled ? enabled_type : disabled_type, own_flags);
}

void WIDGET::enable()
{
    set_enabled(true);
}

void WIDGET::disable()
{
    set_enabled(false);
}

void WIDGET::set_draggable(bool draggable)
{
    if (draggable)
        flags.add(WIDGET_FLAGS::draggable);
    else
        flags.remove(WIDGET_FLAGS::draggable);
}

void WIDGET::take_focus()
{
    if (SCREEN *screen = SCREEN::get_current_screen())
        screen->set_focus(this);
}

void WIDGET::redraw_now()
{
    if (!is_shown() || !is_initialised())
        return;
    if (SCREEN *screen = SCREEN::get_current_screen())
        screen->draw_widget_now(this);
}

void WIDGET::content_changed()
{
    if (flags.get_value() & (WIDGET_FLAGS::automatic_width | WIDGET_FLAGS::automatic_height))
        request_layout();
    else
        invalidate();
}

void WIDGET::request_own_layout()
{
    if (flags.has(WIDGET_FLAGS::sized))
        return;
    EVENT event(layout_type, subtree_flags);
    event.set_value(EVENT::mask_key, TYPED_VALUE::construct_unsigned_long(WIDGET_FLAGS::visible));
    event.set_value(sizing_key, TYPED_VALUE::construct_long(1));
    post_event(event);
}

void WIDGET::send_init()
{
    EVENT event(init_type, subtree_flags);
    event.set_value(EVENT::mask_key, TYPED_VALUE::construct_unsigned_long(init_mask));
    post_event(event);
}

bool WIDGET::route_event_to_target(EVENT &event)
{
    const bool had_code = event.has_property(EVENT::target_key);
    const uint32_t code = event.get_value(EVENT::target_key).get_unsigned_long();
    SCREEN *screen = SCREEN::get_current_screen();
    EVENT_HANDLER *target = nullptr;
    switch (code) {
    case 0:
    case this_target:
        target = this;
        break;
    case ancestor_target: {
        target = this;
        const int32_t levels = event.get_value(EVENT::level_key).get_short();
        for (int32_t i = 0; i < levels && target; ++i)
            target = target->get_next_handler();
        break;
    }
    case direct_target:
        target = event.get_handler(EVENT::direct_key);
        break;
    case focus_target:
        target = screen && screen->get_focus() ? static_cast<EVENT_HANDLER *>(screen->get_focus()) : screen;
        break;
    case parent_target:
        target = get_next_handler();
        break;
    case root_target:
        target = screen ? screen->get_window_root() : nullptr;
        break;
    case screen_target:
        target = screen;
        break;
    default: {
        WIDGET *found = screen ? screen->get_window_root()->find_child(code) : nullptr;
        target = found ? found : this;
        break;
    }
    }
    if (!target)
        return false;
    const bool handled = target->post_event(event);
    if (had_code)
        event.set_value(EVENT::target_key, TYPED_VALUE::construct_unsigned_long(code));
    else
        event.remove_property(EVENT::target_key);
    return handled;
}

void WIDGET::goto_screen(SCREEN *screen)
{
    if (!screen)
        return;
    EVENT event(goto_type, 0);
    event.set_value(screen_key, TYPED_VALUE::construct_pointer(screen));
    if (!post_event(event))
        delete screen;
}

void WIDGET::goto_history_screen(int32_t index)
{
    EVENT event(goto_type, 0);
    event.set_value(history_index_key, TYPED_VALUE::construct_long(index));
    post_event(event);
}

CONTAINER *WIDGET::get_parent_container() const
{
    return dynamic_cast<CONTAINER *>(get_next_handler());
}

void WIDGET::set_parent(CONTAINER *container)
{
    set_next_handler(container);
}

void WIDGET::remove_from_parent()
{
    CONTAINER *parent = get_parent_container();
    if (!parent)
        return;
    invalidate();
    for (int32_t i = 0; i < parent->count_children(); ++i) {
        if (parent->get_child(i) == this) {
            parent->remove_child(i, true);
            return;
        }
    }
}

bool WIDGET::begin_screen_message(MESSAGE &message, int32_t code, bool add_id) const
{
    SCREEN *screen = SCREEN::get_current_screen();
    if (!screen || !screen->begin_message(message, code))
        return false;
    return !add_id || message.write_unsigned_long(id);
}

bool WIDGET::send_screen_message(MESSAGE &message, uint8_t target) const
{
    SCREEN *screen = SCREEN::get_current_screen();
    return screen && screen->send_message(message, target);
}

bool WIDGET::contains(int16_t px, int16_t py) const
{
    return px >= x && py >= y && int32_t(px) <= get_rectangle().get_right() &&
           int32_t(py) <= get_rectangle().get_bottom();
}
